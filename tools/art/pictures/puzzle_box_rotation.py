"""The turning box: a wooden box whose four faces each have a sunken socket for one emblem, shown
from the front and, foreshortened, from either side, and the emblems that lie in a tray beside it."""

from kit import *

EMBLEMS = {"sun": GOLD, "moon": SILVER, "star": RED, "leaf": GREEN}


@picture("puzzles/box_rotation/table.svg", 1100, 700)
def table(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(TEAL, 0.45), 10)
    c.shadow(420, 560, 300, 26)
    c.solid(rect(820, 40, 230, 620, 18), dark(WALNUT, 0.2), 6, sunken=True)


def face(c, name):
    c.solid(rect(6, 6, 308, 308, 10), OAK, 6)
    c.grain(14, 14, 292, 292, OAK)
    c.solid(rect(40, 40, 240, 240, 12), dark(OAK, 0.15), 5, sunken=True)
    with c.at(160, 160):
        c.solid(SYMBOLS[name] if name != "star" else star(0, 3, 52), dark(EMBLEMS[name], 0.55), 6, 3,
                sunken=True)


for _name in EMBLEMS:
    @picture(f"puzzles/box_rotation/front_{_name}.svg", 320, 320, name=_name)
    def front(c, name):
        with c.at(0, 0):
            face(c, name)

    # Seen from the side the face is narrower, and its far edge shorter.
    @picture(f"puzzles/box_rotation/side_{_name}.svg", 110, 320, name=_name)
    def side(c, name):
        c.solid("M4 6L106 30V290L4 314Z", dark(OAK, 0.2), 5)
        c.grain(10, 30, 90, 260, dark(OAK, 0.2), vertical=True)
        with c.at(55, 160, scale=(0.3, 0.85)):
            c.solid(SYMBOLS[name], dark(EMBLEMS[name], 0.6), 6, 8, sunken=True)

    @picture(f"puzzles/box_rotation/emblem_{_name}.svg", 120, 120, name=_name)
    def emblem(c, name):
        c.solid(circle(60, 60, 54), dark(EMBLEMS[name], 0.15), 6)
        with c.at(60, 60, scale=0.8):
            c.solid(SYMBOLS[name], light(EMBLEMS[name], 0.2), 6, 5)


@picture("puzzles/box_rotation/arrow.svg", 140, 110)
def arrow(c):
    c.solid(rect(6, 6, 128, 98, 20), BRASS, 6)
    c.symbol("arrow", 70, 55, 80, dark(BRASS, 0.6))
