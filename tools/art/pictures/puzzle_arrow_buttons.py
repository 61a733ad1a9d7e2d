"""The arrow panel of the winding room: a brass plate on walnut with twelve enamel push-buttons,
each with an arrow. An ivory button is idle, a rose one ringed in gold is offered, and a red one
pressed in, smaller within a dark gap, is done."""

from kit import *
from pictures import wing_t

PLATE = "#c99a3e"
IVORY, ROSE_LIT, DONE_RED = "#f3ead2", "#eea6b4", "#b8453c"


@picture("puzzles/arrow_buttons/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), "#5a3620", 12)
    c.grain(24, 24, 1052, 644, "#5a3620", spacing=22, opacity=0.3)
    c.solid(rect(40, 36, 1020, 620, 18), PLATE, 8)
    # The buttons' bed, as wide as their four columns and an even margin.
    c.solid(rect(90, 70, 680, 560, 16), dark(PLATE, 0.12), 5, 3, sunken=True)
    for col in range(4):
        for row in range(3):
            x, y = 550 + (-3.6 + 1.6 * col) * 100, 350 - (-1.6 + 1.6 * row) * 100
            c.solid(circle(x, y, 66), dark(PLATE, 0.3), 3, 3, sunken=True)
    c.solid(circle(910, 520, 78), dark(PLATE, 0.2), 4, 3, sunken=True)
    for u, v in ((70, 66), (1030, 66), (70, 626), (1030, 626)):
        c.screw(u, v, 10, BRASS)
    c.shine("M110 92L320 62", 6, 0.3)


def face(c, colour, ring, pressed):
    """A pressed button sits smaller and deeper, in a dark gap round its rim, so that it is told
    from an idle one by its shape as well as its colour."""
    c.shadow(62, 114 if not pressed else 106, 48, 8)
    if ring:
        c.line(circle(60, 60, 56), GOLD, 8)
        c.line(circle(60, 60, 56), INK, 2)
    if pressed:
        c.fill(circle(60, 62, 48), "#1b120c")
        c.solid(circle(60, 62, 38), colour, 3, sunken=True)
        c.line(circle(60, 62, 30), dark(colour, 0.2), 3, 0.6)
    else:
        c.solid(circle(60, 58, 46), colour, 8)
        c.line(circle(60, 58, 36), dark(colour, 0.2), 3, 0.6)
        c.shine("M28 40A40 40 0 0 1 52 20", 5, 0.55)


@picture("puzzles/arrow_buttons/button_idle.svg", 120, 124)
def button_idle(c):
    face(c, IVORY, False, False)


@picture("puzzles/arrow_buttons/button_offered.svg", 120, 124)
def button_offered(c):
    face(c, ROSE_LIT, True, False)


@picture("puzzles/arrow_buttons/button_done.svg", 120, 124)
def button_done(c):
    face(c, DONE_RED, False, True)


@picture("puzzles/arrow_buttons/arrow.svg", 80, 80)
def arrow(c):
    """Points right; the board turns it."""
    c.solid("M10 32H44V18L70 40L44 62V48H10Z", INK, 0, 2.5, "#1b120c")


@picture("puzzles/arrow_buttons/plate.svg", 260, 220)
def plate(c):
    """An engraving: a red button, and the row of its arrow lit rose."""
    ink = dark(PLATE, 0.6)
    c.solid(rect(6, 6, 248, 208, 14), dark(PLATE, 0.08), 4, 3, sunken=True)
    c.fill(circle(50, 110, 24), "#1b120c")
    c.fill(circle(50, 110, 17), DONE_RED)
    c.line("M76 110H228", ink, 4)
    c.fill("M228 110l-18-10v20Z", ink)
    for x in (120, 190):
        c.fill(circle(x, 110, 20), ROSE_LIT)
        c.line(circle(x, 110, 26), GOLD, 4)
        c.line(circle(x, 110, 20), INK, 2.5)
    c.line("M40 40H220M40 180H220", ink, 3, 0.5)


@picture("puzzles/arrow_buttons/reset.svg", 140, 140)
def reset(c):
    wing_t.restart_button(c)
