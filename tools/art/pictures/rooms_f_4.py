"""The bakehouse: a domed brick bread oven, the baker's table, the chalk board of bakes and the
baker's windowed card, a flour bin with a digit lock, a balance missing its pan, and the proving
cabinet with its gear lock.

Draw it with tools/art/draw.py rooms/f_4/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import board, slab

# The chalk board of the week's bakes, and the baker's card with four windows cut in it: laid over
# the board, the windows show the flour bin's code, each numbered by the pips above it.
BAKES = ((3, 8, 5, 1), (6, 2, 9, 4), (7, 0, 4, 8), (1, 5, 3, 6))
WINDOWS = ((0, 2), (2, 0), (1, 3), (3, 2))  # (row, column) of the windows 1 to 4
CHALK = "#eef0e6"
SLATE = "#3c4646"
CABINET = "#8a6a9a"


@picture("rooms/f_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((1500, 300), (2500, 420)))
    # The bread oven: a dome of brick with an iron door, its hearth on a plinth.
    cx = wings.px(-7.4, 0)[0]
    c.fill(ellipse(cx, 420, 340, 300), wings.GLOOM, 0.18)
    c.solid(f"M{cx - 300} 925V460Q{cx - 300} 150 {cx} 150Q{cx + 300} 150 {cx + 300} 460V925Z", "#b5603f", 8, 5)
    for ring in range(5):
        r = 260 - ring * 48
        c.line(f"M{cx - r} 470Q{cx - r} {190 + ring * 60} {cx} {190 + ring * 60}Q{cx + r} {190 + ring * 60} {cx + r} 470",
               dark("#b5603f", 0.2), 4, 0.6)
    c.line("".join(f"M{cx - 300} {y}H{cx + 300}" for y in range(500, 925, 40)), dark("#b5603f", 0.25), 3, 0.6)
    c.solid(rect(cx - 330, 600, 660, 40, 6), STONE, 6)
    c.solid(arch(cx - 150, 400, 300, 200, 100), dark(IRON, 0.2), 6, 3)
    c.line(arch(cx - 120, 430, 240, 170, 80), BRASS, 4, 0.8)
    c.tube(f"M{cx + 100} 500h40", BRASS, 12)
    c.glow(cx, 560, 150, 40, ORANGE, 0.35)
    # A baker's peel stood on its blade against the wall, and flour dust.
    c.tube(f"M{cx + 360} 230L{cx + 360} 765", OAK, 16)
    c.solid(f"M{cx + 310} 765h100l-10 155h-80z", PINE, 5, 3)
    c.fill(ellipse(cx + 160, 930, 220, 30), WHITE, 0.25)
    wings.lighting(c, corners=0.32)


def cell(row, column):
    """The middle of a cell of the chalk board's grid."""
    return 24 + 63 * (column + 0.5), 24 + 53 * (row + 0.5)


def chalk_board(c):
    c.cast(rect(8, 8, 284, 244, 10), 8)
    c.solid(rect(8, 8, 284, 244, 10), WALNUT, 6, 4)
    c.solid(rect(24, 24, 252, 212, 6), SLATE, 3, 3, sunken=True)
    c.line("".join(f"M{24 + 63 * i} 30V230" for i in (1, 2, 3)), CHALK, 2, 0.35)
    c.line("".join(f"M30 {24 + 53 * i}H270" for i in (1, 2, 3)), CHALK, 2, 0.35)
    for row, digits in enumerate(BAKES):
        for column, digit in enumerate(digits):
            x, y = cell(row, column)
            c.text(digit, x, y + 4, 28, CHALK, 4)


def card(c, x, y, scale):
    """The card at `scale` of the board's size, its corner at (x, y): its windows are holes."""
    w, h, clip = 272 * scale, 240 * scale, 22 * scale
    holes = [((cell(r, k)[0] - 14) * scale + x, (cell(r, k)[1] - 10) * scale + y) for r, k in WINDOWS]
    shape = f"M{x + clip} {y}H{x + w}V{y + h}H{x}V{y + clip}Z"
    for hx, hy in holes:
        shape += rect(hx - 22 * scale, hy - 17 * scale, 44 * scale, 38 * scale, 4 * scale)
    c.cast(shape, 6 * scale)
    c.solid(shape, CREAM, 4 * scale, max(1.5, 3 * scale))
    for number, (hx, hy) in enumerate(holes, 1):
        for i in range(number):
            c.fill(circle(hx + (i - (number - 1) / 2) * 11 * scale, hy - 25 * scale, 4 * scale), INK)


@picture("rooms/f_4/price_board.svg", 300, 260)
def price_board(c):
    """The chalk board of the week's bakes: a grid of figures that mean little by themselves."""
    chalk_board(c)


@picture("rooms/f_4/price_board_laid.svg", 300, 260)
def price_board_laid(c):
    """The board with the baker's card laid over it, its clipped corner in the board's corner."""
    chalk_board(c)
    card(c, 14, 10, 1)


@picture("rooms/f_4/card.svg", 150, 134)
def card_item(c):
    """The baker's card, with four windows and their pips."""
    card(c, 6, 6, 0.5)


@picture("rooms/f_4/apron.svg", 180, 260, full=True)
@picture("rooms/f_4/apron_empty.svg", 180, 260, full=False)
def apron(c, full):
    """The baker's apron on its peg; until the card is found, its pocket bulges."""
    c.solid(circle(90, 18, 10), WALNUT, 3, 3)
    c.line("M60 40Q90 10 120 40", LINEN, 6)
    c.cast("M56 40H124L150 244H30Z", 6)
    c.solid("M56 40H124L150 244H30Z", WHITE, 4, 3)
    c.line("M40 130H140", LINEN, 6)
    c.solid(rect(60, 150, 60, 50, 6), light(LINEN, 0.2), 3, 3)
    if full:
        c.fill(rect(70, 140, 20, 22, 3), WHITE)


@picture("rooms/f_4/flour_bin.svg", 260, 300, open_=False)
@picture("rooms/f_4/flour_bin_open.svg", 260, 300, open_=True)
def flour_bin(c, open_):
    c.shadow(130, 292, 116, 9)
    c.solid(rect(20, 60, 220, 232, 12), OAK, 8)
    c.grain(34, 76, 192, 200, OAK, True)
    c.text("FLOUR", 130, 230, 34, dark(OAK, 0.5), 5)
    if open_:
        c.solid("M20 66L36 0H224L240 66Z", light(OAK, 0.12), 6, 3)
        c.fill(ellipse(130, 66, 104, 14), WHITE)
    else:
        c.solid(rect(12, 36, 236, 40, 12), light(OAK, 0.12), 6, 3)
        c.solid(rect(80, 92, 100, 76, 8), BRASS, 4, 3)
        for i in range(10):
            c.solid(rect(90 + (i % 5) * 17, 104 + (i // 5) * 28, 13, 20, 3), CREAM, 2, 2)


@picture("rooms/f_4/balance.svg", 300, 260, pan=False, goods=False)
@picture("rooms/f_4/balance_pan.svg", 300, 260, pan=True, goods=False)
@picture("rooms/f_4/balance_even.svg", 300, 260, pan=True, goods=True)
def balance(c, pan, goods):
    """The counter balance: a brass column and beam, its left pan lost or hung, and the goods."""
    c.shadow(150, 250, 110, 8)
    c.solid(rect(70, 222, 160, 28, 8), dark(BRASS, 0.1), 5, 3)
    c.solid(rect(140, 70, 20, 160, 6), BRASS, 4, 3)
    c.solid(rect(40, 62, 220, 16, 6), BRASS, 5, 3)
    c.solid(circle(150, 70, 14), GOLD, 3, 3)
    for x, hung in ((60, pan), (240, True)):
        if not hung:
            c.line(f"M{x} 78v40", IRON, 3, 0.5)
            continue
        c.line(f"M{x} 78L{x - 40} 150M{x} 78L{x + 40} 150", IRON, 3)
        c.solid(f"M{x - 50} 150H{x + 50}Q{x + 40} 182 {x} 182Q{x - 40} 182 {x - 50} 150Z", BRASS, 4, 3)
    if goods:
        for x in (60, 240):
            c.solid(ellipse(x - 14, 140, 20, 12), YELLOW, 2, 2.5)
            c.line(f"M{x - 2} 146L{x + 40} 132", OCHRE, 8)
            c.solid(circle(x + 22, 144, 7), ROSE, 2, 2.5)


@picture("rooms/f_4/pan.svg", 130, 130)
def pan(c):
    with c.at(65, 70):
        c.line("M0-40L-40 0M0-40L40 0", IRON, 3)
        c.solid("M-50 0H50Q40 32 0 32Q-40 32-50 0Z", BRASS, 4, 3)
        c.solid(circle(0, -42, 6), IRON, 2, 2)


@picture("rooms/f_4/cabinet.svg", 300, 600, open_=False)
@picture("rooms/f_4/cabinet_open.svg", 300, 600, open_=True)
def cabinet(c, open_):
    c.shadow(150, 592, 136, 10)
    c.solid(rect(16, 20, 268, 570, 12), CABINET, 8)
    c.solid(rect(16, 20, 268, 40, 12), light(CABINET, 0.15), 6, 3)
    if open_:
        c.solid(rect(40, 80, 220, 480, 6), dark("#5a4030", 0.35), 4, 3, sunken=True)
        for y in (200, 330, 460):
            c.solid(rect(40, y, 220, 14, 3), STEEL, 3, 3)
            for x in (80, 150, 220):
                c.solid(f"M{x - 30} {y}Q{x - 30} {y - 40} {x} {y - 40}Q{x + 30} {y - 40} {x + 30} {y}Z", OAK, 3, 3)
        c.solid("M40 80L0 96L0 580L40 560Z", light(CABINET, 0.1), 4, 3)
        return
    c.solid(rect(40, 80, 220, 480, 8), light(CABINET, 0.1), 5, 3)
    for y in (110, 330):
        c.line(rect(64, y, 172, 200, 10), dark(CABINET, 0.3), 4)
    c.solid(rect(96, 260, 108, 70, 8), light(IRON, 0.45), 4, 3)
    # The lock's little gear train, seen through its window.
    c.solid(rect(104, 268, 92, 54, 6), dark(IRON, 0.3), 3, 3, sunken=True)
    for x, radius, teeth, turn in ((128, 17, 9, 0), (160, 13, 7, 12), (182, 10, 6, 0)):
        c.gear(x, 295, radius, teeth, BRASS, turn, 3, 2)



@picture("rooms/f_4/lock_cover.svg", 130, 90)
def lock_cover(c):
    """The brass cover over the cabinet's lock, held by the balance's catch until the pans are even."""
    c.solid(rect(8, 8, 114, 74, 10), BRASS, 5, 3)
    c.screw(24, 45, 6)
    c.screw(106, 45, 6)
    c.line("M40 45H90", dark(BRASS, 0.3), 4)


@picture("rooms/f_4/baking_table.svg", 700, 360)
def baking_table(c):
    """The baker's table: a floured pine top over a dough trough, with a crock and a sack of flour
    on the shelf below."""
    c.shadow(350, 342, 335, 16)
    slab(c, 90, 282, 520, dark(OAK, 0.2), 14)
    # The crock and the sack on the shelf.
    c.solid("M150 282C140 240 150 214 196 212C242 214 252 240 242 282Z", light(BRICK, 0.1), 5, 3)
    c.tube("M160 222H232", dark(BRICK, 0.1), 8, 3)
    c.solid("M430 282C418 250 424 214 446 204L472 196L498 204C520 214 526 250 514 282Z", light(PARCHMENT, 0.1), 5, 3)
    c.tube("M448 206Q472 192 496 206", dark(PARCHMENT, 0.35), 6, 2)
    for x in (74, 580):
        board(c, x, 90, 46, 254, OAK)
    # The trough hangs under the top: a box whose sides lean out, and its lid.
    c.solid("M140 88H560L536 188H164Z", dark(OAK, 0.05), 6, 3)
    c.grain(176, 100, 348, 76, OAK, opacity=0.3)
    c.line("M170 150H530", dark(OAK, 0.3), 3, 0.7)
    slab(c, 30, 54, 640, PINE, 30)
    # Flour dusted over the top, and a rolling pin.
    for x, y, rx in ((210, 44, 70), (420, 48, 54), (560, 42, 40)):
        c.fill(ellipse(x, y, rx, 9), WHITE, 0.55)
    c.tube("M96 40H286", light(PINE, 0.1), 18, 3)
    c.tube("M72 40H96M286 40H310", dark(PINE, 0.2), 9, 3)
