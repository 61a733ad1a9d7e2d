"""The marble puzzle: six planets, told apart by their markings, on the stalks of an orrery."""

from kit import *


def cratered(c):
    for x, y, radius in ((-20, -18, 14), (22, 4, 11), (-8, 28, 9), (16, -32, 6)):
        c.solid(circle(x, y, radius), dark(SILVER, 0.2), 3, 2.5, sunken=True)


def striped(c):
    c.line("M-38 -30H38M-48 0H48M-38 30H38", dark(ORANGE, 0.45), 11)


def ringed(c):
    c.tube("M-54 2C-110 50 -10 44 40 14S84 -34 48 -26", CREAM, 9, 3)


def spiral(c):
    c.line(polyline(polar(0, 0, 2 + i * 0.85, i * 16) for i in range(48)), WHITE, 7)


def starred(c):
    c.symbol("star", 0, -2, 68, CREAM, 3)


def wavy(c):
    c.line("".join(f"M-36 {y}l12 -12l12 12l12 -12l12 12l12 -12l12 12" for y in (-10, 20)), CREAM, 7)


# Outwards from the sun, as in puzzles/marbles/board.json.
PLANETS = {cratered: SILVER, starred: RED, spiral: BLUE, striped: ORANGE, ringed: OCHRE, wavy: TEAL}


def planet(c, markings):
    """One of PLANETS about the origin, 112 across."""
    c.solid(circle(0, 0, 56), PLANETS[markings])
    markings(c)
    c.shine(arc(0, 0, 46, 205, 240), 5)


def marble(c, markings):
    with c.at(85, 85):
        planet(c, markings)


for _markings in PLANETS:
    picture(f"puzzles/marbles/{_markings.__name__}.svg", 170, 170, markings=_markings)(marble)


@picture("puzzles/marbles/orrery.svg", 1120, 680)
def orrery(c):
    c.glow(90, 250, 90, 130, opacity=0.6)
    for x, radius, colour in ((330, 78, COPPER), (462, 62, BRASS), (700, 70, STEEL), (830, 66, COPPER)):
        c.gear(x, 560, radius, round(radius / 6), colour)
    c.tube("M95 300V560", BRASS, 22)
    # Small enough that its rays keep clear of the ring of a planet lifted from the first stalk.
    c.symbol("sun", 95, 250, 120, GOLD, 4)
    for slot in range(6):
        x, y = 260 + 155 * slot, 250 + (45 if slot % 2 else -45)
        c.tube(f"M{x} {y + 70}V{440 + slot * 16}H95", BRASS, 8, 3)
        c.solid(f"M{x - 44} {y + 44}H{x + 44}Q{x + 36} {y + 82} {x} {y + 82}T{x - 44} {y + 44}Z", GOLD)
    c.solid(rect(68, 420, 54, 150, 12), GOLD)
    c.solid(rect(30, 570, 1060, 84, 18), MAHOGANY)
    c.grain(50, 582, 1020, 60, MAHOGANY)
    for x in range(80, 1060, 120):
        c.symbol("star", x, 612, 30, GOLD)
