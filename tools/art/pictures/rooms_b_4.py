"""The lily pond: a glass rotunda over a sunken pond of frogs, fish and turtles, a stone fountain
with a brass wheel of balls, a gardener's trunk and a net on its hook.

Draw it with tools/art/draw.py rooms/b_4/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import leaf
from pictures.puzzle_frog_pond import frog_shape

# The trunk's plate lists three creatures in the order of its dial's stops. Round the sundial by
# the pond stand four lamp brackets, each under a creature carved on the face; a lantern hung on one
# throws the post's shadow across the face to the hour opposite. So the dial stops at 5, 8 and 1,
# and the frog, which the plate does not ask for, throws it to 10.
PLATE = ("turtle", "fish", "dragonfly")
BRACKETS = {"turtle": 11, "fish": 2, "dragonfly": 7, "frog": 4}
WATER, STONE_FOUNT = "#5d9fa6", "#c9bfa8"


@picture("rooms/b_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    """A rotunda: a half dome of glass on ribs in the middle, lower flat bays on either side."""
    iron, ink, sill = wings.SAGE_IRON, wings.IRON_INK, wings.SILL
    wings.conservatory_glass(c)
    middle, spring = wings.WIDTH / 2, 400
    # The side bays: tall panes under a straight eaves beam.
    bars = "".join(f"M{x} 230V{sill}" for x in list(range(100, 900, 110)) + list(range(2160, 2950, 110)))
    bars += "".join(f"M0 {y}H900M2100 {y}H3000" for y in (380, 540))
    c.tube(bars, light(iron, 0.2), 5, 2, dark(iron, 0.3))
    c.tube("M0 230H900M2100 230H3000", iron, 14, 3, ink)
    c.fill("M0 0H900V230H0Z", WHITE, 0.08)
    # The dome: ribs fanning from the crown of the arch, and rings across them.
    radius = 600
    ribs = ""
    for angle in range(180, 361, 15):
        u, v = polar(0, 0, 1, angle)
        ribs += polyline([(middle + u * 120, spring + v * 90), (middle + u * radius, spring + v * radius * 0.62)])
    for scale in (0.45, 0.75):
        ribs += f"M{middle - radius * scale} {spring}A{radius * scale} {radius * 0.62 * scale} 0 0 1 {middle + radius * scale} {spring}"
    c.tube(ribs, light(iron, 0.25), 5, 2, dark(iron, 0.3))
    c.tube(f"M{middle - radius} {spring}A{radius} {radius * 0.62} 0 0 1 {middle + radius} {spring}", iron, 18, 3, ink)
    c.tube(f"M{middle - 120} {spring}A120 90 0 0 1 {middle + 120} {spring}", iron, 10, 2.5, ink)
    c.tube("".join(f"M{middle + u} {spring}V{sill}" for u in (-400, -200, 0, 200, 400)), light(iron, 0.2), 5, 2, dark(iron, 0.3))
    c.tube(f"M{middle - radius} {spring}H{middle + radius}M{middle - radius} 560H{middle + radius}", iron, 9, 2.5, ink)
    for x in (900, 2100):
        wings.iron_column(c, x, 200)
    for x in (middle - radius, middle + radius):
        wings.iron_column(c, x, spring)
        wings.block(c, rect(x - 44, spring - 26, 88, 26, 6), light(iron, 0.1))
    with c.at(middle, spring - radius * 0.62 - 30):
        c.tube("M0 30V-30M-26 0H26", iron, 8, 2.5, ink)
        c.solid(circle(0, -40, 14), GOLD, 3, 3)
    wings.conservatory_ground(c, 600)
    wings.lighting(c, strength=0.1)


def fish(c, x, y, size, turn=0):
    with c.at(x, y, turn, size / 60):
        c.solid("M-30 0Q0-22 26 0Q0 22-30 0ZM-28 0L-46-14V14Z", ORANGE, None, 3)
        c.fill(circle(14, -3, 3), INK)
        c.fill(ellipse(-4, 0, 8, 5), WHITE, 0.7)


def turtle(c, x, y, size, turn=0):
    with c.at(x, y, turn, size / 60):
        for u, v in ((-18, -16), (18, -16), (-18, 16), (18, 16)):
            c.solid(ellipse(u, v, 9, 7), "#7a9a4a", None, 3)
        c.solid(circle(30, 0, 10), "#7a9a4a", None, 3)
        c.solid(ellipse(0, 0, 26, 22), "#5d7a3a", None, 3)
        c.line("M-10-10L10 10M10-10L-10 10", dark("#5d7a3a", 0.3), 3)


def dragonfly(c, x, y, size, turn=0):
    with c.at(x, y, turn, size / 60):
        c.fill(ellipse(-12, -12, 20, 8) + ellipse(12, -12, 20, 8) + ellipse(-12, 4, 16, 6) + ellipse(12, 4, 16, 6), SKY, 0.75)
        c.line(ellipse(-12, -12, 20, 8) + ellipse(12, -12, 20, 8), dark(SKY, 0.5), 2)
        c.tube("M0-20V34", TEAL, 7, 2.5)
        c.solid(circle(0, -22, 7), TEAL, None, 2.5)


CREATURES = {"fish": fish, "turtle": turtle, "dragonfly": dragonfly}


@picture("rooms/b_4/pond.svg", 800, 260, crossed=False)
@picture("rooms/b_4/pond_crossed.svg", 800, 260, crossed=True)
def pond(c, crossed):
    """The sunken pond with its lily pads, three fish and two turtles, and its frogs."""
    c.fill(ellipse(400, 136, 390, 118), dark(STONE, 0.2))
    c.solid(ellipse(400, 130, 380, 110), STONE, 6, 4)
    c.fill(ellipse(400, 138, 342, 88), c.linear(0, 50, 0, 230, light(WATER, 0.2), dark(WATER, 0.3)))
    c.line(ellipse(400, 138, 342, 88), dark(WATER, 0.4), 4)
    for x, y, turn in ((240, 176, 10), (420, 196, -15), (600, 172, 170)):
        fish(c, x, y, 50, turn)
    for x, y, turn in ((150, 150, -20), (520, 178, 200)):
        turtle(c, x, y, 44, turn)
    pads = [(150 + i * 83, 92 + (i % 2) * 12) for i in range(7)]
    for x, y in pads:
        c.solid(f"M{x} {y - 22}A34 22 0 1 1 {x - 18} {y - 18}L{x} {y}Z", GREEN, 3, 3)
    kinds = ["Brown"] * 3 + [None] + ["Green"] * 3 if crossed else ["Green"] * 3 + [None] + ["Brown"] * 3
    for (x, y), kind in zip(pads, kinds):
        if kind:
            frog_shape(c, x, y - 14, 0.42, kind)
    if crossed:
        with c.at(400, 80):
            for angle in range(0, 360, 45):
                leaf(c, 0, 0, 30, angle, WHITE, 0.5)
            c.fill(circle(0, 0, 9), GOLD)


@picture("rooms/b_4/dragonflies.svg", 600, 200)
def dragonflies(c):
    for x, y, turn in ((80, 120, -20), (230, 60, 15), (400, 140, 30), (540, 70, -10)):
        dragonfly(c, x, y, 50, turn)


@picture("rooms/b_4/fountain.svg", 360, 520, running=False)
@picture("rooms/b_4/fountain_on.svg", 360, 520, running=True)
def fountain(c, running):
    c.shadow(180, 508, 150, 12)
    c.solid("M130 500L150 300H210L230 500Z", STONE_FOUNT, 6)
    c.solid(rect(100, 480, 160, 24, 6), dark(STONE_FOUNT, 0.1), 4)
    c.solid("M20 250Q180 330 340 250L320 220H40Z", STONE_FOUNT, 6)
    c.solid(ellipse(180, 222, 144, 26), dark(STONE_FOUNT, 0.15), 4)
    c.solid(ellipse(180, 224, 126, 18), WATER if running else dark(STONE_FOUNT, 0.35), 3, 3, sunken=True)
    c.tube("M180 222V120", dark(STONE_FOUNT, 0.1), 18, 3)
    c.solid(circle(180, 110, 22), STONE_FOUNT, 4)
    # The wheel's socket on the pedestal.
    c.solid(circle(180, 390, 36), dark(BRASS, 0.2), 4, 3, sunken=True)
    c.solid(rect(170, 380, 20, 20, 4), INK, None, 2)
    if running:
        c.line("M180 100Q120 20 60 220M180 100Q240 20 300 220M180 92Q180 40 176 10", SKY, 9, 0.9)
        c.line("M180 100Q120 20 60 220M180 100Q240 20 300 220", WHITE, 3, 0.8)


@picture("rooms/b_4/valve_fitted.svg", 120, 120)
def valve_fitted(c):
    """The brass wheel on its socket, with its six cups and numbered balls."""
    c.solid(circle(60, 60, 46), BRASS, 4, 3)
    for k in range(6):
        x, y = polar(60, 60, 30, k * 60 - 90)
        c.solid(circle(x, y, 9), dark(BRASS, 0.4), None, 2, sunken=True)
    c.solid(circle(60, 60, 10), dark(BRASS, 0.4), None, 2)


@picture("rooms/b_4/valve_turned.svg", 120, 120)
def valve_turned(c):
    c.solid(circle(60, 60, 46), BRASS, 4, 3)
    for k in range(6):
        x, y = polar(60, 60, 30, k * 60 - 90)
        c.solid(circle(x, y, 9), (RED, ORANGE, GOLD, GREEN, BLUE, PLUM)[k], None, 2)
    c.solid(circle(60, 60, 10), dark(BRASS, 0.4), None, 2)


@picture("rooms/b_4/plate.svg", 700, 150)
def plate(c):
    """The trunk's brass plate over its dial in the close-up: the creatures in the order of its stops."""
    c.solid(rect(10, 10, 680, 130, 14), BRASS, 5, 4)
    c.solid(rect(26, 24, 648, 102, 10), light(BRASS, 0.3), 3, 3, sunken=True)
    for i, name in enumerate(PLATE):
        x = 350 + (i - 1) * 200
        CREATURES[name](c, x, 75, 70)
        if i:
            c.symbol("arrow", x - 100, 75, 30, dark(BRASS, 0.45))
    for x in (44, 656):
        c.screw(x, 75, 9)


def frog_mark(c, x, y, size, turn=0):
    with c.at(x, y, turn, size / 60):
        frog_shape(c, 0, 0, 0.5, "Green")


def lantern(c, x, y, size):
    """A gardener's candle lantern, lit: a brass cap and ring, four panes and a flame."""
    with c.at(x, y, 0, size / 100):
        c.glow(0, 8, 60, colour=LAMPLIGHT, opacity=0.7)
        c.line("M-16-52Q0-76 16-52", IRON, 6)
        c.solid("M-26-36L0-52L26-36Z", dark(BRASS, 0.1), None, 3)
        c.solid(rect(-24, -36, 48, 62, 6), GLASS, None, 3)
        c.fill(ellipse(0, -2, 14, 22), LAMPLIGHT, 0.9)
        c.solid("M0-22Q10-6 0 6Q-10-6 0-22Z", ORANGE, None, 2)
        c.line("M-8-36V26M8-36V26", dark(BRASS, 0.2), 4)
        c.solid(rect(-30, 24, 60, 14, 5), BRASS, None, 3)


def bracket_at(radius, name):
    """Where the bracket of the creature stands, at its hour, at that distance from the post."""
    return polar(0, 0, radius, BRACKETS[name] * 30 - 90)


def sundial_face(c, radius):
    """A stone sundial's face: twelve hours round its rim, a brass post in the middle, and an iron
    lamp bracket outside the rim at four hours, each with a creature carved inside it."""
    stone = STONE_FOUNT
    for name in BRACKETS:
        x, y = bracket_at(radius * 1.12, name)
        c.tube(polyline([bracket_at(radius * 0.96, name), (x, y)]), IRON, radius * 0.06, 2.5)
        c.solid(circle(x, y, radius * 0.085), dark(IRON, 0.1), 3, 2.5)
        c.fill(circle(x, y, radius * 0.04), dark(IRON, 0.5))
    c.solid(circle(0, 0, radius), stone, 6, 4)
    c.solid(circle(0, 0, radius * 0.9), light(stone, 0.12), 4, 3, sunken=True)
    for hour in range(1, 13):
        x, y = polar(0, 0, radius * 0.79, hour * 30 - 90)
        c.text(hour, x, y, radius * 0.15, dark(stone, 0.55), radius * 0.024)
        u, v = polar(0, 0, radius * 0.64, hour * 30 - 90)
        c.fill(circle(u, v, radius * 0.022), dark(stone, 0.4))
    marks = dict(CREATURES, frog=frog_mark)
    for name in BRACKETS:
        x, y = bracket_at(radius * 0.42, name)
        marks[name](c, x, y, radius * 0.22)
    gnomon(c, radius)


def gnomon(c, radius):
    c.solid(circle(0, 0, radius * 0.07), dark(BRASS, 0.1), 3, 2.5)
    c.fill(circle(-radius * 0.02, -radius * 0.02, radius * 0.03), light(BRASS, 0.5))


def lit(c, radius, name):
    """The lantern on the creature's bracket, its light on the face and the post's shadow thrown
    across to the hour opposite, short of its number."""
    x, y = bracket_at(radius * 1.12, name)
    c.glow(x * 0.8, y * 0.8, radius * 0.9, colour=LAMPLIGHT, opacity=0.35)
    hour = BRACKETS[name] * 30 - 90
    tip = polar(0, 0, radius * 0.67, hour + 180)
    base = [polar(0, 0, radius * 0.065, hour + side) for side in (90, -90)]
    ends = [polar(*tip, radius * 0.02, hour + side) for side in (-90, 90)]
    c.fill(polygon([base[0], ends[1], ends[0], base[1]]), "#24140f", 0.55)
    gnomon(c, radius)
    lantern(c, x, y - radius * 0.05, radius * 0.3)


SUNDIAL_RADIUS = 80


@picture("rooms/b_4/sundial.svg", 260, 400)
@picture("rooms/b_4/sundial_turtle.svg", 260, 400, lamp="turtle")
@picture("rooms/b_4/sundial_fish.svg", 260, 400, lamp="fish")
@picture("rooms/b_4/sundial_dragonfly.svg", 260, 400, lamp="dragonfly")
@picture("rooms/b_4/sundial_frog.svg", 260, 400, lamp="frog")
def sundial(c, lamp=None):
    """The sundial by the pond on its pillar, its face tipped toward the room; perhaps lit."""
    stone = STONE_FOUNT
    c.shadow(130, 390, 90, 10)
    c.solid("M96 380L106 210H154L164 380Z", stone, 6)
    c.solid(rect(70, 364, 120, 24, 6), dark(stone, 0.1), 4)
    c.solid(rect(80, 200, 100, 24, 6), dark(stone, 0.1), 4)
    with c.at(130, 112):
        sundial_face(c, SUNDIAL_RADIUS)
        if lamp:
            lit(c, SUNDIAL_RADIUS, lamp)


BIG_RADIUS = 255


@picture("rooms/b_4/sundial_big.svg", 700, 700)
def sundial_big(c):
    """The sundial's face close to."""
    with c.at(350, 350):
        sundial_face(c, BIG_RADIUS)


@picture("rooms/b_4/light_turtle.svg", 700, 700, lamp="turtle")
@picture("rooms/b_4/light_fish.svg", 700, 700, lamp="fish")
@picture("rooms/b_4/light_dragonfly.svg", 700, 700, lamp="dragonfly")
@picture("rooms/b_4/light_frog.svg", 700, 700, lamp="frog")
def sundial_light(c, lamp):
    """The close-up's face lit from one bracket: laid over the face itself."""
    with c.at(350, 350):
        lit(c, BIG_RADIUS, lamp)


@picture("rooms/b_4/lantern.svg", 110, 150)
def lantern_item(c):
    """The lantern as it is picked up."""
    lantern(c, 55, 80, 110)


@picture("rooms/b_4/net.svg", 130, 130)
def net(c):
    """A pond net: a long handle, a tilted hoop and the mesh bag hanging below it."""
    bag = "M56 40Q60 104 92 112Q118 100 112 40Z"
    c.fill(bag, WHITE, 0.35)
    c.line(bag + "".join(f"M{x} 42Q{x + 4} 80 {x + 10} 106" for x in (70, 84, 98)) + "M60 62H112M66 84H108", dark(LINEN, 0.45), 2.5)
    c.line(ellipse(84, 40, 30, 11), WALNUT, 6)
    c.tube("M54 40L10 6", WALNUT, 9, 3)


@picture("rooms/b_4/hook.svg", 100, 100)
def hook(c):
    c.solid(rect(30, 16, 40, 20, 6), dark(IRON, 0.1), 3, 3)
    c.tube("M50 36V56Q50 76 70 70", IRON, 7, 2.5)


@picture("rooms/b_4/reeds.svg", 360, 560)
def reeds(c):
    """Papyrus in a stone trough by the pond: tall stems, each under a starburst of threads."""
    c.shadow(180, 548, 150, 12)
    for k, x in enumerate((110, 150, 190, 230, 260, 130, 210)):
        top = 90 + (k * 37) % 90
        lean = (k - 3) * 10
        tx = x + lean
        c.tube(f"M{x} 470Q{x + lean * 0.3} 300 {tx} {top}", mix(GREEN, OCHRE, 0.25), 6, 2)
        c.line("".join(f"M{tx} {top}L{polar(tx, top, 46, a)[0]:.0f} {polar(tx, top, 46, a)[1]:.0f}"
                       for a in range(-170, 0, 14)), GREEN, 3)
    c.solid(rect(60, 450, 240, 96, 12), STONE, 6)
    c.line("M80 480H280M80 512H280", dark(STONE, 0.3), 3)
