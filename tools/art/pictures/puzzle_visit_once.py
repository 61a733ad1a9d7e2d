"""The one-stroke puzzle: a slate with the outline of a little house in faint dots, to be drawn over
in chalk in one go, and a wooden pawn that draws it."""

from kit import *

# In world units, as in puzzles/visit_once/board.json.
DOTS = {"A": (-2.5, -2.0), "B": (1.5, -2.0), "C": (-2.5, 0.8), "D": (1.5, 0.8), "E": (-0.5, 2.6)}
LINES = ("AB", "AC", "AD", "BC", "BD", "CD", "CE", "DE")


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/visit_once/slate.svg", 1100, 700)
def slate(c):
    c.solid(rect(4, 4, 1092, 692, 24), OAK, 10)
    c.solid(rect(36, 36, 1028, 628, 14), dark(FOREST, 0.5), 6, sunken=True)
    for a, b in LINES:
        (x1, y1), (x2, y2) = px(*DOTS[a]), px(*DOTS[b])
        steps = int(math.hypot(x2 - x1, y2 - y1) // 24)
        for k in range(1, steps):
            t = k / steps
            c.fill(circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 3), WHITE, 0.35)
    c.solid(rect(760, 120, 260, 200, 12), dark(FOREST, 0.3), 3, 3, sunken=True)
    c.text("1", 890, 220, 120, WHITE, 12)


@picture("puzzles/visit_once/dot.svg", 70, 70)
def dot(c):
    c.solid(circle(35, 35, 24), CREAM, 4, 3)


@picture("puzzles/visit_once/chalk.svg", 24, 100)
def chalk(c):
    c.fill(rect(4, 0, 16, 100, 8), WHITE)


@picture("puzzles/visit_once/pawn.svg", 80, 110)
def pawn(c):
    c.solid("M22 100H58L50 60A18 18 0 1 0 30 60Z", PINE, 5)
    c.solid(rect(14, 92, 52, 14, 6), OAK, 3, 3)


@picture("puzzles/visit_once/glow.svg", 110, 110)
def glow(c):
    c.glow(55, 55, 55, colour=LAMPLIGHT, opacity=0.9)
    c.line(circle(55, 55, 38), GOLD, 6)
