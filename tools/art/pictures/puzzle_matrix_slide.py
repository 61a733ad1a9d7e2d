"""The matrix slide: a box of wooden blocks on a grid of five by five, whose middle row is a
channel that has to be cleared, and the brass-pinned blocks that turn."""

from kit import *
from pictures.prop_parts import board

STEP = 125


@picture("puzzles/matrix_slide/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(SAGE, 0.4), 8, sunken=True)
    c.line("".join(f"M16 {y}H1084" for y in range(70, 700, 90)), SAGE, 3, 0.4)
    # A marble that waits to roll along the channel once it is clear.
    # It waits on a shelf level with the channel, which runs on out of the box.
    c.solid(rect(40, 290, 560, 120, 10), dark(BLUE, 0.35), 5, sunken=True)
    for x in range(250, 560, 40):
        c.fill(circle(x, 350, 7), light(BLUE, 0.5))
    board(c, 40, 410, 200, 50, WALNUT)
    c.solid(circle(110, 350, 44), SKY, None, 4)
    c.fill(circle(95, 335, 12), WHITE, 0.8)
    c.symbol("arrow", 200, 350, 70, GOLD, 3)


@picture("puzzles/matrix_slide/box.svg", 650, 650)
def box(c):
    c.solid(rect(6, 6, 638, 638, 20), dark(WALNUT, 0.1), 10)
    c.solid(rect(0, 258, 650, 134, 6), dark(BLUE, 0.35), 5, sunken=True)


@picture("puzzles/matrix_slide/field.svg", 120, 120)
def field(c):
    c.solid(rect(4, 4, 112, 112, 8), dark(OAK, 0.35), 4, sunken=True)


@picture("puzzles/matrix_slide/channel.svg", 120, 120)
def channel(c):
    c.solid(rect(4, 4, 112, 112, 8), dark(BLUE, 0.35), 4, sunken=True)
    for x in (30, 60, 90):
        c.fill(circle(x, 60, 7), light(BLUE, 0.5))


def block(c, length, turns):
    wood = OCHRE if turns else PINE
    width = length * STEP - 12
    c.solid(rect(6, 6, width - 6, 104, 14), wood, 8)
    for k in range(length):
        c.line(f"M{24 + STEP * k} 34H{STEP * k + 96}M{34 + STEP * k} 80H{STEP * k + 86}", dark(wood, 0.25), 4)
    if turns:
        c.solid(circle(54, 56, 20), BRASS, None, 4)
        c.fill(circle(48, 50, 6), LAMPLIGHT)


for _length in (1, 2, 3):
    for _turns in (False, True):
        _name = f"{'pinned' if _turns else 'block'}_{_length}"
        picture(f"puzzles/matrix_slide/{_name}.svg", _length * STEP - 6, 116, length=_length, turns=_turns)(block)


@picture("puzzles/matrix_slide/turns.svg", 100, 100)
def turns(c):
    c.tube("M50 14A36 36 0 1 1 14 50", GOLD, 10, 3)
    c.solid(polygon([(50, 0), (70, 16), (50, 30)]), GOLD, None, 3)
