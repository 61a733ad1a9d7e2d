"""The constellation: five stars on a night sky to join in order, and the star chart beside them
that numbers them along the figure."""

from kit import *

# The stars in the order of the figure, in world units about the board's middle.
STARS = [(-1.0, 2.2), (-4.0, 0.8), (-2.2, -0.4), (0.6, 0.2), (-3.4, -2.2)]


def _board(x, y):
    return 550 + 100 * x, 350 - 100 * y


# The figure drawn small in the middle of the chart, its numbers clear of the chart's right edge.
def _chart(x, y):
    return _board(3.78 + 0.42 * (x + 1.7), 0.1 + 0.42 * y)


@picture("puzzles/constellation/sky.svg", 1100, 700)
def sky(c):
    c.solid(rect(4, 4, 1092, 692, 20), MIDNIGHT, 10, sunken=True)
    for i in range(40):
        x, y = c.random.uniform(30, 760), c.random.uniform(30, 670)
        c.fill(circle(x, y, c.random.uniform(1.5, 3.5)), LAMPLIGHT, 0.5)
    # The chart, pinned to the sky's edge.
    c.solid(rect(800, 90, 270, 520, 14), PARCHMENT, 6)
    c.solid(circle(935, 108, 12), RED, 3)
    points = [_chart(x, y) for x, y in STARS]
    c.line(polyline(points), LEATHER, 5, 0.8)
    for number, (x, y) in enumerate(points, 1):
        c.solid(circle(x, y, 11), GOLD, 3, 3)
        c.text(str(number), x + 22, y - 22, 30, INK, 8)


@picture("puzzles/constellation/star_dim.svg", 120, 120)
def star_dim(c):
    c.solid(star(60, 62, 44), mix(STEEL, MIDNIGHT, 0.2), 5, 3)


@picture("puzzles/constellation/star_lit.svg", 180, 180)
def star_lit(c):
    c.glow(90, 90, 86, 86, LAMPLIGHT, 0.8)
    c.solid(star(90, 92, 46), GOLD, 5, 3)
    c.fill(circle(90, 92, 10), WHITE)


@picture("puzzles/constellation/line.svg", 100, 16)
def line(c):
    c.fill(rect(0, 2, 100, 12, 6), LAMPLIGHT, 0.6)
    c.fill(rect(0, 6, 100, 4, 2), WHITE, 0.9)


@picture("puzzles/constellation/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
