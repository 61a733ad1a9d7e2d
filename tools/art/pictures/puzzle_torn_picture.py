"""The torn picture: a lighthouse at dusk in six scraps, and the mount that they go back into."""

from kit import *

WIDE, HIGH, MARGIN = 180, 210, 20  # one scrap, and the room around it for its ragged edge


def tower(top, bottom):
    return polygon([(330 - top / 7.5, top), (350 + top / 7.5, top), (350 + bottom / 7.5, bottom), (330 - bottom / 7.5, bottom)])


# Back to front. Every shape is convex, so that a scrap's outline can be cut to it.
SCENE = [
    *((rect(0, 40 * i, 540, 420 - 40 * i), mix(MIDNIGHT, ORANGE, i / 7)) for i in range(8)),
    (circle(90, 74, 40), CREAM),
    *((circle(x, y, 4), CREAM) for x, y in ((28, 30), (170, 34), (232, 50), (430, 28), (506, 44), (36, 130))),
    (polygon([(340, 92), (0, 140), (0, 226)]), light(OCHRE, 0.45)),
    (polygon([(340, 92), (540, 66), (540, 138)]), light(OCHRE, 0.45)),
    (rect(0, 300, 540, 120), TEAL),
    *((ellipse(x, y, 42, 4), GLASS) for x, y in ((50, 384), (170, 372), (120, 404), (200, 318), (500, 316))),
    (ellipse(370, 420, 170, 84), IRON),
    (ellipse(470, 424, 100, 52), EBONY),
    *((tower(120 + 47 * i, 167 + 47 * i), (WHITE, RED)[i % 2]) for i in range(5)),
    (arch(326, 314, 28, 41), WALNUT),
    (rect(318, 72, 44, 42), YELLOW),
    (rect(302, 110, 76, 12), EBONY),
    (polygon([(306, 74), (340, 38), (374, 74)]), RED),
    (polygon([(40, 326), (150, 326), (130, 350), (58, 350)]), MAHOGANY),
    (polygon([(98, 232), (144, 320), (98, 320)]), WHITE),
    (polygon([(92, 250), (92, 320), (50, 320)]), CREAM),
]


def cut(points, convex):
    """The part of any outline that lies inside a convex one."""
    edges = list(zip(convex, convex[1:] + convex[:1]))
    winding = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in edges))
    for a, b in edges:
        depths = [winding * ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])) for x, y in points]
        kept = []
        for i, (point, depth) in enumerate(zip(points, depths)):
            if (depth < 0) != (depths[i - 1] < 0):
                t = depths[i - 1] / (depths[i - 1] - depth)
                kept.append(tuple(p + (q - p) * t for p, q in zip(points[i - 1], point)))
            if depth >= 0:
                kept.append(point)
        points = kept
    return points


def tear(a, b):
    """The points from one corner to the next; both scraps along a tear get the same ones."""
    if a > b:
        return tear(b, a)[::-1]
    if a[0] == b[0] in (0, 3 * WIDE) or a[1] == b[1] in (0, 2 * HIGH):
        return [a, b]
    stray = random.Random(str((a, b))).uniform
    between = [tuple(p + (q - p) * i / 8 + stray(-11, 11) for p, q in zip(a, b)) for i in range(1, 8)]
    return [a, *between, b]


def outline(index):
    x, y = index % 3 * WIDE, index // 3 * HIGH
    corners = [(x, y), (x + WIDE, y), (x + WIDE, y + HIGH), (x, y + HIGH)]
    return [point for a, b in zip(corners, corners[1:] + corners[:1]) for point in tear(a, b)[:-1]]


def scrap(c, index):
    with c.at(MARGIN - index % 3 * WIDE, MARGIN - index // 3 * HIGH):
        for shape, colour in SCENE:
            if inside := cut(outline(index), flatten(shape)[0]):
                c.fill(polygon(inside), colour)
        c.line(polygon(outline(index)), CREAM, 3)


for _index in range(6):
    picture(f"puzzles/torn_picture/scrap_{_index}.svg", WIDE + 2 * MARGIN, HIGH + 2 * MARGIN, index=_index)(scrap)


@picture("puzzles/torn_picture/mount.svg", 1100, 700)
def mount(c):
    c.solid(rect(4, 4, 1092, 692, 16), FOREST, 12, sunken=True)
    frame = rect(248, 108, 604, 484, 10)
    c.cast(frame, 12)
    c.solid(frame, BRASS)
    c.solid(rect(276, 136, 548, 428), PARCHMENT, 6, 3, sunken=True)
    for x in (264, 836):
        for y in (124, 576):
            c.symbol("sun", x, y, 46, GOLD, 3)
    with c.at(280, 140):
        for index in range(6):
            c.line(polygon(outline(index)), dark(PARCHMENT), 2, 0.6)
