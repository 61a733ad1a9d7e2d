"""A stone mortar with lumps of charcoal, and the pestle that grinds them to black powder."""

from kit import *
from pictures import wing_l

BASALT = "#4f4a48"


@picture("puzzles/pestle/mat.svg", 1100, 700)
def mat(c):
    """A reed mat on a sandstone bench, its border painted in the tomb's colours."""
    c.solid(rect(4, 4, 1092, 692, 22), wing_l.SANDSTONE, 10)
    c.solid(rect(50, 50, 1000, 600, 14), "#cfa760", 6)
    reeds = "".join(f"M70 {y}H1030" for y in range(74, 640, 22))
    c.line(reeds, dark("#cfa760", 0.3), 3, 0.6)
    c.line("".join(f"M{x} 60V640" for x in range(120, 1030, 140)), dark("#cfa760", 0.45), 5, 0.5)
    for y, colour in ((30, wing_l.LAPIS), (664, wing_l.TOMB_RED)):
        c.fill("".join(rect(40 + 60 * k, y - 8, 34, 16, 5) for k in range(17)), colour, 0.85)


def bowl(c):
    c.shadow(170, 196, 150, 12)
    c.solid("M22 70Q30 200 170 196Q310 200 318 70Z", BASALT, 10)
    c.solid(ellipse(170, 70, 150, 36), light(BASALT, 0.12), 5)
    c.solid(ellipse(170, 72, 122, 24), dark(BASALT, 0.45), 3, 3, sunken=True)
    c.line("M60 120Q170 150 280 120", light(BASALT, 0.3), 3, 0.5)


@picture("puzzles/pestle/mortar.svg", 340, 210)
def mortar(c):
    bowl(c)
    for x, y, r in ((120, 70, 16), (152, 64, 12), (190, 74, 18), (226, 66, 13), (168, 80, 10)):
        c.solid(f"M{x - r} {y}L{x - r / 3} {y - r}L{x + r} {y - r / 2}L{x + r / 2} {y + r / 2}Z", "#2a2624", outline=2.5)
        c.line(f"M{x - r / 3} {y - r + 3}l{r / 2} 2", STEEL, 2, 0.6)


@picture("puzzles/pestle/powder.svg", 340, 210)
def powder(c):
    bowl(c)
    c.fill(ellipse(170, 74, 118, 20), "#151314")
    c.fill(ellipse(150, 68, 50, 7), STEEL, 0.35)


@picture("puzzles/pestle/pestle.svg", 120, 300)
def pestle(c):
    c.shadow(60, 290, 40, 8)
    c.solid("M44 20Q60 8 76 20L80 200Q100 250 88 280Q60 296 32 280Q20 250 40 200Z", light(BASALT, 0.18), 8)
    c.line("M52 40L54 190", light(BASALT, 0.5), 4, 0.6)
    c.fill(ellipse(60, 276, 26, 8), "#1c1a1a", 0.8)
