"""The magic-square swap: nine numbered tokens on a board of three by three, which every row and
every column must make add up to fifteen; the sums to reach stand at the ends of the lines."""

from kit import *

COLUMNS = (525, 700, 875)
ROWS = (150, 325, 500)


@picture("puzzles/math_swap/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(FOREST, 0.55), 8, sunken=True)
    c.solid(rect(420, 45, 560, 560, 22), dark(OAK, 0.15), 10)
    for y in ROWS:
        c.line(f"M960 {y}H990", CREAM, 6)
        c.solid(circle(1035, y, 40), CREAM, 5)
        c.text(15, 1035, y + 2, 36)
    for x in COLUMNS:
        c.line(f"M{x} 610V622", CREAM, 6)
        c.solid(circle(x, 655, 40), CREAM, 5)
        c.text(15, x, 657, 36)
    # The sums, told in pictures on the left: a row of three, and a column of three, make 15.
    c.solid(rect(60, 160, 300, 380, 16), CREAM, 6)
    for k, (x, y) in enumerate(((95, 230), (145, 230), (195, 230))):
        c.solid(circle(x, y, 22), OCHRE, None, 3)
    c.text("= 15", 290, 232, 34)
    for k, y in enumerate((330, 390, 450)):
        c.solid(circle(170, y, 24), OCHRE, None, 3)
    c.text("= 15", 260, 392, 34)


@picture("puzzles/math_swap/slot.svg", 170, 170)
def slot(c):
    c.solid(rect(5, 5, 160, 160, 14), dark(OAK, 0.45), 5, sunken=True)


def token(c, number):
    c.solid(circle(80, 80, 72), OCHRE if number % 2 else light(OCHRE, 0.5), 7)
    c.solid(circle(80, 80, 56), CREAM, None, 3)
    c.text(number, 80, 84, 70)


@picture("puzzles/math_swap/picked.svg", 180, 180)
def picked(c):
    c.line(circle(90, 90, 82), GOLD, 12)
    c.line(circle(90, 90, 82), INK, 3)


for _number in range(1, 10):
    picture(f"puzzles/math_swap/token_{_number}.svg", 160, 160, number=_number)(token)
