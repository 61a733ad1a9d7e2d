"""The darts puzzle: a ring of ten lamps round a dartboard. One, two and three pips mark the
lamps to catch lit at the three stages, so that none is told by colour alone."""

from kit import *

CENTRE, RADIUS = (550, 350), 250
# The stage of each marked lamp, counted from 0 at the top and going clockwise.
TARGETS = {4: 1, 2: 2, 9: 3}


def lamp_at(index, radius=RADIUS):
    return polar(*CENTRE, radius, 36 * index - 90)


@picture("puzzles/darts/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(FOREST, 0.2), 10)
    c.solid(circle(*CENTRE, 320), EBONY, 10)
    for ring, colour in ((200, CREAM), (150, RED), (100, CREAM), (50, GREEN)):
        c.flat(circle(*CENTRE, ring), colour, 4)
    c.solid(circle(*CENTRE, 18), GOLD, 3, 3)
    for index in range(10):
        x, y = lamp_at(index)
        c.solid(circle(x, y, 34), dark(IRON, 0.3), 4, 3, sunken=True)
        if index in TARGETS:
            for pip in range(TARGETS[index]):
                px, py = lamp_at(index, RADIUS + 50)
                offset = (pip - (TARGETS[index] - 1) / 2) * 28
                c.solid(circle(px + offset, py, 12), GOLD, 3, 3)


@picture("puzzles/darts/lamp.svg", 80, 80)
def lamp(c):
    c.glow(40, 40, 40, colour=WHITE, opacity=0.9)
    c.solid(circle(40, 40, 28), WHITE, 3, 3)
    c.fill(circle(31, 31, 8), WHITE)
