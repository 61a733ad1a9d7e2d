"""The tool store: a steel locker, a pegboard under a dust sheet, the storekeeper's ledger and a
tool chest with a wheel lock. Draw it with tools/art/draw.py rooms/a_2/ and commit both."""

from kit import *
from pictures import items, wings

# What hangs on the pegboard: (tool, x, y, turn) in the board's pixels. The chest's code is how
# many of each tool the ledger lists hang there, in the ledger's order.
PEGS = (
    ("hammer", 70, 90, 0), ("wrench", 160, 80, 0), ("screwdriver", 230, 90, 0), ("wrench", 300, 84, 20),
    ("pliers", 380, 90, 0), ("hammer", 460, 96, -15), ("wrench", 90, 220, -10), ("screwdriver", 170, 226, 15),
    ("wrench", 250, 214, 0), ("hammer", 330, 226, 10), ("pliers", 410, 220, -5), ("wrench", 480, 214, 25),
)
LEDGER = ("hammer", "wrench", "screwdriver")
CODE = [sum(tool == wanted for tool, *_ in PEGS) for wanted in LEDGER]
TOOLS = {"hammer": items.hammer, "wrench": items.wrench, "screwdriver": items.screwdriver, "pliers": items.pliers}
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
    for tool, x, y, turn in PEGS:
        c.solid(circle(x, y - 58, 6), STEEL, 2, 2)
        with c.at(x, y, turn, 0.95):
            TOOLS[tool](c)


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
    c.text("STOCK", 300, 130, 40, INK, 6)
    for row, tool in enumerate(LEDGER):
        y = 210 + row * 100
        for pip in range(row + 1):
            c.solid(circle(170 + pip * 22, y, 8), INK, 2, 2)
        with c.at(300, y, 90, 1.15):
            TOOLS[tool](c)
        c.text("?", 420, y, 50, dark(RED, 0.2), 6)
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
    # The wheel lock on its hasp, or the hasp hanging free.
    c.solid(rect(140, 112, 80, 46, 8), BRASS, 5, 3)
    for i in range(3):
        c.solid(rect(152 + i * 20, 122, 16, 26, 3), CREAM, 2, 2)
        if open_:
            c.text(str(CODE[i]), 160 + i * 20, 135, 16, INK, 2.5)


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
    """Above each wheel of the chest's lock, its place in the order."""
    for wheel in range(3):
        x = 350 + (wheel - 1) * 175
        c.solid(rect(x - 50, 10, 100, 60, 10), dark(BRASS, 0.2), 4, 3)
        for pip in range(wheel + 1):
            c.solid(circle(x + (pip - wheel / 2) * 24, 40, 8), INK, 2, 2)
