"""The whack-a-mole puzzle: a garden bed with three holes, a start sign, and a score board of four
digits beside the score to reach."""

from kit import *

HOLES = (250, 550, 850)  # x of each hole, in pixels
HOLE_Y = 520


@picture("puzzles/whac_mole/garden.svg", 1100, 700)
def garden(c):
    c.solid(rect(4, 4, 1092, 692, 24), SKY, 8)
    c.solid("M4 380Q550 330 1096 380V692H4Z", GREEN, 6)
    c.solid(rect(300, 40, 500, 130, 18), WALNUT, 6)
    c.solid(rect(330, 62, 240, 86, 10), EBONY, 4, 3, sunken=True)
    c.text("/", 610, 105, 60, CREAM, 7)
    c.text("500", 705, 105, 60, CREAM, 7)
    for x in HOLES:
        c.solid(ellipse(x, HOLE_Y, 120, 40), dark(WALNUT, 0.45), 5, 3, sunken=True)


@picture("puzzles/whac_mole/rim.svg", 280, 90)
def rim(c):
    # The front lip of a hole, drawn over the mole so that it rises out of the ground.
    c.solid("M10 30Q140 80 270 30V80Q140 96 10 80Z", mix(GREEN, OAK, 0.5), 4, 3)


@picture("puzzles/whac_mole/mole.svg", 200, 200)
def mole(c):
    c.solid("M30 200V90Q30 20 100 20Q170 20 170 90V200Z", LEATHER, 6)
    for x in (72, 128):
        c.solid(circle(x, 80, 12), EBONY, 2, 2)
        c.fill(circle(x - 4, 76, 4), WHITE)
    c.solid(ellipse(100, 112, 26, 18), ROSE, 3, 3)
    for side in (-1, 1):
        c.line(f"M{100 + side * 30} 118L{100 + side * 70} 108M{100 + side * 30} 126L{100 + side * 70} 132", INK, 3)


@picture("puzzles/whac_mole/sign.svg", 240, 160)
def sign(c):
    c.tube("M120 150V80", WALNUT, 18, 4)
    c.solid(rect(10, 10, 220, 90, 14), PINE, 6)
    c.text("START", 120, 56, 44, INK, 6)


for _digit in range(10):
    picture(f"puzzles/whac_mole/digit_{_digit}.svg", 60, 86, digit=_digit)(
        lambda c, digit: c.text(str(digit), 30, 43, 64, LAMPLIGHT, 7))
