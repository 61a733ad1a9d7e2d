"""The shutters: four slots in a walnut panel, each with a brass knob that a tap steps up or down,
and a card that shows the step of each knob by its sign."""

from kit import *

# The knobs, left to right, and the step that each must stand on (from 0 at the bottom), as in
# puzzles/shutters/board.json.
KNOBS = (("sun", GOLD, 3), ("moon", SKY, 1), ("star", ROSE, 2), ("drop", TEAL, 1))
STEPS = 4


@picture("puzzles/shutters/panel_bare.svg", 1100, 700, card=False)
@picture("puzzles/shutters/panel.svg", 1100, 700, card=True)
def panel(c, card):
    c.solid(rect(4, 4, 1092, 692, 22), WALNUT, 10)
    c.grain(24, 24, 1052, 652, WALNUT, vertical=True, spacing=26, opacity=0.35)
    if not card:
        return
    # The card: a column for each knob, its sign on top and its step filled in.
    c.solid(rect(800, 60, 260, 560, 16), PARCHMENT, 6)
    for column, (sign, colour, step) in enumerate(KNOBS):
        x = 836 + 62 * column
        c.symbol(sign, x, 110, 44, dark(colour, 0.2), 3)
        for row in range(STEPS):
            y = 560 - 110 * row
            if row == step:
                c.solid(rect(x - 20, y - 30, 40, 60, 8), dark(colour, 0.1), 3, 3)
                c.symbol(sign, x, y, 28, INK)
            else:
                c.line(rect(x - 18, y - 28, 36, 56, 8), dark(PARCHMENT, 0.4), 3)


@picture("puzzles/shutters/slot.svg", 100, 500)
def slot(c):
    c.solid(rect(8, 8, 84, 484, 30), dark(WALNUT, 0.45), 6, sunken=True)
    for step in range(STEPS):
        y = 440 - 120 * step
        c.line(f"M20 {y}H32M68 {y}H80", BRASS, 5)


def knob(c, sign, colour):
    c.shadow(60, 70, 50, 14)
    c.solid(rect(10, 14, 100, 92, 24), BRASS, 7)
    c.solid(circle(60, 60, 32), colour, 4, 3)
    c.symbol(sign, 60, 60, 40, INK)


for _sign, _colour, _ in KNOBS:
    picture(f"puzzles/shutters/knob_{_sign}.svg", 120, 120, sign=_sign, colour=_colour)(knob)
