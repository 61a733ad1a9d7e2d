"""The embroidery frame of the guest bedroom: linen on a pine stretcher, stuck with pearl-headed
pins, and a rack of red thread on spools, one for each thread that the linen takes yet."""

from kit import *

THREAD = "#b8343a"
LINEN_CLOTH = "#efe6d2"


@picture("puzzles/thread_lines/frame.svg", 1100, 700)
def frame(c):
    c.shadow(550, 672, 500, 20)
    c.solid(rect(70, 30, 760, 640, 26), PINE, 10)
    c.grain(84, 44, 732, 612, PINE, False, 22, 0.3)
    c.solid(rect(96, 56, 708, 588, 10), dark(PINE, 0.3), 4, 3, sunken=True)
    for x, y in ((84, 44), (816, 44), (84, 656), (816, 656)):
        c.screw(x, y, 9)
    # The rack of spools.
    c.solid(rect(880, 70, 130, 560, 20), WALNUT, 8)
    c.grain(890, 80, 110, 540, WALNUT, True, 20, 0.3)
    for spool in range(6):
        c.solid(circle(945, 125 + spool * 90, 9), dark(WALNUT, 0.35), 2, 2, sunken=True)


def linen(c, stage):
    c.fill(rect(0, 0, 700, 580), LINEN_CLOTH)
    weave = "".join(f"M{x} 0V580" for x in range(6, 700, 12)) + "".join(f"M0 {y}H700" for y in range(6, 580, 12))
    c.line(weave, dark(LINEN_CLOTH, 0.12), 1.5, 0.6)
    c.fill(rect(0, 0, 700, 580), c.radial(250, 200, 520, (0, WHITE, 0.35), (1, WHITE, 0)))
    # The linen's number, in running stitch at its foot: one bar or two.
    for bar in range(stage):
        x = 40 + bar * 26
        c.line(f"M{x} 500V530M{x} 540V566", dark(PINE, 0.25), 5)
    c.line("M24 14H676M24 566H676", dark(LINEN_CLOTH, 0.3), 3, 0.5)


picture("puzzles/thread_lines/linen_one.svg", 700, 580, stage=1)(linen)
picture("puzzles/thread_lines/linen_two.svg", 700, 580, stage=2)(linen)


@picture("puzzles/thread_lines/pin.svg", 60, 60)
def pin(c):
    c.shadow(34, 40, 16, 6, 0.3)
    c.solid(circle(30, 30, 15), "#f3eee8", outline=3)
    c.fill(circle(26, 25, 6), WHITE, 0.9)
    c.fill(circle(30, 30, 4), dark(ROSE, 0.1), 0.5)


@picture("puzzles/thread_lines/pin_missed.svg", 90, 90)
def pin_missed(c):
    c.glow(45, 45, 45, 45, light(RED, 0.3), 0.5)
    c.line(circle(45, 45, 30), RED, 7)
    c.line("M68 22L80 10M22 68L10 80", RED, 6)


@picture("puzzles/thread_lines/spool.svg", 100, 90)
def spool(c):
    c.shadow(52, 80, 40, 7, 0.3)
    c.solid(rect(14, 10, 72, 14, 5), PINE, outline=3)
    c.solid(rect(14, 66, 72, 14, 5), PINE, outline=3)
    c.solid(rect(22, 24, 56, 42, 4), THREAD, outline=3)
    c.line("M24 32H76M24 42H76M24 52H76M24 60H76", dark(THREAD, 0.3), 2.5)
    c.shine("M30 28V62", 3, 0.5)
