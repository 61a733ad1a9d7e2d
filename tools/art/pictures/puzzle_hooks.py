"""The hook puzzles' boards: iron hooks hung from a rail and from one another, to take off from the
bottom up."""

from kit import *


@picture("puzzles/hooks/wall.svg", 1100, 700)
def wall(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(PINE, 0.25), 10)
    for x in range(40, 1060, 170):
        c.fill(rect(x, 30, 164, 640, 6), dark(OAK, 0.1))
        c.grain(x + 4, 34, 156, 632, OAK, vertical=True)
    c.tube("M70 72H1030", IRON, 20, 4)
    for x in (90, 1010):
        c.solid(rect(x - 22, 46, 44, 52, 6), dark(IRON, 0.2), 4)
        c.rivet(x, 72, 7, STEEL)


# An S-hook 1.6 units long: its top curl hangs on what is above it, its bottom one holds what is
# below.
@picture("puzzles/hooks/hook.svg", 100, 170)
def hook(c):
    shape = "M50 150V32C50 12 24 8 20 26M50 138C50 160 78 164 82 146"
    c.tube(shape, IRON, 14, 4)
    c.shine("M44 120V40", 2, 0.4)


# A bar hung from two hooks, 2.6 units wide, with a ring under its middle.
@picture("puzzles/hooks/bar.svg", 300, 110)
def bar(c):
    c.tube("M40 22C40 -2 14 -2 14 18M260 22C260 -2 286 -2 286 18", IRON, 9, 4)
    c.tube("M40 22V40H260V22", IRON, 12, 4)
    c.tube(circle(150, 72, 26), COPPER, 9, 3)
