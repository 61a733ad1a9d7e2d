"""The sliding picture: a country view cut into a square of nine tiles in an ochre frame, one of them
missing. Every tile holds a whole thing of its own, so that each can be told by its shape."""

from kit import *

S = 196  # a tile, in pixels


@picture("puzzles/sliding_picture/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 26), OCHRE, 12)
    c.grain(30, 30, 1040, 640, dark(OCHRE, 0.2), spacing=26, opacity=0.25)
    c.solid(rect(222, 22, 656, 656, 18), dark(WALNUT, 0.2), 6, 4, sunken=True)
    for x, y in ((60, 60), (1040, 60), (60, 640), (1040, 640)):
        c.screw(x, y, 10)


def ground(c, row):
    if row == 0:
        c.fill(rect(4, 4, S - 8, S - 8, 10), c.linear(0, 0, 0, S, (0, light(SKY, 0.2)), (1, SKY)))
    elif row == 1:
        c.fill(rect(4, 4, S - 8, S - 8, 10), c.linear(0, 0, 0, S, (0, SKY), (1, light(SKY, 0.3))))
        c.fill(f"M4 {S * 0.62}Q{S / 2} {S * 0.5} {S - 4} {S * 0.62}V{S - 14}Q{S - 4} {S - 4} {S - 14} {S - 4}"
               f"H14Q4 {S - 4} 4 {S - 14}Z", SAGE)
    else:
        c.fill(rect(4, 4, S - 8, S - 8, 10), c.linear(0, 0, 0, S, (0, SAGE), (1, GREEN)))
    c.line(rect(4, 4, S - 8, S - 8, 10), INK, 5)


def tile(row, column):
    def draw(c):
        ground(c, row)
        thing = (row, column)
        if thing == (0, 0):
            c.glow(98, 98, 80, 80, LAMPLIGHT, 0.6)
            c.solid(star(98, 98, 52, 12, 0.72), GOLD, 0, 4)
            c.solid(circle(98, 98, 34), YELLOW, 0, 4)
        elif thing == (0, 1):
            c.solid("M40 128C18 128 18 96 44 94C44 64 84 56 98 78C110 56 150 60 152 92C180 92 182 128 156 128Z",
                    WHITE, 6, 4)
        elif thing == (0, 2):
            for x, y, s in ((70, 80, 1), (128, 118, 0.8)):
                c.line(f"M{x - 30 * s} {y}Q{x - 14 * s} {y - 20 * s} {x} {y}Q{x + 14 * s} {y - 20 * s} {x + 30 * s} {y}",
                       INK, 7)
        elif thing == (1, 0):
            c.solid(rect(88, 96, 22, 90, 4), WALNUT, 0, 4)
            c.solid(circle(99, 76, 56), FOREST, 6, 4)
            c.solid(circle(78, 64, 20), light(FOREST, 0.25), 0, 3)
        elif thing == (1, 1):
            c.solid(rect(46, 92, 104, 86, 4), CREAM, 6, 4)
            c.solid("M34 98L98 40L162 98Z", BRICK, 6, 4)
            c.solid(rect(86, 124, 26, 54, 3), MAHOGANY, 0, 4)
            c.solid(rect(56, 110, 22, 22, 3), GLASS, 0, 3)
            c.solid(rect(120, 110, 22, 22, 3), GLASS, 0, 3)
        elif thing == (1, 2):
            c.solid("M84 184L92 82H106L114 184Z", STONE, 6, 4)
            for turn in (0, 90, 180, 270):
                with c.at(99, 80, turn):
                    c.solid("M-6 -2L-10 -66H10L6 -2Z", LINEN, 0, 3)
            c.solid(circle(99, 80, 10), IRON, 0, 3)
        elif thing == (2, 0):
            for x, y, colour, shape in ((52, 110, RED, "heart"), (100, 140, YELLOW, "sun"),
                                        (148, 104, PLUM, "star")):
                c.line(f"M{x} {y + 12}V{y + 52}", dark(GREEN, 0.3), 6)
                c.symbol(shape, x, y, 44, colour, 3)
        elif thing == (2, 1):
            c.solid(ellipse(98, 118, 76, 40), BLUE, 0, 4)
            c.fill(ellipse(86, 108, 40, 12), light(BLUE, 0.35))
            c.solid("M84 112C84 92 112 92 112 112L128 106L120 120C112 128 92 128 84 112Z", WHITE, 0, 4)
            c.solid(circle(112, 94, 10), WHITE, 0, 4)
            c.fill("M120 92L132 96L120 99Z", ORANGE)
    return draw


for r in range(3):
    for k in range(3):
        if (r, k) != (2, 2):
            picture(f"puzzles/sliding_picture/tile_{r}{k}.svg", S, S)(tile(r, k))
