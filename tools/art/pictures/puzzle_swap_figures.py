"""The swap puzzle: one flower at five ages, and the staging on which the pots stand."""

from kit import *
from pictures.prop_parts import blossom, board, leaf, pot


@picture("puzzles/swap_figures/staging.svg", 1100, 700)
def staging(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    c.line("".join(f"M{x} 16V540" for x in range(50, 1100, 100)), SAGE, 4, 0.6)
    c.line("M150 150Q520 150 900 84", FOREST, 7)
    c.symbol("arrow", 910, 82, 60, FOREST, turn=-11)
    c.symbol("drop", 90, 146, 64, BLUE, 3)
    c.symbol("sun", 1010, 80, 110, GOLD, 3)
    board(c, 14, 540, 1072, 146, OAK)
    for place in range(5):
        x = 150 + 200 * place
        c.solid(ellipse(x, 542, 76, 13), dark(BRICK), 3, 3)
        c.solid(circle(x, 620, 42), CREAM, 4)
        c.text(place + 1, x, 620, 42)


def plant(c, age):
    top = 270 - (0, 40, 100, 160, 190)[age]
    if age:
        c.tube(f"M95 280V{top}", GREEN, 7, 3)
        for pair in range(min(age, 2)):
            for angle in (-150, -30):
                leaf(c, 95, 236 - 56 * pair, 44 if age == 1 else 72 - 12 * pair, angle)
    if age == 3:
        c.symbol("drop", 95, top - 16, 58, ROSE, 3)
    if age == 4:
        blossom(c, 95, top - 10, 60, ROSE)
    c.solid(ellipse(95, 280, 56, 16), EBONY, 3, 3)
    if not age:
        c.symbol("drop", 95, 252, 48, PINE, 3, 20)
    pot(c, 95, 380, 136, 96)


for _age in range(5):
    picture(f"puzzles/swap_figures/plant_{_age}.svg", 190, 390, age=_age)(plant)
