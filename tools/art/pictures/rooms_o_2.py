"""The bell chamber, a floor up the clock tower: three ringing ropes with their coloured grips,
the great bell and its striking gear, a music box on a ringer's table, a sack of old rope and a
cupboard locked by three bell pulls, rung in the painting's order, each as often as its bell's
rank by size in the painting: the smallest once, the largest three times.

Draw it with tools/art/draw.py rooms/o_2/ and commit both."""

from kit import *
from pictures import puzzle_bell_picture, wing_o, wings

OAK_CASE = "#7a4f2e"
BRONZE = puzzle_bell_picture.BRONZE
# The ropes, left to right in the room: the grip's colour and sign, and where it hangs.
ROPES = ((RED, "circle", -1.1), (BLUE, "square", 0.0), (GREEN, "triangle", 1.1))


@picture("rooms/o_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "o")
    # A louvred opening high on the back wall lets the day in.
    x, y = wings.px(-2.5, 2.6)
    c.glow(x, y, 420, 300, wing_o.DAYLIGHT, 0.45)
    c.solid(arch(x - 170, y - 170, 340, 380), wing_o.BEAM, 8)
    c.fill(arch(x - 146, y - 146, 292, 346), "#e9f1f0")
    c.line("".join(f"M{x - 146} {v}L{x + 146} {v - 22}" for v in range(int(y) - 60, int(y) + 200, 40)), "#8b8f96", 12)
    # The ropes come down through holes in the beam.
    for colour, sign, at in ROPES:
        u, _ = wings.px(at, 0)
        c.line(f"M{u} 90V720", "#c9a46a", 12)
        c.line("".join(f"M{u - 6} {v}l12 8" for v in range(100, 700, 26)), "#9d7a44", 3, 0.7)
        c.fill(circle(u, 92, 14), wing_o.BEAM_DARK)
    # The great bell's frame of iron beams on the right.
    bx, _ = wings.px(3.4, 0)
    for side in (-1, 1):
        c.tube(f"M{bx + side * 230} 100L{bx + side * 180} 930", wing_o.BEAM, 26, 4)
    c.tube(f"M{bx - 250} 130H{bx + 250}", wing_o.BEAM, 30, 4)


def grips(c, colour, sign):
    """A rope's woollen grip with its sign, and the rope's frayed tail below it."""
    c.solid(rect(8, 10, 44, 150, 20), colour, 6, 3)
    c.line("M12 40H48M12 130H48", dark(colour, 0.3), 4)
    c.symbol(sign, 30, 85, 30, CREAM, 2)
    c.line("M30 160V250", "#c9a46a", 12)
    c.line("M30 248L22 276M30 248L30 280M30 248L38 276", "#9d7a44", 4)


# The picture is as tall as the room's rope below the grip, so that the grip hangs where it did.
for colour, sign, _ in ROPES:
    picture(f"rooms/o_2/grip_{sign}.svg", 60, 420, colour=colour, sign=sign)(grips)


@picture("rooms/o_2/bell.svg", 460, 380)
def bell(c):
    c.solid(rect(190, 6, 80, 40, 8), wing_o.BEAM, 5)
    c.solid("M130 90Q136 40 230 40Q324 40 330 90L370 300Q400 340 440 356H20Q60 340 90 300Z", BRONZE, 10)
    c.line("M110 250Q230 270 350 250", dark(BRONZE, 0.3), 5)
    c.line("M96 310Q230 330 364 310", dark(BRONZE, 0.3), 5)
    c.shine("M170 70L132 300", 12, 0.45)
    c.solid(circle(230, 364, 18), IRON, 5, 3)


@picture("rooms/o_2/handle.svg", 90, 120)
def handle(c):
    """The cupboard's lost handle, a brass bell-pull ring on a square shank."""
    c.shadow(45, 112, 30, 5)
    c.tube(circle(45, 48, 30), BRASS, 12, 3)
    c.solid(rect(36, 80, 18, 30, 3), dark(BRASS, 0.2), 4, 3)


def striker(c, struck):
    """The box of the striking gear, with its lever and a hammer to the bell above; once the bell
    has been struck, its pointer rests in the green and its lamp is lit."""
    c.shadow(150, 210, 130, 10)
    c.solid(rect(30, 70, 240, 140, 12), OAK_CASE, 8)
    c.grain(40, 80, 220, 120, OAK_CASE)
    c.solid(rect(70, 110, 160, 40, 10), BRASS, 5, 3, sunken=True)
    c.fill(rect(170, 116, 30, 28, 4), GREEN)
    c.line("M185 112V148" if struck else "M100 112V148", RED, 6)
    c.tube("M150 70V10", IRON, 12, 3)
    c.solid(rect(130, 150, 40, 40, 6), RED, 5, 3)
    c.solid(circle(250, 90, 12), YELLOW if struck else "#3a3530", 3, 2)
    if struck:
        c.glow(250, 90, 30, 30, LAMPLIGHT, 0.6)


picture("rooms/o_2/striker.svg", 300, 220, struck=False)(striker)
picture("rooms/o_2/striker_done.svg", 300, 220, struck=True)(striker)


def table(c):
    c.shadow(200, 262, 180, 10)
    for x in (40, 340):
        c.solid(rect(x, 60, 22, 200, 4), OAK_CASE, 6, 3)
    c.solid(rect(10, 40, 380, 30, 6), light(OAK_CASE, 0.12), 8)
    c.solid(rect(40, 150, 320, 14, 3), OAK_CASE, 4, 3)


picture("rooms/o_2/table.svg", 400, 270)(table)


def music_box(c, state):
    c.shadow(130, 150, 110, 8)
    c.solid(rect(20, 70, 220, 76, 8), WALNUT, 8)
    c.grain(26, 76, 208, 64, WALNUT)
    c.solid(circle(252, 104, 12), BRASS, 4, 3)
    if state == "open":
        c.solid("M20 70L40 8H220L240 70Z", light(WALNUT, 0.1), 6)
        c.flat("M50 60L62 18H198L210 60Z", "#cfe3ef", 4)
        for i, (_, colour, _) in enumerate(puzzle_bell_picture.BELLS):
            c.fill(circle(90 + 40 * i, 42, 10), colour)
    else:
        c.solid(rect(14, 50, 232, 28, 8), light(WALNUT, 0.1), 6)
        c.solid(rect(118, 70, 24, 20, 4), BRASS, 4, 3)


picture("rooms/o_2/music_box.svg", 280, 160, state="shut")(music_box)
picture("rooms/o_2/music_box_open.svg", 280, 160, state="open")(music_box)


def lid(c, wound):
    """The shut lid of the music box in close-up, and its catch, which glows once it is wound."""
    c.solid(rect(60, 60, 980, 580, 30), WALNUT, 12)
    c.grain(70, 70, 960, 560, WALNUT, spacing=30)
    c.line(rect(110, 110, 880, 480, 20), light(WALNUT, 0.25), 5)
    c.symbol("bell", 550, 330, 160, dark(WALNUT, 0.3))


picture("rooms/o_2/lid.svg", 1100, 700, wound=False)(lid)


def catch(c, wound):
    if wound:
        c.glow(90, 70, 90, 70, LAMPLIGHT, 0.6)
    c.solid(rect(30, 30, 120, 80, 12), BRASS, 6)
    c.solid(rect(70, 10, 40, 50, 8), light(BRASS, 0.15), 5, 3)
    c.symbol("keyhole" if not wound else "arrow", 90, 76, 30, INK, 0, 0 if not wound else -90)


picture("rooms/o_2/catch.svg", 180, 140, wound=False)(catch)
picture("rooms/o_2/catch_free.svg", 180, 140, wound=True)(catch)


@picture("rooms/o_2/sack.svg", 240, 220)
def sack(c):
    c.shadow(120, 210, 104, 10)
    c.solid("M30 206Q10 120 50 70Q70 50 80 30L160 30Q170 50 190 70Q230 120 210 206Z", "#c2a679", 8)
    c.line("M70 44Q120 60 170 44", "#8a6c42", 6)
    c.line("M60 120Q80 160 70 200M150 110Q170 150 160 196", dark("#c2a679", 0.25), 3)


@picture("rooms/o_2/sack_open.svg", 240, 220)
def sack_open(c):
    c.shadow(120, 210, 104, 10)
    c.solid("M30 206Q10 150 40 110Q120 96 200 110Q230 150 210 206Z", "#c2a679", 8)
    c.solid(ellipse(120, 112, 82, 20), "#6b5232", 4, 3)
    c.tube("M60 110Q40 60 90 80Q130 100 110 60", "#c9a46a", 10, 3)


def cupboard(c, handle, open_):
    c.shadow(150, 330, 130, 10)
    c.solid(rect(20, 20, 260, 300, 10), OAK_CASE, 10)
    c.solid(rect(6, 6, 288, 26, 6), dark(OAK_CASE, 0.15), 6)
    if open_:
        c.solid(rect(40, 40, 220, 260, 8), "#2a211d", 4, 3, sunken=True)
        c.line("M40 170H260", OAK_CASE, 8)
        c.solid("M260 40L296 24V316L260 300Z", light(OAK_CASE, 0.1), 6)
    else:
        c.solid(rect(40, 40, 220, 260, 8), light(OAK_CASE, 0.08), 6)
        c.line(rect(60, 60, 180, 220, 6), dark(OAK_CASE, 0.3), 4)
        c.solid(rect(100, 110, 100, 84, 8), dark(OAK_CASE, 0.35), 3, 3, sunken=True)
        c.solid(rect(226, 150, 20, 20, 3), "#120e0c", 2, 2)
        if handle:
            c.tube(circle(236, 186, 22), BRASS, 9, 3)


picture("rooms/o_2/cupboard.svg", 300, 340, handle=False, open_=False)(cupboard)
picture("rooms/o_2/cupboard_handle.svg", 300, 340, handle=True, open_=False)(cupboard)
picture("rooms/o_2/cupboard_open.svg", 300, 340, handle=True, open_=True)(cupboard)


@picture("rooms/o_2/pulls_door.svg", 1000, 590)
def pulls_door(c):
    """The brass plate that holds the cupboard's pulls, as its close-up shows it behind them, screwed
    to the door at its sides and with no mark on it."""
    plate = rect(10, 8, 980, 574, 30)
    c.cast(plate, 9)
    c.solid(plate, BRASS, 10)
    c.solid(rect(40, 34, 920, 522, 22), dark(BRASS, 0.12), 6, 4, sunken=True)
    for x in (25, 975):
        for y in (200, 400):
            c.screw(x, y, 9, light(BRASS, 0.1))
    c.shine("M70 130Q150 112 240 114", 10, 0.35)


def pulls(c, rung):
    """The cupboard's three little bell pulls in their brass plate, as the room shows them."""
    c.solid(rect(4, 4, 112, 72, 8), BRASS, 5, 3)
    for i, (colour, sign, _) in enumerate(ROPES):
        c.solid(rect(14 + 32 * i, 14, 28, 52, 8), colour, 3, 2.5)
        c.symbol(sign, 28 + 32 * i, 40, 16, CREAM)
    c.solid(circle(60, 72, 5), GREEN if rung else "#3a3530", 2, 2)


picture("rooms/o_2/wheels.svg", 120, 80, rung=False)(pulls)
picture("rooms/o_2/wheels_set.svg", 120, 80, rung=True)(pulls)


def pull_key(c, colour, sign):
    """One bell pull of the cupboard's lock: the colour and sign of its rope's grip."""
    c.solid(circle(50, 50, 46), colour, 5, 3)
    c.symbol(sign, 50, 50, 58, CREAM, 2)


for colour, sign, _ in ROPES:
    picture(f"rooms/o_2/pulls/{sign}.svg", 100, 100, colour=colour, sign=sign)(pull_key)


@picture("rooms/o_2/bells_plate.svg", 700, 150)
def bells_plate(c):
    """The plate over the cupboard's pulls: the painting of three bells gives their order, and each
    bell rings as often as its rank by size, the smallest once and the largest three times."""
    c.cast(rect(10, 10, 680, 130, 14))
    c.solid(rect(10, 10, 680, 130, 14), BRASS, 6)
    c.solid(rect(30, 24, 200, 102, 6), dark(BRASS, 0.35), 3, 3, sunken=True)
    c.fill(rect(42, 36, 176, 78), "#e9f1f0")
    for i in range(3):
        c.symbol("bell", 72 + 58 * i, 76, 46, dark(BRASS, 0.55))
    c.tube("M246 75H284", INK, 6, 2)
    c.solid("M280 62L300 75L280 88Z", INK, 2)
    # Each size of bell beside its rings, one dot a stroke.
    for k, (x, size) in enumerate(((340, 34), (445, 52), (560, 72))):
        c.symbol("bell", x, 78 - size * 0.12, size, dark(BRASS, 0.55))
        for d in range(k + 1):
            c.solid(circle(x + size * 0.5 + 16 + 22 * d, 78, 8), INK, 2)
