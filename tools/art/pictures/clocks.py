"""The clockmaker's clocks. Hands and pendulums are separate, and turn about their centres."""

from kit import *
from pictures.prop_parts import *

GRANDFATHER, GRANDFATHER_INSIDE = (280, 820), (88, 306, 104, 300)


def finial(c, x, y):
    c.solid(lathe(x, y - 34, (0, 1), (11, 4), (20, 11), (29, 5), (36, 9)), BRASS, 2, 3)


@prop("grandfather_clock", *GRANDFATHER)
def grandfather_clock(c):
    c.cast(rect(66, 100, 152, 680), 16)
    feet(c, 68, 212, 804, MAHOGANY)
    board(c, 66, 270, 148, 370, MAHOGANY)
    recess(c, *GRANDFATHER_INSIDE, MAHOGANY)
    for x, y in ((108, 380), (172, 420)):
        c.line(f"M{x} 308V{y}", OCHRE, 2)
        c.solid(rect(x - 9, y, 18, 62, 6), dark(BRASS, 0.2), 4, 2.5)
    board(c, 48, 640, 184, 130, MAHOGANY)
    panel(c, 68, 660, 144, 88, MAHOGANY)
    flourish(c, 140, 704, 84)
    for x, y, w in ((52, 624, 176), (38, 760, 204), (52, 272, 176)):
        board(c, x, y, w, 20, MAHOGANY, 8)
    for x, y in ((140, 44), (48, 88), (232, 88)):
        finial(c, x, y)
    c.solid("M40 262V94H70C90 30 190 30 210 94H240V262Z", MAHOGANY)
    c.tube("M34 94H70C90 30 190 30 210 94H246", light(MAHOGANY, 0.12), 11)
    c.symbol("moon", 140, 82, 28, GOLD, 2)
    for x in (49, 231):
        c.tube(f"M{x} 114V250", BRASS, 7, 2.5)
    board(c, 32, 256, 216, 20, MAHOGANY, 8)
    dial(c, 140, 178, 62)


def glazed_door(c, box, hinge, colour):
    x, y, w, h = box
    pane = arch(x + 12, y + 14, w - 24, h - 28)
    c.fill(pane, GLASS, 0.2)
    c.flat(rect(*box, 3) + pane, light(colour, 0.1), 3)
    c.line(pane, BRASS, 2.5)
    c.shine(f"M{x + 24} {y + 110}l50 -56M{x + 24} {y + 136}l36 -40", 6, 0.3)
    escutcheon(c, x + w - 5, y + h / 2, 11)


add_door("grandfather_clock_door", GRANDFATHER, GRANDFATHER_INSIDE, -1, MAHOGANY, glazed_door)

CUCKOO, CUCKOO_INSIDE = (280, 460), (114, 80, 52, 56)


@prop("cuckoo_clock", *CUCKOO)
def cuckoo_clock(c, body=OAK, roof=WALNUT, trim="leaves", weights="cones"):
    """A cuckoo's house with its door over the dial. A room's own may be of another `body` and
    `roof`, carved with "leaves" or a fretted "gable" as its `trim`, and hang "cones" or brass
    "cylinders" as its `weights`."""
    house = "M56 272V120L140 40L224 120V272Z"
    c.cast(house, 14)
    for x, y in ((98, 376), (182, 330)):
        for link in range(282, y, 10):
            c.line(ellipse(x, link, 3, 6), dark(BRASS, 0.4), 2)
        if weights == "cones":
            c.solid(lathe(x, y, (0, 6), (16, 15), (44, 12), (66, 2)), LEATHER, 4, 3)
            for row in (12, 25, 38):
                c.line(f"M{x - 11} {y + row}q5 9 11 0q5 9 11 0", INK, 2)
        else:
            c.solid(rect(x - 12, y, 24, 62, 6), BRASS, 4, 3)
            c.line(f"M{x - 12} {y + 12}h24M{x - 12} {y + 50}h24", dark(BRASS, 0.35), 2.5)
    c.solid(house, body)
    c.grain(64, 124, 152, 140, body, vertical=True)
    c.solid("M140 14L258 124L242 142L140 48L38 142L22 124Z", roof, 4)
    board(c, 42, 264, 196, 18, roof)
    if trim == "leaves":
        for flip in (False, True):
            with c.at(140, 0, flip=flip):
                for x, y, angle in (
                    (76, 92, 50),
                    (42, 60, 40),
                    (4, 28, 25),
                    (70, 266, -70),
                    (4, 282, 12),
                ):
                    leaf(c, x, y, 50, angle)
    else:
        c.line("M66 118L140 50L214 118", light(roof, 0.3), 4)
        c.line("".join(f"M{140 + k * 9} {58 + abs(k) * 8}v12" for k in range(-7, 8)), light(roof, 0.3), 3)
        for x in (56, 224):
            c.solid(circle(x, 282, 10), roof, 3, 3)
    c.rivet(140, 26, 9, RED)
    recess(c, *CUCKOO_INSIDE, body)
    dial(c, 140, 202, 48, roof)


def cuckoo_door(c, box, hinge, colour, sign="heart"):
    board(c, *box, colour, 3)
    c.symbol(sign, box[0] + 25, box[1] + 27, 24, CREAM)


add_door("cuckoo_clock_door", CUCKOO, CUCKOO_INSIDE, -1, RED, cuckoo_door)


@prop("bird", 110, 100)
def bird(c):
    c.line("M50 76v16h9M62 74v18h9", INK, 3)
    c.solid("M34 52L6 38L10 54L5 64L36 70Z", BLUE, 3, 3)
    c.flat("M84 26L105 33L84 41Z", ORANGE, 3)
    c.solid("M24 56Q46 50 50 28C56 4 90 10 88 36C96 84 36 94 24 56Z", YELLOW, 6, 3)
    leaf(c, 68, 50, 42, 165, BLUE)
    c.fill(circle(74, 28, 3.5), INK)


@prop("wall_clock_round", 260, 260)
def wall_clock_round(c):
    c.cast(circle(130, 130, 116), 10)
    c.solid(circle(130, 130, 116), WALNUT, 6)
    dial(c, 130, 130, 86)


@prop("wall_clock_sun", 280, 280)
def wall_clock_sun(c):
    c.cast(star(140, 140, 128, 12, 0.55), 8)
    with c.at(140, 140, 15):
        c.solid(star(0, 0, 112, 12, 0.6), COPPER, 3, 3)
    c.solid(star(140, 140, 130, 12, 0.52), GOLD, 4, 3)
    dial(c, 140, 140, 60, BRASS, MIDNIGHT, CREAM)


@prop("wall_clock_gear", 240, 240)
def wall_clock_gear(c):
    c.cast(cog(120, 120, 108, 16), 9)
    c.solid(cog(120, 120, 108, 16), COPPER, 4)
    for angle in range(0, 360, 45):
        c.rivet(*polar(120, 120, 83, angle), 4)
    dial(c, 120, 120, 64, IRON)


@prop("wall_clock_pendulum", 220, 440)
def wall_clock_pendulum(c):
    case = "M48 170H172V370L110 420L48 370Z"
    head = polygon(polar(110, 110, 100, 22.5 + 45 * i) for i in range(8))
    c.cast(case, 10)
    c.cast(head, 10)
    c.solid(case, WALNUT)
    c.flat("M64 190H156V360L110 396L64 360Z", dark(WALNUT, 0.75), 3, BRASS)
    c.solid(head, OAK, 7)
    dial(c, 110, 110, 66)


@prop("mantel_clock", 300, 180)
def mantel_clock(c):
    c.shadow(150, 168, 145, 9)
    c.solid("M22 154V136C90 132 70 14 150 14S210 132 278 136V154Z", MAHOGANY, 7)
    board(c, 14, 150, 272, 18, WALNUT)
    for x in (68, 232):
        flourish(c, x, 139, 44)
    dial(c, 150, 82, 48)


@prop("carriage_clock", 160, 220)
def carriage_clock(c):
    c.shadow(80, 208, 76, 8)
    c.tube("M48 52C30 6 70 22 80 14C90 22 130 6 112 52", BRASS, 6, 3)
    c.solid(rect(26, 58, 108, 136, 4), TEAL)
    for x in (26, 134):
        c.tube(f"M{x} 64V188", BRASS, 9, 3)
    for y in (46, 190):
        c.solid(rect(12, y, 136, 18, 6), BRASS)
    flourish(c, 80, 174, 60)
    dial(c, 80, 114, 38)


@prop("alarm_clock", 160, 180)
def alarm_clock(c):
    c.shadow(80, 168, 64, 8)
    c.tube("M54 142L40 164M106 142L120 164M80 50V26M72 24H88", STEEL, 6, 3)
    for turn in (-34, 34):
        with c.at(80, 102, turn):
            c.rivet(0, -88, 5)
            c.solid("M-26 -60C-26 -92 26 -92 26 -60Z", BRASS)
    c.solid(circle(80, 102, 58), RED)
    dial(c, 80, 102, 42, SILVER)


@prop("clock_hand_hour", 40, 200, length=56, breadth=13, colour=EBONY)
@prop("clock_hand_minute", 40, 200, length=86, breadth=8, colour=EBONY)
@prop("clock_hand_hour_gold", 40, 200, length=56, breadth=13, colour=GOLD)
@prop("clock_hand_minute_gold", 40, 200, length=86, breadth=8, colour=GOLD)
def clock_hand(c, length, breadth, colour):
    spade = ((0, 0.5), (12, breadth * 0.45), (22, breadth), (30, 3), (length, 4), (length + 18, 5))
    c.flat(lathe(20, 100 - length, *spade), colour, 2)
    c.rivet(20, 100, 8)


@prop("pendulum", 80, 520, length=220, bob=28)
@prop("pendulum_short", 60, 300, length=122, bob=20)
def pendulum(c, length, bob):
    x, y = c.width / 2, c.height / 2
    c.tube(f"M{x} {y}v{length}", BRASS, 5, 2)
    c.solid(circle(x, y + length, bob), GOLD, outline=3)
    c.symbol("sun", x, y + length, bob * 1.2, dark(GOLD, 0.2))
    c.shine(arc(x, y + length, bob * 0.74, 195, 250), 3)


@prop("gear_large", 240, 240, teeth=18, colour=BRASS, spokes=6)
@prop("gear_medium", 160, 160, teeth=12, colour=COPPER, spokes=5)
@prop("gear_small", 100, 100, teeth=8, colour=STEEL, spokes=0)
def gear(c, teeth, colour, spokes):
    c.gear(c.width / 2, c.width / 2, c.width / 2 - 6, teeth, colour, spokes=spokes)


@prop("gear_pile", 260, 130)
def gear_pile(c):
    c.shadow(130, 116, 124, 11)
    c.gear(112, 62, 54, 14)
    c.gear(182, 80, 38, 10, COPPER, 10)
    c.gear(56, 92, 27, 8, STEEL, spokes=0)
    with c.at(160, 112, scale=(1, 0.4)):
        c.gear(0, 0, 34, 10, GOLD, spokes=0, outline=4)


@prop("hourglass", 110, 180)
def hourglass(c):
    c.shadow(55, 170, 52, 7)
    c.solid(lathe(55, 22, (0, 22), (28, 27), (66, 5), (104, 27), (132, 22)), GLASS, 3, 3)
    c.fill("M35 56H75L57 84V126L77 150H33L53 126V84Z", OCHRE)
    c.shine("M38 32v16", 3, 0.9)
    c.tube("M17 24V154M93 24V154", BRASS, 5, 2.5)
    for y in (10, 154):
        board(c, 6, y, 98, 15, WALNUT)
