"""The scullery: a brick range under a copper hood, a plate rail, the larder with its dial lock, a
gramophone by the dresser, and the tea towel whose stitching tells how the dial turns.

Draw it with tools/art/draw.py rooms/f_1/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import board, slab
from pictures.puzzle_drag_rotation import bare_plate, turn_arrow

# What hangs on the hooks by the larder, from the left; the towel says which way each turns.
HOOKS = ("cup", "spoon", "spoon", "cup")
LARDER = "#7d9a86"


@picture("rooms/f_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((260, 300), (2480, 330), (2820, 460)))
    # The old range's brick arch behind the table, with its copper hood.
    left, right = int(wings.px(-2.6, 0)[0]), int(wings.px(2.7, 0)[0])
    c.fill(rect(left - 30, 150, right - left + 60, wings.FLOOR - 150), wings.GLOOM, 0.25)
    c.fill(rect(left - 30, 150, right - left + 60, wings.FLOOR - 190), "#d9b58f")
    spots = [(x + 4, y + 4) for row, y in enumerate(range(150, wings.FLOOR - 60, 28))
             for x in range(left - 30 - (row % 2) * 32, right + 20, 64)]
    for i, colour in enumerate(("#b5603f", "#a5553a", "#c06a47")):
        c.flat(wings.stamp("h56v20h-56z", spots[i::3]), colour, 3, colour)
    c.fill(arch(left, 230, right - left, wings.FLOOR - 230, 150), "#6e4a3a")
    c.fill(arch(left + 60, 300, right - left - 120, wings.FLOOR - 300, 130), "#5a3c30", 0.8)
    c.line(f"M{(left + right) // 2} 236v120", IRON, 6)
    c.line(f"M{(left + right) // 2} 356q0 30 24 30", IRON, 6)
    c.line(arch(left, 230, right - left, wings.FLOOR - 230, 150), "#8e4a33", 22, 0.9)
    c.solid(polygon([(left + 80, 236), (right - 80, 236), (right - 200, 120), (left + 200, 120)]), COPPER, 8)
    c.line(f"M{left + 120} 216H{right - 120}", dark(COPPER, 0.3), 5)
    c.solid(rect((left + right) // 2 - 30, 60, 60, 62, 6), dark(COPPER, 0.1), 6)
    # A plate rail over the gramophone.
    c.solid(rect(380, 330, 220, 22, 4), wings.KITCHEN_WOOD, 6)
    for i, x in enumerate(range(430, 600, 110)):
        c.solid(circle(x, 282, 52), WHITE, 4, 3)
        c.line(circle(x, 282, 36), (wings.KITCHEN_BLUE, RED, GREEN)[i % 3], 5)
        c.fill(circle(x, 282, 12), (wings.KITCHEN_BLUE, RED, GREEN)[i % 3], 0.6)
    wings.lighting(c, corners=0.3)


@picture("rooms/f_1/larder.svg", 300, 600)
def larder(c):
    """The larder cupboard, its door shut, and the lock plate with a bare spindle."""
    c.shadow(150, 590, 140, 10)
    c.solid(rect(12, 10, 276, 578, 10), LARDER, 8)
    c.solid(rect(34, 40, 232, 520, 8), light(LARDER, 0.15), 5, 3)
    c.grain(50, 60, 200, 480, LARDER, True)
    for y in (70, 300):
        c.line(rect(60, y, 180, 200, 10), dark(LARDER, 0.3), 4)
    larder_plate(c, 150, 330, False)


def larder_plate(c, x, y, dial):
    c.solid(rect(x - 62, y - 62, 124, 124, 14), light(IRON, 0.4), 5, 3)
    for u, v in ((-46, -46), (46, -46), (-46, 46), (46, 46)):
        c.screw(x + u, y + v, 6)
    if dial:
        c.solid(circle(x, y, 40), BRASS, 5, 3)
        c.solid(f"M{x - 7} {y - 40}h14l-7 16z", MIDNIGHT, 2, 2)
        c.gear(x, y, 18, 8, COPPER, spokes=3, outline=2)
    else:
        c.solid(circle(x, y, 26), dark(IRON, 0.35), 3, 3, sunken=True)
        c.solid(rect(x - 7, y - 7, 14, 14, 2), STEEL, 2, 2)


@picture("rooms/f_1/larder_dial.svg", 300, 600)
def larder_dial(c):
    larder_plate(c, 150, 330, True)


@picture("rooms/f_1/larder_open.svg", 300, 600)
def larder_open(c):
    """The open larder: shelves of jars and a cheese, and its door swung back on the left."""
    c.shadow(150, 590, 140, 10)
    c.solid(rect(12, 10, 276, 578, 10), LARDER, 8)
    c.solid(rect(34, 40, 232, 520, 6), dark("#5a4030", 0.35), 4, 3, sunken=True)
    for y in (200, 340, 470):
        c.solid(rect(34, y, 232, 14, 3), wings.KITCHEN_WOOD, 3, 3)
    for i, x in enumerate((70, 120, 170, 220)):
        c.solid(rect(x - 18, 146, 36, 54, 8), (RED, OCHRE, GREEN, PLUM)[i], 3, 3)
        c.fill(rect(x - 20, 140, 40, 12, 4), CREAM)
    c.solid("M70 338L150 280L230 338Z", YELLOW, 4, 3)
    c.fill(circle(120, 322, 8) + circle(176, 316, 6), dark(YELLOW, 0.2))
    c.solid("M0 40L34 40L34 560L0 580Z", light(LARDER, 0.1), 4, 3)


@picture("rooms/f_1/hooks.svg", 420, 200)
def hooks(c):
    """A rail of four hooks: a cup, two spoons and a cup, from the left."""
    c.solid(rect(10, 18, 400, 24, 6), wings.KITCHEN_WOOD, 6)
    for i, thing in enumerate(HOOKS):
        x = 60 + i * 100
        c.line(f"M{x} 42v22q0 12 10 12", IRON, 4)
        with c.at(x + 6, 120):
            if thing == "cup":
                c.cast("M-34-30H30L24 26Q0 40-24 26Z", 5)
                c.solid("M-34-30H30L24 26Q0 40-24 26Z", WHITE, 4, 3)
                c.line("M30-18q26 4 18 26q-6 12-20 10", WHITE, 9)
                c.line("M30-18q26 4 18 26q-6 12-20 10", INK, 3)
                c.line("M-26-10H22", wings.KITCHEN_BLUE, 5)
            else:
                c.solid("M-6-44h12v54h-12z", SILVER, 3, 3)
                c.solid(ellipse(0, 32, 20, 28), SILVER, 4, 3)
                c.shine(arc(0, 32, 12, 200, 250), 3)


def towel_cloth(c, w, h):
    c.solid(rect(10, 12, w - 20, h - 24, 6), WHITE, 4, 3)
    c.fill("".join(rect(10, y, w - 20, 10) for y in range(30, h - 20, 44)), RED, 0.55)
    c.fill("".join(rect(x, 12, 10, h - 24) for x in range(30, w - 20, 44)), RED, 0.4)


@picture("rooms/f_1/towel_folded.svg", 130, 130)
def towel_folded(c):
    with c.at(0, 20):
        towel_cloth(c, 130, 90)
    c.line("M20 62H110", dark(LINEN, 0.3), 3)


@picture("rooms/f_1/rail.svg", 300, 80)
def rail(c):
    """The brass towel rail on the range's breast, empty."""
    for x in (30, 270):
        c.solid(rect(x - 10, 20, 20, 44, 4), dark(BRASS, 0.2), 3, 3)
    c.tube("M24 40H276", BRASS, 12)


@picture("rooms/f_1/towel_hung.svg", 300, 360)
def towel_hung(c):
    """The towel over its rail: a cup stitched with the round-eyed turn, a spoon with the square."""
    c.cast(rect(44, 40, 212, 300, 6), 6)
    c.solid(rect(44, 40, 212, 300, 6), WHITE, 4, 3)
    c.fill("".join(rect(44, y, 212, 10) for y in (56, 310)), RED, 0.6)
    c.tube("M24 40H276", BRASS, 12)
    with c.at(100, 140, scale=0.72):
        c.solid("M-34-30H30L24 26Q0 40-24 26Z", WHITE, 4, 3)
        c.line("M-26-10H22", wings.KITCHEN_BLUE, 5)
    turn_arrow(c, 200, 140, True, GREEN)
    with c.at(100, 250, scale=0.72):
        c.solid("M-6-44h12v54h-12z", SILVER, 3, 3)
        c.solid(ellipse(0, 32, 20, 28), SILVER, 4, 3)
    turn_arrow(c, 200, 250, False, BRICK)


@picture("rooms/f_1/card_tray.svg", 260, 110)
def card_tray(c):
    """A tray with a patience of four cards, dealt with every arrow up."""
    tray(c, (0, 1, 2, 3), (0, 0, 0, 0))


@picture("rooms/f_1/card_tray_done.svg", 260, 110)
def card_tray_done(c):
    tray(c, (0, 1, 2, 3), (-90, 90, 180, 0))


def tray(c, suits, turns):
    c.shadow(130, 102, 118, 8)
    c.solid(rect(10, 18, 240, 78, 12), WALNUT, 6)
    c.solid(rect(22, 28, 216, 58, 8), FOREST, 3, 3, sunken=True)
    colours = (GOLD, SKY, COPPER, ROSE)
    names = ("sun", "moon", "star", "heart")
    for i, (suit, turn) in enumerate(zip(suits, turns)):
        with c.at(50 + i * 53, 57, turn):
            c.solid(rect(-21, -21, 42, 42, 5), CREAM, 2, 2.5)
            c.symbol(names[suit], 0, 4, 18, colours[suit], 1.5)
            c.fill("M0-19L7-10H-7Z", INK)


@picture("rooms/f_1/notes.svg", 200, 160)
def notes(c):
    """Music rising from the gramophone's horn."""
    for x, y, s in ((40, 110, 1), (110, 60, 1.2), (165, 120, 0.9)):
        with c.at(x, y, scale=s):
            c.line("M0 24V-18l22-8V16", INK, 5)
            c.fill(ellipse(-6, 24, 9, 7) + ellipse(16, 16, 9, 7), INK)


@picture("rooms/f_1/dial_plate.svg", 1100, 700)
def dial_plate(c):
    """The larder's lock plate, close: no order of turns, as the towel keeps that. Its enamel tag
    shows a towel on its rail, to send the player to the towel for the order."""
    bare_plate(c, rivets=False)
    # Eight notches round the dial, and nothing else on its rim: each drag about it turns the dial
    # on by one, and its own eight ticks come to rest on them.
    for notch in range(8):
        inner, outer = polar(640, 350, 268, notch * 45 - 90), polar(640, 350, 300, notch * 45 - 90)
        c.line(f"M{inner[0]} {inner[1]}L{outer[0]} {outer[1]}", dark(BRASS, 0.35), 10)
    with c.at(160, 350, scale=1.6):
        c.solid("M-46 -70H46V70H-46Z", light(LARDER, 0.1), 5, 3)
        c.solid(rect(-26, -42, 52, 84, 4), WHITE, 3, 2.5)
        c.fill("".join(rect(-26, y, 52, 7) for y in (-30, 26)), RED, 0.6)
        c.tube("M-36 -42H36", BRASS, 7, 2.5)


# The tiles over the patience table: what each record does to the cat. Only the sun's tune wakes
# it, so that is the record that the gramophone wants.
TILES = (("moon", False), ("sun", True), ("star", False))


def cat_face(c, x, y, awake):
    c.solid(f"M{x - 40} {y - 10}L{x - 34} {y - 46}L{x - 12} {y - 30}H{x + 12}L{x + 34} {y - 46}L{x + 40} {y - 10}"
            f"Q{x + 44} {y + 34} {x} {y + 36}Q{x - 44} {y + 34} {x - 40} {y - 10}Z", ORANGE, 4, 3)
    for side in (-1, 1):
        if awake:
            c.solid(ellipse(x + side * 16, y + 2, 7, 9), WHITE, 2, 2)
            c.fill(circle(x + side * 16, y + 3, 4), INK)
        else:
            c.line(f"M{x + side * 16 - 9} {y + 2}Q{x + side * 16} {y + 10} {x + side * 16 + 9} {y + 2}", INK, 4)
    c.line(f"M{x - 6} {y + 18}Q{x} {y + 23} {x + 6} {y + 18}", INK, 3)
    if not awake:
        c.text("z", x + 48, y - 40, 30, BLUE, 4)


@picture("rooms/f_1/snore.svg", 130, 130)
def snore(c):
    """What rises from the sleeping cat under a tap: three z's, growing as they go up."""
    for x, y, size in ((30, 104, 26), (62, 70, 36), (100, 30, 46)):
        c.text("z", x, y, size, WHITE, 11)
        c.text("z", x, y, size, BLUE, 6)


def tiles(c, w, h):
    for i, (sign, awake) in enumerate(TILES):
        x = w / 6 + i * w / 3
        c.solid(rect(x - w / 6 + 6, 6, w / 3 - 12, h - 12, 10), WHITE, 4, 3)
        c.line(rect(x - w / 6 + 16, 16, w / 3 - 32, h - 32, 6), BLUE, 4)
        with c.at(x, h / 2, scale=h / 260):
            c.symbol(sign, 0, -64, 56, {"sun": GOLD, "moon": BLUE, "star": ORANGE}[sign], 3)
            cat_face(c, 0, 36, awake)


@picture("rooms/f_1/tiles.svg", 300, 110)
def tiles_small(c):
    tiles(c, 300, 110)


@picture("rooms/f_1/tiles_big.svg", 900, 330)
def tiles_big(c):
    tiles(c, 900, 330)


@picture("rooms/f_1/scullery_table.svg", 560, 300)
def scullery_table(c):
    """A scrubbed deal table on square legs, with a zinc washtub on the stretcher under it."""
    c.shadow(280, 284, 262, 15)
    for x in (90, 446):
        board(c, x, 80, 24, 200, dark(PINE, 0.3))
    board(c, 92, 226, 376, 18, dark(PINE, 0.25))
    c.solid("M170 226L182 160H378L390 226Z", light(STEEL, 0.1), 4, 3)
    c.line("M176 192H384M180 176H380", dark(STEEL, 0.2), 3, 0.8)
    c.tube("M182 160H378", STEEL, 8, 3)
    for x in (54, 478):
        board(c, x, 76, 28, 212, light(PINE, 0.05))
    c.solid(rect(44, 54, 472, 40, 4), dark(PINE, 0.05), 4)
    slab(c, 20, 30, 520, light(PINE, 0.2))
    c.line("M60 34H500", dark(PINE, 0.1), 2, 0.5)
