"""Two boards of things moved to their places: an abacus of four rods whose beads climb a step at a
tap and drop back after the top, with a card of where each must stand, and a radio whose needle
two buttons slide along five stations, tuned in by a third button, with the station to find on a
card."""

from kit import *

STATIONS = ("bell", "star", "moon", "heart", "sun")


@picture("puzzles/abacus/frame.svg", 1100, 700)
def abacus_frame(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(OAK, 0.45), 12)
    c.solid(rect(60, 60, 640, 580, 18), WALNUT, 10)
    c.solid(rect(90, 90, 580, 520, 12), dark(WALNUT, 0.4), 4, 3, sunken=True)
    for x in (150, 310, 470, 630):
        c.tube("M%d 100V600" % x, SILVER, 12, 3)
        for seg in range(4):
            y = 510 - 100 * seg
            c.line(f"M{x - 40} {y}H{x - 24}M{x + 24} {y}H{x + 40}", CREAM, 4)
            c.text(str(seg), x - 80, y, 22, CREAM, 6)
    c.solid(rect(760, 60, 300, 580, 18), dark(OAK, 0.2), 5, sunken=True)


@picture("puzzles/abacus/bead.svg", 140, 90)
def bead(c):
    # Narrower than the gap between two rods' ticks, so that no bead hides the steps' numbers.
    c.solid(ellipse(70, 45, 50, 34), RED, 8)
    c.fill(ellipse(56, 33, 15, 8), WHITE, 0.5)


@picture("puzzles/abacus/card.svg", 260, 540)
def abacus_card(c):
    c.shadow(130, 530, 110, 10)
    c.solid(rect(10, 10, 240, 516, 12), PARCHMENT, 6)


for _seg in range(4):
    def _goal(c, seg):
        c.line("M30 10V110", IRON, 6)
        for s in range(4):
            c.line(f"M20 {100 - 28 * s}H40", INK, 3)
        c.solid(ellipse(30, 100 - 28 * seg, 22, 13), RED, 3)
        c.text(str(seg), 80, 60, 54, INK, 9)
    picture(f"puzzles/abacus/goal_{_seg}.svg", 120, 120, seg=_seg)(_goal)


@picture("puzzles/radio/cabinet.svg", 1100, 700)
def cabinet(c):
    c.solid(rect(4, 4, 1092, 692, 40), WALNUT, 12)
    c.grain(20, 20, 1060, 660, WALNUT)
    c.solid(rect(60, 120, 720, 240, 20), CREAM, 6, sunken=True)
    c.line("M100 300H740", INK, 5)
    for k, name in enumerate(STATIONS):
        x = 130 + 145 * k
        c.line(f"M{x} 300V270", INK, 5)
        c.symbol(name, x, 210, 60, dark(OCHRE, 0.2), 3)
    c.solid(rect(60, 400, 720, 240, 20), dark(WALNUT, 0.35), 5, sunken=True)
    for y in range(430, 620, 26):
        c.line(f"M90 {y}H750", dark(WALNUT, 0.6), 6)
    c.solid(rect(820, 80, 240, 560, 18), dark(WALNUT, 0.2), 5, sunken=True)


@picture("puzzles/radio/needle.svg", 40, 220)
def needle(c):
    c.solid(rect(14, 8, 12, 204, 5), RED, 4)


@picture("puzzles/radio/left.svg", 150, 150)
def left(c):
    c.solid(circle(75, 75, 64), BRASS, 8)
    c.symbol("arrow", 75, 75, 70, CREAM, 3, 180)


@picture("puzzles/radio/right.svg", 150, 150)
def right(c):
    c.solid(circle(75, 75, 64), BRASS, 8)
    c.symbol("arrow", 75, 75, 70, CREAM, 3, 0)


@picture("puzzles/radio/tune.svg", 170, 170)
def tune(c):
    c.solid(circle(85, 85, 74), RED, 9)
    c.symbol("bell", 85, 85, 70, CREAM, 3)


@picture("puzzles/radio/card.svg", 200, 240)
def radio_card(c):
    c.shadow(100, 230, 86, 10)
    c.solid(rect(10, 10, 180, 216, 12), PARCHMENT, 6)
    c.solid(circle(100, 24, 9), RED, 3)


for _name in STATIONS:
    picture(f"puzzles/radio/station_{_name}.svg", 120, 120, name=_name)(
        lambda c, name: c.symbol(name, 60, 60, 90, dark(OCHRE, 0.2), 3))


for _board in ("abacus", "radio"):
    picture(f"puzzles/{_board}/done.svg", 120, 120)(lambda c: (
        c.solid(circle(60, 60, 48), GREEN, 5), c.line("M36 62L54 80L86 42", WHITE, 12)))
