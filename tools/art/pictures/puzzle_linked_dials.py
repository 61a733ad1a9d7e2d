"""The linked dials: four dials in a row, each tapped to turn a quarter, and turning some of its
neighbours with it. The plate under each dial shows what its tap does to every dial of the row;
each must point up at its gold mark."""

from kit import *

DIALS = (("sun", GOLD), ("star", ROSE), ("moon", SILVER), ("leaf", GREEN))
# What a tap on each dial does to each dial: a quarter turn with (-90) or against (90) the clock,
# a half turn (180), or nothing.
EFFECTS = ((-90, 180, 0, 0), (-90, 90, -90, 0), (0, 90, -90, 90), (0, 0, 180, 90))


def dial_x(place):
    return 550 + 260 * (place - 1.5)


def effect(c, x, y, degrees, colour, radius=19):
    """A small dial that shows where a dial pointing up turns to; a dash for none."""
    if degrees == 0:
        c.line(f"M{x - radius * 0.55} {y}H{x + radius * 0.55}", INK, 6)
        return
    c.solid(circle(x, y, radius), light(colour, 0.2), None, 3)
    with c.at(x, y, -degrees, radius / 19):
        c.fill("M0 -17L8 -3H-8Z", INK)


@picture("puzzles/linked_dials/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(MIDNIGHT, 0.45), 8, sunken=True)
    c.grain(20, 20, 1060, 660, SKY, spacing=28, opacity=0.2)
    for place, (mark, colour) in enumerate(DIALS):
        x = dial_x(place)
        c.solid(circle(x, 330, 124), dark(MIDNIGHT, 0.3), 7, sunken=True)
        c.solid(f"M{x - 20} 170H{x + 20}L{x} 202Z", GOLD, 4)
        # Its plate: the dial's own mark, and what its tap does to each dial, drawn as large as the
        # plate allows, since the plate is the whole of the rule.
        c.solid(rect(x - 122, 468, 244, 206, 14), PARCHMENT, 5)
        c.symbol(mark, x, 502, 42, colour, 3)
        for other in range(4):
            c.symbol(DIALS[other][0], x - 87 + 58 * other, 552, 32, dark(DIALS[other][1], 0.2))
            effect(c, x - 87 + 58 * other, 614, EFFECTS[place][other], DIALS[other][1], 26)
    for place in range(3):
        c.tube(f"M{dial_x(place) + 128} 330H{dial_x(place + 1) - 128}", BRASS, 14)


def dial(c, mark, colour):
    c.cast(circle(120, 120, 110), 8)
    c.solid(circle(120, 120, 110), colour, 8)
    c.solid(circle(120, 120, 70), light(colour, 0.45), 5, sunken=True)
    c.solid("M120 14L148 56H92Z", INK, 3)
    c.symbol(mark, 120, 124, 80, dark(colour, 0.4), 4)


for _mark, _colour in DIALS:
    picture(f"puzzles/linked_dials/dial_{_mark.title()}.svg", 240, 240, mark=_mark, colour=_colour)(dial)
