"""The swap-neighbours puzzle: four cups on a shelf, each with a plate of the token that it wants,
and two buttons: one exchanges the first two tokens, the other turns the last three round."""

from kit import *
from pictures.prop_parts import board

TOKENS = {"circle": RED, "square": BLUE, "triangle": GREEN, "star": GOLD}
WANTED = ("circle", "square", "triangle", "star")


def cup_x(place):
    return 220 + 220 * place


@picture("puzzles/swap_neighbors/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(PLUM, 0.55), 8, sunken=True)
    board(c, 60, 400, 980, 84, WALNUT)
    # What each button moves: a bracket under the cups it reaches.
    c.line(f"M{cup_x(0)} 496V516H{cup_x(1)}V496M330 516V546", GOLD, 8)
    c.line(f"M{cup_x(1) + 12} 496V530H{cup_x(3)}V496M{cup_x(2)} 530V546", GOLD, 8)


@picture("puzzles/swap_neighbors/cup.svg", 190, 200)
def cup(c):
    c.solid(arch(15, 10, 160, 180, 30), dark(PLUM, 0.2), 8, sunken=True)


def plate(c, shape):
    c.solid(rect(4, 4, 76, 76, 10), CREAM, 4)
    c.symbol(shape, 42, 42, 56, TOKENS[shape], 3)


for _shape in WANTED:
    picture(f"puzzles/swap_neighbors/plate_{_shape}.svg", 84, 84, shape=_shape)(plate)


def token(c, shape):
    c.solid(circle(75, 75, 68), CREAM, 6)
    c.symbol(shape, 75, 75, 96, TOKENS[shape], 4)


for _shape in WANTED:
    picture(f"puzzles/swap_neighbors/token_{_shape}.svg", 150, 150, shape=_shape)(token)


def button(c, turn):
    c.solid(circle(80, 80, 72), BRASS, 8)
    c.solid(circle(80, 80, 54), dark(PLUM, 0.1), 5, sunken=True)
    if turn:
        c.tube("M80 44A36 36 0 1 1 44 80", WHITE, 10, 3)
        c.solid(polygon([(80, 28), (102, 44), (80, 60)]), WHITE, None, 3)
    else:
        c.symbol("arrow", 92, 66, 60, WHITE, 3)
        c.symbol("arrow", 68, 96, 60, WHITE, 3, 180)


picture("puzzles/swap_neighbors/button_swap.svg", 160, 160, turn=False)(button)
picture("puzzles/swap_neighbors/button_turn.svg", 160, 160, turn=True)(button)
