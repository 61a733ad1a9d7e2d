"""The wire board: twenty enamelled terminals in four colours, each colour with its own sign, to be
joined by straight wires of one colour at a time, and the arrow that shows a wire being drawn."""

from kit import *
from pictures.puzzle_sokoban import reset_button

# By colour: its paint and its sign, as in puzzles/terminals/board.json.
TERMINALS = {"Gold": (GOLD, "sun"), "Blue": (BLUE, "drop"), "Green": (GREEN, "leaf"), "Red": (RED, "heart")}


@picture("puzzles/terminals/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(TEAL, 0.55), 10)
    c.solid(rect(60, 70, 680, 560, 18), dark(IRON, 0.25), 6, sunken=True)
    for row in range(4):
        for column in range(5):
            x, y = 150 + 140 * column, 140 + 140 * row
            c.solid(circle(x, y, 46), dark(IRON, 0.5), 4, 3, sunken=True)
    for k in range(4):
        c.screw(80 + 640 * (k % 2), 90 + 520 * (k // 2), 10)
    # The rule on a card: a straight wire joins dots of one colour, and may pass over lit ones.
    c.solid(rect(800, 110, 250, 300, 16), PARCHMENT, 6)
    for i, x in enumerate((850, 925, 1000)):
        colour, sign = TERMINALS["Blue"] if i != 1 else TERMINALS["Gold"]
        c.solid(circle(x, 230, 26), dark(colour, 0.15) if i != 1 else light(colour, 0.2), 3, 3)
        c.symbol(sign, x, 230, 28, WHITE)
    c.glow(925, 230, 40, colour=LAMPLIGHT, opacity=0.7)
    c.tube("M850 310H980", COPPER, 14, 3)
    c.fill("M976 290L1010 310L976 330Z", COPPER)
    c.line("M976 290L1010 310L976 330Z", INK, 3)


def terminal(c, colour, sign):
    c.solid(circle(50, 50, 36), BRASS, 5, 4)
    c.solid(circle(50, 50, 27), colour, 3, 3)
    c.symbol(sign, 50, 50, 32, WHITE, 2)


for _name, (_colour, _sign) in TERMINALS.items():
    picture(f"puzzles/terminals/{_name.lower()}.svg", 100, 100, colour=_colour, sign=_sign)(terminal)


@picture("puzzles/terminals/glow.svg", 130, 130)
def glow(c):
    c.glow(65, 65, 64, colour=LAMPLIGHT, opacity=0.95)
    c.line(circle(65, 65, 46), YELLOW, 8)


@picture("puzzles/terminals/arrow.svg", 200, 40)
def arrow(c):
    """A copper wire with its end on the right: drawn sliced, so that its ends keep their length."""
    c.attributes["data-border"] = "20 0 50 0"
    c.tube("M14 20H160", COPPER, 14, 3)
    c.fill("M150 4L196 20L150 36Z", COPPER)
    c.line("M150 4L196 20L150 36Z", INK, 3)


@picture("puzzles/terminals/reset.svg", 110, 110)
def reset(c):
    reset_button(c)
