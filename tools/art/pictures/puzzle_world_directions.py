"""The route puzzle: a sea chart of five by four squares with a little ship, and a captain's log
whose arrows give the course, one square to an arrow."""

from kit import *

COLUMNS, ROWS = 5, 4
COURSE = ("up", "right", "right", "up", "right", "up")  # as in puzzles/world_directions/board.json
TURNS = {"up": -90, "right": 0, "down": 90, "left": 180}


def square(column, row):
    return 110 + 130 * column, 150 + 130 * row  # the middle of a square, in pixels


def chart_with_log(c, marks):
    """The chart, and beside it the log: a card of `marks`, each a sign and its turn, read from the
    top, one square to a mark."""
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 10)
    c.solid(rect(30, 60, 660, 560, 14), mix(SKY, CREAM, 0.4), 6)
    for column in range(COLUMNS):
        for row in range(ROWS):
            x, y = square(column, row)
            c.flat(rect(x - 58, y - 58, 116, 116, 10), mix(SKY, CREAM, 0.2), 3, dark(SKY, 0.35))
    c.symbol("star", *square(3, 0), 60, GOLD, 3)  # the harbour that the course leads to
    c.solid(rect(740, 60, 320, 560, 16), PARCHMENT, 6)
    c.line("M770 130H1030", dark(PARCHMENT, 0.4), 3)
    c.symbol("moon", 900, 100, 44, INK)
    for step, (sign, turn) in enumerate(marks):
        y = 175 + 78 * step
        c.text(str(step + 1), 800, y, 34, dark(PARCHMENT, 0.6), 5)
        c.symbol(sign, 920, y, 58, INK, 0, turn)


@picture("puzzles/world_directions/chart.svg", 1100, 700)
def chart(c):
    chart_with_log(c, [("arrow", TURNS[way]) for way in COURSE])


@picture("puzzles/world_directions/ship.svg", 110, 110)
def ship(c):
    c.solid("M12 64H98L84 94H26Z", OAK, 4)
    c.tube("M55 64V14", WALNUT, 6, 3)
    c.solid("M58 18L92 56H58Z", CREAM, 3, 3)
    c.solid("M52 24L22 56H52Z", WHITE, 3, 3)


@picture("puzzles/world_directions/glow.svg", 120, 120)
def glow(c):
    c.glow(60, 60, 60, colour=LAMPLIGHT, opacity=0.9)
    c.line(rect(6, 6, 108, 108, 12), GOLD, 6)
