"""The sketching board: a board of limed deal on an easel's ledge, a sheet of cartridge paper
clipped to it with two brass clips, the four soft pencil marks of the figure, an ink pot on the
ledge, and the brush that rests there and is drawn where it lays its ink."""

from kit import *

DEAL = "#d9c29a"
PAPER = "#f6f0e2"
INK_BLUE = "#2a2440"


@picture("puzzles/sketch_easel/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 24), DEAL, 12)
    c.grain(20, 20, 1060, 600, dark(DEAL, 0.18), vertical=True, spacing=22, opacity=0.3)
    for x, y, r, colour in ((120, 90, 10, "#c8563a"), (980, 120, 7, "#3f6fa8"), (90, 560, 8, "#e0b23c"),
                            (1010, 520, 12, "#5c8a4a"), (160, 640, 6, "#3f6fa8"), (940, 610, 9, "#c8563a")):
        c.fill(circle(x, y, r), colour, 0.8)
        c.fill(circle(x + r * 1.6, y + r * 0.8, r * 0.35), colour, 0.7)
    # The ledge, with the ink pot; the brush is a piece of its own.
    c.solid(rect(10, 640, 1080, 50, 8), dark(DEAL, 0.3), 8)
    c.solid(rect(930, 600, 70, 56, 14), INK_BLUE, 6)
    c.solid(rect(944, 588, 42, 18, 6), dark(INK_BLUE, 0.3), outline=3)
    for x, y in ((24, 24), (1076, 24), (24, 616), (1076, 616)):
        c.screw(x, y, 8)


@picture("puzzles/sketch_easel/brush.svg", 200, 40)
def brush(c):
    """The ink brush, with its inked tip at the left end, where it lays the ink, and its handle
    running right to where the finger holds it."""
    c.tube("M62 20H190", OAK, 12)
    c.solid(rect(44, 12, 22, 16, 3), BRASS, outline=3)
    c.solid("M46 13Q22 14 6 20Q22 26 46 27Z", INK_BLUE, outline=3)


@picture("puzzles/sketch_easel/paper.svg", 800, 560)
def paper(c):
    c.cast(rect(0, 0, 800, 560, 4), distance=10)
    c.solid(rect(2, 2, 796, 556, 4), PAPER, outline=3)
    c.line("M30 530H770", dark(PAPER, 0.08), 2, 0.6)
    c.fill(circle(720, 60, 26), dark(PAPER, 0.04))


@picture("puzzles/sketch_easel/mark.svg", 40, 40)
def mark(c):
    c.line("M10 10L30 30M30 10L10 30", "#6c6a70", 3, 0.8)


@picture("puzzles/sketch_easel/clip.svg", 100, 60)
def clip(c):
    c.shadow(50, 50, 44, 8)
    c.solid(rect(6, 8, 88, 40, 10), BRASS, 5)
    c.solid(circle(50, 28, 10), dark(BRASS, 0.3), outline=3)
    c.shine("M16 16H84")
