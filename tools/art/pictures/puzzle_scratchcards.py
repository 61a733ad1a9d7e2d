"""The clerk's reckoning frame: a ledger page in an oak frame, with four windows in a column and the
result's window under a ruled line, like a sum set down in a ledger. A paper strip of five numbers
slides behind each window; the signs of each sum stand left of the windows, and the total that the
sum must make is pinned on a red-edged tag beside the result."""

from kit import *
from pictures.wing_q import LEDGER, MARGIN, RULING

CELL = 96
WINDOW_X, ROWS = 640, (120, 230, 340, 450)  # the windows' centres, in the frame's pixels
RESULT = (640, 595)


def window(x, y, w=88, h=86):
    return rect(x - w / 2, y - h / 2, w, h, 6)


@picture("puzzles/scratchcards/frame.svg", 1100, 700)
def frame(c):
    holes = "".join(window(WINDOW_X, y) for y in ROWS) + window(*RESULT, 200, 90)
    page = rect(60, 40, 980, 620, 10)
    c.shadow(550, 690, 500, 14)
    c.solid(rect(4, 4, 1092, 692, 20) + holes, OAK, 10)
    c.grain(20, 16, 1060, 20, OAK, spacing=12, opacity=0.3)
    c.fill(page + holes, LEDGER)
    c.line("".join(f"M70 {y}H1030" for y in range(64, 650, 30)), RULING, 2, 0.6)
    c.line("M200 44V656M208 44V656", MARGIN, 2, 0.55)
    c.line(page, INK, 3)
    for y in ROWS:
        c.line(window(WINDOW_X, y), INK, 5)
        c.fill(rect(WINDOW_X - 44, y - 43, 88, 10), INK, 0.18)
    c.line(window(*RESULT, 200, 90), INK, 5)
    # The ruled line of the total, drawn twice as a clerk does.
    c.line("M430 512H860M430 522H860", INK, 5)
    c.solid(window(*RESULT, 200, 90), "#1f2a22", 4, 3, sunken=True)
    # An inkwell and pen in the corner, and the arrow from the result to the tag it must match.
    c.solid(rect(80, 560, 80, 70, 14), "#2c3440", 5)
    c.solid(rect(98, 542, 44, 24, 6), BRASS, 3)
    c.tube("M150 552L250 420", "#1c1c20", 8, 3)
    c.line("M770 595H850M830 578L852 595L830 612", INK, 6)


@picture("puzzles/scratchcards/strip.svg", 490, 96)
def strip(c):
    paper = rect(5, 5, 480, 86, 6)
    c.solid(paper, CREAM, 4)
    for i in range(1, 5):
        c.line(f"M{5 + i * CELL} 12V84", dark(CREAM, 0.3), 2, 0.8)
    c.fill(rect(5, 70, 480, 14), PARCHMENT, 0.6)
    # A silver ground at the cells' edges, as a scratchcard's, worn off in the middle.
    for i in range(5):
        c.fill(rect(12 + i * CELL, 12, 82, 8, 3), SILVER, 0.8)


@picture("puzzles/scratchcards/tag.svg", 220, 110)
def tag(c):
    c.cast(rect(10, 10, 200, 90, 12), 8)
    c.solid(rect(10, 10, 200, 90, 12), CREAM, 4)
    c.line(rect(20, 20, 180, 70, 8), RED, 5)
    c.solid(circle(28, 55, 8), BRASS, 2, 2.5)


def sign(c, kind):
    if kind in ("plus", "times"):
        with c.at(30, 30, turn=45 if kind == "times" else 0):
            c.tube("M-18 0H18M0-18V18", INK, 9, 0)
    else:
        c.tube("M12 30H48", INK, 9, 0)


@picture("puzzles/scratchcards/plus.svg", 60, 60)
def plus(c):
    sign(c, "plus")


@picture("puzzles/scratchcards/minus.svg", 60, 60)
def minus(c):
    sign(c, "minus")


@picture("puzzles/scratchcards/times.svg", 60, 60)
def times(c):
    sign(c, "times")


@picture("puzzles/scratchcards/back.svg", 1100, 700)
def back(c):
    """The dark slot behind the frame, in which the strips run."""
    c.fill(rect(8, 8, 1084, 684, 20), "#1f2a22")
    c.line("".join(f"M20 {y}H1080" for y in ROWS), "#2c3a30", 60, 0.8)
