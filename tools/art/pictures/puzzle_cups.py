"""The shell game of the clock tower: three dented tin cups on an oak bench, a brass button under
one of them, and a lever that puts the cups down and shuffles them."""

from kit import *

TIN = "#a9b0b5"


@picture("puzzles/cups/table.svg", 1100, 700)
def table(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 60, 1088, 600, 22), OAK, 12)
    c.grain(20, 80, 1060, 560, OAK, spacing=28)
    c.solid(rect(6, 30, 1088, 60, 14), dark(OAK, 0.2), 8)
    # A baize mat where the cups stand, with three marked places.
    c.solid(rect(60, 330, 860, 250, 30), dark(FOREST, 0.05), 5, 4, sunken=True)
    for x in (240, 550, 860):
        c.line(ellipse(x, 520, 90, 22), light(FOREST, 0.25), 3, 0.7)
    c.solid(rect(970, 520, 110, 130, 12), IRON, 6)


def cup(c, x, y):
    c.solid(f"M{x - 80} {y + 100}L{x - 62} {y - 90}Q{x} {y - 112} {x + 62} {y - 90}L{x + 80} {y + 100}"
            f"Q{x} {y + 124} {x - 80} {y + 100}Z", TIN, 10)
    c.line(f"M{x - 74} {y + 60}Q{x} {y + 82} {x + 74} {y + 60}", dark(TIN, 0.3), 4)
    c.line(f"M{x - 66} {y - 40}Q{x} {y - 24} {x + 66} {y - 40}", dark(TIN, 0.3), 4)
    c.shine(f"M{x - 44} {y - 70}L{x - 54} {y + 70}", 8, 0.5)
    c.fill(ellipse(x + 20, y + 10, 12, 8), dark(TIN, 0.2), 0.6)


@picture("puzzles/cups/cup.svg", 220, 260)
def cup_down(c):
    c.shadow(110, 236, 96, 12)
    cup(c, 110, 118)


@picture("puzzles/cups/cup_lifted.svg", 220, 260)
def cup_up(c):
    cup(c, 110, 118)


@picture("puzzles/cups/button.svg", 120, 80)
def button(c):
    c.shadow(60, 66, 50, 8)
    c.solid(ellipse(60, 46, 48, 20), dark(BRASS, 0.2), 6)
    c.solid(ellipse(60, 36, 34, 15), BRASS, 5)
    c.shine("M40 32Q52 26 64 28", 4, 0.7)


@picture("puzzles/cups/lever.svg", 130, 160)
def lever(c):
    c.shadow(65, 150, 50, 8)
    c.solid(rect(20, 110, 90, 40, 8), IRON, 6)
    c.tube("M65 120L92 30", STEEL, 12, 3)
    c.solid(circle(94, 26, 20), RED, 6)
