"""The turning dial: a brass lock plate, the order of its turns, and the dial that is dragged."""

from kit import *

# The order of turns, as the plate shows it: 1 turns the dial anticlockwise, 0 clockwise.
ORDER = (1, 1, 0, 1)


def turn_arrow(c, x, y, anticlockwise, colour):
    """A curved arrow about (x, y): its head shows the way, and its shape differs by way too."""
    c.tube(arc(x, y, 44, -20, 200), colour, 12)
    head = -20 if anticlockwise else 200
    hx, hy = polar(x, y, 44, head)
    c.symbol("triangle", hx, hy, 40, colour, 3, head if anticlockwise else head + 180)
    if anticlockwise:
        c.solid(circle(x, y, 12), colour, outline=3)
    else:
        c.solid(rect(x - 11, y - 11, 22, 22, 3), colour, outline=3)


def bare_plate(c, rivets=True):
    """The lock plate and the well that the dial turns in, with no order on it."""
    c.solid(rect(4, 4, 1092, 692, 16), light(IRON, 0.55), 8, sunken=True)
    c.grain(20, 20, 1060, 660, STEEL, spacing=26, opacity=0.25)
    c.solid(circle(640, 350, 290), dark(IRON, 0.4), 8, sunken=True)
    for angle in range(0, 360, 30) if rivets else ():
        x, y = polar(640, 350, 272, angle)
        c.rivet(x, y, 7, BRASS)
    c.solid("M615 22H665L640 70Z", RED, 4)
    for corner in ((340, 40), (1060, 40), (340, 660), (1060, 660)):
        c.screw(*corner, 14)


@picture("puzzles/drag_rotation/plate.svg", 1100, 700)
def plate(c):
    bare_plate(c)
    c.solid(rect(36, 40, 250, 620, 18), PARCHMENT, 6)
    for place, way in enumerate(ORDER):
        y = 120 + 150 * place
        c.text(place + 1, 80, y, 40)
        turn_arrow(c, 190, y, way == 1, GREEN if way else BRICK)


@picture("puzzles/drag_rotation/dial.svg", 500, 500)
def dial(c):
    c.cast(circle(250, 250, 236), 10)
    c.solid(circle(250, 250, 236), BRASS, 10)
    c.solid(circle(250, 250, 176), light(BRASS, 0.3), 6, sunken=True)
    # A tick at each eighth, one drag's turn apart, so that after each turn they meet the plate's
    # notches again.
    for angle in range(0, 360, 45):
        x1, y1 = polar(250, 250, 184, angle)
        x2, y2 = polar(250, 250, 226, angle)
        c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 7)
    c.solid("M228 30H272L250 92Z", MIDNIGHT, 4)
    c.gear(250, 250, 96, 10, COPPER, spokes=4)
    c.solid(circle(250, 250, 34), dark(BRASS), 4)
    c.shine(arc(250, 250, 206, 200, 250), 8)
