"""The orrery: eight stops round a brass track about the sun, six planets on it and two stops
free. A tap sends every planet that has a free stop beside it one stop on; each stop is engraved
with the sign of the planet that belongs there."""

from kit import *
from pictures.puzzle_marble_grooves import ball

PLANETS = {"A": (RED, "heart"), "B": (ORANGE, "sun"), "C": (GOLD, "star"), "D": (GREEN, "leaf"),
           "E": (BLUE, "drop"), "F": (PLUM, "moon")}
CENTRE, RX, RY = (550, 360), 400, 250
WANTS = ("F", "A", None, "B", "C", None, "D", None)



def at(k, share=1):
    x, y = polar(0, 0, share, -90 + 45 * k)
    return CENTRE[0] + RX * x, CENTRE[1] + RY * y


@picture("puzzles/orrery/sky.svg", 1100, 700)
def sky(c):
    c.solid(rect(4, 4, 1092, 692, 18), MIDNIGHT, 8, sunken=True)
    for x, y in ((80, 70), (300, 40), (760, 60), (1010, 110), (60, 620), (1030, 640), (420, 660)):
        c.fill(star(x, y, 8), CREAM, 0.7)
    c.line(ellipse(*CENTRE, RX, RY), dark(BRASS, 0.2), 16)
    c.line(ellipse(*CENTRE, RX, RY), BRASS, 8)
    c.glow(*CENTRE, 110, 110, LAMPLIGHT, 0.5)
    c.solid(star(*CENTRE, 80, 12, 0.7), GOLD, 6)
    c.solid(circle(*CENTRE, 50), YELLOW, None, 3)
    for k, wanted in enumerate(WANTS):
        x, y = at(k)
        c.solid(circle(x, y, 58), dark(BRASS, 0.3), 5, sunken=True)
        if wanted:
            # A ring that shows about the planet, and a badge toward the sun that it leaves free.
            colour, sign = PLANETS[wanted]
            c.line(circle(x, y, 52), colour, 9)
            c.symbol(sign, x, y, 40, light(colour, 0.35), 2)
            bx, by = at(k, 0.66)
            c.solid(circle(bx, by, 22), colour, 4)
            c.symbol(sign, bx, by, 24, CREAM, 2)


def planet(c, name):
    ball(c, *PLANETS[name])


for _name in PLANETS:
    picture(f"puzzles/orrery/planet_{_name}.svg", 100, 100, name=_name)(planet)
