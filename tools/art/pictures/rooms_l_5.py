"""The burial chamber: a collector's cabinet of clocks under a linen shroud, the great sarcophagus whose
lid is a puzzle of carved blocks, a strongbox inside it with two dials, an inscription of two numbers
in the old signs, and the tablet that says what the signs are worth.

Draw it with tools/art/draw.py rooms/l_5/ and commit both."""

from kit import *
from pictures import wing_l, wings

# The inscription's two numbers, each with its sign: tens as heel-bones, ones as strokes.
NUMBERS = (("sun", wing_l.TOMB_RED, 23), ("moon", wing_l.LAPIS, 41))
LINEN = "#efe6d2"
CEDAR = "#8c5430"


def heel(c, x, y, size=1):
    """The sign for ten: an arch like a heel-bone."""
    c.line(f"M{x - 14 * size} {y + 22 * size}V{y}A{14 * size} {16 * size} 0 0 1 {x + 14 * size} {y}V{y + 22 * size}", INK, 7 * size)


def stroke(c, x, y, size=1):
    c.line(f"M{x} {y - 10 * size}V{y + 22 * size}", INK, 7 * size)


def number(c, x, y, value, size=1):
    """A number in the old signs, tens first, from x to the right."""
    for k in range(value // 10):
        heel(c, x + 40 * size * k, y, size)
    x += 40 * size * (value // 10)
    for k in range(value % 10):
        stroke(c, x + 20 * size * k, y, size)


@picture("rooms/l_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_l.skin(c)
    # A starred vault painted over the middle of the chamber, with the sky goddess's arch.
    c.fill(rect(700, 236, 1600, 150), MIDNIGHT, 0.9)
    c.fill(wings.stamp(wings.SPARKLE, [(x + 45 * (y // 330), y) for x in range(740, 2260, 90) for y in (270, 330)]), GOLD, 0.8)
    c.line("M700 386H2300", wing_l.TOMB_OCHRE, 8)
    # A bier's painted frieze of mourners behind the sarcophagus, clear of the right-hand torch.
    for k, x in enumerate(range(1000, 1501, 125)):
        c.flat(circle(x, 520, 16), "#a5653c", 2.5, dark(wing_l.SANDSTONE, 0.7))
        c.flat(f"M{x - 18} 540h36l14 120h-64z", (LINEN, "#cfe0ef")[k % 2], 2.5, dark(wing_l.SANDSTONE, 0.7))
        c.line(f"M{x - 10} 548L{x - 30} 500M{x + 10} 548L{x + 30} 500", "#a5653c", 7)
    for u in (wings.px(-9.8, 0)[0], wings.px(0.75, 0)[0]):
        wing_l.sconce(c, u, 470)


def cabinet(c, open_):
    """A cedar cabinet with four clock faces behind glass; open, its drawer stands out."""
    c.shadow(180, 392, 160, 12)
    c.solid(rect(30, 30, 300, 350, 10), CEDAR, 8)
    c.grain(40, 40, 280, 330, CEDAR, True)
    c.solid(rect(50, 50, 260, 200, 8), GLASS, 4, 3, sunken=True)
    for k in range(4):
        x, y = 115 + 130 * (k % 2), 100 + 100 * (k // 2)
        c.solid(circle(x, y, 38), CREAM, outline=3)
        c.line(f"M{x} {y}V{y - 26}M{x} {y}L{x + 16} {y + 8}", INK, 4)
    c.shine("M70 240L140 60", 6, 0.5)
    if open_:
        c.solid(rect(60, 280, 240, 70, 6), "#2a1d18", 3, 3, sunken=True)
        c.solid(rect(50, 320, 260, 60, 6), light(CEDAR, 0.08), 6, 3)
    else:
        c.solid(rect(60, 280, 240, 70, 6), light(CEDAR, 0.06), 5, 3)
        c.solid(circle(180, 315, 10), GOLD, outline=2.5)


picture("rooms/l_5/cabinet.svg", 360, 400, open_=False)(cabinet)
picture("rooms/l_5/cabinet_open.svg", 360, 400, open_=True)(cabinet)


@picture("rooms/l_5/shroud.svg", 400, 440)
def shroud(c):
    """A linen shroud thrown over the cabinet."""
    c.solid("M20 60Q200-10 380 60L396 420Q300 440 200 424Q100 440 4 420Z", LINEN, 7)
    c.line("M80 80Q70 260 90 410M200 40Q190 240 200 420M320 80Q330 260 310 410", dark(LINEN, 0.2), 4)
    c.line("M30 400Q200 380 370 400", wing_l.LAPIS, 6)


@picture("rooms/l_5/seal.svg", 150, 130)
def seal(c):
    """A scarab seal of lapis, flat on its underside."""
    c.shadow(75, 120, 56, 8)
    c.solid(ellipse(75, 70, 58, 46), wing_l.LAPIS, 8)
    c.line("M75 26V114M24 64Q75 50 126 64", INK, 4)
    c.solid(ellipse(75, 24, 22, 12), dark(wing_l.LAPIS, 0.3), 3, 3)
    c.shine(arc(60, 56, 28, 200, 250), 5, 0.7)


def sarcophagus(c, state):
    """The great sarcophagus on its bier, its lid carved in blocks; open, the lid stands aside."""
    c.shadow(400, 388, 380, 16)
    c.solid(rect(30, 300, 740, 80, 8), dark(wing_l.SANDSTONE, 0.1), 7)
    for x in (60, 700):
        c.solid(rect(x, 300, 40, 86, 4), wing_l.TOMB_OCHRE, 5, 3)
    c.solid(rect(60, 150, 680, 160, 12), wing_l.SANDSTONE, 8)
    c.line("M80 190H720M80 270H720", wing_l.LAPIS, 6)
    c.solid(circle(640, 230, 30), "#2a1d18" if state == "bare" else wing_l.LAPIS, 4, 3, sunken=state == "bare")
    if state == "open":
        c.solid(rect(80, 160, 640, 60, 8), "#1f1612", 3, 3, sunken=True)
        with c.at(-120, -30, -8):
            c.solid(rect(120, 110, 520, 60, 10), light(wing_l.SANDSTONE, 0.05), 6)
        c.solid(rect(280, 120, 180, 70, 8), dark(BRASS, 0.15), 5, 3)
        for k in range(2):
            c.solid(circle(335 + 70 * k, 155, 20), CREAM, outline=3)
    else:
        c.solid(rect(50, 110, 700, 60, 10), light(wing_l.SANDSTONE, 0.05), 7)
        for k in range(8):
            c.solid(rect(160 + 56 * k, 118, 48, 44, 6), light(wing_l.SANDSTONE, 0.12), 3, 2.5)
        c.solid(rect(216, 118, 104, 44, 6), GOLD, 3, 2.5)
        if state == "sealed":
            c.glow(640, 230, 60, 50, GOLD, 0.4)


picture("rooms/l_5/sarcophagus.svg", 800, 400, state="bare")(sarcophagus)
picture("rooms/l_5/sarcophagus_sealed.svg", 800, 400, state="sealed")(sarcophagus)
picture("rooms/l_5/sarcophagus_open.svg", 800, 400, state="open")(sarcophagus)


@picture("rooms/l_5/strongbox_front.svg", 1000, 560)
def strongbox_front(c):
    c.solid(rect(10, 10, 980, 540, 16), dark(BRASS, 0.15), 8)
    for x, y in ((50, 50), (950, 50), (50, 510), (950, 510)):
        c.rivet(x, y, 12, light(BRASS, 0.2))
    wing_l.winged_sun(c, 500, 70, 230)


def inscription(c):
    """Two lines cut in the wall: a sign, and its number in the old signs."""
    c.solid(rect(10, 10, 420, 220, 10), light(wing_l.SANDSTONE, 0.1), 7)
    c.line(rect(22, 22, 396, 196, 6), wing_l.TOMB_RED, 5)
    for row, (sign, colour, value) in enumerate(NUMBERS):
        y = 80 + row * 90
        c.symbol(sign, 70, y, 56, colour, 2.5)
        number(c, 130, y - 10, value)


picture("rooms/l_5/inscription.svg", 440, 240)(inscription)


@picture("rooms/l_5/legend.svg", 300, 200)
def legend(c):
    """The scribe's tablet: one heel-bone is worth ten strokes."""
    c.solid(rect(10, 10, 280, 180, 10), "#e4dccb", 7)
    heel(c, 60, 80, 1.3)
    c.line("M110 100H140M110 112H140", INK, 5)
    for k in range(10):
        stroke(c, 160 + 12 * k, 92, 0.8)
    stroke(c, 60, 150, 1)
    c.line("M110 156H140M110 168H140", INK, 5)
    stroke(c, 160, 150, 0.8)


@picture("rooms/l_5/falcon.svg", 200, 320)
def falcon(c):
    """A falcon of gilded wood on a pedestal."""
    c.shadow(100, 310, 70, 9)
    c.solid(rect(40, 200, 120, 110, 6), wing_l.SANDSTONE, 6)
    c.line("M50 230H150", wing_l.LAPIS, 5)
    c.solid("M60 200Q50 120 90 80Q110 40 140 60L150 74L126 84Q140 140 130 200Z", GOLD, 7)
    c.fill(circle(128, 68, 5), INK)
    c.line("M120 90Q100 130 110 190", dark(GOLD, 0.4), 4)
