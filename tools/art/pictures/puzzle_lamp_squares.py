"""The signal panel of the clock tower: an iron plate with four rows of six square lamp buttons, a
brass counter window and a round red button that puts every lamp out. A lit lamp is amber and
shows a sun; a dark one is smoky glass with a plain ring, so that the two differ by more than
colour."""

from kit import *

PLATE = "#4b5058"


@picture("puzzles/lamp_squares/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 680, 500, 18)
    c.solid(rect(6, 6, 1088, 680, 26), PLATE, 12)
    c.line(rect(30, 30, 1040, 632, 16), light(PLATE, 0.18), 3)
    # The sunken field of the buttons, and the counter's window above the restart button.
    c.solid(rect(44, 104, 732, 492, 14), dark(PLATE, 0.35), 6, 4, sunken=True)
    c.solid(rect(820, 160, 210, 130, 14), BRASS, 6)
    c.solid(rect(840, 180, 170, 90, 8), "#221a16", 4, 3, sunken=True)
    c.solid(circle(925, 470, 84), dark(PLATE, 0.2), 6, 4, sunken=True)
    for x, y in ((30, 30), (1070, 30), (30, 662), (1070, 662), (550, 30), (550, 662)):
        c.rivet(x, y, 8, STEEL)
    # Little wires between the sockets show that a lamp answers to its neighbours.
    c.line("".join(f"M{110 + 120 * col} 170V530" for col in range(6)), "#2a2d33", 6, 0.8)
    c.line("".join(f"M110 {170 + 120 * row}H710" for row in range(4)), "#2a2d33", 6, 0.8)


def square(c, lit):
    c.shadow(55, 104, 46, 6)
    c.solid(rect(6, 6, 98, 98, 12), BRASS if lit else STEEL, 6, 4)
    if lit:
        c.fill(rect(16, 16, 78, 78, 8), c.radial(55, 55, 52, "#fff6c8", "#ffd35c", "#e39a2c"))
        c.line(rect(16, 16, 78, 78, 8), INK, 3)
        c.symbol("sun", 55, 55, 50, "#fff8df", 2.5)
        c.glow(55, 55, 50, 50, LAMPLIGHT, 0.35)
    else:
        c.flat(rect(16, 16, 78, 78, 8), "#3a3530", 3)
        c.line(circle(55, 55, 20), "#6b645c", 5)
        c.shine("M26 36L40 24", 5, 0.25)


@picture("puzzles/lamp_squares/square.svg", 110, 112)
def square_dark(c):
    square(c, False)


@picture("puzzles/lamp_squares/square_lit.svg", 110, 112)
def square_lit(c):
    square(c, True)


@picture("puzzles/lamp_squares/restart.svg", 140, 140)
def restart(c):
    c.shadow(70, 128, 50, 8)
    c.solid(circle(70, 68, 58), RED, 8)
    c.line("M70 30V64", CREAM, 9)
    c.line("M48 44A34 34 0 1 0 92 44", CREAM, 9)
