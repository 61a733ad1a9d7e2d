"""What only room s_3 has: the mirror nook, where the painter works with light. The study of a beam
pinned up back to front, the hand mirror that reads it, the marble tray under its drape on the
table, the light box on the dais, and the dark alcove at the far end that its beam lights."""

from kit import *
from pictures import wings, wing_s
from pictures.puzzle_marble_tray import marble, GREEN_GLASS, BEIGE_GLASS, FELT

CHARCOAL = "#3a3636"
PAPER = "#f3ecdc"
# The mirrors' right angles, left to right, in eighths of a turn (0 flat, 2 upright).
ANGLES = (1, 3, 0, 2)
# Where the light box stands on its dais and where the alcove opens, in world units.
LIGHT_BOX_X, ALCOVE_X = 2.2, 5.0


@picture("rooms/s_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "s")
    # A short stack, so that the study hangs clear above it.
    with c.at(*wings.px(-10.2, -3.1), scale=0.85):
        wing_s.canvas_stack(c, 0, 0)
    wing_s.dais(c, *wings.px(LIGHT_BOX_X, -3.05), 340)
    # The alcove at the far end, a deep recess in the plaster where no daylight reaches.
    x, y = wings.px(ALCOVE_X, 2.0)
    c.solid(arch(x - 100, y, 200, 340), wings.GLOOM, outline=4)
    c.fill(arch(x - 82, y + 20, 164, 310), dark(wings.GLOOM, 0.3))
    c.solid(rect(x - 115, y + 330, 230, 24, 4), wing_s.RAFTER, 4)


def beam_marks(c, flipped, x0, y0, scale=1):
    """The lamp, the four mirrors at their angles and the crystal, in a row 260 wide at scale 1."""
    with c.at(x0, y0, scale=scale):
        lamp_x, crystal_x = (260, 0) if flipped else (0, 260)
        c.solid(circle(lamp_x, 0, 16), YELLOW, outline=3)
        for k in range(8):
            x1, y1 = polar(lamp_x, 0, 22, k * 45)
            x2, y2 = polar(lamp_x, 0, 30, k * 45)
            c.line(f"M{x1:.0f} {y1:.0f}L{x2:.0f} {y2:.0f}", OCHRE, 3)
        c.solid(f"M{crystal_x} -26L{crystal_x + 16} 0L{crystal_x} 30L{crystal_x - 16} 0Z", GLASS, outline=3)
        c.line("M24 0H236", OCHRE, 3, 0.5)
        for index, angle in enumerate(ANGLES):
            x = 55 + 50 * (3 - index if flipped else index)
            with c.at(x, 0, turn=-45 * angle if flipped else 45 * angle):
                c.line("M-20 0H20", CHARCOAL, 8)
            c.fill(circle(x, 0, 4), CHARCOAL)


def beam_sketch(c, flipped):
    """The study of the beam, pinned up back to front."""
    sheet = rect(6, 6, 328, 208, 3)
    c.cast(sheet, 8)
    c.solid(sheet, PAPER, outline=3)
    beam_marks(c, flipped, 40, 110)
    c.line("M40 180q60-12 120 0", dark(PAPER, 0.3), 2)
    c.fill(circle(170, 14, 8), RED)


@picture("rooms/s_3/sketch.svg", 340, 220)
def sketch(c):
    beam_sketch(c, True)


def hand_mirror_picture(c, reflected):
    c.tube("M70 250L70 176", WALNUT, 22, 4)
    c.solid(ellipse(70, 96, 62, 84), WALNUT, 6)
    c.solid(ellipse(70, 96, 50, 72), SILVER, outline=3)
    c.shine("M44 60l30-20m-26 60l40-26", 5, 0.7)


@picture("rooms/s_3/reading.svg", 330, 440)
def reading(c):
    """The hand mirror set in a little stand by the study, which it shows the right way round."""
    c.shadow(165, 430, 90, 10)
    c.tube("M165 190L100 430M165 190L230 430M165 190V420", wing_s.RAFTER, 12, 3)
    c.solid(rect(120, 190, 90, 22, 5), wing_s.RAFTER_DARK, outline=3)
    c.tube("M165 226L165 196", WALNUT, 22, 4)
    c.solid(ellipse(165, 104, 160, 98), WALNUT, 6)
    c.solid(ellipse(165, 104, 146, 84), "#f4f6f6", outline=3)
    beam_marks(c, False, 40, 104, 0.96)
    c.shine("M60 50l40-20m170 110l30-18", 5, 0.6)


@picture("rooms/s_3/hand_mirror.svg", 140, 260)
def hand_mirror(c):
    hand_mirror_picture(c, False)


def tray_picture(c, drawer):
    c.shadow(200, 150, 190, 12)
    c.solid(rect(20, 40, 360, 100, 10), wing_s.RAFTER, 6)
    c.solid(rect(36, 50, 328, 70, 6), FELT, outline=3, sunken=True)
    c.line("M264 50V120", wing_s.RAFTER_DARK, 6)
    if drawer:
        # Solved: the twelve greens penned on the right, the beige ones left in the tray.
        for x, y in ((70, 80), (160, 100), (130, 70), (210, 90)):
            marble(c, x, y, 11, BEIGE_GLASS, False)
        for i in range(12):
            marble(c, 280 + i % 4 * 22, 63 + i // 4 * 22, 8, GREEN_GLASS, True)
    else:
        for i, (x, y) in enumerate(((70, 80), (100, 96), (130, 74), (160, 100), (190, 82), (220, 96))):
            marble(c, x, y, 11, GREEN_GLASS if i % 3 else BEIGE_GLASS, i % 3 != 0)
    if drawer:
        c.solid(rect(110, 130, 180, 40, 5), dark(wing_s.RAFTER, 0.1), 5)
        c.solid(rect(122, 134, 156, 22, 3), wings.GLOOM, outline=2, sunken=True)
    c.solid(rect(180, 118, 40, 12, 5), BRASS, outline=3)


@picture("rooms/s_3/tray.svg", 400, 180)
def tray(c):
    tray_picture(c, False)


@picture("rooms/s_3/tray_open.svg", 400, 180)
def tray_open(c):
    tray_picture(c, True)


@picture("rooms/s_3/drape.svg", 460, 220)
def drape(c):
    shape = "M20 200Q10 120 60 60Q140 20 230 30Q330 20 400 60Q450 110 440 200Q330 214 230 206Q120 214 20 200Z"
    c.shadow(230, 200, 210, 12)
    c.solid(shape, "#6d8fb0", 7)
    c.line("M110 60Q130 130 110 200M230 34Q240 120 220 204M350 50Q330 130 360 200", dark("#6d8fb0", 0.25), 4, 0.8)
    wing_s.spatter(c, 60, 60, 340, 120, 7)


def light_box(c, lit):
    c.shadow(180, 250, 160, 12)
    c.solid(rect(30, 60, 300, 180, 10), OAK, 6)
    c.grain(40, 70, 280, 160, OAK)
    # The lens on the right, and the lamp's hatch on top.
    c.solid(circle(330, 150, 34), BRASS, 5)
    c.solid(circle(330, 150, 22), GLASS if not lit else LAMPLIGHT, outline=3)
    c.solid(rect(110, 30, 120, 40, 6), dark(OAK, 0.2), 5)
    c.solid(rect(60, 100, 180, 100, 6), dark(MIDNIGHT, 0.2), outline=3, sunken=True)
    for k, x in enumerate((90, 130, 170, 210)):
        with c.at(x, 150, turn=45 * ANGLES[k] if lit else 0):
            c.line("M-14 0H14", SILVER, 6)
    if lit:
        c.line("M80 150H330", LAMPLIGHT, 4, 0.8)
        c.glow(330, 150, 60, 60, LAMPLIGHT, 0.7)


@picture("rooms/s_3/light_box.svg", 380, 260)
def light_box_dark(c):
    light_box(c, False)


@picture("rooms/s_3/light_box_lit.svg", 380, 260)
def light_box_lit(c):
    light_box(c, True)


@picture("rooms/s_3/beam.svg", 140, 130)
def beam(c):
    """The light from the box's lens to the alcove, up and to the right."""
    c.fill("M0 112L124 0L140 18L18 130Z", LAMPLIGHT, 0.5)


@picture("rooms/s_3/alcove_lit.svg", 240, 360)
def alcove_lit(c):
    c.fill(arch(20, 20, 200, 320), LAMPLIGHT, 0.35)
    c.glow(120, 200, 100, 140, LAMPLIGHT, 0.5)
    c.solid(circle(120, 70, 7), IRON, outline=3)


def satchel_picture(c):
    c.line("M80 10L40 70M80 10L120 70", LEATHER, 6)
    c.solid(circle(80, 10, 7), IRON, outline=3)
    c.solid("M26 70H134L144 200Q80 214 16 200Z", LEATHER, 6)
    c.solid("M26 70H134L128 126Q80 140 32 126Z", dark(LEATHER, 0.15), 5)
    c.solid(rect(72, 112, 16, 22, 4), BRASS, outline=3)
    wing_s.spatter(c, 30, 140, 100, 50, 4)


@picture("rooms/s_3/satchel.svg", 160, 220)
def satchel(c):
    satchel_picture(c)
