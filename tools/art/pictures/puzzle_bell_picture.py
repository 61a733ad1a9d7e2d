"""The music box's lid: a painting of the tower's three bells in their frame, cut into six pieces.
Each bell wears a band of its own colour and sign, and each is of its own size, so that the order
of the bells and which is the smallest, the middle and the largest can be read from the painting
once it is whole."""

from kit import *

# Left to right in the painting: the colour and the sign of each bell's band.
BELLS = (("blue", BLUE, "square"), ("green", GREEN, "triangle"), ("red", RED, "circle"))
# Their sizes, far enough apart to be ranked by eye: the blue smallest, the green largest.
SIZES = (0.72, 1.05, 0.88)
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
    # The bells differ in size as well as in their bands, so that every piece can be told apart;
    # the bell chamber's cupboard rings each as often as its rank by size.
    for i, ((name, colour, sign), size) in enumerate(zip(BELLS, SIZES)):
        x = 130 + 260 * i
        c.line(f"M{x} 40V160", INK, 8)
        c.solid(rect(x - 22, 60, 44, 30, 6), colour, 4, 3)
        c.symbol(sign, x, 75, 18, CREAM)
        with c.at(x, 380, scale=size):
            c.solid("M-44-260Q-40-284 0-284Q40-284 44-260L64-50Q90-14 100 0H-100Q-90-14-64-50Z", BRONZE, 8)
            c.solid(rect(-70, -130, 140, 50, 8), colour, 4, 3)
            c.symbol(sign, 0, -105, 36, CREAM, 2)
            c.shine("M-30-250L-44-60", 8, 0.45)
            c.solid(circle(0, 24, 20), dark(BRONZE, 0.2), 4, 3)
    c.fill(rect(0, 440, 780, 40), "#8a5c36")
    c.line("M0 440H780", INK, 4)


for piece in range(6):
    row, column = divmod(piece, 3)

    @picture(f"puzzles/bell_picture/piece_{piece + 1}.svg", TILE_W, TILE_H)
    def tile(c, row=row, column=column):
        with c.at(-column * TILE_W, -row * TILE_H):
            painting(c)
        c.line(rect(2, 2, TILE_W - 4, TILE_H - 4, 6), INK, 4)
