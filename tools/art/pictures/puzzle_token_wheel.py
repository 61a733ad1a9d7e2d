"""The token wheel: six cups round a brass wheel and one at its hub, linked by its spokes and its
rim; six numbered balls go round the rim in order, each to the cup marked with its number."""

from kit import *

COLOURS = (RED, ORANGE, GOLD, GREEN, BLUE, PLUM)
CENTRE, RADIUS = (550, 350), 230


def place(k, radius=RADIUS):
    return polar(*CENTRE, radius, -90 + 60 * k)


@picture("puzzles/token_wheel/wheel.svg", 1100, 700)
def wheel(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(MIDNIGHT, 0.45), 8, sunken=True)
    c.solid(circle(*CENTRE, 285), BRASS, 8)
    c.solid(circle(*CENTRE, 262), dark(BRASS, 0.15), 4, sunken=True)
    c.line(circle(*CENTRE, RADIUS), dark(BRASS, 0.45), 14)
    for k in range(6):
        x, y = place(k)
        c.line(f"M{CENTRE[0]} {CENTRE[1]}L{x:.1f} {y:.1f}", dark(BRASS, 0.45), 14)
    for k in range(6):
        x, y = place(k, 128)
        c.solid(circle(x, y, 26), CREAM, 4)
        c.text(k + 1, x, y + 2, 30)


@picture("puzzles/token_wheel/cup.svg", 120, 120)
def cup(c):
    c.solid(circle(60, 60, 54), dark(BRASS, 0.55), 6, sunken=True)


def ball(c, number):
    c.solid(circle(50, 50, 44), COLOURS[number - 1], 6)
    c.solid(circle(50, 50, 27), CREAM, None, 3)
    c.text(number, 50, 53, 34)


for _number in range(1, 7):
    picture(f"puzzles/token_wheel/ball_{_number}.svg", 100, 100, number=_number)(ball)
