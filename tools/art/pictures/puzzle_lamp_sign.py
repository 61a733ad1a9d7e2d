"""The chief clerk's lamp sign: a green enamelled box in a brass frame, with three panels of
fifteen bulbs in which to light its letters, a pilot lamp over each panel, and a brass push
that puts every bulb out."""

from kit import *
from pictures.wing_q import SHADE, SHADE_DARK

BULB = "#ffd873"
PANELS = (230, 550, 870)  # each panel's middle, in the board's pixels
PITCH = 65


@picture("puzzles/lamp_sign/sign.svg", 1100, 700)
def sign(c):
    c.shadow(550, 690, 500, 14)
    c.solid(rect(20, 20, 1060, 660, 20), BRASS, 8)
    c.solid(rect(44, 44, 1012, 612, 14), SHADE_DARK, 6, sunken=True)
    for x in PANELS:
        c.solid(rect(x - 130, 150, 260, 360, 12), dark(SHADE_DARK, 0.35), 4, 3, sunken=True)
        for row in range(5):
            for col in range(3):
                c.fill(circle(x + (col - 1) * PITCH, 195 + row * PITCH, 26), dark(SHADE_DARK, 0.55))
        # The pilot lamp's socket over the panel.
        c.solid(circle(x, 90, 24), dark(BRASS, 0.3), 3, 2, sunken=True)
    c.line("M120 600H980", light(SHADE, 0.2), 3, 0.5)


@picture("puzzles/lamp_sign/bulb_off.svg", 60, 60)
def bulb_off(c):
    c.solid(circle(30, 30, 22), "#5c5a48", 3, 2.5)
    c.shine("M18 22Q24 14 32 13", 3, 0.35)


@picture("puzzles/lamp_sign/bulb_on.svg", 60, 60)
def bulb_on(c):
    c.glow(30, 30, 30, 30, BULB, 0.55)
    c.solid(circle(30, 30, 22), BULB, 3, 2.5)
    c.fill(circle(26, 26, 9), WHITE, 0.6)


@picture("puzzles/lamp_sign/pilot_on.svg", 60, 60)
def pilot_on(c):
    c.glow(30, 30, 30, 30, "#b8f29a", 0.6)
    c.solid(circle(30, 30, 20), "#8fe07a", 3, 2.5)
    c.fill(circle(26, 26, 8), WHITE, 0.6)


@picture("puzzles/lamp_sign/restart.svg", 200, 100)
def restart(c):
    c.solid(rect(10, 14, 180, 72, 30), BRASS, 6)
    c.solid(rect(40, 30, 120, 40, 18), dark(BRASS, 0.15), 3, 2, sunken=True)
    c.line("M82 40A14 14 0 1 0 100 36", INK, 5)
    c.fill("M96 28L108 38L94 44Z", INK)
