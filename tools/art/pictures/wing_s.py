"""The artist's studio under the roof: bare plaster between the rafters, north light through the
skylights in the slope, and boards spattered with years of paint. Its rooms each have a backdrop of
their own, built on `skin`; this module also draws the studio's door and its furniture: the easel,
canvases stacked against the wall and the model's dais."""

from kit import *
from pictures import doors, wings

PLASTER = "#e9e2d4"
PLASTER_PATCH = "#ddd3c1"
RAFTER, RAFTER_DARK = "#8a6a4c", "#654a33"
BOARDS = "#b08a62"
NORTH_LIGHT = "#dfe9f2"
SKY = "#b9cfe2"
CANVAS = "#efe7d3"
STRETCHER = "#c9a878"
SPLASHES = ("#c8563a", "#3f6fa8", "#e0b23c", "#5c8a4a", "#8a569c", "#f2f0ea")


def spatter(c, x, y, width, height, count, opacity=0.8):
    """Drops and dribbles of paint, in every colour of the palette."""
    for _ in range(count):
        u, v = x + c.random.uniform(0, width), y + c.random.uniform(0, height)
        r = c.random.uniform(3, 11)
        colour = c.random.choice(SPLASHES)
        c.fill(circle(u, v, r), colour, opacity)
        c.fill(circle(u + r * c.random.uniform(1.2, 2.2), v + r * c.random.uniform(-0.6, 0.6), r * 0.35), colour, opacity)


def skylight(c, x, width):
    """A window in the slope of the roof, four panes of cool north light in a timber frame."""
    top, bottom = 30, 300
    c.glow(x + width / 2, bottom + 120, width * 0.9, 260, NORTH_LIGHT, 0.45)
    shape = f"M{x + 30} {top}H{x + width - 30}L{x + width} {bottom}H{x}Z"
    c.solid(shape, RAFTER, 8)
    c.fill(f"M{x + 48} {top + 18}H{x + width - 48}L{x + width - 22} {bottom - 16}H{x + 22}Z",
           c.linear(0, top, 0, bottom, "#ffffff", SKY, NORTH_LIGHT))
    c.line(f"M{x + width / 2} {top + 18}V{bottom - 16}M{x + 34} {(top + bottom) / 2}H{x + width - 34}", RAFTER_DARK, 10)
    c.shine(f"M{x + 70} {top + 60}l40-20m-30 60l60-34", 5, 0.7)


def skin(c):
    # Bare plaster, patched here and there.
    c.fill(rect(0, 0, wings.WIDTH, wings.FLOOR), PLASTER)
    for _ in range(26):
        x, y = c.random.uniform(0, wings.WIDTH), c.random.uniform(320, wings.FLOOR - 80)
        c.fill(ellipse(x, y, c.random.uniform(40, 140), c.random.uniform(20, 60)), PLASTER_PATCH, 0.6)
    c.line("".join(f"M{x} {y}l{c.random.uniform(-30, 30):.0f} {c.random.uniform(20, 60):.0f}"
                   for x, y in ((c.random.uniform(0, 3000), c.random.uniform(340, 860)) for _ in range(14))),
           dark(PLASTER, 0.25), 2, 0.5)
    # The slope of the roof, its rafters, and the skylights between them.
    c.fill(rect(0, 0, wings.WIDTH, 320), dark(PLASTER, 0.06))
    for x in (420, 1340, 2260):
        skylight(c, x, 360)
    for x in (140, 1040, 1960, 2860):
        wings.block(c, f"M{x} 0H{x + 54}L{x + 64} 320H{x - 10}Z", RAFTER, 5)
    wings.block(c, rect(-20, 310, wings.WIDTH + 40, 34), RAFTER, 5)
    wings.fade(c, 344, 420, 0.18)
    # Skirting and the spattered boards.
    wings.block(c, rect(-20, wings.FLOOR - 34, wings.WIDTH + 40, 34), RAFTER_DARK, 4)
    wings.floorboards(c, BOARDS, 120)
    spatter(c, 0, wings.FLOOR + 20, wings.WIDTH, wings.HEIGHT - wings.FLOOR - 40, 90)
    for x in (940, 1500, 2060):
        c.fill(ellipse(x, 1060, 360, 90), NORTH_LIGHT, 0.14)


def canvas_back(c, x, y, w, h):
    """A canvas turned to the wall: its stretcher bars and the tacked edge of the cloth."""
    c.solid(rect(x, y, w, h, 4), CANVAS, 6)
    c.solid(rect(x + 14, y + 14, w - 28, h - 28), dark(CANVAS, 0.08), outline=3, sunken=True)
    c.tube(f"M{x + 16} {y + h / 2}H{x + w - 16}M{x + w / 2} {y + 16}V{y + h - 16}", STRETCHER, 12, 3)


def canvas_stack(c, x, floor):
    """Canvases leaning three deep against the wall."""
    c.shadow(x + 150, floor, 190, 18)
    for dx, w, h, lean in ((0, 300, 380, -4), (50, 240, 300, -3), (100, 200, 240, -2)):
        with c.at(x + dx, floor - h, turn=lean):
            canvas_back(c, 0, 0, w, h)


def easel(c, x, floor, height=560):
    """A studio easel: three splayed legs, a ledge and a clamp."""
    c.shadow(x, floor, 150, 16)
    c.tube(f"M{x - 120} {floor}L{x - 10} {floor - height}M{x + 120} {floor}L{x + 10} {floor - height}", OAK, 22, 4)
    c.tube(f"M{x} {floor - 40}L{x} {floor - height - 40}", dark(OAK, 0.15), 18, 4)
    c.solid(rect(x - 130, floor - height * 0.42, 260, 26, 5), OAK, 6)
    c.solid(rect(x - 30, floor - height - 30, 60, 34, 5), dark(OAK, 0.2), 4)
    spatter(c, x - 120, floor - height * 0.42 - 20, 240, 40, 8)


def dais(c, x, floor, width=520):
    """The model's dais: a low box platform with a draped cloth."""
    c.shadow(x, floor + 6, width * 0.55, 20)
    c.solid(rect(x - width / 2, floor - 90, width, 90, 6), dark(BOARDS, 0.15), 8)
    c.solid(rect(x - width / 2, floor - 104, width, 22, 6), BOARDS, 5)
    c.solid(f"M{x - width * 0.4} {floor - 100}Q{x - width * 0.1} {floor - 60} {x + width * 0.05} {floor - 100}"
            f"L{x + width * 0.02} {floor - 20}Q{x - width * 0.2} {floor} {x - width * 0.38} {floor - 30}Z",
            "#b84a4a", 5)


@doors.frame("studio")
def studio_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(doors.SQUARE, 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(BOARDS, 0.2))
    # Plain deal casing, spattered like everything else up here.
    c.solid("M40 740V80H440V740H400V120H80V740Z", STRETCHER, 8)
    c.solid(rect(24, 56, 432, 44, 6), RAFTER, 6)
    spatter(c, 40, 90, 400, 640, 10)


@doors.leaf("studio")
def studio_leaf(c):
    doors.planks(c, rect(0, 0, 320, 620), "#7f8f9c", False)
    c.solid(rect(60, 40, 200, 150, 6), NORTH_LIGHT, 6, sunken=True)
    c.line("M160 44V186M64 115H256", RAFTER_DARK, 8)
    spatter(c, 10, 240, 300, 360, 14)
    doors.strap_hinges(c, IRON, (250, 520))
    doors.ironmongery(c, BRASS, ())
