"""The patchwork: six triangles in an embroidery hoop, each patch a colour with its own mark in
white stitches: red with a heart, yellow with a moon, blue with a star, green with a leaf."""

from kit import *

PATCHES = {"Red": (RED, "heart"), "Yellow": (YELLOW, "moon"), "Blue": (BLUE, "star"), "Green": (GREEN, "leaf")}
UP = "M8 174L212 174L110 6Z"


def patch(c, colour, mark, scale=1):
    c.solid(UP, colour, 5, 4)
    c.line("M26 164L194 164L110 24Z", WHITE, 2, 0.6)
    c.symbol(mark, 110, 118, 58, WHITE, 2)


for name, (colour, mark) in PATCHES.items():
    @picture(f"puzzles/quilt_patches/patch_{name}.svg", 220, 180)
    def one_patch(c, colour=colour, mark=mark):
        patch(c, colour, mark)


@picture("puzzles/quilt_patches/hoop.svg", 1100, 700)
def hoop(c):
    c.solid(rect(4, 4, 1092, 692, 30), "#f7f0dc", 12)
    c.solid(rect(40, 40, 1020, 620, 18), light("#bcd7bd", 0.2), 5, sunken=True)
    c.solid(ellipse(550, 350, 330, 290), PINE, 8)
    c.solid(ellipse(550, 350, 300, 262), CREAM, 4, 3, sunken=True)
    c.solid(rect(530, 40, 40, 30, 6), BRASS, 4, 3)
    for x, y in ((140, 120), (960, 120), (140, 580), (960, 580)):
        c.solid(circle(x, y, 16), ROSE, 3, 2)
