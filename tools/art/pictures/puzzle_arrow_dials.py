"""The arrow dials: three round faces, red, yellow and blue, each ringed by eight painted marks, a
star at the right and then counterclockwise a duck, a cat, a moon, a rabbit, a fish, a heart and an
elephant, with an arrow whose knob turns it."""

from kit import *
from pictures.wing_n import animal

DIALS = {"Red": (RED, -3.4), "Yellow": (YELLOW, 0), "Blue": (BLUE, 3.4)}
MARKS = ("star", "duck", "cat", "moon", "rabbit", "fish", "heart", "elephant")
# The sign on each dial's tab.
SIGNS = {"Red": "heart", "Yellow": "moon", "Blue": "star"}


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/arrow_dials/dials.svg", 1100, 700)
def dials(c):
    c.solid(rect(4, 4, 1092, 692, 30), "#f7f0dc", 12)
    c.solid(rect(30, 30, 1040, 640, 22), "#bcd7bd", 5, sunken=True)
    for name, (colour, x) in DIALS.items():
        cx, cy = px(x, -0.3)
        c.solid(circle(cx, cy, 158), light(colour, 0.45), 6, 4)
        c.solid(circle(cx, cy, 118), CREAM, 4, 3, sunken=True)
        for k, mark in enumerate(MARKS):
            mx, my = polar(cx, cy, 138, -45 * k)
            c.line(polyline([polar(cx, cy, 106, -45 * k), polar(cx, cy, 118, -45 * k)]), INK, 3)
            if mark in ("star", "moon", "heart"):
                c.symbol(mark, mx, my, 30, dark(colour, 0.3))
            else:
                animal(c, mark, mx, my, 0.36, dark(colour, 0.3))
        c.solid(rect(cx - 50, cy + 168, 100, 40, 10), colour, 4, 3)
        c.symbol(SIGNS[name], cx, cy + 188, 30, WHITE, 1.5)


for name, (colour, _) in DIALS.items():
    @picture(f"puzzles/arrow_dials/arrow_{name}.svg", 260, 260)
    def arrow(c, colour=colour):
        c.tube("M130 130H218", dark(colour, 0.2), 14, 4)
        c.solid("M206 112L240 130L206 148Z", dark(colour, 0.2), 3, 3)
        c.solid(circle(230, 130, 18), colour, 4, 3)
        c.solid(circle(130, 130, 20), BRASS, 4, 3)
