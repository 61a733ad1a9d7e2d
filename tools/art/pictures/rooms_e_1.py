"""The powder room: a curtained alcove of hooks, a vanity, an embroidered sampler, a toy chest and
a clockwork dancer. Draw it with tools/art/draw.py rooms/e_1/ and commit both."""

from kit import *
from pictures import wings

# What hangs in the alcove, left to right; the sampler shows where each points.
HOOKS = ("glove", "shoe", "hat", "fan")
PETAL = "#f3ecd8"


def rose(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid(circle(0, 0, 20), RED, 4, 3)
        c.line("M2 2C-4 2-4-6 2-6C9-6 10 4 2 8C-8 12-12-2-6-10C0-16 14-14 16 0", dark(RED, 0.45), 3)


def daisy(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.flat("".join(ellipse(*polar(0, 0, 13, a), 8, 8) for a in range(0, 360, 45)), PETAL, 2.5)
        c.flat(circle(0, 0, 8), YELLOW, 2.5)


def tulip(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid("M-17-16L-8-4L0-20L8-4L17-16Q20 16 0 20Q-20 16-17-16Z", ORANGE, 4, 3)


def glove(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid("M-18 44V4L-30-14Q-30-24-20-18L-16-12V-40Q-16-48-9-48Q-4-48-4-40V-44Q-4-52 3-52"
                "Q10-52 10-44V-40Q10-48 17-48Q24-48 24-40V44Z", CREAM, 5, 3)
        c.line("M-18 34H24", ROSE, 5)


def shoe(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.line("M24 14L30 40", INK, 6)
        c.solid("M-44 20Q-44 2-26 0L-6-2Q14-28 30-30Q40-30 38 10L30 14Q6 14-6 28L-36 30Q-44 30-44 20Z",
                RED, 5, 3)
        c.fill(circle(-20, 12, 5), GOLD)


def hat(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid(ellipse(0, 18, 56, 14), PLUM, 4, 3)
        c.solid("M-32 16Q-34-30 0-32Q34-30 32 16Z", PLUM, 5, 3)
        c.fill(rect(-32, 0, 64, 12), ROSE)
        for i, dx in enumerate((-22, -9, 4, 17, 29)):
            daisy(c, dx, -4 - (i % 2) * 12, 0.55)


def fan(c, x, y, size=1):
    with c.at(x, y, scale=size):
        ribs = [polar(0, 30, 62, a) for a in range(-160, -15, 18)]
        c.solid(f"M0 30L{ribs[0][0]:.1f} {ribs[0][1]:.1f}" + "".join(
            f"Q{polar(0, 30, 70, -151 + i * 18)[0]:.1f} {polar(0, 30, 70, -151 + i * 18)[1]:.1f}"
            f" {p[0]:.1f} {p[1]:.1f}" for i, p in enumerate(ribs[1:])) + "Z", ROSE, 4, 3)
        c.line("".join(f"M0 30L{p[0]:.1f} {p[1]:.1f}" for p in ribs), dark(ROSE, 0.4), 2.5)
        c.solid(circle(0, 30, 7), GOLD, 2, 2.5)


SHAPES = {"glove": glove, "shoe": shoe, "hat": hat, "fan": fan}


@picture("rooms/e_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.dressing_skin(c, panels=range(500, wings.WIDTH, 500))
    # The alcove of hooks, a deep arched recess with a brass rail, on the left.
    left, right = wings.px(-13.8, 0)[0], wings.px(-9.8, 0)[0]
    recess = f"M{left} {wings.FLOOR}V300Q{left} 150 {(left + right) / 2} 150Q{right} 150 {right} 300V{wings.FLOOR}Z"
    c.fill(recess, dark(wings.PLUM_WALL, 0.45))
    c.fill(f"M{left} 300Q{left} 150 {(left + right) / 2} 150Q{right} 150 {right} 300V380H{left}Z", wings.GLOOM, 0.35)
    c.line(recess, wings.GILT, 9, 0.9)
    c.tube(f"M{left + 16} 462H{right - 16}", BRASS, 10, 3)
    wings.lighting(c, wings.DRESSING_LIGHT)


@picture("rooms/e_1/rack.svg", 340, 240)
def rack(c):
    for i, name in enumerate(HOOKS):
        x = 50 + i * 80
        c.tube(f"M{x} 10V34", dark(BRASS, 0.2), 7, 2.5)
        c.line(f"M{x} 34L{x} 60", INK, 3)
        SHAPES[name](c, x, 118, 0.95)


@picture("rooms/e_1/roses.svg", 160, 240)
def roses(c):
    c.shadow(80, 230, 44, 6)
    c.line("M80 150L52 50M80 150L80 34M80 150L110 56", GREEN, 5)
    for x, y in ((52, 50), (80, 34), (110, 56)):
        rose(c, x, y, 1.05)
    c.solid("M56 132H104L96 226H64Z", GLASS, 4, 3)
    c.fill("M64 140H72L68 214H66Z", WHITE, 0.6)


@picture("rooms/e_1/tulips.svg", 160, 260)
def tulips(c):
    c.shadow(80, 250, 52, 7)
    c.line("M80 170Q60 120 56 70M80 170Q96 110 108 56", GREEN, 6)
    c.fill("M70 150Q40 130 44 96Q64 120 72 146Z", GREEN)
    tulip(c, 56, 62, 1.2)
    tulip(c, 108, 50, 1.2)
    c.solid("M40 166H120L108 246H52Z", COPPER, 5, 3)
    c.line("M44 184H116", dark(COPPER, 0.3), 4)


def compass(c, size):
    """The sampler's rose of arrows: a thing stitched at the end of each, so that it points there."""
    c.line(f"M0 {-size * 0.62}V{size * 0.62}M{-size * 0.62} 0H{size * 0.62}", RED, size * 0.04)
    for turn in (0, 90, 180, 270):
        with c.at(0, 0, turn):
            c.fill(f"M{size * 0.72} 0L{size * 0.58} {-size * 0.07}V{size * 0.07}Z", RED)
    c.solid(circle(0, 0, size * 0.07), GOLD, 2, 2)
    for name, (dx, dy) in zip(("fan", "glove", "shoe", "hat"), ((0, -1), (1, 0), (0, 1), (-1, 0))):
        SHAPES[name](c, dx * size * 0.88, dy * size * 0.88, size / 230)


@picture("rooms/e_1/sampler.svg", 240, 260)
def sampler(c):
    c.cast(rect(14, 14, 212, 232, 10), 8)
    c.solid(rect(14, 14, 212, 232, 10), wings.GILT, 6, 3)
    c.solid(rect(32, 32, 176, 196, 6), LINEN, 3, 3, sunken=True)
    with c.at(120, 130):
        compass(c, 84)


@picture("rooms/e_1/sampler_big.svg", 760, 640)
def sampler_big(c):
    c.cast(rect(60, 20, 640, 600, 20), 10)
    c.solid(rect(60, 20, 640, 600, 20), wings.GILT, 10, 4)
    c.solid(rect(96, 56, 568, 528, 12), LINEN, 5, 3, sunken=True)
    c.line(rect(116, 76, 528, 488, 8), ROSE, 4, 0.7)
    with c.at(380, 320):
        compass(c, 220)


def dancer_figure(c, wound):
    c.shadow(100, 290, 70, 8)
    c.solid(ellipse(100, 258, 74, 26), dark(PLUM, 0.1), 6)
    c.solid(rect(26, 232, 148, 30, 10), PLUM, 5)
    c.line("M40 247H160", wings.GILT, 4)
    c.tube("M100 232V206", BRASS, 8, 2.5)
    # The dancer, on her toes, arms in a ring over her head.
    c.line("M100 206L92 170M100 206L112 172", CREAM, 7)
    c.solid("M62 176Q100 150 138 176Q118 186 100 186Q82 186 62 176Z", ROSE, 4, 3)
    c.solid("M88 168L84 120Q100 108 116 120L112 168Z", ROSE, 4, 3)
    c.line("M86 124Q58 90 84 60M114 124Q142 90 116 60", CREAM, 6)
    c.solid(circle(100, 96, 17), CREAM, 4, 3)
    c.fill(ellipse(100, 80, 15, 8), dark(OCHRE, 0.4))
    if wound:
        c.tube("M150 236L176 226", BRASS, 6, 2.5)
        c.solid("M170 212Q192 204 188 226Q186 244 168 236Z", BRASS, 3, 2.5)


@picture("rooms/e_1/dancer.svg", 200, 300, wound=False)
@picture("rooms/e_1/dancer_wound.svg", 200, 300, wound=True)
def dancer(c, wound):
    dancer_figure(c, wound)


def pad(c, lit):
    c.shadow(110, 122, 90, 8)
    c.solid("M30 40Q30 14 110 14Q190 14 190 40V86Q190 112 160 112H60Q30 112 30 86Z", ROSE, 6)
    c.solid("M96 36H124V54H142V74H124V92H96V74H78V54H96Z", PLUM, 3, 3)
    for x, y in ((110, 24), (152, 64), (110, 104), (68, 64)):
        c.flat(circle(x, y, 5), GREEN if lit else dark(IRON, 0.3), 2)


@picture("rooms/e_1/pad.svg", 220, 130, lit=False)
@picture("rooms/e_1/pad_lit.svg", 220, 130, lit=True)
def pad_picture(c, lit):
    pad(c, lit)


def jewel_box(c, open_):
    c.shadow(110, 152, 96, 8)
    if open_:
        c.solid("M22 62L40 10H180L198 62Z", dark(PLUM, 0.1), 5)
        c.solid("M40 56L52 22H168L180 56Z", ROSE, 3, 3, sunken=True)
    c.solid(rect(20, 62, 180, 84, 10), PLUM, 6)
    c.line("M32 78H188", wings.GILT, 4)
    c.solid(rect(56, 94, 108, 40, 6), wings.GILT, 3, 3)
    for i, (flower, digit) in enumerate(((rose, "3"), (daisy, "5"), (tulip, "2"))):
        x = 76 + i * 34
        c.solid(rect(x - 12, 102, 24, 26, 3), CREAM, 2, 2, sunken=True)
        if open_:
            c.text(digit, x, 115, 16, INK, 3)
        flower(c, x, 88, 0.4)
    if not open_:
        c.solid(rect(20, 46, 180, 22, 8), light(PLUM, 0.1), 4)


@picture("rooms/e_1/jewel_box.svg", 220, 170, open_=False)
@picture("rooms/e_1/jewel_box_open.svg", 220, 170, open_=True)
def jewel_box_picture(c, open_):
    jewel_box(c, open_)


@picture("rooms/e_1/wheel_labels.svg", 600, 130)
def wheel_labels(c):
    """The plates above the jewel box's three wheels: a rose, a daisy and a tulip."""
    for x, flower in zip((125, 300, 475), (rose, daisy, tulip)):
        c.solid(rect(x - 56, 12, 112, 106, 16), CREAM, 4, 3)
        flower(c, x, 65, 1.7)


@picture("rooms/e_1/chevron.svg", 140, 120)
def chevron(c):
    """Two arrows on the floor, pointing on past the edge of the screen."""
    for x in (22, 70):
        c.solid(f"M{x} 14L{x + 44} 60L{x} 106L{x + 12} 60Z", LAMPLIGHT, 3, 3)
