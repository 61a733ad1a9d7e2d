"""The clerk's tally drawers: two drawers of a cabinet pulled open one over the other, each lined
in green baize with a row of sixteen places for tally cards, and a brass frame on its front for
the sum that it holds. A card shows its value as tally strokes, four upright and the fifth across."""

from kit import *
from pictures.wing_q import SHADE_DARK

BAIZE = "#2f6b46"
SLOTS, PITCH = 16, 60
TRAYS = (140, 430)  # the top of each drawer's baize, in the board's pixels


@picture("puzzles/tally_marks/cabinet.svg", 1100, 700)
def cabinet(c):
    c.shadow(550, 690, 500, 14)
    c.solid(rect(10, 10, 1080, 680, 16), WALNUT, 10)
    c.grain(20, 20, 1060, 660, WALNUT, spacing=16, opacity=0.25)
    for top in TRAYS:
        c.solid(rect(40, top - 40, 1020, 200, 10), OAK, 7)
        c.solid(rect(58, top - 24, 984, 116, 6), BAIZE, 4, 3, sunken=True)
        for i in range(SLOTS):
            x = 550 + (i - (SLOTS - 1) / 2) * PITCH
            c.line(rect(x - 25, top - 14, 50, 96, 6), light(BAIZE, 0.18), 3, 0.8)
        # The drawer's front, with its brass frame for the sum and its two pulls.
        c.solid(rect(40, top + 96, 1020, 64, 6), dark(OAK, 0.1), 5)
        c.solid(rect(480, top + 102, 140, 52, 8), BRASS, 4, 3)
        c.solid(rect(492, top + 110, 116, 36, 4), CREAM, 3, 2, sunken=True)
        for x in (200, 900):
            c.solid(rect(x - 40, top + 116, 80, 22, 10), BRASS, 3, 3)


def card(c, value):
    c.shadow(28, 88, 20, 4)
    c.solid(rect(4, 4, 48, 80, 5), CREAM, 3)
    # Spread across the card, so that three strokes are told from four on a narrow screen.
    strokes = "".join(f"M{11 + i * 11.3:g} 18V70" for i in range(min(value, 4)))
    c.line(strokes, SHADE_DARK, 5)
    if value == 5:
        c.line("M8 60L48 28", RED, 5)


for _value in range(1, 6):
    picture(f"puzzles/tally_marks/mark_{_value}.svg", 56, 92)(lambda c, v=_value: card(c, v))
