"""Marks that boards of every kind share."""

from kit import *


# A part of a board that is done: a tick, not only a colour.
@picture("puzzles/common/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
