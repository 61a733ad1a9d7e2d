"""The caretaker's kitchenette: a jacket on its hooks over the calendar of the electrician's visits,
a counter with the toaster and a tangram puzzle box, the junction box behind its cover plate, and
the key cabinet that the mains works.

Draw it with tools/art/draw.py rooms/k_1/ and commit both."""

from kit import *
from pictures import puzzle_tangram, wing_k, wings

MONTHS = ("JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC")
# The electrician's visits, ringed on the calendar; its months stand four to a row, as the
# junction's pegs do, and the visits are the pegs to wire (puzzles/circuit/board.json).
VISITS = {2, 4, 5, 6, 8}
COLUMNS = 4


@picture("rooms/k_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "k")
    # A window with a net curtain over the counter.
    x, y = wings.px(-4.2, 2.9)
    c.cast(rect(x - 90, y - 10, 180, 210, 6), 8)
    c.solid(rect(x - 90, y - 10, 180, 210, 6), CREAM, 5, 3)
    c.fill(rect(x - 74, y + 6, 148, 178), c.linear(0, y, 0, y + 190, "#bfe0ea", "#f3e3b8"))
    c.line(f"M{x} {y + 6}V{y + 184}M{x - 74} {y + 95}H{x + 74}", CREAM, 8)
    c.fill("".join(f"M{x - 74 + i * 18} {y + 6}q9 40 0 80h18q-9-40 0-80z" for i in range(9)), WHITE, 0.45)
    c.solid(rect(x - 104, y + 196, 208, 16, 4), CREAM, 4, 3)
    # A wall socket and a light switch by the junction box.
    for wx, wy in ((2.2, -0.1), (-1.6, 1.3)):
        sx, sy = wings.px(wx, wy)
        c.solid(rect(sx - 22, sy - 22, 44, 44, 5), CREAM, 3, 2)
        c.fill(rect(sx - 5, sy - 12, 10, 24, 3), dark(CREAM, 0.4))


def month(c, x, y, index, marked):
    c.solid(rect(x, y, 88, 70, 4), WHITE, 2, 2)
    c.text(MONTHS[index], x + 44, y + 13, 12, INK, 2.2)
    c.fill("".join(rect(x + 10 + 10.5 * (d % 7), y + 28 + 9 * (d // 7), 6, 5) for d in range(30)), STEEL, 0.7)
    if marked:
        c.line(ellipse(x + 44, y + 40, 40, 30), RED, 4)
        with c.at(x + 62, y + 48, scale=0.3):
            c.fill("M0 -50L-30 8H-4L-14 50L30 -10H4Z", RED)


@picture("rooms/k_1/calendar.svg", 420, 480)
def calendar(c):
    """A year on one card, hung from a nail: a toaster on its picture, and the months beneath."""
    c.cast(rect(10, 20, 400, 450, 8), 10)
    c.solid(rect(10, 20, 400, 450, 8), CREAM, 5)
    c.fill(rect(24, 34, 372, 120, 5), c.linear(0, 34, 0, 154, "#9fd0e6", "#f3e3b8"))
    c.fill(rect(24, 124, 372, 30), wing_k.DADO_TEAL)
    with c.at(210, 104, scale=0.9):
        c.fill("M-60 20h120v-40a20 20 0 0 0-20-20h-80a20 20 0 0 0-20 20z", wing_k.CHROME)
        c.line("M-60 20h120v-40a20 20 0 0 0-20-20h-80a20 20 0 0 0-20 20z", INK, 3)
        c.fill(rect(-36, -46, 26, 14, 3), "#d9a05a")
        c.fill(rect(10, -46, 26, 14, 3), "#d9a05a")
    c.solid(circle(210, 22, 8), STEEL, 2, 2)
    for index in range(12):
        x = 28 + 94 * (index % COLUMNS)
        y = 172 + 96 * (index // COLUMNS)
        month(c, x, y, index, index in VISITS)


@picture("rooms/k_1/junction.svg", 150, 170, wired=False)
@picture("rooms/k_1/junction_wired.svg", 150, 170, wired=True)
def junction(c, wired):
    """The junction box behind the plate: twelve brass pegs, four to a row; wired, five are joined."""
    c.cast(rect(10, 10, 130, 150, 8), 6)
    c.solid(rect(10, 10, 130, 150, 8), "#6f7a78", 5)
    c.solid(rect(22, 30, 106, 110, 5), dark("#6f7a78", 0.35), 4, 3, sunken=True)
    peg = lambda i: (37 + 25 * (i % COLUMNS), 55 + 30 * (i // COLUMNS))
    if wired:
        c.tube(polyline([peg(i) for i in (8, 4, 5, 6, 2)]), "#7fe07a", 5, 2)
    for index in range(12):
        x, y = peg(index)
        c.solid(circle(x, y, 7), BRASS, 2, 2)
    c.solid(circle(75, 20, 5), "#7fe07a" if wired else dark(RED, 0.4), 2, 2)


# The lid's sliding picture, by the tile in each place from the top left, row by row; 8 is the gap.
LID_MUDDLED = (0, 4, 1, 3, 5, 7, 6, 2, 8)


def lid_picture(c, x, y, size, places):
    """The puzzle box's sliding picture of green hills under a sky, three tiles by three."""
    tile = size / 3
    for place, piece in enumerate(places):
        if piece == 8:
            continue
        px, py = x + (place % 3) * tile, y + (place // 3) * tile
        row = piece // 3
        c.fill(rect(px, py, tile, tile), ("#a8d4ec", "#7fb069", "#5c8a4a")[row])
        if piece == 1:
            c.fill(circle(px + tile / 2, py + tile / 2, tile / 4), YELLOW)
        if piece == 4:
            c.fill(rect(px + tile / 3, py + tile / 4, tile / 3, tile / 2), CREAM)
    c.line("".join(f"M{x + i * tile} {y}V{y + size}M{x} {y + i * tile}H{x + size}" for i in range(4)), dark(PINE, 0.4), 2)


def box(c, open):
    c.shadow(100, 112, 94, 9)
    if open:
        c.solid(polygon([(22, 40), (178, 40), (166, 4), (34, 4)]), puzzle_tangram.MUSTARD, 4, 3)
        c.solid(rect(14, 46, 172, 62, 6), light(PINE, 0.05), 5)
        c.solid(rect(26, 50, 148, 14, 3), dark(PINE, 0.35), 3, 2, sunken=True)
        lid_picture(c, 88, 9, 24, range(9))
    else:
        c.solid(rect(14, 46, 172, 62, 6), PINE, 5)
        c.solid(rect(10, 30, 180, 22, 6), puzzle_tangram.MUSTARD, 4, 3)
        lid_picture(c, 76, 54, 48, LID_MUDDLED)
    c.grain(20, 60, 160, 40, PINE, spacing=14, opacity=0.3)


@picture("rooms/k_1/puzzle_box.svg", 200, 120, open=False)
@picture("rooms/k_1/puzzle_box_open.svg", 200, 120, open=True)
def puzzle_box(c, open):
    """A plywood box whose lid carries a sliding picture of hills, muddled until it is slid whole."""
    box(c, open)


@picture("rooms/k_1/tea_towel.svg", 90, 130)
def tea_towel(c):
    """A linen tea towel over the cupboard's handle, printed with the lid's view whole."""
    c.solid("M10 8H80L84 122H6Z", CREAM, outline=3)
    c.line("M10 20H80M8 110H82", puzzle_tangram.TOMATO, 4, 0.8)
    lid_picture(c, 21, 34, 48, range(9))


@picture("rooms/k_1/boat_picture.svg", 200, 160)
def boat_picture(c):
    """A framed print of a sailing boat on a calm sea."""
    c.cast(rect(10, 10, 180, 140, 5), 8)
    c.solid(rect(10, 10, 180, 140, 5), WALNUT, 5)
    c.fill(rect(24, 24, 152, 112), c.linear(0, 24, 0, 136, "#cfe9ea", "#9fd0e6"))
    c.fill(rect(24, 104, 152, 32), wing_k.PAPER_TEAL)
    c.fill("M66 100H134L124 112H76Z", puzzle_tangram.MUSTARD)
    c.fill("M98 98V40L70 98Z", CREAM)
    c.fill("M102 98V56L124 98Z", puzzle_tangram.TOMATO)
    c.line("M100 100V36", WALNUT, 2)
