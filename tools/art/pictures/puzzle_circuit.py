"""The connect-neighbours puzzle: a board of twelve brass pegs on which five, beside one another,
are to be joined; with its marks on, those five carry a star."""

from kit import *

COLUMNS, ROWS = 4, 3
STARRED = {8, 4, 5, 6, 2}  # as in puzzles/circuit/board.json, counted row by row from the top left


def peg(index):
    return 160 + 160 * (index % COLUMNS), 190 + 160 * (index // COLUMNS)


@picture("puzzles/circuit/board.svg", 1100, 700)
@picture("puzzles/circuit/board_plain.svg", 1100, 700, marks=False)
def board(c, marks=True):
    c.solid(rect(4, 4, 1092, 692, 24), dark(FOREST, 0.35), 10)
    c.solid(rect(60, 90, 640, 520, 18), dark(FOREST, 0.15), 6, sunken=True)
    for index in range(COLUMNS * ROWS):
        x, y = peg(index)
        c.solid(circle(x, y, 40), dark(IRON, 0.35), 4, 3, sunken=True)
        if marks and index in STARRED:
            c.solid(star(x + 52, y - 44, 16, 5), GOLD, 3, 2)
    c.solid(rect(780, 150, 250, 400, 20), BRASS, 6)
    c.solid(rect(810, 180, 190, 340, 12), EBONY, 4, 3, sunken=True)
    c.text("5", 905, 350, 150, LAMPLIGHT, 16)


@picture("puzzles/circuit/peg.svg", 100, 100)
def peg_picture(c):
    c.solid(circle(50, 50, 32), BRASS, 5)
    c.fill(circle(40, 40, 9), WHITE, 0.6)


@picture("puzzles/circuit/lit.svg", 130, 130)
def lit(c):
    c.glow(65, 65, 64, colour=LAMPLIGHT, opacity=0.9)
    c.line(circle(65, 65, 44), YELLOW, 8)


@picture("puzzles/circuit/chosen.svg", 40, 40)
def chosen(c):
    c.solid(circle(20, 20, 12), CREAM, 3, 2)


@picture("puzzles/circuit/wire.svg", 20, 100)
def wire(c):
    c.fill(rect(4, 0, 12, 100, 6), WHITE)
