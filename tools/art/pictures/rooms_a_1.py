"""The sign-writer's corner of the workshop: a toy chest, a chart of lamp letters, a stencil and
the dark lamp sign that they light. Draw it with tools/art/draw.py rooms/a_1/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import board
from pictures.puzzle_rows import car

# The sign-writer's chart of lamp letters, three lamps wide and five high, row by row.
LETTERS = {
    "A": "010101111101101", "B": "110101110101110", "C": "111100100100111", "D": "110101101101110",
    "E": "111100110100111", "F": "111100110100100", "H": "101101111101101", "I": "111010010010111",
    "J": "001001001101010", "K": "101101110101101", "L": "100100100100111", "O": "111101101101111",
    "P": "110101110100100", "R": "110101110101101", "T": "111010010010010", "U": "101101101101111",
}
CHART = ("KDAJ", "HOEP", "CTUI", "RFLB")
# The stencil's three windows: the chart's (row, column) that each shows, in the order of its pips.
WINDOWS = ((1, 1), (2, 3), (3, 2))
SIGN = "".join(CHART[row][column] for row, column in WINDOWS)
PAINT = (RED, BLUE, OCHRE, GREEN)


@picture("rooms/a_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.workshop_brick(c)
    wings.line_shaft(c, ((700, 46, -60), (1260, 40, 50), (1740, 52, -40), (2420, 40, 60)))
    wings.workshop_frame(c)
    # A whitewashed patch where the sign-writer tries out his colours, splashed and ruled.
    # It stops short of the door's frame.
    left, top = wings.px(-8.2, 0)[0], 230
    c.fill(rect(left, top, 440, 420, 30), CREAM, 0.55)
    for i, colour in enumerate(PAINT * 3):
        x, y = left + 60 + (i % 6) * 64, top + 300 + (i // 6) * 50
        c.fill(ellipse(x, y, 24, 14), colour, 0.6)
    c.line(f"M{left + 30} {top + 260}H{left + 410}", INK, 3, 0.3)
    # A tall window at the far end, its panes dusty with evening light.
    with c.at(*wings.px(9.8, 1.6)):
        c.solid(rect(-170, -150, 340, 300, 6), dark(wings.WORKSHOP_IRON, 0.2), 6, 3)
        c.fill(rect(-150, -130, 300, 260), c.linear(0, -130, 0, 130, (0, "#f3c98a"), (1, "#c77a52")))
        c.line("M-150-43H150M-150 43H150M-50-130V130M50-130V130", dark(wings.WORKSHOP_IRON, 0.2), 10)
        c.fill(rect(-150, -130, 300, 260), WHITE, 0.12)
    # Letter stencils pinned up as a frieze between the lamp and the door's keystone.
    for i, letter in enumerate("WORKS"):
        x = wings.px(-4.33, 0)[0] + i * 54
        c.fill(rect(x - 22, 200, 44, 56, 4), PARCHMENT, 0.8)
        c.text(letter, x, 228, 26, dark(BRICK, 0.3), 4)
    wings.lighting(c)


def dots(c, x, y, pattern, pitch, radius, on, off=None):
    for i, lit in enumerate(pattern):
        cx, cy = x + (i % 3 - 1) * pitch, y + (i // 3 - 2) * pitch
        if lit == "1":
            c.solid(circle(cx, cy, radius), on, 3, 2)
        elif off:
            c.fill(circle(cx, cy, radius * 0.6), off, 0.5)


def chart(c, w, h):
    c.cast(rect(10, 10, w - 20, h - 20, 8), 8)
    board(c, 10, 10, w - 20, h - 20, PINE)
    c.solid(rect(30, 30, w - 60, h - 60, 4), PARCHMENT, 4, 3, sunken=True)
    cell_w, cell_h = (w - 100) / 4, (h - 100) / 4
    pitch = min(cell_w, cell_h) / 6.4
    for row, letters in enumerate(CHART):
        for column, letter in enumerate(letters):
            x, y = 50 + cell_w * (column + 0.5), 50 + cell_h * (row + 0.5)
            dots(c, x, y, LETTERS[letter], pitch, pitch * 0.42, dark(BRICK, 0.2), dark(PARCHMENT, 0.3))
    for x, y in ((26, 26), (w - 26, 26)):
        c.solid(circle(x, y, 9), RED, 3, 2)


@picture("rooms/a_1/chart.svg", 300, 300)
def chart_small(c):
    chart(c, 300, 300)


@picture("rooms/a_1/chart_big.svg", 700, 700)
def chart_big(c):
    chart(c, 700, 700)


def pips(c, x, y, count, size):
    for i in range(count):
        c.solid(circle(x + (i - (count - 1) / 2) * size * 2.6, y, size), WHITE, 2, 2)


@picture("rooms/a_1/stencil_laid.svg", 700, 700)
def stencil_laid(c):
    """The stencil card over the big chart: all but its three windows is covered."""
    cell = (700 - 100) / 4
    card = rect(20, 20, 660, 660, 12)
    holes = ""
    for row, column in WINDOWS:
        x, y = 50 + cell * column + 12, 50 + cell * row + 8
        holes += rect(x, y, cell - 24, cell - 16, 8)
    c.cast(card, 6)
    c.fill(card + holes, dark(COPPER, 0.35))
    c.line(card + holes, INK, 4)
    for number, (row, column) in enumerate(WINDOWS, 1):
        pips(c, 50 + cell * (column + 0.5), 50 + cell * row - 2, number, 8)


def stencil_card(c, s):
    c.solid(rect(-56 * s, -42 * s, 112 * s, 84 * s, 8 * s), dark(COPPER, 0.35), 4, 3)
    for i, (row, column) in enumerate(WINDOWS):
        c.fill(rect((-44 + column * 22) * s, (-32 + row * 16) * s, 18 * s, 13 * s, 3 * s), INK, 0.85)


@picture("rooms/a_1/stencil.svg", 130, 130)
def stencil(c):
    with c.at(65, 65, -12):
        stencil_card(c, 1)


def sign(c, lit):
    c.cast(rect(10, 10, 620, 220, 14), 10)
    c.solid(rect(10, 10, 620, 220, 14), dark(wings.WORKSHOP_IRON, 0.1), 8)
    for i, letter in enumerate(SIGN):
        x = 120 + i * 200
        c.solid(rect(x - 70, 30, 140, 180, 10), dark(MIDNIGHT, 0.2), 4, 3, sunken=True)
        if lit:
            c.glow(x, 120, 90, 100, LAMPLIGHT, 0.5)
            dots(c, x, 130, LETTERS[letter], 30, 11, GOLD, dark(STEEL, 0.5))
        else:
            dots(c, x, 130, "1" * 15, 30, 9, dark(STEEL, 0.45))
    for x in (30, 610):
        c.rivet(x, 120, 7, STEEL)


@picture("rooms/a_1/sign.svg", 640, 240)
def sign_dark(c):
    sign(c, False)


@picture("rooms/a_1/sign_lit.svg", 640, 240)
def sign_lit(c):
    sign(c, True)


def fuse_box(c, fitted):
    c.cast(rect(20, 20, 180, 240, 10), 8)
    c.solid(rect(20, 20, 180, 240, 10), dark(FOREST, 0.1), 7)
    c.solid(rect(50, 60, 120, 150, 6), dark(FOREST, 0.5), 4, 3, sunken=True)
    for y in (80, 190):
        c.solid(rect(86, y - 10, 48, 20, 4), BRASS, 3, 2)
    if fitted:
        c.solid(rect(94, 90, 32, 90, 10), GLASS, 4, 3)
        c.line("M110 96V174", COPPER, 4)
        c.glow(110, 40, 30, 18, LAMPLIGHT, 0.8)
        c.solid(circle(110, 40, 10), GOLD, 3, 2)
    else:
        c.solid(circle(110, 40, 10), dark(RED, 0.45), 3, 2)
    c.symbol("bolt", 110, 236, 26, YELLOW, 2)


@picture("rooms/a_1/fuse_box.svg", 220, 280)
def fuse_box_empty(c):
    fuse_box(c, False)


@picture("rooms/a_1/fuse_box_fitted.svg", 220, 280)
def fuse_box_fitted(c):
    fuse_box(c, True)


@picture("rooms/a_1/car_poster.svg", 360, 260)
def car_poster(c):
    c.cast(rect(10, 10, 340, 240, 6), 8)
    c.solid(rect(10, 10, 340, 240, 6), OAK, 6)
    c.solid(rect(28, 28, 304, 204, 3), light(SAGE, 0.35), 3, 3, sunken=True)
    c.fill("M28 186H332V232H28Z", PINE, 0.8)
    with c.at(50, 62, scale=0.29):
        car(c)
    for i, x in enumerate(range(70, 320, 60)):
        c.solid(f"M{x - 12} 28H{x + 12}L{x} 50Z", (RED, GOLD, BLUE, CREAM)[i % 4], 3, 2)


@picture("rooms/a_1/car_mended.svg", 300, 160)
def car_mended(c):
    c.shadow(150, 150, 130, 8)
    with c.at(16, 12, scale=0.3):
        car(c)


@picture("rooms/a_1/car_muddled.svg", 300, 160)
def car_muddled(c):
    """The toy's blocks as they lie in the chest, in the wrong order."""
    for i, (colour, lean) in enumerate(((RED, -8), (CREAM, 6), (BRASS, -4), (FOREST, 10), (RED, -2))):
        with c.at(40 + i * 56, 100, lean):
            c.solid(rect(-24, -36, 48, 60, 6), colour, 4, 3)
            c.solid(circle(0, 30, 14), EBONY, 3, 2)


def tins(c, fallen):
    c.shadow(140, 222, 120, 10)
    spots = ((70, 170, 0), (150, 170, 0), (230, 170, 0), (110, 90, 0), (190, 90, 0)) if not fallen else \
        ((70, 190, -90), (170, 196, 80), (246, 170, 0), (110, 120, 0), (205, 150, -20))
    for (x, y, turn), colour in zip(spots, PAINT + (BRICK,)):
        with c.at(x, y, turn):
            c.solid(rect(-34, -40, 68, 80, 6), STEEL, 4, 3)
            c.solid(rect(-34, -16, 68, 34), colour, 3, 2)
            c.solid(ellipse(0, -40, 34, 8), light(STEEL, 0.2), 3, 2)


@picture("rooms/a_1/tins.svg", 290, 240)
def tins_standing(c):
    tins(c, False)


@picture("rooms/a_1/tins_fallen.svg", 290, 240)
def tins_fallen(c):
    tins(c, True)


@picture("rooms/a_1/hook.svg", 120, 700)
def hook(c):
    c.line("M60 0V600", dark(IRON, 0.2), 8)
    c.line("M56 0V600", STEEL, 3, 0.6)
    c.solid(rect(36, 590, 48, 30, 6), IRON, 4, 3)
    c.tube("M60 620V650A26 26 0 1 1 34 676", STEEL, 12, 3)


@picture("rooms/a_1/drag_hint.svg", 420, 220)
def drag_hint(c):
    """A chalk hand between two arrows: the room goes on beyond the screen, either way."""
    chalk = WHITE
    for side in (-1, 1):
        with c.at(210 + side * 150, 110, scale=1, flip=side < 0):
            c.line("M-30 0H40M18-24L44 0L18 24", chalk, 10, 0.85)
    with c.at(210, 118):
        c.solid("M-30 60V-6Q-30-18-18-18Q-8-18-8-6V-60Q-8-74 4-74Q16-74 16-60V-10H22Q34-10 34 2V60Z", CREAM, 5, 3)
        c.line("M-8-6V20M16-10V20", dark(CREAM, 0.4), 3)
