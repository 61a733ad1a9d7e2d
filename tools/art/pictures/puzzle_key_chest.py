"""The key chest: three keys on turntables that turn together, the gold marks that their notches
must point at (hollow ones for the pair's other way), the chest that takes them, and the two
arrow buttons."""

from kit import *

KEYS = {"A": (RED, "circle"), "B": (BLUE, "square"), "C": (GREEN, "triangle")}
TABLES = {"A": 230, "B": 550, "C": 870}


@picture("puzzles/key_chest/plate.svg", 1100, 700)
def plate(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(TEAL, 0.35), 8, sunken=True)
    c.grain(20, 20, 1060, 660, TEAL, spacing=30, opacity=0.2)
    for name, x in TABLES.items():
        c.solid(circle(x, 240, 128), dark(TEAL, 0.35), 6, sunken=True)
        c.solid("M{0} 100L{1} 76H{2}Z".format(x, x - 16, x + 16), GOLD, 3)
        if name != "A":
            c.flat("M{0} 380L{1} 404H{2}Z".format(x, x - 16, x + 16), "none", 5, GOLD)
    # The pair's bracket, under the hollow marks.
    c.line("M550 420V440H870V420", GOLD, 6)
    for corner in ((36, 36), (1064, 36), (36, 664), (1064, 664)):
        c.screw(*corner, 12)


@picture("puzzles/key_chest/turntable.svg", 240, 240)
def turntable(c):
    c.cast(circle(120, 120, 110), 6)
    c.solid(circle(120, 120, 110), COPPER, 8)
    c.line(circle(120, 120, 84), dark(COPPER, 0.3), 4)
    c.solid("M104 14H136L120 44Z", WHITE, 4)


def key(c, name):
    colour, bow = KEYS[name]
    c.tube("M50 22V100", colour, 14)
    c.solid(rect(50, 20, 26, 12, 4), colour, 3)
    c.solid(rect(50, 42, 20, 12, 4), colour, 3)
    c.symbol(bow, 50, 118, 52, colour, 4)
    c.symbol(bow, 50, 118, 20, CREAM, 0)


for _name in KEYS:
    picture(f"puzzles/key_chest/key_{_name}.svg", 100, 150, name=_name)(key)


def tag(c, name):
    colour, bow = KEYS[name]
    c.solid(circle(32, 32, 28), CREAM, 4)
    c.symbol(bow, 32, 32, 36, colour, 3)


for _name in KEYS:
    picture(f"puzzles/key_chest/tag_{_name}.svg", 64, 64, name=_name)(tag)


@picture("puzzles/key_chest/chest.svg", 320, 180)
def chest(c):
    c.shadow(160, 168, 150, 12)
    c.solid(rect(10, 30, 300, 140, 14), WALNUT, 8)
    c.solid(rect(10, 10, 300, 50, 14), OAK, 6)
    c.solid(rect(40, 80, 240, 60, 10), dark(WALNUT, 0.4), 5, sunken=True)
    c.solid(rect(140, 24, 40, 40, 6), BRASS, 4)
    c.fill("M160 34A7 7 0 1 1 159.9 34ZM157 44H163L165 56H155Z", INK)


def button(c, way):
    c.solid(circle(70, 70, 64), BRASS, 8)
    c.solid(circle(70, 70, 46), dark(TEAL, 0.2), 5, sunken=True)
    if way == "left":
        c.tube("M96 82A30 30 0 1 0 56 44", WHITE, 9, 3)
        c.solid(polygon([(40, 30), (64, 30), (56, 58)]), WHITE, None, 3)
    else:
        c.tube("M44 82A30 30 0 1 1 84 44", WHITE, 9, 3)
        c.solid(polygon([(100, 30), (76, 30), (84, 58)]), WHITE, None, 3)


for _way in ("left", "right"):
    picture(f"puzzles/key_chest/button_{_way}.svg", 140, 140, way=_way)(button)
