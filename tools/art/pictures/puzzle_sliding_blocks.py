"""Carved stone blocks in a frame of four columns and five rows, a golden block that must reach the
gap at the foot, the niche it goes to, and the button that sets the blocks back."""

from kit import *
from pictures import wing_l

CELL_W, CELL_H = 162.5, 155.7  # pixels of one cell, in the grid's own space
STONE = "#cdb184"


def block(c, columns, rows, colour, sign, ink):
    w, h = CELL_W * columns - 10, CELL_H * rows - 10
    c.solid(rect(5, 5, w, h, 12), colour, 8)
    c.solid(rect(18, 18, w - 26, h - 26, 8), light(colour, 0.06), 4, 2.5)
    c.symbol(sign, 5 + w / 2, 5 + h / 2, min(w, h) * 0.45, ink, 3)


for _name, _cols, _rows, _colour, _sign, _ink in (
        ("small", 1, 1, STONE, "circle", wing_l.LAPIS),
        ("tall", 1, 2, STONE, "drop", wing_l.TOMB_RED),
        ("wide", 2, 1, STONE, "diamond", GREEN),
        ("big", 2, 2, GOLD, "sun", wing_l.TOMB_RED)):
    picture(f"puzzles/sliding_blocks/{_name}.svg", round(CELL_W * _cols), round(CELL_H * _rows),
            columns=_cols, rows=_rows, colour=_colour, sign=_sign, ink=_ink)(block)


@picture("puzzles/sliding_blocks/frame.svg", 1100, 700)
def frame(c):
    """The board: a sunken frame open at the foot's middle, a niche at the right, and the legend."""
    c.solid(rect(4, 4, 1092, 692, 22), wing_l.SANDSTONE, 10)
    x0, y0, w, h = 290 - 260, 350 - 311, 520, 623  # the grid, 0.8 of its own size
    c.solid(rect(x0 - 14, y0 - 14, w + 28, h + 28, 10), dark(wing_l.SANDSTONE, 0.25), 6, 3)
    c.solid(rect(x0, y0, w, h, 6), dark(wing_l.SANDSTONE, 0.5), 3, 3, sunken=True)
    c.fill(rect(x0 + 130, y0 + h, 260, 16), GOLD, 0.9)
    c.line("M%d %dh260" % (x0 + 130, y0 + h + 18), wing_l.TOMB_RED, 5)
    # The niche where the golden block comes to rest.
    c.solid(rect(720, 380, 280, 270, 10), "#2a1d18", 4, 3, sunken=True)
    wing_l.winged_sun(c, 860, 360, 120)


@picture("puzzles/sliding_blocks/restart.svg", 170, 170)
def restart(c):
    """A bronze button with an arrow turning back on itself."""
    c.solid(circle(85, 85, 74), dark(BRASS, 0.1), 8)
    c.solid(circle(85, 85, 56), BRASS, 4, 3)
    c.line(arc(85, 85, 32, 200, 500), INK, 10)
    c.fill("M48 58L44 96L78 80Z", INK)
