"""The chief clerk's office: a coat stand with a fire hammer on its hook, a glass case with the
extinguisher, an iron stove whose fire has caught, the chief clerk's desk with its open ledger
under the lamp sign, and a small key box beside the lamp.

The ledger's page is a field of ink dots; the brass stencil from the stove's ash pan, laid on it,
lets three groups of fifteen show through, and the dots inside them are the bulbs of the letters
L, O and T, which the lamp sign wants lit.

Draw it with tools/art/draw.py rooms/q_5/ and commit both."""

from kit import *
from pictures import wing_q, wings
from pictures.puzzle_lamp_sign import BULB

# The three letters, each fifteen bulbs row by row; the ledger's dots and the room's walk agree.
LETTERS = ("100100100100111", "111101101101111", "111010010010010")
FIRE_RED = "#c8342c"


def coat_stand(c, x):
    floor = wings.FLOOR + 60
    c.shadow(x, floor, 90, 12)
    c.tube(f"M{x} {floor - 10}V360", dark(WALNUT, 0.1), 18, 3)
    c.solid(ellipse(x, floor - 4, 90, 14), WALNUT, 4)
    c.tube(f"M{x - 60} 420L{x} 380L{x + 60} 420M{x - 60} 520L{x} 490L{x + 60} 520", dark(WALNUT, 0.1), 10, 3)
    # An overcoat on one side and a muffler on the other.
    c.solid(f"M{x - 70} 420Q{x - 120} 560 {x - 110} 720H{x - 20}Q{x - 30} 560 {x - 50} 420Z", "#4a4f5c", 4)
    c.line(f"M{x - 66} 460L{x - 60} 700", dark("#4a4f5c", 0.3), 3)
    c.solid(f"M{x + 40} 520Q{x + 70} 600 {x + 56} 660H{x + 80}Q{x + 92} 600 {x + 66} 520Z", RED, 3, 2.5)


def wall_clock(c, x, y):
    c.cast(circle(x, y, 80), 10)
    c.solid(circle(x, y, 80), WALNUT, 6)
    c.solid(circle(x, y, 62), CREAM, 3, 2, sunken=True)
    for i in range(12):
        a = i * 30
        x0, y0 = polar(x, y, 54, a)
        x1, y1 = polar(x, y, 46, a)
        c.line(f"M{x0} {y0}L{x1} {y1}", INK, 3)
    c.line(f"M{x} {y}L{x + 26} {y - 30}M{x} {y}L{x - 6} {y + 44}", INK, 5)


def filing_cabinet(c, x):
    floor = wings.FLOOR + 50
    c.shadow(x + 120, floor, 150, 12)
    c.solid(rect(x, 560, 240, floor - 560, 8), "#6b7566", 6)
    for i in range(3):
        y = 584 + i * 126
        c.solid(rect(x + 18, y, 204, 108, 5), light("#6b7566", 0.08), 4, 3)
        c.solid(rect(x + 90, y + 20, 60, 22, 4), CREAM, 2, 2)
        c.solid(rect(x + 86, y + 56, 68, 18, 8), BRASS, 2, 2.5)


@picture("rooms/q_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "q")
    coat_stand(c, 570)
    # The stove's flue, up into the wall, with its damper.
    c.tube("M1150 660V100", IRON, 40, 4)
    c.solid(rect(1124, 250, 52, 20, 6), dark(IRON, 0.3), 3, 2)
    # A fender of tiles under the stove.
    c.solid(rect(990, 960, 320, 40, 6), "#8a5a44", 4)
    wall_clock(c, 1450, 280)
    # The chief clerk's desk, broad and low, with its green lamp.
    c.shadow(1750, 1000, 320, 16)
    c.solid(rect(1430, 660, 640, 44, 8), MAHOGANY, 6)
    c.grain(1440, 668, 620, 30, MAHOGANY, spacing=14, opacity=0.3)
    for x in (1450, 1930):
        c.solid(rect(x, 704, 120, 290, 6), dark(MAHOGANY, 0.1), 5)
        for y in (730, 830, 920):
            c.solid(rect(x + 40, y, 40, 14, 6), BRASS, 2, 2)
    wing_q.green_lamp(c, 1980, 660, 0.85)
    filing_cabinet(c, 2330)


def fire_case(c, broken):
    c.cast(rect(20, 20, 180, 300, 8), 10)
    c.solid(rect(20, 20, 180, 300, 8), FIRE_RED, 6)
    c.fill(rect(40, 40, 140, 220, 4), dark(FIRE_RED, 0.5))
    if not broken:
        extinguisher(c, 110, 150, 0.9)
        c.fill(rect(40, 40, 140, 220, 4), GLASS, 0.35)
        c.shine("M60 60L100 240M90 60L130 240", 5, 0.5)
        c.line(rect(40, 40, 140, 220, 4), WHITE, 4, 0.8)
    else:
        c.fill("M40 40L70 40L52 90Z M180 40L150 40L172 70Z M40 260L64 260L40 220Z", GLASS, 0.6)
        c.line("M40 40L70 40L52 90ZM180 40L150 40L172 70ZM40 260L64 260L40 220Z", WHITE, 3, 0.7)
        c.tube("M70 110H150", STEEL, 8, 2)
    c.text("BREAK GLASS", 110, 290, 20, WHITE, 3, spacing=8)


@picture("rooms/q_5/fire_case.svg", 220, 340)
def fire_case_whole(c):
    fire_case(c, False)


@picture("rooms/q_5/fire_case_broken.svg", 220, 340)
def fire_case_broken(c):
    fire_case(c, True)


def extinguisher(c, x, y, scale=1.0):
    with c.at(x, y, scale=scale):
        c.solid("M-34-60Q-34-80 0-80Q34-80 34-60V90Q34 100 24 100H-24Q-34 100 -34 90Z", FIRE_RED, 6)
        c.solid(rect(-12, -104, 24, 26, 4), BRASS, 3, 2.5)
        c.tube("M10-96H40Q58-96 56-70L50 40", "#2a2522", 8, 2.5)
        c.solid(rect(-26, -20, 52, 60, 4), CREAM, 2, 2)
        c.line("M-16 0H16M-16 18H10", INK, 3, 0.7)
        c.shine("M-22-60Q-24 0 -22 70", 6, 0.5)


@picture("rooms/q_5/extinguisher.svg", 140, 220)
def extinguisher_item(c):
    c.shadow(70, 208, 44, 6)
    extinguisher(c, 70, 110)


@picture("rooms/q_5/hammer.svg", 160, 90)
def hammer(c):
    c.shadow(80, 80, 60, 6)
    c.tube("M20 60H120", FIRE_RED, 12, 3)
    c.solid("M112 22H140V34L132 48V74H120V48L112 34Z", STEEL, 3)


def stove(c, lit):
    c.shadow(160, 396, 140, 14)
    for dx in (70, 250):
        c.solid(rect(dx - 12, 330, 24, 60, 4), dark(IRON, 0.3), 3, 2)
    c.solid("M60 120Q40 230 70 330H250Q280 230 260 120Z", IRON, 7)
    c.solid(rect(44, 92, 232, 34, 8), dark(IRON, 0.2), 5)
    c.solid(rect(120, 40, 80, 56, 6), dark(IRON, 0.15), 5)
    # Its door, with the fire behind the grille, or the cold ash.
    c.solid(rect(100, 170, 120, 110, 10), dark(IRON, 0.35), 4, 3, sunken=True)
    if lit:
        c.glow(160, 220, 150, 120, "#ffb04a", 0.45)
        c.fill("M110 272Q118 200 142 236Q150 176 164 230Q176 180 190 240Q206 206 210 272Z", ORANGE)
        c.fill("M124 272Q134 226 150 250Q162 214 172 252Q184 232 196 272Z", YELLOW)
    else:
        c.fill("M108 262Q160 246 212 262V272H108Z", "#7b776f")
    c.line("M118 176V274M140 176V274M160 176V274M180 176V274M202 176V274", dark(IRON, 0.45), 4)
    c.solid(rect(96, 292, 128, 26, 4), dark(IRON, 0.2), 3, 2)
    c.solid(rect(144, 300, 32, 10, 4), BRASS, 2, 2)
    if lit:
        for dx, turn in ((-20, 0), (24, 1)):
            c.fill(f"M{150 + dx} 36Q{140 + dx} 10 {160 + dx} -10", "#6f6a66", 0.25 + 0.1 * turn)


@picture("rooms/q_5/stove.svg", 320, 420)
def stove_lit(c):
    stove(c, True)


@picture("rooms/q_5/stove_out.svg", 320, 420)
def stove_out(c):
    stove(c, False)


def stencil_holes(c, x0, y0, pitch):
    """The stencil's three windows of fifteen holes, from (x0, y0)."""
    for letter in range(3):
        for i in range(15):
            yield x0 + letter * pitch * 4 + (i % 3) * pitch, y0 + (i // 3) * pitch, LETTERS[letter][i] == "1"


@picture("rooms/q_5/stencil.svg", 200, 110)
def stencil(c):
    c.shadow(100, 100, 80, 6)
    c.solid(rect(10, 10, 180, 86, 6), BRASS, 4)
    for x, y, _ in stencil_holes(c, 34, 26, 13):
        c.fill(circle(x, y, 4.5), "#2a1f18")


def ledger(c, read):
    c.shadow(230, 196, 220, 10)
    c.solid("M20 30Q120 14 226 34V190Q120 172 20 188Z", WHITE, 4)
    c.solid("M226 34Q330 14 440 30V188Q330 172 226 190Z", WHITE, 4)
    c.line("M226 34V190", dark(WHITE, 0.3), 3)
    c.line("".join(f"M40 {y}H210M244 {y}H420" for y in range(56, 180, 22)), wing_q.RULING, 2, 0.8)
    # The right-hand page, dotted all over in ink.
    rnd = c.random
    for row in range(9):
        for col in range(12):
            if rnd.random() < 0.55:
                c.fill(circle(258 + col * 14, 56 + row * 14, 3.2), INK)
    if read:
        # The stencil laid on the page: through its holes, only the letters' dots show.
        c.solid(rect(244, 44, 180, 86, 6), BRASS, 4)
        for x, y, lit in stencil_holes(c, 268, 60, 13):
            c.fill(circle(x, y, 4.5), INK if lit else WHITE)


@picture("rooms/q_5/ledger.svg", 460, 210)
def ledger_plain(c):
    ledger(c, False)


@picture("rooms/q_5/ledger_read.svg", 460, 210)
def ledger_read(c):
    ledger(c, True)


def lamp_sign(c, lit):
    c.cast(rect(10, 10, 380, 170, 12), 10)
    c.solid(rect(10, 10, 380, 170, 12), BRASS, 6)
    c.solid(rect(26, 26, 348, 138, 8), wing_q.SHADE_DARK, 4, sunken=True)
    for letter in range(3):
        for i in range(15):
            x, y = 80 + letter * 120 + (i % 3 - 1) * 24, 46 + (i // 3) * 24
            on = lit and LETTERS[letter][i] == "1"
            if on:
                c.glow(x, y, 16, 16, BULB, 0.5)
            c.fill(circle(x, y, 8), BULB if on else "#5c5a48")


@picture("rooms/q_5/sign.svg", 400, 190)
def sign_dark(c):
    lamp_sign(c, False)


@picture("rooms/q_5/sign_lit.svg", 400, 190)
def sign_lit(c):
    lamp_sign(c, True)


def key_box(c, opened):
    c.cast(rect(20, 10, 120, 110, 6), 8)
    c.solid(rect(20, 10, 120, 110, 6), WALNUT, 5)
    if opened:
        c.solid(rect(30, 20, 100, 90, 4), "#2a1f18", 3, 2, sunken=True)
        c.solid("M20 10L-10 24V126L20 120Z", light(WALNUT, 0.05), 4)
        c.solid(circle(80, 34, 5), BRASS, 2, 2)
    else:
        c.solid(rect(30, 20, 100, 90, 4), light(WALNUT, 0.06), 4, 3)
        c.solid(circle(118, 64, 7), BRASS, 2, 2)


@picture("rooms/q_5/key_box.svg", 160, 140)
def key_box_shut(c):
    key_box(c, False)


@picture("rooms/q_5/key_box_open.svg", 160, 140)
def key_box_open(c):
    key_box(c, True)


@picture("rooms/q_5/ledger_page.svg", 900, 560)
def ledger_page(c):
    """The ledger's dotted page as the stencil lies on it, read close."""
    c.shadow(450, 540, 420, 14)
    c.solid(rect(20, 20, 860, 510, 8), WHITE, 5)
    c.line("".join(f"M50 {y}H850" for y in range(60, 510, 40)), wing_q.RULING, 2, 0.6)
    rnd = c.random
    for row in range(14):
        for col in range(28):
            if rnd.random() < 0.5:
                c.fill(circle(62 + col * 28.5, 58 + row * 33, 6), INK)
    c.cast(rect(110, 110, 680, 330, 14), 8)
    c.solid(rect(110, 110, 680, 330, 14), BRASS, 6)
    for x, y, lit in stencil_holes(c, 200, 168, 54):
        c.solid(circle(x, y, 19), dark(BRASS, 0.35), 3, 2, sunken=True)
        c.fill(circle(x, y, 15), WHITE)
        if lit:
            c.fill(circle(x, y, 9), INK)
    for x in (132, 768):
        for y in (132, 418):
            c.screw(x, y, 7)


@picture("rooms/q_5/hold_plate.svg", 240, 90)
def hold_plate(c):
    """A plate by the extinguisher's handle: a finger held down on it."""
    c.solid(rect(10, 10, 220, 70, 10), BRASS, 4)
    c.text("HOLD", 160, 45, 30, INK, 4)
    c.solid("M36 70V34Q36 24 44 24Q52 24 52 34V50Q60 44 66 52Q74 48 78 56V70Z", CREAM, 2, 2.5)
    c.line("M28 18L36 26M60 16L52 24", INK, 3)
