"""Keypads and safes: plates, number wheels, keys, lamps and a dial."""

from kit import *

SHAPES = ("star", "moon", "sun", "heart", "drop", "leaf", "crown", "bell", "diamond", "bolt")
SHADE = "#24140f"


def part(file, width, height, **arguments):
    return picture(f"puzzles/keypads/{file}.svg", width, height, **arguments)


# Symbols are white, so that a template can tint them.
def digit(c, name):
    c.text(name, 60, 60, 90, "#ffffff", 15)


def shape(c, name):
    c.symbol(name, 60, 60, 100, "#ffffff")


for symbol in "0123456789":
    part(f"symbols/{symbol}", 120, 120, name=symbol)(digit)
for symbol in SHAPES:
    part(f"symbols/{symbol}", 120, 120, name=symbol)(shape)


@part("symbols/confirm", 120, 120)
def confirm(c):
    c.line("M20 64L48 92L100 28", "#ffffff", 18)


@part("symbols/reset", 120, 120)
def reset(c):
    c.line(arc(60, 62, 38, -130, 160), "#ffffff", 15)
    c.fill("M14 52L20 10L56 44Z", "#ffffff")


def corners(c, inset):
    return [(x, y) for x in (inset, c.width - inset) for y in (inset, c.height - inset)]


@part("plate", 300, 300)
def plate(c):
    c.attributes["data-border"] = "90 90 90 90"
    body = rect(12, 12, 276, 276, 34)
    c.cast(body, 10)
    c.solid(body, BRASS, 11)
    c.line(rect(32, 32, 236, 236, 20), light(BRASS, 0.45), 3)
    c.line(rect(30, 30, 236, 236, 20), dark(BRASS, 0.4), 3)
    for x, y in corners(c, 54):
        c.screw(x, y, 11, GOLD, c.random.uniform(0, 180))


def door_face(c, rim=dark(FOREST, 0.3), face=FOREST, trim=GOLD, rivets=STEEL, corner=None):
    """A safe door's face, 1000 by 590, that a keypad's parts stand on: a `face` inside a `rim`
    studded with `rivets`, a `trim` line round it, two hinges on the left and, at the top corners,
    scrolls or whatever `corner(c, x, y, flip)` draws there instead."""
    body = rect(10, 10, 980, 570, 30)
    c.cast(body, 9)
    c.solid(body, rim, 12)
    c.solid(rect(40, 38, 920, 514, 18), face, 9)
    c.glow(380, 190, 330, 145, light(face, 0.4), 0.4)
    c.line(rect(60, 58, 880, 474, 12), trim, 3, 0.85)
    for x, y in corners(c, 25):
        c.rivet(x + (9 if x < 500 else -9), y + (4 if y < 300 else -4), 6, rivets)
    for x in range(140, 900, 103):
        for y in (24, 566):
            c.rivet(x, y, 5, rivets)
    for x, flip in ((72, False), (928, True)):
        if corner:
            corner(c, x, 70, flip)
            continue
        with c.at(x, 70, flip=flip):
            c.line("M0 58Q0 0 58 0M14 44C14 10 50 8 46 28C43 40 28 36 32 27", trim, 3, 0.85)
    for y in (170, 360):
        c.solid(rect(14, y, 40, 70, 12), BRASS, 7)
        c.line(f"M16 {y + 24}h36M16 {y + 46}h36", INK, 2.5)


@part("safe_door", 1000, 590)
def safe_door(c):
    door_face(c)


@part("drum", 170, 220)
def drum(c):
    c.fill(rect(8, 8, 154, 204, 10), CREAM)
    for x in (10, 142):
        c.fill(rect(x, 10, 18, 200), BRASS)
        ridges = (110 + 100 * math.sin(math.radians(angle)) for angle in range(-80, 81, 10))
        c.line("".join(f"M{x} {y:.1f}h18" for y in ridges), dark(BRASS, 0.5), 2.5)
    c.line("M28 10V210M142 10V210", INK, 2.5)


@part("drum_window", 170, 220)
def drum_window(c):
    curve = ((0, 0.8), (0.12, 0.4), (0.3, 0), (0.66, 0), (0.88, 0.45), (1, 0.85))
    c.fill(rect(10, 10, 150, 200), c.linear(0, 10, 0, 210, *((t, SHADE, a) for t, a in curve)))
    c.fill(rect(10, 58, 150, 12), WHITE, 0.22)
    c.flat(rect(2, 2, 166, 216, 16) + rect(11, 11, 148, 198, 9), dark(BRASS, 0.35), 3)


@part("key", 160, 160)
@part("key_down", 160, 160, down=True)
def key(c, down=False):
    c.cast(circle(80, 80, 71), 6)
    c.solid(circle(80, 80, 71), BRASS, 7)
    c.solid(circle(80, 80, 57), dark(CREAM, 0.25) if down else CREAM, 7, 3, sunken=down)
    if not down:
        c.shine(arc(80, 80, 45, 205, 250), 4, 0.9)


@part("key_light", 200, 200)
def key_light(c):
    halo = ((0.6, "#ffffff", 0), (0.72, "#ffffff", 0.6), (1, "#ffffff", 0))
    c.fill(circle(100, 100, 100), c.radial(100, 100, 100, *halo))
    c.fill(circle(100, 100, 55), c.radial(92, 90, 66, "#ffffff", "#d8d8d8"))


@part("field", 120, 130)
def field(c):
    c.solid(rect(3, 3, 114, 124, 14), BRASS, 5)
    c.solid(rect(14, 14, 92, 102, 8), dark(EBONY, 0.4), 5, 3, sunken=True)


@part("lamp", 140, 140, colour=IRON)
@part("lamp_red", 140, 140, colour="#ff5340", lit=True)
@part("lamp_green", 140, 140, colour="#7be05a", lit=True)
def lamp(c, colour, lit=False):
    c.solid(circle(70, 70, 35), BRASS, 5)
    c.flat(circle(70, 70, 24), c.radial(64, 62, 32, light(colour, 0.6 if lit else 0.2), colour), 3)
    c.shine(arc(70, 70, 16, 200, 260))
    if lit:
        c.glow(70, 70, 70, colour=colour, opacity=0.55)


@part("dial_face", 460, 460)
def dial_face(c):
    c.cast(circle(230, 230, 218), 8)
    c.solid(circle(230, 230, 218), BRASS, 9)
    c.solid(circle(230, 230, 200), CREAM, 7, 3, sunken=True)
    for tick in range(60):
        reach, width = (176, 4) if tick % 5 == 0 else (184, 2)
        c.line(polyline(polar(230, 230, r, tick * 6) for r in (reach, 193)), INK, width)
    for hour in range(1, 13):
        quarter = hour % 3 == 0
        x, y = polar(230, 230, 149, hour * 30 - 90)
        c.text(hour, x, y, 32 if quarter else 22, RED if quarter else INK, spacing=7.6)


@part("dial_knob", 260, 260)
def dial_knob(c):
    c.flat("M130 4L152 44H108Z", RED)
    c.solid(cog(130, 130, 102, 30), STEEL, 3, 3)
    c.solid(circle(130, 130, 80), IRON, 8, 3)
    c.solid(rect(110, 42, 40, 176, 20), BRASS, 8)
    c.line("M130 60V104", RED, 8)
    c.screw(130, 130, 11, GOLD)
