"""The switchboard: five levers, each of which flips two of four lamps, a reset key, and a card of
the lamps to light."""

from kit import *


@picture("puzzles/switchboard/board.svg", 1100, 700)
def switchboard(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(TEAL, 0.45), 12)
    c.solid(rect(50, 50, 720, 250, 18), dark(IRON, 0.2), 5, sunken=True)
    c.solid(rect(50, 340, 720, 310, 18), dark(IRON, 0.2), 5, sunken=True)
    c.solid(rect(810, 50, 250, 600, 18), dark(TEAL, 0.25), 5, sunken=True)
    # The wires from each lever to its two lamps.
    for lever, lamps in enumerate(((0, 1), (1, 2), (2, 3), (0, 3), (1, 3))):
        x = 130 + 140 * lever
        for lamp in lamps:
            c.line(f"M{x} 360Q{x} 320 {170 + 180 * lamp} 290", COPPER, 3, 0.7)


@picture("puzzles/switchboard/lamp.svg", 150, 150)
def lamp(c):
    c.solid(circle(75, 75, 56), dark(STEEL, 0.5), 6, 3)
    c.solid(circle(75, 75, 30), IRON, 4, 3, sunken=True)


@picture("puzzles/switchboard/lamp_on.svg", 170, 170)
def lamp_on(c):
    c.glow(85, 85, 84, 84, LAMPLIGHT, 0.8)
    c.solid(circle(85, 85, 56), YELLOW, 6, 3)
    c.symbol("bolt", 85, 86, 54, ORANGE, 3)


@picture("puzzles/switchboard/lever.svg", 120, 260)
def lever(c):
    c.solid(rect(20, 150, 80, 100, 12), IRON, 6)
    c.tube("M60 190L60 210", STEEL, 14, 3)
    c.line("M30 170H90", STEEL, 3)


@picture("puzzles/switchboard/handle_down.svg", 120, 260)
def handle_down(c):
    c.tube("M60 190L60 120", SILVER, 16, 4)
    c.solid(circle(60, 114, 24), RED, 5)


@picture("puzzles/switchboard/handle_up.svg", 120, 260)
def handle_up(c):
    c.tube("M60 190L60 40", SILVER, 16, 4)
    c.solid(circle(60, 34, 26), GREEN, 5)
    c.line("M50 34H70M60 24V44", WHITE, 5)


@picture("puzzles/switchboard/reset.svg", 150, 150)
def reset(c):
    c.solid(circle(75, 75, 62), dark(RED, 0.1), 8)
    c.line(arc(75, 75, 30, -60, 220), CREAM, 8)
    c.symbol("arrow", 94, 48, 30, CREAM, 0, 30)


@picture("puzzles/switchboard/card.svg", 220, 300)
def card(c):
    c.shadow(110, 290, 96, 10)
    c.solid(rect(10, 10, 200, 276, 12), PARCHMENT, 6)


@picture("puzzles/switchboard/dot_on.svg", 60, 60)
def dot_on(c):
    c.solid(circle(30, 30, 22), ORANGE, 4, 3)


@picture("puzzles/switchboard/dot_off.svg", 60, 60)
def dot_off(c):
    c.line(circle(30, 30, 20), dark(PARCHMENT, 0.4), 4)


@picture("puzzles/switchboard/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
