"""The hexagon puzzle: a comb that lies across sky, land and sea, and the tiles of each."""

from kit import *

ZONES = {"sky": (GOLD, "sun", CREAM), "land": (GREEN, "leaf", FOREST), "sea": (BLUE, "drop", GLASS)}


def hexagon(x, y, radius):
    return polygon(polar(x, y, radius, 60 * i + 30) for i in range(6))


def tile(c, zone):
    c.solid(hexagon(90, 90, 68), ZONES[zone][0], 8, 3)


def emblem(c, zone, x=90, y=90, size=68):
    c.symbol(ZONES[zone][1], x, y, size, ZONES[zone][2], 3)


for _zone in ZONES:
    picture(f"puzzles/hexagons/tile_{_zone}.svg", 180, 180, zone=_zone)(tile)
    picture(f"puzzles/hexagons/emblem_{_zone}.svg", 180, 180, zone=_zone)(emblem)


@picture("puzzles/hexagons/shadow.svg", 180, 180)
def shadow(c):
    c.cast(hexagon(90, 90, 68), 6)


@picture("puzzles/hexagons/highlight.svg", 180, 180)
def highlight(c):
    c.fill(hexagon(90, 90, 68), WHITE, 0.25)
    c.line(hexagon(90, 90, 72), LAMPLIGHT, 20, 0.45)
    c.line(hexagon(90, 90, 72), WHITE, 8)


@picture("puzzles/hexagons/comb.svg", 1100, 700)
def comb(c):
    c.fill(rect(8, 8, 1084, 290), c.linear(0, 0, 0, 290, LAMPLIGHT, light(ORANGE, 0.45)))
    c.flat("M8 296Q100 262 200 290H900Q1000 262 1092 296V420H8Z", SAGE, 3)
    c.flat("M8 410" + "q27 18 54.2 0" * 20 + "V692H8Z", c.linear(0, 410, 0, 700, SKY, BLUE), 3)
    c.tube(rect(10, 10, 1080, 680, 12), WALNUT, 12)
    for zone, y in zip(ZONES, (140, 350, 560)):
        for x in (105, 995):
            emblem(c, zone, x, y, 92)
    for row, zone in zip(range(-2, 3), ("sky", "sky", "land", "sea", "sea")):
        count = 5 - abs(row)
        for column in range(count):
            x, y = 550 + 140 * (column - (count - 1) / 2), 350 + 121 * row
            c.flat(hexagon(x, y, 81), light(ZONES[zone][0], 0.35), 3)
            c.fill(hexagon(x, y, 66), dark(ZONES[zone][0], 0.55))
