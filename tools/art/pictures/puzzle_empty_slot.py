"""The empty-slot puzzle: a tray of four slots, three tiles that slide in it, and the card that
shows where each tile belongs."""

from kit import *
from pictures.prop_parts import slide_tray

# Row by row, as in puzzles/empty_slot/board.json; None stays free.
TILES = {"Sun": ("sun", GOLD), "Moon": ("moon", BLUE), "Star": ("star", RED)}
ORDER = ("Sun", "Moon", "Star", None)


@picture("puzzles/empty_slot/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(OAK, 0.35), 8, sunken=True)
    c.line("".join(f"M16 {y}H1084" for y in range(60, 700, 80)), OAK, 3, 0.35)
    # The card with the order, on the left.
    c.solid(rect(60, 150, 300, 400, 14), CREAM, 6)
    c.line("M90 350H330M210 180V520", dark(CREAM, 0.3), 4)
    for place, name in enumerate(ORDER):
        x, y = 150 + 120 * (place % 2), 265 + 170 * (place // 2)
        if name:
            shape, colour = TILES[name]
            c.symbol(shape, x, y, 90, colour, 3)
        else:
            c.line(circle(x, y, 30), dark(CREAM, 0.35), 5)


slide_tray("empty_slot", OAK, 280)


def tile(c, name):
    shape, colour = TILES[name]
    c.solid(rect(14, 14, 232, 232, 20), light(colour, 0.55), 8)
    c.symbol(shape, 130, 130, 150, colour, 4)


for _name in TILES:
    picture(f"puzzles/empty_slot/tile_{_name.lower()}.svg", 260, 260, name=_name)(tile)
