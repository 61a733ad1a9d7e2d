"""The stylus board of the sanctum's drawing room: walnut with brass studs on a diamond lattice,
the lines between them engraved faintly, a steel stylus in its rest, and a round key that wipes
the ink."""

from kit import *
from pictures import wing_t

WOOD = "#6b4327"
STUDS = [(0, 2), (1, 1), (1, 3), (2, 0), (2, 2), (2, 4), (3, 1), (3, 3), (4, 0), (4, 2), (4, 4), (5, 1), (5, 3)]


def at(stud):
    return 550 + (-4.2 + 1.2 * stud[0]) * 100, 350 - (-2.4 + 1.2 * stud[1]) * 100


@picture("puzzles/line_maze/board.svg", 1100, 700)
def board(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), WOOD, 12)
    c.grain(24, 24, 1052, 644, WOOD, spacing=20, opacity=0.35)
    c.solid(rect(40, 36, 700, 626, 18), light(WOOD, 0.08), 5, 3, sunken=True)
    studs = set(STUDS)
    grooves = ""
    for i, j in STUDS:
        for di, dj in ((1, 1), (1, -1)):
            if (i + di, j + dj) in studs:
                (x1, y1), (x2, y2) = at((i, j)), at((i + di, j + dj))
                grooves += f"M{x1:.0f} {y1:.0f}L{x2:.0f} {y2:.0f}"
    c.line(grooves, dark(WOOD, 0.45), 8, 0.8)
    c.line(grooves, light(WOOD, 0.2), 2, 0.5)
    c.solid(rect(790, 36, 270, 626, 18), dark(WOOD, 0.1), 4, 3, sunken=True)
    c.solid(ellipse(930, 120, 70, 34), dark(WOOD, 0.35), 3, 3, sunken=True)
    for u, v in ((70, 66), (1030, 66), (70, 626), (1030, 626)):
        c.screw(u, v, 10, BRASS)


@picture("puzzles/line_maze/stud.svg", 70, 70)
def stud(c):
    c.shadow(37, 60, 22, 6)
    c.solid(circle(35, 33, 24), BRASS, 5)
    c.fill(circle(35, 33, 8), dark(BRASS, 0.45))
    c.shine("M20 24A18 18 0 0 1 32 14", 4, 0.6)


@picture("puzzles/line_maze/pen.svg", 110, 110)
def pen(c):
    """A steel stylus standing on its point, seen from above: a ringed head over a fine tip."""
    c.shadow(58, 98, 30, 8)
    c.solid(circle(55, 52, 34), STEEL, 6)
    c.line(circle(55, 52, 24), dark(STEEL, 0.35), 3)
    c.solid(circle(55, 52, 10), "#29203f", outline=2.5)
    c.shine("M32 38A26 26 0 0 1 50 26", 5, 0.6)


@picture("puzzles/line_maze/rule.svg", 220, 240)
def rule(c):
    """A tap on a stud, then a stroke along the lines, never the same line twice."""
    ink = light(WOOD, 0.45)
    for x, y in ((40, 200), (110, 130), (180, 60), (180, 200)):
        c.solid(circle(x, y, 14), ink, outline=2.5)
    c.line("M40 200L110 130L180 60", "#29203f", 8)
    c.line("M110 130L180 200", ink, 4, 0.7)
    c.line("M150 176l16-16M150 160l16 16", "#b8453c", 4)
    c.line(circle(40, 200, 24), "#29203f", 3)


@picture("puzzles/line_maze/reset.svg", 140, 140)
def reset(c):
    wing_t.restart_button(c)
