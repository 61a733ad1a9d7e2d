"""The flower shelf of the clock tower's gallery: a stepped oak shelf of five places, each marked
with its number of dots, and five vases, each with a flower of its own kind. The flowers differ
in shape as well as colour: a sunflower's ring of petals, a hyacinth's spike of bells, a rose's
whorl, a daisy's star and an aconite's hoods."""

from kit import *

KINDS = ("sunflower", "hyacinth", "rose", "daisy", "aconite")
# How tall each flower stands over the top of its vase, in pixels.
STEMS = {"sunflower": 150, "hyacinth": 110, "rose": 120, "daisy": 80, "aconite": 140}
VASE = 110  # the vase's own height
STEP_TOPS = (-1.7, -1.2, -0.7, -1.2, -1.7)  # the shelf's five steps, in board units
SLOT_X = (-4, -2, 0, 2, 4)
GLAZES = (TEAL, OCHRE, BLUE, ROSE, SAGE)


def flower(c, kind, x, y, scale=1):
    """The flower's head at (x, y), its stem running down from it."""
    with c.at(x, y, scale=scale):
        if kind == "sunflower":
            for angle in range(0, 360, 30):
                c.solid(ellipse(*polar(0, 0, 26, angle), 12, 12), YELLOW, 3, 2.5)
            c.solid(circle(0, 0, 20), "#6b4a2a", 3, 2.5)
        elif kind == "hyacinth":
            for i in range(6):
                for side in (-1, 1):
                    c.solid(circle(side * (14 - i * 1.5), -30 + i * 12, 8), BLUE, 3, 2)
            c.solid(circle(0, -40, 7), light(BLUE, 0.3), 3, 2)
        elif kind == "rose":
            c.solid(circle(0, 0, 24), RED, 4, 3)
            c.line("M-12 -4Q0 -18 12 -4Q4 10 -6 4Q-2 -6 6 -2", dark(RED, 0.4), 3)
            c.solid("M-24 8Q-30 24 -10 22Z", GREEN, 2, 2)
        elif kind == "daisy":
            for angle in range(0, 360, 24):
                c.solid(ellipse(*polar(0, 0, 20, angle), 8, 8), WHITE, 2, 2)
            c.solid(circle(0, 0, 10), YELLOW, 3, 2)
        elif kind == "aconite":
            for i in range(4):
                c.solid(f"M{-12 + i % 2 * 4} {-36 + i * 16}q12-18 24 0l-4 10h-16z", PLUM, 3, 2)
            c.solid(circle(0, -44, 6), light(PLUM, 0.3), 3, 2)


def vase_with(c, kind, glaze):
    """A vase 110 high at the bottom of its picture, and its flower above it."""
    height = VASE + STEMS[kind] + 40
    top = height - VASE
    c.line(f"M60 {top + 6}V{top - STEMS[kind] + 20}", GREEN, 6)
    c.solid(f"M44 {top + 20}Q20 {top - 10} 40 {top - 36}", GREEN, 2, 2)
    flower(c, kind, 60, top - STEMS[kind] + 10)
    c.shadow(60, height - 4, 40, 6)
    c.solid(f"M38 {top}H82L78 {top + 16}Q100 {top + 50} 86 {height - 8}H34Q20 {top + 50} 42 {top + 16}Z", glaze, 6)
    c.shine(f"M44 {top + 30}L42 {height - 20}", 5, 0.5)
    return height


for kind, glaze in zip(KINDS, GLAZES):
    height = VASE + STEMS[kind] + 40
    picture(f"puzzles/flower_shelf/vase_{kind}.svg", 120, height, kind=kind, glaze=glaze)(vase_with)


@picture("puzzles/flower_shelf/shelf.svg", 1100, 700)
def shelf(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), "#e8e1d4", 12)
    c.line(rect(30, 30, 1040, 632, 16), "#c9bfae", 3)
    for top, x, dots in zip(STEP_TOPS, SLOT_X, (1, 2, 3, 4, 5)):
        px, py = 550 + x * 100, 350 - top * 100
        c.solid(rect(px - 95, py, 190, 700 - py - 40, 6), "#8a5c36", 6)
        c.grain(px - 90, py + 4, 180, 600 - py, "#8a5c36", spacing=24)
        for d in range(dots):
            c.fill(circle(px - (dots - 1) * 14 + d * 28, py + 40, 8), CREAM)
