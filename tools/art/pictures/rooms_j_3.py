"""The twin bedroom of a naturalist guest: two beds under green quilts, a case of pinned
butterflies whose labels are too small to read bare-eyed, a tray of woodland finds, the twins'
jigsaw of a balloon on the nightstand, and a specimen box locked by four wheels.

Draw it with tools/art/draw.py rooms/j_3/ and commit both."""

from kit import *
from pictures import wing_j, wings

QUILT = "#8fae8a"
# The butterflies of the case, left to right: colour, the shape of the wings, its number, and the
# wheel of the box that it sets, which the label pinned under it shows and only the glass makes out.
BUTTERFLIES = (("red", RED, "round", 4, 3), ("blue", BLUE, "pointed", 1, 1),
               ("yellow", YELLOW, "tailed", 3, 4), ("green", GREEN, "spotted", 5, 2))
NUMBERS = {name: number for name, _, _, number, _ in BUTTERFLIES}
WHEELS = {name: wheel for name, _, _, _, wheel in BUTTERFLIES}
# The lid's sums, in its order. Only one of them has a single kind of butterfly, and each of the
# others then has one unknown left, so they are solved one from another.
SUMS = (("yellow", "green"), ("red", "blue"), ("red", "red"), ("blue", "yellow"))
CODE = [number for _, number in sorted((WHEELS[name], NUMBERS[name]) for name in NUMBERS)]
assert CODE == [1, 5, 4, 3]
assert CODE != [NUMBERS[name] for name, *_ in BUTTERFLIES]


def solve(sums):
    """What the sums tell, each solved from the numbers the others have given."""
    known = {}
    for _ in sums:
        for a, b in sums:
            total = NUMBERS[a] + NUMBERS[b]
            if a == b and a not in known:
                known[a] = total // 2
            elif a in known and b not in known:
                known[b] = total - known[a]
            elif b in known and a not in known:
                known[a] = total - known[b]
    return known


assert solve(SUMS) == NUMBERS


@picture("rooms/j_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "j")
    wings.moulding(c, 230, wing_j.DADO, 10, shadow=False)
    # A round window over the beds' heads, and two small framed prints of ferns.
    x, y = wings.px(-1.6, 2.6)
    c.cast(circle(x, y, 120), 10)
    c.solid(circle(x, y, 120), wing_j.DADO, 6)
    c.fill(circle(x, y, 96), c.linear(0, y - 96, 0, y + 96, "#c6e3f1", "#fdf3d6"))
    c.line(f"M{x - 96} {y}H{x + 96}M{x} {y - 96}V{y + 96}", wing_j.DADO, 10)
    c.glow(x - 30, y - 30, 80, 80, WHITE, 0.6)
    c.line(circle(x, y, 96), dark(wing_j.DADO, 0.25), 4)
    for fx in (1.3, 4.5):
        u, v = wings.px(fx, 2.2)
        c.cast(rect(u - 60, v - 80, 120, 160, 6), 8)
        c.solid(rect(u - 60, v - 80, 120, 160, 6), OAK, 5)
        c.fill(rect(u - 44, v - 64, 88, 128), "#f4eedc")
        c.line(f"M{u} {v + 50}Q{u - 6} {v} {u + 4} {v - 50}", FOREST, 3)
        for i in range(6):
            side = -1 if i % 2 else 1
            c.fill(f"M{u} {v + 40 - i * 16}q{side * 26}-4 {side * 30}-14q{-side * 18} 0 {-side * 30} 14z", GREEN, 0.9)


def butterfly(c, x, y, colour, wings_, size=1):
    with c.at(x, y, scale=size):
        upper = {"round": "M0 0C-10-40-56-44-50-8C-46 10-16 8 0 0Z", "pointed": "M0 0C-20-34-70-52-52-4C-40 8-14 6 0 0Z",
                 "tailed": "M0 0C-10-40-56-44-50-8C-46 10-16 8 0 0Z", "spotted": "M0 0C-10-40-56-44-50-8C-46 10-16 8 0 0Z"}[wings_]
        lower = "M0 0C-14 6-40 14-34 32C-26 44-8 28 0 4Z"
        for flip in (False, True):
            with c.at(flip=flip):
                c.solid(upper, colour, outline=2.5)
                c.solid(lower, dark(colour, 0.15), outline=2.5)
                if wings_ == "tailed":
                    c.tube("M-24 30L-30 52", dark(colour, 0.15), 5, 2)
                if wings_ == "spotted":
                    c.fill(circle(-30, -14, 6) + circle(-18, 16, 5), CREAM)
                if wings_ == "pointed":
                    c.line("M-8-6L-44-30", dark(colour, 0.35), 2.5)
        c.solid(ellipse(0, 4, 5, 22), INK, outline=0)
        c.line("M-2-16q-6-12-14-16M2-16q6-12 14-16", INK, 2)


def case(c, big, read):
    """The butterfly case: four pinned under glass, each over its label."""
    w, h = (900, 520) if big else (300, 180)
    s = w / 900
    with c.at(0, 0, scale=s):
        c.cast(rect(10, 10, 880, 500, 16), 10)
        c.solid(rect(10, 10, 880, 500, 16), WALNUT, 8)
        c.fill(rect(50, 50, 800, 420), "#efe6cf")
        for i, (name, colour, shape, _, wheel) in enumerate(BUTTERFLIES):
            x = 150 + i * 200
            butterfly(c, x, 210, colour, shape, 1.6)
            c.solid(rect(x - 64, 340, 128, 70, 4), WHITE, outline=2)
            if read:
                # Four little wheels, the one that the butterfly sets filled in.
                for place in range(1, 5):
                    u = x - 56 + (place - 1) * 29
                    if place == wheel:
                        c.fill(rect(u, 354, 25, 42, 4), INK)
                    else:
                        c.line(rect(u + 1.5, 355.5, 22, 39, 4), INK, 3)
            else:
                c.line(f"M{x - 40} 375h80", dark(WHITE, 0.5), 3, 0.8)
        c.fill("M60 60L300 60L60 300Z", WHITE, 0.18)
        c.line(rect(50, 50, 800, 420), dark(WALNUT, 0.3), 4)


picture("rooms/j_3/case.svg", 300, 174, big=False, read=False)(case)
picture("rooms/j_3/case_big.svg", 900, 520, big=True, read=False)(case)
picture("rooms/j_3/case_read.svg", 900, 520, big=True, read=True)(case)


@picture("rooms/j_3/glass_mounted.svg", 130, 130)
def glass_mounted(c):
    """The magnifier clamped to the case's frame on a brass arm."""
    c.tube("M20 120L60 70", BRASS, 8, 3)
    c.solid(circle(78, 50, 40), BRASS, outline=3)
    c.fill(circle(78, 50, 30), "#d9eef2", 0.7)
    c.shine(arc(78, 50, 22, 200, 260), 4, 0.9)


@picture("rooms/j_3/quilt.svg", 660, 180)
def quilt(c):
    shape = rect(8, 8, 644, 164, 8)
    c.fill(shape, QUILT)
    c.line("".join(f"M{x} 8V172" for x in range(50, 652, 42)), light(QUILT, 0.25), 6, 0.7)
    c.line("M8 60H652M8 120H652", dark(QUILT, 0.2), 3, 0.7)
    c.line(shape, INK, 3)


def tray(c, done):
    """A shallow tray of acorns, leaves and berries, its little jar full once it is sorted."""
    c.shadow(110, 74, 100, 8)
    c.solid(rect(10, 20, 200, 54, 8), OAK, 5)
    c.solid(rect(20, 28, 150, 38, 4), "#e8dcc0", 3, 3, sunken=True)
    for i, colour in enumerate((OCHRE, GREEN, RED, "#b28b6a", OCHRE, GREEN)):
        c.fill(circle(34 + i * 24, 47, 8), colour)
    c.solid("M178 24h22v44h-22z", GLASS, outline=2.5)
    c.fill("M180 48h18v18h-18z" if not done else "M180 28h18v38h-18z", OCHRE)


picture("rooms/j_3/tray.svg", 220, 90, done=False)(tray)
picture("rooms/j_3/tray_done.svg", 220, 90, done=True)(tray)


def jigsaw(c, done):
    """The twins' jigsaw in its little frame: a balloon over green hills, muddled until it is put
    together."""
    c.shadow(110, 84, 100, 8)
    c.solid(rect(20, 10, 180, 76, 6), OAK, 5)
    sky, hill, balloon = "#a8d4ec", "#7fb069", "#d8553f"
    # Three by three pieces, 52 by 20 each, at their places or muddled.
    cells = [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (1, 2), (2, 2)]
    order = range(9) if done else (4, 0, 2, 7, 8, 1, 6, 3, 5)
    for place, piece in enumerate(order):
        x, y = 32 + cells[place][0] * 52, 18 + cells[place][1] * 20
        px, py = cells[piece]
        c.fill(rect(x, y, 52, 20), hill if py == 2 else sky)
        if (px, py) == (1, 0):
            c.fill(circle(x + 26, y + 14, 9), balloon)
        if (px, py) == (1, 1):
            c.fill(rect(x + 21, y + 2, 10, 8, 2), "#8a5a30")
    c.line("M84 18V78M136 18V78M32 38H188M32 58H188", dark(OAK, 0.3), 2, 0.8)
    c.line("M32 18H188V78H32Z", INK, 3)


picture("rooms/j_3/jigsaw.svg", 220, 100, done=False)(jigsaw)
picture("rooms/j_3/jigsaw_done.svg", 220, 100, done=True)(jigsaw)


def box(c, open_):
    c.shadow(90, 84, 80, 8)
    c.solid(rect(14, 36, 152, 48, 6), MAHOGANY, 5)
    if open_:
        c.solid("M14 36L30 6H150L166 36Z", dark(MAHOGANY, 0.2), outline=3)
        c.fill(rect(24, 40, 132, 10), "#3a2420")
    else:
        c.solid(rect(10, 22, 160, 18, 5), light(MAHOGANY, 0.1), 4)
        for i in range(4):
            c.solid(rect(50 + i * 22, 50, 16, 22, 3), BRASS, outline=2)


picture("rooms/j_3/box.svg", 180, 90, open_=False)(box)
picture("rooms/j_3/box_open.svg", 180, 90, open_=True)(box)


@picture("rooms/j_3/lid.svg", 720, 230)
def lid(c):
    """The box's lid, inlaid with four sums of butterflies, two by two."""
    c.solid(rect(10, 10, 700, 210, 14), light(MAHOGANY, 0.1), 6)
    looks = {name: (colour, shape) for name, colour, shape, *_ in BUTTERFLIES}
    brass = light(BRASS, 0.1)
    for i, pair in enumerate(SUMS):
        x, y = 190 + (i % 2) * 340, 66 + (i // 2) * 98
        for u, name in zip((x - 118, x - 8), pair):
            butterfly(c, u, y, *looks[name], 0.66)
        c.line(f"M{x - 72} {y}h20M{x - 62} {y - 10}v20", brass, 5)
        c.line(f"M{x + 46} {y - 6}h22M{x + 46} {y + 6}h22", brass, 5)
        c.text(str(sum(NUMBERS[name] for name in pair)), x + 104, y, 44, brass, 6)
    c.line("M360 26V204M26 115H694", dark(MAHOGANY, 0.2), 3, 0.7)
