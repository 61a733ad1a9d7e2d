"""The mirrors: a lamp at the left of a dark bench whose light four turning mirrors pass on, one to
the next, for as long as each stands at its right angle, to a crystal at the right."""

from kit import *


@picture("puzzles/mirrors/bench.svg", 1100, 700)
def bench(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(MIDNIGHT, 0.3), 10, sunken=True)
    c.solid(rect(20, 470, 1060, 60, 10), WALNUT, 6)
    # The lamp and the crystal.
    c.solid(rect(40, 300, 80, 170, 10), BRASS, 6)
    c.glow(80, 330, 60, 60, LAMPLIGHT, 0.8)
    c.solid(circle(80, 330, 26), YELLOW, 4)
    c.solid("M1030 300L1070 360L1030 470L990 360Z", GLASS, 6)
    for x in (250, 450, 650, 850):
        c.solid(rect(x - 50, 440, 100, 40, 8), IRON, 5)


for _state in range(4):
    def _mirror(c, state):
        with c.at(100, 100, turn=45 * state):
            c.solid(rect(-70, -14, 140, 28, 8), SILVER, 6, 3)
            c.line("M-56 -4H56", WHITE, 4, 0.8)
        c.solid(circle(100, 100, 12), IRON, 4)
    picture(f"puzzles/mirrors/mirror_{_state}.svg", 200, 200, state=_state)(_mirror)


@picture("puzzles/mirrors/beam.svg", 240, 240)
def beam(c):
    c.glow(120, 120, 116, 116, LAMPLIGHT, 0.9)
    c.symbol("sun", 120, 120, 60, YELLOW, 0)


@picture("puzzles/mirrors/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
