"""The tile rings: two rings of four tiles, each about a disc that shows the colour it wants. The
centre wheel turns both rings a place; the switches above and below exchange the tiles at the tops
and at the bottoms of the rings. A small plate above copies the tiles."""

from kit import *

TILES = {"red": (RED, "heart"), "blue": (BLUE, "drop")}


def world(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/tile_rings/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(FOREST, 0.5), 8, sunken=True)
    c.grain(20, 20, 1060, 660, SAGE, spacing=30, opacity=0.25)
    # The copy's plate.
    c.solid(rect(370, 12, 360, 154, 14), PARCHMENT, 5)
    # What each switch reaches: the top tiles, and the bottom ones.
    for y in (0.6, -1.9):
        left, row = world(-2.7, y)
        right, _ = world(2.7, y)
        c.tube(f"M{left + 48} {row}H{right - 48}", BRASS, 12)
    # The wells of the two rings, and of the centre wheel.
    for x in (-2.7, 2.7):
        c.solid(circle(*world(x, -0.65), 180), dark(FOREST, 0.35), 7, sunken=True)
    c.solid(circle(*world(0, -0.65), 66), dark(FOREST, 0.35), 5, sunken=True)


def disc(c, colour, mark):
    c.cast(circle(175, 175, 168), 8)
    c.solid(circle(175, 175, 168), OAK, 8)
    c.grain(30, 30, 290, 290, OAK, spacing=22, opacity=0.3)
    for spoke in range(8):
        c.line(f"M{_x(spoke, 70)} {_y(spoke, 70)}L{_x(spoke, 150)} {_y(spoke, 150)}", dark(OAK, 0.4), 6)
    c.solid(circle(175, 175, 70), CREAM, 6)
    c.symbol(mark, 175, 175, 84, colour, 4)


def _x(spoke, radius):
    return round(polar(175, 175, radius, 22.5 + 45 * spoke)[0], 1)


def _y(spoke, radius):
    return round(polar(175, 175, radius, 22.5 + 45 * spoke)[1], 1)


def tile(c, colour, mark):
    c.cast(rect(8, 8, 74, 74, 12), 5)
    c.solid(rect(8, 8, 74, 74, 12), colour, 6)
    c.solid(circle(45, 45, 24), light(colour, 0.6), 3)
    c.symbol(mark, 45, 45, 34, dark(colour, 0.3))


for _name, (_colour, _mark) in TILES.items():
    picture(f"puzzles/tile_rings/disc_{_name}.svg", 350, 350, colour=_colour, mark=_mark)(disc)
    picture(f"puzzles/tile_rings/tile_{_name}.svg", 90, 90, colour=_colour, mark=_mark)(tile)


@picture("puzzles/tile_rings/centre.svg", 120, 120)
def centre(c):
    c.solid(circle(60, 60, 54), BRASS, 6)
    c.tube("M60 26A34 34 0 1 1 26 60", WHITE, 9, 3)
    c.solid(polygon([(60, 12), (82, 26), (60, 42)]), WHITE, None, 3)


@picture("puzzles/tile_rings/switch.svg", 80, 80)
def switch(c):
    c.solid(circle(40, 40, 36), COPPER, 6)
    c.symbol("arrow", 50, 31, 36, WHITE, 2)
    c.symbol("arrow", 30, 49, 36, WHITE, 2, 180)
