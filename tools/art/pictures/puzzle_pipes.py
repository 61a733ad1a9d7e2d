"""The pipe puzzle: a workbench grid of slots, end pipes of red and blue, and piles of pipe pieces."""

from kit import *
from pictures.puzzle_sokoban import reset_button

SLOT = 105
COLOURS = {"red": (RED, "heart"), "blue": (BLUE, "drop")}
# Each way a pipe leaves the middle of its square, as a line to that edge.
EDGES = {"up": (52.5, 0), "down": (52.5, 105), "left": (0, 52.5), "right": (105, 52.5)}
PIECES = {"straight": ("left", "right"), "upright": ("up", "down"),
          "corner_dr": ("down", "right"), "corner_ld": ("left", "down")}


def pipe(c, ways, colour=STEEL):
    middle = 52.5
    for way in ways:
        x, y = EDGES[way]
        c.tube(f"M{middle} {middle}L{x} {y}", colour, 22)
    c.solid(circle(middle, middle, 15), colour, 3, 3)


@picture("puzzles/pipes/slot.svg", SLOT, SLOT)
def slot(c):
    c.solid(rect(4, 4, 97, 97, 8), light(STONE, 0.2), 5, 3, sunken=True)


def end_pipe(c, kind, way):
    colour, sign = COLOURS[kind]
    slot(c)
    pipe(c, (way,), colour)
    c.solid(circle(52.5, 52.5, 30), colour, 6, 3)
    c.symbol(sign, 52.5, 54, 34, light(colour, 0.75), 2.5)


for _kind, _way in (("red", "right"), ("red", "left"), ("blue", "up")):
    picture(f"puzzles/pipes/end_{_kind}_{_way}.svg", SLOT, SLOT, kind=_kind, way=_way)(end_pipe)


def piece(c, ways):
    pipe(c, ways)


def pile(c, ways):
    c.solid(rect(4, 4, 112, 112, 10), OAK, 6, 3)
    c.grain(10, 10, 100, 100, OAK)
    with c.at(7, 7):
        pipe(c, ways)


for _name, _ways in PIECES.items():
    picture(f"puzzles/pipes/piece_{_name}.svg", SLOT, SLOT, ways=_ways)(piece)
    picture(f"puzzles/pipes/pile_{_name}.svg", 120, 120, ways=_ways)(pile)


def fill(c, kind):
    colour, sign = COLOURS[kind]
    c.solid(circle(52.5, 52.5, 19), colour, 3, 2.5)
    c.symbol(sign, 52.5, 53.5, 22, light(colour, 0.75))


for _kind in COLOURS:
    picture(f"puzzles/pipes/fill_{_kind}.svg", SLOT, SLOT, kind=_kind)(fill)

picture("puzzles/pipes/reset.svg", 110, 110)(reset_button)


@picture("puzzles/pipes/workbench.svg", 1100, 700)
def workbench(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    # Under the slots: four of 110 from (-3.6, 1.65) on.
    c.solid(rect(125, 105, 460, 460, 12), WALNUT, 8, 4)
    # Under the piles, each with room for its count below it.
    for x, y in ((680, 230), (840, 230), (680, 440), (840, 440)):
        c.solid(rect(x - 68, y - 68, 136, 196, 10), light(PARCHMENT, 0.2), 5, 3)
        c.line(f"M{x - 2} {y + 96}L{x + 8} {y + 70}", INK, 3)
