"""The flipper puzzle: a tall scale whose pointer swings up and down while the lever is held; the
band to let go in is hatched, so that it reads without its colour."""

from kit import *

TOP, BOTTOM = 80, 620     # the pointer's way, in pixels
BAND = (250, 310)         # the hatched band, top and bottom, in pixels


@picture("puzzles/flipper/scale.svg", 1100, 700)
def scale(c):
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 10)
    c.grain(16, 16, 1068, 668, WALNUT)
    c.solid(rect(380, 50, 220, 600, 20), CREAM, 8)
    for y in range(TOP, BOTTOM + 1, 30):
        c.line(f"M420 {y}H{470 if (y - TOP) % 90 else 500}", INK, 3)
    top, bottom = BAND
    c.flat(rect(415, top, 150, bottom - top, 6), mix(RED, CREAM, 0.35), 3)
    for x in range(421, 536, 16):
        c.line(f"M{x} {bottom - 4}L{x + 26} {top + 4}", RED, 4)
    c.solid(rect(770, 230, 160, 330, 24), dark(IRON, 0.2), 6, sunken=True)
    c.tube("M850 520V300", STEEL, 26, 4)


@picture("puzzles/flipper/pointer.svg", 140, 60)
def pointer(c):
    c.solid("M10 30L60 6H130V54H60Z", COPPER, 4, 3)
    c.line("M70 30H120", dark(COPPER, 0.4), 4)


@picture("puzzles/flipper/lever.svg", 140, 140)
def lever(c):
    c.solid(circle(70, 70, 60), RED, 8)
    c.fill(ellipse(52, 48, 22, 14), WHITE, 0.4)
    c.line(circle(70, 70, 30), dark(RED, 0.4), 5)
