"""The well and its winch: a yard wall, the frame and pulley over the well, the spoked wheel that a
tap turns, and the bucket at each of the five heights that the rope winds it up to."""

from kit import *

# Heights of the bucket in the picture of the rope, from the bottom of the well to the top.
LEVELS = {4: 490, 3: 410, 2: 330, 1: 250, 0: 170}


@picture("puzzles/winch/yard.svg", 1100, 700)
def yard(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(STONE, 0.1), 8, sunken=True)
    for row in range(6):
        for column in range(9):
            x = 20 + column * 124 - (62 if row % 2 else 0)
            c.flat(rect(x, 20 + row * 76, 118, 70, 10), mix(STONE, SILVER, 0.15 * (row % 3)), 3)
    c.solid(rect(4, 520, 1092, 176, 6), dark(SAGE, 0.2), 6)
    # The well behind the bucket, the frame over it, and the rope to the wheel.
    c.solid(ellipse(680, 560, 140, 30), dark(IRON, 0.5), 5)
    for x in (550, 810):
        c.solid(rect(x - 16, 90, 32, 470, 6), WALNUT, 6)
    c.solid(rect(520, 70, 320, 36, 8), OAK, 6)
    c.line("M320 230L668 112", dark(OCHRE, 0.3), 10)
    c.line("M320 230L668 112", OCHRE, 6)
    c.solid(circle(680, 110, 26), IRON, 5)
    c.solid(circle(680, 110, 8), BRASS, 3)
    c.solid(rect(290, 330, 60, 230, 8), WALNUT, 6)


@picture("puzzles/winch/well_front.svg", 300, 200)
def well_front(c):
    c.solid(rect(10, 10, 280, 186, 16), STONE, 8)
    for row in range(3):
        for column in range(4):
            x = 16 + column * 70 - (35 if row % 2 else 0)
            c.line(rect(max(x, 16), 18 + row * 58, 64, 52, 8), dark(STONE, 0.3), 3)
    c.solid(rect(0, 0, 300, 30, 12), light(STONE, 0.2), 5)


@picture("puzzles/winch/wheel.svg", 320, 320)
def wheel(c):
    c.cast(circle(160, 160, 140), 8)
    c.solid(circle(160, 160, 140), OAK, 8)
    c.solid(circle(160, 160, 112), dark(STONE, 0.35), 4, sunken=True)
    for angle in range(0, 360, 45):
        x, y = polar(160, 160, 116, angle)
        c.tube(f"M160 160L{x:.1f} {y:.1f}", WALNUT, 16)
    c.solid(circle(160, 160, 34), BRASS, 5)
    # The handle marks how far the wheel has gone round.
    c.tube("M160 40V14", IRON, 14)
    c.solid(circle(160, 14, 12), RED, 3)
    c.grain(40, 40, 240, 240, OAK, spacing=60, opacity=0.2)


def bucket(c, level):
    y = LEVELS[level]
    c.line(f"M80 0V{y - 60}", dark(OCHRE, 0.3), 10)
    c.line(f"M80 0V{y - 60}", OCHRE, 6)
    c.line(f"M40 {y - 20}Q80 {y - 90} 120 {y - 20}", IRON, 6)
    c.solid(polygon([(30, y - 20), (130, y - 20), (116, y + 60), (44, y + 60)]), OAK, 6)
    for band in (y - 4, y + 40):
        c.line(f"M34 {band}H126", IRON, 6)


for _level in LEVELS:
    picture(f"puzzles/winch/bucket_{_level}.svg", 160, 560, level=_level)(bucket)
