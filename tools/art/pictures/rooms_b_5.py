"""The palm house: a curvilinear glasshouse of four kinds of palm in marked tubs, a workbench, and
the gate's mechanism beside the door, overgrown with vines.

Draw it with tools/art/draw.py rooms/b_5/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import leaf

# The palms from the left, each with the mark on its tub. The almanac draws them in the order of
# the gate's four wheels, so it opens at drop, star, moon, bell.
PALMS = (("fan", "moon"), ("date", "bell"), ("coconut", "drop"), ("sago", "star"))
ALMANAC = ("coconut", "sago", "fan", "date")
TUB = "#8a5a3c"
FROND, FROND_DARK = "#5c8c4c", "#3f6e3e"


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


def tub(c, mark):
    c.solid("M110 470H250L238 590H122Z", TUB, 6)
    c.solid(rect(100, 458, 160, 20, 6), light(TUB, 0.15), 4)
    c.solid(circle(180, 530, 34), CREAM, 3, 3)
    c.symbol(mark, 180, 530, 42, dark(TUB, 0.4))


def palm(c, kind, mark, silhouette=False):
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
        tub(c, mark)


for _kind, _mark in PALMS:
    picture(f"rooms/b_5/palm_{_kind}.svg", 360, 600, kind=_kind, mark=_mark)(palm)


def almanac_page(c, w, h):
    c.cast(rect(10, 10, w - 20, h - 20, 10), 8)
    c.solid(rect(10, 10, w - 20, h - 20, 10), PARCHMENT, 6, 4)
    c.line(rect(30, 30, w - 60, h - 60, 6), dark(SAGE, 0.2), 4, 0.8)
    for i, kind in enumerate(ALMANAC):
        x = w * (0.16 + i * 0.227)
        scale = w / 1000 * 0.62
        with c.at(x - 180 * scale, h * 0.1, scale=scale):
            palm(c, kind, None, silhouette=True)
        c.solid(rect(x - w * 0.05, h * 0.74, w * 0.1, w * 0.1, 6), WHITE, 2, 3, sunken=True)
    c.line(f"M{w * 0.1} {h * 0.93}H{w * 0.86}", dark(SAGE, 0.45), 5)
    c.symbol("arrow", w * 0.89, h * 0.93, 36, dark(SAGE, 0.45))


@picture("rooms/b_5/almanac.svg", 180, 130)
def almanac(c):
    with c.at(0, 0, scale=0.18):
        almanac_page(c, 1000, 720)


@picture("rooms/b_5/almanac_big.svg", 1000, 720)
def almanac_big(c):
    almanac_page(c, 1000, 720)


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
