"""The wine cellar, the first of the cellars: a window well with a tin on its sill, a wine rack,
a lantern on the left pier, four casks on their cradles whose brands and bungs show only by
lantern light, a knob plate and a hatch on the right pier, and a nailed crate holding the block
tray that keeps the door's key.

Draw it with tools/art/draw.py rooms/r_1/ and commit both."""

from kit import *
from pictures import wing_r, wings

# The casks left to right: their brand and where the bung stands, in degrees clockwise from the
# top. The knob plate asks for each brand's side.
CASKS = (("moon", 270), ("star", 90), ("leaf", 180), ("drop", 90))
TIN = "#a8503c"


@picture("rooms/r_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "r")
    wing_r.window_well(c, *wings.px(-8.4, 3.7))
    wing_r.wine_rack(c, 500, 560, 5, 5)
    # The lantern's bracket on the left pier, and cobwebs in the vault's corner.
    x, y = wings.px(-5, 2.55)
    c.tube(f"M{x - 60} {y - 10}H{x}V{y + 30}", wing_r.HOOP, 10, 3)
    c.line(f"M{x - 60} {y - 40}L{x - 20} {y - 10}", wing_r.HOOP, 6)
    c.line("M2880 90L2990 40M2880 90L2990 150M2880 90L2930 20M2905 70Q2930 95 2950 60M2920 110Q2950 120 2970 90",
           "#f4f4f0", 2, 0.5)
    # The hatch's recess and the plate's seat in the right pier.
    u, v = wings.px(4.4, -0.85)
    c.solid(rect(u - 84, v - 74, 168, 148, 8), "#2b2520", 4, 3, sunken=True)


@picture("rooms/r_1/tin.svg", 140, 100)
def tin(c):
    c.shadow(70, 92, 60, 6)
    c.solid(rect(12, 34, 116, 56, 8), TIN, 6)
    c.solid(rect(8, 22, 124, 20, 6), light(TIN, 0.15), 5)
    c.symbol("sun", 70, 64, 30, LAMPLIGHT)


@picture("rooms/r_1/tin_open.svg", 140, 100)
def tin_open(c):
    c.shadow(70, 92, 60, 6)
    c.solid(rect(12, 34, 116, 56, 8), TIN, 6)
    c.fill(rect(20, 34, 100, 12, 3), "#2b1f1a")
    c.solid("M10 30L40 4H132L102 30Z", light(TIN, 0.15), 5, 3)


def lantern(c, lit):
    c.shadow(70, 226, 46, 6, 0.2)
    c.line("M70 4V30", wing_r.HOOP, 6)
    c.solid(circle(70, 30, 12), wing_r.HOOP, 3, 3)
    c.solid("M34 48H106L96 66H44Z", wing_r.HOOP, 5, 3)
    c.solid(rect(42, 66, 56, 120, 6), "#4a4a42", 4, 3)
    if lit:
        c.glow(70, 126, 70, 90, wing_r.LANTERN, 0.5)
        c.fill(rect(46, 70, 48, 112, 4), c.radial(70, 130, 60, "#fff7d0", wing_r.LANTERN, "#e39a2c"))
    for x in (42, 70, 98):
        c.line(f"M{x} 66V186", wing_r.HOOP, 6)
    if lit:
        c.fill(ellipse(70, 140, 10, 22), WHITE, 0.9)
    else:
        c.line("M70 150V132", "#2a2622", 4)
    c.solid("M36 186H104L110 206H30Z", wing_r.HOOP, 5, 3)


@picture("rooms/r_1/lantern.svg", 140, 230)
def lantern_dark(c):
    lantern(c, False)


@picture("rooms/r_1/lantern_lit.svg", 140, 230)
def lantern_lit(c):
    lantern(c, True)


def casks(c, lit):
    for i, (mark, bung) in enumerate(CASKS):
        wing_r.cask_end(c, 110 + i * 200, 120, 92, mark if lit else None, bung if lit else None)
        if not lit:
            c.fill(circle(110 + i * 200, 120, 96), wings.GLOOM, 0.55)


@picture("rooms/r_1/casks.svg", 820, 260)
def casks_dark(c):
    casks(c, False)


@picture("rooms/r_1/casks_lit.svg", 820, 260)
def casks_lit(c):
    casks(c, True)


def plate(c, sides):
    c.shadow(120, 150, 110, 8)
    c.solid(rect(6, 6, 228, 136, 14), "#59606a", 8)
    for i, side in enumerate(sides):
        x = 36 + i * 56
        c.solid(circle(x, 58, 22), IRON, 4, 3)
        with c.at(x, 58, side * 90):
            c.fill("M0 -17L9 -5H4V14H-4V-5H-9Z", BRASS)
        c.solid(rect(x - 18, 96, 36, 30, 5), "#474d55", 3, 2, sunken=True)
    for i, mark in enumerate(("leaf", "drop", "moon", "star")):
        c.symbol(mark, 36 + i * 56, 111, 22, "#2e3238")


@picture("rooms/r_1/plate.svg", 240, 160)
def plate_start(c):
    plate(c, (0, 0, 0, 0))


@picture("rooms/r_1/plate_dark.svg", 240, 160)
def plate_dark(c):
    """The plate in the gloom before the lantern is lit: its knobs show, its brands do not."""
    c.shadow(120, 150, 110, 8)
    c.solid(rect(6, 6, 228, 136, 14), "#2f3237", 8)
    for i in range(4):
        c.solid(circle(36 + i * 56, 58, 22), "#26282c", 4, 3)
        c.solid(rect(18 + i * 56, 96, 36, 30, 5), "#222428", 3, 2, sunken=True)


@picture("rooms/r_1/plate_set.svg", 240, 160)
def plate_set(c):
    plate(c, (2, 1, 3, 1))


@picture("rooms/r_1/hatch.svg", 180, 160)
def hatch(c):
    c.solid(rect(8, 8, 164, 144, 8), wing_r.HOOP, 8)
    for x, y in ((24, 24), (156, 24), (24, 136), (156, 136)):
        c.rivet(x, y, 6, STEEL)
    c.solid(rect(72, 60, 36, 40, 6), dark(wing_r.HOOP, 0.3), 4, 3)
    c.symbol("keyhole", 90, 80, 22, "#1c1c1e")


@picture("rooms/r_1/hatch_open.svg", 180, 160)
def hatch_open(c):
    c.fill(rect(8, 8, 164, 144, 8), "#15110e")
    c.solid("M8 8L-2 14V146L8 152Z", wing_r.HOOP, 4, 3)


def crate(c, open_):
    c.shadow(160, 232, 150, 10)
    c.solid(rect(10, 50, 300, 176, 6), PINE, 8)
    c.grain(16, 56, 288, 164, PINE)
    c.line("M10 110H310M10 168H310", dark(PINE, 0.4), 4)
    if open_:
        c.solid(rect(24, 54, 272, 44, 4), dark(PINE, 0.5), 4, sunken=True)
        c.line("M30 80q20-22 40 0t40 0t40 0t40 0t40 0t40 0", OCHRE, 5)
    else:
        c.solid(rect(2, 30, 316, 36, 6), light(PINE, 0.1), 6)
        for x in (24, 160, 296):
            c.fill(circle(x, 48, 5), STEEL)
        c.text("VIN", 160, 170, 40, dark(PINE, 0.5))


@picture("rooms/r_1/crate.svg", 320, 240)
def crate_shut(c):
    crate(c, False)


@picture("rooms/r_1/crate_open.svg", 320, 240)
def crate_open(c):
    crate(c, True)


def tray(c, done):
    c.shadow(120, 104, 110, 8)
    c.solid(rect(6, 10, 228, 90, 10), "#80502f", 6)
    c.fill(rect(20, 20, 200, 70, 4), "#3e2a1a")
    for i in range(7):
        c.solid(rect(24 + i * 28, 26 if i % 2 else 44, 22, 40, 4), "#e2c28e", 3, 2)
    key_x = 200 if done else 40
    c.solid(rect(key_x - 20, 44, 44, 24, 4), MAHOGANY, 3, 2)


@picture("rooms/r_1/tray.svg", 240, 112)
def tray_start(c):
    tray(c, False)


@picture("rooms/r_1/tray_done.svg", 240, 112)
def tray_done(c):
    tray(c, True)
