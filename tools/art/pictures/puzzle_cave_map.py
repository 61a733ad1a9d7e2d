"""The cave map: a table of face-down tiles that turn up about a lantern as it goes, showing the
tunnels that link them, from the mat where the lantern waits to the door on the far side."""

from kit import *
from pictures.prop_parts import board

SIDE = 100
COMBOS = ("dl", "dlr", "dr", "l", "lr", "none", "r", "u", "ud", "udl", "udr", "ul", "ur")
ENDS = {"u": (50, 0), "d": (50, 100), "l": (0, 50), "r": (100, 50)}


@picture("puzzles/cave_map/cave.svg", 1100, 700)
def cave(c):
    c.solid(rect(4, 4, 1092, 692, 18), dark(STONE, 0.55), 8, sunken=True)
    for x, y, r in ((120, 110, 60), (980, 140, 80), (150, 600, 70), (960, 590, 60), (550, 40, 50)):
        c.fill(ellipse(x, y, r, r * 0.6), dark(STONE, 0.65))


@picture("puzzles/cave_map/table.svg", 900, 560)
def table(c):
    board(c, 6, 6, 888, 548, WALNUT, 16)
    c.solid(rect(100, 40, 700, 480, 8), dark(WALNUT, 0.25), 4, sunken=True)


@picture("puzzles/cave_map/back.svg", SIDE, SIDE)
def back(c):
    c.solid(rect(3, 3, 94, 94, 8), PARCHMENT, 4)
    c.solid(rect(14, 14, 72, 72, 5), light(OCHRE, 0.2), None, 3)
    c.symbol("diamond", 50, 50, 30, dark(OCHRE, 0.2), 2)


def front(c, sides):
    c.solid(rect(3, 3, 94, 94, 8), STONE, 4)
    for side in sides:
        if side in ENDS:
            x, y = ENDS[side]
            c.tube(f"M50 50L{x} {y}", dark(EBONY, 0.1), 30, 3)
    if sides != "none":
        c.solid(circle(50, 50, 17), dark(EBONY, 0.1), None, 0)
    else:
        c.fill(circle(50, 50, 12), dark(STONE, 0.3))


for _combo in COMBOS:
    picture(f"puzzles/cave_map/front_{_combo}.svg", SIDE, SIDE, sides=_combo)(front)


@picture("puzzles/cave_map/lantern.svg", 90, 90)
def lantern(c):
    c.glow(45, 50, 40, 40, LAMPLIGHT, 0.6)
    c.solid(rect(28, 26, 34, 44, 6), BRASS, 4)
    c.solid(rect(34, 32, 22, 32, 4), LAMPLIGHT, None, 2)
    c.line("M33 26Q45 6 57 26", INK, 4)


@picture("puzzles/cave_map/mat.svg", 100, 100)
def mat(c):
    c.solid(rect(10, 10, 80, 80, 10), RED, 4)
    c.line(rect(20, 20, 60, 60, 6), GOLD, 3)


@picture("puzzles/cave_map/door.svg", 100, 110)
def door(c):
    c.solid(arch(14, 8, 72, 96, 36), OAK, 5)
    c.line("M50 14V100", dark(OAK, 0.3), 3)
    c.solid(circle(64, 62, 6), BRASS, None, 2)
