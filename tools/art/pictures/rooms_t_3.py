"""What only room t_3 has: the drawing office, with the sketch of three lettered wheels under its
cloth, the parts list pinned beside it that numbers each letter, the plan chest whose keypad asks
for the wheels' numbers, the drafting table with its stylus board, and the case of linked sliders
that holds the key."""

from kit import *
from pictures import wings, wing_t

SIGNS = (("sun", GOLD), ("moon", SILVER), ("star", "#f2e2a0"))
# The part letter that the sketch gives each sign's wheel, and the parts list's number for each
# letter, one of them for no wheel of the sketch. In the order of the signs over the plan chest's
# keypad, sun, moon and star, the wheels are D, A and B: six, nine and five.
LETTERS = {"sun": "D", "moon": "A", "star": "B"}
PARTS = (("A", 9), ("B", 5), ("C", 3), ("D", 6))
TEETH = 10  # alike, so that the teeth tell nothing
# Where the sketch draws them, left to right, which is not the chest's order.
SKETCH_ORDER = ("moon", "star", "sun")
# Where the parts list hangs on the panelling, in the world.
PARTS_AT = (-4.6, 2.0)
PAPER = "#f1e8d2"


@picture("rooms/t_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "t")
    wing_t.glazed_bay(c, 2480, width=220, seed=5)
    wing_t.glazed_bay(c, 2760, width=220, seed=6)
    drafting_table(c, *wings.px(-0.5, -3.1))
    parts_list(c, *wings.px(*PARTS_AT))


def parts_list(c, x, y):
    """A card of part letters and their numbers, pinned to the panelling."""
    card = rect(x - 92, y - 112, 184, 224, 4)
    c.cast(card, 8)
    c.solid(card, PAPER, outline=3)
    c.gear(x, y - 80, 18, 8, "#d9c9a3", 0, 0, 2.5, "#4a3a30")
    c.line(f"M{x - 70} {y - 56}H{x + 70}", "#4a3a30", 3)
    for k, (letter, number) in enumerate(PARTS):
        v = y - 28 + k * 38
        c.text(letter, x - 40, v, 28, "#4a3a30", 4)
        c.line(f"M{x - 16} {v}H{x + 16}", "#4a3a30", 3, 0.7)
        c.text(number, x + 40, v, 28, "#4a3a30", 4)
    c.fill(circle(x, y - 104, 7), RED)

def drafting_table(c, x, floor):
    """A tall drafting table: splayed walnut legs, a foot rail and a sloped top."""
    c.shadow(x, floor, 300, 20)
    c.tube(f"M{x - 250} {floor}L{x - 180} {floor - 330}M{x + 250} {floor}L{x + 180} {floor - 330}", wing_t.WALNUT_DEEP, 26, 4)
    c.tube(f"M{x - 220} {floor - 90}H{x + 220}", wing_t.SANCTUM_BRASS, 10, 3)
    wings.block(c, rect(x - 230, floor - 350, 460, 30), wing_t.WALNUT_PALE, 5)


def gear(c, x, y, teeth, sign, colour):
    c.gear(x, y, 58, teeth, "#d9c9a3", 0, 0, 3, "#4a3a30")
    c.solid(circle(x, y, 24), wing_t.CEILING, outline=2.5)
    c.symbol(sign, x, y, 32, colour, 2)


@picture("rooms/t_3/sketch.svg", 460, 260)
def sketch(c):
    """A sheet of wheel drawings pinned to the panelling: three wheels, each with its sign, and a
    draughtsman's balloon with its part letter."""
    sheet = rect(10, 10, 440, 240, 4)
    c.cast(sheet, 8)
    c.solid(sheet, PAPER, outline=3)
    c.line("".join(f"M30 {y}H430" for y in range(40, 240, 30)), "#c9d6dc", 1.5, 0.6)
    colours = dict(SIGNS)
    for k, sign in enumerate(SKETCH_ORDER):
        x = 90 + k * 140
        gear(c, x, 118, TEETH, sign, colours[sign])
        c.line(f"M{x + 30} {168}L{x + 44} {196}", "#4a3a30", 2.5)
        c.solid(circle(x + 52, 212, 20), PAPER, outline=2.5, ink="#4a3a30")
        c.text(LETTERS[sign], x + 52, 212, 22, "#4a3a30", 3.5)
    for x in (24, 436):
        c.fill(circle(x, 22, 7), RED)


@picture("rooms/t_3/cloth.svg", 500, 300)
def cloth(c):
    """A dust cloth hung over the sketch."""
    shape = "M10 20Q250 -6 490 20L480 270Q420 296 360 270Q300 296 240 272Q180 298 120 270Q60 296 20 270Z"
    c.cast(shape, 10)
    c.solid(shape, "#b9a98c", 6)
    c.line("M80 40Q100 160 70 262M250 30Q270 150 240 266M400 40Q380 160 410 262", dark("#b9a98c", 0.25), 3, 0.6)


@picture("rooms/t_3/cloth_off.svg", 220, 120)
def cloth_off(c):
    """The cloth, dropped in a heap on the floor."""
    c.shadow(110, 110, 100, 10)
    c.solid("M10 110Q30 40 80 60Q110 20 150 56Q200 40 212 110Z", "#b9a98c", 5)
    c.line("M60 100Q80 70 110 90M140 96Q160 70 190 100", dark("#b9a98c", 0.25), 3, 0.6)


def chest_picture(c, open_):
    """A plan chest of wide shallow drawers; the top one has a keypad."""
    c.shadow(220, 300, 210, 16)
    wings.block(c, rect(20, 30, 400, 270, 8), wing_t.WALNUT_DEEP, 8)
    for k in range(3):
        y = 50 + k * 80
        if k == 0 and open_:
            c.fill(rect(40, y, 360, 64, 4), "#1a110b")
            c.solid(rect(30, y + 30, 380, 50, 4), wing_t.WALNUT_PALE, 5)
            continue
        c.solid(rect(40, y, 360, 64, 4), wing_t.WALNUT_PALE, 5, 3)
        c.solid(rect(180, y + 24, 80, 16, 6), wing_t.SANCTUM_BRASS, outline=2.5)
    if not open_:
        c.solid(rect(300, 58, 84, 48, 6), wing_t.SANCTUM_BRASS, 4, 2.5)
        for i in range(10):
            c.solid(circle(312 + (i % 5) * 15, 72 + (i // 5) * 18, 5.5), CREAM, outline=1.5)


@picture("rooms/t_3/chest.svg", 440, 320)
def chest(c):
    chest_picture(c, False)


@picture("rooms/t_3/chest_open.svg", 440, 320)
def chest_open(c):
    chest_picture(c, True)


@picture("rooms/t_3/wheel_signs.svg", 560, 120)
def wheel_signs(c):
    c.solid(rect(6, 6, 548, 108, 14), dark(wing_t.SANCTUM_BRASS, 0.1), 5)
    for (sign, colour), x in zip(SIGNS, (105, 280, 455)):
        c.solid(circle(x, 60, 40), wing_t.CEILING, 3, 2.5)
        c.symbol(sign, x, 60, 50, colour, 3)


@picture("rooms/t_3/stylus.svg", 200, 80)
def stylus(c):
    c.tube("M20 40L150 40", STEEL, 16, 3)
    c.solid("M150 30L190 40L150 50Z", dark(STEEL, 0.3), outline=3)
    c.solid(circle(26, 40, 14), "#29203f", outline=3)
    c.shine("M40 35L140 35", 3)


def board_picture(c, pen, inked):
    """The stylus board lying on the drafting table's sloped top."""
    c.shadow(210, 150, 200, 12)
    c.solid("M20 140L60 20H360L400 140Z", "#6b4327", 6)
    studs = [(0, 2), (1, 1), (1, 3), (2, 0), (2, 2), (2, 4), (3, 1), (3, 3), (4, 0), (4, 2), (4, 4), (5, 1), (5, 3)]
    at = {s: (100 + s[0] * 34 + (4 - s[1]) * -4, 122 - s[1] * 22) for s in studs}
    lines = "".join(f"M{at[a][0]} {at[a][1]}L{at[b][0]} {at[b][1]}" for a in studs for b in studs
                    if b[0] == a[0] + 1 and abs(b[1] - a[1]) == 1)
    c.line(lines, "#29203f" if inked else dark("#6b4327", 0.4), 5 if inked else 3)
    for s in studs:
        c.fill(circle(*at[s], 6), BRASS)
    if pen:
        c.solid(circle(330, 60, 18), STEEL, outline=3)
        c.fill(circle(330, 60, 6), "#29203f")


@picture("rooms/t_3/board.svg", 420, 160)
def board(c):
    board_picture(c, False, False)


@picture("rooms/t_3/board_pen.svg", 420, 160)
def board_pen(c):
    board_picture(c, True, False)


@picture("rooms/t_3/board_inked.svg", 420, 160)
def board_inked(c):
    board_picture(c, True, True)


def case_picture(c, state):
    """The slider case on the wall: shut and stiff, oiled, or set with its little door open."""
    c.cast(rect(20, 20, 320, 300, 10), 10)
    wings.block(c, rect(20, 20, 320, 300, 10), wing_t.WALNUT_DEEP, 8)
    c.solid(rect(40, 40, 280, 180, 6), dark(wing_t.SANCTUM_BRASS, 0.1), 4, 3)
    knobs = (0.2, 0.5, 0.5) if state != "set" else (0.8, 0.92, 0.2)
    for k, value in enumerate(knobs):
        y = 80 + k * 50
        c.line(f"M70 {y}H290", INK, 6)
        c.solid(rect(70 + 220 * value - 12, y - 16, 24, 32, 5), STEEL, outline=2.5)
    if state == "stiff":
        for x, y in ((90, 70), (200, 130), (260, 180)):
            c.fill(ellipse(x, y, 18, 8), "#8a4a2a", 0.55)
    if state == "set":
        c.fill(rect(120, 240, 120, 64, 4), "#1a110b")
        c.solid("M120 240L96 250V300L120 304Z", wing_t.WALNUT_PALE, outline=3)
    else:
        c.solid(rect(120, 240, 120, 64, 4), wing_t.WALNUT_PALE, 3, 3)
        c.solid(circle(226, 272, 6), wing_t.SANCTUM_BRASS, outline=2)


@picture("rooms/t_3/case.svg", 360, 340)
def case(c):
    case_picture(c, "stiff")


@picture("rooms/t_3/case_oiled.svg", 360, 340)
def case_oiled(c):
    case_picture(c, "oiled")


@picture("rooms/t_3/case_set.svg", 360, 340)
def case_set(c):
    case_picture(c, "set")


@picture("rooms/t_3/tray.svg", 200, 90)
def tray(c):
    """The shallow tray that slides out of the drafting table, with the oil can in it."""
    c.solid("M10 20H190L180 80H20Z", wing_t.WALNUT_PALE, 5)
    c.fill(rect(24, 26, 152, 40), "#1a110b")
