"""The front parlour: a glazed bookcase, a television in an alcove, and a suitcase that sticks.

Draw it with tools/art/draw.py rooms/d_1/ and commit both."""

from kit import *
from pictures import wings

# The books as the shelf deals them, and their colours by their places once sorted.
DEALT = (5, 2, 7, 0, 6, 3, 4, 1)
BOOKS = (RED, FOREST, OCHRE, BLUE, PLUM, TEAL, BRICK, MIDNIGHT)
# The word that the tuned television shows struck out. The safe's code in rooms/d_1/room.items.json
# is the places of the other four books on the sorted shelf, from the left.
WORD = "HEAT"
SHELF = "LATCHKEY"
CODE = tuple(str(place + 1) for place, letter in enumerate(SHELF) if letter not in WORD)
# Where each slider must stand, from -2.5 to 2.5 along its track. The repairman's card marks the
# stops by the signs of the colours, and the knobs on the set's front pair each colour with its sign.
TUNING = (("R", RED, 1.7, "star"), ("G", GREEN, -1.4, "moon"), ("B", BLUE, 0.85, "sun"))
CARD_ROWS = (2, 0, 1)  # the card lists the signs in another order than the set's tracks


@picture("rooms/d_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.parlour_skin(c)
    # The alcove in which the television stands, papered darker and lit from within.
    left, right = wings.px(-4.3, 0)[0], wings.px(0.3, 0)[0]
    top = 260
    alcove = f"M{left} {wings.FLOOR}V{top + 230}A{(right - left) / 2} 230 0 0 1 {right} {top + 230}V{wings.FLOOR}Z"
    c.fill(alcove, wings.GLOOM, 0.45)
    c.fill(alcove, c.radial((left + right) / 2, 560, 320, (0, LAMPLIGHT, 0.35), (1, LAMPLIGHT, 0)))
    c.line(alcove, dark(wings.PARLOUR_WOOD, 0.2), 26)
    c.line(alcove, BRASS, 5, 0.8)
    c.solid(rect((left + right) / 2 - 30, top - 12, 60, 50, 8), light(wings.PARLOUR_WOOD, 0.1), 6, 3)
    # A frieze of swags under the cornice.
    for x in range(0, wings.WIDTH, 200):
        c.line(f"M{x} 196Q{x + 100} 246 {x + 200} 196", CREAM, 5, 0.45)
        c.fill(circle(x, 198, 9), GOLD, 0.7)
    wings.lighting(c)


@picture("rooms/d_1/bookcase.svg", 360, 560)
def bookcase(c):
    wood = "#5d3823"
    c.shadow(180, 548, 170, 12)
    c.cast(rect(14, 20, 332, 530), 12)
    c.solid(rect(14, 20, 332, 530, 6), wood, 8)
    c.solid(rect(6, 8, 348, 34, 6), light(wood, 0.1), 6)
    # The glazed top, in which the eight books stand on a shelf.
    c.solid(rect(36, 52, 288, 216, 4), dark(wood, 0.45), 6, 3, sunken=True)
    c.solid(rect(36, 250, 288, 18), light(wood, 0.08), 4, 3)
    c.solid(rect(36, 286, 288, 90, 4), dark(wood, 0.45), 6, 3, sunken=True)
    c.solid(rect(36, 358, 288, 18), light(wood, 0.08), 4, 3)
    with c.at(60, 356):
        c.solid("M0 0V-40Q0-56 18-56H40Q58-56 58-40V0Z", CREAM, 5, 3)
        c.line("M12-22H46", BLUE, 4)
    c.solid(rect(150, 318, 40, 40, 4), BRASS, 4, 3)
    c.solid(ellipse(260, 340, 34, 18), TEAL, 5, 3)
    for x in (36, 182):
        c.solid(rect(x, 396, 142, 136, 4), light(wood, 0.05), 6, 3)
        c.solid(rect(x + 16, 412, 110, 104, 3), dark(wood, 0.12), 4, 2.5, sunken=True)
    for x in (170, 190):
        c.solid(circle(x, 464, 7), BRASS, outline=2.5)
    # The glass, with its glazing bars, over the top shelf.
    c.fill(rect(36, 52, 288, 216), GLASS, 0.08)
    c.tube("M180 52V268", wood, 8, 2.5)


def books(c, order):
    """The eight books on the top shelf, from left to right."""
    for place, book in enumerate(order):
        height, x = 104 + book * 12, 52 + place * 32
        shape = rect(x, 250 - height, 30, height, 3)
        c.solid(shape, BOOKS[book], 4, 2.5)
        c.line(f"M{x + 4} {262 - height}H{x + 26}M{x + 4} 236H{x + 26}", GOLD, 3, 0.8)


@picture("rooms/d_1/books_dealt.svg", 360, 560)
def books_dealt(c):
    books(c, DEALT)


@picture("rooms/d_1/books_sorted.svg", 360, 560)
def books_sorted(c):
    books(c, range(8))


@picture("rooms/d_1/television.svg", 320, 340)
def television(c):
    wood = "#7a4a2a"
    c.shadow(160, 330, 140, 10)
    for x, lean in ((54, -12), (266, 12)):
        c.line(f"M{x} 250L{x + lean} 326", dark(wood, 0.3), 12)
    c.cast(rect(14, 14, 292, 246, 26), 10)
    c.solid(rect(14, 14, 292, 246, 26), wood, 9)
    c.grain(24, 24, 272, 226, wood)
    c.solid(rect(32, 34, 190, 160, 30), dark(IRON, 0.3), 8, 3, sunken=True)
    c.solid(rect(40, 42, 174, 144, 26), "#3c4a4a", 4, 3)
    c.shine("M64 70Q90 56 120 56", 6, 0.3)
    # The colour knobs, each with its sign, and the brass volume knob.
    for k, (_, colour, _, sign) in enumerate(TUNING):
        y = 66 + k * 58
        c.solid(circle(264, y, 25), colour, 5, 3)
        c.symbol(sign, 264, y, 30, WHITE)
    c.solid(circle(264, 226, 16), BRASS, 5, 3)
    c.line("M264 226v-12", INK, 3)
    c.solid(rect(40, 212, 174, 30, 8), dark(wood, 0.2), 4, 3, sunken=True)
    c.line("M56 227H198", BRASS, 3, 0.7)


SCREEN = rect(40, 42, 174, 144, 26)


@picture("rooms/d_1/screen_static.svg", 320, 340)
def screen_static(c):
    c.fill(SCREEN, "#8d9a98")
    snow = [(c.random.uniform(52, 202), c.random.uniform(52, 176)) for _ in range(160)]
    c.line(wings.stamp("h6", snow[:80]), WHITE, 3, 0.8)
    c.line(wings.stamp("h5", snow[80:]), "#3c4a4a", 3, 0.7)
    for y in (80, 128):
        c.fill(rect(40, y, 174, 8), WHITE, 0.25)


@picture("rooms/d_1/screen_word.svg", 320, 340)
def screen_word(c):
    c.fill(SCREEN, c.linear(0, 42, 0, 186, "#2b4f7c", "#1c3557"))
    c.glow(127, 114, 90, 70, SKY, 0.4)
    # The word, struck out, over four empty places: the books that it does not name.
    for i, letter in enumerate(WORD):
        x = 70 + i * 38
        c.solid(rect(x - 15, 62, 30, 44, 5), CREAM, 3, 2)
        c.text(letter, x, 84, 26, INK, 4)
        c.line(rect(x - 13, 130, 26, 34, 5), CREAM, 3, 0.9)
    c.line("M50 96L204 72", RED, 7)
    c.line("M62 120H192", GOLD, 3, 0.7)


@picture("rooms/d_1/suitcase.svg", 200, 150)
def suitcase(c):
    c.shadow(100, 140, 92, 9)
    c.solid(rect(70, 12, 60, 26, 12), dark(LEATHER, 0.3), 4, 3)
    c.solid(rect(14, 30, 172, 106, 12), LEATHER, 6)
    c.line("M14 60H186", dark(LEATHER, 0.4), 4)
    for x in (56, 144):
        c.solid(rect(x - 9, 26, 18, 114, 3), OCHRE, 3, 2.5)
        c.solid(rect(x - 13, 48, 26, 22, 3), BRASS, 3, 2.5)


def case_body(c):
    c.shadow(400, 500, 370, 16)
    c.solid(rect(40, 250, 720, 230, 26), LEATHER, 8)
    c.grain(60, 270, 680, 190, LEATHER, spacing=30, opacity=0.2)
    for x in (200, 600):
        c.solid(rect(x - 20, 246, 40, 238, 4), OCHRE, 4)


def tuning_card(c, x, y):
    """The repairman's card: a track for each sign, ticked as on the set, and where it must stand,
    in pencil and no colour. It fills the lid, with bold ticks, so that the stops can be counted on a
    small screen."""
    c.cast(rect(x, y, 470, 176, 8), 6)
    c.solid(rect(x, y, 470, 176, 8), CREAM, outline=3)
    for row, track in enumerate(CARD_ROWS):
        _, _, at, sign = TUNING[track]
        top = y + 38 + row * 50
        c.symbol(sign, x + 34, top, 34, INK)
        c.line(f"M{x + 70} {top}H{x + 440}", dark(CREAM, 0.55), 5)
        c.line("".join(f"M{x + 70 + tick * 37} {top - 13}v26" for tick in range(11)), dark(CREAM, 0.55), 4.5)
        spot = x + 70 + (at + 2.5) * 74
        c.solid(circle(spot, top, 15), dark(CREAM, 0.7), outline=3)
    c.fill(circle(x + 235, y + 9, 8), RED)


@picture("rooms/d_1/case_shut.svg", 800, 520)
def case_shut(c):
    case_body(c)
    lid = rect(40, 150, 720, 110, 26)
    c.solid(lid, light(LEATHER, 0.06), 6)
    c.solid(rect(330, 110, 140, 50, 20), dark(LEATHER, 0.3), 4, 3)
    for x in (200, 600):
        c.solid(rect(x - 20, 146, 40, 118, 4), OCHRE, 4)
        c.solid(rect(x - 34, 232, 68, 56, 6), BRASS, 5)
        c.solid(rect(x - 12, 268, 24, 30, 4), dark(BRASS, 0.3), 3, 2.5)
    # The left latch has slipped and sticks; a shake should free it.
    with c.at(200, 292, 14):
        c.line("M-22 0q22 16 44 0", INK, 3, 0.6)


@picture("rooms/d_1/case_open.svg", 800, 520)
def case_open(c):
    lid = "M70 250L120 20H680L730 250Z"
    c.solid(lid, dark(LEATHER, 0.1), 6)
    c.solid("M100 236L140 44H660L700 236Z", "#a8594c", 4, 3, sunken=True)
    tuning_card(c, 165, 54)
    case_body(c)
    c.solid(rect(64, 262, 672, 60, 18), "#a8594c", 4, 3, sunken=True)
    for x in (200, 600):
        c.solid(rect(x - 34, 250, 68, 40, 6), BRASS, 5)


@picture("rooms/d_1/remote.svg", 130, 130)
def remote(c):
    with c.at(65, 65, -30):
        c.cast(rect(-20, -50, 40, 100, 12), 5)
        c.solid(rect(-20, -50, 40, 100, 12), EBONY, 5)
        c.solid(circle(0, -30, 9), RED, 3, 2.5)
        for y in (-6, 12, 30):
            c.solid(rect(-12, y - 5, 24, 10, 4), SILVER, 2, 2)


@picture("rooms/d_1/tuned.svg", 540, 308)
def tuned(c):
    """The picture that comes in on the set's own screen, seen from behind in its close-up."""
    c.fill(rect(0, 0, 540, 308, 48), c.linear(0, 0, 0, 308, "#2b4f7c", "#1c3557"))
    c.glow(270, 154, 260, 140, SKY, 0.4)
    for i, letter in enumerate(WORD):
        x = 270 + (i - 1.5) * 96
        c.solid(rect(x - 38, 96, 76, 108, 10), CREAM, 5, 3)
        c.text(letter, x, 150, 64, INK, 7)
    c.line("M120 250H420", GOLD, 5, 0.7)
    c.fill(circle(270, 56, 14), GOLD, 0.8)
