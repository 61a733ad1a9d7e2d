"""The box-pushing puzzle: a warehouse floor of tiles walled in brick, crates, and a hand cart."""

from kit import *

FIELD = 90  # one field, 0.9 units across


def tile(c, colour):
    c.solid(rect(3, 3, FIELD - 6, FIELD - 6, 6), colour, 5, 3)
    c.line("M12 45H78M45 12V78", dark(colour, 0.15), 2, 0.6)


@picture("puzzles/sokoban/floor.svg", FIELD, FIELD)
def floor(c):
    tile(c, STONE)


@picture("puzzles/sokoban/target.svg", FIELD, FIELD)
def target(c):
    tile(c, light(OCHRE, 0.2))
    c.line(rect(16, 16, 58, 58, 4), dark(OCHRE, 0.35), 5)
    c.line("M24 24L66 66M66 24L24 66", dark(OCHRE, 0.35), 4)


@picture("puzzles/sokoban/pillar.svg", FIELD, FIELD)
def pillar(c):
    c.solid(rect(4, 4, 82, 82, 4), BRICK, 6, 3)
    c.line("M4 32H86M4 60H86M30 4V32M60 32V60M30 60V86", dark(BRICK, 0.4), 3)


@picture("puzzles/sokoban/barrel.svg", 80, 80)
def barrel(c):
    c.shadow(44, 46, 34, 34)
    c.solid(circle(40, 40, 32), OAK, 5, 3)
    c.line(circle(40, 40, 24), IRON, 4)
    c.solid(circle(40, 40, 7), WALNUT, 2, 2)


@picture("puzzles/sokoban/crate.svg", 80, 80)
def crate(c):
    c.shadow(44, 46, 36, 36)
    c.solid(rect(6, 6, 68, 68, 5), PINE, 6, 3)
    c.solid(rect(16, 16, 48, 48, 3), light(PINE, 0.15), 4, 2, sunken=True)
    c.line("M18 18L62 62", OAK, 7)
    for x, y in ((12, 12), (68, 12), (12, 68), (68, 68)):
        c.rivet(x, y, 3, IRON)


@picture("puzzles/sokoban/mark.svg", 80, 80)
def mark(c):
    c.symbol("star", 40, 40, 34, GOLD, 2.5)


# Seen from above, its front to the bottom: the way it faces at no turn.
@picture("puzzles/sokoban/cart.svg", 80, 80)
def cart(c):
    c.shadow(42, 44, 30, 34)
    c.tube("M24 10H56", IRON, 6, 2.5)
    c.tube("M28 10V26M52 10V26", IRON, 5, 2.5)
    for x in (14, 66):
        c.solid(rect(x - 7, 34, 14, 24, 5), EBONY, 3, 2)
    c.solid(rect(18, 24, 44, 40, 8), RED, 5, 3)
    c.solid("M20 62H60L52 74H28Z", STEEL, 3, 2.5)
    c.symbol("arrow", 40, 44, 26, CREAM, turn=90)


def reset_button(c):
    """A button that puts a board back as it was, 110 across."""
    c.shadow(58, 62, 48, 46)
    c.solid(circle(55, 55, 46), BRASS, 6, 4)
    c.tube(arc(55, 55, 24, -60, 220), CREAM, 8, 3)
    c.symbol("triangle", 72, 30, 26, CREAM, turn=40)


picture("puzzles/sokoban/reset.svg", 110, 110)(reset_button)


@picture("puzzles/sokoban/floor_plan.svg", 1100, 700)
def floor_plan(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.45), 8, sunken=True)
    # The walls round the fields and between them; the fields are drawn over them.
    c.solid(rect(125, 115, 650, 470, 10), BRICK, 8, 4)
    c.line("".join(f"M129 {y}H771" for y in range(145, 585, 30)), dark(BRICK, 0.35), 2.5)
    for row, y in enumerate(range(115, 585, 30)):
        c.line("".join(f"M{x} {y}V{min(y + 30, 581)}" for x in range(140 + 25 * (row % 2), 770, 50)),
               dark(BRICK, 0.35), 2.5)
    # The crate on its mark: the rule, shown on a card.
    c.solid(rect(830, 120, 220, 250, 10), CREAM, 6, 4)
    with c.at(880, 150):
        tile(c, light(OCHRE, 0.2))
    c.symbol("arrow", 995, 195, 50, FOREST)
    with c.at(880, 260):
        tile(c, light(OCHRE, 0.2))
        c.solid(rect(12, 12, 66, 66, 5), PINE, 6, 3)
        c.symbol("star", 45, 45, 34, GOLD, 2.5)
    c.symbol("star", 995, 305, 50, GOLD, 3)
