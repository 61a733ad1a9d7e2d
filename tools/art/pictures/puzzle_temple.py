"""The temple puzzle: a stone plaque with nine square beds and a tray below, and nine tiles of a
temple's front (its pediment, its columns and door, its steps), each with a gold mark that shows
once it lies in its own bed."""

from kit import *

T = 110  # a tile's side
MARBLE, SKY_TILE, STEP = "#eeebe2", "#bcd9e6", "#d5d0c4"


@picture("puzzles/temple/plaque.svg", 1100, 700)
def plaque(c):
    c.solid(rect(4, 4, 1092, 692, 24), "#8d8f8a", 10)
    c.fill(rect(20, 20, 1060, 660, 18), "#a3a59f")
    c.line(rect(34, 34, 1032, 632, 12), "#7b7d78", 4)
    for x, y in ((70, 70), (1030, 70), (70, 470), (1030, 470)):
        c.solid(circle(x, y, 22), "#b9bbb5", outline=3)
        c.symbol("sun", x, y, 26, "#8d8f8a")
    for x in (250, 850):
        c.solid(rect(x - 40, 80, 80, 360, 6), "#b9bbb5", 4)
        c.line(f"M{x - 16} 100V420M{x} 100V420M{x + 16} 100V420", "#8d8f8a", 3)
    c.solid(rect(370, 40, 360, 360, 10), "#6f736f", 6, sunken=True)
    for row in range(3):
        for col in range(3):
            c.flat(rect(386 + col * 110, 56 + row * 110, 108, 108, 4), "#8a8e89", 2.5, "#5d615c")
    c.solid(rect(30, 530, 1040, 120, 14), "#6f736f", 6, sunken=True)
    for i in range(9):
        c.flat(rect(50 + i * 112, 540, 106, 100, 6), "#8a8e89", 2.5, "#5d615c")


def pediment(c, col):
    c.fill(rect(0, 0, T, T), SKY_TILE)
    if col == 0:
        c.solid(f"M0 {T}L{T} 30V{T}Z", MARBLE, outline=3)
        c.line(f"M10 {T - 10}L{T} 50", "#c5bfb1", 3)
    elif col == 1:
        c.solid(f"M0 30L{T / 2} 4L{T} 30V{T}H0Z", MARBLE, outline=3)
        c.solid(circle(T / 2, 62, 20), GOLD, outline=3)
        c.symbol("sun", T / 2, 62, 28, dark(GOLD, 0.3))
    else:
        c.solid(f"M0 30L{T} {T}H0Z", MARBLE, outline=3)
        c.line(f"M0 50L{T - 10} {T - 10}", "#c5bfb1", 3)


def colonnade(c, col):
    c.fill(rect(0, 0, T, T), "#4a4038")
    c.solid(rect(0, 0, T, 14), MARBLE, outline=3)
    if col == 1:
        c.solid(arch(25, 24, 60, 86), "#2e2420", outline=3)
        c.symbol("keyhole", T / 2, 74, 22, GOLD)
    else:
        x = 20 if col == 0 else 50
        c.solid(rect(x, 14, 40, T - 14), MARBLE, outline=3)
        c.line(f"M{x + 12} 20V{T}M{x + 28} 20V{T}", "#c5bfb1", 3)


def steps(c, col):
    for i in range(4):
        c.solid(rect(0, i * 27, T, 28), dark(STEP, 0.05 * i), outline=2.5)
    if col == 0:
        c.solid("M30 10H60L56 30Q45 36 34 30Z", "#c8733f", outline=2.5)
    elif col == 1:
        c.line("M30 0V110M80 0V110", "#a39c8e", 4)
    else:
        c.tube("M70 40V0", IRON, 6, 2.5)
        c.solid("M62 4Q70-14 78 4Z", ORANGE, outline=2)


ROWS = (pediment, colonnade, steps)


for _place in range(9):
    @picture(f"puzzles/temple/tile_{_place}.svg", 120, 120)
    def tile(c, place=_place):
        with c.at(5, 5):
            ROWS[place // 3](c, place % 3)
            c.line(rect(0, 0, T, T, 3), INK, 4)


@picture("puzzles/temple/mark.svg", 120, 120)
def mark(c):
    c.solid(circle(100, 20, 14), GOLD, outline=3)
    c.symbol("star", 100, 20, 18, dark(GOLD, 0.35))
