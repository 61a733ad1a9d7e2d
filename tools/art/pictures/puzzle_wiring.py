"""The caretaker's battery board: five coloured sockets of a battery bank above five plates, each
with the picture of the thing that its lead feeds, and the leads laid between them."""

from kit import *
from pictures import wing_k

SOCKETS = (("red", RED), ("yellow", YELLOW), ("green", GREEN), ("blue", BLUE), ("white", WHITE))
DEVICES = ("lamp", "radio", "kettle", "fan", "bell")


@picture("puzzles/wiring/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 22), "#6f7a78", 8)
    c.solid(rect(40, 40, 1020, 620, 16), dark("#6f7a78", 0.3), 5, 3, sunken=True)
    # The battery bank along the top, and the plates' rail along the bottom.
    c.solid(rect(120, 90, 860, 120, 12), EBONY, 6)
    for x in range(150, 960, 84):
        c.solid(rect(x, 104, 64, 92, 8), dark(wing_k.PAPER_TEAL, 0.2), 3, 3)
        c.fill(rect(x + 10, 114, 16, 8, 2), SILVER)
    c.solid(rect(100, 560, 900, 40, 8), wing_k.CHROME, 4)
    for x, y in ((70, 70), (1030, 70), (70, 630), (1030, 630)):
        c.screw(x, y, 10, STEEL)


@picture("puzzles/wiring/mark.svg", 130, 130)
def mark(c):
    c.glow(65, 65, 64, colour=LAMPLIGHT, opacity=0.9)
    c.line(circle(65, 65, 50), YELLOW, 7)


def socket(c, colour, dots):
    c.solid(circle(50, 50, 40), colour, 6)
    c.solid(circle(50, 50, 18), EBONY, 3, 3, sunken=True)
    c.fill(circle(50, 50, 7), SILVER)
    # The dots follow the rim below the hub, so that all five of the last socket stay on its face.
    for i in range(dots):
        x, y = polar(50, 50, 29, 90 - (i - (dots - 1) / 2) * 26)
        c.fill(circle(x, y, 4), INK if colour in (WHITE, YELLOW) else WHITE)


def _register_socket(index, name, colour):
    @picture(f"puzzles/wiring/socket_{name}.svg", 100, 100)
    def draw(c):
        socket(c, colour, index + 1)


for _index, (_name, _colour) in enumerate(SOCKETS):
    _register_socket(_index, _name, _colour)


def device(c, name):
    c.solid(rect(6, 6, 108, 108, 12), CREAM, 5)
    with c.at(60, 54):
        if name == "lamp":
            c.solid("M-26 -10L-14 -34H14L26 -10Z", YELLOW, 3, 3)
            c.solid(rect(-4, -10, 8, 34, 2), STEEL, 2, 2)
            c.solid(rect(-20, 22, 40, 8, 3), STEEL, 2, 2)
        elif name == "radio":
            c.solid(rect(-34, -22, 68, 46, 8), WALNUT, 4, 3)
            c.solid(circle(-14, 0, 12), dark(CREAM, 0.2), 2, 2)
            c.solid(rect(6, -10, 20, 20, 3), GOLD, 2, 2)
            c.line("M-24 -22L-34 -40", STEEL, 3)
        elif name == "kettle":
            c.solid("M-24 28L-20 -14Q0 -30 20 -14L24 28Z", STEEL, 4, 3)
            c.line("M20 -8Q36 -4 30 16", INK, 4)
            c.line("M-22 -2L-38 -16", STEEL, 6)
        elif name == "fan":
            for angle in (0, 120, 240):
                with c.at(0, -6, angle):
                    c.solid(ellipse(0, -16, 9, 16), SKY, 2, 2)
            c.solid(circle(0, -6, 6), STEEL, 2, 2)
            c.solid(rect(-3, 4, 6, 22, 2), STEEL, 2, 2)
        else:
            c.symbol("bell", 0, 0, 60, GOLD, 3)
    c.solid(circle(60, 112, 12), SILVER, 3, 3)


def _register_device(name):
    @picture(f"puzzles/wiring/device_{name}.svg", 120, 130)
    def draw(c):
        device(c, name)


for _name in DEVICES:
    _register_device(_name)


@picture("puzzles/wiring/wire.svg", 40, 400)
def wire(c):
    c.tube("M20 8V392", "#2b2b2b", 12, 3)
