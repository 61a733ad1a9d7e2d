"""The lamp grid: nine lamps on a brass panel, each tap switching a lamp and those beside it, a card
of the pattern to light, and a row of little lamps that counts the lamps already right."""

from kit import *


@picture("puzzles/lamp_grid/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(FOREST, 0.3), 12)
    c.solid(rect(60, 40, 600, 540, 22), BRASS, 8)
    c.solid(rect(84, 64, 552, 492, 16), dark(BRASS, 0.35), 4, 3, sunken=True)
    c.solid(rect(60, 600, 980, 80, 16), dark(IRON, 0.2), 5, sunken=True)
    c.solid(rect(720, 60, 320, 500, 16), dark(FOREST, 0.1), 5, sunken=True)


@picture("puzzles/lamp_grid/cell.svg", 160, 160)
def cell(c):
    c.solid(rect(8, 8, 144, 144, 18), IRON, 6, 3)
    c.solid(circle(80, 80, 48), dark(STEEL, 0.4), 5, 3, sunken=True)


@picture("puzzles/lamp_grid/cell_on.svg", 160, 160)
def cell_on(c):
    c.glow(80, 80, 76, 76, LAMPLIGHT, 0.7)
    c.solid(circle(80, 80, 48), GOLD, 6, 3)
    c.symbol("sun", 80, 80, 54, YELLOW, 3)


@picture("puzzles/lamp_grid/card.svg", 280, 300)
def card(c):
    c.shadow(140, 290, 120, 10)
    c.solid(rect(10, 10, 260, 276, 14), PARCHMENT, 6)


@picture("puzzles/lamp_grid/mark_on.svg", 60, 60)
def mark_on(c):
    c.solid(circle(30, 30, 24), GOLD, 4, 3)


@picture("puzzles/lamp_grid/mark_off.svg", 60, 60)
def mark_off(c):
    c.line(circle(30, 30, 22), INK, 4)


@picture("puzzles/lamp_grid/count_right.svg", 80, 80)
def count_right(c):
    c.solid(circle(40, 40, 32), GREEN, 5, 3)
    c.line("M24 41L36 53L57 29", WHITE, 8)


@picture("puzzles/lamp_grid/count_wrong.svg", 80, 80)
def count_wrong(c):
    c.solid(circle(40, 40, 32), dark(RED, 0.45), 5, 3)
    c.line("M28 28L52 52M52 28L28 52", dark(RED, 0.1), 6)


@picture("puzzles/lamp_grid/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
