"""What only room s_1 has: the sketching loft under the skylights, with its canvas stack, the
charcoal sketch pinned to the plaster, the easel and its drawer, the palette on its nail, the jars
of brushes, and the bundle and the locked paint box on the dais, with the model's screen at the far
end."""

from kit import *
from pictures import wings, wing_s

RED, BLUE, YELLOW = "#c8563a", "#3f6fa8", "#e0b23c"
CHARCOAL = "#3a3636"
TIN_BOX = "#5d6f7c"


def mark(c, kind, x, y, size, colour):
    """The shape that tells a paint from the others, whatever its colour looks like."""
    if kind == "circle":
        c.solid(circle(x, y, size), colour, outline=3)
    elif kind == "square":
        c.solid(rect(x - size, y - size, size * 2, size * 2, 3), colour, outline=3)
    else:
        c.solid(polygon([(x, y - size * 1.2), (x + size * 1.1, y + size * 0.8), (x - size * 1.1, y + size * 0.8)]), colour, outline=3)


def figure(c, points, colour, width, opacity=1):
    c.line(polyline(points), colour, width, opacity)


# The four corners of the figure on the easel's sheet, in the sketch's own pixels.
SKETCH = [(40, 150), (95, 46), (150, 120), (205, 40)]


@picture("rooms/s_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "s")
    # The dais, wide enough for the bundle and the paint box beside it.
    wing_s.dais(c, *wings.px(2.1, -3.05), 600)
    # The shelf under the palette, for the two jars.
    x, y = wings.px(-2.05, -1.4)
    wings.block(c, rect(x - 130, y, 260, 26), wing_s.RAFTER, 5)
    for dx in (-96, 96):
        c.solid(f"M{x + dx - 8} {y + 26}h16l-6 60h-4Z", wing_s.RAFTER_DARK, outline=3)
    screen(c, *wings.px(9.6, -3.1))


def screen(c, x, floor):
    """The model's folding screen at the far end, three panels of cloth folded into a zigzag, with a
    robe thrown over it."""
    c.shadow(x, floor, 280, 16)
    panels = ((-250, 170, 410, 450), (-80, 160, 450, 450), (80, 170, 450, 410))
    for i, (left, width, high_left, high_right) in enumerate(panels):
        right = left + width
        c.solid(f"M{x + left} {floor}V{floor - high_left}L{x + right} {floor - high_right}V{floor}Z", wing_s.RAFTER, 6)
        c.solid(f"M{x + left + 16} {floor - 30}V{floor - high_left + 20}L{x + right - 16} {floor - high_right + 20}"
                f"V{floor - 30}Z", ("#c9b28e", "#ad9672", "#c9b28e")[i], outline=3)
    for dx in (-250, -80, 80, 250):
        c.solid(rect(x + dx - 12, floor - 10, 24, 14, 4), wing_s.RAFTER_DARK, outline=2)
    c.solid(f"M{x - 120} {floor - 456}Q{x - 40} {floor - 490} {x + 30} {floor - 452}L{x + 20} {floor - 300}"
            f"Q{x - 30} {floor - 318} {x - 70} {floor - 290}Q{x - 90} {floor - 380} {x - 120} {floor - 456}Z", "#8a569c", 5)
    c.line(f"M{x - 60} {floor - 440}q10 60 -4 130", dark("#8a569c", 0.3), 3, 0.7)
    wing_s.spatter(c, x - 260, floor - 110, 520, 90, 9)


@picture("rooms/s_1/canvases.svg", 400, 380)
def canvases(c):
    c.shadow(200, 362, 180, 16)
    for dx, w, h, lean in ((24, 260, 340, -3), (110, 250, 300, -2)):
        with c.at(dx, 362 - h, turn=lean):
            wing_s.canvas_back(c, 0, 0, w, h)


@picture("rooms/s_1/canvas_front.svg", 240, 240)
def canvas_front(c):
    wing_s.canvas_back(c, 6, 6, 228, 228)
    wing_s.spatter(c, 20, 20, 200, 200, 5)


@picture("rooms/s_1/brush.svg", 200, 60)
def brush(c):
    c.tube("M10 32L130 28", OAK, 14)
    c.solid(rect(126, 20, 24, 18, 4), STEEL, outline=3)
    c.solid("M150 20Q186 22 192 29Q186 36 150 38Z", "#d9b98a", outline=3)


@picture("rooms/s_1/knife.svg", 190, 60)
def knife(c):
    c.tube("M10 30L80 30", OAK, 16)
    c.solid(rect(78, 22, 18, 16, 3), BRASS, outline=3)
    c.solid("M96 24L170 20Q184 30 170 38L96 36Z", STEEL, outline=3)
    c.shine("M104 26L164 23", 3)


@picture("rooms/s_1/sketch.svg", 250, 200)
def sketch(c):
    sheet = rect(6, 6, 238, 188, 3)
    c.cast(sheet, 8)
    c.solid(sheet, "#f3ecdc", outline=3)
    for x, y in SKETCH:
        c.line(f"M{x - 8} {y - 8}l16 16m0-16l-16 16", "#7a7478", 3, 0.9)
    figure(c, SKETCH, CHARCOAL, 7, 0.9)
    c.fill(circle(125, 14, 8), RED)
    c.line("M30 178q40-10 80 0", dark("#f3ecdc", 0.3), 2)


def easel_picture(c, drawn):
    c.shadow(170, 500, 150, 14)
    c.tube("M40 500L150 40M300 500L190 40", OAK, 20, 4)
    c.tube("M170 470L170 10", dark(OAK, 0.15), 16, 4)
    c.solid(rect(60, 40, 220, 200, 4), wing_s.STRETCHER, 6)
    c.solid(rect(74, 52, 192, 176, 2), "#f6f0e2", outline=3)
    for x, y in SKETCH:
        u, v = 84 + x * 0.72, 60 + y * 0.8
        c.line(f"M{u - 6} {v - 6}l12 12m0-12l-12 12", "#7a7478", 2.5, 0.8)
    if drawn:
        figure(c, [(84 + x * 0.72, 60 + y * 0.8) for x, y in SKETCH], "#2a2440", 8)
    c.solid(rect(40, 250, 260, 30, 5), OAK, 6)
    c.solid(rect(110, 280, 120, 50, 4), dark(OAK, 0.2), 5, sunken=drawn)
    c.solid(rect(150, 296, 40, 12, 5), BRASS, outline=3)


@picture("rooms/s_1/easel.svg", 340, 520)
def easel(c):
    easel_picture(c, False)


@picture("rooms/s_1/easel_drawn.svg", 340, 520)
def easel_drawn(c):
    easel_picture(c, True)


@picture("rooms/s_1/brush_on_ledge.svg", 200, 60)
def brush_on_ledge(c):
    brush(c)


@picture("rooms/s_1/palette.svg", 360, 250)
def palette(c):
    board = "M30 120Q20 20 170 18Q340 20 336 130Q330 232 190 230Q130 228 120 196Q110 168 80 178Q36 190 30 120Z"
    c.cast(board, 8)
    c.solid(board, "#c79a66", 6)
    c.solid(ellipse(96, 132, 24, 20), wings.GLOOM, outline=3, sunken=True)
    for (kind, colour), x in zip((("circle", RED), ("square", BLUE), ("triangle", YELLOW)), (150, 216, 282)):
        c.fill(ellipse(x, 78, 30, 24), colour, 0.95)
        mark(c, kind, x, 150, 18, colour)
        c.line(f"M{x} 104V128", INK, 3, 0.6)
    c.solid(circle(180, 12, 8), IRON, outline=3)


def jar(c, x, bottom, colour, kind, brushes):
    """A jar of brushes with a dab of its colour and its mark on the label."""
    for index in range(brushes):
        dx = (index - (brushes - 1) / 2) * 14
        c.tube(f"M{x + dx * 0.4} {bottom - 50}L{x + dx} {bottom - 150 - (index % 2) * 16}", OAK, 8, 2.5)
        c.fill(circle(x + dx, bottom - 156 - (index % 2) * 16, 7), colour)
    c.shadow(x, bottom, 44, 7)
    c.solid(f"M{x - 36} {bottom - 96}H{x + 36}L{x + 32} {bottom}H{x - 32}Z", "#dfe8e6", 5)
    c.solid(rect(x - 24, bottom - 70, 48, 40, 4), "#f6f0e2", outline=3)
    mark(c, kind, x, bottom - 50, 12, colour)


@picture("rooms/s_1/jars.svg", 300, 220)
def jars(c):
    jar(c, 80, 210, RED, "circle", 4)
    jar(c, 220, 210, BLUE, "square", 2)


@picture("rooms/s_1/jar_yellow.svg", 120, 220)
def jar_yellow(c):
    jar(c, 60, 210, YELLOW, "triangle", 7)


def bundle_picture(c, cut):
    c.shadow(150, 170, 130, 12)
    if cut:
        c.solid("M20 170Q30 120 70 150Q110 110 150 160Q200 110 240 150Q280 130 285 170Z", "#b8a48a", 5)
        return
    c.solid("M40 170Q20 60 150 40Q280 60 260 170Z", "#b8a48a", 6)
    c.line("M40 120Q150 90 260 120M150 40V170", "#7a4f2e", 6)
    c.solid(circle(150, 108, 12), "#7a4f2e", outline=3)


@picture("rooms/s_1/bundle.svg", 300, 190)
def bundle(c):
    bundle_picture(c, False)


@picture("rooms/s_1/bundle_cut.svg", 300, 190)
def bundle_cut(c):
    bundle_picture(c, True)


def paint_box(c, open_):
    c.shadow(170, 230, 160, 14)
    if open_:
        # The lid stands open on its hinges along the box's back edge.
        c.solid("M30 84L46 8H294L310 84Z", light(TIN_BOX, 0.15), 5)
        c.line("M62 24H278", dark(TIN_BOX, 0.2), 4, 0.6)
    c.solid(rect(20, 80 if open_ else 40, 300, 190 if open_ else 190, 10), TIN_BOX, 8)
    if open_:
        # Open, the box shows its dark well above the tubes, where the key lies.
        c.solid(rect(38, 94, 264, 46, 6), "#2a3136", 3, 2, sunken=True)
    for x, colour in ((70, RED), (130, BLUE), (190, YELLOW), (250, "#5c8a4a")):
        c.solid(rect(x - 22, 150, 44, 70, 6), colour, 4)
    if not open_:
        c.solid(rect(130, 90, 80, 56, 8), BRASS, 5)
        for x in (148, 170, 192):
            c.solid(rect(x - 8, 102, 16, 32, 3), CREAM, outline=2, sunken=True)


@picture("rooms/s_1/paintbox.svg", 340, 250)
def paintbox(c):
    paint_box(c, False)


@picture("rooms/s_1/paintbox_open.svg", 340, 290)
def paintbox_open(c):
    paint_box(c, True)


@picture("rooms/s_1/lock_plate.svg", 520, 120)
def lock_plate(c):
    """The paint box's plate: which paint each wheel stands for, yellow, red and blue."""
    c.solid(rect(6, 6, 508, 108, 14), BRASS, 6)
    for (kind, colour), x in zip((("triangle", YELLOW), ("circle", RED), ("square", BLUE)), (130, 260, 390)):
        mark(c, kind, x, 60, 22, colour)
