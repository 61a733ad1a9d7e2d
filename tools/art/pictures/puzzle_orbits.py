"""The orbits: a night sky with three orbits about a sun, the mark on each orbit where its planet
belongs, and the three planets, told apart by colour and by their rings, spots and stripes. A
room that gives the places elsewhere takes the sky without marks, whose rim bears a sign at each
eighth instead."""

from kit import *

PLANETS = (RED, BLUE, GREEN)
# The radius of each orbit and the angle (anticlockwise from three o'clock) of its mark.
ORBITS = ((120, 0), (200, 45), (280, -90))
# The signs about the rim of the sky without marks, from three o'clock anticlockwise.
RIM = ("crown", "leaf", "heart", "drop", "diamond", "bolt", "hourglass", "gear")


@picture("puzzles/orbits/sky.svg", 1100, 700)
@picture("puzzles/orbits/sky_signs.svg", 1100, 700, signs=True)
def sky(c, signs=False):
    c.solid(rect(4, 4, 1092, 692, 18), MIDNIGHT, 8, sunken=True)
    for _ in range(70):
        x, y = c.random.uniform(20, 1080), c.random.uniform(20, 680)
        c.fill(circle(x, y, c.random.uniform(1.5, 3.5)), CREAM, 0.7)
    for (radius, mark), colour in zip(ORBITS, PLANETS):
        c.line(circle(550, 350, radius), light(MIDNIGHT, 0.35), 4)
        if not signs:
            x, y = polar(550, 350, radius, -mark)
            c.line(circle(x, y, 54), GOLD, 8)
            c.line(circle(x, y, 54), colour, 3)
    for eighth, sign in enumerate(RIM if signs else ()):
        # Out past the outer orbit on each eighth's ray, as far as the sky's edge allows.
        angle = 45 * eighth
        reach, size = (400, 48) if eighth % 4 == 0 else (385, 48) if eighth % 2 else (329, 36)
        x, y = polar(550, 350, reach, -angle)
        c.symbol(sign, x, y, size, GOLD)


@picture("puzzles/orbits/sun.svg", 180, 180)
def sun(c):
    c.glow(90, 90, 88, 88, YELLOW, 0.8)
    c.symbol("sun", 90, 90, 120, GOLD, 4)
    c.solid(circle(90, 90, 34), YELLOW, 5)


def planet(c, index):
    colour = PLANETS[index]
    c.solid(circle(50, 50, 40), colour, 6)
    if index == 0:
        for x, y, r in ((38, 36, 9), (62, 58, 7), (40, 64, 5)):
            c.solid(circle(x, y, r), dark(colour, 0.3), 2, sunken=True)
    elif index == 1:
        c.line(ellipse(50, 50, 48, 12), CREAM, 5)
    else:
        for y in (34, 50, 66):
            c.line(f"M{22 if y == 50 else 28} {y}H{78 if y == 50 else 72}", light(colour, 0.5), 6)
    # A cap shows which way the planet faces.
    c.solid(circle(50, 14, 7), WHITE, 2)


for _index in range(3):
    picture(f"puzzles/orbits/planet_{_index}.svg", 100, 100, index=_index)(planet)
