"""The scullery of the lodge: a stone sink under a brass tap, a dresser hung with enamel mugs, a
guitar without its strings, a music stand, and a little cupboard carved with a lyre that a tune
opens.

Draw it with tools/art/draw.py rooms/m_3/ and commit both."""

from kit import *
from pictures import puzzle_guitar as guitar_board
from pictures import puzzle_sink as sink_board
from pictures import wing_m, wings
from pictures.wing_m import BEAM, LOG, PLANK

# The plain enamel mugs on the dresser's hooks, left to right.
MUGS = ("red", "blue", "green", "red", "red", "green", "blue", "red", "green", "red")
MUG_COLOURS = {"red": RED, "blue": BLUE, "green": GREEN}
# The sums burnt into the breadboard, each of signs and a total; the music box's plate asks for the
# leaf, the heart and the drop, which the sums make three, five and two, each sum needing the last.
SUMS = ((("leaf", "leaf"), 6), (("leaf", "drop", "drop"), 7), (("heart", "drop"), 7))
VALUES = {"leaf": 3, "drop": 2, "heart": 5}
assert all(sum(VALUES[sign] for sign in signs) == total for signs, total in SUMS)
# The guitar's strings, thick to thin, by their numbers, and the tune by those numbers. Each string
# is tagged at the bridge with a sign; the stand's sheet heads each of its lines with a sign, in an
# order of its own, so the tune is read off the sheet by sign and played on the string of that sign.
STRINGS = (1, 2, 4, 3, 5, 6)
TUNE = (2, 1, 4, 3, 2, 5, 6, 2)
STRING_SIGNS = dict(zip(STRINGS, ("moon", "bell", "sun", "crown", "star", "diamond")))
SHEET_LINES = ("star", "sun", "diamond", "moon", "crown", "bell")
assert sorted(STRING_SIGNS.values()) == sorted(SHEET_LINES)
# The trail map by the door: the signs on its ring of eight places round the lodge, from the top
# and clockwise as the handles' marks go. Each handle's pointer goes to the place of its own sign:
# the blue drop to the third, the red heart to the sixth; the others lead nowhere.
MAP_PINS = {1: "leaf", 3: "drop", 5: "moon", 6: "heart", 8: "star"}
PIN_COLOURS = {"leaf": GREEN, "drop": BLUE, "moon": "#6d5a9e", "heart": RED, "star": "#c99a1e"}


@picture("rooms/m_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_m.skin(c)
    counter(c, 420, 1010)
    rack(c, 1220)
    wings.lighting(c, wing_m.FIRELIGHT, 0.18)


def counter(c, left, right):
    """A plank counter along the wall, with the stone sink let into it and a splashback of slates."""
    for i, x in enumerate(range(left, right, 70)):
        c.solid(rect(x, 480, 70, 70, 3), dark("#6f7a80", 0.06 * (i % 3)), 3, 2.5)
    c.solid(rect(left - 20, 640, right - left + 40, 40, 6), PLANK, 6)
    c.solid(rect(left, 680, right - left, 250, 4), dark(PLANK, 0.12), 6)
    for x in range(left + 20, right, 175):
        c.solid(rect(x, 700, 155, 210, 6), dark(PLANK, 0.05), 4, 3, sunken=True)


def rack(c, x):
    """The dresser's plate rack: a rail of hooks from which the mugs hang."""
    c.solid(rect(x - 330, 250, 660, 30, 5), dark(PLANK, 0.1), 5, 3)
    for i, colour in enumerate(MUGS):
        u = x - 290 + i * 64
        c.tube(f"M{u} 280v22q0 10-10 10", dark(IRON, 0.1), 5, 2)
        mug(c, u - 6, 350, colour)


def mug(c, x, y, colour):
    paint = MUG_COLOURS[colour]
    c.cast(rect(x - 24, y - 36, 48, 64, 8), 5)
    c.tube(f"M{x + 22} {y - 20}q20 0 20 16t-20 16", paint, 7, 2.5)
    c.solid(rect(x - 24, y - 36, 48, 64, 8), paint, 4, 3)
    c.fill(rect(x - 24, y - 36, 48, 10, 6), WHITE, 0.5)


@picture("rooms/m_3/sink.svg", 520, 230)
def sink(c):
    """The stone sink in the counter, with its tap and two handles, blue and red."""
    c.solid("M20 110H500L480 220H40Z", wing_m.CHINK, 8)
    c.solid("M50 120H470L455 200H65Z", dark(wing_m.CHINK, 0.25), 5, 3, sunken=True)
    c.tube("M260 110V40Q260 16 284 16H300V40", BRASS, 18, 4)
    for x, colour in ((150, BLUE), (370, RED)):
        c.tube(f"M{x} 110V80", BRASS, 12, 3)
        with c.at(x, 62, 0, 0.35):
            for turn in (0, 90):
                with c.at(0, 0, turn):
                    c.solid(rect(-22, -74, 44, 148, 20), colour, 6, 3)


@picture("rooms/m_3/jug.svg", 120, 160)
def jug(c):
    """A tall stoneware jug; the key glints at the bottom, out of reach."""
    c.shadow(60, 150, 46, 7)
    c.tube("M86 50q28 6 22 40t-26 34", "#c9b79a", 9, 3)
    c.solid("M30 20H90L96 40Q104 96 92 146H28Q16 96 24 40Z", "#c9b79a", 6)
    c.fill(rect(30, 30, 60, 14), "#7e6b55", 0.6)
    c.line("M34 70H86M34 76H86", dark("#c9b79a", 0.3), 3)


@picture("rooms/m_3/jug_full.svg", 120, 160)
def jug_full(c):
    jug(c)
    c.fill(ellipse(60, 26, 30, 8), SKY)
    c.line(ellipse(60, 26, 30, 8), INK, 3)


@picture("rooms/m_3/breadboard.svg", 300, 260)
def breadboard(c):
    """The cook's breadboard hung on a nail, with sums of signs burnt into it."""
    burnt = "#4a2a16"
    c.cast("M40 40H260Q280 40 280 60V230Q280 250 260 250H40Q20 250 20 230V60Q20 40 40 40Z", 8)
    c.solid("M40 40H260Q280 40 280 60V230Q280 250 260 250H40Q20 250 20 230V60Q20 40 40 40Z", light(PLANK, 0.15), 6)
    c.solid("M130 40Q130 10 150 10Q170 10 170 40Z", light(PLANK, 0.15), 5, 3)
    c.solid(circle(150, 28, 7), dark(PLANK, 0.5), 2, 2)
    c.grain(34, 56, 232, 184, light(PLANK, 0.15), False, 16)
    for row, (signs, total) in enumerate(SUMS):
        y = 90 + row * 60
        x = 52
        for i, sign in enumerate(signs):
            if i:
                c.text("+", x - 12, y, 20, burnt, 3.5)
            c.symbol(sign, x + 12, y, 36, burnt, 0)
            x += 56
        c.text("=", 206, y, 20, burnt, 3.5)
        c.text(str(total), 240, y, 28, burnt, 4)


@picture("rooms/m_3/note.svg", 240, 300)
def note(c):
    """A note pinned by the sink: each handle with its pointer led off to a map pin of its own
    sign."""
    c.cast(rect(14, 14, 212, 272, 6), 8)
    c.solid(rect(14, 14, 212, 272, 6), PARCHMENT, 4, 3)
    c.solid(circle(120, 24, 9), RED, 2, 2)
    for y, colour, sign in ((100, BLUE, "drop"), (210, RED, "heart")):
        with c.at(30, y - 44, scale=88 / 180):
            sink_board.handle(c, colour, sign)
        c.line(f"M74 {y - 34}Q120 {y - 60} 150 {y - 14}", INK, 3)
        c.line(f"M140 {y - 20}l10 6l2-12", INK, 3)
        map_pin(c, 176, y + 6, sign, 0.9)


def map_pin(c, x, y, sign, size=1.0):
    """A map pin: a round head bearing a sign, on a short point."""
    with c.at(x, y, scale=size):
        c.solid("M-8 18L0 44L8 18Z", dark(IRON, 0.1), 2, 2)
        c.solid(circle(0, 0, 26), PIN_COLOURS[sign], 3, 2.5)
        c.symbol(sign, 0, 0, 28, WHITE, 2)


@picture("rooms/m_3/trail_map.svg", 320, 320)
def trail_map(c):
    """The trail map of the woods round the lodge, pinned up: the lodge in the middle, a ring of
    eight places about it with a north mark at the top, and pins of signs on some of them, all
    within the paper."""
    c.cast(rect(14, 14, 292, 292, 6), 8)
    c.solid(rect(14, 14, 292, 292, 6), PARCHMENT, 4, 3)
    c.line("M160 18V302M18 160H302", dark(PARCHMENT, 0.12), 2)  # its folds
    c.solid(ellipse(262, 176, 36, 60), light(BLUE, 0.45), 2, 2)  # the lake to the east
    for x, y in ((262, 34), (290, 44), (276, 64)):
        c.solid(f"M{x} {y}l12 24h-24z", light(GREEN, 0.2), 2, 2)  # pines in the north-east
    for place in range(8):
        u, v = polar(160, 160, 92, -90 + 45 * place)
        c.line(f"M160 160L{u} {v}", dark(PARCHMENT, 0.3), 2.5)
        c.solid(circle(u, v, 9), dark(PARCHMENT, 0.35), 2, 2)
    c.solid("M136 176V152L160 132L184 152V176Z", BEAM, 3, 2.5)  # the lodge
    c.solid(rect(154, 160, 12, 16), dark(BEAM, 0.4))
    c.text("N", 38, 36, 18, INK, 3)  # north is up, as the handles' marks are
    c.line("M38 74V50M31 57L38 48L45 57", INK, 3)
    for place, sign in MAP_PINS.items():
        u, v = polar(160, 160, 92, -90 + 45 * (place - 1))
        map_pin(c, u, v - 30, sign, 0.8)


@picture("rooms/m_3/trail_map_big.svg", 640, 640)
def trail_map_big(c):
    with c.at(0, 0, scale=2):
        trail_map(c)


@picture("rooms/m_3/note_big.svg", 480, 600)
def note_big(c):
    with c.at(0, 0, scale=2):
        note(c)


def guitar_picture(c, strung):
    body = "M110 300C40 300 20 360 30 420C40 480 80 510 110 510C140 510 180 480 190 420C200 360 180 300 110 300Z"
    c.cast("M90 20H130V300H90Z" + body, 8)
    c.solid(body, guitar_board.SPRUCE, 8)
    c.solid("M75 200C35 210 30 280 70 300H150C190 280 185 210 145 200Z", guitar_board.SPRUCE, 6)
    c.solid(circle(110, 330, 30), "#2a1a10", 4, 3, sunken=True)
    c.solid(rect(94, 30, 32, 190, 6), guitar_board.NECK, 5, 3)
    c.solid(rect(86, 6, 48, 40, 8), dark(guitar_board.NECK, 0.2), 4, 3)
    c.solid(rect(84, 430, 52, 14, 4), dark(guitar_board.NECK, 0.1), 3, 2.5)
    if strung:
        c.line("".join(f"M{x} 36V436" for x in range(99, 124, 5)), light(BRASS, 0.2), 1.6)


@picture("rooms/m_3/guitar.svg", 220, 520, strung=False)
@picture("rooms/m_3/guitar_strung.svg", 220, 520, strung=True)
def guitar(c, strung):
    guitar_picture(c, strung)


# The strings' tags lie on the board's guitar as its strings do: the board's picture is 1100 by 700,
# its strings 42 apart about the middle, ending at the bridge short of x = 960.
@picture("rooms/m_3/string_tags.svg", 1100, 700)
def string_tags(c):
    """A paper tag tied to each string's end beyond the bridge, with the string's sign, staggered
    in two columns so that each is large enough to read."""
    for row, number in enumerate(STRINGS):
        y = 245 + row * 42
        x = 978 if row % 2 == 0 else 1030
        c.line(f"M936 {y}H{x}", dark(guitar_board.SPRUCE, 0.5), 3)
        c.solid(circle(x, y, 26), PARCHMENT, 3, 2.5)
        c.symbol(STRING_SIGNS[number], x, y, 36, INK)


@picture("rooms/m_3/strings.svg", 120, 110)
def strings(c):
    """A coil of new strings in their paper."""
    c.shadow(60, 100, 46, 7)
    c.solid(rect(14, 20, 92, 74, 6), PARCHMENT, 4, 3)
    c.line(circle(60, 57, 26) + circle(60, 57, 20) + circle(60, 57, 14), light(BRASS, 0.1), 3)
    c.symbol("bell", 94, 30, 14, dark(PARCHMENT, 0.5))


@picture("rooms/m_3/stand.svg", 240, 460)
def stand(c):
    """A music stand, its sheet a staff of six lines headed by signs, with the tune's notes."""
    c.shadow(120, 448, 90, 10)
    c.tube("M120 200V430M120 430L50 450M120 430L190 450M120 430V452", dark(IRON, 0.1), 8, 3)
    c.solid("M20 30H220L206 200H34Z", dark(IRON, 0.2), 5, 3)
    sheet(c, 40, 40, 160, 150)


def sheet(c, x, y, w, h):
    """Six even lines, each headed by a sign, and the tune's notes on them."""
    c.solid(rect(x, y, w, h, 4), WHITE, 3, 2.5)
    top, gap = y + 28, (h - 50) / 5
    for row, sign in enumerate(SHEET_LINES):
        c.line(f"M{x + 30} {top + row * gap:.0f}H{x + w - 10}", INK, 2.2)
        c.symbol(sign, x + 16, top + row * gap, 14, INK)
    place = {sign: row for row, sign in enumerate(SHEET_LINES)}
    for i, number in enumerate(TUNE):
        u = x + 42 + i * (w - 58) / (len(TUNE) - 1)
        c.solid(circle(u, top + place[STRING_SIGNS[number]] * gap, 6.5), RED, 2, 2)


@picture("rooms/m_3/sheet_big.svg", 760, 560)
def sheet_big(c):
    """The sheet of the stand, close to."""
    c.cast(rect(20, 20, 720, 520, 8), 10)
    with c.at(0, 0, scale=(720 / 160, 520 / 150)):
        sheet(c, 4.4, 4.6, 160, 150)


@picture("rooms/m_3/cupboard.svg", 260, 320, open_=False)
@picture("rooms/m_3/cupboard_open.svg", 260, 320, open_=True)
def cupboard(c, open_):
    """A small wall cupboard with a lyre carved in its door, which a tune opens."""
    c.cast(rect(20, 20, 220, 280, 8), 10)
    c.solid(rect(20, 20, 220, 280, 8), BEAM, 6)
    if open_:
        c.fill(rect(40, 40, 180, 240, 4), "#1e130d")
        c.solid(rect(44, 200, 172, 12, 3), PLANK, 3, 2.5)
        c.solid("M236 40L262 26V294L236 280Z", light(BEAM, 0.08), 4, 3)
    else:
        c.solid(rect(40, 40, 180, 240, 6), dark(BEAM, 0.1), 5, 3, sunken=True)
        c.tube("M96 220C70 170 80 110 110 90M164 220C190 170 180 110 150 90M100 220H160", BRASS, 8, 3)
        c.line("M116 100V214M130 96V214M144 100V214", light(BRASS, 0.3), 2)
        c.solid(circle(206, 160, 9), BRASS, 3, 2.5)


@picture("rooms/m_3/dresser.svg", 460, 330)
def dresser(c):
    """A low dresser under the mugs, with a drawer that sticks."""
    c.shadow(230, 318, 210, 12)
    c.solid(rect(20, 40, 420, 270, 8), PLANK, 8)
    c.solid(rect(8, 24, 444, 30, 6), light(PLANK, 0.08), 5)
    c.solid(rect(44, 180, 372, 110, 6), dark(PLANK, 0.1), 5, 3, sunken=True)
    c.grain(50, 186, 360, 98, PLANK)
    c.solid(rect(60, 76, 340, 80, 6), dark(PLANK, 0.1), 5, 3, sunken=True)
    c.tube("M200 120h60", IRON, 8, 2.5)


@picture("rooms/m_3/music_box.svg", 220, 150, open_=False)
@picture("rooms/m_3/music_box_open.svg", 220, 150, open_=True)
def music_box(c, open_):
    """A little music box on the dresser; its lid is set by three drums."""
    c.shadow(110, 140, 96, 8)
    c.solid(rect(20, 70, 180, 66, 8), dark(BEAM, 0.05), 5)
    c.line("M30 100H190", BRASS, 3)
    if open_:
        c.solid("M20 70L36 10H184L200 70Z", BEAM, 4, 3)
        c.fill(rect(32, 74, 156, 18), "#1e130d")
    else:
        c.solid(rect(14, 50, 192, 28, 6), BEAM, 4, 3)
        for i in range(3):
            c.solid(rect(66 + i * 32, 56, 24, 16, 3), CREAM, 2, 2, sunken=True)
    c.solid(circle(200, 104, 8), BRASS, 2, 2)


@picture("rooms/m_3/plate_leaf.svg", 110, 110, sign="leaf")
@picture("rooms/m_3/plate_heart.svg", 110, 110, sign="heart")
@picture("rooms/m_3/plate_drop.svg", 110, 110, sign="drop")
def plate_sign(c, sign):
    """A sign engraved on the music box's plate in place of a figure, which the breadboard's sums
    turn into one."""
    colour = {"heart": RED, "drop": BLUE, "leaf": GREEN}[sign]
    c.solid(rect(10, 10, 90, 90, 12), CREAM, 3, 3)
    c.symbol(sign, 55, 55, 56, colour, 3)
