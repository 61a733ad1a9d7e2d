"""The stopwatch puzzle: two silver stopwatches on a baize desk, each with a crown to press and a
window of two digits, seconds and tenths."""

from kit import *


@picture("puzzles/stopwatch/desk.svg", 1100, 700)
def desk(c):
    c.solid(rect(4, 4, 1092, 692, 24), MAHOGANY, 12)
    c.grain(16, 16, 1068, 668, MAHOGANY)
    c.solid(rect(40, 40, 1020, 620, 18), dark(FOREST, 0.1), 6, sunken=True)
    for x, y in ((70, 70), (1030, 70), (70, 630), (1030, 630)):
        c.screw(x, y, 10)


@picture("puzzles/stopwatch/watch.svg", 400, 470)
def watch(c):
    c.shadow(200, 450, 170, 18)
    c.solid(rect(170, 26, 60, 44, 8), SILVER, 4)
    c.tube("M200 70V96", STEEL, 18, 3)
    c.solid(circle(200, 275, 172), SILVER, 10)
    c.solid(circle(200, 275, 148), CREAM, 4, 3, sunken=True)
    for tick in range(60):
        inner = 132 if tick % 5 else 118
        a = 6 * tick
        x1, y1 = polar(200, 275, inner, a)
        x2, y2 = polar(200, 275, 142, a)
        c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 4 if tick % 5 == 0 else 2)
    # The window of the digits, with the point between seconds and tenths.
    c.solid(rect(110, 210, 180, 130, 14), dark(IRON, 0.4), 5, 3, sunken=True)
    c.fill(circle(200, 318, 7), LAMPLIGHT)
    c.line("M96 376H304", STEEL, 3, 0.7)
    c.symbol("hourglass", 200, 392, 30, STEEL)


for _digit in range(10):
    picture(f"puzzles/stopwatch/digit_{_digit}.svg", 80, 110, digit=_digit)(
        lambda c, digit: c.text(str(digit), 40, 55, 80, LAMPLIGHT, 9))
