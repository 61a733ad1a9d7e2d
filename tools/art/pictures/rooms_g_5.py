"""The strong room: a vault door with its dial, the lock's block mechanism behind a plate, shelves
of deed boxes, a clerk's desk with the ledger and the round coin tray, and a rose-lidded box.

Draw it with tools/art/draw.py rooms/g_5/ and commit both."""

from kit import *
from pictures import fittings, furnishings, furniture, puzzle_block_slots, wings
from pictures.prop_parts import recess

# The round coin tray is marked like a clock face, and each coin lies at its hour, which is what it
# counts for. The ledger's three lines add or take away two coins each, their totals left blank, and
# the vault's dial is let go at the totals: 2 + 5, 8 - 5 and 8 - 2, so 7, 3 and 6.
COINS = {"star": 12, "crown": 8, "leaf": 2, "bell": 5, "heart": 10}
LEDGER = (("leaf", "+", "bell"), ("crown", "-", "bell"), ("crown", "-", "leaf"))
IRON_WALL = "#3d4a47"


@picture("rooms/g_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    # The vault's end of the room is plated in riveted iron.
    left = wings.px(0.0, 0)[0]
    c.fill(rect(left, 128, wings.WIDTH - left, wings.STUDY_DADO - 128), IRON_WALL)
    seams = range(128, wings.STUDY_DADO, 127)
    c.line("".join(f"M{left} {y}H{wings.WIDTH}" for y in seams), dark(IRON_WALL, 0.3), 4)
    c.fill("".join(circle(x, y + 14, 5) for y in seams for x in range(int(left) + 20, wings.WIDTH, 60)), light(IRON_WALL, 0.25))
    c.line(f"M{left} 128V{wings.STUDY_DADO}", dark(IRON_WALL, 0.4), 10)
    # Shelves of black deed boxes, each with its brass label, to the right of the vault.
    sx = wings.px(11, 0)[0]
    for row, y in enumerate((210, 360, 510)):
        c.solid(rect(sx - 150, y + 96, 400, 18, 3), dark(wings.STUDY_WOOD, 0.1), 3, 3)
        for i in range(4):
            x = sx - 140 + 96 * i + (row % 2) * 10
            c.solid(rect(x, y, 84, 96, 6), dark(EBONY, 0.4), 3, 3)
            c.solid(rect(x + 26, y + 30, 32, 20, 3), BRASS, 2, 2)
    wings.lighting(c)


@picture("rooms/g_5/plate.svg", 220, 170)
def plate(c):
    """The cover over the lock's mechanism, held by four screws."""
    cover = rect(10, 10, 200, 150, 12)
    c.cast(cover, 6)
    c.solid(cover, STEEL, 5, 3)
    c.line("M40 60H180M40 85H180M40 110H180", dark(STEEL, 0.2), 4)
    for x, y in ((30, 30), (190, 30), (30, 140), (190, 140)):
        c.screw(x, y, 9)


@picture("rooms/g_5/mechanism.svg", 220, 170)
@picture("rooms/g_5/mechanism_set.svg", 220, 170, done=True)
def mechanism(c, done=False):
    """Three empty beds for the blocks, or the three blocks set in them."""
    c.solid(rect(10, 10, 200, 150, 12), dark(IRON, 0.3), 4, 3, sunken=True)
    c.gear(110, 125, 24, 10, BRASS)
    for i, mark in enumerate(("sun", "moon", "star")):
        x = 45 + 65 * i
        c.solid(rect(x - 26, 40, 52, 52, 6), dark(FOREST, 0.35), 3, 2.5, sunken=True)
        if done:
            colour = {"sun": GOLD, "moon": SILVER, "star": COPPER}[mark]
            c.solid(rect(x - 22, 44, 44, 44, 6), PINE, 3, 2.5)
            c.symbol(mark, x, 66, 28, colour, 2)


@picture("rooms/g_5/keypad_plate.svg", 200, 200)
def keypad_plate(c):
    """The vault's dial as it shows on the wall: a knob on a face of twelve hours."""
    plate = rect(10, 10, 180, 180, 16)
    c.cast(plate, 6)
    c.solid(plate, BRASS, 5, 3)
    c.solid(circle(100, 100, 72), CREAM, 3, 3, sunken=True)
    for hour in range(12):
        u, v = polar(100, 100, 62, hour * 30 - 90)
        c.fill(circle(u, v, 5 if hour % 3 == 0 else 3), INK)
    c.solid(circle(100, 100, 34), dark(BRASS, 0.15), 3, 3)
    c.tube("M100 100V58", dark(BRASS, 0.45), 10)


@picture("rooms/g_5/lamp.svg", 120, 120)
@picture("rooms/g_5/lamp_lit.svg", 120, 120, lit=True)
def lamp(c, lit=False):
    """The vault's power lamp: dark until the blocks are set, then green with its bolt."""
    colour = GREEN if lit else IRON
    if lit:
        c.glow(60, 60, 60, colour=light(GREEN, 0.3), opacity=0.6)
    c.solid(circle(60, 60, 40), BRASS, 4, 3)
    c.flat(circle(60, 60, 28), c.radial(52, 50, 36, (0, light(colour, 0.5)), (1, colour)), 3)
    c.symbol("bolt", 60, 60, 30, WHITE if lit else dark(IRON, 0.3))


@picture("rooms/g_5/rose_box.svg", 240, 150)
@picture("rooms/g_5/rose_box_open.svg", 240, 150, open=True)
def rose_box(c, open=False):
    c.shadow(120, 144, 104, 6)
    if open:
        c.solid("M22 74L40 8H200L218 74Z", light(WALNUT, 0.1), 4, 3)
        c.solid("M44 68L56 22H184L196 68Z", dark(WALNUT, 0.3), 2, 2.5, sunken=True)
    c.solid(rect(20, 72, 200, 68, 8), WALNUT, 5, 3)
    if open:
        c.solid(rect(32, 72, 176, 18, 4), dark(EBONY, 0.3), 2, 2, sunken=True)
        return
    c.solid(rect(14, 46, 212, 32, 8), light(WALNUT, 0.1), 4, 3)
    with c.at(120, 62, scale=(1, 0.3)):
        c.fill(star(0, 0, 60, 4, 0.3), PINE)
        c.fill(circle(0, 0, 10), GOLD)


@picture("rooms/g_5/blocks.svg", 180, 130)
def blocks(c):
    """The three carved blocks, piled."""
    for x, y, turn, mark in ((60, 80, -8, "sun"), (120, 82, 10, "moon"), (90, 44, 4, "star")):
        with c.at(x, y, turn, 0.42):
            with c.at(-80, -80):
                puzzle_block_slots.block(c, mark, {"sun": GOLD, "moon": SILVER, "star": COPPER}[mark])


def ledger_page(c, w, h, big):
    book = rect(8, 8, w - 16, h - 16, 10)
    c.cast(book, 8)
    c.solid(book, dark(FOREST, 0.2), 5, 3)
    c.solid(rect(24, 20, w / 2 - 26, h - 40, 4), CREAM, 2, 2.5)
    c.solid(rect(w / 2 + 2, 20, w / 2 - 26, h - 40, 4), CREAM, 2, 2.5)
    c.line(f"M{w / 2} 20V{h - 20}", dark(CREAM, 0.4), 3)
    size = 0.3 * h / len(LEDGER) if big else 0.16 * h
    ink = dark(BRASS, 0.2)
    for i, (first, sign, second) in enumerate(LEDGER):
        y = 20 + (h - 40) * (i + 0.5) / len(LEDGER)
        c.symbol(first, w * 0.14, y, size, ink, 2)
        c.text(sign, w / 4 + 4, y, size * 0.7, INK, size * 0.1)
        c.symbol(second, w * 0.36, y, size, ink, 2)
        c.line(f"M{w * 0.08} {y + size * 0.75}H{w * 0.44}", dark(CREAM, 0.3), 2)
        # The total is left for the reader: an equals sign and an empty line.
        c.text("=", w / 2 + 30, y, size * 0.7, INK, size * 0.1)
        c.line(f"M{w / 2 + 60} {y + size * 0.45}H{w - 40}", dark(CREAM, 0.35), 3)


@picture("rooms/g_5/ledger.svg", 200, 130)
def ledger(c):
    ledger_page(c, 200, 130, False)


@picture("rooms/g_5/ledger_big.svg", 760, 540)
def ledger_big(c):
    """The ledger open: three sums of two coins each, their totals not yet written."""
    ledger_page(c, 760, 540, True)


def coin_tray(c, w, h, unit):
    """A round felt tray with twelve hour marks on its rim, and a coin with its mark at some hours."""
    x, y, r = w / 2, h / 2, min(w, h) / 2 - 8
    c.cast(circle(x, y, r), unit * 0.2)
    c.solid(circle(x, y, r), MAHOGANY, 5, 3)
    c.solid(circle(x, y, r * 0.86), dark(RED, 0.3), 3, 2.5, sunken=True)
    for hour in range(12):
        inner = r * (0.88 if hour % 3 else 0.86)
        c.line(f"M{polar(x, y, inner, hour * 30 - 90)[0]} {polar(x, y, inner, hour * 30 - 90)[1]}"
               f"L{polar(x, y, r * 0.97, hour * 30 - 90)[0]} {polar(x, y, r * 0.97, hour * 30 - 90)[1]}",
               GOLD, unit * (0.09 if hour % 3 else 0.14))
    c.solid(circle(x, y, r * 0.08), dark(BRASS, 0.2), 2, 2)
    for mark, hour in COINS.items():
        u, v = polar(x, y, r * 0.62, hour * 30 - 90)
        c.solid(circle(u, v, r * 0.17), GOLD, 3, 3)
        c.flat(circle(u, v, r * 0.13), dark(GOLD, 0.1), 2)
        c.symbol(mark, u, v, r * 0.19, dark(BRASS, 0.4))


@picture("rooms/g_5/coins.svg", 170, 170)
def coins(c):
    coin_tray(c, 170, 170, 40)


@picture("rooms/g_5/coins_big.svg", 560, 560)
def coins_big(c):
    coin_tray(c, 560, 560, 120)


# The ledger room's own desk: ebony on bracket feet, with a brown leather top and brass mounts on
# its corners.
furniture.add_desk("rooms/g_5", opens=("desk_drawer_3",), wood=EBONY, leather=LEATHER, stand="bracket", mounts=True)


# The ledger room's own square walnut side table and its candle sconce on an iron bracket.
picture("rooms/g_5/side_table.svg", 240, 280, wood=WALNUT, top="square")(furnishings.side_table)
picture("rooms/g_5/wall_lamp.svg", 130, 240, glass="#ffd98a", shade="candle", metal=IRON)(fittings.wall_lamp)


@picture("rooms/g_5/old_safe.svg", 400, 280)
def old_safe(c):
    """The clerks' old strongbox on its iron feet, its door long left open on empty shelves."""
    c.shadow(200, 272, 150, 9)
    for x in (96, 304):
        c.solid(rect(x - 16, 240, 32, 30, 6), IRON, 3, 3)
    body = rect(70, 24, 260, 224, 10)
    c.cast(body, 12)
    c.solid(body, dark(GREEN, 0.45), 6)
    c.line(rect(84, 38, 232, 196, 6), GOLD, 2.5)
    recess(c, 100, 52, 200, 168, STEEL, [136])
    for x, y in ((84, 38), (316, 38), (84, 234), (316, 234)):
        c.rivet(x, y, 6, BRASS)
    # The door, swung wide on its left hinge.
    c.solid("M70 30L18 14V262L70 246Z", dark(GREEN, 0.3), 5, 3)
    c.solid(circle(42, 138, 16), BRASS, 3, 3)
    c.solid(rect(160, 4, 80, 20, 8), BRASS, 3, 3)

