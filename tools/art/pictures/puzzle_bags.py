"""The bag puzzle: a rack of tagged hooks over a trough, and bags whose emblems have 1 to 6 points."""

from kit import *

TAGS = (4, 1, 6, 3, 5, 2)  # by hook, as in puzzles/bags/board.json
CLOTHS = (BLUE, PLUM, GREEN, RED, TEAL, ORANGE)
EMBLEMS = (SYMBOLS["drop"], SYMBOLS["moon"], star(0, 8, 54, 3, 0.36), star(0, 0, 52, 4, 0.38), star(0, 3, 52), star(0, 0, 52, 6, 0.52))


def bag(c, cloth):
    c.tube(ellipse(62, 20, 11, 14), PARCHMENT, 4, 2)
    c.solid("M46 54L30 26Q46 34 62 26Q78 34 94 26L78 54Z", cloth, 4, 3)
    c.solid("M46 52C14 72 4 104 8 128Q12 156 62 156T116 128C120 104 110 72 78 52Z", cloth, 9, 3)
    c.line("M52 58L44 72M72 58L80 72", dark(cloth, 0.45), 3)
    c.tube("M44 53H80M78 54Q96 54 100 68", GOLD, 5, 2)


def emblem(c, shape):
    with c.at(35, 35, scale=0.6):
        c.solid(shape, CREAM, 5, 4)


for _points, (_cloth, _shape) in enumerate(zip(CLOTHS, EMBLEMS), 1):
    picture(f"puzzles/bags/bag_{_points}.svg", 124, 160, cloth=_cloth)(bag)
    picture(f"puzzles/bags/emblem_{_points}.svg", 70, 70, shape=_shape)(emblem)


@picture("puzzles/bags/rack.svg", 1100, 700)
def rack(c):
    c.solid(rect(4, 4, 1092, 692, 16), PINE, 10, sunken=True)
    c.grain(24, 24, 1052, 400, PINE, vertical=True, spacing=34)
    rail = rect(24, 144, 1052, 50, 10)
    c.cast(rail)
    c.solid(rail, WALNUT)
    for hook, dots in enumerate(TAGS):
        x = 125 + 170 * hook
        c.glow(x, 305, 80, 90, WALNUT, 0.4)
        c.solid(circle(x, 82, 50), BRASS)
        c.flat(circle(x, 82, 41), CREAM, 3)
        for dot in range(dots):
            c.fill(circle(*polar(x, 82, 23 if dots > 1 else 0, 360 * dot / dots - 90), 8), INK)
        c.screw(x, 164, 11)
        c.tube(f"M{x} 174V200q0 16 14 14q10 -2 10 -16", BRASS, 7, 3)
    c.solid(rect(14, 432, 1072, 254, 16), OAK)
    c.solid(rect(30, 446, 1040, 222, 12), dark(WALNUT, 0.35), 12, 3, sunken=True)
