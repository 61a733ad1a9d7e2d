"""The drag-to-spot puzzles: a potting bench whose two dry pots want water and whose empty pot wants
seeds, and a lighthouse picture cut into four tiles to lay, the right way up, into its frame."""

from kit import *


@picture("puzzles/potting_bench/bench.svg", 1100, 700)
def bench(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(SAGE, 0.2), 10)
    c.solid(rect(40, 420, 1020, 60, 10), OAK, 6)
    c.grain(44, 424, 1012, 52, OAK)
    c.solid(rect(60, 470, 60, 200, 8), dark(OAK, 0.2), 4)
    c.solid(rect(980, 470, 60, 200, 8), dark(OAK, 0.2), 4)


@picture("puzzles/potting_bench/pot.svg", 200, 200)
def pot(c):
    c.solid("M30 60H170L148 190H52Z", BRICK, 6)
    c.solid(rect(20, 40, 160, 34, 8), mix(BRICK, ORANGE, 0.3), 4, 3)
    c.fill(ellipse(100, 57, 70, 12), dark(WALNUT, 0.3))


@picture("puzzles/potting_bench/dry.svg", 160, 40)
def dry(c):
    for x in (30, 70, 110):
        c.line(f"M{x} 12L{x + 14} 24L{x + 4} 32", dark(OCHRE, 0.3), 4)


@picture("puzzles/potting_bench/bloom.svg", 160, 200)
def bloom(c):
    c.tube("M80 200V90", GREEN, 10, 3)
    c.solid("M80 150C40 150 30 120 34 110C60 112 76 130 80 150Z", GREEN, 3, 3)
    for angle in range(0, 360, 60):
        x, y = polar(80, 70, 34, angle)
        c.solid(circle(x, y, 24), ROSE, 3, 3)
    c.solid(circle(80, 70, 20), YELLOW, 3, 3)


@picture("puzzles/potting_bench/sprout.svg", 160, 140)
def sprout(c):
    c.tube("M80 140V70", GREEN, 9, 3)
    c.solid("M80 76C50 76 40 50 44 40C66 44 78 58 80 76Z", GREEN, 3, 3)
    c.solid("M80 66C108 66 120 40 116 30C94 34 82 48 80 66Z", GREEN, 3, 3)


@picture("puzzles/potting_bench/can.svg", 240, 180)
def can(c):
    c.tube("M150 60L220 20", STEEL, 16, 4)
    c.solid(rect(30, 50, 130, 120, 18), STEEL, 6)
    c.tube("M50 50C50 0 140 0 140 50", IRON, 10, 3)
    c.symbol("drop", 95, 112, 54, BLUE)


@picture("puzzles/potting_bench/seeds.svg", 140, 180)
def seeds(c):
    c.solid(rect(16, 20, 108, 150, 8), PARCHMENT, 5)
    c.solid(rect(16, 20, 108, 30, 8), OCHRE, 3, 3)
    for x, y in ((50, 100), (90, 90), (70, 130)):
        c.solid(ellipse(x, y, 10, 14), WALNUT, 2, 2)


# The lighthouse, drawn whole, then cut into four tiles of 300 by 250 pixels.
def lighthouse(c):
    c.fill(rect(0, 0, 600, 500), SKY)
    c.fill("M0 380Q300 340 600 380V500H0Z", BLUE)
    c.solid("M260 120H340L370 400H230Z", WHITE, 5)
    for y in (180, 260, 340):
        c.fill(f"M{262 - (y - 120) * 0.11} {y}H{338 + (y - 120) * 0.11}V{y + 30}H{262 - (y - 120) * 0.11}Z", RED)
    c.solid(rect(270, 80, 60, 44, 6), YELLOW, 4, 3)
    c.solid("M262 84L300 40L338 84Z", RED, 4, 3)
    c.solid(circle(90, 90, 46), YELLOW, 4, 3)
    c.solid("M430 160Q470 120 510 160Q550 150 560 180H420Q410 165 430 160Z", WHITE, 3, 3)


for _tile, (_x, _y) in enumerate(((0, 0), (300, 0), (0, 250), (300, 250))):
    @picture(f"puzzles/lighthouse_tiles/tile_{_tile + 1}.svg", 300, 250, left=_x, top=_y)
    def tile(c, left, top):
        with c.at(-left, -top):
            lighthouse(c)
        c.line(rect(2, 2, 296, 246, 4), INK, 4)


@picture("puzzles/lighthouse_tiles/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 10)
    c.solid(rect(60, 147, 480, 406, 14), GOLD, 8)
    c.solid(rect(80, 167, 440, 366, 8), dark(PARCHMENT, 0.2), 4, 3, sunken=True)
    c.line("M300 167V533M80 350H520", dark(PARCHMENT, 0.4), 2)
    c.solid(rect(590, 30, 480, 640, 16), dark(WALNUT, 0.3), 4, sunken=True)
