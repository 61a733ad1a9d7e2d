"""The game's name in brass lettering, and its window icon."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, circle, dark, light, rect

from .ui_style import ACCENT, dial, key, metal, twinkle, ui

# Pen strokes about each letter's left end of the baseline, and where that point stands.
LETTERS = (
    (92, 4, "M-26 -196H28M0 -196V0M-26 0H100V-30"),
    (240, 0, "M92 -108V-18Q92 0 110 0M92 -55C92 -126 0 -126 0 -54C0 18 92 18 92 -55"),
    (384, -5, "M24 -162V-34Q24 8 68 -3M-4 -108H64"),
    (490, -8, "M80 -92C48 -128 0 -106 0 -54C0 0 50 16 82 -16"),
    (622, -8, "M-20 -184H0V0M0 -58C8 -124 84 -124 84 -66V-18Q84 0 100 0"),
    (770, -5, "M0 -152V0M72 -108L2 -46M34 -68L72 -10Q78 0 90 0" + circle(0, -188, 35)),
    (892, 0, "M4 -52H88C92 -128 0 -126 0 -54C0 4 54 14 84 -12"),
    (1026, 4, "M-6 -108H2L48 -6M96 -108L42 30Q28 66 -4 58"),
)


def lettering(c, paint, width, dx=0, dy=0, opacity=1):
    for x, y, strokes in LETTERS:
        with c.at(x + dx, 290 + y + dy):
            c.line(strokes, paint, width, opacity)


def long_key(c):
    c.solid("M846 378V446H874V424H894V446H922V414H942V378Z", BRASS, 5, 6)
    c.solid(rect(230, 364, 736, 28, 14), BRASS, 6, 6)
    for x, h in ((280, 54), (304, 42), (800, 44)):
        c.solid(rect(x, 378 - h / 2, 20, h, 9), GOLD, 4, 5)
    c.shine("M340 373H780", 5)
    c.solid(k.cog(190, 392, 72, 10), GOLD, 4, 6)
    c.solid(circle(190, 392, 39), ACCENT, 5, 5, sunken=True)
    c.symbol("keyhole", 190, 392, 46)


@ui("logo", 1200, 480)
def logo(c):
    c.gear(368, 140, 84, 12, k.COPPER, outline=6)
    dial(c, 524, 128, 122, rim=GOLD, hands=(-135, -88))
    backing = "M180 270L260 180H1030L1066 290V330L1030 318H180Z"  # closes the gaps between letters
    c.line(backing, INK, 14)
    for drop in (16, 8, 0):
        lettering(c, INK, 82, dy=drop)
    for drop in (13, 6, 0):
        lettering(c, dark(ACCENT, 0.35), 68, dy=drop + 3)
    c.fill(backing, dark(ACCENT, 0.35))
    long_key(c)
    for drop in (10, 5, 0):
        lettering(c, INK, 49, dy=drop)
    for drop in (9, 4):
        lettering(c, "#b06f26", 37, dy=drop)
    lettering(c, "#fff3c4", 37)
    lettering(c, c.linear(0, -190, 0, 20, "#ffe99a", GOLD, "#eda330"), 32, 1.2, 2.4)
    for x, y, size in ((70, 84, 30), (796, 74, 24), (1132, 176, 20)):
        twinkle(c, x, y, size)


@ui("app_icon", 256, 256)
def app_icon(c):
    c.flat(rect(5, 5, 246, 246, 54), metal(c, 5, 251, GOLD), 7)
    c.flat(rect(18, 18, 220, 220, 42), c.radial(110, 100, 170, light(ACCENT), dark(ACCENT, 0.4)))
    c.fill(k.cog(128, 128, 100, 12) + circle(128, 128, 62), dark(ACCENT, 0.5), 0.35)
    key(c, 126, 124, 232, 45)
    twinkle(c, 190, 66, 24, WHITE)
