"""The sowing bench: five pots under the glazing, two of them in the sun and three under a canvas
blind, filled with pale dotted sand or dark crumbly loam. Two hold a wilted plant; the seed packet's
back asks for shade and sand, which only one of the three empty pots gives."""

from kit import *
from pictures.puzzle_drag_spots import bloom, can as watering_can, sprout

SAND, LOAM = "#e2c48a", "#5e3e28"
CANVAS, STRIPE = "#efe3c6", "#7f9f86"
SUNLIGHT = "#fff1a8"
# The pots' places in the board, in pixels of the bench, from the left.
POTS = (150, 350, 550, 750, 950)


@picture("puzzles/sowing_bench/bench.svg", 1100, 700)
def bench(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(SAGE, 0.2), 10)
    c.line("".join(f"M{x} 8V420" for x in range(100, 1100, 180)), light(SAGE, 0.2), 6, 0.5)
    # Sun through the bare panes at either end: a beam, and the sun's own mark at its head.
    for x in (POTS[0], POTS[4]):
        c.fill(f"M{x - 60} 8H{x + 40}L{x + 90} 420H{x - 90}Z", SUNLIGHT, 0.55)
        c.solid(circle(x - 10, 64, 30), YELLOW, 3, 3)
        c.symbol("sun", x - 10, 64, 44, ORANGE)
    # The blind over the middle three, and its shade on the wall behind them.
    c.fill(f"M{POTS[1] - 100} 150H{POTS[3] + 100}V420H{POTS[1] - 100}Z", "#24201c", 0.28)
    c.solid(f"M{POTS[1] - 100} 14H{POTS[3] + 100}" + scalloped_hem(), CANVAS, 4, 3)
    for x in range(POTS[1] - 80, POTS[3] + 100, 60):
        c.fill(rect(x, 16, 26, 132), STRIPE, 0.8)
    c.tube(f"M{POTS[1] - 110} 14H{POTS[3] + 110}", IRON, 12, 3)
    c.solid(rect(40, 420, 1020, 60, 10), OAK, 6)
    c.grain(44, 424, 1012, 52, OAK)
    c.solid(rect(60, 470, 60, 200, 8), dark(OAK, 0.2), 4)
    c.solid(rect(980, 470, 60, 200, 8), dark(OAK, 0.2), 4)


def scalloped_hem():
    """The blind's hem, scalloped, from its right end back to its left."""
    left, right = POTS[1] - 100, POTS[3] + 100
    path = f"L{right} 150"
    for x in range(right, left, -50):
        path += f"Q{x - 25} 180 {x - 50} 150"
    return path + "Z"


def pot_with(c, soil):
    c.solid("M30 60H170L148 190H52Z", BRICK, 6)
    c.solid(rect(20, 40, 160, 34, 8), mix(BRICK, ORANGE, 0.3), 4, 3)
    c.solid(ellipse(100, 57, 70, 12), SAND if soil == "sand" else LOAM, 2, 2)
    if soil == "sand":
        c.fill("".join(circle(x, 57 + (x % 3 - 1) * 4, 3) for x in range(44, 160, 14)), dark(SAND, 0.35))
    else:
        c.fill("".join(ellipse(x, 55 + (x % 2) * 5, 7, 4) for x in range(46, 160, 18)), dark(LOAM, 0.4))


@picture("puzzles/sowing_bench/pot_sand.svg", 200, 200, soil="sand")
@picture("puzzles/sowing_bench/pot_loam.svg", 200, 200, soil="loam")
def pot(c, soil):
    pot_with(c, soil)


@picture("puzzles/sowing_bench/wilted.svg", 160, 160)
def wilted(c):
    """A thirsty plant: its stem bowed over and its leaves hanging."""
    c.tube("M80 160V100Q80 60 118 70", OCHRE, 8, 3)
    c.solid("M80 118C56 130 40 150 44 158C60 150 74 136 80 118Z", mix(GREEN, OCHRE, 0.5), 3, 3)
    c.solid("M118 70C126 92 124 110 116 116C108 100 110 84 118 70Z", mix(GREEN, OCHRE, 0.5), 3, 3)


# The bench's flower, sprout and can are the potting bench's own.
picture("puzzles/sowing_bench/bloom.svg", 160, 200)(bloom)
picture("puzzles/sowing_bench/sprout.svg", 160, 140)(sprout)
picture("puzzles/sowing_bench/can.svg", 240, 180)(watering_can)


@picture("puzzles/sowing_bench/packet.svg", 200, 250)
def packet(c):
    """The seed packet, turned to its back: what its seed asks for, a sun behind a blind and a heap
    of sand, under a picture of the flower that it grows."""
    c.cast(rect(14, 14, 172, 226, 10), 6)
    c.solid(rect(14, 14, 172, 226, 10), PARCHMENT, 5)
    c.solid(rect(14, 14, 172, 40, 10), OCHRE, 3, 3)
    for angle in range(0, 360, 72):
        x, y = polar(100, 34, 11, angle)
        c.solid(circle(x, y, 8), ROSE, 2, 2)
    c.solid(circle(100, 34, 7), YELLOW, 2, 2)
    # Shade: the sun, with the blind's striped edge drawn across its lower half.
    c.solid(rect(30, 70, 140, 70, 8), WHITE, 2, 2, sunken=True)
    c.solid(circle(100, 110, 22), YELLOW, 2, 2)
    c.symbol("sun", 100, 110, 40, ORANGE)
    c.solid("M36 76H164V104Q148 118 132 104Q116 118 100 104Q84 118 68 104Q52 118 36 104Z", CANVAS, 3, 3)
    c.fill(rect(56, 78, 18, 24) + rect(96, 78, 18, 24) + rect(136, 78, 18, 24), STRIPE, 0.9)
    # Sand: a pale heap, dotted like the sand in the pots.
    c.solid(rect(30, 152, 140, 72, 8), WHITE, 2, 2, sunken=True)
    c.solid("M46 212Q100 150 154 212Z", SAND, 3, 3)
    c.fill("".join(circle(x, 200 - abs(x - 100) * 0.3, 3) for x in range(66, 140, 12)), dark(SAND, 0.35))
