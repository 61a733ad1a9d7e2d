"""What only the conservatory (b_1) has: a clockwork bird in parts, and its surroundings."""

from kit import *
from pictures.prop_parts import board, leaf, pedestal, pot


def part(name, width, height, x, y):
    """A part of the bird, which turns about the joint at (x, y)."""

    def register(draw):
        def jointed(c):
            c.attributes["data-pivot"] = f"{x / width:.3g} {1 - y / height:.3g}"
            draw(c)

        return picture(f"rooms/b_1/bird_{name}.svg", width, height)(jointed)

    return register


@part("body", 170, 190, 85, 70)
def body(c):
    c.tube("M74 120V176H58M74 176H92M102 120V176H120", BRASS, 5, 3)
    c.solid("M10 62C40 50 70 8 116 12C170 20 176 110 110 132C60 144 22 110 10 62Z", TEAL)
    c.solid("M128 40C166 60 156 116 108 128C96 100 104 60 128 40Z", GOLD, 4, 3)
    for x, y in ((126, 62), (119, 84), (118, 106)):
        c.rivet(x, y, 4)


@part("head", 110, 130, 50, 112)
def head(c):
    for angle in (-140, -112, -84):
        leaf(c, 52, 50, 44, angle, COPPER, 0.25)
    c.solid("M86 62L108 80L86 86Z", ORANGE, 2, 3)
    c.solid(circle(52, 80, 40), TEAL)


@part("jaw", 36, 24, 6, 8)
def jaw(c):
    c.solid("M4 4L30 4L4 18Z", ORANGE, 2, 3)


@picture("rooms/b_1/bird_eye.svg", 36, 36, is_open=True)
@picture("rooms/b_1/bird_eye_shut.svg", 36, 36, is_open=False)
def eye(c, is_open):
    c.flat(circle(18, 18, 14), WHITE if is_open else BRASS, 3)
    if is_open:
        c.rivet(20, 18, 7, INK)
    else:
        c.line("M7 18Q18 28 29 18", INK, 3)


@part("wing", 140, 90, 112, 36)
def wing(c):
    for angle, length in ((156, 88), (168, 102), (180, 106)):
        leaf(c, 112, 36, length, angle, COPPER, 0.2)
    c.gear(110, 38, 24, 9, BRASS, spokes=0)


@part("tail", 130, 100, 122, 50)
def tail(c):
    for angle, colour in ((162, BLUE), (198, BLUE), (180, GOLD)):
        leaf(c, 122, 50, 116, angle, colour, 0.17)


@part("key", 90, 90, 45, 84)
def key(c):
    c.tube("M45 82V34", GOLD, 8, 3)
    for x in (25, 65):
        c.solid(circle(x, 28, 20) + circle(x, 28, 8), GOLD, 3, 3)


@picture("rooms/b_1/perch.svg", 240, 340)
def perch(c):
    pedestal(c, 120, 30, 326, 150, STONE)
    c.solid(rect(14, 10, 212, 28, 10), light(STONE))


@picture("rooms/b_1/bubble.svg", 190, 190)
def bubble(c):
    c.solid(circle(20, 170, 10), WHITE, 2, 3)
    c.solid(circle(44, 146, 15), WHITE, 2, 3)
    c.solid(circle(116, 74, 68), WHITE, 4)


@picture("rooms/b_1/shake_sign.svg", 220, 280)
def shake_sign(c):
    c.shadow(110, 268, 50, 8)
    board(c, 98, 150, 24, 120, OAK)
    board(c, 8, 8, 204, 160, PINE, 12)
    c.solid(rect(20, 20, 180, 136, 8), CREAM, 3, 3, sunken=True)
    with c.at(110, 140, 10):
        c.tube("M0 0V-50", WALNUT, 8, 3)
        c.solid(circle(0, -72, 34), GREEN, 4, 3)
    for flip in (False, True):
        with c.at(110, 76, flip=flip):
            c.line(arc(0, 0, 50, -35, 25) + arc(0, 0, 62, -25, 18), INK, 3)
            c.symbol("arrow", 54, 52, 46, RED)


@picture("rooms/b_1/seed_tray.svg", 300, 170)
def seed_tray(c):
    for i, height in enumerate((54, 20, 70, 36)):
        x = 54 + 64 * i
        c.tube(f"M{x} 100v{-height}", GREEN, 4, 2)
        for angle in (-150, -30):
            leaf(c, x, 104 - height, 30, angle)
        pot(c, x, 150, 54, 50)
    board(c, 10, 130, 280, 34, SAGE)


@picture("rooms/b_1/fronds.svg", 520, 300)
def fronds(c):
    for angle in (-165, -15, -140, -40, -115, -65, -90):
        leaf(c, 260, 310, c.random.uniform(225, 265), angle, mix(FOREST, GREEN, c.random.random() / 2), 0.2)
