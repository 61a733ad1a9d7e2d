"""The study: four clocks over the desk, a seascape on a cord, and the safe that it hides.

Draw it with tools/art/draw.py rooms/g_1/ and commit both."""

from kit import *
from pictures import wings

# The safe opens to the hours of the four clocks, taken in the order of the badges on its door.
# The clocks hang in another order, so that neither shows the code by itself.
ORDER = ("sun", "moon", "star", "heart")
HOURS = {"sun": 3, "moon": 5, "star": 1, "heart": 4}
HUNG = ("star", "heart", "sun", "moon")


@picture("rooms/g_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    wood = wings.STUDY_WOOD
    # A panelled breast behind the desk, into which the safe is built.
    left, right = wings.px(-1.9, 0)[0], wings.px(4.6, 0)[0]
    c.fill(rect(left - 26, 128, right - left + 52, wings.STUDY_DADO - 128), wings.GLOOM, 0.3)
    c.fill(rect(left, 128, right - left, wings.STUDY_DADO - 128), dark(wood, 0.05))
    for x in range(int(left) + 30, int(right) - 100, 160):
        c.solid(rect(x, 160, 130, 440, 6), dark(wood, 0.18), 4, 2, sunken=True)
    c.line(f"M{left} 128V{wings.STUDY_DADO}M{right} 128V{wings.STUDY_DADO}", BRASS, 5, 0.7)
    # A hatchment of the house's crest over the breast, between the tubes.
    cx = (left + right) / 2
    c.solid(f"M{cx} 132L{cx + 46} 176L{cx} 220L{cx - 46} 176Z", dark(wood, 0.2), 4, 3)
    c.fill(wings.stamp(wings.QUATREFOIL, [(cx, 176)]), GOLD, 0.8)
    wings.lighting(c)


def badge(c, mark, x, y, size):
    c.solid(circle(x, y, size * 0.62), BRASS, 3, 3)
    c.symbol(mark, x, y, size * 0.8, dark(EBONY, 0.2))


@picture("rooms/g_1/four_clocks.svg", 760, 270)
def four_clocks(c):
    """Bare dials, each with its badge below; the hour hand is the short, thick one."""
    board = rect(8, 8, 736, 250, 30)
    c.cast(board)
    c.solid(board, WALNUT)
    for i, mark in enumerate(HUNG):
        hour = HOURS[mark]
        x, y = 106 + 180 * i, 100
        c.solid(circle(x, y, 84), BRASS)
        c.flat(circle(x, y, 73), WHITE, 3)
        for tick in range(12):
            inner = 52 if tick % 3 == 0 else 60
            c.line(polyline([polar(x, y, inner, tick * 30 - 90), polar(x, y, 66, tick * 30 - 90)]), WALNUT, 6 if tick % 3 == 0 else 3)
        c.line(polyline([(x, y), (x, y - 54)]), INK, 4)
        c.line(polyline([(x, y), polar(x, y, 34, hour * 30 - 90)]), INK, 9)
        c.rivet(x, y, 7)
        badge(c, mark, x, 214, 52)


@picture("rooms/g_1/legend.svg", 300, 110)
def legend(c):
    """The badges on the safe's door, in the order in which the clocks are read."""
    plate = rect(8, 8, 284, 94, 18)
    c.cast(plate, 6)
    c.solid(plate, dark(BRASS, 0.1), 4)
    for i, mark in enumerate(ORDER):
        badge(c, mark, 50 + 67 * i, 55, 54)
        if i:
            c.line(f"M{16 + 67 * i} 55h4", INK, 4)


@picture("rooms/g_1/winch.svg", 170, 170)
def winch(c):
    plate = rect(10, 10, 146, 146, 22)
    c.cast(plate)
    c.solid(plate, IRON)
    c.gear(83, 83, 60, 12, spokes=0)
    c.solid(rect(63, 63, 40, 40, 4), INK, 3, 3, sunken=True)


@picture("rooms/g_1/crank.svg", 260, 260)
def crank(c):
    """It turns about the middle."""
    c.tube("M130 130H212", STEEL, 16)
    c.solid(circle(130, 130, 24), STEEL)
    c.screw(130, 130, 11)
    c.solid(circle(218, 130, 26), RED)


@picture("rooms/g_1/cord.svg", 360, 560)
def cord(c):
    """From the winch at the lower right, over two pulleys, down to the painting."""
    c.tube("M330 550V50Q330 24 304 24H56Q30 24 30 50V390", LINEN, 5, 2.5)
    for x in (54, 306):
        c.gear(x, 48, 27, 10, spokes=0)


@picture("rooms/g_1/alarm_lamp.svg", 320, 150)
@picture("rooms/g_1/alarm_lamp_lit.svg", 320, 150, lit="wrong")
@picture("rooms/g_1/alarm_lamp_right.svg", 320, 150, lit="right")
def alarm_lamp(c, lit=None):
    """The safe's one lamp, between two bells: it flashes red with ringing bells at a wrong code,
    shines green with a tick once the code is right, and counts no keys. Lit, it is drawn over the
    unlit one."""
    plate = rect(12, 30, 296, 90, 45)
    if not lit:
        c.solid(plate, BRASS, 5)
        c.solid(rect(26, 42, 268, 66, 33), dark(EBONY, 0.4), 5, 3, sunken=True)
        for x in (78, 242):
            c.symbol("bell", x, 75, 44, dark(BRASS, 0.1))
    colour = {"wrong": "#ff5340", "right": "#5fd35a"}.get(lit, IRON)
    c.flat(circle(160, 75, 30), c.radial(153, 66, 40, light(colour, 0.6 if lit else 0.2), colour), 3)
    c.shine(arc(160, 75, 20, 200, 260))
    if lit:
        c.glow(160, 75, 80, colour=colour, opacity=0.55)
    if lit == "wrong":
        for x in (78, 242):
            c.symbol("bell", x, 75, 44, "#ff8a73")
    if lit == "right":
        c.tube("M144 76L156 88L178 62", WHITE, 9, 3)




@picture("rooms/g_1/tune.svg", 220, 170)
def tune(c):
    """A few bars that the study's gramophone plays when tapped: a quaver pair and two crotchets."""
    c.line("M42 122V58l52-16V106", INK, 6)
    c.fill(ellipse(32, 124, 13, 10) + ellipse(84, 108, 13, 10), INK)
    c.line("M42 66l52-16", INK, 11)
    for x, y in ((140, 70), (186, 112)):
        c.line(f"M{x} {y + 26}V{y - 34}", INK, 6)
        c.fill(ellipse(x - 11, y + 28, 13, 10), INK)
