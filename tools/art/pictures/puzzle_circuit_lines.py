"""The circuit board: a green board with its printed traces, capacitors in three colours, each
colour with a mark of its own, the brass posts ringed in their terminal's colour, the terminals
themselves, and the copper wire that is stretched from a terminal to a post."""

from kit import *

BOARD = "#2f5a48"
TRACE = "#8fbf7a"
COLOURS = {"red": "#c8563a", "blue": "#3f6fa8", "yellow": "#e0b23c"}
MARKS = {"red": "circle", "blue": "square", "yellow": "triangle"}


def mark(c, kind, x, y, size, colour=WHITE):
    if kind == "circle":
        c.solid(circle(x, y, size), colour, outline=3)
    elif kind == "square":
        c.solid(rect(x - size, y - size, size * 2, size * 2, 2), colour, outline=3)
    else:
        c.solid(polygon([(x, y - size * 1.2), (x + size * 1.1, y + size * 0.8), (x - size * 1.1, y + size * 0.8)]),
                colour, outline=3)


@picture("puzzles/circuit_lines/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(BOARD, 0.3), 10)
    c.solid(rect(30, 30, 1040, 640, 12), BOARD, 6, sunken=True)
    # Printed traces that lead nowhere in particular, and solder pads along them.
    for y in (120, 250, 450, 580):
        c.line(f"M60 {y}H300l40 40H760l40-40H1040", TRACE, 5, 0.35)
    for x in (180, 420, 680, 920):
        c.line(f"M{x} 60V300l30 30V640", TRACE, 5, 0.3)
        for y in (90, 360, 610):
            c.fill(circle(x + (30 if y > 330 else 0), y, 8), GOLD, 0.5)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)


for _colour in COLOURS:
    def _capacitor(c, colour):
        c.shadow(40, 70, 30, 6)
        c.solid(rect(12, 12, 56, 56, 12), COLOURS[colour], 5)
        c.line("M12 26H68", dark(COLOURS[colour], 0.35), 4)
        mark(c, MARKS[colour], 40, 44, 11)
    picture(f"puzzles/circuit_lines/capacitor_{_colour}.svg", 80, 80, colour=_colour)(_capacitor)

    def _post(c, colour):
        c.solid(circle(30, 30, 24), COLOURS[colour], outline=3)
        c.solid(circle(30, 30, 14), BRASS, 4)
        c.solid(circle(30, 30, 5), dark(BRASS, 0.4), outline=2)
    picture(f"puzzles/circuit_lines/post_{_colour}.svg", 60, 60, colour=_colour)(_post)

    def _ball(c, colour):
        c.shadow(55, 96, 40, 8)
        c.solid(circle(55, 52, 44), COLOURS[colour], 6)
        c.solid(circle(55, 52, 30), light(COLOURS[colour], 0.25), outline=3)
        mark(c, MARKS[colour], 55, 54, 14)
    picture(f"puzzles/circuit_lines/ball_{_colour}.svg", 110, 110, colour=_colour)(_ball)


@picture("puzzles/circuit_lines/wire.svg", 900, 24)
def wire(c):
    c.fill(rect(0, 6, 900, 12, 6), COPPER)
    c.fill(rect(0, 8, 900, 3), light(COPPER, 0.4), 0.8)
