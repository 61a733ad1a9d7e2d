"""The tool store: a steel locker, a pegboard of numbered hooks under a dust sheet, the
storekeeper's ledger and a tool chest with a keypad lock. Draw it with tools/art/draw.py rooms/a_2/ and commit both."""

from kit import *
from pictures import items, wings

# What hangs on the pegboard: (tool, x, y, turn) in the board's pixels, each on a hook whose brass
# tag carries its number, counted along the rows from the top left. The ledger lists four of the
# tools in an order, and the chest's code is their hooks' numbers in that order.
PEGS = (
    ("wrench", 70, 96, 0), ("scissors", 170, 92, 0), ("hammer", 275, 96, 0), ("screwdriver", 380, 96, 0),
    ("knife", 480, 96, 0), ("pliers", 70, 232, 0), ("brush", 170, 228, 0), ("oil_can", 275, 232, 0),
    ("spring", 380, 232, 0), ("crank", 480, 232, 0),
)
LEDGER = ("pliers", "hammer", "oil_can", "scissors")
CODE = [[tool for tool, *_ in PEGS].index(wanted) + 1 for wanted in LEDGER]
TOOLS = {name: getattr(items, name) for name, *_ in PEGS}
LOCKER = "#5f7f86"


@picture("rooms/a_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.workshop_brick(c)
    wings.line_shaft(c, ((1100, 56, 60), (1900, 44, -60)))
    wings.workshop_frame(c, (420, 900, 1500, 2100, 2580))
    # Racks of timber lengths along the back wall, and a painted line where the stock is stacked.
    for x in (wings.px(9.5, 0)[0], wings.px(12.6, 0)[0]):
        for y in (330, 470, 610):
            c.solid(rect(x - 130, y, 260, 20, 3), dark(wings.WORKSHOP_WOOD, 0.1), 4, 3)
            for i in range(4):
                wings.timber(c, x - 120, y - 14 - i * 2, 240, 14, (PINE, OAK, light(OAK, 0.2), PINE)[i])
        c.line(f"M{x - 120} 330V630M{x + 120} 330V630", wings.WORKSHOP_IRON, 8)
    c.line(f"M0 {wings.FLOOR + 80}H{wings.WIDTH}", YELLOW, 8, 0.25)
    # The storekeeper's notices, pinned up beside the door.
    for i, x in enumerate(range(1740, 1900, 80)):
        with c.at(x, 380 + i % 2 * 30, -4 + i * 5):
            c.fill(rect(-30, -38, 60, 76, 3), PARCHMENT, 0.85)
            c.line("M-20-20H20M-20-6H16M-20 8H20", dark(PARCHMENT, 0.45), 4)
            c.fill(circle(0, -34, 5), RED)
    wings.lighting(c)


def tray(c, tiles):
    """The tile tray on the locker's shelf: four slots, row by row, one of them empty."""
    c.solid(rect(60, 150, 140, 100, 8), WALNUT, 5, 3)
    for i, symbol in enumerate(tiles):
        x, y = 95 + (i % 2) * 70, 175 + (i // 2) * 48
        c.solid(rect(x - 26, y - 20, 52, 40, 5), dark(WALNUT, 0.4), 3, 2, sunken=True)
        if symbol:
            c.solid(rect(x - 24, y - 18, 48, 36, 5), CREAM, 3, 2)
            c.symbol(symbol, x, y, 26, dark(GOLD, 0.25), 2)


@picture("rooms/a_2/tray_solved.svg", 260, 600)
def tray_solved(c):
    tray(c, ("sun", "moon", "star", None))


def locker(c, open_):
    c.shadow(130, 592, 118, 12)
    c.solid(rect(20, 20, 220, 560, 8), LOCKER, 8)
    c.solid(rect(34, 34, 192, 532, 4), dark(LOCKER, 0.55), 4, 3, sunken=True)
    if open_:
        # The shelf, the tile tray standing on it and the hinge side of the swung-out door.
        c.solid(rect(34, 250, 192, 18, 3), light(LOCKER, 0.1), 4, 3)
        tray(c, ("star", None, "moon", "sun"))
        c.solid(rect(34, 420, 192, 18, 3), light(LOCKER, 0.1), 4, 3)
        c.solid("M226 34L252 50V550L226 566Z", light(LOCKER, 0.15), 4, 3)
    else:
        c.solid(rect(34, 34, 192, 532, 4), light(LOCKER, 0.06), 4, 3)
        c.line("".join(f"M70 {y}H190" for y in range(70, 170, 20)), dark(LOCKER, 0.45), 5)
        c.solid(rect(180, 280, 24, 70, 6), STEEL, 3, 3)
        # The lock under the handle, whose key lies under the sack by the door.
        c.solid(rect(172, 372, 40, 56, 8), BRASS, 3, 3)
        c.symbol("keyhole", 192, 400, 30)
        c.fill(rect(64, 470, 130, 60, 4), CREAM, 0.8)
        c.text("STORE", 129, 500, 28, INK, 4)


@picture("rooms/a_2/locker.svg", 260, 600)
def locker_shut(c):
    locker(c, False)


@picture("rooms/a_2/locker_open.svg", 260, 600)
def locker_open(c):
    locker(c, True)


@picture("rooms/a_2/pegboard.svg", 560, 320)
def pegboard(c):
    c.cast(rect(10, 10, 540, 300, 8), 10)
    c.solid(rect(10, 10, 540, 300, 8), dark(PINE, 0.1), 6)
    c.fill("".join(circle(x, y, 4) for x in range(36, 540, 30) for y in range(34, 300, 30)), dark(PINE, 0.55), 0.6)
    for number, (tool, x, y, turn) in enumerate(PEGS, 1):
        with c.at(x, y, turn, 0.82):
            TOOLS[tool](c)
        c.solid(circle(x, y - 58, 6), STEEL, 2, 2)
        c.solid(rect(x + 18, y - 76, 34, 34, 6), BRASS, 3, 2.5)
        c.text(str(number % 10), x + 35, y - 59, 22, INK, 3.2)


@picture("rooms/a_2/sheet.svg", 620, 380)
def sheet(c):
    c.shadow(310, 372, 280, 8, 0.25)
    c.solid("M20 30Q160 6 310 24Q460 6 600 30L590 360Q460 340 310 366Q160 340 30 360Z", LINEN, 5)
    c.line("M120 40Q110 200 140 350M300 30Q320 200 300 360M470 40Q480 200 450 350", dark(LINEN, 0.25), 5, 0.7)
    for x, y in ((60, 28), (560, 28)):
        c.solid(circle(x, y, 9), STEEL, 3, 2)


@picture("rooms/a_2/sheet_off.svg", 240, 180)
def sheet_off(c):
    """The dust sheet in a heap on the floor: soft folds, a corner with its hem turned out, and one
    of the pins that held it, so that it reads as cloth and not as a stone."""
    c.shadow(120, 170, 108, 8, 0.3)
    c.solid("M14 168Q12 120 40 104Q46 70 84 74Q104 30 142 50Q170 40 186 76Q224 86 228 168Z", LINEN, 5)
    c.line("M40 166Q58 128 84 116Q104 96 100 74M118 166Q120 120 146 96Q160 80 160 54"
           "M184 166Q176 130 200 104", dark(LINEN, 0.4), 6)
    # The corner, turned out over the heap, with its hem.
    c.solid("M146 116Q192 112 220 152L178 166Q170 136 146 116Z", light(LINEN, 0.2), 3, 3)
    c.line("M156 124Q192 124 210 152", dark(LINEN, 0.4), 4)
    c.solid(circle(40, 160, 7), STEEL, 2, 2)


def ledger_book(c, w, h):
    c.cast(rect(10, 10, w - 20, h - 20, 10), 8)
    c.solid(rect(10, 10, w - 20, h - 20, 10), dark(FOREST, 0.15), 6)
    c.solid(rect(26, 22, w / 2 - 30, h - 44, 4), CREAM, 3, 3)
    c.solid(rect(w / 2 + 4, 22, w / 2 - 30, h - 44, 4), CREAM, 3, 3)
    c.line(f"M{w / 2} 20V{h - 20}", dark(FOREST, 0.4), 5)


@picture("rooms/a_2/ledger.svg", 220, 160)
def ledger(c):
    ledger_book(c, 220, 160)
    c.line("".join(f"M40 {y}H96M126 {y}H182" for y in range(46, 130, 14)), dark(CREAM, 0.45), 3)


@picture("rooms/a_2/ledger_page.svg", 900, 560)
def ledger_page(c):
    """The open ledger, its entries too small for the naked eye."""
    ledger_book(c, 900, 560)
    for x in (70, 490):
        for y in range(70, 500, 22):
            c.line(f"M{x} {y}H{x + 200 + (y * 7) % 120}", dark(CREAM, 0.4), 3)


@picture("rooms/a_2/ledger_read.svg", 900, 560)
def ledger_read(c):
    """The lens over the left page: the stock to count, in its order."""
    c.cast(circle(300, 280, 230), 10)
    c.solid(circle(300, 280, 230), BRASS, 10)
    c.solid(circle(300, 280, 204), light(CREAM, 0.4), 4, 3)
    c.text("STOCK", 300, 118, 36, INK, 6)
    for row, tool in enumerate(LEDGER):
        y = 178 + row * 82
        for pip in range(row + 1):
            c.solid(circle(150 + pip * 20, y, 7), INK, 2, 2)
        with c.at(300, y, 90, 0.82):
            TOOLS[tool](c)
        c.solid(rect(390, y - 22, 44, 44, 8), BRASS, 3, 2.5)
        c.text("?", 412, y, 30, INK, 4)
    c.tube("M470 420L640 560", WALNUT, 40, 4)


def tool_chest(c, open_):
    red = dark(RED, 0.08)
    c.shadow(180, 292, 160, 10)
    if open_:
        c.solid("M40 120L70 20H290L320 120Z", light(red, 0.1), 5)
        c.solid("M64 110L86 40H274L296 110Z", dark(red, 0.55), 4, 3, sunken=True)
    c.solid(rect(30, 120, 300, 164, 10), red, 8)
    for y in (170, 226):
        c.solid(rect(50, y - 18, 260, 40, 6), light(red, 0.06), 4, 3)
        c.solid(rect(150, y - 4, 60, 12, 5), SILVER, 3, 2)
    if not open_:
        c.solid(rect(30, 86, 300, 40, 10), light(red, 0.1), 6)
        c.solid(rect(150, 70, 60, 20, 8), STEEL, 3, 3)
    # The lock's little keypad on its hasp, lit green once it is open.
    c.solid(rect(136, 104, 88, 58, 8), STEEL, 5, 3)
    c.solid(rect(146, 112, 68, 14, 3), "#5fd35a" if open_ else EBONY, 2, 2)
    for i in range(6):
        c.solid(circle(156 + (i % 3) * 24, 138 + (i // 3) * 14, 5), CREAM, 1, 1.5)


@picture("rooms/a_2/tool_chest.svg", 360, 300)
def tool_chest_shut(c):
    tool_chest(c, False)


@picture("rooms/a_2/tool_chest_open.svg", 360, 300)
def tool_chest_open(c):
    tool_chest(c, True)


@picture("rooms/a_2/lectern.svg", 260, 300)
def lectern(c):
    wood = WALNUT
    c.shadow(130, 292, 100, 8)
    c.solid("M110 110H150L160 282H100Z", wood, 5)
    c.solid(rect(60, 270, 140, 20, 6), dark(wood, 0.1), 4, 3)
    c.solid("M20 110L40 40H220L240 110Z", light(wood, 0.1), 6)
    c.grain(50, 50, 160, 50, wood)


@picture("rooms/a_2/lock_pips.svg", 700, 80)
def lock_pips(c):
    """Above each window of the chest's display, its place in the ledger's order."""
    for field in range(4):
        x = 350 + (field - 1.5) * 125
        c.solid(rect(x - 52, 10, 104, 60, 10), dark(BRASS, 0.2), 4, 3)
        for pip in range(field + 1):
            c.solid(circle(x + (pip - field / 2) * 21, 40, 7), INK, 2, 2)


@picture("rooms/a_2/drag_cue.svg", 300, 160)
def drag_cue(c):
    """Chalked on the tray's board: a finger drawing a tile along into the empty place."""
    c.solid(rect(20, 40, 70, 70, 10), CREAM, 3, 3)
    c.line(rect(210, 40, 70, 70, 10), INK, 4, 0.6)
    c.line("M100 76H196M176 56L198 76L176 96", INK, 7, 0.8)
    with c.at(70, 92, 0, 0.7):
        c.solid("M-30 60V-6Q-30-18-18-18Q-8-18-8-6V-60Q-8-74 4-74Q16-74 16-60V-10H22Q34-10 34 2V60Z", WHITE, 5, 3)
