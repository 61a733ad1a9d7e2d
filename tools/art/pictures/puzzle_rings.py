"""The ring stand of the curiosity cabinet: three brass rods on a walnut base, each crowned with a
finial of its colour and sign (red heart on the left, green leaf in the centre, blue drop on the
right), and six rings, two of each colour, marked with the same signs."""

from kit import *

RODS = ((250, RED, "heart"), (550, GREEN, "leaf"), (850, BLUE, "drop"))
RINGS = {"Red": (RED, "heart"), "Green": (GREEN, "leaf"), "Blue": (BLUE, "drop")}


@picture("puzzles/rings/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 24), "#56706a", 10)
    c.fill(rect(20, 20, 1060, 660, 18), "#63807a")
    c.glow(550, 120, 460, 140, "#eaf4f0", 0.25)
    c.shadow(550, 650, 480, 18)
    c.solid(rect(70, 590, 960, 60, 14), WALNUT, 8)
    c.grain(80, 600, 940, 40, WALNUT)
    for x, colour, sign in RODS:
        c.tube(f"M{x} 594V120", BRASS, 18, 3)
        c.solid(circle(x, 104, 30), colour, outline=3)
        c.symbol(sign, x, 104, 32, CREAM)
        c.solid(rect(x - 60, 612, 120, 28, 6), BRASS, 3, 3)
        c.symbol(sign, x, 626, 20, dark(colour, 0.2))


def ring(c, colour, sign):
    c.solid("M10 35A100 30 0 0 1 210 35A100 30 0 0 1 10 35ZM70 35A40 9 0 0 0 150 35A40 9 0 0 0 70 35Z",
            colour, 6, 3)
    c.line("M30 28A84 18 0 0 1 190 28", light(colour, 0.35), 4, 0.7)
    for x in (40, 180):
        c.flat(circle(x, 40, 13), CREAM, 2.5)
        c.symbol(sign, x, 40, 16, dark(colour, 0.3))


for _name, (_colour, _sign) in RINGS.items():
    picture(f"puzzles/rings/ring_{_name}.svg", 220, 70, colour=_colour, sign=_sign)(ring)


@picture("puzzles/rings/ring_glow.svg", 260, 110)
def ring_glow(c):
    c.glow(130, 55, 128, 52, LAMPLIGHT, 0.8)
