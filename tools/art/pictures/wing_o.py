"""The clock tower: whitewashed brick round the back of the great dial, iron beams under the roof,
a wooden gallery floor, and daylight through the dial's glass. Its rooms each have a backdrop of
their own, built on `skin`; this module also draws the tower's door and its furniture."""

from kit import *
from pictures import doors, wings

WHITEWASH = ["#ece6da", "#e4ddcf", "#f1ece2", "#ddd5c6", "#e8e1d4"]
MORTAR = "#c9bfae"
BEAM, BEAM_DARK = "#4f555e", "#383c44"
GALLERY = "#a07548"
DAYLIGHT = "#f4f1de"
DIAL_GLASS = "#dfe8df"


def beam(c, y, height=46):
    """A riveted iron girder across the whole room."""
    c.fill(rect(0, y + height, wings.WIDTH, 14), wings.GLOOM, 0.25)
    wings.block(c, rect(-20, y, wings.WIDTH + 40, height), BEAM, 6)
    c.line(f"M-20 {y + 8}H{wings.WIDTH + 20}M-20 {y + height - 8}H{wings.WIDTH + 20}", BEAM_DARK, 4)
    c.line("".join(f"M{x} {y + 8}v{height - 16}" for x in range(40, wings.WIDTH, 160)), BEAM_DARK, 3, 0.6)
    for x in range(20, wings.WIDTH, 80):
        c.rivet(x, y + 8, 4, STEEL)
        c.rivet(x, y + height - 8, 4, STEEL)


def column(c, x, top, bottom):
    """An upright of the tower's frame, with a brace to the beam."""
    c.fill(rect(x - 30, top, 76, bottom - top), wings.GLOOM, 0.18)
    wings.block(c, rect(x - 26, top, 52, bottom - top), BEAM, 5)
    c.line(f"M{x - 16} {top}V{bottom}M{x + 16} {top}V{bottom}", BEAM_DARK, 3)
    for y in range(top + 30, bottom, 90):
        c.rivet(x, y, 5, STEEL)
    for side in (-1, 1):
        c.tube(f"M{x + side * 26} {top + 170}L{x + side * 150} {top + 4}", BEAM, 14, 3)


def skin(c):
    wings.masonry(c, 0, wings.FLOOR - 20, 120, 46, WHITEWASH, MORTAR)
    wings.fade(c, 0, 280, 0.35, "#4a4036")
    beam(c, 40, 54)
    for x in (70, wings.WIDTH - 70):
        column(c, x, 94, wings.FLOOR)
    # The gallery floor: boards on an iron edge, and the daylight of the dial lying on them.
    wings.floorboards(c, GALLERY, 110)
    wings.block(c, rect(-20, wings.FLOOR - 22, wings.WIDTH + 40, 24), BEAM, 4)
    c.fill(ellipse(1500, 1080, 900, 120), DAYLIGHT, 0.16)


def dial_back(c, x, y, radius):
    """The great dial seen from inside: frosted glass in an iron ring, its numerals read through it
    back to front, so that XII stands at the top and III on the left."""
    c.glow(x, y, radius * 1.6, radius * 1.5, DAYLIGHT, 0.5)
    c.solid(circle(x, y, radius), BEAM, 10)
    c.fill(circle(x, y, radius - 26), c.radial(x - radius * 0.3, y - radius * 0.3, radius * 1.2, "#ffffff", DIAL_GLASS, "#b9c9c0"))
    c.line(circle(x, y, radius - 26), INK, 4)
    c.line(circle(x, y, radius - 64), BEAM_DARK, 3, 0.45)
    for hour in range(12):
        # Seen from behind, the hours run anticlockwise.
        angle = -90 - 30 * hour
        c.line(polyline([polar(x, y, radius - 40, angle), polar(x, y, radius - 58, angle)]), BEAM_DARK, 5, 0.7)
    numerals = ("XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI")
    for hour, numeral in enumerate(numerals):
        u, v = polar(x, y, radius - 96, -90 - 30 * hour)
        c.text(numeral, u, v, radius * 0.14, BEAM_DARK, radius * 0.025)
    for angle in range(0, 360, 45):
        c.line(polyline([polar(x, y, 36, angle), polar(x, y, radius - 26, angle)]), BEAM, 7, 0.5)
    for angle in range(0, 360, 30):
        c.rivet(*polar(x, y, radius - 12, angle), 6, STEEL)


@doors.frame("tower")
def tower_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(doors.ROUND, 14)
    doors.way_out(c, doors.ROUND)
    doors.threshold(c, dark(GALLERY, 0.2))
    # Whitewashed brick round an iron arch, with a small dial for a keystone.
    for row in range(8):
        for x in (24, 412):
            c.solid(rect(x + (row % 2) * 10, 180 + row * 70, 46, 62, 5), WHITEWASH[row % 5], 5, 3)
    c.tube("M88 740V280A152 152 0 0 1 392 280V740", BEAM, 26, 4)
    for angle in range(180, 361, 30):
        c.rivet(*polar(240, 280, 152, angle), 6, STEEL)
    c.solid(circle(240, 92, 62), BEAM, 6)
    c.solid(circle(240, 92, 46), DIAL_GLASS, 4, 3)
    c.line("M240 92V60M240 92L262 102", INK, 5)
    c.rivet(240, 92, 5, INK)


@doors.leaf("tower")
def tower_leaf(c):
    doors.planks(c, arch(0, 0, 320, 620), "#8a5c36", True)
    for y in (150, 330, 520):
        c.tube(f"M8 {y}H312", BEAM, 18, 3)
        for x in range(26, 320, 48):
            c.rivet(x, y, 4, STEEL)
    doors.porthole(c, 236, 46, DIAL_GLASS)
    doors.ironmongery(c, IRON, hinges=(140, 500))
