"""The memory cards: a green baize tray of eight cards, each back printed with a lattice, and four
symbols that each appear on two faces, told apart by their shapes as well as their colours."""

from kit import *


@picture("puzzles/memory_cards/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 28), MAHOGANY, 12)
    c.solid(rect(50, 50, 1000, 600, 20), dark(FOREST, 0.05), 6, 4, sunken=True)
    for x, y in ((30, 30), (1070, 30), (30, 670), (1070, 670)):
        c.rivet(x, y, 7)


@picture("puzzles/memory_cards/back.svg", 200, 260)
def back(c):
    c.shadow(100, 250, 80, 8)
    c.solid(rect(10, 10, 180, 236, 16), PLUM, 6)
    c.line(rect(26, 26, 148, 204, 10), light(PLUM, 0.35), 4)
    for i in range(2, 7):
        c.line(f"M26 {26 + i * 34}L174 {26 + i * 34 - 60}", light(PLUM, 0.2), 3)
    c.symbol("keyhole", 100, 128, 40, light(PLUM, 0.45))


@picture("puzzles/memory_cards/face.svg", 200, 260)
def face(c):
    c.shadow(100, 250, 80, 8)
    c.solid(rect(10, 10, 180, 236, 16), CREAM, 6)
    c.line(rect(26, 26, 148, 204, 10), dark(CREAM, 0.15), 3)


for name, colour in (("star", GOLD), ("moon", BLUE), ("heart", RED), ("bell", GREEN)):
    @picture(f"puzzles/memory_cards/{name}.svg", 140, 140)
    def symbol(c, name=name, colour=colour):
        c.symbol(name, 70, 70, 112, colour, 5)
