"""Plants, toys, crockery and the small effects that answer a tap."""

from kit import *
from pictures.prop_parts import *


def frond(c, x, y, length, lean, colour):
    """A stem that leaves (x, y) `lean` degrees from upright and droops, with paired leaflets."""
    points, angles = [(x, y)], [lean * (0.35 + i * 0.1) - 90 for i in range(12)]
    for angle in angles:
        points.append(polar(*points[-1], length / 12, angle))
    c.tube(polyline(points), colour, 3, 1.5)
    for i in range(4, 12):
        for side in (-48, 48):
            leaf(c, *points[i], length * (0.27 - i * 0.012), angles[i] + side, colour, 0.22)
    leaf(c, *points[-2], length * 0.17, angles[-1], colour, 0.22)


@prop("plant_palm", 480, 580)
def plant_palm(c):
    deep = mix(GREEN, FOREST, 0.5)
    for length, lean, colour in (
        (350, -26, deep),
        (340, 30, deep),
        (390, 3, GREEN),
        (250, -62, GREEN),
        (250, 66, GREEN),
    ):
        frond(c, 240, 450, length, lean, colour)
    pot(c, 240, 566, 160, 130, TEAL)


@prop("plant_fern", 320, 280)
def plant_fern(c):
    for length, lean in ((160, -30), (160, 34), (160, 2), (146, -80), (146, 84)):
        frond(c, 160, 188, length, lean, GREEN if abs(lean) > 40 else mix(GREEN, FOREST, 0.4))
    pot(c, 160, 268, 110, 84)


@prop("plant_lemon", 300, 520)
def plant_lemon(c):
    c.tube("M150 410C136 340 164 300 150 220", WALNUT, 14)
    c.flat(circle(150, 146, 102), FOREST)
    for radius, count, colour in (
        (84, 20, mix(GREEN, FOREST, 0.4)),
        (48, 13, GREEN),
        (8, 6, light(GREEN, 0.12)),
    ):
        for i in range(count):
            angle = 360 * i / count
            leaf(c, *polar(150, 146, radius, angle), 54, angle + c.random.uniform(-28, 28), colour)
    for x, y in ((98, 110), (192, 96), (210, 176), (132, 200), (76, 178)):
        c.solid(ellipse(x, y, 14, 18), YELLOW, 4, 3)
    pot(c, 150, 506, 140, 112)


@prop("plant_cactus", 150, 230)
def plant_cactus(c):
    c.tube("M70 122Q32 124 32 82M80 104Q118 106 118 64", GREEN, 20)
    c.solid(rect(54, 32, 42, 140, 21), GREEN)
    c.line("M68 46V160M82 46V160", FOREST, 2)
    blossom(c, 84, 30, 17, ROSE)
    pot(c, 75, 218, 84, 62)


@prop("flowerpot", 160, 260, growth=0)
@prop("flowerpot_sprout", 160, 260, growth=1)
@prop("flowerpot_bloom", 160, 260, growth=2)
def flowerpot(c, growth):
    if growth:
        c.tube(f"M80 166Q72 140 80 {(134, 56)[growth - 1]}", GREEN, 5, 2.5)
        for angle in (-150, -30):
            leaf(c, 78, 138, 18 + growth * 20, angle)
    if growth == 2:
        blossom(c, 80, 54, 42, RED)
    c.solid(ellipse(80, 168, 44, 14), EBONY, 3, 3)
    pot(c, 80, 248, 108, 78)


@prop("plant_hanging", 240, 420)
def plant_hanging(c):
    c.tube("M120 20L56 190M120 20L184 190M120 20V190", PARCHMENT, 3, 1.5)
    c.tube(circle(120, 16, 9), BRASS, 3, 2)
    for angle in range(-170, 0, 20):
        leaf(c, *polar(120, 200, 26, angle), 62, angle)
    c.solid("M50 188H190C190 284 50 284 50 188Z", COPPER)
    for x, end in ((52, 350), (98, 270), (158, 390), (190, 300)):
        c.line(f"M{x} 186V{end}", FOREST, 3)
        for i, y in enumerate(range(186, end, 19)):
            leaf(c, x, y, 36, 140 if i % 2 else 40, light(GREEN, i % 3 * 0.08), 0.46)


@prop("vase", 150, 230, colour=WHITE, pattern=BLUE)
@prop("vase_red", 150, 230, colour=RED, pattern=GOLD)
def vase(c, colour, pattern):
    c.shadow(75, 218, 58, 8)
    c.solid(lathe(75, 16, (0, 32), (32, 20), (88, 58), (140, 50), (186, 28), (202, 35)), colour)
    c.line("M30 88Q75 100 120 88M36 172Q75 184 114 172", pattern, 5)
    flourish(c, 73, 134, 86, pattern)
    c.flat(ellipse(75, 16, 32, 7), dark(colour, 0.5), 3)
    c.shine("M32 106q-4 10 -2 18")


@prop("vase_flowers", 220, 290)
def vase_flowers(c):
    c.shadow(110, 278, 56, 8)
    for angle in (-165, -130, -55, -15):
        leaf(c, 110, 166, 84, angle, breadth=0.22)
    for x, y, colour in (
        (50, 80, ROSE),
        (112, 42, RED),
        (172, 78, WHITE),
        (86, 112, ORANGE),
        (140, 116, ROSE),
    ):
        c.tube(f"M110 180Q{(x + 330) / 4} 130 {x} {y}", GREEN, 3, 2)
        blossom(c, x, y, 28, colour)
    c.solid(lathe(110, 166, (0, 28), (20, 20), (62, 46), (112, 26)), BLUE)
    flourish(c, 108, 230, 60, WHITE)


@prop("kettle", 200, 180)
def kettle(c):
    c.shadow(110, 168, 78, 8)
    c.tube("M68 90C50 0 170 0 152 90", IRON, 5, 3)
    c.tube("M90 25Q110 18 130 25", WALNUT, 12, 3)
    c.solid("M56 146C24 136 30 100 10 78L28 72C44 86 42 106 62 108Z", COPPER, 4)
    c.solid(circle(110, 58, 9), EBONY, 2, 3)
    c.solid("M46 160C36 40 184 40 174 160Z", COPPER)
    c.line("M74 84Q110 96 146 84", INK, 3)
    c.solid(rect(40, 154, 140, 14, 6), BRASS, 3)
    c.shine("M62 134q0 -20 10 -32", 6)


@prop("teapot", 210, 150)
def teapot(c):
    colour, trim = WHITE, BLUE
    c.shadow(108, 138, 72, 8)
    c.tube("M154 62C206 36 206 116 152 114", colour, 9, 3)
    c.solid("M62 120C20 112 34 70 10 50L28 46C46 60 42 80 62 80Z", colour, 4)
    c.solid(circle(108, 20, 9), trim, 2, 3)
    c.solid(ellipse(108, 44, 34, 17), colour, 3)
    c.solid(lathe(108, 44, (0, 38), (26, 56), (62, 57), (92, 36)), colour)
    flourish(c, 106, 90, 76, trim)
    c.shine("M66 74q2 -10 10 -16")


@prop("teacup", 110, 80)
def teacup(c):
    c.solid(ellipse(52, 66, 46, 8), WHITE, 2, 3)
    c.tube("M78 28C106 18 100 54 72 52", WHITE, 4, 2.5)
    c.solid("M20 20H84C84 80 20 80 20 20Z", WHITE, 6, 3)
    c.flat(ellipse(52, 20, 32, 7), LEATHER, 3)
    flourish(c, 51, 42, 40, BLUE)


@prop("candlestick", 110, 200)
def candlestick(c):
    c.line("M55 30v-12", INK, 3)
    c.solid(rect(42, 30, 26, 84, 5), CREAM, 5, 3)
    c.flat("M41 30H69V44q-5 8 -9 0v14q-5 8 -9 0V44q-6 6 -10 -2Z", WHITE, 2.5)
    pedestal(c, 55, 112, 188, 78, BRASS)
    c.solid(rect(30, 106, 50, 12, 6), BRASS, 3, 3)


@prop("lantern", 130, 220)
def lantern(c):
    c.shadow(65, 208, 58, 8)
    c.tube(circle(65, 30, 19), IRON, 4, 2.5)
    c.flat("M24 80H106L98 190H32Z", c.radial(65, 140, 66, WHITE, LAMPLIGHT, ORANGE))
    c.solid(rect(56, 152, 18, 38, 3), CREAM, 3, 2)
    c.symbol("drop", 65, 134, 32, ORANGE)
    c.tube("M24 80L32 190M106 80L98 190", IRON, 5, 2.5)
    c.solid("M50 46H80L116 84H14Z", IRON, 5)
    c.solid(rect(20, 188, 90, 19, 5), IRON)


@prop("cushion", 170, 150, colour=OCHRE)
@prop("cushion_plum", 170, 150, colour=PLUM)
def cushion(c, colour):
    c.solid("M18 18Q85 32 152 18Q140 75 154 132Q85 122 16 132Q30 75 18 18Z", colour, 12)
    c.line("M38 40Q85 47 130 40Q124 75 130 108Q85 103 38 108Q44 75 38 40Z", light(colour, 0.5), 2.5)
    c.symbol("sun", 84, 74, 42, light(colour, 0.5))
    for x, y in ((18, 18), (152, 18), (154, 132), (16, 132)):
        c.rivet(x, y, 7, GOLD)


@prop("book_stack", 170, 130)
def book_stack(c, books=((14, 142, FOREST), (26, 122, RED), (18, 120, BLUE), (36, 100, OCHRE))):
    """Books lying one on another, each (left, width, colour), from the bottom."""
    c.shadow(85, 118, 82, 8)
    for i, (x, width, colour) in enumerate(books):
        lying_book(c, x, 118 - 26 * i, width, colour)


@prop("inkwell", 120, 170)
def inkwell(c, bottle=MIDNIGHT, shape="round", quill=WHITE):
    """A quill in an inkwell; a room's own may be a "square" block or a "squat" pot on a brass tray, of `bottle` glass, with a quill
    of its own colour."""
    c.shadow(46, 160, 42, 7)
    leaf(c, 54, 96, 104, -60, quill, 0.22)
    c.line("M44 118L88 36", INK, 2.5)
    if shape == "round":
        c.solid(lathe(46, 118, (0, 14), (12, 27), (40, 31)), bottle, 5, 3)
        c.solid(rect(29, 110, 34, 12, 4), BRASS, 2, 3)
    elif shape == "squat":
        c.solid(ellipse(46, 154, 40, 8), BRASS, 2, 3)
        c.solid(lathe(46, 122, (0, 10), (10, 30), (30, 36)), bottle, 5, 3)
        c.solid(rect(32, 114, 28, 10, 4), BRASS, 2, 3)
    else:
        c.solid(rect(14, 120, 64, 38, 4), bottle, 5, 3)
        c.line("M24 126L24 152M68 126L68 152", light(bottle, 0.3), 2.5)
        c.solid(rect(32, 110, 28, 12, 3), BRASS, 2, 3)
    c.shine("M28 136v12", 3)


@prop("hatbox", 200, 150)
def hatbox(c):
    c.shadow(100, 134, 96, 11)
    c.solid("M24 50H176V124Q100 152 24 124Z", ROSE)
    for x, bottom in ((44, 125), (72, 131), (100, 133), (128, 131), (156, 125)):
        c.line(f"M{x} 60V{bottom}", CREAM, 9, 0.8)
    c.solid("M18 36H182V60Q100 88 18 60Z", PLUM, 4)
    c.flat(ellipse(100, 36, 82, 16), light(PLUM, 0.25))
    blossom(c, 100, 28, 19, CREAM)


@prop("perfume_bottles", 170, 130)
def perfume_bottles(c):
    c.shadow(85, 120, 80, 7)
    for x, r, h, colour in ((88, 20, 86, TEAL), (42, 30, 56, ROSE), (132, 25, 44, OCHRE)):
        c.symbol("diamond", x, 106 - h, 28, GOLD, 2.5)
        c.solid(lathe(x, 118 - h, (0, 8), (h * 0.2, 9), (h * 0.55, r), (h, r * 0.7)), colour, 5, 3)
        c.shine(f"M{x - r * 0.55} {118 - h * 0.5}v{h * 0.2}", 3)


@prop("toy_train", 340, 170)
def toy_train(c):
    c.shadow(170, 158, 164, 9)
    c.line("M110 124h40", INK, 5)
    for x, letter, colour in ((24, "A", OCHRE), (68, "B", TEAL)):
        c.solid(rect(x, 56, 42, 42, 4), colour, 4, 3)
        c.text(letter, x + 20, 76, 20, WHITE)
    c.solid(rect(14, 94, 106, 36, 5), BLUE)
    c.solid("M276 72L266 26H308L298 72Z", IRON, 5)
    c.solid(circle(238, 66, 14), BRASS)
    c.solid(rect(196, 66, 122, 56, 22), GREEN)
    c.line("M226 69v50M262 69v50", GOLD, 5)
    c.solid(rect(146, 40, 62, 84, 4), RED)
    c.flat(arch(160, 54, 32, 32), SKY, 3)
    c.solid(rect(136, 28, 82, 15, 6), IRON)
    c.solid("M140 116H314L332 146H300V130H140Z", RED, 3)
    for x, r in ((40, 18), (94, 18), (180, 29), (240, 18), (282, 18)):
        c.solid(circle(x, 158 - r, r), YELLOW, 3, 3)
        c.symbol("sun", x, 158 - r, r * 1.4, BRICK)
    c.tube("M180 140H282", SILVER, 4, 2)


@prop("teddy_bear", 190, 220)
def teddy_bear(c):
    c.shadow(95, 206, 88, 10)
    c.tube("M62 116L32 152M128 116L158 152", OAK, 26)
    c.solid(ellipse(95, 152, 48, 52), OAK)
    c.fill(ellipse(93, 158, 26, 30), PARCHMENT)
    for x, y, r in ((46, 184, 24), (144, 184, 24), (56, 30, 19), (134, 30, 19)):
        c.solid(circle(x, y, r), OAK)
        c.fill(circle(x, y, r * 0.52), PARCHMENT)
    c.solid(ellipse(95, 64, 49, 44), OAK)
    c.flat(ellipse(95, 78, 21, 16), PARCHMENT, 2.5)
    c.fill(circle(76, 56, 4.5) + circle(114, 56, 4.5) + ellipse(95, 72, 7, 5), INK)
    c.line("M86 84q6 4 9 -6q3 10 9 6", INK, 2)
    c.flat("M70 98L120 124V98L70 124Z", RED, 3)
    c.rivet(95, 111, 6, RED)


@prop("cat_asleep", 260, 160, awake=False)
@prop("cat_awake", 260, 160, awake=True)
def cat(c, awake):
    stripe = dark(ORANGE, 0.3)
    c.shadow(132, 144, 122, 11)
    c.solid("M60 140C50 30 236 16 238 112Q238 142 200 142Z", ORANGE)
    c.line("M136 54q12 14 8 32M164 52q12 16 4 36M192 62q8 14 -2 30", stripe, 7)
    c.tube("M228 118C226 142 170 138 132 132", ORANGE, 20)
    c.line("M164 128v14M190 127v14", stripe, 6)
    c.solid("M42 136C36 70 112 70 104 136Z", ORANGE)
    c.fill(ellipse(70, 114, 18, 19), CREAM)
    for x in (50, 90):
        c.solid(ellipse(x, 135, 20, 10), CREAM, 3, 3)
    with c.at(70, 70 if awake else 96, 0 if awake else -8):
        c.solid(
            "M-42 -10L-42 -54L-14 -34Q0 -38 14 -34L42 -54L42 -10C62 48 -62 48 -42 -10Z", ORANGE, 6
        )
        c.fill("M-36 -42L-22 -31L-36 -22ZM36 -42L22 -31L36 -22Z", ROSE)
        c.line("M-9 -29v10M0 -31v14M9 -29v10", stripe, 3.5)
        c.fill(ellipse(0, 17, 19, 12), CREAM)
        for x in (-20, 20):
            if awake:
                c.flat(ellipse(x, -2, 9, 8), light(GREEN), 2.5)
                c.fill(ellipse(x, -2, 3, 7), INK)
            else:
                c.line(f"M{x - 9} -2q9 9 18 0", INK, 3)
        c.flat("M-5 8H5L0 14Z", ROSE, 2)
        c.line(
            "M-9 19q7 4 9 -5q2 9 9 5M-28 12l-28 -4M-28 18l-26 6M28 12l28 -4M28 18l26 6", INK, 1.8
        )


@prop("cobweb", 220, 220)
def cobweb(c):
    angles = (0, 22, 45, 68, 90)
    threads = "".join(polyline([(2, 2), polar(2, 2, 210, angle)]) for angle in angles)
    for radius in range(44, 200, 36):
        for a, b in zip(angles, angles[1:]):
            points = ((radius, a), (radius * 0.84, (a + b) / 2), (radius, b))
            threads += "M{:.1f} {:.1f}Q{:.1f} {:.1f} {:.1f} {:.1f}".format(
                *(v for p in points for v in polar(2, 2, *p))
            )
    c.line(threads, INK, 4, 0.15)
    c.line(threads, WHITE, 2, 0.75)


@prop("effects/sparkle", 100, 100)
def sparkle(c):
    c.glow(50, 50, 48, opacity=0.8)
    with c.at(50, 50, 45):
        c.fill(star(0, 0, 24, 4, 0.25), GOLD)
    c.fill("M50 4Q53 47 96 50Q53 53 50 96Q47 53 4 50Q47 47 50 4Z", WHITE)


@prop("effects/dust_puff", 160, 120)
def dust_puff(c):
    billows = (
        (40, 72, 26),
        (72, 46, 32),
        (110, 54, 26),
        (122, 78, 22),
        (80, 80, 28),
        (16, 36, 7),
        (146, 30, 6),
    )
    for x, y, r in billows:
        c.fill(circle(x, y, r), STONE)
    for x, y, r in billows:
        c.fill(circle(x - r * 0.1, y - r * 0.14, r * 0.84), CREAM)


@prop("effects/water_drop", 50, 70)
def water_drop(c):
    with c.at(25, 36, scale=0.6):
        c.solid(SYMBOLS["drop"], SKY, 8, 5, BLUE)
        c.shine("M-18 10q-2 14 8 22", 7, 0.9)


@prop("effects/tap_ring", 140, 140)
def tap_ring(c):
    c.line(circle(70, 70, 58), LAMPLIGHT, 16, 0.3)
    c.line(circle(70, 70, 58), WHITE, 6)
