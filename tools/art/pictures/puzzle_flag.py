"""The caretaker's flag on an easel: five fields of bare canvas to paint, and four pots of paint,
each with its own sign, which each painted field carries too."""

from kit import *
from pictures import wing_k

# The colours in the order of a field's looks, each with its sign.
PAINTS = (("green", GREEN, "leaf"), ("white", WHITE, "circle"), ("yellow", YELLOW, "sun"), ("red", RED, "heart"))
CANVAS = "#efe6cf"
FLAG_W, FLAG_H = 560, 360  # every field's picture covers the whole flag
# Each field's corners in world units on the board, y up; the flag's middle is at (1.8, 0).
FIELDS = {
    "top": [(-1.0, 1.8), (4.6, 1.8), (4.6, 0.6), (0.6, 0.6)],
    "middle": [(0.6, 0.6), (4.6, 0.6), (4.6, -0.6), (0.6, -0.6), (1.4, 0)],
    "bottom": [(0.6, -0.6), (4.6, -0.6), (4.6, -1.8), (-1.0, -1.8)],
    "hoist": [(-1.0, 1.8), (1.4, 0), (-1.0, -1.8)],
}
MIDDLE = (1.8, 0)
BADGE = (-0.2, 0, 0.45)  # the round badge on the hoist: x, y and radius


def _at(x, y):
    return FLAG_W / 2 + (x - MIDDLE[0]) * 100, FLAG_H / 2 - (y - MIDDLE[1]) * 100


def field_shape(name):
    if name == "badge":
        x, y = _at(*BADGE[:2])
        return circle(x, y, BADGE[2] * 100)
    return polygon([_at(x, y) for x, y in FIELDS[name]])


def field_centre(name):
    if name == "badge":
        return _at(*BADGE[:2])
    points = [_at(x, y) for x, y in FIELDS[name]]
    return sum(x for x, _ in points) / len(points), sum(y for _, y in points) / len(points)


@picture("puzzles/flag/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 22), wing_k.MUSTARD, 8)
    c.solid(rect(30, 30, 1040, 640, 16), light(wing_k.MUSTARD, 0.35), 4, 3, sunken=True)
    # The easel's legs and the pole that the flag hangs on.
    c.tube("M700 640L560 60M940 640L1000 60M820 640V60", PINE, 18)
    c.tube("M430 160V560", WALNUT, 12)
    c.solid(rect(40, 90, 170, 520, 12), PINE, 5)
    c.grain(50, 100, 150, 500, PINE, True, 20, 0.3)


def _register_field(name):
    @picture(f"puzzles/flag/{name}.svg", FLAG_W, FLAG_H)
    def bare(c):
        c.solid(field_shape(name), CANVAS, 3, 3)
        c.fill(field_shape(name), dark(CANVAS, 0.1), 0.3)

    for paint, colour, sign in PAINTS:
        _register_look(name, paint, colour, sign)


def _register_look(name, paint, colour, sign):
    @picture(f"puzzles/flag/{name}_{paint}.svg", FLAG_W, FLAG_H)
    def look(c):
        c.solid(field_shape(name), colour, 3, 3)
        x, y = field_centre(name)
        c.symbol(sign, x, y, 34, dark(colour, 0.35))


for _name in (*FIELDS, "badge"):
    _register_field(_name)


def _register_pot(paint, colour, sign):
    @picture(f"puzzles/flag/pot_{paint}.svg", 130, 130)
    def pot(c):
        c.shadow(65, 122, 50, 6)
        c.solid("M22 40H108L100 118H30Z", wing_k.CHROME, 6)
        c.solid(ellipse(65, 40, 43, 12), colour, 3, 3)
        c.solid(rect(40, 64, 50, 40, 6), colour, 3, 3)
        c.symbol(sign, 65, 84, 30, dark(colour, 0.4))


for _paint, _colour, _sign in PAINTS:
    _register_pot(_paint, _colour, _sign)


@picture("puzzles/flag/picked.svg", 160, 160)
def picked(c):
    c.glow(80, 80, 78, colour=LAMPLIGHT, opacity=0.9)
    c.line(circle(80, 80, 66), YELLOW, 7)
