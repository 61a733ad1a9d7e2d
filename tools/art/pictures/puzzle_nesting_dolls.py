"""The swap minigame: five nesting dolls on a shelf, to be stood from the biggest to the smallest as
the plaque above them shows; each doll also wears as many buttons as its place from the left."""

from kit import *
from pictures.prop_parts import board

COLOURS = (RED, ORANGE, GOLD, GREEN, BLUE)
WIDE, HIGH = 180, 320


def doll_shape(c, x, base, height, colour, buttons):
    body = height * 0.62
    head = height * 0.2
    waist = base - body * 0.55
    c.solid(ellipse(x, base - body / 2, height * 0.27, body / 2), colour, 6)
    c.solid(ellipse(x, waist, height * 0.2, body * 0.2), light(colour, 0.5), None, 3)
    c.solid(circle(x, base - body - head * 0.7, head), colour, 5)
    c.solid(circle(x, base - body - head * 0.6, head * 0.68), CREAM, None, 3)
    for eye in (-1, 1):
        c.fill(circle(x + eye * head * 0.25, base - body - head * 0.7, max(2, head * 0.08)), INK)
    c.fill(ellipse(x, base - body - head * 0.35, head * 0.18, head * 0.08), ROSE)
    spacing = min(20, body * 0.6 / 5)
    top = base - body * 0.42 - (buttons - 1) * spacing / 2
    for k in range(buttons):
        c.solid(circle(x, top + k * spacing, max(4, height * 0.025)), CREAM, None, 2)


def doll(c, number):
    doll_shape(c, WIDE / 2, HIGH - 10, 340 - 40 * number, COLOURS[number - 1], number)


for _number in range(1, 6):
    picture(f"puzzles/nesting_dolls/doll_{_number}.svg", WIDE, HIGH, number=_number)(doll)


@picture("puzzles/nesting_dolls/shelf.svg", 1100, 700)
def shelf(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(SAGE, 0.35), 8, sunken=True)
    # The plaque: the dolls' outlines from the biggest to the smallest.
    c.solid(rect(300, 20, 500, 110, 14), CREAM, 6)
    for k in range(5):
        height = 80 - 12 * k
        x = 360 + 95 * k
        c.fill(ellipse(x, 118 - height * 0.31, height * 0.27, height * 0.31), dark(STONE, 0.3))
        c.fill(circle(x, 118 - height * 0.62 - height * 0.14, height * 0.2), dark(STONE, 0.3))
    c.line("M330 124H770", dark(STONE, 0.3), 4)
    board(c, 40, 515, 1020, 40, WALNUT)
    for x in (120, 980):
        c.solid(polygon([(x - 30, 555), (x + 30, 555), (x, 620)]), dark(WALNUT, 0.2), 5)
