"""The Latin square: a board of five by five slots, numbered tiles of five colours, and lamps."""

from kit import *

TILES = (RED, BLUE, GREEN, GOLD, PLUM)


@picture("puzzles/latin_square/slot.svg", 90, 90)
def slot(c):
    c.solid(rect(4, 4, 82, 82, 10), light(STONE, 0.25), 5, 3, sunken=True)


def number(c, value):
    colour = TILES[value]
    c.shadow(44, 47, 36, 36)
    c.solid(rect(8, 8, 68, 68, 12), colour, 6, 3)
    c.solid(circle(42, 42, 25), CREAM, 3, 2.5)
    c.text(value + 1, 42, 42, 30, INK, 4)


for _value in range(5):
    picture(f"puzzles/latin_square/number_{_value}.svg", 84, 84, value=_value)(number)


@picture("puzzles/latin_square/lock.svg", 34, 34)
def lock(c):
    c.tube(arc(17, 15, 8, 180, 360), STEEL, 4, 2)
    c.solid(rect(6, 14, 22, 16, 3), BRASS, 3, 2)


@picture("puzzles/latin_square/lifted.svg", 90, 90)
def lifted(c):
    c.line(rect(8, 8, 74, 74, 10), GOLD, 5, 0.8)


@picture("puzzles/latin_square/held.svg", 100, 100)
def held(c):
    c.glow(50, 50, 50, colour=LAMPLIGHT, opacity=0.8)


@picture("puzzles/latin_square/lamp.svg", 50, 50)
def lamp(c):
    c.solid(circle(25, 25, 18), IRON, 4, 3)
    c.solid(circle(25, 25, 11), dark(STONE, 0.2), 2, 2, sunken=True)


@picture("puzzles/latin_square/lamp_lit.svg", 50, 50)
def lamp_lit(c):
    c.glow(25, 25, 25, opacity=0.9)
    c.solid(circle(25, 25, 11), YELLOW, 2, 2)
    c.symbol("star", 25, 25, 12, WHITE)


@picture("puzzles/latin_square/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    # Under the slots: five of 95 from (-3.1, 2.1) on.
    c.solid(rect(185, 85, 500, 500, 14), WALNUT, 8, 4)
    # What a right line holds.
    c.solid(rect(800, 110, 250, 300, 12), CREAM, 6, 4)
    for i, colour in enumerate(TILES):
        c.solid(rect(830, 130 + 54 * i, 44, 44, 8), colour, 4, 2.5)
        c.text(i + 1, 852, 152 + 54 * i, 22, CREAM, 3)
    c.solid(circle(960, 260, 36), IRON, 5, 3)
    c.glow(960, 260, 50, opacity=0.9)
    c.solid(circle(960, 260, 22), YELLOW, 3, 2.5)
