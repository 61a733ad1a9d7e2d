"""The gallery: four portraits of ancestors, each with his year on the frame, a bureau with a dial
lock of signs, a glass case with a tray of marbles, and the family's crest in nine enamel tiles
behind a curtain.

Draw it with tools/art/draw.py rooms/c_5/ and commit both."""

from kit import *
from pictures import wings
from pictures.puzzle_marble_grooves import MARBLES, ball
from pictures.puzzle_emblem_slide import GROUNDS, SIGNS
from pictures import puzzle_symbol_dial

# Each ancestor's sash, by its stone, and the year on his frame. The bureau's dial, whose lamps run
# along a line of years, wants the stones' signs from the eldest to the youngest.
ANCESTORS = (("Red", 1765, "#7a4a3a"), ("Blue", 1712, "#4b3b5a"), ("Gold", 1791, "#3d5a4a"), ("Green", 1738, "#5a4030"))
# The family's crest by rows from the top left, as the card in the glass case shows it.
CREST = ("star", "crown", "moon", "heart", "keyhole", "bell", "sun", "cross", "hourglass")
WOOD = wings.HALL_WOOD
# Where the portraits hang: three along the left wall, one between the bureau and the arch.
PORTRAITS = (-13.3, -10.75, -8.2, -3.8)


@picture("rooms/c_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.hall_skin(c)
    # Panels of darker paper behind the portraits, each under a little brass lamp.
    for x in PORTRAITS:
        left = wings.px(x - 1.2, 0)[0]
        c.fill(rect(left, 230, 240, 420, 6), dark(wings.HALL_PAPER, 0.18), 0.55)
        c.line(rect(left + 10, 240, 220, 400, 4), BRASS, 3, 0.6)
        c.solid(rect(left + 90, 206, 60, 18, 8), BRASS, 3, 3)
    # A broad arch over the glass case in the middle, with a fanlit niche.
    cx = wings.px(-0.3, 0)[0]
    arch_ = f"M{cx - 240} 676V380A240 150 0 0 1 {cx + 240} 380V676Z"
    c.fill(arch_, wings.GLOOM, 0.28)
    c.line(arch_, dark(WOOD, 0.1), 22)
    c.line(arch_, BRASS, 4, 0.7)
    wings.lighting(c)


def portrait(c, stone, year, coat):
    c.cast(rect(10, 10, 220, 280, 8), 10)
    c.solid(rect(10, 10, 220, 280, 8), GOLD, 6, 4)
    c.solid(rect(28, 28, 184, 244, 4), dark(TEAL, 0.35), 3, 3, sunken=True)
    colour, sign = MARBLES[stone]
    # The sitter: shoulders in a coat, a sash across them, and a face.
    c.solid("M40 272Q44 190 120 184Q196 190 200 272Z", coat, 0, 3.5)
    c.solid(circle(120, 130, 44), "#f0c8a0", 0, 3.5)
    c.fill("M78 116Q84 70 120 74Q158 70 162 116Q150 94 120 96Q92 94 78 116Z", dark(coat, 0.3))
    for x in (104, 136):
        c.fill(circle(x, 128, 5), INK)
    c.line("M106 154Q120 162 134 154", INK, 4)
    c.fill("M56 214L70 198L190 262L176 272Z", colour)
    c.line("M56 214L70 198L190 262L176 272Z", INK, 3)
    # The stone, big enough on the sash's end for its sign to be read from across the room, since
    # the sign, not the colour, is what the bureau's lock asks for.
    with c.at(72 - 28, 212 - 28, scale=0.56):
        ball(c, colour, sign)
    if stone in ("Red", "Gold"):
        c.fill("M100 146Q120 136 140 146Q130 156 120 150Q110 156 100 146Z", dark(coat, 0.4))
    # His year on a brass plate over the foot of the frame, large enough to be read from the room.
    c.solid(rect(58, 246, 124, 50, 8), BRASS, 3, 3)
    c.text(year, 120, 271, 30, INK, 4.5)


for _stone, _year, _coat in ANCESTORS:
    picture(f"rooms/c_5/portrait_{_stone.lower()}.svg", 240, 300, stone=_stone, year=_year, coat=_coat)(portrait)


@picture("rooms/c_5/lock_plate.svg", 160, 90)
def lock_plate(c):
    """The bureau's lock: a little dial of signs and four dark lamps on a teal plate."""
    c.solid(rect(8, 8, 144, 74, 10), dark(TEAL, 0.45), 4, 3.5)
    c.solid(circle(44, 45, 27), BRASS, 3, 2.5)
    c.fill("M40 12H48L44 20Z", RED)
    for k, (sign, colour) in enumerate(puzzle_symbol_dial.SIGNS):
        x, y = polar(44, 45, 17, -90 + 60 * k)
        c.fill(circle(x, y, 5), light(colour, 0.3))
    for k in range(4):
        c.solid(circle(86 + k * 18, 36, 6), dark(IRON, 0.3), 0, 2, sunken=True)
    c.solid(circle(122, 64, 9), RED, 0, 2.5)


@picture("rooms/c_5/dial_panel.svg", 1100, 700)
def dial_panel(c):
    """The bureau's dial lock, whose card is a line of years over its four lamps: the first lamp
    for the earliest of the century, the last for the latest."""
    puzzle_symbol_dial.panel(c, False)
    c.solid(rect(650, 96, 400, 150, 14), PARCHMENT, 4, 3)
    c.text(1700, 730, 140, 34, dark(PARCHMENT, 0.7), 5)
    c.text(1800, 970, 140, 34, dark(PARCHMENT, 0.7), 5)
    c.line("M690 200H1010", dark(PARCHMENT, 0.6), 6)
    c.fill("M1030 200L1002 184V216Z", dark(PARCHMENT, 0.6))
    for k in range(4):
        x = 700 + 100 * k
        c.solid(circle(x, 200, 14), light(PARCHMENT, 0.3), 0, 3)
        c.line(f"M{x} 232V{300 + 40}", dark(PARCHMENT, 0.35), 3, 0.7)


def crest(c, signs, side):
    """The crest's nine enamel tiles in a walnut frame `side` across, by rows from the top left; a
    sign of None leaves its bed empty."""
    c.cast(rect(0, 0, side, side, side * 0.04), 10)
    c.solid(rect(0, 0, side, side, side * 0.04), "#5a3620", 6, 4)
    cell = (side - side * 0.1) / 3
    for i, sign in enumerate(signs):
        x, y = side * 0.05 + (i % 3) * cell, side * 0.05 + (i // 3) * cell
        if sign is None:
            c.solid(rect(x + 3, y + 3, cell - 6, cell - 6, cell * 0.1), dark("#5a3620", 0.35), 2, 2, sunken=True)
            continue
        c.solid(rect(x + 3, y + 3, cell - 6, cell - 6, cell * 0.1), GROUNDS[sign], 3, 2)
        c.symbol(sign, x + cell / 2, y + cell / 2, cell * 0.58, SIGNS[sign], 2.5)


# The frame in the room, whose tiles are the board's own, following it (PzBoardLikeness).
@picture("rooms/c_5/view_frame.svg", 360, 360)
def view_frame(c):
    with c.at(20, 20):
        crest(c, (None,) * 9, 320)


@picture("rooms/c_5/view_whole.svg", 360, 360)
def view_whole(c):
    with c.at(20, 20):
        crest(c, CREST, 320)


@picture("rooms/c_5/postcard.svg", 130, 100)
def postcard(c):
    c.solid(rect(6, 6, 118, 88, 6), WHITE, 3, 3)
    with c.at(38, 14):
        crest(c, CREST, 72)


@picture("rooms/c_5/postcard_big.svg", 760, 560)
def postcard_big(c):
    """The card in the glass case: the family's crest as it should stand, and a line of script."""
    c.cast(rect(10, 10, 740, 540, 12), 12)
    c.solid(rect(10, 10, 740, 540, 12), WHITE, 5, 4)
    with c.at(60, 50):
        crest(c, CREST, 460)
    c.line("M560 140H720M560 190H720M560 240H690", dark(PARCHMENT, 0.4), 5)
    c.solid(rect(600, 380, 100, 100, 50), RED, 0, 3)
    c.symbol("crown", 650, 430, 56, dark(RED, 0.35))


def vitrine(c, open_, tray):
    """The glass case on its legs, with the marble tray inside."""
    c.shadow(190, 292, 160, 10)
    for x in (60, 320):
        c.tube(f"M{x} 180L{x - 10 if x < 190 else x + 10} 290", WALNUT, 14, 3)
    c.solid(rect(30, 150, 320, 40, 6), WALNUT, 5, 3.5)
    c.solid(rect(40, 40, 300, 116, 4), dark(WALNUT, 0.45), 3, 3, sunken=True)
    # The tray's hollows, top, right, bottom, left and middle, and the marbles in them.
    c.solid("M90 140L110 90H270L290 140Z", OAK, 0, 3)
    spots = ((190, 98), (250, 116), (190, 132), (130, 116), (190, 116))
    for (x, y), name in zip(spots, tray):
        c.fill(ellipse(x, y, 12, 6), dark(OAK, 0.4))
        if name:
            c.solid(circle(x, y - 4, 8), MARBLES[name][0], 0, 2.5)
    c.solid(circle(190, 174, 9), BRASS, 0, 2.5)
    c.fill("M186 172h8l2 10h-12z", INK)
    if open_:
        c.solid("M40 40L20 6H360L340 40Z", light(GLASS, 0.2), 0, 3)
        c.fill("M40 40L20 6H360L340 40Z", WHITE, 0.3)
    else:
        c.fill(rect(40, 40, 300, 116), GLASS, 0.3)
        c.line("M70 60L110 110M260 56L300 106", WHITE, 5, 0.5)
        c.solid(rect(24, 26, 332, 18, 4), WALNUT, 4, 3)


# The marbles in the top, right, bottom, left and middle hollows, as dealt and once set.
TRAY_DEALT = ("Blue", "Red", "Green", "Gold", None)
TRAY_SET = ("Red", "Blue", "Gold", "Green", None)


@picture("rooms/c_5/vitrine.svg", 380, 300)
def vitrine_shut(c):
    vitrine(c, False, TRAY_DEALT)


@picture("rooms/c_5/vitrine_open.svg", 380, 300)
def vitrine_open(c):
    vitrine(c, True, TRAY_DEALT)


@picture("rooms/c_5/vitrine_set.svg", 380, 300)
def vitrine_set(c):
    vitrine(c, True, TRAY_SET)
