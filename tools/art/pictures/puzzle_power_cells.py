"""The power cells: three glass columns of energy cells on a dark iron cabinet, arrow buttons that
pour one column into the next, a long one back from the last to the first, brass tags marking the
levels to reach, and a lever to start again."""

from kit import *

ENERGY = "#7ee06a"


@picture("puzzles/power_cells/cabinet.svg", 1100, 700)
def cabinet(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(IRON, 0.2), 12)
    for x, y in ((30, 30), (1070, 30), (30, 670), (1070, 670)):
        c.rivet(x, y, 9, STEEL)
    c.solid(rect(120, 40, 770, 620, 20), dark(MIDNIGHT, 0.35), 6, sunken=True)


for _cap in range(1, 9):
    def _column(c, cap):
        height = cap * 50 + 24
        c.solid(rect(4, 4, 112, height, 14), GLASS, 5, 3)
        for k in range(cap):
            c.solid(rect(16, 16 + k * 50, 88, 42, 6), dark(MIDNIGHT, 0.2), 3, 3, sunken=True)
    picture(f"puzzles/power_cells/column_{_cap}.svg", 120, _cap * 50 + 32, cap=_cap)(_column)


@picture("puzzles/power_cells/cell.svg", 96, 50)
def cell(c):
    c.glow(48, 25, 48, 24, ENERGY, 0.4)
    c.solid(rect(8, 6, 80, 38, 6), ENERGY, 3, 3)
    c.symbol("bolt", 48, 25, 28, dark(FOREST, 0.2))


def _arrow(c, length, turn):
    with c.at(length / 2 + 10, 45, turn, 1):
        c.solid(polygon([(-length / 2, -14), (length / 2 - 36, -14), (length / 2 - 36, -32),
                         (length / 2, 0), (length / 2 - 36, 32), (length / 2 - 36, 14),
                         (-length / 2, 14)]), ORANGE, 6)


def _halo(c, length):
    c.glow(length / 2 + 10, 45, length / 2 + 10, 44, LAMPLIGHT, 0.9)


# The short arrow points right, to the next column; the long one back to the first.
for _name, _length, _turn in (("arrow", 140, 0), ("back", 480, 180)):
    picture(f"puzzles/power_cells/{_name}.svg", _length + 20, 90, length=_length, turn=_turn)(_arrow)
    picture(f"puzzles/power_cells/{_name}_glow.svg", _length + 20, 90, length=_length)(_halo)


@picture("puzzles/power_cells/restart.svg", 120, 120)
def restart(c):
    c.shadow(60, 112, 48, 8)
    c.solid(circle(60, 58, 50), SILVER, 8)
    c.line(arc(60, 58, 26, -60, 210), INK, 10)
    c.fill(polygon([(70, 14), (96, 34), (66, 48)]), INK)


for _amount in range(9):
    def _tag(c, amount):
        c.solid(polygon([(6, 8), (64, 8), (84, 30), (64, 52), (6, 52)]), BRASS, 4, 3)
        c.text(str(amount), 36, 30, 32, INK, 6)
    picture(f"puzzles/power_cells/goal_{_amount}.svg", 90, 60, amount=_amount)(_tag)
