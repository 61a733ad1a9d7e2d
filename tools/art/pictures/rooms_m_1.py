"""The woodshed of the lodge: a cold hearth under three antler mounts, a chopping block and its
toolbox, a trough of herbs that the moles have found, a slate of the season's bag and the gun
cabinet, with its door behind the dial.

Draw it with tools/art/draw.py rooms/m_1/ and commit both."""

from kit import *
from pictures import wing_m, wings
from pictures.wing_m import ANTLER, BEAM, CHINK, LOG, PLANK, points

# The mounts over the mantel, left to right: the sign on each plaque and the points of a side.
MOUNTS = (("star", 4), ("moon", 3), ("leaf", 2))
# Counted both sides, the heads run 8, 6, 4 points; the slate chalks them as a row that goes on
# into three clock faces, so the cabinet's dial is let go at the next three, round the clock: 2,
# 12 and 10.
TOTALS = [2 * tips for _, tips in MOUNTS]
CODE = [(TOTALS[-1] + (TOTALS[1] - TOTALS[0]) * (i + 1) - 1) % 12 + 1 for i in range(3)]


@picture("rooms/m_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_m.skin(c)
    wing_m.chimney(c, 1270, lit=False, grate=False)
    window(c, 1860, 300)
    wings.lighting(c, wing_m.FIRELIGHT, 0.16)


def window(c, x, y):
    """A small window in a log frame, with snow on the pines outside."""
    w, h = 360, 420
    c.cast(rect(x - w / 2, y, w, h), 12)
    c.fill(rect(x - w / 2, y, w, h), c.linear(0, y, 0, y + h, "#a9c7de", "#e6eef2"))
    for u, s in ((x - 110, 1), (x + 40, 1.3), (x + 130, 0.9)):
        top = y + h - 230 * s
        c.solid(f"M{u} {top}L{u + 60 * s} {y + h}H{u - 60 * s}Z", FOREST, 4, 2.5)
        c.fill(f"M{u} {top}l{18 * s} {40 * s}h{-36 * s}z", WHITE, 0.9)
    c.fill(rect(x - w / 2, y + h - 40, w, 40), WHITE)
    c.line(f"M{x} {y}V{y + h}M{x - w / 2} {y + h / 2}H{x + w / 2}", BEAM, 14)
    for side in (-1, 1):
        c.solid(rect(x + side * (w / 2 + 14) - 22, y - 30, 44, h + 60, 18), LOG, 6)
    c.solid(rect(x - w / 2 - 50, y - 52, w + 100, 44, 20), LOG, 6)
    c.solid(rect(x - w / 2 - 60, y + h + 8, w + 120, 36, 8), light(LOG, 0.08), 6)


def plaque(c, x, y, sign, lit):
    wood = BEAM if lit else dark(BEAM, 0.3)
    with c.at(x, y):
        c.cast("M-44 0H44V40Q44 80 0 96Q-44 80-44 40Z", 6)
        c.solid("M-44 0H44V40Q44 80 0 96Q-44 80-44 40Z", wood, 6, 3)
        c.symbol(sign, 0, 42, 42, light(BRASS, 0.1) if lit else dark(BRASS, 0.35), 2.5)


@picture("rooms/m_1/mounts.svg", 660, 330, lit=True)
@picture("rooms/m_1/mounts_dark.svg", 660, 330, lit=False)
def mounts(c, lit):
    """The three mounts over the mantel. Unlit, the antlers are lost in the soot of the breast and
    only their beams show."""
    for i, (sign, tips) in enumerate(MOUNTS):
        x = 110 + i * 220
        if lit:
            points(c, x, 200, tips, 0.86)
        else:
            points(c, x, 200, 1, 0.86, dark(STONE, 0.55), 12)
            c.glow(x, 110, 120, 110, "#140c08", 0.95)
        plaque(c, x, 180, sign, lit)


@picture("rooms/m_1/fire.svg", 320, 220)
def fire(c):
    c.glow(160, 150, 160, 90, wing_m.FIRELIGHT, 0.8)
    for dx in (-70, 0, 70):
        c.solid(rect(160 + dx - 60, 176, 120, 26, 13), dark(LOG, 0.1), 4, 3)
    for dx, h in ((-46, 120), (6, 164), (56, 112)):
        x = 160 + dx
        c.fill(f"M{x - 34} 180q10-{h} 34-{h + 20}q-6 {h // 2} 30 {h // 2}q8 {h // 4}-20 {h // 2 + 20}z", ORANGE, 0.92)
        c.fill(f"M{x - 16} 178q6-{h // 2} 20-{h // 2 + 20}q10 {h // 2} 8 {h // 2 + 20}z", YELLOW, 0.92)


@picture("rooms/m_1/grate.svg", 320, 130)
def grate(c):
    """The iron basket in the cold hearth, grey with old ash and a charred stub."""
    c.shadow(160, 122, 140, 8)
    c.fill(ellipse(160, 80, 118, 22), "#8d8680", 0.9)
    c.solid(rect(92, 62, 92, 20, 10), dark(LOG, 0.45), 3, 2)
    c.solid(rect(150, 68, 82, 18, 9), dark(LOG, 0.35), 3, 2)
    c.line("".join(f"M{x} 96V52" for x in range(50, 281, 30)), dark(IRON, 0.2), 7)
    c.line("M40 52H280", dark(IRON, 0.2), 8)
    c.solid("M28 92H292L276 108H44Z", dark(IRON, 0.3), 3, 2.5)
    c.tube("M58 106L46 124M262 106L274 124", dark(IRON, 0.3), 8, 2)


@picture("rooms/m_1/kindling_laid.svg", 300, 100)
def kindling_laid(c):
    """Split wood crossed in the grate, ready for a match."""
    for x, turn in ((90, -16), (150, 0), (210, 16)):
        with c.at(x, 60, turn):
            c.solid(rect(-70, -12, 140, 24, 6), light(LOG, 0.25), 4, 3)
            c.line("M-60 0H60", dark(LOG, 0.2), 2)


@picture("rooms/m_1/kindling.svg", 160, 110)
def kindling(c):
    c.shadow(80, 96, 64, 8)
    for y, turn in ((72, -8), (52, 6), (34, -4)):
        with c.at(80, y, turn):
            c.solid("M-62-12H58L66 0L58 12H-62Z", light(LOG, 0.25), 4, 3)
    c.tube("M36 20V96M124 20V96", RED, 5, 2)


@picture("rooms/m_1/matches.svg", 120, 90)
def matches(c):
    """A tin of matches, its lid off, earthy from the trough."""
    c.shadow(60, 80, 50, 7)
    c.solid(rect(14, 30, 92, 48, 8), RED, 5)
    c.fill(rect(14, 62, 92, 16, 8), "#6b4a32", 0.6)
    for x in range(30, 96, 12):
        c.line(f"M{x} 30V14", PINE, 5)
        c.fill(circle(x, 12, 5), RED)
    c.symbol("sun", 60, 48, 22, YELLOW, 1.5)


@picture("rooms/m_1/axe.svg", 120, 170)
def axe(c):
    c.tube("M58 160C56 110 62 70 58 30", LEATHER, 12, 3)
    c.solid("M38 10H66Q80 10 86 2L110 2Q114 30 110 58L86 58Q80 48 66 48H38Z", STEEL, 4, 3)
    c.solid(rect(32, 8, 18, 42, 3), IRON, 3, 2.5)


@picture("rooms/m_1/toolbox.svg", 260, 170, open_=False)
@picture("rooms/m_1/toolbox_open.svg", 260, 170, open_=True)
def toolbox(c, open_):
    c.shadow(130, 160, 118, 10)
    c.solid(rect(20, 70, 220, 86, 6), PLANK, 6)
    c.grain(26, 76, 208, 74, PLANK)
    if open_:
        c.solid("M20 70L36 14H224L240 70Z", dark(PLANK, 0.15), 5, 3)
        c.fill("M40 66L50 26H210L220 66Z", "#2a1c14")
    else:
        c.solid(rect(14, 50, 232, 28, 6), dark(PLANK, 0.1), 5)
        c.solid(rect(116, 70, 28, 24, 4), IRON, 3, 2.5)
        c.tube("M100 50Q130 18 160 50", IRON, 7, 2.5)
    for x in (34, 226):
        c.rivet(x, 140, 5, STEEL)


@picture("rooms/m_1/block.svg", 300, 260, split=False)
@picture("rooms/m_1/block_split.svg", 300, 260, split=True)
def block(c, split):
    """The chopping block, with a round on it or, once chopped, the two halves fallen apart."""
    c.shadow(150, 244, 130, 14)
    c.solid("M40 150V226Q150 256 260 226V150Z", LOG, 7)
    c.grain(46, 160, 208, 62, LOG, True, 20)
    c.solid(ellipse(150, 150, 110, 28), light(LOG, 0.35), 4)
    c.line(ellipse(150, 150, 72, 18) + ellipse(150, 150, 36, 9), dark(LOG, 0.2), 2.5)
    if split:
        for x, flip in ((28, False), (272, True)):
            with c.at(x, 60, flip=flip):
                c.solid("M10 20V90Q50 104 90 96L98 20Q54 0 10 20Z", dark(LOG, 0.05), 5)
                c.solid("M90 20L98 96L110 82L104 18Z", light(LOG, 0.45), 3, 2.5)
        c.line("M150 128l8 10", dark(LOG, 0.5), 3)
    else:
        c.solid("M90 40V140Q150 158 210 140V40Z", dark(LOG, 0.05), 6)
        c.grain(96, 50, 108, 86, LOG, True, 18)
        c.solid(ellipse(150, 40, 60, 18), light(LOG, 0.4), 4)
        c.line(ellipse(150, 40, 30, 9), dark(LOG, 0.2), 2.5)


@picture("rooms/m_1/trough.svg", 460, 260, clear=False)
@picture("rooms/m_1/trough_clear.svg", 460, 260, clear=True)
def trough(c, clear):
    """A herb trough on trestles. The moles have heaped it with earth until they are seen off."""
    c.shadow(230, 248, 210, 12)
    for x in (70, 390):
        c.solid(f"M{x - 40} 246L{x - 10} 120H{x + 10}L{x + 40} 246", BEAM, 4, 3)
    c.fill(rect(40, 70, 380, 40), "#5b3d28")
    herbs = [(x, 70) for x in range(70, 400, 46)]
    for x, y in herbs:
        c.solid(f"M{x} {y}q-18-30-4-54q16 20 4 54z", GREEN if clear else dark(SAGE, 0.2), 2, 2)
        c.solid(f"M{x} {y}q20-20 26-44q-24 8-26 44z", light(GREEN, 0.1) if clear else dark(SAGE, 0.3), 2, 2)
    if not clear:
        for x in (120, 230, 340):
            c.solid(f"M{x - 46} 92Q{x} 30 {x + 46} 92Z", "#6b4a32", 4, 3)
            c.fill(circle(x - 6, 76, 8) + circle(x + 12, 66, 5), dark("#6b4a32", 0.3))
    else:
        c.solid(rect(206, 78, 44, 24, 5), RED, 3, 2.5)
    c.solid(rect(30, 100, 400, 60, 8), PLANK, 6)
    c.grain(36, 106, 388, 48, PLANK)
    c.line("M60 130H400", dark(PLANK, 0.4), 2, 0.6)


@picture("rooms/m_1/slate.svg", 300, 400)
def slate(c):
    """The keeper's slate, in chalk: the three heads' signs as they hang, each to be told by its
    points as the pair at the top shows with its four, going on into three clock faces."""
    c.cast(rect(20, 20, 260, 360, 12), 10)
    c.solid(rect(20, 20, 260, 360, 12), LOG, 8)
    c.solid(rect(44, 44, 212, 312, 6), "#2f3436", 4, 3, sunken=True)
    chalk = "#e9e6dc"
    with c.at(110, 120):
        for side in (-1, 1):
            c.line(f"M{10 * side} 0C{30 * side} -14 {42 * side} -34 {44 * side} -60", chalk, 4, 0.9)
            c.line(f"M{32 * side} -22q{-4 * side}-18 {-14 * side}-30", chalk, 4, 0.9)
    c.line("M170 96h14M170 108h14", chalk, 3, 0.9)
    c.line("M200 80v36M210 80v36M220 80v36M230 80v36", chalk, 4, 0.9)
    c.line("M64 150H236", chalk, 2, 0.5)
    xs = (86, 150, 214)
    for x, (sign, _) in zip(xs, MOUNTS):
        c.symbol(sign, x, 200, 36, chalk, 0)
    for x in xs:
        c.line(circle(x, 300, 24), chalk, 3, 0.8)
        for hour in range(0, 12, 3):
            with c.at(x, 300, hour * 30):
                c.line("M0-24V-18", chalk, 2.5, 0.8)
        c.text("?", x, 301, 20, chalk, 3)
    # The row's arrows: along the heads, then down and back to the first clock, then along the clocks.
    arrows = "M106 200h24M170 200h24M234 214q14 26-20 36H92q-24 4-10 22M112 300h13M176 300h13"
    heads = "M124 195l6 5-6 5M188 195l6 5-6 5M78 266l4 8 6-6M121 296l5 4-5 4M185 296l5 4-5 4"
    c.line(arrows + heads, chalk, 2.5, 0.7)


@picture("rooms/m_1/cabinet.svg", 320, 560, open_=False)
@picture("rooms/m_1/cabinet_open.svg", 320, 560, open_=True)
def cabinet(c, open_):
    """The gun cabinet, locked by a dial of hours in its door."""
    c.shadow(160, 548, 150, 14)
    c.cast(rect(20, 20, 280, 520, 10), 10)
    c.solid(rect(20, 20, 280, 520, 10), BEAM, 8)
    c.solid(rect(10, 10, 300, 34, 8), light(BEAM, 0.1), 5)
    if open_:
        c.fill(rect(44, 56, 232, 456, 4), "#1e130d")
        c.solid(rect(52, 300, 216, 16, 3), PLANK, 3, 2.5)
        for x in (90, 230):
            c.tube(f"M{x} 290V80", dark(STEEL, 0.2), 10, 3)
        c.solid("M276 56L312 40V528L276 512Z", light(BEAM, 0.08), 4, 3)
    else:
        for y, h in ((56, 220), (296, 216)):
            c.solid(rect(44, y, 232, h, 6), dark(BEAM, 0.1), 5, 3, sunken=True)
            c.grain(56, y + 10, 208, h - 20, BEAM, True, 18)
        c.solid(circle(160, 282, 46), BRASS, 5, 3)
        c.solid(circle(160, 282, 36), CREAM, 2, 2, sunken=True)
        for hour in range(12):
            with c.at(160, 282, hour * 30):
                c.line("M0-34V-26", INK, 3 if hour % 3 == 0 else 1.6)
        c.solid(circle(160, 282, 16), dark(BRASS, 0.15), 3, 2)
        c.line("M160 282V254", INK, 3.5)
    c.solid(rect(40, 512, 240, 28, 4), dark(BEAM, 0.2), 4, 3)


@picture("rooms/m_1/cabinet_door.svg", 1000, 590)
def cabinet_door(c):
    """The gun cabinet's door as its close-up shows it, behind the dial: its planks in a frame, and
    the brass rim that the room shows round the dial, with no mark on either."""
    door = rect(6, 6, 988, 578, 16)
    c.cast(door, 9)
    c.solid(door, BEAM, 10)
    for x in (40, 520):
        c.solid(rect(x, 40, 440, 510, 8), dark(BEAM, 0.1), 5, 3, sunken=True)
        c.grain(x + 14, 54, 412, 482, BEAM, True, 26)
    c.solid(circle(500, 295, 262), BRASS, 8, 4)
    c.solid(circle(500, 295, 238), dark(BRASS, 0.15), 4, 3, sunken=True)
    c.shine("M320 140Q400 80 500 70", 10, 0.35)


@picture("rooms/m_1/mounts_big.svg", 1000, 500, lit=True)
@picture("rooms/m_1/mounts_dark_big.svg", 1000, 500, lit=False)
def mounts_big(c, lit):
    with c.at(0, 0, scale=1000 / 660):
        mounts(c, lit)
