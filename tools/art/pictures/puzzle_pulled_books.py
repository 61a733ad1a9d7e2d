"""A shelf of eight books in a case, each spine of its colour with its bands and a sign; a book
that is pulled stands out of the row, a little larger and lit."""

from kit import *
from pictures.wing_p import PANEL

# Each book: its colour, the number of gilt bands on its spine, and its sign.
BOOKS = ((RED, 1, "star"), (BLUE, 2, "moon"), (GREEN, 3, "heart"), (PLUM, 1, "bell"),
         (OCHRE, 2, "diamond"), (TEAL, 3, "crown"), (BRICK, 2, "drop"), (MIDNIGHT, 1, "sun"))


@picture("puzzles/pulled_books/case.svg", 1100, 700)
def case(c):
    """A dark bookcase with one long shelf, its back in shadow."""
    c.solid(rect(0, 0, 1100, 700), PANEL, 0, 0)
    c.solid(rect(60, 60, 980, 520), "#24140f", 3, 3, sunken=True)
    c.grain(70, 70, 960, 500, "#3a2219", True, 30, 0.3)
    c.solid(rect(40, 580, 1020, 40, 6), light(PANEL, 0.1), 5)
    c.solid(rect(40, 30, 1020, 40, 6), light(PANEL, 0.1), 5)


def spine(c, colour, bands, sign, lit):
    c.solid(rect(8, 8, 94, 384, 8), light(colour, 0.12) if lit else colour, 5, 3)
    for i in range(bands):
        c.line(f"M14 {50 + i * 18}H96M14 {330 - i * 18}H96", GOLD, 4)
    c.solid(circle(55, 196, 28), CREAM, outline=2.5)
    c.symbol(sign, 55, 196, 34, dark(colour, 0.2))
    if lit:
        c.shine(rect(20, 20, 10, 360), 4, 0.5)


for _i, (_colour, _bands, _sign) in enumerate(BOOKS):
    picture(f"puzzles/pulled_books/book_{_i + 1}.svg", 110, 400)(
        lambda c, a=_colour, b=_bands, s=_sign: spine(c, a, b, s, False))
    picture(f"puzzles/pulled_books/book_{_i + 1}_out.svg", 110, 400)(
        lambda c, a=_colour, b=_bands, s=_sign: spine(c, a, b, s, True))
