"""The two pointers: each turns after the finger, first the left one to its sun, then the right one
to its moon as well."""

from kit import *

KNOBS = (330, 770)


@picture("puzzles/drag_rotation_sequence/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(TEAL, 0.55), 8, sunken=True)
    c.grain(20, 20, 1060, 660, SAGE, spacing=30, opacity=0.3)
    for knob, (mark, colour, side, number) in zip(KNOBS, (("sun", GOLD, -1, 1), ("moon", SILVER, 1, 2))):
        c.solid(circle(knob, 380, 200), CREAM, 7, sunken=True)
        for angle in range(0, 360, 30):
            x1, y1 = polar(knob, 380, 178, angle)
            x2, y2 = polar(knob, 380, 194, angle)
            c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 4)
        c.symbol(mark, knob + side * 250, 380, 74, colour, 4)
        c.solid(circle(knob + side * 250, 290, 28), PARCHMENT, outline=3)
        c.text(number, knob + side * 250, 290, 34)
    c.solid(rect(440, 34, 220, 80, 14), PARCHMENT, 5)
    c.symbol("sun", 490, 74, 52, GOLD, 3)
    c.symbol("arrow", 550, 74, 36, INK)
    c.symbol("sun", 600, 62, 30, GOLD, 2)
    c.symbol("moon", 628, 88, 30, SILVER, 2)


@picture("puzzles/drag_rotation_sequence/pointer.svg", 400, 400)
def pointer(c):
    c.cast(circle(200, 200, 120), 8)
    c.solid(circle(200, 200, 120), WALNUT, 8)
    c.solid("M200 8L244 150H156Z", RED, 6)
    c.solid(circle(200, 200, 70), OAK, 5)
    c.grain(150, 150, 100, 100, OAK, spacing=14)
    c.screw(200, 200, 18)
