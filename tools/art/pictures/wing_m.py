"""The hunting lodge: log walls chinked with clay, a beamed ceiling, a plank floor and firelight,
with its door and the furniture that its rooms share."""

from kit import *
from pictures import doors
from pictures import wings
from pictures.wings import FLOOR, WIDTH, block, fade, floorboards, stamp

LOG, CHINK, BEAM, PLANK = "#9a6236", "#d9c29a", "#4d3020", "#a8733f"
STONES = ["#9d9486", "#8c8479", "#aaa090", "#837b70", "#b3a794"]
TARTAN_RED, TARTAN_GREEN, TARTAN_NAVY = "#9e2f2a", "#2f5a3e", "#26335c"
FIRELIGHT = "#ffb765"
HIDE, ANTLER = "#b58a5a", "#efe0c0"
COURSE = 74  # the height of one log


def logs(c, top, bottom, left=0, right=WIDTH):
    """Round logs laid one on another, each with its grain, and pale chinking between them."""
    c.fill(rect(left, top, right - left, bottom - top), CHINK)
    for row, y in enumerate(range(top, bottom, COURSE)):
        tone = dark(LOG, c.random.uniform(-0.06, 0.1))
        height = min(COURSE - 10, bottom - y - 4)
        if height < 12:
            break
        log = rect(left - 10, y + 5, right - left + 20, height, height / 2)
        c.fill(log, c.linear(0, y, 0, y + height, light(tone, 0.18), tone, dark(tone, 0.3)))
        c.line(log, dark(LOG, 0.5), 2.5, 0.7)
        c.grain(left, y + 12, right - left, height - 22, tone, spacing=16, opacity=0.28)
        knots = [(c.random.uniform(left + 40, right - 40), y + 5 + height / 2) for _ in range((right - left) // 500)]
        c.line(stamp("a9 6 0 1 0 18 0a9 6 0 1 0-18 0z", knots), dark(tone, 0.45), 2.5, 0.6)


def beams(c):
    """The ceiling's tie beam and the ends of the joists over it."""
    c.fill(rect(0, 0, WIDTH, 34), dark(BEAM, 0.3))
    for x in range(60, WIDTH, 240):
        c.solid(rect(x, -10, 70, 50, 6), light(BEAM, 0.08), 5, 3)
        c.fill(circle(x + 35, 14, 10), dark(BEAM, 0.4))
    block(c, rect(-20, 40, WIDTH + 40, 58), BEAM, 8)
    c.grain(0, 48, WIDTH, 40, BEAM, spacing=14, opacity=0.35)
    c.fill(rect(0, 98, WIDTH, 14), wings.GLOOM, 0.3)


def skin(c):
    logs(c, 90, FLOOR)
    beams(c)
    fade(c, 110, 330, 0.3)
    floorboards(c, PLANK, 130)
    block(c, rect(-20, FLOOR - 30, WIDTH + 40, 30), dark(BEAM, 0.05), 6)
    for x, reach in ((700, 520), (2300, 520)):
        c.glow(x, 700, reach, 360, FIRELIGHT, 0.16)


def chimney(c, x, top=90, breadth=620, hearth=True, lit=True, grate=True):
    """A stone chimney breast rising through the ceiling, with an open hearth at its foot, burning
    unless it is cold; without `grate` its iron and ash are left to a picture of their own."""
    left, right = x - breadth // 2, x + breadth // 2
    c.fill(rect(left - 14, top, breadth + 28, FLOOR - top), wings.GLOOM, 0.3)
    c.fill(rect(left, top - 100, breadth, FLOOR - top + 100), dark(STONES[1], 0.35))
    for row, y in enumerate(range(top - 100, FLOOR, 62)):
        u = left - (row % 2) * 48
        while u < right:
            w = c.random.randrange(70, 130)
            a, b = max(u, left) + 4, min(u + w, right) - 4
            if b - a > 20:
                c.solid(rect(a, y + 4, b - a, 54, 14), c.random.choice(STONES), 5, 2.5, dark(STONES[3], 0.5))
            u += w
    if hearth:
        mouth = arch(x - 170, FLOOR - 300, 340, 300, 90)
        c.solid(mouth, "#1c1410", 10, 4)
        block(c, rect(x - 230, FLOOR - 320, 460, 40, 6), BEAM, 8)
        c.grain(x - 226, FLOOR - 316, 452, 32, BEAM)
        if grate:
            c.solid(f"M{x - 130} {FLOOR - 16}h260l-16-22h-228z", dark(IRON, 0.3), 3, 2.5)
        if not lit:
            if grate:
                c.fill(ellipse(x, FLOOR - 20, 120, 14), "#8d8680", 0.8)
            return
        c.glow(x, FLOOR - 70, 200, 110, FIRELIGHT, 0.75)
        for dx in (-70, 0, 70):
            c.solid(rect(x + dx - 60, FLOOR - 44, 120, 26, 13), dark(LOG, 0.1), 4, 3)
        for dx, h in ((-40, 120), (10, 160), (55, 110)):
            c.fill(f"M{x + dx - 34} {FLOOR - 40}q10-{h} 34-{h + 20}q-6 {h // 2} 30 {h // 2}q8 40-20 {h - 20}z", ORANGE, 0.9)
            c.fill(f"M{x + dx - 16} {FLOOR - 42}q6-{h // 2} 20-{h // 2 + 20}q10 {h // 2} 8 {h // 2 + 20}z", YELLOW, 0.9)
    if lit:
        c.glow(x, FLOOR - 120, 700, 380, FIRELIGHT, 0.22)


def tartan(c, shape_box, base=TARTAN_RED):
    """A tartan sett across a box (x, y, w, h): broad bands both ways, and fine lines between."""
    x, y, w, h = shape_box
    c.fill(rect(x, y, w, h), base)
    right, bottom = x + w, y + h
    # A band that starts near the far edge is cut there, never drawn past the cloth.
    for u in range(x, right, 90):
        for at, width, colour, opacity in ((u + 20, 34, TARTAN_GREEN, 0.55), (u + 70, 6, YELLOW, 0.6)):
            if at < right:
                c.fill(rect(at, y, min(width, right - at), h), colour, opacity)
    for v in range(y, bottom, 90):
        for at, width, colour, opacity in ((v + 20, 34, TARTAN_NAVY, 0.45), (v + 70, 6, YELLOW, 0.6)):
            if at < bottom:
                c.fill(rect(x, at, w, min(width, bottom - at)), colour, opacity)


@doors.frame("lodge")
def lodge_frame(c):
    """Two upright logs under a lintel log, with a pair of antlers over the opening."""
    c.shadow(244, 744, 232, 14)
    c.cast(rect(26, 70, 428, 670), 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(LOG, 0.2))
    for x in (26, 400):
        post = rect(x, 110, 54, 634, 22)
        c.solid(post, LOG, 8)
        c.grain(x + 6, 120, 42, 610, LOG, True, 12)
    c.solid(rect(8, 76, 464, 52, 26), LOG, 8)
    c.grain(30, 84, 420, 36, LOG)
    for x in (8, 420):
        c.solid(circle(x + 26, 102, 24), light(LOG, 0.15), 4, 3)
        c.line(circle(x + 26, 102, 12) + circle(x + 26, 102, 5), dark(LOG, 0.4), 2)
    antlers(c, 240, 74, 0.42)


@doors.leaf("lodge")
def lodge_leaf(c):
    """Vertical planks held by two iron straps with their nails, and an iron ring for a handle."""
    for i, x in enumerate(range(0, 320, 64)):
        tone = dark(PLANK, 0.05 + 0.05 * (i % 2))
        c.solid(rect(x, 0, 64, 620, 3), tone, 4, 3)
        c.grain(x + 6, 10, 52, 600, tone, True, 14)
    for y in (90, 500):
        c.solid(f"M0 {y}H300q16 0 16 16t-16 16H0z", IRON, 4, 3)
        for x in range(30, 300, 60):
            c.rivet(x, y + 16, 6, STEEL)
    c.tube(circle(262, 330, 22), IRON, 7)
    c.solid(circle(262, 306, 10), IRON, 3, 2)


def points(c, x, y, tips, scale=1.0, colour=ANTLER, width=14):
    """A pair of antlers with `tips` points on each side, the beam's own end among them, rising
    from (x, y)."""
    with c.at(x, y, scale=scale):
        for side in (-1, 1):
            beam = [(20 * side, 0), (70 * side, -30), (95 * side, -80), (100 * side, -150)]
            c.tube(f"M{beam[0][0]} 0C{beam[1][0]} -30 {beam[2][0]} -80 {beam[3][0]} -150", colour, width, 3)
            for i in range(tips - 1):
                t = (i + 0.8) / tips
                u, v = 20 + 80 * t ** 0.7, -150 * t
                reach = 52 - 6 * i
                tine = f"M{u * side:.0f} {v:.0f}q{(reach * 0.2) * side:.0f} -{reach * 0.6:.0f} {-(reach * 0.5) * side:.0f} -{reach:.0f}"
                c.tube(tine, colour, width * 0.65, 3)


def antlers(c, x, y, scale=1.0, plaque=True):
    """A pair of antlers on a shield plaque, centred on (x, y)."""
    with c.at(x, y, scale=scale):
        beam = "M-20 20C-60 0-90-40-100-110M20 20C60 0 90-40 100-110"
        tines = (
            "M-56-12C-80-20-96-24-110-20M-78-48C-60-70-56-90-60-110M-94-86C-120-96-130-110-132-130"
            "M56-12C80-20 96-24 110-20M78-48C60-70 56-90 60-110M94-86C120-96 130-110 132-130"
        )
        c.tube(beam, ANTLER, 14, 3)
        c.tube(tines, ANTLER, 9, 3)
        if plaque:
            c.solid("M-34 0H34V30Q34 60 0 74Q-34 60-34 30Z", BEAM, 5, 3)
            c.line("M-22 10H22V30Q22 50 0 60Q-22 50-22 30Z", light(BEAM, 0.2), 2, 0.7)


@picture("wings/m/antlers.svg", 300, 200)
def antler_mount(c):
    c.cast("M116 140H184V170Q184 200 150 214Q116 200 116 170Z", 8)
    antlers(c, 150, 140, 0.85)


@picture("wings/m/hide_rug.svg", 700, 230)
def hide_rug(c):
    """A stretched hide on the planks, seen from above at a slant."""
    shape = (
        "M120 110C90 70 40 60 20 40C70 40 110 56 150 74C200 40 260 30 350 30C440 30 500 40 550 74"
        "C590 56 630 40 680 40C660 60 610 70 580 110C610 150 660 170 680 200C630 196 590 176 550 150"
        "C500 186 440 200 350 200C260 200 200 186 150 150C110 176 70 196 20 200C40 170 90 150 120 110Z"
    )
    c.shadow(350, 130, 330, 80, 0.25)
    c.solid(shape, HIDE, 6)
    c.fill(ellipse(350, 116, 180, 56), light(HIDE, 0.12), 0.6)
    c.line("M200 90C260 104 300 108 350 110C400 108 440 104 500 90", dark(HIDE, 0.3), 3, 0.5)
    c.line("M210 146C270 132 310 128 350 128C390 128 430 132 490 146", dark(HIDE, 0.3), 3, 0.5)


@picture("wings/m/armchair.svg", 420, 420)
def armchair(c):
    """A deep armchair under a tartan throw."""
    c.shadow(210, 400, 190, 18)
    c.solid(rect(70, 40, 280, 240, 60), LEATHER, 8)
    c.solid(rect(30, 170, 360, 150, 40), dark(LEATHER, 0.08), 8)
    c.solid(rect(20, 150, 80, 200, 30), LEATHER, 6)
    c.solid(rect(320, 150, 80, 200, 30), LEATHER, 6)
    c.cast(rect(120, 60, 180, 230, 20), 6)
    tartan(c, (120, 60, 180, 230))
    c.line(rect(120, 60, 180, 230, 4), INK, 4)
    c.line("".join(f"M{x} 290v14" for x in range(126, 300, 12)), TARTAN_RED, 4)
    for x in (50, 370):
        c.solid(rect(x - 12, 340, 24, 60, 6), BEAM, 3, 3)


@picture("wings/m/wood_pile.svg", 360, 240)
def wood_pile(c):
    """Split logs stacked against the wall, their ends towards the room."""
    c.shadow(180, 226, 170, 14)
    rows = ((40, 172, 5), (70, 112, 4), (100, 52, 3))
    for left, y, count in rows:
        for i in range(count):
            x = left + i * 60 + 30
            c.solid(circle(x, y + 26, 30), light(LOG, 0.2), 4, 3)
            c.line(circle(x, y + 26, 18) + circle(x, y + 26, 8), dark(LOG, 0.3), 2.5)
