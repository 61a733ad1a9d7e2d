"""The kitchen's tin box: a blue lid of enamel tiles, five numbers above four signs, and an equals
tile beside the box's own number. A chosen tile lights up with a ring of light."""

from kit import *

TILES = ["2", "4", "6", "7", "9", "+", "-", "*", "/", "="]


@picture("puzzles/math_box/lid.svg", 1100, 700)
def lid(c):
    c.solid(rect(4, 4, 1092, 692, 40), light(BLUE, 0.15), 12)
    c.solid(rect(40, 40, 1020, 620, 30), CREAM, 6, 4, sunken=True)
    c.line(rect(58, 58, 984, 584, 22), light(BLUE, 0.2), 6)
    c.solid(rect(620, 515, 120, 110, 16), BRASS, 5, 4)
    c.text("3", 680, 570, 64, INK, 9)


def face(c, glyph, lit):
    if lit:
        c.glow(80, 80, 80, 80, LAMPLIGHT, 0.8)
    c.solid(rect(14, 14, 132, 132, 22), light(TEAL, 0.45) if lit else WHITE, 6, 4)
    c.line(rect(26, 26, 108, 108, 14), GOLD if lit else light(BLUE, 0.25), 6 if lit else 3)
    c.text(glyph, 80, 80, 60, dark(BLUE, 0.35), 9)


def name(glyph):
    return {"+": "plus", "-": "minus", "*": "times", "/": "over", "=": "equals"}.get(glyph, glyph)


for glyph in TILES:
    picture(f"puzzles/math_box/tile_{name(glyph)}.svg", 160, 160)(lambda c, g=glyph: face(c, g, False))
    picture(f"puzzles/math_box/lit_{name(glyph)}.svg", 160, 160)(lambda c, g=glyph: face(c, g, True))
