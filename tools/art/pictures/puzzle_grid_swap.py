"""The grid neighbour swap: nine counters of three colours and three shapes. Each row wants the
colour of the chip at its left, and each column the shape under it."""

from kit import *

COLOURS = {"red": RED, "blue": BLUE, "gold": GOLD}
SHAPES = ("circle", "square", "star")
COLUMNS = (520, 700, 880)
ROWS = (170, 350, 530)


@picture("puzzles/grid_swap/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(TEAL, 0.55), 8, sunken=True)
    c.solid(rect(415, 70, 570, 560, 22), dark(WALNUT, 0.1), 10)
    for y, colour in zip(ROWS, COLOURS.values()):
        c.solid(rect(300, y - 40, 80, 80, 14), colour, 5)
        c.line(f"M385 {y}H410", CREAM, 6)
    for x, shape in zip(COLUMNS, SHAPES):
        c.solid(circle(x, 665, 30), CREAM, None, 4)
        c.symbol(shape, x, 665, 44, INK)
    c.solid(rect(60, 240, 200, 220, 16), CREAM, 6)
    c.symbol("arrow", 160, 300, 90, FOREST, 3)
    c.symbol("arrow", 160, 400, 90, FOREST, 3, 180)


@picture("puzzles/grid_swap/place.svg", 170, 170)
def place(c):
    c.solid(rect(5, 5, 160, 160, 16), dark(WALNUT, 0.35), 5, sunken=True)


@picture("puzzles/grid_swap/glow.svg", 170, 170)
def glow(c):
    c.line(rect(8, 8, 154, 154, 18), LAMPLIGHT, 12)


def counter(c, colour, shape):
    c.solid(circle(75, 75, 66), CREAM, 6)
    c.symbol(shape, 75, 75, 92, COLOURS[colour], 4)


for _colour in COLOURS:
    for _shape in SHAPES:
        picture(f"puzzles/grid_swap/counter_{_colour}_{_shape}.svg", 150, 150,
                colour=_colour, shape=_shape)(counter)
