"""The vestibule: a desk whose tile tray keeps its drawer shut, a glass lantern on a rope, and the
key cabinet by the door.

Draw it with tools/art/draw.py rooms/c_2/ and commit both."""

from kit import *
from pictures import wings

# The lantern's painted panes, lit: a digit painted beside each of five shapes. The key cabinet
# marks its three wheels with three of the shapes, so their digits in that order open it: 2, 4, 7.
PANES = ((("triangle", 4), ("diamond", 1)), (("circle", 7), ("star", 9)), (("square", 2), ("heart", 5)))
WHEEL_SHAPES = ("square", "triangle", "circle")
# The tiles as the tray deals them, row by row, and as they lie once every line makes fifteen.
DEALT = (8, 9, 6, 7, 5, 1, 4, 3, 2)
SOLVED = (2, 7, 6, 9, 5, 1, 4, 3, 8)
GLASS_INKS = {"triangle": RED, "circle": BLUE, "square": GREEN, "diamond": PLUM, "star": ORANGE, "heart": ROSE}
WOOD = wings.HALL_WOOD


@picture("rooms/c_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.hall_skin(c)
    # A tall window with its shutters, left of the desk.
    x0, x1 = wings.px(-3.2, 0)[0], wings.px(-1.4, 0)[0]
    c.solid(rect(x0 - 20, 240, x1 - x0 + 40, 420, 8), dark(WOOD, 0.1), 6, 3)
    c.fill(rect(x0, 260, x1 - x0, 380), c.linear(0, 260, 0, 640, (0, SKY, 1), (1, light(SKY, 0.5), 1)))
    c.line(f"M{(x0 + x1) / 2} 260V640M{x0} 450H{x1}", WOOD, 10)
    c.solid(rect(x0 - 40, 640, x1 - x0 + 80, 26, 4), light(WOOD, 0.1), 5, 3)
    # The rope from the lantern's pulley down to its cleat by the door.
    pulley = wings.px(-0.1, 5)
    cleat = wings.px(1.3, 0.5)
    c.line(f"M{pulley[0]} {pulley[1] + 60}L{cleat[0]} 240L{cleat[0]} {cleat[1]}", dark(LINEN, 0.35), 7)
    c.line(f"M{pulley[0]} {pulley[1] + 60}L{cleat[0]} 240L{cleat[0]} {cleat[1]}", LINEN, 3)
    c.solid(circle(pulley[0], pulley[1] + 60, 26), BRASS, 4, 3)
    c.solid(circle(cleat[0], 240, 16), BRASS, 4, 3)
    # Panels of darker paper between pilasters on the right.
    for x in (wings.px(9.5, 0)[0], wings.px(14.2, 0)[0]):
        wings.pilaster(c, x, 200, WOOD, BRASS)
    wings.lighting(c)


def lantern(c, lit, sooty=False):
    """A hanging lantern of three painted panes, with its ring on top; sooty, its glass is smudged
    black, and unlit it is too dark to show what is painted on it."""
    c.line("M120 0V30", IRON, 6)
    c.solid(circle(120, 36, 12), BRASS, 0, 3)
    c.solid("M52 56L120 40L188 56L200 74H40Z", BRASS, 5, 3.5)
    frame = rect(40, 74, 160, 206, 6)
    if lit:
        c.glow(120, 180, 150, 150, LAMPLIGHT, 0.7)
    c.solid(frame, dark(IRON, 0.1), 4, 3.5)
    for k in range(3):
        x = 48 + k * 50
        glass = rect(x, 82, 44, 190, 3)
        c.fill(glass, LAMPLIGHT if lit else dark(GLASS, 0.55))
        for row, (shape, digit) in enumerate(PANES[k] if lit else ()):
            y = 130 + row * 90
            c.symbol(shape, x + 22, y - 16, 20, GLASS_INKS[shape])
            c.text(digit, x + 22, y + 14, 20, INK, 3)
        if not lit:
            c.line(f"M{x + 4} 100L{x + 40} 90", WHITE, 3, 0.4)
        if sooty:
            c.fill(glass, c.linear(0, 82, 0, 272, (0, "#1c1612", 0.85), (1, "#3a2e24", 0.6)))
            c.line(f"M{x + 8} 120Q{x + 22} 112 {x + 36} 124M{x + 6} 200Q{x + 20} 192 {x + 38} 206", "#5a4a3a", 4, 0.5)
    c.solid("M40 280H200L176 304H64Z", BRASS, 4, 3.5)
    c.solid(circle(120, 316, 10), BRASS, 0, 3)


@picture("rooms/c_2/lantern.svg", 240, 340)
def lantern_sooty(c):
    lantern(c, False, True)


@picture("rooms/c_2/lantern_clean.svg", 240, 340)
def lantern_clean(c):
    lantern(c, False)


@picture("rooms/c_2/lantern_lit.svg", 240, 340)
def lantern_lit(c):
    lantern(c, True)


@picture("rooms/c_2/panes.svg", 900, 560)
def panes(c):
    """The three lit panes, large, as the lantern's close-up shows them."""
    for k, pane in enumerate(PANES):
        x = 30 + k * 290
        c.solid(rect(x, 20, 260, 520, 10), dark(IRON, 0.1), 6, 4)
        c.fill(rect(x + 16, 36, 228, 488, 6), LAMPLIGHT)
        c.fill(rect(x + 16, 36, 228, 488, 6), c.radial(x + 130, 280, 300, (0, WHITE, 0.6), (1, WHITE, 0)))
        for row, (shape, digit) in enumerate(pane):
            y = 160 + row * 240
            c.symbol(shape, x + 130, y - 50, 90, GLASS_INKS[shape], 3)
            c.text(digit, x + 130, y + 60, 80, INK, 9)


@picture("rooms/c_2/cleat.svg", 120, 160)
def cleat(c):
    """The cleat on the wall, the lantern's rope wound about it, and a tassel that begs a pull."""
    c.cast(rect(40, 10, 40, 120, 8), 6)
    c.solid(rect(40, 10, 40, 120, 8), BRASS, 4, 3.5)
    c.solid(rect(20, 40, 80, 18, 8), BRASS, 4, 3)
    c.solid(rect(20, 86, 80, 18, 8), BRASS, 4, 3)
    c.line("M30 50Q60 74 90 94M30 94Q60 70 90 50", LINEN, 8)
    c.line("M60 104V136", LINEN, 8)
    c.solid("M48 134H72L78 156H42Z", RED, 0, 3)


@picture("rooms/c_2/cabinet.svg", 260, 300)
def cabinet(c):
    """The key cabinet, shut: a glazed door over three wheels, each marked with its shape."""
    key_cabinet(c, False)


@picture("rooms/c_2/cabinet_open.svg", 260, 300)
def cabinet_open(c):
    key_cabinet(c, True)


def key_cabinet(c, open_):
    c.cast(rect(20, 20, 220, 260, 8), 10)
    c.solid(rect(20, 20, 220, 260, 8), WALNUT, 6, 4)
    c.solid(rect(36, 36, 188, 160, 4), dark(WALNUT, 0.45), 4, 3, sunken=True)
    for k, x in enumerate((70, 130, 190)):
        c.solid(circle(x, 70, 8), BRASS, 0, 2.5)
        if open_ and k != 1:
            c.line(f"M{x} 78V110", IRON, 4)
            c.solid(circle(x, 118, 12), IRON, 0, 3)
    c.solid(rect(50, 212, 160, 54, 6), BRASS, 4, 3)
    for shape, x in zip(WHEEL_SHAPES, (80, 130, 180)):
        c.solid(rect(x - 18, 222, 36, 34, 4), CREAM, 0, 2.5, sunken=True)
        c.symbol(shape, x, 239, 22, INK)
    if open_:
        c.solid("M36 36L8 20V212L36 196Z", light(WALNUT, 0.1), 4, 3.5)
    else:
        c.fill(rect(36, 36, 188, 160), GLASS, 0.25)
        c.line("M60 50L90 80M150 50L190 90", WHITE, 4, 0.5)


@picture("rooms/c_2/wheel_marks.svg", 700, 120)
def wheel_marks(c):
    """The shapes over the cabinet's wheels, as they stand in its close-up."""
    c.solid(rect(20, 10, 660, 100, 14), BRASS, 5, 4)
    for shape, x in zip(WHEEL_SHAPES, (175, 350, 525)):
        c.solid(rect(x - 40, 22, 80, 76, 8), CREAM, 0, 3, sunken=True)
        c.symbol(shape, x, 60, 54, INK)


def tray(c, tiles):
    """The tile tray in the desk's top, seen from the front: nine tiles in three rows."""
    c.shadow(120, 112, 110, 8)
    c.solid("M28 20H212L232 100H8Z", dark(OAK, 0.15), 5, 3.5)
    for i, tile in enumerate(tiles):
        row, col = divmod(i, 3)
        top, bottom = 28 + row * 24, 48 + row * 24
        inset = lambda y: 28 - (y - 20) / 80 * 20
        l0, l1 = inset(top), inset(bottom)
        x0 = [l0 + (240 - 2 * l0) * k / 3 for k in range(4)]
        x1 = [l1 + (240 - 2 * l1) * k / 3 for k in range(4)]
        shape = polygon([(x0[col] + 3, top), (x0[col + 1] - 3, top), (x1[col + 1] - 3, bottom), (x1[col] + 3, bottom)])
        c.solid(shape, CREAM, 0, 2.5)
        c.text(str(tile), (x0[col] + x1[col + 1]) / 2, (top + bottom) / 2 + 1, 14, INK, 2.5)


@picture("rooms/c_2/tray.svg", 240, 120)
def tray_dealt(c):
    tray(c, DEALT)


@picture("rooms/c_2/tray_solved.svg", 240, 120)
def tray_solved(c):
    tray(c, SOLVED)
