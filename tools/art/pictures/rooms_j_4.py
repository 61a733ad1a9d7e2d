"""The balcony room: French windows onto a balcony, a tray garden on a table before them, a rack of
glass tubes of marbles on the wall, and a writing desk whose door a keypad locks. A card of red
scribble hides its rows of dots from all but a red glass.

Draw it with tools/art/draw.py rooms/j_4/ and commit both."""

from kit import *
from pictures import puzzle_tubes, wing_j, wings

# The figures of the desk's keypad, left to right, stand under these signs. Under its red scribble
# the card has a row for each sign, in an order of its own: three groups of dots that go on by a
# rule, and a fourth place left empty, whose count is the sign's figure.
WHEELS = ("moon", "leaf", "star", "drop")
CODE = (3, 6, 1, 4)
ROWS = (("star", (4, 3, 2)), ("drop", (1, 4, 1)), ("moon", (9, 7, 5)), ("leaf", (3, 4, 5)))
RULES = {"star": lambda a, b, c: c - 1, "drop": lambda a, b, c: b, "moon": lambda a, b, c: c - 2, "leaf": lambda a, b, c: c + 1}
assert all(b - a == c - b or a == c for _, (a, b, c) in ROWS)
assert tuple(RULES[sign](*dict(ROWS)[sign]) for sign in WHEELS) == CODE
SCRIBBLE = "#d0403c"


@picture("rooms/j_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "j")
    wings.moulding(c, 230, wing_j.DADO, 10, shadow=False)
    # The French windows at x = -8.7, open onto the balcony and the trees beyond.
    x, y = wings.px(-8.7, 0.4)
    left, top, w, h = x - 260, y - 420, 520, 760
    c.cast(rect(left - 30, top - 30, w + 60, h + 30, 10), 12)
    c.solid(rect(left - 30, top - 30, w + 60, h + 30, 10), wing_j.DADO, 6)
    c.fill(rect(left, top, w, h), c.linear(0, top, 0, top + h, "#bfe0f2", "#f4f0d8"))
    for i in range(7):
        u = left + 30 + i * 78
        c.fill(circle(u, top + 430 + (i % 3) * 16, 70 + (i % 2) * 20), "#8fb07e" if i % 2 else "#7da36e", 0.9)
    c.fill(rect(left, top + 520, w, h - 520), "#d8c6a6")
    c.line("".join(f"M{left + 20 + i * 40} {top + 520}V{top + 640}" for i in range(13)) + f"M{left} {top + 520}H{left + w}M{left} {top + 640}H{left + w}",
           "#4a4f5a", 6)
    c.glow(x - 60, top + 200, 260, 220, WHITE, 0.5)
    for side in (0, 1):
        u = left + side * (w / 2)
        c.line(rect(u + 10, top + 10, w / 2 - 20, h - 20, 4), wing_j.DADO, 16)
        c.line(f"M{u + w / 4} {top + 10}V{top + h - 10}M{u + 10} {top + h / 3}H{u + w / 2 - 10}M{u + 10} {top + 2 * h / 3}H{u + w / 2 - 10}",
               wing_j.DADO, 10)
    for side in (-1, 1):
        drape = f"M{x + side * 280} {top - 40}C{x + side * 230} {top + 200} {x + side * 240} {top + 500} {x + side * 300} {top + h}H{x + side * 340}V{top - 40}Z"
        c.fill(drape, "#f4f0e2", 0.9)
        c.line(drape, dark(wing_j.MUSLIN, 0.3), 3, 0.8)
    c.tube(f"M{x - 360} {top - 42}H{x + 360}", BRASS, 10, 3)


def tray_garden(c, wet):
    """A shallow tray garden: moss, a few stones and a pond, dry or filled."""
    c.shadow(130, 110, 120, 10)
    c.solid(rect(10, 40, 240, 66, 10), "#9b6a44", 5)
    c.fill(ellipse(130, 60, 110, 20), "#7ea25c")
    c.fill(ellipse(120, 62, 60, 12), "#8bc2d8" if wet else "#b49a74")
    if wet:
        c.shine("M84 58q30-8 60 0", 3, 0.8)
    for x, y in ((60, 56), (96, 66), (150, 64), (188, 58)):
        c.solid(ellipse(x, y, 12, 7), STONE, outline=2.5)
    c.tube("M200 56Q210 20 226 14", FOREST, 4, 2)
    c.fill(circle(226, 14, 12), GREEN)


picture("rooms/j_4/garden_dry.svg", 260, 120, wet=False)(tray_garden)
picture("rooms/j_4/garden_wet.svg", 260, 120, wet=True)(tray_garden)


# The marbles' colours and the signs on them, as on the rack's close-up board.
MARBLE_SIGNS = dict(puzzle_tubes.MARBLES.values())


def rack(c, sorted_):
    """A wall rack of six glass tubes and the little drawer under it. Unsorted, the tubes hold the
    close-up's deal, each from the top down."""
    c.cast(rect(10, 10, 320, 200, 8), 8)
    c.solid(rect(10, 10, 320, 200, 8), WALNUT, 6)
    mixes = ((RED, BLUE, GREEN, GOLD), (BLUE, GOLD, RED, GREEN), (GREEN, RED, GOLD, BLUE), (GOLD, GREEN, BLUE, RED))
    for i in range(6):
        x = 42 + i * 52
        c.solid(rect(x - 16, 30, 32, 150, 14), GLASS, outline=3)
        if i < 4:
            colours = [(RED, BLUE, GREEN, GOLD)[i]] * 4 if sorted_ else mixes[i]
            for j, colour in enumerate(colours):
                c.solid(circle(x, 70 + j * 30, 12), colour, outline=2)
                c.symbol(MARBLE_SIGNS[colour], x, 70 + j * 30, 13, WHITE)
        c.shine(f"M{x - 8} 40V170", 3, 0.5)


picture("rooms/j_4/rack.svg", 340, 220, sorted_=False)(rack)
picture("rooms/j_4/rack_sorted.svg", 340, 220, sorted_=True)(rack)


def drawer(c, open_):
    c.solid(rect(10, 10, 240, 60, 6), WALNUT, 5)
    if open_:
        c.solid(rect(4, 40, 252, 56, 6), light(WALNUT, 0.08), 4)
        c.fill(rect(20, 44, 220, 20), "#2e1c16")
        c.solid(rect(80, 30, 100, 26, 3), CREAM, outline=2.5)
    c.solid(circle(130, 40 if not open_ else 76, 9), BRASS, outline=2.5)


picture("rooms/j_4/drawer.svg", 260, 100, open_=False)(drawer)
picture("rooms/j_4/drawer_open.svg", 260, 100, open_=True)(drawer)


def card(c, read):
    """The card: a row for each sign, of three groups of dots and an empty place, lost in red
    scribble unless seen through red glass."""
    c.cast(rect(10, 10, 780, 420, 12), 8)
    c.solid(rect(10, 10, 780, 420, 12), CREAM, 5)
    ink = "#3b2030" if read else "#b8424c"
    for row, (sign, counts) in enumerate(ROWS):
        y = 62 + row * 100
        c.symbol(sign, 80, y, 56, ink)
        for place in range(4):
            x = 210 + place * 150
            c.line(rect(x - 46, y - 44, 92, 88, 10), ink, 4 if place < 3 else 3, 0.9 if place < 3 else 0.6)
            if place < 3:
                # Row by row in a square of three by three, so that every count is read at a glance.
                c.fill("".join(circle(x + (k % 3 - 1) * 26, y + (k // 3 - 1) * 26, 9) for k in range(counts[place])), ink)
        c.line(f"M{x - 98} {y}h34m-12 -10l12 10l-12 10", ink, 3, 0.7)
    if not read:
        strokes = "".join(f"M{c.random.uniform(110, 690):.0f} {c.random.uniform(30, 410):.0f}"
                          f"q{c.random.uniform(-60, 60):.0f} {c.random.uniform(-60, 60):.0f} {c.random.uniform(-80, 80):.0f} {c.random.uniform(-80, 80):.0f}"
                          for _ in range(170))
        c.line(strokes, SCRIBBLE, 6, 0.95)
        c.fill("".join(circle(c.random.uniform(40, 760), c.random.uniform(40, 400), 14) for _ in range(44)), SCRIBBLE)
    else:
        c.fill(rect(10, 10, 780, 420, 12), "#ff4a3a", 0.35)


picture("rooms/j_4/card_big.svg", 800, 440, read=False)(card)
picture("rooms/j_4/card_read.svg", 800, 440, read=True)(card)


# The keypad's figures stand 1.125 units apart, a hundred pixels to the unit.
FIGURE_STEP = 112.5


@picture("rooms/j_4/desk_signs.svg", 520, 120)
def desk_signs(c):
    """The brass plate over the keypad's display, with a sign over each of its figures."""
    c.solid(rect(10, 14, 500, 92, 14), BRASS, 5)
    for place, sign in enumerate(WHEELS):
        x = 260 + (place - 1.5) * FIGURE_STEP
        c.solid(circle(x, 60, 36), CREAM, outline=3)
        c.symbol(sign, x, 60, 44, "#3b2030")


@picture("rooms/j_4/red_glass.svg", 110, 110)
def red_glass(c):
    c.solid("M22 60Q16 24 50 18Q90 14 94 50Q96 86 58 92Q26 94 22 60Z", "#e0524a", outline=3)
    c.shine("M36 56Q34 34 56 30", 5, 0.7)
