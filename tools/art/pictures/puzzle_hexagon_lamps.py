"""The brooch of hexagon lamps: four gilt hexagons, each set with a gem of its own colour and shape
and a ring of six lamps at its corners, of which one is lit."""

from kit import *

GEMS = {"ruby": (RED, "heart"), "sapphire": (BLUE, "drop"), "emerald": (GREEN, "leaf"), "topaz": (ORANGE, "star")}
RADIUS = 112  # px, centre to corner


def hexagon(x, y, radius):
    return polygon(polar(x, y, radius, -90 + 60 * i) for i in range(6))


def corners(x, y, radius):
    """The lamps in the order a tap moves the light: from the top corner, clockwise."""
    return [polar(x, y, radius, -90 + 60 * i) for i in range(6)]


def setting(c, gem, x, y, scale=1):
    colour, shape = GEMS[gem]
    with c.at(x, y, scale=scale):
        c.cast(hexagon(0, 0, RADIUS + 14), 8)
        c.solid(hexagon(0, 0, RADIUS + 14), GOLD, 7, 3)
        c.solid(hexagon(0, 0, RADIUS - 18), dark(PLUM, 0.2), 4, 3, sunken=True)
        c.solid(circle(0, 0, 54), light(colour, 0.2), 6, 3)
        c.symbol(shape, 0, 0, 62, dark(colour, 0.1), 3)
        c.fill(ellipse(-16, -20, 12, 7), WHITE, 0.6)
        for cx, cy in corners(0, 0, RADIUS - 4):
            c.solid(circle(cx, cy, 17), dark(IRON, 0.35), 3, 2.5, sunken=True)


for _gem in GEMS:
    picture(f"puzzles/hexagon_lamps/hex_{_gem}.svg", 280, 280, gem=_gem, x=140, y=140)(setting)


@picture("puzzles/hexagon_lamps/lamp.svg", 100, 100)
def lamp(c):
    c.glow(50, 50, 50, 50, LAMPLIGHT, 0.95)
    c.solid(circle(50, 50, 21), YELLOW, 4, 3)
    c.fill(circle(43, 43, 7), WHITE, 0.8)


@picture("puzzles/hexagon_lamps/case.svg", 1100, 700)
def case(c):
    c.cast(rect(20, 20, 1060, 660, 40), 10)
    c.solid(rect(20, 20, 1060, 660, 40), dark(BRASS, 0.05), 10, 4)
    c.solid(rect(60, 60, 980, 580, 28), PLUM, 6, 3, sunken=True)
    c.line(rect(84, 84, 932, 532, 20), light(PLUM, 0.3), 3, 0.6)
    # The chain that joins the settings into one brooch.
    c.line(rect(320, 190, 460, 320, 30), GOLD, 10)
    c.line(rect(320, 190, 460, 320, 30), dark(GOLD, 0.4), 3, 0.5)
