"""The hall of antiquities: a mosaic table under a dust sheet, a dark niche in the wall, three
amphorae whose bands the niche's painting reads as signs, a sarcophagus sealed by three windows of
signs, and a loom waiting for its shuttle.

Draw it with tools/art/draw.py rooms/i_2/ and commit both."""

from kit import *
from pictures import wing_i, wings

# The signs that the sarcophagus's windows show, in their order; the bands that the niche reads as
# each; and the amphorae's bands from the left. Their signs, in that order, open the sarcophagus.
GLYPHS = ("sun", "moon", "star", "bolt")
BANDS = {"zigzag": "sun", "waves": "moon", "dots": "star", "checks": "bolt"}
AMPHORAE = (("waves", TEAL), ("zigzag", OCHRE), ("dots", BRICK))
TERRACOTTA, SANDSTONE = "#c8733f", "#d8c08c"
NICHE = (-2.4, 1.0)  # its centre in the room


def band(c, kind, x, y, w, colour):
    """A painted band of one pattern, `w` wide, centred on (x, y)."""
    c.fill(rect(x - w / 2, y - 14, w, 28, 4), "#2e2420")
    if kind == "zigzag":
        c.line(polyline((x - w / 2 + 6 + i * 12, y + (8 if i % 2 else -8)) for i in range(int(w / 12))), colour, 4)
    elif kind == "waves":
        c.line("".join(f"M{x - w / 2 + 6 + i * 24} {y}q6-10 12 0t12 0" for i in range(int(w / 24))), colour, 4)
    elif kind == "dots":
        c.fill("".join(circle(x - w / 2 + 12 + i * 18, y, 5) for i in range(int(w / 18))), colour)
    else:
        c.fill("".join(rect(x - w / 2 + 4 + i * 16, y - 12 + (i % 2) * 12, 12, 12) for i in range(int(w / 16))), colour)


@picture("rooms/i_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_i.skin(c)
    # The niche in the wall, arched, in dressed sandstone.
    x, y = wings.px(*NICHE)
    c.solid(arch(x - 150, y - 190, 300, 380), SANDSTONE, 10)
    c.fill(arch(x - 118, y - 160, 236, 330), "#201814")
    for u in (x - 150, x + 122):
        for v in range(int(y - 100), int(y + 190), 58):
            c.line(f"M{u} {v}h28", dark(SANDSTONE, 0.3), 3)
    # Marching figures painted on the wall over the loom's bay.
    for i in range(8):
        u = 2150 + i * 90
        c.fill(f"M{u} 330l14-40h12l14 40z", TERRACOTTA, 0.6)
        c.fill(circle(u + 20, 280, 10), TERRACOTTA, 0.6)
    wing_i.daylight(c)


@picture("rooms/i_2/niche_lit.svg", 300, 380)
def niche_lit(c):
    """The niche's painting in the lamp's light: each band beside its sign."""
    c.fill(arch(32, 30, 236, 330), c.radial(150, 300, 260, (0, LAMPLIGHT, 0.9), (1, "#8a5a30", 0.9)))
    for row, (kind, glyph) in enumerate(BANDS.items()):
        y = 100 + row * 60
        band(c, kind, 110, y, 96, CREAM)
        c.line(f"M166 {y}h22", INK, 3)
        # Each sign on a roundel of its own, so that the dark top of the niche does not swallow it.
        c.solid(circle(214, y, 24), CREAM, outline=3)
        c.symbol(glyph, 214, y, 34, dark(TERRACOTTA, 0.2), 2)


def amphora(c, kind, colour):
    c.shadow(75, 232, 52, 7)
    c.solid("M46 22H104L96 52Q134 96 114 176Q100 222 75 226Q50 222 36 176Q16 96 54 52Z", TERRACOTTA, 5)
    c.tube("M52 58Q14 64 30 104M98 58Q136 64 120 104", TERRACOTTA, 8, 3)
    band(c, kind, 75, 128, 88, colour)


for _kind, _colour in AMPHORAE:
    picture(f"rooms/i_2/amphora_{_kind}.svg", 150, 240, kind=_kind, colour=_colour)(amphora)


for _glyph in GLYPHS:
    @picture(f"rooms/i_2/glyph_{_glyph}.svg", 160, 160)
    def glyph(c, name=_glyph):
        c.symbol(name, 80, 80, 120, dark(TERRACOTTA, 0.2), 4)


@picture("rooms/i_2/sarcophagus.svg", 560, 300)
def sarcophagus(c):
    c.shadow(280, 290, 260, 12)
    c.solid(rect(20, 110, 520, 170, 12), SANDSTONE, 8)
    for x in range(60, 520, 80):
        c.line(f"M{x} 130V260", dark(SANDSTONE, 0.2), 3)
    c.solid(rect(200, 150, 160, 80, 8), dark(SANDSTONE, 0.15), 4, 3, sunken=True)
    for i in range(3):
        c.flat(rect(214 + i * 48, 164, 36, 52, 4), CREAM, 2.5)


@picture("rooms/i_2/lid.svg", 560, 300)
def lid(c):
    """The lid, carved with its sleeper."""
    c.solid("M10 70Q280 10 550 70V120H10Z", light(SANDSTONE, 0.08), 8)
    c.solid(ellipse(110, 82, 40, 26), GOLD, outline=3)
    c.line("M160 86Q300 60 520 88", dark(SANDSTONE, 0.3), 4)
    c.symbol("sun", 110, 82, 30, dark(GOLD, 0.3))


@picture("rooms/i_2/sarcophagus_code.svg", 560, 300)
def sarcophagus_code(c):
    """The windows of the opened sarcophagus, showing the signs that opened it."""
    for i, (kind, _) in enumerate(AMPHORAE):
        c.symbol(BANDS[kind], 232 + i * 48, 190, 28, dark(TERRACOTTA, 0.2))


@picture("rooms/i_2/mosaic_table.svg", 460, 300, open_=False)
@picture("rooms/i_2/mosaic_table_open.svg", 460, 300, open_=True)
def mosaic_table(c, open_):
    c.shadow(230, 292, 210, 10)
    for x in (60, 380):
        c.solid(rect(x, 110, 24, 176, 4), WALNUT, outline=3)
    c.solid(rect(20, 70, 420, 50, 8), WALNUT, 6)
    c.solid(rect(40, 30, 380, 56, 6), "#e9e2d2", 4)
    for i in range(10):
        c.fill(rect(52 + i * 36, 40, 30, 36, 3), (TEAL, OCHRE, BRICK)[i % 3], 0.7)
    if open_:
        c.solid(rect(150, 124, 160, 30, 4), "#201814", outline=3)
        c.solid(rect(142, 150, 176, 32, 5), light(WALNUT, 0.06), 4, 3)
        c.solid(circle(230, 166, 7), wing_i.GILT_RAIL, outline=2.5)
    else:
        c.solid(rect(150, 128, 160, 34, 5), light(WALNUT, 0.06), 4, 3)
        c.solid(circle(230, 145, 7), wing_i.GILT_RAIL, outline=2.5)


@picture("rooms/i_2/sheet.svg", 520, 300)
def sheet(c):
    """The dust sheet over the mosaic table."""
    c.solid("M20 60Q260 0 500 60L520 270Q440 250 380 282Q300 250 240 284Q160 250 100 282Q50 254 0 272Z", LINEN, 5)
    c.line("M120 60Q140 160 100 270M300 40Q320 150 300 270M420 60Q430 170 450 262", dark(LINEN, 0.2), 4, 0.7)


@picture("rooms/i_2/oil_lamp.svg", 130, 130)
def oil_lamp(c):
    c.solid("M14 80Q20 110 64 112Q108 110 116 80Q96 66 64 68Q30 66 14 80Z", TERRACOTTA, 5)
    c.solid("M110 82Q126 70 124 58L100 74Z", TERRACOTTA, outline=3)
    c.tube("M14 84Q2 70 14 60", TERRACOTTA, 6, 3)
    c.solid(circle(64, 70, 10), "#2e2420", outline=3)


@picture("rooms/i_2/shuttle.svg", 130, 130)
def shuttle(c):
    """A weaver's shuttle wound with red thread."""
    c.solid("M10 65Q40 40 65 40Q90 40 120 65Q90 90 65 90Q40 90 10 65Z", OAK, 5)
    c.solid(rect(42, 54, 46, 22, 6), RED, outline=3)
    c.line("M46 60H84M46 66H84M46 72H84", dark(RED, 0.3), 2)


def loom_frame(c):
    c.cast(rect(20, 20, 360, 400, 8))
    c.solid(rect(20, 20, 360, 40, 6), OAK, 5)
    c.solid(rect(20, 380, 360, 40, 6), OAK, 5)
    for x in (20, 348):
        c.solid(rect(x, 20, 32, 400, 6), OAK, 5)
    c.line("".join(f"M{x} 60V380" for x in range(66, 340, 14)), "#e9e2d2", 2, 0.8)


@picture("rooms/i_2/loom.svg", 400, 440)
def loom(c):
    loom_frame(c)
    c.fill(rect(60, 300, 280, 80), "#c9b99a", 0.9)


# The nonogram's picture, the key, row by row, as the loom weaves it.
KEY = ("...####...", "..##..##..", "..#....#..", "..##..##..", "...####...", ".....#....",
       ".....###..", ".....#....", ".....##...", ".....#....")


@picture("rooms/i_2/loom_woven.svg", 400, 440)
def loom_woven(c):
    loom_frame(c)
    c.fill(rect(60, 60, 280, 320), "#c9b99a", 0.95)
    for row, cells in enumerate(KEY):
        for col, cell in enumerate(cells):
            if cell == "#":
                c.fill(rect(65 + col * 27, 70 + row * 30, 25, 28, 2), RED)
