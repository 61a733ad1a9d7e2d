"""The knob plate: a slab of slate on iron straps, four iron knobs each with a brass arrow, and
under each a brand cut into the stone: a sign, as the cellar's casks bear them, or a planet's mark,
as the orrery's planets bear them."""

from kit import *

SLATE = "#59606a"


@picture("puzzles/turn_knobs/plate.svg", 1100, 700)
def plate(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 28), SLATE, 12)
    c.line(rect(30, 30, 1040, 632, 18), light(SLATE, 0.2), 3)
    for x in range(160, 1100, 260):
        # The socket of a knob, with four ticks for its sides.
        c.solid(circle(x, 295, 112), dark(SLATE, 0.3), 6, 4, sunken=True)
        for angle in (0, 90, 180, 270):
            c.line(polyline([polar(x, 295, 118, angle), polar(x, 295, 134, angle)]), CREAM, 6, 0.8)
        c.solid(rect(x - 70, 470, 140, 120, 12), dark(SLATE, 0.22), 4, 3, sunken=True)
    for y in (18, 672):
        c.tube(f"M40 {y}H1060", IRON, 16, 3)


@picture("puzzles/turn_knobs/knob.svg", 200, 200)
def knob(c):
    c.shadow(100, 186, 80, 10)
    c.solid(circle(100, 100, 88), IRON, 10)
    c.line(circle(100, 100, 70), dark(IRON, 0.35), 4)
    c.solid("M100 22L136 74H114V150H86V74H64Z", BRASS, 5, 3)
    c.shine("M54 56A60 60 0 0 1 92 30", 6, 0.35)


for mark in ("leaf", "drop", "moon", "star"):
    @picture(f"puzzles/turn_knobs/brand_{mark}.svg", 130, 110)
    def brand(c, mark=mark):
        c.symbol(mark, 65, 55, 84, dark(SLATE, 0.5))
        c.line(rect(10, 6, 110, 98, 10), dark(SLATE, 0.45), 3, 0.6)


# A planet cut into the stone: its disc, and the mark that tells it from the others, left uncut.
PLANET_MARKS = {
    "plain": "",
    "ringed": "",
    "banded": "M33 45H97M33 65H97",
    "spotted": "M52 44m-8 0a8 8 0 1 0 16 0a8 8 0 1 0 -16 0M82 54m-7 0a7 7 0 1 0 14 0a7 7 0 1 0 -14 0"
               "M62 74m-7 0a7 7 0 1 0 14 0a7 7 0 1 0 -14 0",
}

for mark, uncut in PLANET_MARKS.items():
    @picture(f"puzzles/turn_knobs/brand_{mark}.svg", 130, 110)
    def planet_brand(c, mark=mark, uncut=uncut):
        ink = dark(SLATE, 0.5)
        radius = 26 if mark == "ringed" else 34
        if mark == "ringed":
            c.line(ellipse(65, 55, 56, 14), ink, 7)
        c.fill(circle(65, 55, radius), ink)
        if mark == "ringed":
            c.line("M9 55A56 14 0 0 0 121 55", ink, 7)
        if uncut:
            c.line(uncut, SLATE, 7)
        c.line(rect(10, 6, 110, 98, 10), dark(SLATE, 0.45), 3, 0.6)
