"""The tea room: a bay with a window seat, a three-pan spice balance, and a portable set.

Draw it with tools/art/draw.py rooms/d_2/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import jar, plate

COFFEE, BANANA, COCOA = "#5a3a28", "#f2cf4a", "#6b3b2a"
# The paper gives each programme's channel as two things of the dresser, to be counted: the tens
# and the ones. The dresser holds five plates, four jars and four cups, so the cookery programme
# (the cake) is on 54, as rooms/d_2/room.items.json sets the dials.
LISTINGS = (("ship", "cup", "jar"), ("cake", "plate", "cup"), ("ball", "jar", "plate"))
# The cookery programme weighs the goods against one another, and the maker's plate on the balance
# weighs the bananas against one weight: so coffee takes two, bananas one and chocolate three.
RELATIONS = ((("coffee",), ("bananas", "bananas")), (("chocolate",), ("coffee", "bananas")))
UNIT = (("bananas",), ("weight",))


@picture("rooms/d_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.parlour_skin(c, 700)
    # The bay: three tall lights with a seat below, set back into the wall.
    left, right = wings.px(-3.6, 0)[0], wings.px(3.6, 0)[0]
    c.fill(rect(left - 30, 150, right - left + 60, 560), wings.GLOOM, 0.35)
    c.solid(rect(left - 20, 170, right - left + 40, 40, 6), wings.PARLOUR_WOOD, 6)
    for i in range(3):
        x = left + 20 + i * (right - left - 40) / 3
        w = (right - left - 40) / 3 - 20
        c.solid(arch(x, 220, w, 400, 80), dark(wings.PARLOUR_WOOD, 0.1), 6)
        c.flat(arch(x + 16, 236, w - 32, 370, 70), c.linear(0, 236, 0, 606, "#d7ecf0", "#f6e6bf"), 3)
        c.line(f"M{x + w / 2} 250V606M{x + 16} 420H{x + w - 16}", wings.PARLOUR_WOOD, 7)
        c.shine(f"M{x + 40} 560L{x + w - 40} 300", 10, 0.35)
    # The window seat and its cushions.
    c.solid(rect(left - 20, 620, right - left + 40, 44, 6), light(wings.PARLOUR_WOOD, 0.05), 6)
    c.solid(rect(left, 664, right - left, 150, 4), wings.PARLOUR_WOOD, 6)
    for x in range(int(left) + 30, int(right) - 100, 170):
        c.solid(rect(x, 578, 130, 50, 20), "#b9563f" if x % 340 < 170 else TEAL, 5, 3)
    # A plate rail round the rest of the room.
    for x0, x1 in ((0, left - 40), (right + 40, wings.WIDTH)):
        c.solid(rect(x0, 300, x1 - x0, 16, 3), wings.PARLOUR_WOOD, 4)
        for x in range(int(x0) + 90, int(x1) - 60, 260):
            c.solid(ellipse(x, 262, 46, 46), CREAM, 4, 3)
            c.line(ellipse(x, 262, 32, 32), BLUE, 4, 0.8)
    wings.lighting(c)


def pan(c, x, y):
    c.line(f"M{x} {y - 70}L{x - 46} {y}M{x} {y - 70}L{x + 46} {y}", dark(BRASS, 0.3), 3)
    c.solid(f"M{x - 56} {y}H{x + 56}Q{x + 48} {y + 30} {x} {y + 30}Q{x - 48} {y + 30} {x - 56} {y}Z", BRASS, 5, 3)


# The pans hang at these points of the balance's canvas.
PANS = ((90, 200), (250, 200), (410, 200))


@picture("rooms/d_2/balance.svg", 500, 320)
def balance(c):
    c.shadow(250, 306, 150, 10)
    c.solid(rect(170, 270, 160, 36, 8), dark(WALNUT, 0.1), 6)
    c.solid(rect(236, 80, 28, 196, 6), BRASS, 6)
    c.tube("M70 100Q250 70 430 100", dark(BRASS, 0.1), 12, 3)
    c.solid(circle(250, 82, 20), GOLD, 5, 3)
    for x, y in PANS:
        c.rivet(x, y - 100 + (8 if x != 250 else -10), 7, GOLD)
        with c.at(0, -30):
            pan(c, x, y)


def coffee_tin(c, x, y, s=1):
    with c.at(x, y, scale=s):
        c.solid(rect(-34, -40, 68, 80, 8), RED, 5, 3)
        c.solid(rect(-38, -48, 76, 14, 5), dark(RED, 0.3), 3, 3)
        c.solid(circle(0, 2, 18), CREAM, outline=3)
        c.solid(ellipse(0, 2, 7, 10), COFFEE, outline=0)
        c.line("M0-6V10", CREAM, 2)


def bananas(c, x, y, s=1):
    with c.at(x, y, scale=s):
        for turn in (-18, 0, 18):
            with c.at(0, 0, turn):
                c.solid("M-40-10Q0 40 44-12Q42 4 34 10Q0 36-34 4Z", BANANA, 4, 3)
        c.solid(rect(38, -22, 12, 16, 3), dark(GREEN, 0.3), outline=2.5)


def chocolate(c, x, y, s=1):
    with c.at(x, y, scale=s, turn=-12):
        c.solid(rect(-44, -26, 88, 52, 5), COCOA, 4, 3)
        c.line("M-44-2H44M-15-26V26M15-26V26", dark(COCOA, 0.4), 3)
        c.solid("M-44 4H10L-6 26H-44Z", "#d9c9ee", 3, 3)


GOODS = {"coffee": coffee_tin, "bananas": bananas, "chocolate": chocolate}


for _name, _draw in GOODS.items():
    picture(f"rooms/d_2/{_name}.svg", 130, 130, draw=_draw)(lambda c, draw: draw(c, 65, 65))


def weights(c, count, x=60, y=60, size=1):
    """Brass weights standing in a row, `count` of them."""
    for i in range(count):
        u = x + (i - (count - 1) / 2) * 30 * size
        with c.at(u, y, scale=size):
            c.solid("M-12 20H12L9-10H-9Z", BRASS, 3, 2.5)
            c.solid(rect(-5, -18, 10, 9, 3), dark(BRASS, 0.2), 2, 2)


# The pans' pictures in the room: none to three weights.
for _count in range(4):
    picture(f"rooms/d_2/weights/{_count}.svg", 120, 120, count=_count)(lambda c, count: weights(c, count))


def wheel_face(c, count):
    """A face of the selector's wheels: the weights on a little stand, which shows bare for none, so
    that no face is an empty window."""
    c.solid(rect(14, 82, 92, 12, 4), dark(BRASS, 0.15), 3, 2.5)
    weights(c, count, 60, 60)


for _count in range(4):
    picture(f"rooms/d_2/wheel/{_count}.svg", 120, 120, count=_count)(wheel_face)


@picture("rooms/d_2/portable.svg", 260, 230)
def portable(c):
    case = "#c9b79a"
    c.shadow(130, 222, 110, 8)
    c.tube("M70 40L40 4M190 40L220 4", SILVER, 5, 2.5)
    c.solid(rect(16, 36, 228, 180, 28), case, 8)
    c.solid(rect(32, 52, 152, 126, 24), dark(IRON, 0.3), 6, 3, sunken=True)
    c.solid(rect(40, 60, 136, 110, 20), "#3c4a4a", 3, 3)
    c.shine("M58 82Q80 70 110 70", 5, 0.35)
    c.fill("".join(rect(196, y, 34, 6, 2) for y in range(60, 130, 14)), dark(case, 0.4))
    c.solid(circle(213, 156, 13), dark(case, 0.3), 4, 3)
    c.solid(circle(213, 190, 9), RED, 3, 2.5)


SCREEN = rect(40, 60, 136, 110, 20)


def beam(c, x, y, left, right, size=1, things=1):
    """A little balance standing level: the things of `left` on one pan, those of `right` on the
    other, drawn `things` times their usual size."""
    with c.at(x, y, scale=size):
        c.solid("M-10 60H10L6-40H-6Z", BRASS, 3, 2.5)
        c.solid(rect(-40, 56, 80, 14, 4), dark(BRASS, 0.2), 3, 2.5)
        c.tube("M-130-40H130", dark(BRASS, 0.1), 9, 2.5)
        c.solid(circle(0, -40, 10), GOLD, 3, 2.5)
        for side, load in ((-1, left), (1, right)):
            u = 100 * side
            c.line(f"M{u} -40L{u - 48} 20M{u} -40L{u + 48} 20", dark(BRASS, 0.3), 2.5)
            c.solid(f"M{u - 58} 20H{u + 58}Q{u + 48} 42 {u} 42Q{u - 48} 42 {u - 58} 20Z", BRASS, 4, 2.5)
            for i, name in enumerate(load):
                v = u + (i - (len(load) - 1) / 2) * 48
                if name == "weight":
                    weights(c, 1, v, 22 - 20 * things, 1.3 * things)
                else:
                    GOODS[name](c, v, 20 - 26 * things, (0.5 if len(load) > 1 else 0.62) * things)


def recipe(c, x, y, scale):
    """The cookery programme: the goods weighed against one another, each pair level."""
    with c.at(x, y, scale=scale):
        c.fill(rect(0, 0, 600, 400, 36), c.linear(0, 0, 0, 400, "#f7e9c6", "#e9cf98"))
        for row, (left, right) in enumerate(RELATIONS):
            beam(c, 300, 120 + row * 180, left, right)


@picture("rooms/d_2/screen_recipe.svg", 260, 230)
def screen_recipe(c):
    c.fill(SCREEN, "#f2dfb2")
    recipe(c, 44, 65, 0.213)


@picture("rooms/d_2/screen_big.svg", 700, 500)
def screen_big(c):
    """The set's screen, close to: the programme in its bezel."""
    case = "#c9b79a"
    c.solid(rect(6, 6, 688, 488, 60), case, 8)
    c.solid(rect(34, 34, 632, 432, 46), dark(IRON, 0.3), 6, 3, sunken=True)
    recipe(c, 50, 50, 1)
    c.shine("M84 96Q150 64 240 62", 8, 0.3)


@picture("rooms/d_2/maker_plate.svg", 260, 220)
def maker_plate(c):
    """The balance maker's plate: a bunch of bananas weighs as one of its weights."""
    c.cast(rect(8, 8, 240, 200, 16), 5)
    c.solid(rect(8, 8, 240, 200, 16), BRASS, 5)
    c.solid(rect(22, 22, 212, 172, 10), light(PARCHMENT, 0.2), 3, 2.5, sunken=True)
    for x, y in ((22, 22), (234, 22), (22, 194), (234, 194)):
        c.screw(x, y, 6)
    beam(c, 128, 120, *UNIT, 0.62, 2.1)


@picture("rooms/d_2/tuner.svg", 1100, 700)
def tuner(c):
    """The set's tuning panel: two channel dials, tens and ones, in the cabinet's front, with the
    speaker beside them and the lamp that lights on a picture."""
    case = "#c9b79a"
    c.solid(rect(4, 4, 1092, 692, 60), case, 12)
    c.solid(rect(40, 40, 760, 620, 30), light(case, 0.12), 5, sunken=True)
    for x in (240, 600):
        c.solid(circle(x, 320, 170), dark(case, 0.35), 8, sunken=True)
        c.solid(f"M{x - 22} 118L{x + 22} 118L{x} 156Z", RED, 4)
    c.solid(rect(840, 60, 220, 290, 30), dark(case, 0.25), 5, sunken=True)
    c.fill("".join(rect(866, y, 168, 12, 5) for y in range(88, 330, 28)), dark(case, 0.6))
    c.solid(rect(840, 380, 220, 260, 30), dark(case, 0.15), 5, sunken=True)
    c.symbol("bolt", 950, 600, 40, dark(case, 0.5))


def cup(c, x, y, size):
    with c.at(x, y, -35, size / 40):
        c.solid("M-20 -16H20C20 28 -20 28 -20 -16Z", WHITE, 4, 3)
        c.line("M-16 -7H16", BLUE, 3)
    c.tube(circle(x + 12 * size / 40, y - 14 * size / 40, 8 * size / 40), WHITE, 4, 2)


def dresser_thing(c, name, x, y):
    """A thing of the dresser, drawn as the dresser holds it."""
    if name == "plate":
        plate(c, x, y, 34)
    elif name == "jar":
        jar(c, x, y + 30, 44, 58, dark(LINEN, 0.25))
    else:
        cup(c, x, y + 4, 44)


def programme(c, name, x, y):
    if name == "ship":
        c.solid(f"M{x - 36} {y}H{x + 36}L{x + 24} {y + 18}H{x - 24}Z", BLUE, 3, 2.5)
        c.solid(f"M{x - 4} {y - 4}V{y - 46}L{x + 26} {y - 8}Z", WHITE, 3, 2.5)
    elif name == "cake":
        c.solid(rect(x - 34, y - 20, 68, 40, 6), ROSE, 3, 2.5)
        c.solid(rect(x - 34, y - 28, 68, 12, 6), CREAM, 3, 2.5)
        c.solid(circle(x, y - 36, 8), RED, 3, 2.5)
    else:
        c.solid(circle(x, y - 8, 28), WHITE, 3, 2.5)
        c.symbol("star", x, y - 8, 24, INK)


@picture("rooms/d_2/paper.svg", 180, 120)
def paper(c):
    sheet = "M14 30L150 10L168 92L32 112Z"
    c.cast(sheet, 5)
    c.solid(sheet, LINEN, outline=3)
    c.line("M40 44L140 30M44 60L144 46M48 76L110 67", dark(LINEN, 0.4), 4)


@picture("rooms/d_2/guide.svg", 900, 560)
def guide(c):
    """The evening's listing: each programme, and its channel as two things to count."""
    c.cast(rect(20, 20, 860, 520, 10), 10)
    c.solid(rect(20, 20, 860, 520, 10), LINEN, outline=4)
    c.line("M60 90H840", INK, 5)
    c.line("M60 100H840", INK, 2)
    for row, (name, tens, ones) in enumerate(LISTINGS):
        y = 180 + row * 130
        programme(c, name, 170, y + 10)
        c.line(f"M260 {y}H520", dark(LINEN, 0.35), 3)
        for x, thing in ((620, tens), (750, ones)):
            c.solid(rect(x - 56, y - 50, 112, 100, 10), WHITE, 3, 3)
            dresser_thing(c, thing, x, y)
