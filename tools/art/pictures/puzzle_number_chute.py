"""The number chute: a green enamelled counting machine with a brass row of five number windows
that two buttons shift up or down together, a chute below the middle window that a drop button
lets its digit fall down into a column of three windows, and a card that shows the column to make."""

from kit import *

ENAMEL = "#3f6e58"


@picture("puzzles/number_chute/machine.svg", 1100, 700)
def machine(c):
    c.solid(rect(4, 4, 1092, 692, 24), ENAMEL, 12)
    for x, y in ((30, 30), (1070, 30), (30, 670), (1070, 670)):
        c.screw(x, y, 10)
    # The brass rail of the row, and the chute down to the column.
    c.solid(rect(200, 50, 700, 140, 20), BRASS, 7)
    c.solid(rect(490, 200, 120, 390, 18), dark(ENAMEL, 0.35), 6, sunken=True)
    c.solid(rect(515, 170, 70, 44, 6), dark(BRASS, 0.2), 4)
    # The card's holder.
    c.solid(rect(90, 195, 180, 400, 14), dark(ENAMEL, 0.25), 4, sunken=True)


@picture("puzzles/number_chute/box.svg", 110, 110)
def box(c):
    c.solid(rect(5, 5, 100, 100, 12), CREAM, 5, 3)
    c.line("M14 18H96M14 92H96", dark(CREAM, 0.25), 3)


for _digit in range(10):
    def _glyph(c, digit):
        c.text(str(digit), 40, 45, 64, INK, 10)
    picture(f"puzzles/number_chute/glyph_{_digit}.svg", 80, 90, digit=_digit)(_glyph)


def _button(c, colour):
    c.shadow(60, 112, 48, 8)
    c.solid(circle(60, 58, 50), colour, 8)


@picture("puzzles/number_chute/minus.svg", 120, 120)
def minus(c):
    _button(c, dark(BRASS, 0.1))
    c.line("M32 58H88", INK, 12)


@picture("puzzles/number_chute/plus.svg", 120, 120)
def plus(c):
    _button(c, dark(BRASS, 0.1))
    c.line("M32 58H88M60 30V86", INK, 12)


@picture("puzzles/number_chute/drop.svg", 120, 120)
def drop(c):
    _button(c, ORANGE)
    c.symbol("arrow", 60, 58, 64, CREAM, 3, 90)


@picture("puzzles/number_chute/reset.svg", 120, 120)
def reset(c):
    _button(c, SILVER)
    c.line(arc(60, 58, 26, -60, 210), INK, 10)
    c.fill(polygon([(70, 14), (96, 34), (66, 48)]), INK)


@picture("puzzles/number_chute/card.svg", 150, 370)
def card(c):
    c.shadow(75, 360, 62, 8)
    c.solid(rect(8, 8, 134, 346, 10), PARCHMENT, 6)
    c.line("M28 185H122M28 125H122M28 245H122", dark(PARCHMENT, 0.2), 3)
