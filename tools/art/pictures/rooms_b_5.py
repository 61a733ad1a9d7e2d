"""The palm house: a curvilinear glasshouse of four kinds of palm in hooped tubs, a potting table,
a shelf with a sowing stencil, and the gate's mechanism beside the door, overgrown with vines.

Draw it with tools/art/draw.py rooms/b_5/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import board, lathe, leaf, slab

# The almanac's chart of the beds, read row by row from the corner with the leaf. The stencil on
# the shelf lets four of its marks through, numbered by pips, so that the gate's four wheels open
# at drop, star, moon, bell; leaf is on the wheels and in the chart, but under no hole.
CHART = (("moon", "star", "drop", "leaf"),
         ("star", "bell", "leaf", "drop"),
         ("leaf", "drop", "bell", "moon"),
         ("drop", "bell", "moon", "star"))
HOLES = ((0, 2), (1, 0), (2, 3), (3, 1))
PALMS = ("fan", "date", "coconut", "sago")
TUB = "#8a5a3c"
FROND, FROND_DARK = "#5c8c4c", "#3f6e3e"
PAINT = dark(wings.SAGE_IRON, 0.05)
TIN = "#a9b3b0"
CELL = 118
@picture("rooms/b_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    """Ribs of iron that rise straight and then curve in overhead, banded by rings of glazing."""
    iron, ink, sill = wings.SAGE_IRON, wings.IRON_INK, wings.SILL
    wings.conservatory_glass(c)
    ribs = ""
    for x in range(0, wings.WIDTH + 1, 150):
        ribs += f"M{x} {sill}V330Q{x} 60 {x + 160} -10"
    c.fill("M0 330Q0 60 160 -10H3000V330Z", WHITE, 0.06)
    c.tube(ribs, light(iron, 0.2), 6, 2, dark(iron, 0.3))
    for y in (330, 470, 600):
        c.tube(f"M0 {y}H{wings.WIDTH}", light(iron, 0.1), 5, 2, dark(iron, 0.3))
    for x in range(0, wings.WIDTH + 1, 150):
        c.tube(f"M{x + 40} 200Q{x + 60} 120 {x + 100} 80", light(iron, 0.2), 4, 2, dark(iron, 0.3))
    c.tube("M0 200Q1500 150 3000 200", iron, 9, 2.5, ink)
    for x in range(300, wings.WIDTH, 900):
        wings.iron_column(c, x, -10)
        # A spiral of leaves cast round each column.
        for y in range(60, sill - 100, 90):
            with c.at(x, y, flip=y // 90 % 2 == 1):
                c.tube("M-26 0Q0-30 26 0", iron, 6, 2, ink)
                leaf(c, 22, 0, 34, -30, light(iron, 0.15), 0.35)
    for x in range(0, wings.WIDTH, 300):
        c.fill(f"M{x + 180} 340l50-100h18l-50 100z", WHITE, 0.3)
    wings.conservatory_ground(c, 900)
    wings.lighting(c, strength=0.1)


def frond(c, x, y, length, angle, colour, droop=0.3):
    """A feather frond: a curved rib with leaflets down both sides, drawn as one shape."""
    ex, ey = polar(x, y, length, angle)
    ey += length * droop * 0.9
    mx, my = polar(x, y, length * 0.55, angle)
    my += length * droop
    blades = ""
    for k in range(1, 9):
        t = k / 9
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * ex
        py = (1 - t) ** 2 * y + 2 * (1 - t) * t * my + t * t * ey
        reach = length * 0.22 * (1.1 - t * 0.5)
        for side in (-1, 1):
            tip = polar(px, py, reach, angle + side * 70 + 40 * droop)
            bend = polar(px, py, reach * 0.6, angle + side * 70 + 40 * droop - side * 24)
            blades += f"M{px:.0f} {py:.0f}Q{bend[0]:.0f} {bend[1]:.0f} {tip[0]:.0f} {tip[1]:.0f}"
            blades += f"Q{polar(px, py, reach * 0.5, angle + side * 92)[0]:.0f} {polar(px, py, reach * 0.5, angle + side * 92)[1]:.0f} {px:.0f} {py:.0f}Z"
    c.flat(blades, colour, 2, dark(colour, 0.5))
    c.line(f"M{x} {y}Q{mx:.0f} {my:.0f} {ex:.0f} {ey:.0f}", dark(colour, 0.35), 5)


def fan(c, x, y, size, angle):
    blades = ""
    for k in range(-4, 5):
        ex, ey = polar(x, y, size, angle + k * 14)
        blades += f"M{x} {y}L{ex:.0f} {ey:.0f}"
    c.solid(f"M{x} {y}" + "".join(
        f"L{polar(x, y, size * (0.86 if k % 2 else 1), angle + k * 7)[0]:.0f} {polar(x, y, size * (0.86 if k % 2 else 1), angle + k * 7)[1]:.0f}"
        for k in range(-8, 9)) + "Z", FROND, 3, 3)
    c.line(blades, dark(FROND, 0.3), 2.5)


def tub(c):
    """A plain tub of staves, bound with two iron hoops."""
    c.solid("M110 470H250L238 590H122Z", TUB, 6)
    c.line("".join(f"M{x} 478L{x - (x - 180) * 0.08:.0f} 588" for x in (146, 180, 214)), dark(TUB, 0.3), 3)
    for y, inset in ((500, 3), (566, 8)):
        c.solid(f"M{108 + inset} {y}H{252 - inset}l-1 12H{109 + inset}Z", IRON, 2, 2)
    c.solid(rect(100, 458, 160, 20, 6), light(TUB, 0.15), 4)


def palm(c, kind, silhouette=False):
    if kind == "fan":
        c.tube("M180 470V260", "#8a6a4a", 16, 3)
        for angle, size in ((-150, 130), (-110, 150), (-70, 150), (-30, 130), (-90, 120)):
            c.tube(f"M180 270L{polar(180, 270, size * 0.6, angle)[0]:.0f} {polar(180, 270, size * 0.6, angle)[1]:.0f}", GREEN, 4, 2)
            fan(c, *polar(180, 270, size * 0.6, angle), size * 0.6, angle)
    elif kind == "date":
        c.tube("M180 470V130", "#9a7a52", 20, 3)
        c.line("".join(f"M168 {y}l12 8l12-8" for y in range(150, 460, 24)), dark("#9a7a52", 0.3), 3)
        for angle in (-170, -140, -110, -70, -40, -10):
            frond(c, 180, 130, 150, angle, FROND, 0.35)
    elif kind == "coconut":
        c.tube("M180 470Q150 320 215 140", "#a08060", 18, 3)
        for angle in (-180, -145, -100, -60, -20, 10):
            frond(c, 215, 140, 125, angle, light(FROND, 0.08), 0.5)
        for x, y in ((203, 156), (225, 160), (213, 174)):
            c.solid(circle(x, y, 12), "#6b4a2e", 3, 3)
    else:
        c.solid("M140 470Q130 400 156 360H204Q230 400 220 470Z", "#8a6a4a", 4, 3)
        c.line("".join(f"M{140 + (i % 2) * 10} {380 + i * 14}h{70 - (i % 2) * 20}" for i in range(6)), dark("#8a6a4a", 0.3), 3)
        for angle in (-175, -150, -125, -100, -80, -55, -30, -5):
            frond(c, 180, 362, 120, angle, FROND_DARK, 0.1)
    if not silhouette:
        c.shadow(180, 592, 100, 10)
        tub(c)


for _kind in PALMS:
    picture(f"rooms/b_5/palm_{_kind}.svg", 360, 600, kind=_kind)(palm)


def grid(c, x, y, colour):
    """The frame that the chart and the stencil share: four by four cells, a leaf at the top left."""
    c.solid(rect(x - 30, y - 30, CELL * 4 + 60, CELL * 4 + 60, 14), colour, 6, 4)
    c.solid(circle(x - 4, y - 4, 20), CREAM, 2, 3)
    c.symbol("leaf", x - 4, y - 4, 26, FROND_DARK)


def almanac_page(c, w, h):
    """The head gardener's chart of the beds: a palm at the side, a mark in every bed."""
    c.cast(rect(10, 10, w - 20, h - 20, 10), 8)
    c.solid(rect(10, 10, w - 20, h - 20, 10), PARCHMENT, 6, 4)
    c.line(rect(30, 30, w - 60, h - 60, 6), dark(SAGE, 0.2), 4, 0.8)
    with c.at(40, 110, scale=0.82):
        palm(c, "fan", silhouette=True)
    left, top = w - 80 - CELL * 4, (h - CELL * 4) / 2
    grid(c, left, top, light(PARCHMENT, 0.3))
    for row, marks in enumerate(CHART):
        for column, mark in enumerate(marks):
            x, y = left + column * CELL, top + row * CELL
            c.solid(rect(x + 6, y + 6, CELL - 12, CELL - 12, 8), light(SAGE, 0.45), 2, 2, sunken=True)
            c.symbol(mark, x + CELL / 2, y + CELL / 2, 62, dark(SAGE, 0.75))


@picture("rooms/b_5/almanac.svg", 180, 130)
def almanac(c):
    with c.at(0, 0, scale=0.18):
        almanac_page(c, 1000, 720)


@picture("rooms/b_5/almanac_big.svg", 1000, 720)
def almanac_big(c):
    almanac_page(c, 1000, 720)


def stencil_plate(c, x, y):
    """A tin sowing stencil: four holes punched in a plate of the chart's size, each with its pips."""
    grid(c, x, y, TIN)
    scored = "".join(f"M{x + k * CELL} {y}v{CELL * 4}M{x} {y + k * CELL}h{CELL * 4}" for k in range(1, 4))
    c.line(scored, dark(TIN, 0.25), 2, 0.6)
    for number, (row, column) in enumerate(HOLES, 1):
        hx, hy = x + column * CELL, y + row * CELL
        c.solid(rect(hx + 16, hy + 10, CELL - 32, CELL - 42, 10), "#24201c", 3, 3, sunken=True)
        for k in range(number):
            c.solid(circle(hx + CELL / 2 + (k - (number - 1) / 2) * 22, hy + CELL - 18, 8), dark(TIN, 0.6), 0, 1)
    for px_, py_ in ((x - 14, y + CELL * 4 + 14), (x + CELL * 4 + 14, y - 14), (x + CELL * 4 + 14, y + CELL * 4 + 14)):
        c.rivet(px_, py_, 7, STEEL)


@picture("rooms/b_5/stencil.svg", 130, 150)
def stencil(c):
    c.line("M65 4L22 40M65 4L108 40", IRON, 3)
    c.solid(circle(65, 6, 5), BRASS, 2, 2)
    with c.at(20, 40, scale=0.16):
        stencil_plate(c, 30, 30)


@picture("rooms/b_5/stencil_big.svg", 640, 640)
def stencil_big(c):
    c.cast(rect(20, 20, 600, 600, 14), 10)
    stencil_plate(c, 84, 84)


@picture("rooms/b_5/potting_table.svg", 600, 340, open=False)
@picture("rooms/b_5/potting_table_open.svg", 600, 340, open=True)
def potting_table(c, open):
    """The palm house's potting table, painted like its ironwork, with a drawer under its top."""
    c.shadow(300, 326, 290, 14)
    for x in (40, 520):
        c.solid(rect(x, 60, 40, 262, 6), PAINT, 5)
    c.solid(rect(60, 250, 480, 22, 4), dark(PAINT, 0.1), 4)
    for x in (110, 170, 230):
        c.solid(lathe(x, 196, (0, 20), (50, 28), (54, 22)), "#b5653f", 3, 3)
    c.solid("M330 248Q340 200 400 204Q470 200 480 248Z", "#8a6a4a", 4, 3)
    c.solid(rect(40, 56, 520, 84, 6), PAINT, 5)
    c.grain(50, 66, 500, 64, PAINT, opacity=0.25)
    if open:
        c.solid(rect(180, 84, 240, 96, 6), dark(PAINT, 0.15), 4)
        c.fill(rect(196, 96, 208, 40, 4), "#24201c")
        c.solid(rect(276, 150, 48, 14, 6), BRASS, 2, 2)
    else:
        c.solid(rect(200, 76, 200, 48, 5), dark(PAINT, 0.2), 3, 3, sunken=True)
    slab(c, 20, 34, 560, light(OAK, 0.1), 22)


@picture("rooms/b_5/drawer_front.svg", 200, 60)
def drawer_front(c):
    c.solid(rect(4, 6, 192, 48, 5), light(PAINT, 0.08), 4)
    c.solid(rect(76, 26, 48, 12, 6), BRASS, 2, 2)
    c.solid(circle(100, 17, 5), "#24201c", 1, 1)


@picture("rooms/b_5/seedling_pot.svg", 160, 200)
def seedling_pot(c):
    """A young fan palm in a clay pot, heavy enough to hide what lies under it."""
    c.shadow(80, 192, 60, 7)
    c.tube("M80 140V80", "#8a6a4a", 8, 2)
    for angle in (-150, -120, -90, -60, -30):
        fan(c, *polar(80, 86, 16, angle), 46, angle)
    c.solid("M34 130H126L114 192H46Z", "#b5653f", 4)
    c.solid(rect(28, 120, 104, 18, 5), light("#b5653f", 0.15), 3)


def clay_pot(c, x, top, bottom):
    half = (bottom - top) * 0.6
    c.solid(f"M{x - half} {top}H{x + half}L{x + half * 0.75:.0f} {bottom}H{x - half * 0.75:.0f}Z", "#b5653f", 4, 3)
    c.solid(rect(x - half - 4, top - 4, half * 2 + 8, 12, 4), light("#b5653f", 0.15), 2, 2)


@picture("rooms/b_5/shelf.svg", 460, 250)
def shelf(c):
    """A plank on iron brackets under the glazing, with spare pots, a sack of grit and two pegs."""
    c.cast(rect(20, 96, 420, 26), 8)
    for x in (70, 390):
        c.tube(f"M{x} 120V200L{x + (30 if x < 200 else -30)} 122", wings.SAGE_IRON, 8, 2)
    board(c, 20, 96, 420, 26, OAK)
    for x, top in ((70, 40), (126, 44)):
        clay_pot(c, x, top, 96)
    c.solid("M330 96Q310 40 350 26Q380 20 400 30Q420 50 410 96Z", "#c9b48a", 4, 3)
    c.line("M348 30Q366 42 392 30", dark("#c9b48a", 0.4), 3)
    for x in (150, 300):
        c.tube(f"M{x} 122V150", IRON, 8, 2)
        c.solid(circle(x, 152, 6), STEEL, 2, 2)


@picture("rooms/b_5/gate_box.svg", 260, 320, state="bare")
@picture("rooms/b_5/gate_box_geared.svg", 260, 320, state="geared")
@picture("rooms/b_5/gate_box_open.svg", 260, 320, state="open")
def gate_box(c, state):
    """The gate's works in an iron case by the door: spindles for its gears and a slot for its wheels."""
    c.cast(rect(10, 10, 240, 300, 12), 10)
    c.solid(rect(10, 10, 240, 300, 12), dark(wings.SAGE_IRON, 0.1), 6)
    c.solid(rect(28, 28, 204, 264, 8), dark(wings.SAGE_IRON, 0.55), 3, 3, sunken=True)
    # The gears themselves are pictures of their own, which turn; only their spindles are drawn.
    for x, y in ((92, 100), (150, 190), (180, 112)):
        c.solid(circle(x, y, 9), STEEL, 3, 3)
    if state == "bare":
        c.line(circle(180, 112, 34), light(wings.SAGE_IRON, 0.3), 3, 0.6)
    c.solid(rect(50, 236, 160, 40, 6), BRASS, 3, 3)
    for x in (78, 114, 150, 186):
        c.solid(rect(x - 12, 242, 24, 28, 3), CREAM if state != "open" else GOLD, 2, 2, sunken=True)
    c.tube("M130 10V-6", IRON, 10, 3)


@picture("rooms/b_5/vines.svg", 340, 400)
def vines(c):
    wings.vine(c, "M20 10C120 90 40 200 150 260S300 330 260 396")
    wings.vine(c, "M320 20C220 110 300 180 180 230S40 320 80 390")
    wings.vine(c, "M170 0C150 120 220 170 160 300")


@picture("rooms/b_5/plate.svg", 900, 260)
def plate(c):
    """The gate's plate in its close-up, with the gears that the wheels will set turning."""
    c.solid(rect(10, 20, 880, 220, 14), dark(wings.SAGE_IRON, 0.1), 6, 4)
    c.text("GATE", 450, 130, 90, CREAM, 10)
    for x in (110, 790):
        c.gear(x, 130, 60, 12, BRASS)
