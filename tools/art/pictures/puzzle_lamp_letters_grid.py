"""The lamp-letter board: three groups of fifteen small lamps on a dark slate, a lamp above each
group that lights when its letter is right, and a brass button that puts every lamp out."""

from kit import *

SLATE = dark(MIDNIGHT, 0.15)


@picture("puzzles/lamp_letters_grid/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 26), WALNUT, 12)
    c.grain(30, 30, 1040, 640, dark(WALNUT, 0.2), spacing=22, opacity=0.3)
    for x in (130, 430, 730):
        c.solid(rect(x, 120, 240, 400, 18), SLATE, 6, 4, sunken=True)
        c.solid(rect(x + 80, 30, 80, 70, 14), dark(IRON, 0.2), 4, 3, sunken=True)
    for x, y in ((40, 40), (1060, 40), (40, 660), (1060, 660)):
        c.screw(x, y, 9)
    c.solid(rect(470, 555, 160, 110, 18), dark(IRON, 0.25), 4, 3, sunken=True)


@picture("puzzles/lamp_letters_grid/lamp_off.svg", 64, 64)
def lamp_off(c):
    c.solid(circle(32, 32, 24), dark(STEEL, 0.55), 4, 3, sunken=True)


@picture("puzzles/lamp_letters_grid/lamp_on.svg", 64, 64)
def lamp_on(c):
    c.glow(32, 32, 32, 32, LAMPLIGHT, 0.8)
    c.solid(circle(32, 32, 24), GOLD, 4, 3)
    c.symbol("sun", 32, 32, 26, YELLOW, 2)


@picture("puzzles/lamp_letters_grid/indicator_on.svg", 80, 80)
def indicator_on(c):
    c.glow(40, 40, 40, 40, LAMPLIGHT, 0.7)
    c.solid(circle(40, 40, 28), GREEN, 5, 3)
    c.line("M26 41L36 51L55 30", WHITE, 7)


@picture("puzzles/lamp_letters_grid/restart.svg", 150, 100)
def restart(c):
    c.solid(rect(8, 10, 134, 80, 22), BRASS, 7)
    c.line(arc(75, 50, 22, -60, 230), INK, 8)
    c.fill("M92 16L100 38L78 38Z", INK)
