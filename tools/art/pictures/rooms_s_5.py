"""What only room s_5 has: the etching room, where copper plates are bitten in acid. The prints
pegged out to dry, the plan chest with its brass latch, the acid cupboard, the etcher's bench with
its glass and its soldered tin, and the recipe card pinned above it."""

from kit import *
from pictures import wings, wing_s
from pictures.puzzle_acid_mixing import HYDRO, NITRIC, MIXTURE, label_mark

COPPER_PLATE = "#c8733f"
PENCIL = "#4a4552"
# The prints on the line, left to right: the sign etched on each, and its number in the edition.
PRINTS = (("star", 3), ("moon", 1), ("drop", 2))


@picture("rooms/s_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "s")
    # A rack of copper plates leaning by the chest, and an etching press's wheel on the wall.
    x, y = wings.px(-6.3, -3.1)
    for dx, h in ((0, 150), (26, 130), (52, 110)):
        c.solid(f"M{x + dx} {y}L{x + dx + 14} {y - h}L{x + dx + 70} {y - h + 6}L{x + dx + 62} {y}Z", COPPER_PLATE, outline=3)
    x, y = wings.px(-0.7, 1.6)
    c.solid(circle(x, y, 90), dark(IRON, 0.1), 6)
    c.solid(circle(x, y, 70), wings.GLOOM, outline=3, sunken=True)
    for k in range(6):
        x2, y2 = polar(x, y, 90, k * 60)
        c.tube(f"M{x} {y}L{x2:.0f} {y2:.0f}", IRON, 12, 3)
    c.solid(circle(x, y, 18), BRASS, outline=3)


@picture("rooms/s_5/prints.svg", 480, 190)
def prints(c):
    """Three prints pegged to a line, each with its sign, and its number in the edition pencilled
    below it, as an etcher numbers prints: 3/3 is the third of three."""
    c.line("M0 24Q240 44 480 24", "#d8cfb8", 4)
    for index, (sign, number) in enumerate(PRINTS):
        x = 90 + index * 150
        sheet = rect(x - 60, 34, 120, 140, 3)
        c.cast(sheet, 6)
        c.solid(sheet, "#f3ecdc", outline=3)
        c.solid(rect(x - 46, 48, 92, 84, 2), dark("#f3ecdc", 0.12), outline=2)
        c.symbol(sign, x, 90, 56, "#3a2f4a")
        c.text(number, x - 20, 154, 26, PENCIL, 3.4)
        c.line(f"M{x + 7} 141L{x - 7} 167", PENCIL, 3.4)
        c.text(len(PRINTS), x + 20, 154, 26, PENCIL, 3.4)
        c.solid(rect(x - 8, 20, 16, 30, 3), PINE, outline=3)


@picture("rooms/s_5/latch.svg", 220, 70)
def latch(c):
    c.solid(rect(6, 8, 208, 54, 10), BRASS, 5)
    c.tube("M30 35H190", dark(BRASS, 0.25), 10, 3)
    c.solid(rect(40, 22, 20, 26, 5), RED, outline=3)
    for x in (80, 110, 140, 170):
        c.fill(circle(x, 35, 5), dark(BRASS, 0.45))


@picture("rooms/s_5/recipe.svg", 300, 200)
def recipe(c):
    """The recipe pinned over the bench: as many of the amber bottle as the star's print's number,
    to as many of the blue as the moon's."""
    card = rect(6, 6, 288, 188, 4)
    c.cast(card, 6)
    c.solid(card, PARCHMENT, outline=3)
    for x, colour, kind, sign in ((50, HYDRO, "triangle", "star"), (180, NITRIC, "circle", "moon")):
        bottle(c, x, 104, colour, kind, 0.5)
        c.text("x", x + 38, 110, 20, INK, 4)
        c.solid(circle(x + 64, 110, 20), CREAM, outline=2.5)
        c.symbol(sign, x + 64, 110, 26, INK)
    c.line("M30 168H270", dark(PARCHMENT, 0.3), 2)
    c.fill(circle(150, 14, 7), RED)


def bottle(c, x, y, colour, kind, scale):
    """The tall hydrochloric bottle, or the squat nitric one, as on the bench."""
    with c.at(x, y, scale=scale):
        if kind == "triangle":
            c.solid("M-14 -90H14V-50Q40 -36 40 -6V80H-40V-6Q-40 -36 -14 -50Z", colour, outline=4)
        else:
            c.solid("M-14 -50H14V-30Q56 -18 56 20V80H-56V20Q-56 -18 -14 -30Z", colour, outline=4)
        c.solid(rect(-28, 14, 56, 48, 4), CREAM, outline=3)
        label_mark(c, kind, 0, 38, 14)


def glassware(c, filled):
    c.shadow(110, 250, 90, 10)
    c.tube("M40 250L70 170M180 250L150 170M110 170V250", IRON, 8, 3)
    c.solid(rect(50, 160, 120, 16, 4), IRON, outline=3)
    shape = "M62 20H158L150 160H70Z"
    if filled:
        c.fill("M66 90H154L150 160H70Z", MIXTURE, 0.85)
    c.fill(shape, GLASS, 0.35)
    c.line(shape, INK, 4)
    for k in range(1, 6):
        c.line(f"M136 {160 - k * 24}H150", INK, 2, 0.7)
    c.shine("M80 34L86 140", 4, 0.6)


@picture("rooms/s_5/glassware.svg", 220, 260)
def glassware_empty(c):
    glassware(c, False)


@picture("rooms/s_5/glassware_mixed.svg", 220, 260)
def glassware_mixed(c):
    glassware(c, True)


def tin(c, opened):
    c.shadow(90, 112, 80, 8)
    if opened:
        c.solid(rect(20, 46, 140, 64, 8), STEEL, 5)
        c.solid(rect(30, 52, 120, 24, 4), wings.GLOOM, outline=3, sunken=True)
        c.solid("M14 40L40 8H150L170 36Z", light(STEEL, 0.1), 5)
        c.fill(ellipse(60, 100, 30, 8), MIXTURE, 0.7)
        return
    c.solid(rect(20, 40, 140, 70, 8), STEEL, 5)
    c.solid(rect(14, 30, 152, 20, 6), light(STEEL, 0.1), 4)
    # The solder round its lid, grey and lumpy.
    c.line("M18 48H162", "#8a8f96", 8)
    for x in range(26, 160, 18):
        c.fill(circle(x, 48, 5), "#a6abb2")


@picture("rooms/s_5/tin.svg", 180, 120)
def tin_sealed(c):
    tin(c, False)


@picture("rooms/s_5/tin_open.svg", 180, 120)
def tin_open(c):
    tin(c, True)


@picture("rooms/s_5/hydro_bottle.svg", 130, 130)
def hydro_bottle(c):
    bottle(c, 65, 70, HYDRO, "triangle", 0.62)


@picture("rooms/s_5/nitric_bottle.svg", 130, 130)
def nitric_bottle(c):
    bottle(c, 65, 72, NITRIC, "circle", 0.55)


@picture("rooms/s_5/cupboard_lock.svg", 50, 70)
def cupboard_lock(c):
    """The brass lock plate on the acid cupboard's door, whose key is kept in the bench drawer."""
    c.solid(rect(6, 6, 38, 58, 8), BRASS, 3, 2.5)
    c.fill("M25 22m-6 0a6 6 0 1 0 12 0a6 6 0 1 0 -12 0M22 26H28L30 46H20Z", INK)
