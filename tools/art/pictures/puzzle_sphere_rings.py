"""The vault niche's spheres: a stone stand, a bronze sphere girt by three rings that each show a
sign in a medallion (sun, moon, star, leaf), and the sphere split open once its rings agree."""

from kit import *

BRONZE = "#a8733f"
STAND = "#8f877b"
SIGNS = {"sun": GOLD, "moon": SILVER, "star": SKY, "leaf": GREEN}


@picture("puzzles/sphere_rings/stand.svg", 1100, 700)
def stand(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 24), dark(STAND, 0.35), 12)
    c.fill(rect(30, 30, 1040, 632, 16), c.radial(550, 300, 520, "#3a342e", "#1d1a17"))
    # The stand: a fluted stone foot and a cup that holds the sphere.
    c.solid("M420 690L460 600H640L680 690Z", STAND, 8)
    for x in (490, 530, 570, 610):
        c.line(f"M{x} 610V680", dark(STAND, 0.3), 4, 0.7)
    c.solid("M380 590Q550 660 720 590L700 570H400Z", light(STAND, 0.1), 6, 3)


@picture("puzzles/sphere_rings/sphere.svg", 560, 560)
def sphere(c):
    c.solid(circle(280, 280, 262), BRONZE, 10)
    c.fill(circle(280, 280, 250), c.radial(220, 200, 300, light(BRONZE, 0.35), BRONZE, dark(BRONZE, 0.4)))
    c.line("M40 215Q280 175 520 215M40 345Q280 385 520 345", dark(BRONZE, 0.45), 5, 0.8)
    c.shine("M120 130Q170 70 250 52", 10, 0.35)


def ring(c, sign):
    c.solid(rect(6, 10, 368, 96, 40), dark(BRONZE, 0.15), 6, 3)
    c.line("M40 30H340M40 86H340", light(BRONZE, 0.25), 4, 0.7)
    c.solid(circle(190, 58, 48), dark(BRONZE, 0.45), 4, 3, sunken=True)
    c.symbol(sign, 190, 58, 66, SIGNS[sign], 2.5)
    for x in (60, 320):
        c.rivet(x, 58, 8, BRASS)


for sign in SIGNS:
    @picture(f"puzzles/sphere_rings/ring_{sign}.svg", 380, 116)
    def ring_picture(c, sign=sign):
        ring(c, sign)


@picture("puzzles/sphere_rings/sphere_open.svg", 640, 560)
def sphere_open(c):
    c.glow(320, 300, 240, 200, LAMPLIGHT, 0.6)
    # The two halves fallen apart on their hinge, the hollow between them glowing.
    c.solid("M40 300A200 200 0 0 1 300 110L300 300Z", BRONZE, 10)
    c.solid("M340 300V110A200 200 0 0 1 600 300Z", BRONZE, 10)
    c.solid("M60 320H580Q560 520 320 540Q80 520 60 320Z", dark(BRONZE, 0.15), 8)
    c.fill(ellipse(320, 330, 250, 40), "#2a1d12")
    c.glow(320, 320, 120, 40, GOLD, 0.8)
    c.symbol("star", 320, 300, 70, GOLD, 2.5)
