"""The colour tubes: glass tubes on a rack, and marbles of four kinds, each with its own sign."""

from kit import *

MARBLES = {"red": (RED, "heart"), "blue": (BLUE, "drop"), "green": (GREEN, "leaf"), "gold": (GOLD, "star")}


def marble(c, kind):
    colour, sign = MARBLES[kind]
    c.solid(circle(35, 35, 32), colour, 6, 3)
    c.symbol(sign, 35, 37, 34, light(colour, 0.75), 2.5)
    c.shine(arc(35, 35, 24, 200, 245), 4)


for _kind in MARBLES:
    picture(f"puzzles/tubes/marble_{_kind}.svg", 70, 70, kind=_kind)(marble)


@picture("puzzles/tubes/tube.svg", 90, 300)
def tube(c):
    shape = "M6 10H84V255A39 39 0 0 1 6 255Z"
    c.fill(shape, GLASS, 0.55)
    c.line(shape, INK, 4)
    c.shine("M18 30V250", 6, 0.7)
    c.solid(rect(0, 2, 90, 16, 6), light(GLASS, 0.3), 3, 3)


@picture("puzzles/tubes/shelf.svg", 1100, 700)
def shelf(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    c.grain(20, 20, 1060, 660, light(SAGE, 0.45), spacing=60, opacity=0.15)
    # The rack under the tubes, and the pegs that hold them.
    c.solid(rect(130, 530, 840, 40, 8), OAK, 8, 4)
    c.grain(136, 536, 828, 28, OAK)
    for x in range(200, 1000, 140):
        c.solid(rect(x - 40, 560, 80, 40, 6), WALNUT, 5, 3)
    # A card: four of a kind to a tube.
    c.solid(rect(840, 40, 220, 110, 10), CREAM, 6, 4)
    for i, kind in enumerate(MARBLES):
        colour, sign = MARBLES[kind]
        c.solid(circle(878 + 48 * i, 95, 20), colour, 4, 2.5)
        c.symbol(sign, 878 + 48 * i, 96, 22, light(colour, 0.75), 2)
