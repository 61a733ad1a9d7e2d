"""The fernery: a ridge-and-furrow roof over a grotto, marked pots hanging at four sizes, a
specimen cupboard of cups, a fern bed and a potting stand behind a blind.

Draw it with tools/art/draw.py rooms/b_3/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import DEALT_AGES, SORTED_AGES, board, leaf, pot, pot_row

# The hanging pots from the left: each one's mark and size. The botanist's ledger asks for the
# marks from the smallest pot to the biggest, so the cupboard opens at star, circle, triangle,
# square.
POTS = (("circle", 0.8), ("square", 1.2), ("star", 0.62), ("triangle", 1))
MARKS = {"circle": RED, "square": BLUE, "triangle": GREEN, "star": GOLD}
ROCK = "#9c9580"


@picture("rooms/b_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    """A ridge-and-furrow roof of glass over square panes, and a grotto of rockwork in the wall."""
    iron, ink, sill = wings.SAGE_IRON, wings.IRON_INK, wings.SILL
    wings.conservatory_glass(c)
    ridges = "M0 150" + "".join(f"L{x + 125} 40L{x + 250} 150" for x in range(0, wings.WIDTH, 250))
    c.fill(ridges + f"V0H0Z", WHITE, 0.1)
    bars = "".join(f"M{x} 150V{sill}" for x in range(125, wings.WIDTH, 125))
    bars += "".join(f"M0 {y}H{wings.WIDTH}" for y in (300, 450, 590))
    bars += "".join(f"M{x + 125} 40V150" for x in range(0, wings.WIDTH, 250))
    c.tube(bars, light(iron, 0.2), 5, 2, dark(iron, 0.3))
    c.tube(ridges, iron, 10, 2.5, ink)
    c.tube(f"M0 150H{wings.WIDTH}", iron, 14, 3, ink)
    for x in range(0, wings.WIDTH, 250):
        c.fill(f"M{x + 60} 140l40-80h16l-40 80z", WHITE, 0.3)
    for x in range(0, wings.WIDTH + 1, 750):
        wings.iron_column(c, x, 150)
        wings.block(c, rect(x - 40, 150, 80, 20, 5), light(iron, 0.1))
    # The grotto: rough stones about a dark arch, ferns in its cracks, and a trickle of water.
    left, right = wings.px(10.4, 0)[0], wings.px(13.6, 0)[0]
    middle = (left + right) / 2
    stones = ""
    for row, y in enumerate(range(240, 740, 70)):
        for x in range(int(left) - 120 + row % 2 * 50, int(right) + 120, 100):
            if abs(x - middle) < 110 and y > 340:
                continue
            stones += f"M{x} {y}q45-18 90 0q10 30 0 60q-45 14-90 0q-10-30 0-60z"
    c.solid(stones, ROCK, 5, 3)
    c.solid(f"M{middle - 110} 740V420Q{middle} 300 {middle + 110} 420V740Z", dark(ROCK, 0.6), 4, 3, sunken=True)
    c.line(f"M{middle} 380Q{middle + 14} 520 {middle - 6} 700", SKY, 10, 0.8)
    wings.leaves(c, [(middle + u, v, a) for u, v, a in ((-150, 280, 200), (-160, 300, 150), (140, 260, 330),
                                                        (150, 300, 20), (-120, 560, 180), (130, 520, 0))],
                 ["#4c7a48", "#5c8c4c", "#76a258"], 1.6)
    wings.conservatory_ground(c, 750)
    wings.lighting(c, strength=0.1)


def hanging_pot(c, mark, size):
    top = 10
    c.line("M120 10L70 300M120 10L170 300", dark(BRASS, 0.2), 4)
    c.solid(circle(120, top, 8), BRASS, 3, 3)
    with c.at(120, 330, scale=size):
        for angle, length in ((200, 110), (230, 130), (260, 120), (290, 125), (320, 130), (345, 110), (120, 120), (75, 115)):
            leaf(c, 0, -40, length, angle, mix(FOREST, GREEN, (angle % 7) / 7), 0.22)
        c.solid("M-60 -40H60L46 50H-46Z", "#c98a5a", 6)
        c.solid(rect(-68, -52, 136, 18, 5), light("#c98a5a", 0.15), 3)
        c.solid(circle(0, 6, 28), CREAM, 3, 3)
        c.symbol(mark, 0, 6, 34, MARKS[mark], 2.5)


for _mark, _size in POTS:
    picture(f"rooms/b_3/pot_{_mark}.svg", 240, 420, mark=_mark, size=_size)(hanging_pot)


def ledger_page(c, w, h):
    """An open book: pots drawn from the smallest to the biggest, over four empty windows."""
    c.cast(rect(10, 10, w - 20, h - 20, 12), 8)
    c.solid(f"M10 20Q{w / 4} 0 {w / 2} 24Q{w * 3 / 4} 0 {w - 10} 20V{h - 10}Q{w * 3 / 4} {h - 30} {w / 2} {h - 10}Q{w / 4} {h - 30} 10 {h - 10}Z",
            PARCHMENT, 6, 4)
    c.line(f"M{w / 2} 24V{h - 10}", dark(PARCHMENT, 0.4), 3)
    unit = w / 10
    for i in range(4):
        x = unit * (1.6 + i * 2.27)
        size = unit * (0.45 + 0.22 * i)
        with c.at(x, h * 0.42):
            c.line(f"M{-size} {-size * 0.5}H{size}L{size * 0.78} {size}H{-size * 0.78}Z", dark(SAGE, 0.45), unit / 14)
            for angle in (235, 270, 305):
                c.line(polyline([(0, -size * 0.5), polar(0, -size * 0.5, size * 1.1, angle)]), dark(SAGE, 0.45), unit / 16)
        c.solid(rect(x - unit * 0.55, h * 0.68, unit * 1.1, unit * 1.2, unit / 8), WHITE, 2, unit / 30, sunken=True)
    c.line(f"M{unit * 1.2} {h * 0.9}H{w - unit * 1.6}", dark(SAGE, 0.45), unit / 12)
    c.symbol("arrow", w - unit * 1.3, h * 0.9, unit * 0.7, dark(SAGE, 0.45))


@picture("rooms/b_3/ledger.svg", 240, 260)
def ledger(c):
    """The ledger open on its lectern."""
    c.shadow(120, 250, 60, 8)
    c.tube("M120 120V240M80 244H160", WALNUT, 12, 3)
    c.solid("M20 70L220 70L200 130H40Z", WALNUT, 6)
    with c.at(24, 14, scale=0.2):
        ledger_page(c, 960, 520)


@picture("rooms/b_3/ledger_big.svg", 960, 520)
def ledger_big(c):
    ledger_page(c, 960, 520)


def cups_on_shelf(c, marks):
    for i, mark in enumerate(marks):
        x = 28 + i * 38
        c.solid(f"M{x - 16} 100h32l-4 40h-24z", CREAM, 3, 3)
        c.symbol(mark, x, 92, 18, MARKS[mark], 2)


@picture("rooms/b_3/cups.svg", 170, 160)
def cups(c):
    cups_on_shelf(c, ("star", "circle", "triangle", "square"))


@picture("rooms/b_3/cups_sorted.svg", 170, 160)
def cups_sorted(c):
    cups_on_shelf(c, ("circle", "square", "triangle", "star"))


@picture("rooms/b_3/bed.svg", 400, 240, dug=False)
@picture("rooms/b_3/bed_dug.svg", 400, 240, dug=True)
def fern_bed(c, dug):
    c.shadow(200, 226, 190, 12)
    c.solid(rect(14, 110, 372, 110, 8), BRICK, 6)
    c.line("".join(f"M14 {y}H386" for y in (146, 182)) + "".join(f"M{x} 110v36M{x + 40} 146v36M{x} 182v38" for x in range(60, 380, 80)),
           dark(BRICK, 0.3), 3)
    c.solid(rect(24, 96, 352, 22, 6), "#5a4032", 3, 3)
    for x, lean in ((70, -20), (150, 10), (310, 20)):
        with c.at(x, 100):
            for angle in (200, 235, 270, 305, 340):
                leaf(c, 0, 0, 80, angle + lean, mix(FOREST, GREEN, 0.4), 0.2)
    if dug:
        c.solid("M200 104q-40-4-52 6h104q-12-10-52-6z", dark("#5a4032", 0.2), 3, 3, sunken=True)
        c.solid("M236 100q30-30 60-6q-20 10-60 6z", "#6e4f3c", 3, 3)
    else:
        c.solid("M150 104q50-50 100 0z", "#6e4f3c", 4, 3)
        c.line("M176 90l8-6M210 82l10 4M228 94l6-8", dark("#6e4f3c", 0.35), 3)


@picture("rooms/b_3/trowel.svg", 130, 130)
def trowel(c):
    c.tube("M30 104L66 68", WALNUT, 14, 3)
    c.solid("M64 70L100 24Q118 30 110 48L74 80Z", STEEL, 3, 3)
    c.shine("M72 66L100 32", 3)


@picture("rooms/b_3/stand.svg", 400, 340, ages=DEALT_AGES)
@picture("rooms/b_3/stand_sorted.svg", 400, 340, ages=SORTED_AGES)
def potting_stand(c, ages):
    c.shadow(200, 330, 180, 12)
    for x in (40, 360):
        c.tube(f"M{x} 150V322", OAK, 14, 3)
    board(c, 16, 140, 368, 24, OAK)
    board(c, 30, 260, 340, 18, OAK)
    pot_row(c, 60, 142, 70, ages, 0.92)


@picture("rooms/b_3/blind.svg", 400, 200)
def blind(c):
    """A slatted blind over the stand's shelf, with the socket of its winding crank."""
    c.solid(rect(10, 6, 380, 20, 6), dark(OAK, 0.2), 4)
    for y in range(26, 196, 17):
        c.solid(rect(18, y, 364, 15, 4), light(OAK, 0.12), 2, 2.5)
    c.solid(circle(360, 16, 13), BRASS, 3, 3)
    c.solid(rect(354, 10, 12, 12, 2), dark(BRASS, 0.5), None, 2)


@picture("rooms/b_3/drag_sign.svg", 200, 200)
def drag_sign(c):
    """A card by the stand: a pot carried onto another by a finger."""
    c.shadow(100, 190, 46, 7)
    c.tube("M100 130V186", WALNUT, 10, 3)
    c.solid(rect(14, 14, 172, 120, 10), CREAM, 5, 4)
    pot(c, 56, 110, 40, 34)
    pot(c, 146, 110, 40, 34)
    c.line("M64 60Q100 26 136 60", RED, 5)
    c.symbol("arrow", 140, 66, 26, RED, turn=40)
    c.symbol("circle", 58, 50, 14, INK)


# The push buttons of the specimen cupboard's lock, pale so that the lock's ink tints them: the
# hanging pots' four marks among others that no pot carries.
CASE_KEYS = ("circle", "square", "triangle", "star", "diamond", "heart", "moon", "drop")

for _key in CASE_KEYS:
    picture(f"rooms/b_3/keys/{_key}.svg", 120, 120, key=_key)(lambda c, key: c.symbol(key, 60, 60, 96, WHITE))


@picture("rooms/b_3/tree_fern.svg", 440, 620)
def tree_fern(c):
    """A tree fern: a shaggy trunk of old frond bases under a crown of long arching fronds."""
    c.shadow(220, 606, 120, 12)
    c.tube("M220 600C210 480 232 380 220 250", "#6b4a32", 34, 3)
    c.line("".join(f"M{204 + (k % 2) * 8} {580 - k * 30}l16 -6" for k in range(11)), dark("#6b4a32", 0.4), 4)
    for lean, length in ((-150, 200), (-120, 220), (-90, 180), (-60, 220), (-30, 200), (-170, 150), (-10, 150)):
        for step in range(1, 8):
            x, y = polar(220, 250, length * step / 8, lean)
            y += (step / 8) ** 2 * 60
            for side in (-1, 1):
                leaf(c, x, y, 30 - step * 2, lean + side * 70, mix(GREEN, FOREST, 0.3 + side * 0.1), 0.3)
        ex, ey = polar(220, 250, length, lean)
        c.line(f"M220 250Q{polar(220, 250, length * 0.6, lean)[0]:.0f} {polar(220, 250, length * 0.6, lean)[1]:.0f} {ex:.0f} {ey + 60:.0f}",
               dark(FOREST, 0.2), 4)
