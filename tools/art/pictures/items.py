"""What the player carries. Each is drawn about the origin, most upright and then tilted."""

from kit import *
from pictures.prop_parts import lathe


def item(name, turn=0, scale=1, **arguments):
    def register(draw):
        @picture(f"items/{name}.svg", 130, 130)
        def centred(c):
            with c.at(65, 65, turn, scale):
                draw(c, **arguments)

        return draw

    return register


# Every key has its own bow and bit, so that none is told apart by colour alone.
@item("key_brass", -45, colour=BRASS, bow="circle", cuts=(20, 10, 20))
@item("key_iron", -45, colour=light(IRON, 0.15), bow="square", cuts=(22, 22, 10))
@item("key_silver", -45, colour=SILVER, bow="diamond", cuts=(10, 16, 22))
@item("key_heart", -45, colour=COPPER, bow="heart", cuts=(12, 22, 12))
@item("key_star", -45, colour=GOLD, bow="star", cuts=(22, 14, 9))
@item("key_gear", -45, colour=TEAL, bow="gear", cuts=(22, 8, 15))
def key(c, colour, bow, cuts):
    steps = "".join(f"V{cut + 4}h9" for cut in cuts)
    c.solid(f"M28 0{steps}V0Z", colour, 2, 3.5)
    c.solid(rect(-22, -6, 84, 12, 6), colour, 3, 3.5)
    c.solid(rect(-6, -11, 10, 22, 4), colour, 2, 3)
    with c.at(-36, 0, -90, 0.6):
        c.solid(SYMBOLS[bow] + circle(0, 0, 15), colour, 6, 6)


@item("winding_key", 20)
def winding_key(c):
    c.solid(rect(-8, -14, 16, 56), BRASS, 4)
    c.solid(rect(-12, 30, 24, 22, 4), BRASS, 4)
    wings = "M0 -30C-22 -66 -54 -46 -50 -22C-46 4 -16 0 0 -8C16 0 46 4 50 -22C54 -46 22 -66 0 -30Z"
    c.solid(wings + circle(-28, -25, 10) + circle(28, -25, 10), GOLD, 4)


@item("gear_brass", radius=56, teeth=14, colour=BRASS, spokes=5)
@item("gear_copper", radius=50, teeth=10, colour=COPPER, spokes=3)
@item("gear_steel", radius=42, teeth=8, colour=STEEL, spokes=0)
def gear(c, radius, teeth, colour, spokes):
    c.gear(0, 0, radius, teeth, colour, spokes=spokes, outline=3.5)


@item("crank", -15)
def crank(c):
    c.tube("M-42 26H-8V-24H20", STEEL, 11)
    c.solid(rect(-54, 13, 24, 26, 3), BRASS, 4)
    c.solid(rect(10, -38, 46, 28, 12), RED)


@item("valve_wheel")
def valve_wheel(c):
    c.tube("".join(polyline([(0, 0), polar(0, 0, 42, a)]) for a in range(-90, 270, 72)), RED, 8, 3)
    c.tube(circle(0, 0, 44), RED, 13)
    c.screw(0, 0, 14)


@item("screwdriver", 45)
def screwdriver(c):
    c.solid("M-4 0V-46L-8 -54L-5 -70H5L8 -54L4 -46V0Z", SILVER, 2, 3.5)
    c.solid(lathe(0, 0, (0, 12), (12, 10), (30, 17), (56, 16), (68, 7)), RED)
    c.line("M-5 28v26M5 28v26", dark(RED, 0.45), 2.5)
    c.solid(rect(-11, -8, 22, 12, 3), BRASS, 2, 3)


@item("handle", 45)
def handle(c):
    c.solid(lathe(0, -62, (0, 7), (40, 7), (90, 11), (118, 12), (126, 7)), PINE, 4)
    c.line("M-10 26l20 5M-11 37l22 5M-11 48l22 5", LEATHER, 4)


@item("hammer_head", 20, 1.25)
def hammer_head(c, y=0):
    with c.at(0, y):
        c.solid("M-26 -8L-14 -14H12Q38 -12 44 16Q28 2 12 6V15H-14V8H-26Z", STEEL, 4, 3.5)
        c.solid(rect(-40, -15, 17, 30, 4), STEEL, 3, 3.5)
        c.shine("M-8 -7H14", 3)


@item("hammer", 40, 0.88)
def hammer(c):
    handle(c)
    hammer_head(c, -42)


@item("pliers", 40)
def pliers(c):
    for flip in (False, True):
        with c.at(flip=flip):
            c.tube("M4 -8C26 12 24 36 18 56", BLUE, 11, 3.5)
            c.solid("M10 -4L-8 -8C-24 -20 -18 -46 -6 -62L-3 -36L6 -26Z", STEEL, 3, 3.5)
    c.screw(0, -15, 10, SILVER)


@item("wrench", 45)
def wrench(c):
    jaws = "M-9 -18C-34 -28 -28 -58 -11 -64V-42H11V-64C28 -58 34 -28 9 -18V38C26 72 -26 72 -9 38Z"
    c.solid(jaws + circle(0, 52, 5), STEEL, 3)
    c.line("M0 -12V30", dark(STEEL), 4)


@item("magnet", 25)
def magnet(c):
    c.solid("M-42 24V-4A42 42 0 0 1 42 -4V24H17V-4A17 17 0 0 0 -17 -4V24Z", RED, 6)
    for x in (-42, 17):
        c.solid(rect(x, 24, 25, 20), SILVER, 4)
    c.shine(arc(0, -4, 31, 200, 250))


@item("string")
def string(c):
    c.tube("M10 34C40 56 62 36 52 18", PARCHMENT, 4, 2.5)
    c.solid(circle(-8, -4, 43), PARCHMENT)
    strands = "M-44 -24Q-4 -22 24 22M-32 -38Q8 -32 32 8M-14 -45Q20 -36 34 -10"
    c.line(
        strands + "M-22 -19Q-42 -2 -44 18M-8 -10Q-30 8 -32 30M4 0Q-16 16 -16 37M14 11Q0 24 0 38",
        LEATHER,
        2.5,
    )


@item("magnet_on_string")
def magnet_on_string(c):
    c.tube("M0 0C-4 -24 46 -28 36 -48C24 -66 -6 -30 -42 -50", PARCHMENT, 4, 2.5)
    with c.at(0, 24, scale=0.74):
        magnet(c)
    c.tube("M-2 -11V11M4 -11V11", PARCHMENT, 4, 2)


@item("oil_can")
def oil_can(c):
    c.tube("M30 8C62 0 60 44 36 38", COPPER, 6, 3)
    c.solid("M-4 -10L-46 -50L-42 -55L14 -16Z", BRASS, 2, 3.5)
    c.solid(lathe(6, -6, (0, 13), (18, 31), (54, 39)), COPPER)
    c.solid(rect(-10, -17, 32, 14, 4), BRASS, 3, 3)
    c.solid(rect(-36, 44, 84, 10, 4), BRASS, 2, 3)
    c.symbol("drop", 4, 23, 28, INK)
    c.symbol("drop", -49, -32, 18, GOLD, 2)


@item("matches", -15)
def matches(c):
    c.flat(rect(-30, -30, 60, 40), dark(PARCHMENT))
    for x, y in ((-18, -40), (0, -50), (18, -42)):
        c.tube(f"M{x} 0V{y}", PINE, 5, 2.5)
        c.solid(ellipse(x, y, 7, 9), RED, 2, 2.5)
    c.solid(rect(-35, -14, 70, 66, 4), BLUE)
    c.flat(rect(-24, -4, 46, 44, 4), CREAM, 2)
    c.symbol("drop", -1, 18, 34, ORANGE, 2)


@item("candle", 12, lit=False)
@item("candle_lit", 12, lit=True)
def candle(c, lit):
    if lit:
        c.symbol("drop", 0, -41, 38, ORANGE, 2.5)
        c.symbol("drop", 0, -35, 20, YELLOW)
    c.line("M0 -16V-30", INK, 3.5)
    c.solid(rect(-16, -18, 32, 72, 5), CREAM)
    c.flat("M-17 -18H17V0q-6 8 -11 0v14q-6 9 -12 0V-2q-6 6 -11 -2Z", WHITE, 3)


@item("cloth", -8)
def cloth(c):
    c.solid("M-44 -30L46 -36Q42 8 54 42Q0 38 -40 50Z", dark(SKY, 0.15), 4)
    c.solid("M-48 -40Q0 -32 42 -44Q36 -6 44 24Q0 40 -50 34Q-40 0 -48 -40Z", SKY)
    c.line(
        "M-42 18Q0 22 36 10M-40 -24Q0 -18 34 -28M-28 -34Q-22 0 -28 30M24 -36Q18 -4 26 24", WHITE, 4
    )


@item("brush", 45)
def brush(c):
    c.solid(lathe(0, -8, (0, 20), (16, 8), (50, 11), (72, 5)), RED, 4)
    c.solid("M-20 -20L-26 -56Q0 -64 26 -56L20 -20Z", PINE, 5)
    c.line("M-10 -24l-4 -26M0 -24v-30M10 -24l4 -26", LEATHER, 2)
    c.solid(rect(-22, -24, 44, 18, 3), SILVER, 3)


@item("watering_can", full=False)
@item("watering_can_full", full=True)
def watering_can(c, full):
    c.tube("M34 -10C66 -16 62 34 38 32M-8 -16C-8 -54 34 -54 34 -16", TEAL, 6, 3)
    c.tube("M-12 30L-42 -14", TEAL, 9, 3)
    c.solid("M-40 -8L-60 -18L-38 -36L-34 -12Z", BRASS, 2, 3)
    c.solid("M-14 -16H38L44 46H-20Z", TEAL)
    c.flat(ellipse(12, -16, 26, 8), SKY if full else dark(TEAL, 0.7), 3)
    c.line("M-16 34H40", light(TEAL), 3)
    if full:
        for x, y in ((-52, 4), (-44, 26), (11, 12)):
            c.symbol("drop", x, y, 20, SKY, 2)


@item("scissors", 40)
def scissors(c):
    for flip in (False, True):
        with c.at(turn=-17 if flip else 17, flip=flip):
            c.solid("M-5 20V-64Q14 -36 7 0L2 20Z", SILVER, 2, 3)
            c.tube(ellipse(-6, 37, 12, 16), BRASS, 6, 3)
    c.screw(0, -2, 6)


@item("knife", 45)
def knife(c):
    c.solid("M-10 14V-70C16 -52 20 -20 17 14Z", SILVER, 5)
    c.solid(rect(-11, 12, 21, 56, 8), WALNUT)
    for y in (28, 52):
        c.rivet(-1, y, 3.5)


@item("coin")
def coin(c):
    c.solid(circle(0, 0, 46), GOLD, 5)
    c.line(circle(0, 0, 35), dark(GOLD), 2.5)
    c.symbol("crown", 0, 0, 46, BRASS, 2.5)


@item("lens")
def lens(c):
    c.solid(circle(0, 0, 48), BRASS, 4)
    c.solid(circle(0, 0, 37), GLASS, 7, 3)
    c.shine("M-22 0L0 -22M-16 14L14 -16", 6, 0.95)


@item("magnifier", -45)
def magnifier(c):
    c.solid(lathe(0, 10, (0, 6), (30, 9), (50, 10), (58, 5)), MAHOGANY, 3)
    with c.at(0, -22, 45, 0.78):
        lens(c)


@item("clock_hand", 45)
def clock_hand(c):
    c.solid(lathe(0, -72, (0, 1), (20, 8), (36, 19), (48, 6), (80, 5), (112, 6)), GOLD, 3, 3.5)
    c.fill(circle(0, -38, 5), INK)
    c.solid(circle(0, 48, 16) + circle(0, 48, 6), GOLD, 3, 3.5)


@item("pendulum_bob", 20)
def pendulum_bob(c):
    c.tube("M0 -16V-42C18 -48 6 -62 -4 -54", BRASS, 6, 3)
    c.solid(circle(0, 16, 39), GOLD)
    c.symbol("sun", -1, 15, 48, BRASS, 2)


@item("spring", 35)
def spring(c):
    coils = range(-44, 40, 18)
    c.tube("".join(f"M24 {y + 9}Q0 {y + 2} -24 {y + 18}" for y in coils), IRON, 5, 2.5)
    c.tube("".join(f"M-24 {y}Q-4 {y + 20} 24 {y + 9}" for y in coils), SILVER, 6, 2.5)


@item("fuse", 45)
def fuse(c):
    c.solid(rect(-17, -34, 34, 68), GLASS, 5)
    c.line("M0 -30V-16L-7 -8L7 0L-7 8L0 16V30", COPPER, 3.5)
    for y in (-54, 28):
        c.solid(rect(-20, y, 40, 26, 6), BRASS)


@item("bulb", 20)
def bulb(c):
    c.solid("M-15 28C-16 8 -36 2 -36 -20C-36 -66 36 -66 36 -20C36 2 16 8 15 28Z", LAMPLIGHT, 6)
    c.line("M-5 26L-13 -16l9 6l4 -8l4 8l9 -6L5 26", COPPER, 2.5)
    c.solid(rect(-16, 26, 32, 27, 7), BRASS)
    c.line("M-15 35h30M-15 44h30", INK, 2)
    c.shine(arc(0, -18, 25, 195, 250), 5, 0.9)


@item("note", -8)
def note(c):
    c.solid("M-38 -50H20L40 -30V50H-38Z", CREAM, 4)
    c.flat("M20 -50V-30H40Z", PARCHMENT, 3)
    for y, waves in ((-28, 3), (-11, 5), (6, 5), (23, 2)):
        c.line(f"M-27 {y}" + "q3 -6 5 0t5 0" * waves, LEATHER, 2.5)
    c.rivet(19, 31, 10, RED)


@item("marble")
def marble(c):
    c.solid(circle(0, 0, 38), SKY)
    c.fill("M-28 20C-24 -24 16 12 26 -24C34 26 -10 -2 -28 20Z", RED)
    c.shine(arc(0, 0, 27, 200, 255), 6, 0.9)


@item("seed", 25)
def seed(c):
    c.solid("M0 -46C44 -10 36 44 0 44S-44 -10 0 -46Z", OAK)
    c.line("M0 -32V34M-7 -24Q-22 6 -14 28M7 -24Q22 6 14 28", PARCHMENT, 3)


@item("sugar")
def sugar(c):
    for x, y in ((-26, 20), (26, 24), (0, -20)):
        with c.at(x, y):
            c.flat("M0 -28L26 -16V16L0 28L-26 16V-16Z", WHITE)
            c.fill("M0 -4L24 -15V15L0 26Z", LINEN)
            c.line("M-25 -16L0 -4L25 -16M0 -4V27M-16 2h1M-9 13h1M10 8h1M1 -17h1", STONE, 2)


@item("knob", 35)
def knob(c):
    c.solid(rect(-7, 20, 14, 34), STEEL, 3)
    c.solid(lathe(0, -4, (0, 16), (16, 11), (30, 24)), BRASS, 4)
    c.solid(ellipse(0, -22, 39, 29), GOLD)
    c.shine("M-26 -24q4 -14 22 -17", 5, 0.8)


@item("gem_red", colour=RED, sides=6)
@item("gem_green", colour=GREEN, sides=4)
@item("gem_blue", colour=BLUE, sides=3)
def gem(c, colour, sides):
    radius, y = 36 + 76 / sides, 12 if sides == 3 else 0
    angles = [360 * i / sides - 90 for i in range(sides + 1)]
    for a, b in zip(angles, angles[1:]):
        lit = -sum(polar(0, 0, 0.36, (a + b) / 2))
        facet = polygon([(0, y), polar(0, y, radius, a), polar(0, y, radius, b)])
        c.flat(facet, light(colour, lit) if lit > 0 else dark(colour, -lit), 1.5, dark(colour))
    c.flat(
        polygon(polar(0, y, radius * 0.54, a) for a in angles),
        light(colour, 0.2),
        2,
        light(colour, 0.6),
    )
    c.line(polygon(polar(0, y, radius, a) for a in angles))
    c.fill(star(-10, y - 14, 15, 4, 0.25), WHITE)


@item("feather", -45)
def feather(c):
    upper = "M-38 4L-34 -10L-28 -4Q-20 -20 -2 -23L-6 -12L10 -25Q52 -28 70 4"
    c.solid(upper + "Q54 14 36 15L26 7L27 17Q8 22 -10 19L-16 10L-20 18Q-32 14 -38 4Z", WHITE, 3, 3)
    c.line("M10 -4l14 -13M26 -4l14 -12M42 -2l11 -8M-2 2l10 11", STONE, 2)
    c.tube("M-66 12Q-10 -8 46 0", PARCHMENT, 3, 1.5)


@item("fish", -20)
def fish(c):
    c.solid("M26 0L56 -24Q48 0 56 24ZM-14 -20L8 -38L18 -12Z", BLUE, 3, 3.5)
    c.solid("M-56 0C-36 -36 16 -28 36 0C16 28 -36 36 -56 0Z", SKY)
    c.line("M-26 -18q12 18 0 36M-6 -10q7 6 0 12M8 -2q7 6 0 12", BLUE, 2.5)
    c.fill(circle(-38, -5, 4), INK)
