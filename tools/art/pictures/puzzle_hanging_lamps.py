"""The observatory's hanging lamps: four coloured shades on long cords under a brass-trimmed beam, a
blue globe, a green tulip, a red bell and a purple star lantern, each its own shape."""

from kit import *


@picture("puzzles/hanging_lamps/wall.svg", 1100, 700)
def wall(c):
    c.solid(rect(4, 4, 1092, 692, 24), MIDNIGHT, 12)
    for i in range(12):
        c.fill(circle(60 + i * 90, 560 + (i % 3) * 30, 3), LAMPLIGHT, 0.6)
    c.solid(rect(40, 600, 1020, 70, 14), dark(MIDNIGHT, 0.3), 4, 4, sunken=True)


@picture("puzzles/hanging_lamps/beam.svg", 1100, 120)
def beam(c):
    c.solid(rect(4, 8, 1092, 104, 12), MAHOGANY, 8, 4)
    c.line("M20 98H1080", BRASS, 6)


# The cord reaches the beam from every height at which a lamp may hang.
def cord(c):
    c.line("M60 106V200", INK, 5)
    c.solid(rect(50, 192, 20, 16, 4), BRASS, 0, 3)


def globe(c):
    c.solid(circle(60, 244, 40), BLUE, 6, 4)
    c.fill(ellipse(46, 230, 12, 16), light(BLUE, 0.5))


def tulip(c):
    c.solid("M22 214C22 214 30 278 60 282C90 278 98 214 98 214L78 234L60 206L42 234Z", GREEN, 6, 4)


def bell(c):
    c.solid("M60 204C86 204 88 240 96 270H24C32 240 34 204 60 204Z", RED, 6, 4)
    c.solid(circle(60, 276, 9), GOLD, 0, 3)


def lantern(c):
    c.solid(star(60, 246, 44, 6, 0.6), PLUM, 6, 4)
    c.fill(circle(60, 246, 12), light(PLUM, 0.5))


for name, shade in (("blue", globe), ("green", tulip), ("red", bell), ("purple", lantern)):
    @picture(f"puzzles/hanging_lamps/lamp_{name}.svg", 120, 480)
    def lamp(c, shade=shade):
        cord(c)
        c.glow(60, 250, 70, 70, LAMPLIGHT, 0.45)
        shade(c)
