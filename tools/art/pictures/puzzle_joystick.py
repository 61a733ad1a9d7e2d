"""The joystick code: three windows of four arrow lamps on an arcade panel, a joystick of four
buttons to light them two at a time, and a card that gives the two arrows of each window."""

from kit import *

WINDOWS = (-3.95, -1.65, 0.65)  # their x, in world units, at y 1.5: centred in the dark panel
SIDES = {"left": (-0.6, 0, 180), "right": (0.6, 0, 0), "up": (0, 0.6, -90), "down": (0, -0.6, 90)}


def _px(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/joystick/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(PLUM, 0.3), 12)
    c.solid(rect(30, 30, 710, 640, 18), dark(MIDNIGHT, 0.2), 6, sunken=True)
    for wx in WINDOWS:
        x, y = _px(wx, 1.5)
        c.solid(rect(x - 100, y - 100, 200, 200, 20), IRON, 5, 3, sunken=True)
        for dx, dy, turn in SIDES.values():
            mx, my = _px(wx + dx, 1.5 + dy)
            c.symbol("arrow", mx, my, 44, dark(STEEL, 0.3), 0, turn)
    x, y = _px(-1.2, -1.7)
    c.solid(circle(x, y, 150), dark(IRON, 0.3), 6, sunken=True)
    c.solid(circle(x, y, 40), RED, 8)
    # The card's board.
    c.solid(rect(760, 30, 306, 640, 18), dark(PLUM, 0.1), 5, sunken=True)


for _side, (_dx, _dy, _turn) in SIDES.items():
    def _lit(c, turn):
        c.glow(40, 40, 38, 38, LAMPLIGHT, 0.8)
        c.symbol("arrow", 40, 40, 48, YELLOW, 3, turn)
    picture(f"puzzles/joystick/lit_{_side}.svg", 80, 80, turn=_turn)(_lit)

    def _button(c, turn):
        c.shadow(60, 108, 50, 9)
        c.solid(circle(60, 58, 48), BRASS, 8)
        c.symbol("arrow", 60, 56, 54, CREAM, 3, turn)
    picture(f"puzzles/joystick/button_{_side}.svg", 120, 120, turn=_turn)(_button)

    def _hint(c, turn):
        c.symbol("arrow", 36, 36, 56, INK, 0, turn)
    picture(f"puzzles/joystick/hint_{_side}.svg", 72, 72, turn=_turn)(_hint)


@picture("puzzles/joystick/card.svg", 230, 600)
def card(c):
    c.shadow(115, 588, 100, 10)
    c.solid(rect(10, 10, 210, 576, 12), PARCHMENT, 6)
    for y in (200, 400):
        c.line(f"M30 {y}H200", dark(PARCHMENT, 0.3), 3)


@picture("puzzles/joystick/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
