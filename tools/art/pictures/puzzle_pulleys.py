"""The pulleys: a grid of steel pulleys on an iron plate, three pairs of end wheels, each pair of one
colour and sign, the belt that loops from pulley to pulley, a lamp for each joined pair and the
lever that lets every belt go."""

from kit import *

# The groups in the order of the board's records, as in puzzles/pulleys/board.json.
GROUPS = (("sun", GOLD), ("moon", SKY), ("leaf", GREEN))


def pulley(c, rim, hub, sign=None, radius=50):
    c.solid(circle(55, 55, radius), rim, 5)
    c.line(circle(55, 55, radius - 9), dark(rim, 0.35), 3)
    for angle in (0, 120, 240):
        x, y = polar(55, 55, radius - 14, angle - 90)
        c.line(f"M55 55L{x:.1f} {y:.1f}", dark(rim, 0.45), 6)
    c.solid(circle(55, 55, 21), hub, 3, 3)
    if sign:
        c.symbol(sign, 55, 55, 30, INK)
    # A notch on the rim shows the turning.
    c.fill(circle(*polar(55, 55, radius - 4, -90), 5), INK)


@picture("puzzles/pulleys/plate.svg", 1100, 700)
def plate(c):
    c.solid(rect(4, 4, 1092, 692, 22), dark(IRON, 0.2), 10)
    c.solid(rect(40, 70, 820, 560, 18), dark(IRON, 0.45), 6, sunken=True)
    for x in (60, 840):
        for y in (90, 610):
            c.rivet(x, y, 7, STEEL)
    # A socket for the lamp of each pair, its sign below it.
    for row, (sign, colour) in enumerate(GROUPS):
        y = 150 + 120 * row
        c.solid(circle(975, y, 38), dark(IRON, 0.55), 3, 3, sunken=True)
        c.symbol(sign, 1045, y, 36, light(colour, 0.2))
    c.solid(circle(980, 570, 70), dark(IRON, 0.55), 4, sunken=True)


@picture("puzzles/pulleys/wheel.svg", 110, 110)
def wheel(c):
    pulley(c, STEEL, IRON)


def marked(c, colour, sign):
    pulley(c, STEEL, light(colour, 0.2), sign)


def end(c, colour, sign):
    c.solid(circle(55, 55, 53), dark(colour, 0.25), 4)
    pulley(c, colour, CREAM, sign, 45)


def lamp(c, colour, sign):
    c.glow(45, 45, 45, colour=light(colour, 0.4), opacity=0.9)
    c.solid(circle(45, 45, 30), light(colour, 0.2), 3, 3)
    c.symbol(sign, 45, 45, 30, INK)


for _sign, _colour in GROUPS:
    picture(f"puzzles/pulleys/wheel_{_sign}.svg", 110, 110, colour=_colour, sign=_sign)(marked)
    picture(f"puzzles/pulleys/end_{_sign}.svg", 110, 110, colour=_colour, sign=_sign)(end)
    picture(f"puzzles/pulleys/lamp_{_sign}.svg", 90, 90, colour=_colour, sign=_sign)(lamp)


@picture("puzzles/pulleys/rope.svg", 260, 130)
def rope(c):
    """A belt round two pulleys. Its ends keep their shape and its middle stretches, so that it
    loops round any run of pulleys; it is pale, to be tinted."""
    c.attributes["data-pivot"] = "0 0.5"
    c.attributes["data-border"] = "65 0 65 0"
    loop = "M65 8H195A57 57 0 0 1 195 122H65A57 57 0 0 1 65 8Z"
    c.tube(loop, LINEN, 9, 3)
    for x in (100, 130, 160):
        c.line(f"M{x} 3L{x + 8} 13M{x} 117L{x + 8} 127", dark(LINEN, 0.3), 2)


@picture("puzzles/pulleys/reset.svg", 140, 140)
def reset(c):
    c.solid(circle(70, 70, 60), RED, 7)
    c.tube(arc(70, 70, 30, -60, 220), CREAM, 9, 3)
    c.symbol("triangle", *polar(70, 70, 30, -60), 30, CREAM, 0, 30)
