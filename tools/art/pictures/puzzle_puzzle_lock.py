"""The symbol lock: two rings, each with three pieces of an emblem spread about it, the buttons that
turn a ring or its pieces, and the merge button. The plate shows each emblem as it must close."""

from kit import *

EMBLEMS = {"Sun": GOLD, "Moon": SKY}
# Each piece shows one part of its emblem, drawn about the piece's own centre: a point, a bar
# and a dot, which stand apart by shape as well as by place.


def emblem_part(c, x, y, part, colour, scale=1):
    r = 56 * scale
    if part in (0, None):
        c.solid(circle(x, y, r), light(colour, 0.35), 5 * scale, outline=4 * scale)
    else:
        c.line(circle(x, y, r - 4 * scale), dark(colour, 0.2), 6 * scale, 0.7)
    if part in (0, None):
        c.solid(f"M{x} {y - r + 6 * scale}L{x + 18 * scale} {y - 8 * scale}H{x - 18 * scale}Z", INK, outline=0)
    if part in (1, None):
        c.solid(rect(x - 36 * scale, y + 14 * scale, 28 * scale, 12 * scale, 4 * scale), MAHOGANY, outline=0)
    if part in (2, None):
        c.solid(circle(x + 22 * scale, y + 22 * scale, 9 * scale), FOREST, outline=0)


@picture("puzzles/puzzle_lock/plate.svg", 1100, 700)
def plate(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(WALNUT, 0.5), 8, sunken=True)
    c.grain(20, 20, 1060, 660, OAK, spacing=22, opacity=0.3)
    for x, colour, turn, piece_turn in ((290, GOLD, 120, 90), (810, SKY, 0, 0)):
        c.solid(circle(x, 320, 196), dark(WALNUT, 0.3), 6, sunken=True)
        # The emblem as it must close, and where the ring's own mark must point.
        cx = 60 if x < 550 else 1040
        c.solid(rect(cx - 50, 40, 100, 250, 12), PARCHMENT, 4)
        c.line(circle(cx, 110, 30), BRASS, 8)
        with c.at(cx, 110, turn=-turn):
            c.solid("M-10 -34H10L0 -54Z", RED, 3)
        with c.at(cx, 220, turn=-(turn + piece_turn)):
            emblem_part(c, 0, 0, None, colour, 0.7)
    c.solid(rect(430, 560, 240, 120, 18), dark(WALNUT, 0.2), 5, sunken=True)


@picture("puzzles/puzzle_lock/ring.svg", 420, 420)
def ring(c):
    c.line(circle(210, 210, 120), BRASS, 16)
    c.line(circle(210, 210, 120), INK, 3, 0.6)
    c.solid("M192 34H228L210 4Z", RED, 4)


def piece(c, part, colour):
    emblem_part(c, 70, 70, part, colour)


for _name, _colour in EMBLEMS.items():
    for _part in range(3):
        picture(f"puzzles/puzzle_lock/{_name}_{_part}.svg", 140, 140, part=_part, colour=_colour)(piece)


@picture("puzzles/puzzle_lock/turn_ring.svg", 120, 120)
def turn_ring(c):
    c.solid(circle(60, 60, 52), BRASS, 6)
    c.tube(arc(60, 60, 30, -150, 120), INK, 8)
    c.symbol("triangle", *polar(60, 60, 30, 120), 26, INK, 0, 210)


@picture("puzzles/puzzle_lock/turn_pieces.svg", 120, 120)
def turn_pieces(c):
    c.solid(rect(8, 8, 104, 104, 18), COPPER, 6)
    for x, y in ((40, 40), (80, 80)):
        c.tube(arc(x, y, 16, -150, 120), INK, 5)


@picture("puzzles/puzzle_lock/merge.svg", 200, 200)
def merge(c):
    c.solid(circle(100, 100, 88), RED, 8)
    for angle in range(0, 360, 90):
        x, y = polar(100, 100, 56, angle)
        c.symbol("triangle", x, y, 34, CREAM, 0, angle - 90)
    c.solid(circle(100, 100, 20), CREAM, 4)
