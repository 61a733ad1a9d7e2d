"""The jigsaw swap: a balloon over the hills at sunrise, cut in nine square pieces that swap places
in a frame, and the small frame beside it where a copy follows every swap."""

from kit import *
from pictures.puzzle_torn_picture import cut

SIDE = 180  # one piece


def rope(x1, y1, x2, y2):
    return polygon([(x1 - 3, y1), (x1 + 3, y1), (x2 + 3, y2), (x2 - 3, y2)])


# Back to front. Every shape is convex, so that each piece can be cut out of it.
SCENE = [
    *((rect(0, 36 * i, 540, 540 - 36 * i), mix(SKY, LAMPLIGHT, i / 9)) for i in range(10)),
    (circle(430, 300, 96), light(ORANGE, 0.35)),
    (circle(430, 300, 70), GOLD),
    (ellipse(110, 80, 70, 22), WHITE),
    (ellipse(160, 64, 50, 20), WHITE),
    (ellipse(400, 120, 60, 18), WHITE),
    (ellipse(120, 520, 260, 170), SAGE),
    (ellipse(470, 540, 240, 150), GREEN),
    (ellipse(280, 600, 330, 150), light(GREEN, 0.15)),
    (polygon([(250, 540), (300, 540), (330, 440), (310, 440)]), GLASS),
    (rect(376, 356, 90, 64), CREAM),
    (polygon([(366, 360), (421, 316), (476, 360)]), BRICK),
    (rect(410, 380, 22, 40), WALNUT),
    (rect(384, 368, 18, 18), SKY),
    (rect(88, 390, 14, 50), WALNUT),
    (circle(95, 372, 34), FOREST),
    (circle(160, 420, 22), FOREST),
    (rect(156, 432, 8, 24), WALNUT),
    *((rope(x1, 262, x2, 318), WALNUT) for x1, x2 in ((146, 176), (254, 224))),
    (circle(200, 180, 100), RED),
    (ellipse(200, 180, 56, 100), GOLD),
    (ellipse(200, 180, 18, 100), RED),
    (polygon([(130, 252), (270, 252), (238, 290), (162, 290)]), RED),
    (rect(172, 318, 56, 40, 6), OAK),
    (rect(172, 318, 56, 10, 4), WALNUT),
]


def outline(index):
    x, y = index % 3 * SIDE, index // 3 * SIDE
    return [(x, y), (x + SIDE, y), (x + SIDE, y + SIDE), (x, y + SIDE)]


@picture("puzzles/jigsaw/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(TEAL, 0.5), 8, sunken=True)
    big = rect(126, 56, 588, 588, 12)
    c.cast(big, 12)
    c.solid(big, WALNUT, 10)
    c.solid(rect(146, 76, 548, 548, 4), dark(PARCHMENT, 0.3), 5, 3, sunken=True)
    small = rect(812, 122, 216, 216, 10)
    c.cast(small, 8)
    c.solid(small, BRASS, 6)
    c.solid(rect(824, 134, 192, 192, 3), dark(PARCHMENT, 0.3), 3, 3, sunken=True)
    # The small frame is the one to match: an eye over it.
    c.solid(ellipse(920, 400, 58, 30), CREAM, 5)
    c.solid(circle(920, 400, 18), TEAL, None, 3)
    c.fill(circle(920, 400, 8), INK)
    for x, y in ((140, 70), (700, 70), (140, 630), (700, 630)):
        c.screw(x, y, 9)


def piece(c, index):
    with c.at(-(index % 3) * SIDE, -(index // 3) * SIDE):
        for shape, colour in SCENE:
            if inside := cut(outline(index), flatten(shape)[0]):
                c.fill(polygon(inside), colour)
    c.line(rect(2, 2, SIDE - 4, SIDE - 4, 3), dark(PARCHMENT, 0.5), 4)


for _index in range(9):
    picture(f"puzzles/jigsaw/piece_{_index}.svg", SIDE, SIDE, index=_index)(piece)


@picture("puzzles/jigsaw/picked.svg", SIDE + 16, SIDE + 16)
def picked(c):
    c.line(rect(8, 8, SIDE, SIDE, 8), GOLD, 12)
    c.line(rect(8, 8, SIDE, SIDE, 8), INK, 3)
    for x, y in ((8, 8), (SIDE + 8, 8), (8, SIDE + 8), (SIDE + 8, SIDE + 8)):
        c.solid(circle(x, y, 9), GOLD, None, 3)
