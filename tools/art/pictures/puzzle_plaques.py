"""The plaques: three turning plaques in a garden wall, each showing one of four signs, the next at
every tap, and a tile set in the wall that shows the sign each must show."""

from kit import *

SIGNS = {"sun": ORANGE, "moon": SKY, "star": GOLD, "heart": ROSE}


@picture("puzzles/plaques/wall.svg", 1100, 700)
def wall(c):
    c.solid(rect(4, 4, 1092, 692, 20), STONE, 10)
    for row in range(7):
        y = 20 + 96 * row
        off = 0 if row % 2 else 80
        for x in range(-80 + off, 1100, 160):
            c.solid(rect(max(x, 16), y, min(150, 1084 - max(x, 16)), 86, 8), light(STONE, 0.1), 3, 2)
    # The plaques' recess, across the wall's middle.
    c.solid(rect(190, 60, 720, 420, 20), dark(STONE, 0.35), 6, sunken=True)


@picture("puzzles/plaques/tile_bed.svg", 460, 170)
def tile_bed(c):
    """The recess in the wall that the tiles are set in."""
    c.solid(rect(10, 10, 440, 150, 16), dark(BRICK, 0.2), 5, sunken=True)


@picture("puzzles/plaques/plaque.svg", 220, 300)
def plaque(c):
    c.shadow(110, 290, 96, 10)
    c.solid(arch(10, 10, 200, 276), OAK, 8)
    c.solid(arch(30, 30, 160, 236), CREAM, 4, 3, sunken=True)


for _sign, _colour in SIGNS.items():
    picture(f"puzzles/plaques/sign_{_sign}.svg", 160, 160, sign=_sign, colour=_colour)(
        lambda c, sign, colour: c.symbol(sign, 80, 80, 120, colour, 4))
    picture(f"puzzles/plaques/tile_{_sign}.svg", 120, 120, sign=_sign, colour=_colour)(
        lambda c, sign, colour: (c.solid(rect(8, 8, 104, 104, 10), WHITE, 4, 3),
                                 c.symbol(sign, 60, 60, 70, colour, 3)))


@picture("puzzles/plaques/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
