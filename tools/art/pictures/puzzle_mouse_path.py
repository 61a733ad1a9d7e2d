"""The mouse board: a pine tray of primrose felt, with painted daisies in its corners, pegs for the
mouse to run round, its hole and the cheese, the pips that count the stages, and the round button
that starts a stage over."""

from kit import *

PRIMROSE = "#f2dc8c"


def daisy(c, x, y, size):
    with c.at(x, y, scale=size):
        for angle in range(0, 360, 45):
            with c.at(turn=angle):
                c.flat("M0 0Q-9-16 0-30Q9-16 0 0Z", WHITE, 2, dark(PRIMROSE, 0.5))
        c.solid(circle(0, 0, 8), ORANGE, outline=2)


@picture("puzzles/mouse_path/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 30), PINE, 12)
    c.grain(20, 20, 1060, 660, dark(PINE, 0.15), spacing=24, opacity=0.25)
    c.solid(rect(40, 40, 1020, 620, 20), PRIMROSE, 6, sunken=True)
    c.line("".join(f"M{x} 60V640" for x in range(90, 1040, 60)), dark(PRIMROSE, 0.08), 2, 0.5)
    for x, y in ((80, 80), (1020, 620), (80, 620)):
        daisy(c, x, y, 1.1)
    c.solid(rect(880, 70, 180, 100, 18), light(PINE, 0.2), 4, sunken=True)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)


@picture("puzzles/mouse_path/peg.svg", 60, 60)
def peg(c):
    c.shadow(32, 40, 20, 7)
    c.solid(circle(30, 28, 16), OAK, 4, 3)
    c.fill(circle(25, 23, 5), WHITE, 0.6)


@picture("puzzles/mouse_path/hole.svg", 100, 100)
def hole(c):
    c.solid(arch(18, 16, 64, 70, 32), dark(PINE, 0.4), 4, 3)
    c.fill(arch(28, 28, 44, 58, 22), EBONY)
    c.line("M14 86H86", dark(PINE, 0.5), 5)


@picture("puzzles/mouse_path/cheese.svg", 110, 100)
def cheese(c):
    c.shadow(56, 86, 40, 8)
    wedge = "M12 74L94 30L98 74Z"
    c.solid(wedge, YELLOW, 5, 4)
    c.solid("M94 30L98 74L98 60L96 28Z", dark(YELLOW, 0.2), outline=3)
    for x, y, r in ((70, 58, 7), (54, 66, 5), (84, 48, 4)):
        c.fill(circle(x, y, r), dark(YELLOW, 0.3))


@picture("puzzles/mouse_path/mouse.svg", 120, 100)
def mouse(c):
    c.shadow(58, 84, 40, 8)
    c.line("M22 62Q2 66 8 84Q14 96 30 90", dark(ROSE, 0.25), 5)
    body = "M20 64Q24 26 62 24Q96 24 108 58Q100 74 64 76Q30 78 20 64Z"
    c.solid(body, SILVER, 5, 4)
    for x, y in ((58, 24), (78, 26)):
        c.solid(circle(x, y, 14), SILVER, 3, 3)
        c.fill(circle(x, y, 8), ROSE)
    c.fill(circle(92, 46, 5), INK)
    c.fill(circle(108, 58, 5), ROSE)
    c.line("M104 56L118 50M104 60L118 62", INK, 2)
    c.solid(rect(38, 14, 10, 16, 3), BRASS, 2, 2)
    c.solid("M30 6H56Q58 14 43 14Q28 14 30 6Z", BRASS, 2, 2)


for stage in (1, 2, 3):
    @picture(f"puzzles/mouse_path/pips_{stage}.svg", 150, 60)
    def pips(c, stage=stage):
        for i in range(3):
            x = 30 + i * 45
            if i < stage:
                c.solid(star(x, 30, 20), GOLD, 3, 3)
            else:
                c.line(circle(x, 30, 12), dark(PINE, 0.4), 4)


def start_over(c, colour):
    """A round button with an arrow that goes round, 110 px square."""
    c.shadow(56, 94, 40, 8)
    c.solid(circle(55, 52, 40), colour, 6, 4)
    c.line(arc(55, 52, 20, 200, 500), WHITE, 7)
    tip = polar(55, 52, 20, 140)
    c.fill(f"M{tip[0] - 14:.0f} {tip[1] - 6:.0f}l18 -8l-2 20z", WHITE)


@picture("puzzles/mouse_path/reset.svg", 110, 110)
def reset(c):
    start_over(c, RED)
