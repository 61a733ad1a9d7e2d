"""The games room's arcade: a booth of five tin figures that rise from a back rail and a front
counter, a chain of bulbs over it, three lamps at its side and a card counter of hits to go."""

from kit import *
from pictures.wing_p import PANEL

BOOTH, AWNING = "#7c2a2a", "#f3e3c3"
# The figures, each its colour and the sign on its chest.
FIGURES = (("duck", YELLOW, "star"), ("owl", OCHRE, "moon"), ("cat", ORANGE, "heart"),
           ("frog", GREEN, "diamond"), ("bear", COPPER, "bell"))
BULBS = [(50 + i * 50, 38) for i in range(21)]


@picture("puzzles/arcade/booth.svg", 1100, 700)
def booth(c):
    """The booth's back wall under a striped awning, with the unlit bulbs and the counter's frame."""
    c.fill(rect(0, 0, 1100, 700), dark(BOOTH, 0.2))
    c.fill(rect(40, 90, 1020, 600), c.linear(0, 90, 0, 690, "#26335c", "#3c4a7a"))
    for x in range(80, 1040, 120):
        c.symbol("star", x, 200 + (x // 120 % 2) * 80, 26, "#4d5c90")
    for i, x in enumerate(range(0, 1100, 100)):
        c.solid(f"M{x} 60H{x + 100}V110Q{x + 50} 140 {x} 110Z", AWNING if i % 2 else RED, 3, 2.5)
    c.fill(rect(0, 0, 1100, 64), dark(BOOTH, 0.1))
    for x, y in BULBS:
        c.solid(circle(x, y, 12), "#6b5a3a", outline=2.5)
    c.solid(rect(880, 130, 190, 180, 10), PANEL, 5)
    c.solid(rect(900, 150, 150, 140, 6), "#151210", 3, 2.5, sunken=True)
    c.solid(rect(40, 130, 100, 260, 10), PANEL, 5)
    for y in (180, 250, 320):
        c.solid(circle(90, y, 24), "#4a3a2a", outline=3)


@picture("puzzles/arcade/bulb.svg", 40, 40)
def bulb(c):
    c.glow(20, 20, 20, 20, YELLOW, 0.8)
    c.solid(circle(20, 20, 12), YELLOW, outline=2.5)


@picture("puzzles/arcade/lamp.svg", 80, 80)
def lamp(c):
    c.glow(40, 40, 40, 40, "#ff8a5a", 0.7)
    c.solid(circle(40, 40, 24), "#ff6a3a", outline=3)
    c.shine(arc(40, 40, 14, 200, 250), 4, 0.8)


@picture("puzzles/arcade/rail.svg", 820, 150)
def rail(c):
    """The back rail that the back row sinks behind."""
    c.solid(rect(6, 10, 808, 134, 8), PANEL, 6)
    c.line("M20 30H800", BRASS, 5)
    for x in range(60, 800, 100):
        c.solid(circle(x, 90, 8), BRASS, outline=2)


@picture("puzzles/arcade/counter.svg", 1100, 260)
def counter(c):
    """The front counter, striped, that the front row sinks behind."""
    c.solid(rect(0, 10, 1100, 250), BOOTH, 6)
    for x in range(0, 1100, 110):
        c.fill(rect(x + 55, 40, 55, 220), dark(BOOTH, 0.15))
    c.solid(rect(-10, 0, 1120, 40, 8), PANEL, 5)
    c.line("M10 20H1090", BRASS, 4)


def figure(c, kind, colour, sign):
    """A tin figure on a stick: a round body, a head with its animal's ears or beak, and a sign on
    its chest unless `sign` is None."""
    c.solid(rect(48, 96, 14, 40), STEEL, outline=2.5)
    c.solid(ellipse(55, 82, 42, 30), colour, 4, 3)
    c.solid(circle(55, 40, 26), colour, 4, 3)
    if kind == "duck":
        c.solid("M78 40L102 46L78 52Z", ORANGE, outline=2.5)
    elif kind == "owl":
        c.solid("M34 20L38 6L46 16ZM76 20L72 6L64 16Z", colour, outline=2.5)
        c.solid("M55 44L61 52H49Z", ORANGE, outline=2)
    elif kind == "cat":
        c.solid("M34 26L34 4L50 16ZM76 26L76 4L60 16Z", colour, outline=2.5)
    elif kind == "frog":
        c.solid(circle(40, 18, 10) + circle(70, 18, 10), colour, outline=2.5)
        c.line("M40 52Q55 60 70 52", INK, 3)
    else:
        c.solid(circle(34, 18, 10) + circle(76, 18, 10), colour, outline=2.5)
    c.fill(circle(45, 38, 4) + circle(65, 38, 4), INK)
    if sign:
        c.solid(circle(55, 84, 16), WHITE, outline=2)
        c.symbol(sign, 55, 84, 20, RED)


for _kind, _colour, _sign in FIGURES:
    picture(f"puzzles/arcade/figure_{_kind}.svg", 110, 136)(
        lambda c, k=_kind, col=_colour, s=_sign: figure(c, k, col, s))


def count_card(c, n):
    c.solid(rect(6, 6, 138, 118, 6), "#151210", outline=0)
    c.text(n, 75, 66, 76, "#ff8a5a" if n else "#7dffb0", 9, 7.4)


for _n in range(16):
    picture(f"puzzles/arcade/count_{_n}.svg", 150, 130)(lambda c, n=_n: count_card(c, n))
