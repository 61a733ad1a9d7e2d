"""The coin pairs: six numbered brass coins on a baize tray, to be taken two by two into pairs that
each add up to the plaque's number. Each pair rings its coins in its own colour and with its own
number of studs, and the plaque shows the three sums to make with the same marks."""

from kit import *

BAIZE = "#2f6a4a"
# Each pair's colour, and its mark: as many studs as its number.
PAIRS = [(GOLD, 1), (SKY, 2), (ROSE, 3)]


@picture("puzzles/coin_pairs/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 24), MAHOGANY, 12)
    c.grain(16, 16, 1068, 668, MAHOGANY)
    c.solid(rect(430, 40, 630, 620, 18), BAIZE, 6, sunken=True)


@picture("puzzles/coin_pairs/plaque.svg", 340, 480)
def plaque(c):
    c.shadow(170, 468, 150, 10)
    c.solid(rect(10, 10, 320, 450, 18), BRASS, 8)
    c.solid(rect(26, 26, 288, 418, 12), light(BRASS, 0.2), 3, 3)
    for row, (colour, studs) in enumerate(PAIRS):
        y = 95 + row * 140
        for k in range(studs):
            c.solid(circle(42, y - 22 + 22 * k, 8), colour, 2, 2)
        for x in (88, 170):
            c.solid(circle(x, y, 28), dark(BRASS, 0.25), 3, 3, sunken=True)
        c.text("+", 129, y, 30, INK, 6)
        c.text("=", 214, y, 30, INK, 6)
    for screw in ((30, 30), (310, 30), (30, 440), (310, 440)):
        c.screw(*screw, 8)


@picture("puzzles/coin_pairs/coin.svg", 150, 150)
def coin(c):
    c.shadow(75, 138, 60, 9)
    c.solid(circle(75, 72, 62), BRASS, 9)
    c.line(circle(75, 72, 50), dark(BRASS, 0.3), 3)


for _number in range(19):
    def _number_picture(c, number):
        c.text(str(number), 45, 40, 52, INK, 9, 8)
    picture(f"puzzles/coin_pairs/number_{_number}.svg", 90, 80, number=_number)(_number_picture)


for _pair, (_colour, _studs) in enumerate(PAIRS, start=1):
    def _ring(c, colour, studs):
        c.glow(90, 86, 88, 88, colour, 0.45)
        c.line(circle(90, 86, 70), dark(colour, 0.2), 14)
        c.line(circle(90, 86, 70), colour, 8)
        for k in range(studs):
            c.solid(circle(90 + (k - (studs - 1) / 2) * 26, 12, 10), colour, 3, 3)
    picture(f"puzzles/coin_pairs/ring_{_pair}.svg", 180, 180, colour=_colour, studs=_studs)(_ring)
