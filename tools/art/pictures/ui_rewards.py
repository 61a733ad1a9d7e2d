"""Coins, tokens, packs, the prize wheel, and the light that celebrates them."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, circle, dark, light, polar, rect

from .ui_icons import PLAIN, bulb, plain_icon
from .ui_style import ACCENT, DANGER, PAPER, WOOD, medallion, metal, sector, twinkle, ui

VIOLET = "#8a569c"


def coin(c, x, y, radius, turn=0):
    with c.at(x, y, turn, radius / 54):
        pen = min(7, 3.6 * 54 / radius + 0.8)
        c.flat(k.ellipse(2, 3, 54, 54), dark(BRASS, 0.2), pen)
        c.solid(circle(-1, -2, 52), GOLD, 3, pen)
        c.solid(circle(-1, -2, 39), "#eeb136", 3, 2.5, dark(BRASS, 0.4), sunken=True)
        c.fill(k.cog(1, 1, 28, 8) + circle(1, 1, 10), dark(BRASS, 0.3))
        c.fill(k.cog(-1, -2, 28, 8) + circle(-1, -2, 10), light(GOLD, 0.55))


def stack(c, x, y, count):
    for i in range(count):
        with c.at(x + c.random.uniform(-3, 3), y - i * 14):
            c.flat("M-38 -14V0A38 14 0 0 0 38 0V-14Z", BRASS, 3.5)
            c.line("M-27 2v5M-14 5v5M0 6v5M14 5v5M27 2v5", dark(BRASS, 0.35), 2)
            c.flat(k.ellipse(0, -14, 38, 14), light(GOLD, 0.2), 3.5)
            if i == count - 1:
                c.line(k.ellipse(0, -14, 25, 8), BRASS, 3)


def token(c, x, y, radius, kind, turn=0):
    with c.at(x, y, turn, radius / 58):
        medallion(c, 0, 0, 58, ACCENT if kind == "hint" else VIOLET)
        with c.at(scale=0.68):
            if kind == "hint":
                bulb(c)
            else:
                plain_icon(c, *PLAIN["skip"][:2])


def glints(c):
    for x, y, size in ((38, 70, 15), (220, 52, 19), (232, 112, 9)):
        twinkle(c, x, y, size + 4, BRASS)
        twinkle(c, x, y, size - 2)


def sack(c, colour):
    c.solid("M88 92L68 46Q90 30 106 44Q128 26 150 44Q168 30 188 46L168 92Z", colour, 7)
    c.solid("M92 86C30 124 22 226 92 228H164C234 226 226 124 164 86Z", colour, 16)
    c.line("M104 98Q92 112 88 126M152 98Q164 112 168 126M108 52L114 80M148 52L142 80", dark(colour))
    c.tube("M88 86Q128 98 168 86M160 90Q186 92 192 116", k.PINE, 8, 3.5)


def chest(c, colour, treasure):
    c.solid("M46 128L34 62Q36 28 72 28H184Q220 28 222 62L210 128Z", BRASS, 5)
    c.flat("M58 124L48 64Q50 42 74 42H182Q206 42 208 64L198 124Z", dark(colour, 0.45), 3)
    c.glow(128, 104, 110, 84, opacity=0.9)
    treasure()
    c.solid(rect(38, 138, 180, 88, 8), colour, 9)
    c.line("M42 176H214M42 200H214", dark(colour, 0.4), 2.5)
    for x in (34, 198):
        c.solid(rect(x, 138, 24, 92, 5), BRASS, 4, 3.5)
        c.rivet(x + 12, 176, 4, GOLD)
        c.rivet(x + 12, 212, 4, GOLD)
    c.solid(rect(30, 132, 196, 22, 6), GOLD, 5)
    c.solid("M106 140H150V176Q150 194 128 200Q106 194 106 176Z", GOLD, 4)
    c.symbol("keyhole", 128, 168, 28)


def heap(c):
    for x, y in ((128, 90), (96, 104), (160, 102), (68, 126), (188, 126), (110, 128), (148, 128)):
        coin(c, x, y, 23, x * 7)


@ui("coin", 128, 128)
def single_coin(c):
    coin(c, 63, 63, 56)


@ui("hint_token", 128, 128, kind="hint")
@ui("skip_token", 128, 128, kind="skip")
def single_token(c, kind):
    token(c, 64, 64, 60, kind)


@ui("coins_1", 256, 256, size=1)
@ui("coins_2", 256, 256, size=2)
@ui("coins_3", 256, 256, size=3)
@ui("coins_4", 256, 256, size=4)
def coins(c, size):
    c.shadow(128, 224, 96 if size == 1 else 120, 20)
    if size == 1:
        stack(c, 98, 204, 5)
        coin(c, 160, 182, 42)
    elif size == 2:
        for x, y, count in ((126, 180, 8), (62, 200, 5), (194, 198, 6)):
            stack(c, x, y, count)
        coin(c, 128, 190, 42)
    elif size == 3:
        sack(c, "#b9814a")
        coin(c, 124, 166, 38)
        stack(c, 204, 222, 3)
        stack(c, 50, 224, 1)
    else:
        chest(c, k.WALNUT, lambda: heap(c))
    glints(c)


@ui("hints_1", 256, 256, kind="hint", size=1)
@ui("hints_2", 256, 256, kind="hint", size=2)
@ui("hints_3", 256, 256, kind="hint", size=3)
@ui("skips_1", 256, 256, kind="skip", size=1)
@ui("skips_2", 256, 256, kind="skip", size=2)
@ui("skips_3", 256, 256, kind="skip", size=3)
def pack(c, kind, size):
    colour = ACCENT if kind == "hint" else VIOLET
    c.shadow(128, 224, 116, 20)
    if size == 1:
        for x, y, radius, turn in ((68, 150, 52, -20), (188, 150, 52, 20), (128, 160, 66, 0)):
            token(c, x, y, radius, kind, turn)
    elif size == 2:
        sack(c, dark(colour, 0.1))
        for x, y, radius, turn in ((124, 164, 46, 0), (206, 204, 32, 16), (46, 208, 27, -16)):
            token(c, x, y, radius, kind, turn)
    else:
        places = ((80, 112, 36, -18), (176, 112, 36, 18), (128, 92, 44, 0))
        chest(c, colour, lambda: [token(c, x, y, r, kind, turn) for x, y, r, turn in places])
    glints(c)


@ui("offer_chest", 512, 512)
def offer_chest(c):
    def treasure():
        token(c, 90, 84, 36, "hint", -16)
        token(c, 166, 84, 36, "skip", 14)
        for x, y in ((64, 128), (192, 128), (128, 114), (98, 132), (158, 132)):
            coin(c, x, y, 21, x * 7)

    with c.at(scale=2):
        c.shadow(128, 228, 124, 18)
        chest(c, "#a83c36", treasure)
        coin(c, 40, 222, 20)
        coin(c, 204, 228, 17)
        coin(c, 228, 216, 20)
        glints(c)


@ui("wheel_face", 680, 680)
def wheel_face(c):
    """Field i lies 45 i to 45 (i + 1) degrees clockwise from the top."""
    for i in range(8):
        colour = (ACCENT, PAPER, DANGER, PAPER, VIOLET, PAPER, k.ORANGE, PAPER)[i]
        shade = dark(colour, 0.2) if colour != PAPER else "#e2c48c"
        paint = c.radial(340, 340, 336, (0.1, shade), (0.6, colour), (0.88, colour), (1, shade))
        c.fill(sector(340, 340, 336, i * 45 - 90, i * 45 - 45), paint)
    for i in range(8):
        spoke = k.polyline([(340, 340), polar(340, 340, 332, i * 45)])
        c.line(spoke, INK, 11)
        c.line(spoke, GOLD, 5)
        c.rivet(*polar(340, 340, 304, i * 45), 10, GOLD)
    c.line(circle(340, 340, 336), INK, 4)


@ui("wheel_rim", 800, 800)
def wheel_rim(c):
    c.line(circle(400, 400, 322), INK, 16, 0.18)
    c.solid(k.cog(400, 400, 396, 40) + circle(400, 400, 340), BRASS, 3)
    c.line(circle(400, 400, 349), INK, 56)
    c.line(circle(400, 400, 349), metal(c, 20, 780, GOLD), 48)
    c.line(circle(400, 400, 350), INK, 36)
    c.line(circle(400, 400, 350), WOOD, 31)
    for i in range(24):
        x, y = polar(400, 400, 350, i * 15 + 7.5)
        c.glow(x, y, 26, opacity=0.7)
        c.rivet(x, y, 9, k.LAMPLIGHT)


@ui("wheel_hub", 170, 170)
def wheel_hub(c):
    c.solid(k.cog(85, 85, 80, 12), BRASS, 3)
    medallion(c, 85, 85, 58, ACCENT)
    c.symbol("keyhole", 85, 85, 58, GOLD, 3)


@ui("wheel_pointer", 100, 140, pivot=(50, 44))
def wheel_pointer(c):
    shape = "M50 130C38 100 12 74 12 44A38 38 0 0 1 88 44C88 74 62 100 50 130Z"
    c.cast(shape, 7)
    c.solid(shape, GOLD, 7, 5)
    c.solid(circle(50, 44, 21), DANGER, 5, 3.5)
    c.fill(circle(43, 37, 5), WHITE, 0.8)


@ui("rays", 768, 768)
def rays(c):
    paint = c.radial(384, 384, 384, (0, "#fff3c0", 0.95), (0.45, "#ffd45e", 0.6), (1, GOLD, 0))
    for i in range(16):
        half = 3.5 if i % 2 else 6.5
        c.fill(sector(384, 384, 384, i * 22.5 - half, i * 22.5 + half), paint)
    c.glow(384, 384, 240, opacity=0.8)


@ui("glow", 256, 256)
def glow(c):
    c.glow(128, 128, 128, colour="#ffffff", opacity=1)


@ui("sparkle", 96, 96)
def sparkle(c):
    c.glow(48, 48, 44, colour=GOLD, opacity=0.7)
    twinkle(c, 48, 48, 46, k.LAMPLIGHT)
    twinkle(c, 48, 48, 30)


@ui("sparkles", 512, 512)
def sparkles(c):
    for i in range(14):
        x, y = polar(256, 256, c.random.uniform(150, 226), i * 360 / 14)
        size = c.random.uniform(9, 26)
        twinkle(c, x, y, size, GOLD)
        twinkle(c, x, y, size * 0.6)
