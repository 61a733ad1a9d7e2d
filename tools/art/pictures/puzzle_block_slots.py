"""The study's block tray: a green baize board in a mahogany frame with three square beds along its
top, and three carved blocks, a sun, a moon and a star, to be set in them in any order."""

from kit import *


@picture("puzzles/block_slots/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 26), MAHOGANY, 12)
    c.grain(24, 24, 1052, 652, dark(MAHOGANY, 0.2), spacing=24, opacity=0.3)
    c.solid(rect(60, 60, 980, 580, 18), FOREST, 6, 4, sunken=True)
    for x in (250, 550, 850):
        c.solid(rect(x - 85, 115, 170, 170, 16), dark(FOREST, 0.35), 5, 4, sunken=True)
        c.line(rect(x - 70, 130, 140, 140, 10), light(FOREST, 0.2), 3)


for name, colour in (("sun", GOLD), ("moon", SILVER), ("star", COPPER)):
    @picture(f"puzzles/block_slots/block_{name}.svg", 160, 160)
    def block(c, name=name, colour=colour):
        c.shadow(80, 150, 64, 8)
        c.solid(rect(12, 10, 136, 136, 16), PINE, 8, 4)
        c.line(rect(26, 24, 108, 108, 10), dark(PINE, 0.2), 4)
        c.symbol(name, 80, 78, 80, colour, 4)
