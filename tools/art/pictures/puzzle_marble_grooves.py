"""The marble grooves: a tray with four hollows round a ring of grooves and one in the middle on a
straight groove; four marbles roll along the grooves to the hollows marked with their colour and
sign, and the middle one ends free."""

from kit import *

MARBLES = {"Red": (RED, "heart"), "Blue": (BLUE, "drop"), "Gold": (GOLD, "sun"), "Green": (GREEN, "leaf")}
CENTRE = (550, 360)
N, E, S, W = (550, 130), (850, 360), (550, 590), (250, 360)
# The marbles that the top, right, bottom and left hollows want, as the board deals them.
WANTS = ("Red", "Blue", "Gold", "Green")


def groove(c, path):
    c.line(path, dark(OAK, 0.45), 34)
    c.line(path, dark(OAK, 0.25), 22)


@picture("puzzles/marble_grooves/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(SAGE, 0.3), 8, sunken=True)
    c.solid(ellipse(550, 360, 400, 320), OAK, 10)
    # The ring, as four arcs that leave each hollow the way the marbles do.
    groove(c, f"M{N[0]} {N[1]}C720 130 850 230 {E[0]} {E[1]}C850 490 720 590 {S[0]} {S[1]}"
              f"C380 590 250 490 {W[0]} {W[1]}C250 230 380 130 {N[0]} {N[1]}")
    groove(c, f"M{N[0]} {N[1]}V{S[1]}")
    # A marble lying in a hollow hides its sign, so each hollow's sign is shown again on a badge
    # beside it, outward, where no groove runs.
    for (x, y), (dx, dy), kind in zip((N, E, S, W), ((0, -1), (1, 0), (0, 1), (-1, 0)), WANTS):
        colour, sign = MARBLES[kind]
        bx, by = x + 84 * dx, y + 84 * dy
        c.solid(circle(bx, by, 24), colour, 4)
        c.symbol(sign, bx, by, 28, CREAM, 2)


def hollow(c, kind):
    c.solid(circle(65, 65, 58), dark(OAK, 0.35), 6, sunken=True)
    if kind:
        colour, sign = MARBLES[kind]
        c.line(circle(65, 65, 50), colour, 8)
        c.symbol(sign, 65, 65, 34, light(colour, 0.3), 2)


for _kind in (*MARBLES, None):
    picture(f"puzzles/marble_grooves/hollow_{_kind or 'free'}.svg", 130, 130, kind=_kind)(hollow)


def ball(c, colour, sign):
    """A shiny ball of 100 by 100 with a sign on it, as marbles and planets are."""
    c.solid(circle(50, 50, 44), colour, 6)
    c.shine("M24 38A28 28 0 0 1 48 18", 5)
    c.symbol(sign, 50, 54, 40, CREAM, 3)


def marble(c, kind):
    ball(c, *MARBLES[kind])


for _kind in MARBLES:
    picture(f"puzzles/marble_grooves/marble_{_kind}.svg", 100, 100, kind=_kind)(marble)
