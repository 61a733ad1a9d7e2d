"""The power bar puzzle: a boiler's gauge of eight lamps that fill and empty, with a star on the
frame beside the lamp to catch lit, and a big push button."""

from kit import *

LAMPS, TARGET = 8, 5  # the star stands beside lamp TARGET, counted from 0 at the bottom


def lamp_y(index):
    return 610 - 66 * index


@picture("puzzles/power_bar/boiler.svg", 1100, 700)
def boiler(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(IRON, 0.3), 10)
    for y in (40, 660):
        for x in range(40, 1080, 80):
            c.rivet(x, y, 6, STEEL)
    c.solid(rect(300, 70, 200, 590, 22), BRASS, 8)
    c.solid(rect(330, 96, 140, 544, 14), EBONY, 5, 3, sunken=True)
    for index in range(LAMPS):
        c.solid(circle(400, lamp_y(index), 26), dark(OCHRE, 0.55), 3, 3, sunken=True)
    c.solid(star(540, lamp_y(TARGET), 34, 5), GOLD, 4, 3)
    c.tube(f"M510 {lamp_y(TARGET)}H478", GOLD, 8, 3)
    c.solid(circle(790, 380, 150), STEEL, 10)
    c.solid(circle(790, 380, 118), dark(IRON, 0.2), 5, 3, sunken=True)


@picture("puzzles/power_bar/lamp_lit.svg", 70, 70)
def lamp_lit(c):
    c.glow(35, 35, 35, colour=YELLOW, opacity=0.9)
    c.solid(circle(35, 35, 24), YELLOW, 3, 3)
    c.fill(circle(27, 27, 7), WHITE, 0.8)


@picture("puzzles/power_bar/button.svg", 220, 220)
def button(c):
    c.solid(circle(110, 110, 100), RED, 12)
    c.fill(ellipse(80, 70, 40, 24), WHITE, 0.35)
    c.symbol("bolt", 110, 112, 90, WHITE)
