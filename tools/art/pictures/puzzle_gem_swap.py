"""The gem tray: a velvet tray of twelve hexagonal sockets, each with the prints of the gem that
belongs in it (the three that turn have a brass ring), the twelve gems in four colours, each with a
sign of its own, and three cuts, the reset lever and a brass plaque."""

from kit import *

COLOURS = {"red": RED, "blue": BLUE, "green": GREEN, "gold": GOLD}
# Each colour's sign, which its gems bear and its sockets print, so that no two gems of one cut are
# told apart by colour alone.
SIGNS = {"red": "heart", "blue": "moon", "green": "leaf", "gold": "sun"}
CUTS = {"round": "circle", "drop": "drop", "star": "star"}
RINGED = ("red_star", "blue_round", "blue_star")
GEMS = [f"{colour}_{cut}" for colour in COLOURS for cut in CUTS]


def hexagon(x, y, radius):
    return polygon([polar(x, y, radius, 30 + 60 * i) for i in range(6)])


@picture("puzzles/gem_swap/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 20), MAHOGANY, 10)
    c.solid(rect(192, 26, 716, 648, 40), dark(PLUM, 0.2), 8, sunken=True)
    for corner in ((36, 36), (1064, 36), (36, 664), (1064, 664)):
        c.screw(*corner, 12)


def socket(c, gem):
    colour, cut = gem.split("_")
    c.solid(hexagon(80, 80, 74), dark(PLUM, 0.35), 5, sunken=True)
    c.line(hexagon(80, 80, 74), light(PLUM, 0.2), 3)
    c.symbol(CUTS[cut], 80, 80, 70, light(COLOURS[colour], 0.15), 0)
    c.symbol(CUTS[cut], 80, 80, 46, dark(PLUM, 0.3), 0)
    if gem in RINGED:
        c.tube(circle(80, 80, 70), BRASS, 6)
    # Small prints above and below, of the cut and of the colour's sign, which the gem in the socket
    # leaves showing.
    c.symbol(CUTS[cut], 80, 26, 44, COLOURS[colour], 2.5)
    c.symbol(SIGNS[colour], 80, 136, 44, COLOURS[colour], 2.5)


def gem_picture(c, gem):
    colour, cut = gem.split("_")
    c.shadow(60, 100, 44, 10)
    c.symbol(CUTS[cut], 60, 60, 68, COLOURS[colour], 5)
    c.symbol(SIGNS[colour], 60, 62, 28, CREAM, 2)
    c.shine(arc(60, 60, 23, 200, 250), 4)


for _gem in GEMS:
    picture(f"puzzles/gem_swap/socket_{_gem}.svg", 160, 160, gem=_gem)(socket)
    picture(f"puzzles/gem_swap/gem_{_gem}.svg", 120, 120, gem=_gem)(gem_picture)


@picture("puzzles/gem_swap/lever.svg", 130, 130)
def lever(c):
    c.solid(circle(65, 65, 56), BRASS, 8)
    c.tube("M86 44A30 30 0 1 0 92 74", WHITE, 9, 3)
    c.solid(polygon([(76, 30), (100, 36), (88, 58)]), WHITE, None, 3)


@picture("puzzles/gem_swap/plaque.svg", 160, 100)
def plaque(c):
    c.solid(rect(6, 6, 148, 88, 14), BRASS, 6)
    for x in (24, 136):
        c.screw(x, 50, 7)
    c.symbol("star", 80, 50, 40, dark(BRASS, 0.4), 0)
