"""The compass rose: a frame that holds four square tiles, each a quarter of a rose whose rings
and rays join only while every tile stands upright."""

from kit import *

# Each tile: where the middle of the rose lies in its picture, its quarter and its ray's colour.
TILES = {
    "A": ((273, 273), 180, RED),
    "B": ((-3, 273), 270, BLUE),
    "C": ((273, -3), 90, GREEN),
    "D": ((-3, -3), 0, GOLD),
}


@picture("puzzles/segment_tiles/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 18), WALNUT, 10)
    c.grain(20, 20, 1060, 660, WALNUT, spacing=30, opacity=0.3)
    c.solid(rect(262, 62, 576, 576, 16), dark(EBONY, 0.2), 8, sunken=True)
    for corner in ((36, 36), (1064, 36), (36, 664), (1064, 664)):
        c.screw(*corner, 12)


def tile(c, name):
    (x, y), start, colour = TILES[name]
    c.solid(rect(5, 5, 260, 260, 12), PARCHMENT, 7)
    for radius, width in ((195, 20), (120, 10)):
        c.tube(arc(x, y, radius, start, start + 90), TEAL, width)
    middle = start + 45
    tip, left, right = (polar(x, y, r, middle + turn) for r, turn in ((255, 0), (90, -16), (90, 16)))
    c.solid(polygon([(x, y), left, tip, right]), colour, 4)
    c.solid(polygon([(x, y), left, tip]), dark(colour, 0.35), None, 0)


for _name in TILES:
    picture(f"puzzles/segment_tiles/tile_{_name}.svg", 270, 270, name=_name)(tile)
