"""The laundry: a copper boiler with its steam gauges, a mangle that gives out an embroidered sheet,
the laundress's mending box with an embroidery frame in its lid, the washing line, her ticket and
the linen press with its key safe.

Draw it with tools/art/draw.py rooms/f_5/ and commit both."""

import math

from kit import *
from pictures import wings

# The laundress's ticket gives each garment the mark that she stitches into it, along a tangle of
# threads; the line hangs them in a row, and the linen press's keys take their marks in its order.
TICKET = (("shirt", "moon"), ("sock", "bell"), ("towel", "leaf"), ("apron", "star"))
LINE = ("towel", "shirt", "apron", "sock")
# The ticket ties each garment to its mark by a thread: the marks stand along its foot in this
# order, and each thread passes these fractions of the ticket's width a third and two thirds of the
# way down, so that the threads cross in three bands and never all in one place.
MARKS = ("leaf", "star", "moon", "bell")
SWINGS = ((0.55, 0.85), (0.1, 0.45), (0.88, 0.14), (0.32, 0.66))
PRESS = "#6f8fae"


@picture("rooms/f_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((300, 380), (2780, 300)))
    # The boiler's brick surround and its flue, and a drain in the floor before it.
    x = wings.px(-9.45, 0)[0]
    c.fill(rect(x - 220, 200, 440, wings.FLOOR - 200), "#b5603f")
    spots = [(u + 4, v + 4) for row, v in enumerate(range(200, wings.FLOOR - 20, 28))
             for u in range(int(x - 220) - (row % 2) * 32, int(x + 210), 64)]
    for i, colour in enumerate(("#b5603f", "#a5553a", "#c06a47")):
        c.flat(wings.stamp("h56v20h-56z", spots[i::3]), colour, 3, colour)
    c.line(rect(x - 220, 200, 440, wings.FLOOR - 200), dark("#b5603f", 0.3), 6)
    c.tube(f"M{x} 200V60", IRON, 50)
    c.solid(ellipse(x, 960, 60, 12), dark(IRON, 0.3), 3, 3, sunken=True)
    # Steam stains on the plaster, and a window of frosted panes on the right.
    for u in (700, 1100, 2300):
        c.fill(ellipse(u, 150, 120, 60), WHITE, 0.25)
    wx, wy = wings.px(9.0, 2.4)
    c.solid(rect(wx - 120, wy - 150, 240, 300, 10), WHITE, 6)
    c.fill("".join(rect(wx - 104 + i * 106, wy - 134 + j * 140, 98, 128, 4) for i in range(2) for j in range(2)), light(SKY, 0.45))
    wings.lighting(c, corners=0.34)


def shirt(c, x, y, s=1, colour=SKY):
    with c.at(x, y, scale=s):
        c.solid("M-18-40L-40-28L-46 0L-28 4V40H28V4L46 0L40-28L18-40Q0-28-18-40Z", colour, 3, 3)
        c.line("M0-32V36", dark(colour, 0.3), 3)


def sock(c, x, y, s=1, colour=RED):
    with c.at(x, y, scale=s):
        c.solid("M-12-40H12V14L30 22Q40 32 30 40H-4Q-14 40-14 28Z", colour, 3, 3)
        c.fill(rect(-12, -40, 24, 10), WHITE, 0.8)


def towel(c, x, y, s=1, colour=GREEN):
    with c.at(x, y, scale=s):
        c.solid(rect(-30, -40, 60, 80, 4), colour, 3, 3)
        c.fill(rect(-30, 22, 60, 8) + rect(-30, 32, 60, 4), WHITE, 0.8)


def apron_(c, x, y, s=1, colour=YELLOW):
    with c.at(x, y, scale=s):
        c.solid("M-14-40H14L30 40H-30Z", colour, 3, 3)
        c.line("M-32-12H32", dark(colour, 0.3), 4)
        c.solid(rect(-12, 6, 24, 18, 3), light(colour, 0.3), 2, 2)


GARMENTS = {"shirt": (shirt, SKY), "sock": (sock, RED), "towel": (towel, GREEN), "apron": (apron_, YELLOW)}


@picture("rooms/f_5/line.svg", 900, 260)
def washing_line(c):
    """The washing line from hook to hook, its four things pegged on in a row."""
    c.line("M20 40Q450 90 880 40", LINEN, 5)
    for x in (20, 880):
        c.solid(circle(x, 40, 10), IRON, 3, 3)
    for i, name in enumerate(LINE):
        draw, colour = GARMENTS[name]
        x = 150 + i * 200
        sag = 40 + 50 * (1 - ((x - 450) / 430) ** 2)
        draw(c, x, sag + 60, 1.3, colour)
        c.solid(rect(x - 6, sag - 8, 12, 26, 3), PINE, 2, 2)


def smooth(points):
    """A curve through the points, each span a cubic whose tangents lean on the points beside it."""
    ends = [points[0], *points, points[-1]]
    path = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for (ax, ay), (bx, by), (cx, cy), (dx, dy) in zip(ends, ends[1:], ends[2:], ends[3:]):
        path += f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} {cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}"
    return path


def ticket(c, w, h, ink):
    """The garments along the top, each on a thread that wanders down, among the others, to its mark."""
    c.cast(rect(8, 8, w - 16, h - 16, 6), 6)
    c.solid(rect(8, 8, w - 16, h - 16, 6), PARCHMENT, 3, 3)
    c.solid(circle(w / 2, h * 0.06, w * 0.04), dark(PARCHMENT, 0.4), 2, 2, sunken=True)
    top, bottom = h * 0.3, h * 0.76
    for i, (name, mark) in enumerate(TICKET):
        draw, colour = GARMENTS[name]
        x = w * (0.2 + 0.2 * i)
        draw(c, x, h * 0.18, min(w / 560, h / 640), colour)
        end = w * (0.2 + 0.2 * MARKS.index(mark))
        passes = [(x, top), *((w * u, top + (bottom - top) * (k + 1) / 3) for k, u in enumerate(SWINGS[i])), (end, bottom)]
        c.line(smooth(passes), INK, ink * 0.7)
        c.fill(circle(x, top, ink * 1.1), INK)
    for i, mark in enumerate(MARKS):
        x = w * (0.2 + 0.2 * i)
        c.fill(circle(x, bottom, ink * 1.1), INK)
        c.symbol(mark, x, h * 0.86, h * 0.1, INK, ink * 0.5)


@picture("rooms/f_5/ticket.svg", 90, 120)
def ticket_small(c):
    ticket(c, 90, 120, 2)


@picture("rooms/f_5/ticket_big.svg", 600, 440)
def ticket_big(c):
    ticket(c, 600, 440, 5)


@picture("rooms/f_5/press.svg", 360, 600, open_=False)
@picture("rooms/f_5/press_open.svg", 360, 600, open_=True)
def linen_press(c, open_):
    c.shadow(180, 592, 166, 10)
    c.solid(rect(20, 20, 320, 570, 12), PRESS, 8)
    c.solid(rect(20, 20, 320, 44, 12), light(PRESS, 0.15), 6, 3)
    if open_:
        c.solid(rect(44, 84, 272, 480, 6), dark("#4a4050", 0.3), 4, 3, sunken=True)
        for y in (220, 360, 500):
            c.solid(rect(44, y, 272, 14, 3), OAK, 3, 3)
            for i, colour in enumerate((WHITE, light(SKY, 0.3), CREAM)):
                c.solid(rect(64 + i * 82, y - 50, 72, 50, 6), colour, 3, 3)
        c.solid("M44 84L0 100L0 580L44 560Z", light(PRESS, 0.1), 4, 3)
        return
    for x in (44, 184):
        c.solid(rect(x, 84, 132, 480, 8), light(PRESS, 0.08), 5, 3)
        c.line(rect(x + 18, 110, 96, 190, 8) + rect(x + 18, 340, 96, 190, 8), dark(PRESS, 0.3), 4)
    # The press's safe plate: three lamps over two rows of five marked keys.
    c.solid(rect(100, 276, 160, 92, 8), BRASS, 4, 3)
    for lamp in range(3):
        c.flat(circle(156 + lamp * 24, 290, 6), IRON, 2)
    for i in range(10):
        c.solid(circle(120 + (i % 5) * 30, 316 + (i // 5) * 30, 11), CREAM, 2, 2)


@picture("rooms/f_5/mangle.svg", 440, 400, handle=False, sheet=False)
@picture("rooms/f_5/mangle_handle.svg", 440, 400, handle=True, sheet=False)
@picture("rooms/f_5/mangle_sheet.svg", 440, 400, handle=True, sheet=True)
def mangle(c, handle, sheet):
    """The mangle: two wooden rollers in an iron frame on a stand; its big wheel wants a handle."""
    iron = dark(IRON, 0.1)
    c.shadow(200, 392, 170, 10)
    for x in (70, 330):
        c.line(f"M{x} 150L{x - 30} 390M{x} 150L{x + 30} 390", iron, 14)
    c.solid(rect(40, 250, 320, 20, 6), OAK, 4, 3)
    c.solid(rect(60, 70, 280, 110, 14), iron, 6, 3)
    for y in (100, 150):
        c.solid(rect(80, y - 20, 240, 40, 20), PINE, 4, 3)
    c.solid(circle(360, 125, 62), iron, 5, 3)
    c.line("".join(f"M360 125L{360 + 52 * math.cos(math.radians(a)):.0f} {125 + 52 * math.sin(math.radians(a)):.0f}" for a in range(0, 360, 60)), iron, 8)
    c.solid(circle(360, 125, 14), BRASS, 3, 3)
    if handle:
        c.line("M360 125L400 60", WALNUT, 12)
        c.solid(circle(400, 60, 14), PINE, 3, 3)
    if sheet:
        c.solid("M90 170H310L330 262Q200 292 70 262Z", WHITE, 4, 3)
        embroidery(c, 200, 224, 0.34, 3)


@picture("rooms/f_5/boiler.svg", 400, 400, state="shut")
@picture("rooms/f_5/boiler_loose.svg", 400, 400, state="loose")
@picture("rooms/f_5/boiler_set.svg", 400, 400, state="set")
@picture("rooms/f_5/boiler_open.svg", 400, 400, state="open")
def boiler(c, state):
    """The copper: a round boiler on a brick firebox, three linked valves on its front."""
    c.shadow(200, 392, 170, 10)
    c.solid(rect(40, 220, 320, 170, 10), "#9a4a33", 6, 3)
    c.solid(arch(150, 290, 100, 90, 40), dark(IRON, 0.3), 4, 3)
    c.glow(200, 350, 40, 20, ORANGE, 0.6)
    c.solid(ellipse(200, 130, 150, 100), COPPER, 8, 3)
    c.shine(arc(200, 130, 120, 200, 250), 8)
    if state == "open":
        c.solid(ellipse(200, 42, 150, 30), dark(COPPER, 0.5), 4, 3, sunken=True)
        c.solid("M60 30L110 0L130 10L80 40Z", light(COPPER, 0.1), 4, 3)
    else:
        c.solid(ellipse(200, 40, 150, 30), light(COPPER, 0.15), 5, 3)
        c.solid(circle(200, 26, 14), BRASS, 3, 3)
    for i, x in enumerate((130, 200, 270)):
        c.solid(circle(x, 150, 24), CREAM, 3, 3)
        up = state in ("set", "open")
        # As the close-up deals them: the left valve points left, the middle up, the right right.
        tip = polar(x, 150, 18, -90 if up else (180, -90, 0)[i])
        c.line(f"M{x} 150L{tip[0]:.1f} {tip[1]:.1f}", RED, 5)
        c.solid(circle(x, 150, 5), BRASS, 2, 2)
    if state == "shut":
        c.solid(rect(176, 190, 48, 26, 5), IRON, 3, 3)
        c.screw(200, 203, 8, STEEL)
    elif state == "loose":
        c.solid(rect(176, 190, 48, 26, 5), dark(COPPER, 0.3), 2, 2, sunken=True)


@picture("rooms/f_5/tub.svg", 300, 220)
def tub(c):
    """A zinc washtub with its washboard and a cake of soap."""
    c.shadow(150, 210, 130, 8)
    c.solid("M20 70H280L256 206H44Z", STEEL, 6, 3)
    c.line("M30 110H270M36 150H264", dark(STEEL, 0.2), 4)
    c.fill(ellipse(150, 70, 130, 14), light(SKY, 0.3))
    with c.at(210, 60, 12):
        c.solid(rect(-40, -70, 80, 130, 6), OAK, 4, 3)
        c.solid(rect(-30, -50, 60, 90, 4), SILVER, 3, 3)
        c.line("".join(f"M-30 {y}H30" for y in range(-44, 40, 10)), dark(SILVER, 0.3), 3)
    c.solid(rect(60, 46, 50, 26, 6), ROSE, 3, 3)


# The figures that the mending box's frame wants, as the sheet shows them stitched: a diamond of
# four threads and a star of two triangles, each with a knot wherever the frame has a pin.
DIAMOND = ((0, -120), (130, 0), (0, 120), (-130, 0))
STAR = [polar(0, 0, 125, -90 + 60 * i) for i in range(6)]


def embroidery(c, x, y, scale, width):
    """The sheet's two figures side by side about (x, y), in red thread."""
    thread = "#b8343a"
    with c.at(x - 170 * scale, y, scale=scale):
        c.line(polygon(DIAMOND), thread, width / scale)
        for (ax, ay), (bx, by) in zip(DIAMOND, DIAMOND[1:] + DIAMOND[:1]):
            for t in (0, 0.5):
                c.fill(circle(ax + (bx - ax) * t, ay + (by - ay) * t, 2.2 * width / scale), thread)
    with c.at(x + 170 * scale, y, scale=scale):
        for first in (0, 1):
            corners = STAR[first::2]
            c.line(polygon(corners), thread, width / scale)
        for i in range(6):
            c.fill(circle(*STAR[i], 2.2 * width / scale), thread)
            c.fill(circle(*polar(0, 0, 125 / 3 ** 0.5, -60 + 60 * i), 2.2 * width / scale), thread)


@picture("rooms/f_5/sheet_big.svg", 560, 340)
def sheet_big(c):
    """The sheet from the mangle, laid out: the two figures worked in red."""
    c.cast(rect(10, 10, 540, 320, 8), 8)
    c.solid(rect(10, 10, 540, 320, 8), WHITE, 5, 3)
    c.line("M30 300H530M30 40H530", LINEN, 3, 0.8)
    embroidery(c, 280, 170, 0.8, 5)


def needle(c, x, y, scale):
    with c.at(x, y, -35, scale):
        c.line("M-60 0H60", INK, 9)
        c.line("M-60 0H60", SILVER, 5)
        c.line("M40 0H56", INK, 3)
        c.line("M-56 0Q-90 30-70 60Q-50 80-30 60", "#b8343a", 4)


@picture("rooms/f_5/needle.svg", 140, 140)
def needle_item(c):
    """The laundress's needle, still threaded with red."""
    needle(c, 80, 60, 0.9)


@picture("rooms/f_5/mending_box.svg", 300, 260, state="shut")
@picture("rooms/f_5/mending_box_needle.svg", 300, 260, state="needle")
@picture("rooms/f_5/mending_box_open.svg", 300, 260, state="open")
def mending_box(c, state):
    """The mending box, whose lid is an embroidery frame of bare linen stuck with pins."""
    c.shadow(150, 252, 130, 9)
    c.solid(rect(24, 120, 252, 130, 12), WALNUT, 6, 3)
    c.grain(36, 132, 228, 106, WALNUT)
    c.solid(rect(120, 150, 60, 30, 6), BRASS, 3, 3)
    if state == "open":
        c.solid("M24 124L50 20H250L276 124Z", light(WALNUT, 0.1), 5, 3)
        c.solid(ellipse(150, 72, 84, 40), LINEN, 3, 3)
        c.solid(rect(34, 112, 232, 20, 6), dark(WALNUT, 0.5), 3, 3, sunken=True)
        for x, colour in ((80, RED), (220, SKY)):
            c.solid(rect(x - 14, 96, 28, 22, 4), colour, 3, 3)
        return
    c.solid(rect(16, 92, 268, 40, 12), light(WALNUT, 0.12), 5, 3)
    c.solid(ellipse(150, 86, 104, 34), OAK, 5, 3)
    c.solid(ellipse(150, 86, 90, 26), LINEN, 3, 3)
    for px, py in ((-60, 0), (60, 0), (0, -18), (0, 18), (-30, -10), (30, 10), (30, -10), (-30, 10)):
        c.fill(circle(150 + px, 86 + py, 3), STEEL)
    if state == "needle":
        needle(c, 200, 72, 0.45)
