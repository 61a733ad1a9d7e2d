"""The Latin square: a board of five by five slots, numbered tiles of five colours, and lamps."""

from kit import *

TILES = (RED, BLUE, GREEN, GOLD, PLUM)


@picture("puzzles/latin_square/slot.svg", 90, 90)
def slot(c):
    c.solid(rect(4, 4, 82, 82, 10), light(STONE, 0.25), 5, 3, sunken=True)


def number(c, value, scale=1):
    colour = TILES[value]
    with c.at(scale=scale):
        c.shadow(44, 47, 36, 36)
        c.solid(rect(8, 8, 68, 68, 12), colour, 6, 3)
        c.solid(circle(42, 42, 25), CREAM, 3, 2.5)
        c.text(value + 1, 42, 42, 30, INK, 4)


for _value in range(5):
    picture(f"puzzles/latin_square/number_{_value}.svg", 84, 84, value=_value)(number)
    picture(f"puzzles/latin_square/mini_number_{_value}.svg", 34, 34, value=_value, scale=0.4)(number)


@picture("puzzles/latin_square/mini_slot.svg", 36, 36)
def mini_slot(c):
    c.solid(rect(2, 2, 32, 32, 5), light(STONE, 0.25), 2, 1.5, sunken=True)


@picture("puzzles/latin_square/mini_lock.svg", 14, 14)
def mini_lock(c):
    c.solid(rect(2, 4, 10, 8, 2), BRASS, 1, 1)


@picture("puzzles/latin_square/mini_lamp.svg", 20, 20)
def mini_lamp(c):
    c.solid(circle(10, 10, 7), IRON, 2, 1.5)


@picture("puzzles/latin_square/mini_lamp_lit.svg", 20, 20)
def mini_lamp_lit(c):
    c.solid(circle(10, 10, 5), YELLOW, 1, 1)


# Their widths give the copy's scale.
@picture("puzzles/latin_square/big_board.svg", 500, 500)
def big_board(c):
    c.solid(rect(2, 2, 496, 496, 14), WALNUT, 8, 4)


@picture("puzzles/latin_square/mini_board.svg", 200, 200)
def mini_board(c):
    c.solid(rect(2, 2, 196, 196, 8), WALNUT, 4, 3)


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
    # What a right line holds.
    c.solid(rect(800, 80, 250, 300, 12), CREAM, 6, 4)
    for i, colour in enumerate(TILES):
        c.solid(rect(830, 100 + 54 * i, 44, 44, 8), colour, 4, 2.5)
        c.text(i + 1, 852, 122 + 54 * i, 22, INK, 3)
    c.solid(circle(960, 230, 36), IRON, 5, 3)
    c.glow(960, 230, 50, opacity=0.9)
    c.solid(circle(960, 230, 22), YELLOW, 3, 2.5)
