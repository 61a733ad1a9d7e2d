"""The symbol dial: a brass dial of six signs under a pointer, a press button that enters the sign
under the pointer, four lamps that count the entries, and a card of the code to enter."""

from kit import *

# Clockwise from the top of the dial, as in puzzles/symbol_dial/board.json.
SIGNS = (("sun", GOLD), ("moon", SKY), ("star", ROSE), ("heart", RED), ("drop", TEAL), ("leaf", GREEN))
CODE = ("star", "drop", "leaf", "moon")
COLOURS = dict(SIGNS)


@picture("puzzles/symbol_dial/panel_bare.svg", 1100, 700, card=False)
@picture("puzzles/symbol_dial/panel.svg", 1100, 700, card=True)
def panel(c, card):
    c.solid(rect(4, 4, 1092, 692, 22), dark(TEAL, 0.45), 10)
    c.solid(circle(330, 360, 250), dark(TEAL, 0.65), 6, sunken=True)
    # The pointer above the dial.
    c.solid("M300 60H360L330 112Z", RED, 4)
    c.solid(rect(640, 80, 420, 210, 16), PARCHMENT if card else dark(TEAL, 0.55), 6, sunken=not card)
    for entry, sign in enumerate(CODE if card else ()):
        x = 700 + 100 * entry
        c.text(str(entry + 1), x, 118, 28, dark(PARCHMENT, 0.55), 4)
        c.solid(circle(x, 208, 40), light(COLOURS[sign], 0.4), 3, 3)
        c.symbol(sign, x, 208, 52, INK)
    for lamp in range(len(CODE)):
        c.solid(circle(700 + 100 * lamp, 390, 34), dark(IRON, 0.3), 3, 3, sunken=True)
    c.solid(circle(850, 570, 92), dark(TEAL, 0.7), 5, sunken=True)


@picture("puzzles/symbol_dial/dial.svg", 480, 480)
def dial(c):
    c.shadow(240, 250, 230, 230, 0.25)
    c.solid(circle(240, 240, 228), BRASS, 10)
    c.line(circle(240, 240, 150), dark(BRASS, 0.35), 4)
    for step, (sign, colour) in enumerate(SIGNS):
        x, y = polar(240, 240, 165, -90 + 60 * step)
        c.solid(circle(x, y, 50), light(colour, 0.3), 4, 3)
        c.symbol(sign, x, y, 62, INK)
        c.line(polyline([polar(240, 240, 60, -60 + 60 * step), polar(240, 240, 140, -60 + 60 * step)]),
               dark(BRASS, 0.35), 4)
    c.gear(240, 240, 60, 10, dark(BRASS, 0.1), spokes=0)


@picture("puzzles/symbol_dial/button.svg", 160, 160)
def button(c):
    c.solid(circle(80, 80, 72), RED, 8)
    c.solid(circle(80, 80, 40), light(RED, 0.25), 4, 3)
    c.symbol("arrow", 80, 80, 50, CREAM, 0, 90)


@picture("puzzles/symbol_dial/lamp.svg", 80, 80)
def lamp(c):
    c.glow(40, 40, 40, colour=LAMPLIGHT, opacity=0.9)
    c.solid(circle(40, 40, 26), YELLOW, 3, 3)
