"""The restorer's easel: a landscape sketched on a canvas and left unfinished, three pots of paint,
green, pink and white, each marked with its own sign, and a brush. The painted parts lie over the
canvas: three green cypresses, five pink roses and two white clouds."""

from kit import *

W, H = 560, 420
PAINTS = (("green", GREEN, "leaf"), ("pink", ROSE, "heart"), ("white", WHITE, "circle"))
CYPRESSES = ((150, 300, 1.0), (250, 280, 0.8), (440, 305, 1.1))
ROSES = ((90, 360), (130, 382), (330, 372), (380, 352), (480, 378))
CLOUDS = ((140, 90, 1.0), (390, 70, 0.8))
PENCIL = "#8f8270"


@picture("puzzles/painting/studio.svg", 1100, 700)
def studio(c):
    c.solid(rect(4, 4, 1092, 692, 24), "#6f7a78", 10)
    c.fill(rect(20, 20, 1060, 660, 18), "#7f8b88")
    c.line("".join(f"M{x} 30V670" for x in range(60, 1080, 80)), "#6a7573", 3, 0.5)
    # The easel's legs behind the canvas, and its ledge.
    c.tube("M150 660L300 40M450 660L300 40M300 40V680", WALNUT, 16, 3)
    c.solid(rect(110, 510, 400, 30, 6), WALNUT, 6)
    # The palette table under the pots.
    c.solid(rect(640, 575, 420, 70, 10), OAK, 6)
    c.grain(650, 585, 400, 50, OAK)
    # A rag over the corner of the table.
    c.solid("M960 560L1060 560L1070 660L990 640Z", LINEN, 4)


def canvas_frame(c):
    c.cast(rect(6, 6, W - 12, H - 12, 6))
    c.solid(rect(6, 6, W - 12, H - 12, 6), "#b48a52", 6)
    c.flat(rect(22, 22, W - 44, H - 44, 2), "#f4ecd8", 3)


def sketch(c):
    """The pencil lines that the restorer left: the hills, the trees' trunks and the roses' stems."""
    c.line("M24 300Q140 230 260 280T536 260", PENCIL, 3, 0.8)
    c.line("M24 340Q200 300 330 330T536 320", PENCIL, 2.5, 0.7)
    for x, y, size in CYPRESSES:
        c.line(f"M{x} {y}V{y - 150 * size}", PENCIL, 2.5, 0.8)
    for x, y in ROSES:
        c.line(f"M{x} {y + 16}V{y - 8}", PENCIL, 2, 0.8)


@picture("puzzles/painting/canvas.svg", W, H)
def canvas(c):
    canvas_frame(c)
    c.fill(rect(22, 22, W - 44, 250), "#dfe9ee", 0.9)
    c.fill("M22 300Q140 230 260 280T538 260V398H22Z", "#e8dfc4")
    sketch(c)


@picture("puzzles/painting/part_green.svg", W, H)
def part_green(c):
    c.fill("M22 300Q140 230 260 280T538 260V398H22Z", "#9dbb6e")
    c.fill("M22 340Q200 300 330 330T538 320V398H22Z", "#7ea257")
    for x, y, size in CYPRESSES:
        c.solid(f"M{x} {y - 170 * size}C{x + 34 * size} {y - 110 * size} {x + 30 * size} {y - 20} {x} {y}"
                f"C{x - 30 * size} {y - 20} {x - 34 * size} {y - 110 * size} {x} {y - 170 * size}Z", FOREST, outline=3)
        c.line(f"M{x} {y - 140 * size}V{y - 20}", light(FOREST, 0.3), 3, 0.6)


@picture("puzzles/painting/part_pink.svg", W, H)
def part_pink(c):
    for x, y in ROSES:
        c.line(f"M{x} {y + 16}V{y}", GREEN, 4)
        for angle in range(0, 360, 72):
            c.solid(circle(*polar(x, y - 6, 9, angle), 9), ROSE, outline=2.5)
        c.solid(circle(x, y - 6, 6), dark(ROSE, 0.3), outline=2)


@picture("puzzles/painting/part_white.svg", W, H)
def part_white(c):
    for x, y, size in CLOUDS:
        with c.at(x, y, scale=size):
            c.solid("M-90 20Q-100-20-60-22Q-50-60 0-50Q40-70 60-30Q100-30 96 20Z", WHITE, outline=3)
            c.line("M-60 8Q0 18 70 6", "#c9d6dc", 4, 0.8)


def pot(c, colour, sign):
    c.shadow(65, 122, 52, 8)
    c.solid("M20 40H110L102 118Q65 130 28 118Z", "#c9c2b4", 5)
    c.solid(ellipse(65, 40, 46, 14), dark(colour, 0.2), outline=3)
    c.fill(ellipse(62, 38, 34, 9), colour)
    c.flat(circle(65, 84, 22), CREAM, 3)
    c.symbol(sign, 65, 84, 28, dark(colour, 0.35) if colour != WHITE else STEEL)


for _name, _colour, _sign in PAINTS:
    picture(f"puzzles/painting/pot_{_name}.svg", 130, 140, colour=_colour, sign=_sign)(pot)


@picture("puzzles/painting/brush.svg", 180, 180)
def brush(c):
    """A brush lying from its handle at the lower right to its tip at the upper left."""
    c.tube("M160 160L80 80", "#a0522d", 14, 3)
    c.solid("M92 70L70 92L58 80L80 58Z", STEEL, outline=3)
    c.solid("M62 60Q40 40 26 26Q40 46 58 62Q62 64 62 60ZM80 58L58 80Q36 50 26 26Q50 36 80 58Z", "#d8c39a", outline=3)


for _name, _colour, _ in PAINTS:
    @picture(f"puzzles/painting/tip_{_name}.svg", 180, 180)
    def tip(c, colour=_colour):
        c.solid("M56 64Q34 48 24 24Q48 34 64 56Z", colour, outline=3)


@picture("puzzles/painting/taken.svg", 170, 170)
def taken(c):
    """The glow about the pot whose paint the brush holds."""
    c.glow(85, 85, 84, 84, LAMPLIGHT, 0.9)
    c.line(circle(85, 85, 70), GOLD, 5, 0.8)
