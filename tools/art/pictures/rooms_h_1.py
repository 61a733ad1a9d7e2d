"""The attic: a magic lantern, a rig of mirrors that carries its light to a sheet, a tin casket of
three keys, and a trunk whose push buttons stand in two rows of five, as the slide's ten marks do.

Draw it with tools/art/draw.py rooms/h_1/ and commit both."""

from kit import *
from pictures import wings

# The slide's ten marks, in two rows of five like the trunk's buttons 0 to 4 and 5 to 9. The plate
# over the buttons asks for four of them, so the code is where each stands: 7, 1, 6, 3.
MARKS = {"drop": BLUE, "star": ORANGE, "sun": GOLD, "heart": RED, "leaf": FOREST,
         "crown": OCHRE, "bell": TEAL, "moon": PLUM, "diamond": MIDNIGHT, "bolt": BRICK}
SLIDE = (("drop", "star", "sun", "heart", "leaf"), ("crown", "bell", "moon", "diamond", "bolt"))
ASKED = ("moon", "star", "bell", "heart")


@picture("rooms/h_1/marks.svg", 800, 150)
def marks(c):
    for place, mark in enumerate(ASKED):
        x = 212.5 + 125 * place
        c.solid(circle(x, 75, 56), BRASS)
        c.flat(circle(x, 75, 45), CREAM, 3)
        c.symbol(mark, x, 75, 62, MARKS[mark], 3)


@picture("rooms/h_1/sheet.svg", 600, 480)
def sheet(c):
    cloth = "M50 34Q300 62 550 34Q540 240 560 446Q430 430 300 450T40 446Q60 240 50 34Z"
    c.cast(cloth)
    c.tube("M10 22Q300 70 590 22", OCHRE, 5, 2.5)
    c.solid(cloth, dark(LINEN, 0.15))
    c.line("M80 60Q96 200 78 330M520 60Q506 220 526 380", dark(LINEN, 0.35), 3)
    c.flat(rect(64, 372, 50, 46, 4), ROSE, 2.5)
    for x, y in ((70, 14), (300, 28), (530, 14)):
        c.solid(rect(x - 7, y, 14, 48, 4), PINE, outline=3)


@picture("rooms/h_1/projection.svg", 600, 480)
def projection(c):
    c.glow(300, 245, 300, 235, opacity=0.8)
    c.fill(rect(74, 84, 452, 322, 70), light(LAMPLIGHT, 0.5), 0.9)
    # Each mark in a square cell, as the trunk's buttons are drawn.
    for row, names in enumerate(SLIDE):
        for column, name in enumerate(names):
            x, y = 300 + (column - 2) * 86, 190 + row * 110
            c.line(rect(x - 38, y - 38, 76, 76, 10), dark(LAMPLIGHT, 0.45), 4, 0.8)
            c.symbol(name, x, y, 56, MARKS[name], 2.5)


@picture("rooms/h_1/slide.svg", 130, 130)
def slide(c):
    with c.at(65, 65, -12):
        c.solid(rect(-54, -38, 108, 76, 6), OAK)
        c.flat(rect(-40, -26, 80, 52, 12), GLASS, 3)
        for row, names in enumerate(SLIDE):
            for column, name in enumerate(names):
                c.symbol(name, -28 + 14 * column, -8 + 16 * row, 11, MARKS[name])


@picture("rooms/h_1/magic_lantern.svg", 280, 280)
def magic_lantern(c):
    c.shadow(130, 262, 110, 10)
    c.solid(rect(76, 30, 44, 70, 4), IRON)
    c.solid("M62 36L98 8L134 36Z", BRASS)
    c.solid(rect(160, 128, 76, 62, 6), BRASS)
    c.solid(rect(228, 114, 26, 90, 8), GOLD)
    c.solid(ellipse(256, 159, 10, 36), GLASS, outline=3)
    c.solid(arch(30, 80, 136, 160, 30), RED)
    c.solid(rect(166, 104, 20, 110, 3), EBONY, 3, 3, sunken=True)
    c.solid(circle(98, 165, 44), BRASS)
    c.solid(circle(98, 165, 33), EBONY, 4, 3, sunken=True)
    c.flat(rect(91, 172, 14, 24, 2), CREAM, 2)
    c.solid(rect(18, 236, 200, 24, 6), WALNUT)


@picture("rooms/h_1/beam.svg", 300, 340)
def lantern_beam(c):
    c.fill("M0 250L300 0V330L0 310Z", c.linear(0, 0, 300, 0, (0, LAMPLIGHT, 0.7), (1, LAMPLIGHT, 0.05)))


def trunk_keys(c, lit):
    """The trunk's plate as the room shows it: a window of four and two rows of five buttons."""
    c.solid(rect(6, 4, 128, 62, 8), "#2f5a48", outline=3)
    c.flat(rect(40, 10, 60, 14, 3), LAMPLIGHT if lit else EBONY, 2)
    for row in range(2):
        for column in range(5):
            c.flat(circle(24 + column * 23, 36 + row * 17, 7), CREAM, 2)


@picture("rooms/h_1/lock.svg", 140, 70, lit=False)
@picture("rooms/h_1/lock_open.svg", 140, 70, lit=True)
def trunk_lock(c, lit):
    trunk_keys(c, lit)


@picture("rooms/h_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.observatory_skin(c)
    timber = wings.OBSERVATORY_WOOD
    # The roof comes down at both ends, its rafters pegged to a tie beam under the ridge.
    for x, flip in ((0, False), (wings.WIDTH, True)):
        with c.at(x, 0, flip=flip):
            c.fill("M0 0H760L0 620Z", "#1a2146")
            c.fill("M0 620L760 0H840L0 690Z", "#0f1330", 0.4)
            for reach in (0, 300):
                wings.block(c, f"M0 {560 - reach}L{680 - reach * 1.1:.0f} 0H{760 - reach * 1.1:.0f}L0 {630 - reach}Z", timber, 8)
            for t in (0.25, 0.5, 0.75):
                c.rivet(680 * (1 - t) + 40, 560 * t + 20, 6, dark(BRASS, 0.2))
    wings.block(c, rect(0, 96, wings.WIDTH, 44), timber, 8)
    c.grain(0, 100, wings.WIDTH, 36, timber)
    for x in (760, 1500, 2240):
        wings.block(c, rect(x - 22, 140, 44, 150, 4), dark(timber, 0.08), 6)
        wings.block(c, f"M{x - 22} 290L{x - 150} 140H{x - 98}L{x - 22} 232Z", timber, 6)
        wings.block(c, f"M{x + 22} 290L{x + 150} 140H{x + 98}L{x + 22} 232Z", timber, 6)
        c.rivet(x, 120, 7, dark(BRASS, 0.1))
    wings.observatory_cornice(c)
    # The floorboards are patched under the trunk and scuffed where the horse rocks.
    x, y = wings.px(2.6, -3.4)
    c.fill(rect(x - 260, y - 20, 520, 70, 6), dark("#7a6268", 0.12), 0.6)
    for dx in (-120, 0, 120):
        c.line(f"M{wings.px(-8.4, 0)[0] + dx - 200} {wings.px(0, -4.1)[1] + dx / 8}q200 24 400 0", dark("#7a6268", 0.3), 3, 0.5)
    wings.observatory_light(c)


RIG_BRASS = dark(BRASS, 0.08)


def mirror_rig(c, aimed):
    """A brass stand with two round mirrors on its arms and a lens at its top."""
    c.shadow(100, 428, 80, 10)
    for x, lean in ((60, -34), (140, 34)):
        c.line(f"M{x + 40 * (x < 100) - 40 * (x > 100) + (x - 100) * 0.2:.0f} 320L{x + lean} 424", dark(RIG_BRASS, 0.3), 10)
    c.tube("M100 330V424", dark(RIG_BRASS, 0.2), 12, 3)
    c.tube("M100 70V340", RIG_BRASS, 14, 3)
    c.solid(rect(80, 300, 40, 40, 8), RIG_BRASS, outline=3)
    # The arms, and the mirrors on them: edge-on and astray, or turned to pass the light along.
    for y, side, angle in ((150, -1, 50 if aimed else -10), (230, 1, -50 if aimed else 70)):
        end = 100 + side * 58
        c.tube(f"M100 {y}H{end}", RIG_BRASS, 8, 3)
        with c.at(end, y, angle):
            c.solid(ellipse(0, 0, 16, 42), RIG_BRASS, outline=3)
            c.flat(ellipse(0, 0, 9, 34), GLASS if aimed else light(STEEL, 0.2), 2.5)
            c.shine("M-2-24Q4-8 2 10", 3, 0.7)
        c.screw(100, y, 8, RIG_BRASS)
    # The lens on top, which the light leaves by once both mirrors pass it on.
    c.solid(rect(78, 36, 44, 40, 8), RIG_BRASS, outline=3)
    c.solid(circle(100, 40, 26), RIG_BRASS, outline=3)
    c.flat(circle(100, 40, 17), light(GLASS, 0.3) if aimed else dark(GLASS, 0.35), 2.5)
    if aimed:
        c.glow(100, 40, 46, opacity=0.8)
        c.fill(star(100, 40, 14, 4, 0.3), WHITE, 0.9)


picture("rooms/h_1/mirror_rig.svg", 200, 440, aimed=False)(mirror_rig)
picture("rooms/h_1/mirror_rig_aimed.svg", 200, 440, aimed=True)(mirror_rig)


# The lantern's light falls down onto the upper mirror; once both mirrors pass it on, it leaves
# the lens at the rig's top for the sheet.
@picture("rooms/h_1/beam_short.svg", 120, 80)
def beam_short(c):
    c.fill("M0 6L120 44V74L0 30Z", c.linear(0, 0, 120, 0, (0, LAMPLIGHT, 0.8), (1, LAMPLIGHT, 0.45)))


@picture("rooms/h_1/beam_up.svg", 380, 200)
def beam_up(c):
    c.fill("M0 170L380 0V150L0 190Z", c.linear(0, 0, 380, 0, (0, LAMPLIGHT, 0.75), (1, LAMPLIGHT, 0.2)))


def casket(c, open_):
    """A painted tin casket with three keyholes under its lid."""
    tin, trim = "#3f6fa0", GOLD
    c.shadow(110, 160, 96, 10)
    body = rect(20, 70, 180, 86, 10)
    c.cast(body)
    c.solid(body, tin)
    c.fill("".join(star(x, 112, 7) for x in (46, 174)), LAMPLIGHT, 0.8)
    for x in (80, 110, 140):
        c.solid(circle(x, 110, 11), trim, outline=3)
        c.symbol("keyhole", x, 111, 14, INK)
    c.line("M20 146H200", dark(tin, 0.3), 4)
    if open_:
        c.solid(rect(26, 58, 168, 20, 4), dark(tin, 0.55), outline=3, sunken=True)
        c.solid("M24 62L36 6H184L196 62Z", light(tin, 0.08))
        c.line("M40 40H180", trim, 4, 0.8)
    else:
        c.solid(rect(14, 44, 192, 34, 10), light(tin, 0.08))
        c.line("M22 60H198", trim, 4, 0.8)
        c.solid(rect(98, 66, 24, 22, 4), trim, outline=3)


picture("rooms/h_1/casket.svg", 220, 180, open_=False)(casket)
picture("rooms/h_1/casket_open.svg", 220, 180, open_=True)(casket)
