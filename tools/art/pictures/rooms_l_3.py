"""The water-clock room: a loose block over a bell's gear train, a baboon of stone whose base opens
at the bell, a winch over the well that a weight drives, four vessels of the water clock with their
levels, a niche for the tablet that orders them, and a chest locked by wheels.

Draw it with tools/art/draw.py rooms/l_3/ and commit both."""

from kit import *
from pictures import wing_l, wings

# The vessels on the shelf, left to right, each with its sign and the mark its water stands at.
VESSELS = (("drop", wing_l.LAPIS, 2), ("crown", wing_l.TOMB_OCHRE, 4), ("triangle", wing_l.TOMB_RED, 1), ("diamond", GREEN, 3))
# The tablet's order of the signs: the chest's wheels, left to right, take their levels.
TABLET = ("crown", "triangle", "diamond", "drop")
LEVELS = {sign: level for sign, _, level in VESSELS}
COLOURS = {sign: colour for sign, colour, _ in VESSELS}
CODE = [LEVELS[sign] for sign in TABLET]
CEDAR = "#8c5430"


@picture("rooms/l_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_l.skin(c)
    # The dark recess behind the loose block, with the axles of the bell's train.
    x, y = wings.px(-8, 1.2)
    c.solid(rect(x - 130, y - 70, 260, 140, 6), "#2a1d18", 4, 3, sunken=True)
    # A star ceiling painted in a band, with the hours of the night.
    c.fill(rect(0, 236, wings.WIDTH, 60), MIDNIGHT, 0.85)
    c.fill(wings.stamp(wings.SPARKLE, ((u, 266) for u in range(40, wings.WIDTH, 120))), GOLD, 0.8)
    # A shelf for the vessels, and the bell's bracket.
    sx, sy = wings.px(3.05, -0.95)
    c.solid(rect(sx - 260, sy, 520, 26, 4), CEDAR, 5, 3)
    for u in (sx - 220, sx + 220):
        c.solid(f"M{u - 12} {sy + 26}h24l-12 50z", CEDAR, 4, 3)
    bx, by = wings.px(-5.4, 3.4)
    c.solid(rect(bx - 70, by - 10, 140, 20, 4), dark(BRASS, 0.2), 4, 3)
    for u in (wings.px(-9.8, 0)[0], wings.px(0.2, 0)[0]):
        wing_l.sconce(c, u, 470)


@picture("rooms/l_3/block.svg", 270, 150)
def loose_block(c):
    """A sandstone block that stands a finger proud of the wall, with a crack round it."""
    c.cast(rect(10, 10, 250, 130, 4), 6)
    c.solid(rect(10, 10, 250, 130, 4), light(wing_l.SANDSTONE, 0.08), 6)
    c.line("M30 40L60 52L70 80M200 110L230 96", dark(wing_l.SANDSTONE, 0.45), 3)
    c.symbol("bell", 135, 75, 50, dark(wing_l.SANDSTONE, 0.3))


def niche(c, turning):
    """The recess's gear train as the room sees it: bare screws, or wheels all in mesh."""
    c.solid(rect(5, 5, 250, 130, 6), "#2a1d18", 3, 3, sunken=True)
    c.gear(60, 70, 34, 10, COPPER, 0, 4, 2.5)
    c.gear(205, 70, 30, 9, BRASS, 0, 4, 2.5)
    for x in (100, 130, 165):
        c.fill(circle(x, 70, 6), STEEL)
    if turning:
        c.gear(96, 70, 14, 7, SILVER, 0, 0, 2)
        c.gear(128, 70, 24, 9, BRASS, 12, 4, 2)
        c.gear(164, 70, 16, 8, COPPER, 0, 0, 2)


picture("rooms/l_3/niche.svg", 260, 140, turning=False)(niche)
picture("rooms/l_3/niche_turning.svg", 260, 140, turning=True)(niche)


@picture("rooms/l_3/bell.svg", 140, 160)
def bell(c):
    c.line("M70 0V30", INK, 5)
    c.solid("M70 26C108 28 96 90 120 120H20C44 90 32 28 70 26Z", dark(BRASS, 0.05), 7)
    c.solid(circle(70, 134, 12), dark(BRASS, 0.3), outline=3)


def baboon(c, open_):
    """A seated baboon of stone on a base, whose front drops open at the bell."""
    c.shadow(120, 370, 100, 10)
    c.solid(rect(30, 230, 180, 140, 6), light(wing_l.SANDSTONE, 0.04), 7)
    c.line("M40 250H200M40 350H200", wing_l.LAPIS, 5)
    if open_:
        c.solid(rect(70, 268, 100, 72, 4), "#2a1d18", 3, 3, sunken=True)
        c.solid("M70 340H170L180 366H60Z", light(wing_l.SANDSTONE, 0.1), 4, 3)
    else:
        c.solid(rect(70, 268, 100, 72, 4), dark(wing_l.SANDSTONE, 0.12), 4, 3)
        c.symbol("bell", 120, 304, 40, dark(wing_l.SANDSTONE, 0.4))
    c.solid("M50 232Q40 120 120 100Q200 120 190 232Z", "#7e7b6e", 7)
    c.solid(circle(120, 78, 48), "#8a877a", 6)
    c.solid(ellipse(120, 96, 26, 20), "#6c695e", 4, 3)
    c.fill(circle(104, 70, 5), INK)
    c.fill(circle(136, 70, 5), INK)
    c.solid(circle(120, 22, 18), GOLD, outline=3)


picture("rooms/l_3/baboon.svg", 240, 380, open_=False)(baboon)
picture("rooms/l_3/baboon_open.svg", 240, 380, open_=True)(baboon)


@picture("rooms/l_3/weight.svg", 130, 130)
def weight(c):
    """A stone weight with a bronze ring to hang it by."""
    c.tube("M50 36Q65 6 80 36", dark(BRASS, 0.1), 8, 3)
    c.solid("M30 40H100L116 118H14Z", "#6c695e", 7)
    c.symbol("diamond", 65, 80, 28, dark("#6c695e", 0.4))


def winch(c, state):
    """A cedar frame over the well with its rope; later with the weight, and with the bucket up."""
    c.shadow(200, 352, 180, 12)
    c.solid(ellipse(200, 330, 150, 26), "#2a1d18", outline=3)
    c.solid("M50 330Q50 300 60 290H340Q350 300 350 330", light(wing_l.SANDSTONE, 0.05), 5, 3)
    for x in (60, 320):
        c.solid(rect(x, 40, 24, 260, 4), CEDAR, 5, 3)
    c.solid(rect(50, 40, 300, 28, 6), CEDAR, 5, 3)
    c.gear(110, 54, 30, 9, BRASS, 0, 4, 2.5)
    c.line("M200 68V" + ("150" if state == "up" else "320"), "#c9a46a", 5)
    c.solid(rect(180, 54, 40, 28, 6), dark(CEDAR, 0.2), 3, 3)
    if state in ("hung", "up"):
        c.line("M110 84V180", "#c9a46a", 4)
        with c.at(110, 200, scale=0.7):
            weight(c)
    if state == "up":
        c.solid("M170 150H230L222 210H178Z", CEDAR, 5, 3)
        c.line("M170 160H230", dark(BRASS, 0.2), 4)


picture("rooms/l_3/winch.svg", 400, 370, state="bare")(winch)
picture("rooms/l_3/winch_hung.svg", 400, 370, state="hung")(winch)
picture("rooms/l_3/winch_up.svg", 400, 370, state="up")(winch)


@picture("rooms/l_3/tablet.svg", 160, 120)
def tablet_item(c):
    c.shadow(80, 110, 60, 7)
    c.solid(rect(20, 16, 120, 90, 8), "#c9b48a", 6)
    for k in range(4):
        c.fill(circle(44 + 24 * k, 60, 7), dark("#c9b48a", 0.4))


def wall_niche(c, filled):
    """A framed niche in the wall, empty or holding the tablet with the signs in its order."""
    c.solid(rect(10, 10, 380, 170, 6), dark(wing_l.SANDSTONE, 0.25), 5, 3, sunken=True)
    c.line(rect(16, 16, 368, 158, 4), wing_l.TOMB_RED, 5)
    if filled:
        c.solid(rect(40, 30, 320, 130, 8), "#c9b48a", 6)
        for k, sign in enumerate(TABLET):
            x = 90 + 74 * k
            c.symbol(sign, x, 95, 50, COLOURS[sign], 2.5)
            if k:
                c.fill(f"M{x - 44} 88l12 7l-12 7z", INK)


picture("rooms/l_3/wall_niche.svg", 400, 190, filled=False)(wall_niche)
picture("rooms/l_3/wall_niche_tablet.svg", 400, 190, filled=True)(wall_niche)


@picture("rooms/l_3/vessels.svg", 520, 240)
def vessels(c):
    """The water clock's four vessels, marked from 1 at the foot to 5 at the brim."""
    for k, (sign, colour, level) in enumerate(VESSELS):
        x = 70 + 126 * k
        c.shadow(x, 232, 50, 6)
        c.solid(f"M{x - 46} 40H{x + 46}L{x + 36} 228H{x - 36}Z", "#efe2c6", 6)
        top = 210 - level * 32
        c.fill(f"M{x - 42 + (210 - top) * 0.05} {top}H{x + 42 - (210 - top) * 0.05}L{x + 36} 224H{x - 36}Z", SKY, 0.85)
        c.line(f"M{x - 42 + (210 - top) * 0.05} {top}H{x + 42 - (210 - top) * 0.05}", BLUE, 3)
        for mark in range(1, 6):
            y = 210 - mark * 32
            c.line(f"M{x - 40} {y}h14", INK, 3)
        for mark in range(1, 6):
            y = 210 - mark * 32
            for dot in range(mark):
                c.fill(circle(x + 12 + 9 * (dot % 3), y - 1 + 9 * (dot // 3), 3.6), INK)
        c.solid(circle(x, 24, 20), CREAM, outline=2.5)
        c.symbol(sign, x, 24, 28, colour)


def chest(c, open_):
    c.shadow(170, 214, 150, 10)
    c.solid(rect(30, 90, 280, 120, 8), light(wing_l.SANDSTONE, 0.02), 7)
    if open_:
        c.solid("M30 90L50 10H290L310 90Z", dark(wing_l.SANDSTONE, 0.1), 5, 3)
        c.solid(rect(46, 96, 248, 28, 4), "#2a1d18", 3, 3, sunken=True)
    else:
        c.solid("M20 90L40 56H300L320 90Z", wing_l.SANDSTONE, 6)
    c.line("M40 150H300", wing_l.LAPIS, 5)
    c.solid(rect(100, 120, 140, 60, 6), dark(BRASS, 0.1), 4, 3)
    for k in range(4):
        c.solid(rect(112 + 30 * k, 130, 22, 40, 4), CREAM, 3, 2.5, sunken=True)


picture("rooms/l_3/chest.svg", 340, 230, open_=False)(chest)
picture("rooms/l_3/chest_open.svg", 340, 230, open_=True)(chest)


@picture("rooms/l_3/chest_front.svg", 1000, 560)
def chest_front(c):
    c.solid(rect(10, 10, 980, 540, 16), light(wing_l.SANDSTONE, 0.02), 8)
    c.line("M40 90H960M40 470H960", wing_l.LAPIS, 10)
    c.solid(rect(120, 110, 760, 340, 20), dark(BRASS, 0.1), 6, 4)
    wing_l.winged_sun(c, 500, 60, 220)
