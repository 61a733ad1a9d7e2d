"""The power panel of the dial works: an iron board with two rows of six lever switches. A switch
that is on stands up with a lit green lamp and a bar; one that is off hangs down by a dark lamp
with a cross, so that the two differ by more than their colour."""

from kit import *


@picture("puzzles/switch_rows/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), "#4b5058", 12)
    for y in (90, 370):
        c.solid(rect(100, y, 900, 250, 14), dark("#4b5058", 0.3), 6, 4, sunken=True)
    c.line("M120 350H980", "#2a2d33", 6)
    for x, y in ((30, 30), (1070, 30), (30, 662), (1070, 662)):
        c.rivet(x, y, 8, STEEL)


@picture("puzzles/switch_rows/plate.svg", 120, 220)
def plate(c):
    c.solid(rect(20, 50, 80, 120, 10), STEEL, 6, 3)
    c.solid(rect(40, 90, 40, 40, 6), "#2a2d33", 3, 2, sunken=True)


def lever(c, on):
    lamp = GREEN if on else "#3a3530"
    c.solid(circle(60, 28, 16), lamp, 4, 3)
    if on:
        c.glow(60, 28, 30, 30, LAMPLIGHT, 0.5)
        c.line("M52 28H68", CREAM, 4)
        c.tube("M60 110V66", IRON, 12, 3)
        c.solid(circle(60, 62, 12), RED, 4, 3)
    else:
        c.line("M53 21L67 35M67 21L53 35", "#6b645c", 3)
        c.tube("M60 110V154", IRON, 12, 3)
        c.solid(circle(60, 158, 12), RED, 4, 3)


picture("puzzles/switch_rows/lever_on.svg", 120, 220, on=True)(lever)
picture("puzzles/switch_rows/lever_off.svg", 120, 220, on=False)(lever)
