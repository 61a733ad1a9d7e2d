"""The dial works at the top of the clock tower: the great going train under the roof, three
wheels with coloured, signed bands, each hung by a rod that bears its numeral, a power panel that
lacks its fuse, the tin of spares that holds it, a cabinet with a keypad, its plate behind the keys, a spindle that lacks its
gear, a control box of linked dials and the box that holds the key.

Draw it with tools/art/draw.py rooms/o_5/ and commit both."""

from kit import *
from pictures import wing_o, wings

OAK_CASE = "#6b4429"
# The great wheels, left to right: band colour and sign, and the numeral on the tag of its rod. The
# cabinet's keypad takes the sums of the pairs of bands on its plate: yellow and red, blue and
# yellow, red and blue, or five and four, two and five, four and two: 9, 7 and 6.
WHEELS = ((RED, "circle", "IV", -5.6), (YELLOW, "triangle", "V", -1.2), (BLUE, "square", "II", 3.4))
BAND = {colour: sign for colour, sign, _, _ in WHEELS}
PAIRS = ((YELLOW, RED), (BLUE, YELLOW), (RED, BLUE))
SPOKES = 8
# The wheels hang low enough, and their tags under the beam, that the room's title banner, which
# covers the top 1.6 units of the screen for its first seconds, leaves every tag in sight.
WHEEL_Y, TAG_TOP = 2.0, 182


@picture("rooms/o_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "o")
    # The going train's great wheels, each on an iron bracket from the beam.
    for colour, sign, numeral, at in WHEELS:
        x, y = wings.px(at, WHEEL_Y)
        c.tube(f"M{x} 94V{y}", wing_o.BEAM, 20, 3)
        # The rod's tag, an enamel plate edged in the wheel's colour.
        c.cast(rect(x - 62, TAG_TOP, 124, 64, 10), 5)
        c.solid(rect(x - 62, TAG_TOP, 124, 64, 10), colour, 4, 3)
        c.solid(rect(x - 52, TAG_TOP + 8, 104, 48, 6), CREAM, 2, 2)
        c.text(numeral, x, TAG_TOP + 32, 32, INK, 4.5, spacing=7.4)
        c.cast(circle(x, y, 150), 12)
        c.solid(cog(x, y, 150, 24), "#8c6a3a", 8)
        c.fill(circle(x, y, 118), "#eee8dc")
        c.line(circle(x, y, 118), INK, 4)
        c.tube(circle(x, y, 104), colour, 18, 3)
        for i in range(SPOKES):
            c.tube(polyline([(x, y), polar(x, y, 96, -90 + 360 * i / SPOKES)]), "#8c6a3a", 12, 3)
        c.solid(circle(x, y, 26), BRASS, 5, 3)
        c.symbol(sign, x, y, 24, colour, 2)


def fusebox(c, state):
    """The power panel's six switches over the holder of its main fuse, which is empty until the
    fuse from the tin of spares is clipped in."""
    on = state == "on"
    c.shadow(120, 290, 100, 8)
    c.solid(rect(20, 20, 200, 210, 10), "#4b5058", 8)
    for row in range(2):
        for col in range(3):
            x, y = 62 + col * 58, 80 + row * 90
            c.solid(rect(x - 14, y - 24, 28, 48, 5), STEEL, 3, 2)
            c.solid(circle(x, y - 36, 7), GREEN if on else "#3a3530", 2, 2)
    c.solid(rect(50, 228, 140, 56, 8), dark("#4b5058", 0.2), 6, 3)
    c.fill(rect(66, 240, 108, 32, 4), "#1c1714")
    for x in (74, 166):
        c.solid(rect(x - 8, 236, 16, 40, 3), BRASS, 2, 2)
    if state != "empty":
        c.solid(rect(86, 244, 68, 24, 4), GLASS, 3, 2.5)
        c.line("M90 256H102L108 248L116 264L124 248L132 264L138 256H150", COPPER, 3)
        for x in (78, 154):
            c.solid(rect(x - 10, 242, 20, 28, 5), BRASS, 2, 2)
    if on:
        c.glow(120, 60, 100, 40, LAMPLIGHT, 0.4)


picture("rooms/o_5/fusebox.svg", 240, 300, state="empty")(fusebox)
picture("rooms/o_5/fusebox_fused.svg", 240, 300, state="fused")(fusebox)
picture("rooms/o_5/fusebox_on.svg", 240, 300, state="on")(fusebox)


def spares_tin(c, open_):
    """A tin of spares on the floor, whose lid lifts on the panel's fuse."""
    c.shadow(110, 128, 96, 8)
    c.solid(rect(20, 50, 180, 76, 8), "#6d7a83", 6)
    c.line("M30 70H190M30 106H190", dark("#6d7a83", 0.25), 3)
    if open_:
        c.solid(rect(32, 56, 156, 26, 4), "#1c1714", 3, 2, sunken=True)
        c.solid("M20 52L34 6H186L200 52Z", light("#6d7a83", 0.12), 6)
    else:
        c.solid(rect(12, 34, 196, 26, 8), light("#6d7a83", 0.1), 6)
        c.solid(rect(90, 22, 40, 16, 6), BRASS, 4, 3)


picture("rooms/o_5/spares_tin.svg", 220, 140, open_=False)(spares_tin)
picture("rooms/o_5/spares_tin_open.svg", 220, 140, open_=True)(spares_tin)


def cabinet(c, state):
    c.shadow(150, 350, 130, 10)
    c.solid(rect(20, 20, 260, 330, 10), OAK_CASE, 10)
    c.grain(30, 30, 240, 310, OAK_CASE, True)
    if state == "open":
        c.solid(rect(40, 40, 220, 290, 8), "#2a211d", 4, 3, sunken=True)
        c.solid("M260 40L296 24V346L260 330Z", light(OAK_CASE, 0.1), 6)
        return
    c.solid(rect(70, 60, 160, 210, 8), "#4b5058", 5, 3)
    c.solid(rect(86, 74, 128, 36, 4), "#1c1714" if state == "dark" else "#2f4a2a", 3, 2, sunken=True)
    for row in range(3):
        for col in range(3):
            c.solid(rect(96 + col * 38, 122 + row * 40, 28, 28, 4), STEEL if state == "dark" else light(STEEL, 0.15), 3, 2)
    if state == "lit":
        c.glow(150, 92, 70, 24, LAMPLIGHT, 0.5)


@picture("rooms/o_5/keypad_front.svg", 1000, 590)
def keypad_front(c):
    """The cabinet's front as its close-up shows it, behind the keys: oak, with the grey keypad
    plate that the room shows on it, screwed at its corners and bare of any mark."""
    c.keys_front(OAK_CASE, "#4b5058", corners=(20, 24, 18), grain=True, shine=False,
                 fasten=lambda x, y: c.screw(x, y, 9, STEEL))


picture("rooms/o_5/cabinet.svg", 310, 360, state="dark")(cabinet)
picture("rooms/o_5/cabinet_lit.svg", 310, 360, state="lit")(cabinet)
picture("rooms/o_5/cabinet_open.svg", 310, 360, state="open")(cabinet)


@picture("rooms/o_5/gear.svg", 140, 140)
def gear(c):
    c.gear(70, 70, 56, 12, BRASS, 0)
    c.solid(circle(70, 70, 12), "#2a211d", 3, 2, sunken=True)


def spindle(c, fitted):
    c.shadow(160, 330, 140, 10)
    c.solid(rect(30, 250, 260, 80, 8), "#4b5058", 8)
    c.gear(90, 170, 80, 16, COPPER, 5)
    c.tube("M230 250V110", STEEL, 16, 3)
    if fitted:
        c.gear(230, 120, 56, 12, BRASS, 0)
    c.solid(circle(230, 120, 12), IRON, 3, 2)


picture("rooms/o_5/spindle.svg", 320, 340, fitted=False)(spindle)
picture("rooms/o_5/spindle_full.svg", 320, 340, fitted=True)(spindle)


@picture("rooms/o_5/cog_turning.svg", 140, 140)
def cog_turning(c):
    c.gear(70, 70, 56, 12, BRASS, 0)
    c.solid(circle(70, 70, 12), IRON, 3, 2)


def control(c, done):
    """The control box's four linked dials, each with its sign; set, they all point up."""
    c.shadow(110, 200, 90, 8)
    c.solid(rect(20, 20, 180, 180, 10), "#4b5058", 8)
    c.solid(circle(110, 52, 12), GREEN if done else "#3a3530", 3, 2)
    faces = (("sun", YELLOW, 0), ("star", "#e8a0b0", 180), ("moon", CREAM, 0), ("leaf", GREEN, 270))
    for i, (sign, face, turn) in enumerate(faces):
        x, y = 70 + (i % 2) * 80, 100 + (i // 2) * 62
        c.solid(circle(x, y, 26), face, 3, 2)
        c.symbol(sign, x, y, 20, INK)
        c.tube(polyline([polar(x, y, 17, -90 if done else -90 - turn), polar(x, y, 27, -90 if done else -90 - turn)]), INK, 6, 2)


picture("rooms/o_5/control.svg", 220, 220, done=False)(control)
picture("rooms/o_5/control_done.svg", 220, 220, done=True)(control)


def key_box(c, state):
    c.shadow(130, 180, 116, 10)
    c.solid(rect(14, 70, 232, 110, 10), "#8c6a3a", 10)
    if state == "open":
        c.solid(rect(30, 80, 200, 40, 6), "#1c1714", 4, 3, sunken=True)
        c.solid("M14 74L34 14H226L246 74Z", light("#8c6a3a", 0.1), 8)
    else:
        c.solid(rect(8, 46, 244, 32, 8), light("#8c6a3a", 0.08), 8)
        c.solid(rect(80, 110, 100, 50, 8), BRASS, 5, 3)
        if state == "shut":
            c.solid(rect(100, 120, 60, 30, 4), STEEL, 3, 2)


picture("rooms/o_5/key_box.svg", 260, 190, state="locked")(key_box)
picture("rooms/o_5/key_box_open.svg", 260, 190, state="open")(key_box)


@picture("rooms/o_5/bands_plate.svg", 640, 150)
def bands_plate(c):
    """The plate over the cabinet's keys: over each digit, the bands of two great wheels added."""
    c.cast(rect(10, 10, 620, 130, 14))
    c.solid(rect(10, 10, 620, 130, 14), BRASS, 6)
    for i, pair in enumerate(PAIRS):
        x = 115 + 205 * i
        c.solid(rect(x - 92, 25, 184, 100, 10), CREAM, 3, 3, sunken=True)
        for side, colour in zip((-1, 1), pair):
            c.tube(circle(x + side * 50, 75, 28), colour, 10, 3)
            c.symbol(BAND[colour], x + side * 50, 75, 22, colour, 2)
        c.text("+", x, 75, 30, INK, 5)
