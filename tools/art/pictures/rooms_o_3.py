"""The clockmaker's loft, high in the tower: a wall clock behind a curtain, whose hand lights three
of its numerals in turn once its pendulum hangs, a game of quoits on the boards, a tea chest and
an iron chest whose dial is let go at the numerals of its plate's signs, in the plate's order.

Draw it with tools/art/draw.py rooms/o_3/ and commit both."""

from kit import *
from pictures import wing_o, wings

OAK_CASE = "#6b4429"
# The hours whose numerals the clock's hand lights, in turn, with the sign painted beside each.
LIT = ((4, "square", BLUE), (7, "triangle", GREEN), (11, "circle", RED))
# The chest's plate orders the signs; its dial is let go at their numerals: eleven, four and seven.
PLATE = (("circle", RED), ("square", BLUE), ("triangle", GREEN))
FACE = (180, 170, 130)  # the dial's centre and radius in the clock's picture
NUMERALS = ("XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI")


def numeral(c, hour, colour, weight):
    """An hour's numeral on the dial, set close so that the four-letter ones clear the rim; a lit
    numeral is drawn over the painted one, letter on letter."""
    x, y, r = FACE
    u, v = polar(x, y, r - 34, -90 + 30 * hour)
    c.text(NUMERALS[hour], u, v, 20, colour, weight, spacing=6.8)


@picture("rooms/o_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "o")
    # The loft's sloping roof timbers and a round window in the gable.
    for x in range(200, wings.WIDTH, 520):
        c.tube(f"M{x} 94L{x + 180} 0", wing_o.BEAM, 18, 3)
    x, y = wings.px(0.5, 2.9)
    c.glow(x, y, 260, 220, wing_o.DAYLIGHT, 0.45)
    c.solid(circle(x, y, 110), wing_o.BEAM, 8)
    c.fill(circle(x, y, 88), "#e9f1f0")
    c.line(f"M{x - 88} {y}H{x + 88}M{x} {y - 88}V{y + 88}", wing_o.BEAM, 10)
    # A clockmaker's rack of wheels and springs on the right wall.
    rx, ry = wings.px(4.8, 1.8)
    c.cast(rect(rx - 160, ry + 60, 320, 20, 4))
    c.solid(rect(rx - 160, ry + 60, 320, 20, 4), OAK_CASE)
    for i, (radius, colour) in enumerate(((44, BRASS), (30, COPPER), (52, STEEL), (26, GOLD))):
        c.gear(rx - 120 + i * 80, ry + 60 - radius, radius, 8 + i * 2, colour, 3 * i)


def clock_case(c):
    c.shadow(180, 450, 150, 10)
    c.cast(rect(40, 10, 280, 430, 30))
    c.solid(rect(40, 10, 280, 430, 30), OAK_CASE, 10)
    c.grain(50, 20, 260, 410, OAK_CASE, True)
    x, y, r = FACE
    c.solid(circle(x, y, r + 14), BRASS, 8)
    c.flat(circle(x, y, r), CREAM, 4)
    for hour in range(len(NUMERALS)):
        numeral(c, hour, dark(CREAM, 0.55), 3)
    c.solid(rect(120, 330, 120, 90, 10), "#2a211d", 4, 3, sunken=True)
    c.line("M180 330V380", BRASS, 4)


@picture("rooms/o_3/clock.svg", 360, 460)
def clock(c):
    clock_case(c)
    x, y, _ = FACE
    c.solid(circle(x, y, 10), INK, 3, 2)


@picture("rooms/o_3/clock_going.svg", 360, 460)
def clock_going(c):
    clock_case(c)
    c.solid(circle(180, 396, 18), BRASS, 5, 3)


def hand_towards(c, hour):
    x, y, r = FACE
    tip = polar(x, y, r - 62, -90 + 30 * hour)  # short of the numeral it points at
    c.tube(polyline([(x, y), tip]), wing_o.BEAM_DARK, 9, 3)
    c.solid(circle(x, y, 12), wing_o.BEAM_DARK, 3, 2)


def lit_numeral(c, hour, sign, colour):
    x, y, r = FACE
    u, v = polar(x, y, r - 34, -90 + 30 * hour)
    c.glow(u, v, 40, 26, LAMPLIGHT, 0.9)
    numeral(c, hour, INK, 4)
    # Beside the numeral, clear of the hand that points at it.
    s, t = polar(x, y, r - 62, -90 + 30 * hour + 17)
    c.symbol(sign, s, t, 32, colour, 2.5)


for hour, sign, colour in LIT:
    picture(f"rooms/o_3/time_{hour}.svg", 360, 460, hour=hour)(hand_towards)
    picture(f"rooms/o_3/lit_{hour}.svg", 360, 460, hour=hour, sign=sign, colour=colour)(lit_numeral)


@picture("rooms/o_3/curtain.svg", 460, 560)
def curtain(c):
    c.tube("M10 20H450", wing_o.BEAM, 12, 3)
    c.solid("M20 26Q120 40 230 26Q340 40 440 26L430 540Q330 556 230 540Q130 556 30 540Z", "#7a3b46", 8)
    c.line("M90 40Q80 300 100 540M170 36Q160 300 170 546M290 36Q300 300 290 546M370 40Q380 300 360 540", "#5e2a34", 5)


@picture("rooms/o_3/curtain_drawn.svg", 460, 560)
def curtain_drawn(c):
    """The curtain drawn aside: gathered at the end of a short rod, narrow enough to hang clear
    of the door and of the clock."""
    c.tube("M10 20H150", wing_o.BEAM, 12, 3)
    c.solid("M24 26Q80 36 136 26L150 540Q80 552 14 540Z", "#7a3b46", 8)
    c.line("M50 36Q40 300 36 544M80 36Q84 300 80 548M110 36Q120 300 124 544", "#5e2a34", 5)


def quoits(c, done):
    c.shadow(160, 140, 150, 10)
    c.solid(rect(30, 100, 90, 30, 6), OAK_CASE, 5, 3)
    c.tube("M75 100V20", BRASS, 10, 3)
    if done:
        for i, size in enumerate((34, 29, 24)):
            c.tube(ellipse(75, 92 - i * 10, size, 7), "#6c7079", 8, 3)
    else:
        for i, size in enumerate((34, 29, 24)):
            c.tube(ellipse(170 + i * 52, 120, size, 9), "#6c7079", 9, 3)


picture("rooms/o_3/quoits.svg", 340, 150, done=False)(quoits)
picture("rooms/o_3/quoits_done.svg", 340, 150, done=True)(quoits)


@picture("rooms/o_3/tea_chest.svg", 280, 260)
def tea_chest(c):
    c.shadow(140, 250, 126, 10)
    c.solid(rect(14, 20, 252, 230, 6), "#b08a5a", 8)
    c.line("M14 20L266 250M266 20L14 250", dark("#b08a5a", 0.3), 4, 0.6)
    for y in (20, 246):
        c.tube(f"M14 {y}H266", STEEL, 8, 3)
    c.symbol("diamond", 140, 135, 60, dark("#b08a5a", 0.45))


def chest(c, open_):
    c.shadow(130, 180, 116, 10)
    c.solid(rect(14, 70, 232, 110, 10), wing_o.BEAM, 10)
    for x in range(30, 240, 30):
        c.rivet(x, 84, 4, STEEL)
    if open_:
        c.solid(rect(30, 80, 200, 40, 6), "#1c1714", 4, 3, sunken=True)
        c.solid("M14 74L34 14H226L246 74Z", light(wing_o.BEAM, 0.1), 8)
    else:
        c.solid(rect(8, 46, 244, 32, 8), light(wing_o.BEAM, 0.08), 8)
        c.solid(rect(70, 106, 120, 58, 8), BRASS, 5, 3)
        for i, (sign, _) in enumerate(PLATE):
            c.symbol(sign, 88 + 22 * i, 122, 14, INK)
        # The dial: a cream face round a steel knob, as its close-up shows it.
        c.solid(circle(162, 135, 21), CREAM, 3, 2)
        c.solid(circle(162, 135, 12), STEEL, outline=2)
        c.tube("M162 135V124", INK, 4, 1.5)


picture("rooms/o_3/chest.svg", 260, 190, open_=False)(chest)
picture("rooms/o_3/chest_open.svg", 260, 190, open_=True)(chest)


@picture("rooms/o_3/chest_front.svg", 1000, 590)
def chest_front(c):
    """The iron chest's front as its close-up shows it, behind the dial: riveted iron, with the brass
    plate that the room shows on it and bare of any mark."""
    c.keys_front(wing_o.BEAM, BRASS, corners=(14, 18, 14), shine=False,
                 fasten=lambda x, y: c.rivet(x, y, 9, STEEL))
    for x in range(130, 900, 110):
        for y in (14, 576):
            c.rivet(x, y, 6, STEEL)


@picture("rooms/o_3/signs_plate.svg", 560, 150)
def signs_plate(c):
    """The plate over the chest's dial: its signs, in the order that the dial takes their numerals."""
    c.cast(rect(10, 10, 540, 130, 14))
    c.solid(rect(10, 10, 540, 130, 14), BRASS, 6)
    for i, (sign, colour) in enumerate(PLATE):
        c.solid(rect(45 + 175 * i, 25, 120, 100, 10), CREAM, 3, 3, sunken=True)
        c.symbol(sign, 105 + 175 * i, 75, 66, colour, 3)
