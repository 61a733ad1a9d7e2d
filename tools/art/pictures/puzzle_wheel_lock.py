"""The wheel lock: a brass plate of three digit drums on a cabinet door, each with a button above to
turn it up and one below to turn it down, and a card pinned beside it whose dots give the code."""

from kit import *

# Where the dots of each count lie on a card of 160 by 160.
_PIPS = {
    1: [(80, 80)], 2: [(45, 45), (115, 115)], 3: [(40, 40), (80, 80), (120, 120)],
    4: [(45, 45), (115, 45), (45, 115), (115, 115)],
    5: [(40, 40), (120, 40), (80, 80), (40, 120), (120, 120)],
    6: [(45, 35), (115, 35), (45, 80), (115, 80), (45, 125), (115, 125)],
    7: [(45, 35), (115, 35), (45, 80), (80, 80), (115, 80), (45, 125), (115, 125)],
    8: [(45, 30), (115, 30), (45, 65), (115, 65), (45, 100), (115, 100), (45, 135), (115, 135)],
    9: [(40, 40), (80, 40), (120, 40), (40, 80), (80, 80), (120, 80), (40, 120), (80, 120), (120, 120)],
}


@picture("puzzles/wheel_lock/door.svg", 1100, 700)
def door(c):
    c.solid(rect(4, 4, 1092, 692, 20), WALNUT, 12)
    c.grain(16, 16, 1068, 668, WALNUT, vertical=True)
    c.solid(rect(40, 40, 310, 620, 12), dark(WALNUT, 0.15), 5, sunken=True)
    # The lock's plate, with a window for each drum.
    c.solid(rect(390, 60, 680, 580, 30), BRASS, 10)
    c.solid(rect(420, 90, 620, 520, 22), light(BRASS, 0.15), 4, 3)
    for x in (470, 670, 870):
        c.solid(rect(x - 70, 255, 140, 190, 14), dark(IRON, 0.4), 6, 3, sunken=True)
        c.line(f"M{x - 62} 350H{x - 76}M{x + 62} 350H{x + 76}", INK, 5)
    for x, y in ((425, 95), (1035, 95), (425, 605), (1035, 605)):
        c.screw(x, y, 11)
    c.symbol("keyhole", 995, 470, 40, dark(BRASS, 0.5))


for _digit in range(10):
    def _drum(c, digit):
        c.solid(rect(6, 6, 108, 158, 12), CREAM, 4, 3)
        c.line("M14 30H106M14 140H106", STONE, 3, 0.8)
        c.text(str(digit), 60, 86, 86, INK, 11)
    picture(f"puzzles/wheel_lock/digit_{_digit}.svg", 120, 170, digit=_digit)(_drum)


def _button(c, turn):
    c.shadow(80, 112, 62, 10)
    c.solid(rect(12, 14, 136, 92, 22), dark(BRASS, 0.1), 7)
    c.symbol("arrow", 80, 58, 70, CREAM, 3, turn)


@picture("puzzles/wheel_lock/up.svg", 160, 125)
def up(c):
    _button(c, -90)


@picture("puzzles/wheel_lock/down.svg", 160, 125)
def down(c):
    _button(c, 90)


@picture("puzzles/wheel_lock/card.svg", 250, 600)
def card(c):
    c.shadow(125, 585, 110, 12)
    c.solid(polygon([(20, 30), (232, 22), (236, 578), (16, 572)]), PARCHMENT, 6)
    c.solid(circle(126, 44, 14), RED, 4)


for _count in range(10):
    def _pips(c, count):
        c.solid(rect(8, 8, 144, 144, 14), WHITE, 3, 3)
        if not count:
            c.line(circle(80, 80, 26), INK, 8)
        for x, y in _PIPS.get(count, []):
            c.fill(circle(x - 0, y, 13), INK)
    picture(f"puzzles/wheel_lock/pips_{_count}.svg", 160, 160, count=_count)(_pips)


@picture("puzzles/wheel_lock/open.svg", 120, 120)
def opened(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
