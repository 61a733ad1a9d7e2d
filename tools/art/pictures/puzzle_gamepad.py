"""The toy gamepad of the dressing room: a rose-pink pad with a cross of four arrow buttons, and
beside each arrow a pair of lamps, the green one marked with a tick and the red one with a cross."""

from kit import *

# Lamp sockets in pixels, green then red, for up, right, down and left.
LAMPS = {"up": ((505, 80), (595, 80)), "right": ((840, 305), (840, 395)),
         "down": ((505, 625), (595, 625)), "left": ((260, 305), (260, 395))}


@picture("puzzles/gamepad/pad.svg", 1100, 700)
def pad(c):
    c.shadow(550, 660, 420, 24)
    c.solid("M150 200C150 110 260 40 550 40C840 40 950 110 950 200V520C950 620 840 660 720 660"
            "H380C260 660 150 620 150 520Z", ROSE, 12)
    c.solid("M490 140H610V290H760V410H610V560H490V410H340V290H490Z", dark(PLUM, 0.1), 6, 4, sunken=True)
    for green, red in LAMPS.values():
        for x, y in (green, red):
            c.solid(circle(x, y, 30), dark(IRON, 0.3), 4, 3, sunken=True)
    c.solid(circle(550, 350, 34), dark(PLUM, 0.25), 4, 3, sunken=True)


def arrow(c, pressed):
    colour = dark(PLUM, 0.35) if pressed else PLUM
    c.solid(rect(8, 8, 124, 124, 20), colour, 3 if pressed else 8, 4)
    c.fill("M70 28L108 78H84V108H56V78H32Z", light(ROSE, 0.3) if not pressed else ROSE)


@picture("puzzles/gamepad/arrow.svg", 140, 140)
def arrow_up(c):
    arrow(c, False)


@picture("puzzles/gamepad/arrow_pressed.svg", 140, 140)
def arrow_down(c):
    arrow(c, True)


@picture("puzzles/gamepad/lamp_green.svg", 70, 70)
def lamp_green(c):
    c.glow(35, 35, 35, 35, light(GREEN, 0.4), 0.7)
    c.solid(circle(35, 35, 26), GREEN, 4, 3)
    c.line("M23 36L32 45L48 26", WHITE, 6)


@picture("puzzles/gamepad/lamp_red.svg", 70, 70)
def lamp_red(c):
    c.glow(35, 35, 35, 35, light(RED, 0.4), 0.7)
    c.solid(circle(35, 35, 26), RED, 4, 3)
    c.line("M25 25L45 45M45 25L25 45", WHITE, 6)
