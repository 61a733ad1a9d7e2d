"""The magnet puzzle: a steel ball on a felt board with wooden walls, four horseshoe magnets round
the edge, a flag where the ball is kept, and the hole that it must reach."""

from kit import *


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


# In world units about the board's middle, as in puzzles/magnet_ball/board.json.
WALLS = ((0, -0.75, 0.3, 5.1), (2.4, 2.7, 0.4, 1.4))
FLAG, HOLE = (-4, 1.0), (3.0, -0.9)


@picture("puzzles/magnet_ball/felt.svg", 1100, 700)
def felt(c):
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 12)
    c.solid(rect(30, 30, 1040, 640, 16), dark(TEAL, 0.25), 6, sunken=True)
    for x, y, w, h in WALLS:
        left, top = px(x - w / 2, y + h / 2)
        c.solid(rect(left, top, 100 * w, 100 * h, 8), OAK, 5, 3)
    c.solid(circle(*px(*HOLE), 42), EBONY, 4, 3, sunken=True)
    c.line(circle(*px(*HOLE), 54), GOLD, 5)
    fx, fy = px(*FLAG)
    c.tube(f"M{fx - 40} {fy + 30}V{fy - 50}", IRON, 6, 2)
    c.solid(f"M{fx - 37} {fy - 50}L{fx + 20} {fy - 34}L{fx - 37} {fy - 18}Z", RED, 3, 2)


@picture("puzzles/magnet_ball/ball.svg", 70, 70)
def ball(c):
    c.solid(circle(35, 35, 28), STEEL, 4, 3)
    c.fill(circle(26, 25, 9), WHITE, 0.8)


@picture("puzzles/magnet_ball/magnet.svg", 110, 110)
def magnet(c):
    c.tube("M25 20V55A30 30 0 0 0 85 55V20", RED, 26, 4)
    for x in (25, 85):
        c.solid(rect(x - 14, 8, 28, 20, 4), SILVER, 3, 3)
