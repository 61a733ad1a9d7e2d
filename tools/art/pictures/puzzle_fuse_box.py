"""The fuse box: three pairs of clips, each under the brass plate of the sum that its two fuses
must make and over the dial that shows what they make now, and six glass fuses numbered 1 to 6."""

from kit import *

TARGETS = (4, 8, 9)  # as in puzzles/fuse_box/board.json, by pair from the left


def pair_x(pair):
    return 550 + 360 * (pair - 1)


@picture("puzzles/fuse_box/box.svg", 1100, 700)
def box(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(IRON, 0.3), 8)
    c.solid(rect(34, 34, 1032, 632, 12), dark(STONE, 0.35), 5, sunken=True)
    for k in range(4):
        c.screw(60 + 980 * (k % 2), 60 + 580 * (k // 2), 11)
    for pair, target in enumerate(TARGETS):
        x = pair_x(pair)
        c.solid(rect(x - 150, 70, 300, 570, 18), dark(STONE, 0.15), 5)
        # The plate of the sum wanted, and the lamp below it.
        c.solid(rect(x - 70, 58, 140, 76, 10), BRASS, 5)
        c.text(str(target), x, 96, 50, INK, 7)
        c.solid(circle(x, 172, 20), dark(IRON, 0.4), 3, 3, sunken=True)
        # A copper bar joins the two clips.
        c.tube(f"M{x - 75} 250V215H{x + 75}V250", COPPER, 10, 3)
        # The window of the sum they make now.
        c.solid(rect(x - 70, 522, 140, 92, 12), EBONY, 4, 3, sunken=True)
        c.text("+", x, 330, 40, CREAM, 6)


@picture("puzzles/fuse_box/clip.svg", 110, 260)
def clip(c):
    c.solid(rect(20, 4, 70, 44, 8), COPPER, 5)
    c.solid(rect(20, 212, 70, 44, 8), COPPER, 5)
    c.solid(rect(42, 40, 26, 180, 6), dark(IRON, 0.4), 3, 3, sunken=True)


def fuse(c, value):
    c.shadow(56, 238, 40, 8)
    c.solid(rect(24, 30, 62, 180, 14), GLASS, 4, 3)
    c.line("M55 40V200", dark(STEEL, 0.2), 3)
    c.solid(rect(18, 8, 74, 40, 8), SILVER, 5)
    c.solid(rect(18, 192, 74, 40, 8), SILVER, 5)
    c.solid(rect(22, 88, 66, 64, 8), CREAM, 3, 3)
    c.text(str(value), 55, 120, 46, INK, 7)
    c.shine("M34 56V180", 5)


for _value in range(1, 7):
    picture(f"puzzles/fuse_box/fuse_{_value}.svg", 110, 240, value=_value)(fuse)


@picture("puzzles/fuse_box/held.svg", 170, 300)
def held(c):
    c.glow(85, 150, 85, 150, colour=LAMPLIGHT, opacity=0.9)
    c.line(rect(22, 20, 126, 260, 24), YELLOW, 8)


@picture("puzzles/fuse_box/lamp.svg", 60, 60)
def lamp(c):
    c.glow(30, 30, 30, colour=LAMPLIGHT, opacity=0.9)
    c.solid(circle(30, 30, 17), YELLOW, 3, 3)
    c.fill(circle(25, 25, 5), WHITE, 0.8)
