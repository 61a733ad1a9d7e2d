"""The colour-reaction puzzle: six wells that each show a frost disc or a flame disc, dealt anew
every second, and a sign of the one wanted now. Frost and flame differ in their marks as well as
their colours."""

from kit import *


@picture("puzzles/random_clicks/table.svg", 1100, 700)
def table(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(MIDNIGHT, 0.1), 10)
    c.solid(rect(430, 14, 240, 96, 18), BRASS, 5)
    c.solid(rect(450, 28, 200, 68, 12), EBONY, 4, 3, sunken=True)
    for row in range(2):
        for column in range(3):
            c.solid(circle(250 + 300 * column, 230 + 240 * row, 92), dark(IRON, 0.3), 5, 3, sunken=True)


def disc(c, frost, radius=80):
    colour = BLUE if frost else RED
    c.solid(circle(90, 90, radius), colour, 6)
    if frost:
        for angle in range(0, 180, 60):
            x1, y1 = polar(90, 90, radius * 0.6, angle)
            x2, y2 = polar(90, 90, radius * 0.6, angle + 180)
            c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", WHITE, 9)
    else:
        c.symbol("drop", 90, 96, radius * 1.1, YELLOW, 3)


@picture("puzzles/random_clicks/frost.svg", 180, 180, frost=True)
@picture("puzzles/random_clicks/flame.svg", 180, 180, frost=False)
def circle_picture(c, frost):
    disc(c, frost)


@picture("puzzles/random_clicks/sign_frost.svg", 110, 110, frost=True)
@picture("puzzles/random_clicks/sign_flame.svg", 110, 110, frost=False)
def sign(c, frost):
    with c.at(-17, -17, scale=0.8):
        disc(c, frost, 60)
