"""The sand tray: a cork-lined tray with a jar of sand, an empty glass and a wooden bowl."""

from kit import *

SAND = "#e8c98a"


@picture("puzzles/sand_tray/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 30), PINE, 12)
    c.solid(rect(40, 40, 1020, 620, 18), "#c49a68", 5, sunken=True)
    specks = [(c.random.uniform(60, 1040), c.random.uniform(60, 640)) for _ in range(300)]
    c.line("".join(f"M{x:.0f} {y:.0f}h2" for x, y in specks), dark("#c49a68", 0.3), 3, 0.5)
    for x in (190, 910):
        c.fill(ellipse(x, 350, 110, 30), INK, 0.12)


@picture("puzzles/sand_tray/jar.svg", 160, 200)
def jar(c):
    c.shadow(80, 190, 60, 8)
    c.solid(rect(24, 50, 112, 136, 20), GLASS, 5, 3)
    c.fill(rect(30, 90, 100, 90, 16), SAND)
    c.line("M40 110Q80 100 120 110M40 140Q80 130 120 140", dark(SAND, 0.2), 3)
    c.solid(rect(30, 24, 100, 32, 8), RED, 4, 3)
    c.fill(rect(36, 60, 14, 110, 6), WHITE, 0.4)


def glass(c, full):
    c.shadow(60, 160, 44, 7)
    c.fill("M20 20L34 150H86L100 20Z", GLASS, 0.7)
    if full:
        c.fill("M26 70L34 150H86L94 70Z", SAND)
        c.line("M30 90H90M32 120H88", dark(SAND, 0.2), 3)
    c.line("M20 20L34 150H86L100 20", INK, 4)
    c.fill("M30 30L40 140H48L40 30Z", WHITE, 0.5)


@picture("puzzles/sand_tray/glass_empty.svg", 120, 170)
def glass_empty(c):
    glass(c, False)


@picture("puzzles/sand_tray/glass_full.svg", 120, 170)
def glass_full(c):
    glass(c, True)


@picture("puzzles/sand_tray/bowl.svg", 300, 160)
def bowl(c):
    c.shadow(150, 146, 130, 10)
    c.solid("M20 50Q150 40 280 50Q270 140 150 144Q30 140 20 50Z", OAK, 6, 4)
    c.solid(ellipse(150, 50, 130, 22), dark(OAK, 0.45), 4, sunken=True)


@picture("puzzles/sand_tray/bowl_sand.svg", 260, 70)
def bowl_sand(c):
    c.fill("M10 40Q130 -10 250 40Q130 60 10 40Z", SAND)
    c.line("M50 34Q130 14 210 34", dark(SAND, 0.2), 3)
