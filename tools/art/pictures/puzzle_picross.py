"""The nonogram: a slate of cells in a wooden frame, its clues written along the top and left."""

from kit import *
from pictures.puzzle_sokoban import reset_button

CELL = 45


def cell(c, colour, depth=3):
    c.solid(rect(2, 2, CELL - 4, CELL - 4, 4), colour, depth, 2.5)


@picture("puzzles/picross/empty.svg", CELL, CELL)
def empty(c):
    cell(c, CREAM, 2)


@picture("puzzles/picross/filled.svg", CELL, CELL)
def filled(c):
    cell(c, WALNUT)


# A finished line: its cells take a seal, and its gaps a cross.
@picture("puzzles/picross/correct.svg", CELL, CELL)
def correct(c):
    cell(c, FOREST)
    c.fill(circle(22.5, 22.5, 6), light(SAGE, 0.4))


@picture("puzzles/picross/locked.svg", CELL, CELL)
def locked(c):
    cell(c, LINEN, 2)
    c.line("M16 16L29 29M29 16L16 29", STONE, 3)


@picture("puzzles/picross/wrong.svg", CELL, CELL)
def wrong(c):
    cell(c, RED)
    c.line("M13 13L32 32M32 13L13 32", WHITE, 5)


picture("puzzles/picross/reset.svg", 110, 110)(reset_button)


@picture("puzzles/picross/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    # The slate under the cells: ten of 48 from (-1.6, 1.75) on.
    c.solid(rect(358, 143, 494, 494, 10), MIDNIGHT, 8, 4)
    # The strips the clues are written on.
    # The top strip is tall enough for a column of four runs.
    c.solid(rect(358, 14, 494, 122, 8), PARCHMENT, 5, 3)
    c.solid(rect(180, 143, 170, 494, 8), PARCHMENT, 5, 3)
    c.line("".join(f"M{367 + 48 * i} 22V128" for i in range(1, 10)), OCHRE, 1.5)
    c.line("".join(f"M188 {152 + 48 * i}H342" for i in range(1, 10)), OCHRE, 1.5)
    # The key, small, on a card: what the picture will be.
    c.solid(rect(905, 60, 150, 190, 10), CREAM, 6, 4)
    c.tube("M980 120V220M980 175H1010M980 205H1004", BRASS, 12, 3)
    c.line(circle(980, 110, 26), BRASS, 16)
    c.line(circle(980, 110, 26), INK, 3)
    c.symbol("circle", 980, 110, 30, light(SAGE, 0.45))
