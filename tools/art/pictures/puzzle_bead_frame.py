"""The bead frame: three brass rods in a white cot frame, each notched from one dot to six, and a
bead of each colour with its mark: a red heart, a yellow moon, a blue star."""

from kit import *

BEADS = {"Red": (RED, "heart"), "Yellow": (YELLOW, "moon"), "Blue": (BLUE, "star")}
RODS = (200, 350, 500)  # px down the board, as y = 1.5, 0 and -1.5


def dots(c, x, y, count, colour):
    for i in range(count):
        c.fill(circle(x + (i - (count - 1) / 2) * 15, y, 6), colour)


@picture("puzzles/bead_frame/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 30), "#f7f0dc", 12)
    c.solid(rect(40, 40, 1020, 620, 18), "#bcd7bd", 5, sunken=True)
    for y in RODS:
        c.tube(f"M170 {y}H930", BRASS, 14, 3)
        for notch in range(1, 7):
            x = 550 + 100 * (notch - 3.5)
            c.line(f"M{x} {y - 24}V{y + 24}", dark("#bcd7bd", 0.4), 4)
            # Below the reach of a bead that stands on the notch, and large enough to count.
            dots(c, x, y + 58, notch, dark("#bcd7bd", 0.65))
    for x in (120, 980):
        c.solid(rect(x - 26, 90, 52, 520, 12), "#f7f0dc", 5)
    for x in range(150, 960, 90):
        c.solid(circle(x, 640, 10), light(ROSE, 0.2), outline=2)


for name, (colour, mark) in BEADS.items():
    @picture(f"puzzles/bead_frame/bead_{name}.svg", 110, 110)
    def bead(c, colour=colour, mark=mark):
        c.shadow(58, 98, 36, 6)
        c.solid(circle(55, 52, 42), colour, 6, 4)
        c.symbol(mark, 55, 52, 46, WHITE, 2)
        c.fill(circle(38, 34, 8), WHITE, 0.5)
