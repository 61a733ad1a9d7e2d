"""The turning cards: four square cards on a baize card table, each with its suit and an arrow, set
in sunken beds whose gold notch shows where the arrow must point, and four brass plates below that
turn the cards whose suits they bear, a quarter clockwise or, with the double arrow, a half."""

from kit import *

SUITS = (("sun", GOLD), ("moon", SKY), ("star", COPPER), ("heart", ROSE))
# The cards that each plate turns, and whether by a half.
PLATES = ((0, 1, False), (1, 2, False), (2, 3, False), (0, 3, True))


@picture("puzzles/turning_cards/table.svg", 1100, 700)
def table(c):
    c.solid(rect(4, 4, 1092, 692, 30), WALNUT, 12)
    c.grain(24, 24, 1052, 652, dark(WALNUT, 0.2), spacing=22, opacity=0.3)
    c.solid(rect(50, 50, 1000, 600, 22), FOREST, 6, 4, sunken=True)
    c.line(rect(70, 70, 960, 560, 16), light(FOREST, 0.25), 3, 0.6)
    for x in (190, 430, 670, 910):
        c.solid(rect(x - 108, 486, 216, 150, 20), dark(FOREST, 0.3), 3, 3, sunken=True)


@picture("puzzles/turning_cards/bed.svg", 220, 220)
def bed(c):
    c.solid(rect(14, 14, 192, 192, 20), dark(FOREST, 0.4), 5, 4, sunken=True)
    c.solid("M110 0L134 22H86Z", GOLD, 3, 3)


def arrow_head(x, y, angle, size=16):
    tip = polar(x, y, size, angle)
    left, right = polar(x, y, size, angle + 140), polar(x, y, size, angle - 140)
    return polygon((tip, left, right))


for _index, (_suit, _colour) in enumerate(SUITS):
    @picture(f"puzzles/turning_cards/card_{_suit}.svg", 180, 180)
    def card(c, suit=_suit, colour=_colour):
        c.shadow(90, 168, 70, 8)
        c.solid(rect(10, 10, 160, 160, 18), CREAM, 6, 4)
        c.line(rect(22, 22, 136, 136, 12), colour, 5)
        c.symbol(suit, 90, 104, 58, colour, 3)
        c.solid("M90 22L116 56H100V66H80V56H64Z", INK, 2, 2)


for _number, (_first, _second, _half) in enumerate(PLATES, 1):
    @picture(f"puzzles/turning_cards/plate_{_number}.svg", 200, 140)
    def plate(c, first=_first, second=_second, half=_half):
        c.shadow(100, 130, 84, 8)
        c.solid(rect(10, 10, 180, 116, 18), BRASS, 8, 4)
        for x, screw in ((26, -35), (174, 40)):
            c.screw(x, 68, 7, light(BRASS, 0.2), screw)
        for x, index in ((70, first), (130, second)):
            c.solid(circle(x, 50, 24), CREAM, 3, 3)
            c.symbol(SUITS[index][0], x, 50, 30, SUITS[index][1], 2)
        turns = (-160, -20) if not half else (-170, 10)
        c.line(arc(100, 104, 34, *turns), INK, 6)
        c.fill(arrow_head(*polar(100, 104, 34, turns[1]), turns[1] + 90), INK)
        if half:
            c.line(arc(100, 104, 20, -170, 10), INK, 5)
            c.fill(arrow_head(*polar(100, 104, 20, 10), 100, 12), INK)
