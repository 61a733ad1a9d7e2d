"""The extinguisher puzzle: a gauge of four segments beside an extinguisher whose flame shrinks as
the pressure rises. The top segment, the one to let go at, carries a star."""

from kit import *

SEGMENTS = 4


def segment_y(index):
    return 560 - 120 * index  # the middle of a segment, in pixels


@picture("puzzles/extinguisher/wall.svg", 1100, 700)
def wall(c):
    c.solid(rect(4, 4, 1092, 692, 24), BRICK, 10)
    for row in range(14):
        y = 20 + 48 * row
        c.line(f"M16 {y}H1084", dark(BRICK, 0.3), 3, 0.6)
        for x in range(40 + 60 * (row % 2), 1084, 120):
            c.line(f"M{x} {y}V{y + 48}", dark(BRICK, 0.3), 3, 0.6)
    c.solid(rect(160, 60, 220, 580, 24), dark(IRON, 0.2), 8)
    for index in range(SEGMENTS):
        y = segment_y(index)
        colour = mix(YELLOW, RED, index / (SEGMENTS - 1))
        c.solid(rect(190, y - 50, 160, 100, 12), colour, 4, 3)
    c.solid(star(420, segment_y(SEGMENTS - 1), 34, 5), GOLD, 4, 3)
    # The extinguisher, its hose and the handle that the player holds.
    c.solid(rect(560, 220, 170, 400, 40), RED, 10)
    c.solid(rect(600, 160, 90, 70, 14), IRON, 5)
    c.tube("M690 190C800 190 820 120 880 120", EBONY, 16, 3)
    c.solid(rect(790, 420, 220, 120, 26), STEEL, 8, sunken=True)
    # The brazier that the fire burns in.
    c.solid("M800 330H960L930 380H830Z", IRON, 5)
    c.tube("M830 380L810 400M930 380L950 400", IRON, 8, 3)


@picture("puzzles/extinguisher/cover.svg", 160, 100)
def cover(c):
    c.fill(rect(0, 0, 160, 100, 12), dark(IRON, 0.45))
    c.line(rect(6, 6, 148, 88, 10), dark(IRON, 0.6), 3)


@picture("puzzles/extinguisher/handle.svg", 200, 100)
def handle(c):
    c.solid(rect(10, 10, 180, 80, 22), BRASS, 8)
    for x in range(50, 170, 30):
        c.line(f"M{x} 22V78", dark(BRASS, 0.35), 4)


for _size in range(3):
    picture(f"puzzles/extinguisher/flame_{_size}.svg", 200, 200, size=_size)(
        lambda c, size: (c.glow(100, 120, 90 - 25 * size, colour=ORANGE, opacity=0.8),
                         c.solid(f"M100 {30 + 40 * size}C{150 - 12 * size} 110 {150 - 12 * size} 180 100 180"
                                 f"C{50 + 12 * size} 180 {50 + 12 * size} 110 100 {30 + 40 * size}Z", ORANGE, 4, 3)))
