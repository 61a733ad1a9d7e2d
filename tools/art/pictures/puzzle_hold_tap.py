"""The hold-tap puzzle: three hand bells, each over a row of four lamps that count its rings."""

from kit import *

BELLS = 3


@picture("puzzles/hold_tap/belfry.svg", 1100, 700)
def belfry(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(PLUM, 0.3), 10)
    c.tube("M60 110H1040", WALNUT, 22, 4)
    for bell in range(BELLS):
        x = 250 + 300 * bell
        c.tube(f"M{x} 110V170", BRASS, 8, 3)
        for lamp in range(4):
            c.solid(circle(x - 90 + 60 * lamp, 560, 22), dark(IRON, 0.35), 3, 3, sunken=True)


@picture("puzzles/hold_tap/bell.svg", 240, 260)
def bell(c):
    c.shadow(120, 250, 90, 10)
    c.solid("M120 20C190 20 170 150 220 200H20C70 150 50 20 120 20Z", GOLD, 8)
    c.solid(rect(10, 196, 220, 26, 10), BRASS, 4, 3)
    c.solid(circle(120, 236, 18), BRASS, 3, 3)


@picture("puzzles/hold_tap/lamp.svg", 60, 60)
def lamp(c):
    c.glow(30, 30, 30, colour=LAMPLIGHT, opacity=0.9)
    c.solid(circle(30, 30, 20), YELLOW, 3, 3)


@picture("puzzles/hold_tap/pip.svg", 40, 40)
def pip(c):
    c.solid(circle(20, 20, 13), CREAM, 3, 3)
