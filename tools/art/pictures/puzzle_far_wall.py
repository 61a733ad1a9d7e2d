"""The cistern's far wall, seen across the dark water through binoculars: rough stone in the
gloom, the same stone lit inside the two lenses, the signs and digits a cellarman scratched into
it, and the lenses' rims."""

from kit import *
from pictures import wing_r

GLOOM = "#16130f"
SCRATCH = "#f4ecd8"


def stones(c, tones, mortar):
    c.fill(rect(0, 0, 1100, 700), mortar)
    for row in range(11):
        y = row * 64
        shift = 75 if row % 2 else 0
        for x in range(-150, 1150, 150):
            c.fill(rect(x + shift + 4, y + 4, 142, 56, 10), tones[(row * 3 + x // 150) % len(tones)])


@picture("puzzles/far_wall/wall_dark.svg", 1100, 700)
def wall_dark(c):
    stones(c, [dark(t, 0.78) for t in wing_r.STONES], GLOOM)
    c.fill(rect(0, 0, 1100, 700), GLOOM, 0.35)


@picture("puzzles/far_wall/wall_lit.svg", 1100, 700)
def wall_lit(c):
    stones(c, wing_r.STONES, wing_r.MORTAR)
    for k in range(30):
        x, y = (k * 137) % 1100, (k * 89) % 700
        c.line(f"M{x} {y}q12 8 26 2", dark(wing_r.STONES[0], 0.3), 2, 0.5)


for sign in ("leaf", "moon", "sun", "star"):
    @picture(f"puzzles/far_wall/sign_{sign}.svg", 84, 84)
    def sign_picture(c, sign=sign):
        c.symbol(sign, 42, 42, 68, SCRATCH, 5)


for digit in range(10):
    @picture(f"puzzles/far_wall/digit_{digit}.svg", 60, 70)
    def digit_picture(c, digit=digit):
        # The groove's dark edge, so that the pale scratch shows against the lit stone.
        c.text(str(digit), 30, 35, 52, GLOOM, 12)
        c.text(str(digit), 30, 35, 52, SCRATCH, 7)


@picture("puzzles/far_wall/lenses.svg", 360, 180)
def lenses(c):
    for x in (90, 270):
        c.fill(circle(x, 90, 88), WHITE)


@picture("puzzles/far_wall/rims.svg", 372, 192)
def rims(c):
    for x in (96, 276):
        c.line(circle(x, 96, 89), "#1b1b1f", 10)
        c.line(circle(x, 96, 89), STEEL, 3, 0.7)
