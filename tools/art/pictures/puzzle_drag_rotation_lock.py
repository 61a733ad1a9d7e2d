"""The ratchet wheel: it turns clockwise only, after the finger, until its handle points at the
open padlock; a pin at the lower left stops a drag that reaches it."""

from kit import *


@picture("puzzles/drag_rotation_lock/plate.svg", 1100, 700)
def plate(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(FOREST, 0.5), 8, sunken=True)
    c.grain(20, 20, 1060, 660, SAGE, spacing=24, opacity=0.3)
    c.solid(circle(550, 370, 270), dark(FOREST, 0.2), 8, sunken=True)
    for angle in range(0, 360, 20):
        x1, y1 = polar(550, 370, 246, angle)
        x2, y2 = polar(550, 370, 262, angle)
        c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", CREAM, 4)
    # Where the handle must point: a quarter and a third turn clockwise from the top.
    x, y = polar(550, 370, 310, -90 + 120)
    c.solid(rect(x - 34, y - 20, 68, 56, 8), BRASS, 5)
    c.tube(f"M{x - 20} {y - 20}V{y - 44}A20 20 0 0 1 {x + 20} {y - 44}V{y - 34}", STEEL, 10)
    c.solid(circle(x, y + 6, 8), INK, outline=0)
    # Which way it turns.
    c.tube(arc(550, 370, 300, -150, -100), CREAM, 12)
    hx, hy = polar(550, 370, 300, -100)
    c.symbol("triangle", hx, hy, 44, CREAM, 3, -10)


@picture("puzzles/drag_rotation_lock/wheel.svg", 480, 480)
def wheel(c):
    c.cast(circle(240, 240, 220), 10)
    c.gear(240, 240, 220, 24, COPPER, spokes=6)
    c.solid(circle(240, 240, 120), light(COPPER, 0.3), 6)
    c.solid("M210 150H270L240 30Z", MIDNIGHT, 5)
    c.solid(circle(240, 240, 46), BRASS, 5)
    c.screw(240, 240, 16)


@picture("puzzles/drag_rotation_lock/pin.svg", 120, 120)
def pin(c):
    c.cast(circle(60, 60, 40), 6)
    c.solid(circle(60, 60, 40), RED, 6)
    c.solid(circle(60, 60, 16), dark(RED), 3)
