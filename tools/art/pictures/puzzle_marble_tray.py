"""The marble tray: a shallow box lined with felt, the pen behind its gate, the green marbles with
their white swirl and the plain beige ones, and the marks burnt into the rim that tell what the
tray wants and how a marble is sent rolling."""

from kit import *
from pictures import wing_s

FELT = "#4f6f5a"
PEN_FELT = "#3f5a4a"
GREEN_GLASS, BEIGE_GLASS = "#4f9a4a", "#dcc9a0"


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


def marble(c, x, y, r, colour, green):
    c.solid(circle(x, y, r), colour, outline=3)
    if green:
        c.line(f"M{x - r * 0.6} {y + r * 0.2}Q{x} {y - r * 0.9} {x + r * 0.6} {y + r * 0.1}", WHITE, 5)
    else:
        c.fill(circle(x + r * 0.1, y + r * 0.15, r * 0.22), dark(BEIGE_GLASS, 0.5))
    c.fill(circle(x - r * 0.35, y - r * 0.35, r * 0.2), WHITE, 0.7)


@picture("puzzles/marble_tray/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 24), wing_s.RAFTER, 10)
    c.grain(20, 20, 1060, 660, wing_s.RAFTER_DARK, spacing=24, opacity=0.3)
    # The felt of the tray, and the darker felt of the pen.
    left, top = px(-5.0, 2.9)
    right, bottom = px(5.0, -2.9)
    c.solid(rect(left, top, right - left, bottom - top, 6), FELT, outline=4, sunken=True)
    pen_left = px(1.65, 0)[0]
    c.fill(rect(pen_left, top, right - pen_left, bottom - top), PEN_FELT)
    # Twelve shallow cups in the pen's felt, each ringed green.
    for row in range(4):
        for column in range(3):
            x, y = pen_left + 70 + column * 100, top + 90 + row * 130
            c.fill(circle(x, y, 32), dark(PEN_FELT, 0.25))
            c.line(circle(x, y, 32), GREEN_GLASS, 4, 0.8)
    # The wall between tray and pen, with its gap.
    for y1, y2 in ((2.9, 0.95), (-0.95, -2.9)):
        x, ya = px(1.35, y1)
        _, yb = px(1.35, y2)
        c.solid(rect(x, ya, 30, yb - ya, 4), wing_s.RAFTER, outline=3)
    # On the rim, left: a finger on a marble, and the way it then moves sends the marble that way.
    x, y = px(-4.5, -3.2)
    marble(c, x, y, 17, GREEN_GLASS, True)
    c.solid(f"M{x + 6} {y + 30}q-4-16 6-22l18 6q10 8 0 20Z", "#f0c8a0", outline=3)
    c.line(f"M{x + 26} {y}h90m-18-12l18 12l-18 12", CREAM, 5)
    # On the rim, right: green in the pen, beige kept out.
    x, y = px(2.3, 3.2)
    marble(c, x, y, 17, GREEN_GLASS, True)
    c.line(f"M{x + 26} {y + 2}l10 10l20-22", CREAM, 6)
    marble(c, x + 120, y, 17, BEIGE_GLASS, False)
    c.line(f"M{x + 148} {y - 12}l24 24m0-24l-24 24", CREAM, 6)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)


@picture("puzzles/marble_tray/gate.svg", 50, 210)
def gate(c):
    c.solid(rect(8, 6, 34, 196, 6), BRASS, 5)
    c.line("M25 24V186", dark(BRASS, 0.3), 4)
    c.screw(25, 20, 6)
    c.screw(25, 190, 6)


@picture("puzzles/marble_tray/green.svg", 70, 70)
def green(c):
    marble(c, 35, 35, 29, GREEN_GLASS, True)


@picture("puzzles/marble_tray/beige.svg", 70, 70)
def beige(c):
    marble(c, 35, 35, 29, BEIGE_GLASS, False)
