"""The lodge's old guitar, lying across its case: six strings from the thick low one at the top to
the thin high one at the bottom, over a round sound hole."""

from kit import *
from pictures.wing_m import BEAM, LEATHER, TARTAN_RED

SPRUCE, NECK = "#e2b36c", "#6b3b22"


@picture("puzzles/guitar/guitar.svg", 1100, 700)
def guitar(c):
    c.solid(rect(10, 10, 1080, 680, 30), dark(LEATHER, 0.2), 10)
    c.solid(rect(40, 40, 1020, 620, 20), TARTAN_RED, 4, 3, sunken=True)
    body = ("M700 90C820 60 900 120 930 200C960 160 1030 170 1050 250C1070 330 1070 370 1050 450"
            "C1030 530 960 540 930 500C900 580 820 640 700 610C600 590 580 520 600 450C610 400 610 300 600 250"
            "C580 180 600 110 700 90Z")
    c.cast(body, 10)
    c.solid(body, SPRUCE, 10)
    c.solid(circle(760, 350, 86), "#2a1a10", 6, 4, sunken=True)
    c.line(circle(760, 350, 100) + circle(760, 350, 108), dark(SPRUCE, 0.45), 3)
    c.solid(rect(70, 225, 560, 250, 10), NECK, 8)
    for x in range(140, 620, 80):
        c.line(f"M{x} 232V468", SILVER, 4)
    for x in (220, 380, 540):
        c.fill(circle(x, 350, 8), CREAM)
    c.solid(rect(40, 210, 60, 280, 8), dark(NECK, 0.2), 6)
    for y in (240, 290, 340, 390, 440):
        c.fill(circle(70, y, 7), dark(SILVER, 0.2))
    c.solid(rect(900, 230, 40, 240, 8), dark(NECK, 0.1), 5, 3)


@picture("puzzles/guitar/string.svg", 880, 16)
def string(c):
    c.line("M4 8H876", INK, 9)
    c.line("M4 8H876", light(BRASS, 0.25), 5)
    c.line("M4 6H876", WHITE, 1.5, 0.6)
