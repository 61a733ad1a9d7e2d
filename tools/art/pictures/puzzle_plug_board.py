"""The toy switchboard: a wooden board, three cords with plugs, a red with a heart, a yellow with a
moon and a blue with a star, three brass sockets marked with a duck, a cat and a fish, and each cord
plugged in."""

from kit import *
from pictures.wing_n import animal

CORDS = {"Red": (RED, "heart", 1.8), "Yellow": (YELLOW, "moon", 0), "Blue": (BLUE, "star", -1.8)}
SOCKETS = {"Duck": 1.8, "Cat": 0, "Fish": -1.8}
FOR = {"Red": "Cat", "Yellow": "Fish", "Blue": "Duck"}


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/plug_board/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 30), WALNUT, 12)
    c.solid(rect(30, 30, 1040, 640, 22), OAK, 5)
    c.grain(40, 40, 1020, 620, OAK, spacing=20, opacity=0.3)
    for _, _, y in CORDS.values():
        x, yy = px(-3.9, y)
        c.solid(rect(x - 40, yy - 40, 80, 80, 12), dark(OAK, 0.4), 4, sunken=True)
    c.solid(rect(800, 90, 180, 520, 20), dark(OAK, 0.3), 5, sunken=True)


for name, (colour, mark, _) in CORDS.items():
    @picture(f"puzzles/plug_board/cord_{name}.svg", 240, 120)
    def cord(c, colour=colour, mark=mark):
        c.tube("M10 60Q60 20 110 60T190 60", colour, 18, 4)
        c.solid(rect(170, 40, 50, 40, 8), BRASS, 4, 3)
        c.solid(circle(60, 60, 26), colour, 4, 3)
        c.symbol(mark, 60, 60, 30, WHITE, 2)


for name, y in SOCKETS.items():
    @picture(f"puzzles/plug_board/socket_{name}.svg", 140, 140)
    def socket(c, name=name):
        c.solid(circle(70, 70, 56), BRASS, 6, 4)
        c.solid(circle(70, 70, 40), EBONY, 3, 2, sunken=True)
        animal(c, name.lower(), 70, 70, 0.7, CREAM, 2)


for name, (colour, mark, y) in CORDS.items():
    @picture(f"puzzles/plug_board/plugged_{name}.svg", 1100, 700)
    def plugged(c, colour=colour, mark=mark, y=y, name=name):
        x0, y0 = px(-3.9, y)
        x1, y1 = px(3.4, SOCKETS[FOR[name]])
        c.tube(f"M{x0} {y0}C{x0 + 300} {y0 + 120} {x1 - 300} {y1 - 120} {x1 - 30} {y1}", colour, 16, 4)
        c.solid(rect(x1 - 40, y1 - 18, 40, 36, 8), BRASS, 4, 3)
        c.solid(circle(x0, y0, 26), colour, 4, 3)
        c.symbol(mark, x0, y0, 30, WHITE, 2)
