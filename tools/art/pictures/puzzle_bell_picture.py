"""The music box's lid: a painting of the tower's three bells in their frame, cut into six pieces.
Each bell wears a band of its own colour and sign, so that the order of the bells can be read
from the painting once it is whole."""

from kit import *

# Left to right in the painting: the colour and the sign of each bell's band.
BELLS = (("blue", BLUE, "square"), ("green", GREEN, "triangle"), ("red", RED, "circle"))
TILE_W, TILE_H = 260, 240
BRONZE = "#b9864a"


@picture("puzzles/bell_picture/lid.svg", 1100, 700)
def lid(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 30), WALNUT, 12)
    c.grain(20, 20, 1060, 650, WALNUT, spacing=30)
    c.solid(rect(130, 90, 840, 520, 14), dark(WALNUT, 0.4), 6, 4, sunken=True)
    for x, y in ((40, 40), (1060, 40), (40, 650), (1060, 650)):
        c.symbol("star", x, y, 30, BRASS, 2)


def painting(c):
    """The whole painting, 780 by 480, with the bells' tops in its upper row."""
    c.fill(rect(0, 0, 780, 480), c.linear(0, 0, 0, 480, "#cfe3ef", "#f4ecd6"))
    for x in (0, 260, 520):
        c.fill(arch(x + 24, 30, 212, 460), "#e8f1f4", 0.6)
    c.solid(rect(-10, 8, 800, 34, 4), "#5a5f69", 4, 3)
    for i, (name, colour, sign) in enumerate(BELLS):
        x = 130 + 260 * i
        c.line(f"M{x} 40V96", INK, 8)
        c.solid(f"M{x - 44} 120Q{x - 40} 96 {x} 96Q{x + 40} 96 {x + 44} 120L{x + 64} 330Q{x + 90} 366 {x + 100} 380"
                f"H{x - 100}Q{x - 90} 366 {x - 64} 330Z", BRONZE, 8)
        c.solid(rect(x - 70, 250, 140, 50, 8), colour, 4, 3)
        c.symbol(sign, x, 275, 36, CREAM, 2)
        c.shine(f"M{x - 30} 130L{x - 44} 320", 8, 0.45)
        c.solid(circle(x, 404, 20), dark(BRONZE, 0.2), 4, 3)
    c.fill(rect(0, 440, 780, 40), "#8a5c36")
    c.line("M0 440H780", INK, 4)


for piece in range(6):
    row, column = divmod(piece, 3)

    @picture(f"puzzles/bell_picture/piece_{piece + 1}.svg", TILE_W, TILE_H)
    def tile(c, row=row, column=column):
        with c.at(-column * TILE_W, -row * TILE_H):
            painting(c)
        c.line(rect(2, 2, TILE_W - 4, TILE_H - 4, 6), INK, 4)
