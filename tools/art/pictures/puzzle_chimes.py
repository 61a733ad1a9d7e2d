"""The chimes: bells marked with signs hang from an oak beam, beside a cracked one that spoils any
tune, over a strip of cards that gives the tune to ring."""

from kit import *

MARKS = {"star": GOLD, "moon": SKY, "sun": ORANGE, "heart": ROSE}


@picture("puzzles/chimes/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(FOREST, 0.2), 10, sunken=True)
    c.solid(rect(30, 60, 1040, 44, 10), OAK, 8)
    c.grain(36, 64, 1028, 36, OAK)
    c.solid(rect(40, 100, 30, 420, 6), OAK, 6)
    c.solid(rect(1030, 100, 30, 420, 6), OAK, 6)
    for x in (150, 350, 550, 750, 950):
        c.line(f"M{x} 104V205", IRON, 5)
        c.solid(circle(x, 104, 9), BRASS, 3)
    # The shelf of the tune's cards.
    c.solid(rect(90, 560, 920, 110, 14), PARCHMENT, 5)
    c.line("M110 575H990", dark(PARCHMENT, 0.3), 3)
    for x, y in ((50, 40), (1050, 40), (50, 660), (1050, 660)):
        c.screw(x, y, 9)


def _bell(c, colour, cracked=False):
    c.shadow(90, 228, 70, 10)
    c.solid(rect(78, 4, 24, 26, 6), IRON, 4)
    c.solid("M90 24C150 24 140 120 168 190Q170 204 150 204H30Q10 204 12 190C40 120 30 24 90 24Z",
            colour if not cracked else STONE, 9)
    c.solid(ellipse(90, 204, 78, 12), dark(colour if not cracked else STONE, 0.2), 3, 3)
    c.solid(circle(90, 218, 14), IRON, 3)
    if cracked:
        c.line("M72 40L92 80L76 110L98 150L84 196", INK, 6)


for _mark, _colour in MARKS.items():
    def _draw(c, mark, colour):
        _bell(c, BRASS)
        c.solid(circle(90, 118, 40), CREAM, 4, 3)
        c.symbol(mark, 90, 118, 52, colour, 3)
    picture(f"puzzles/chimes/bell_{_mark}.svg", 180, 240, mark=_mark, colour=_colour)(_draw)

    def _card(c, mark, colour):
        c.solid(rect(8, 8, 124, 84, 10), WHITE, 3, 3)
        c.symbol(mark, 70, 50, 56, colour, 3)
    picture(f"puzzles/chimes/note_{_mark}.svg", 140, 100, mark=_mark, colour=_colour)(_card)


@picture("puzzles/chimes/bell_cracked.svg", 180, 240)
def cracked(c):
    _bell(c, STONE, cracked=True)


@picture("puzzles/chimes/glow.svg", 240, 300)
def glow(c):
    c.glow(120, 160, 110, 130, LAMPLIGHT, 0.7)


@picture("puzzles/chimes/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
