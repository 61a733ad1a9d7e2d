"""The ringers' game of quoits: three iron rings of three sizes on the boards of the gallery, a
brass peg on a block, and a round reset button. A ring lying on the peg is drawn flat, seen
edgewise."""

from kit import *

RING = "#6c7079"


@picture("puzzles/quoits/board.svg", 1100, 700)
def board(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), "#a07548", 12)
    for y in range(40, 680, 80):
        c.line(f"M20 {y}H1080", dark("#a07548", 0.3), 4)
    c.grain(20, 20, 1060, 650, "#a07548", spacing=26)
    for x in (130, 310, 470):
        c.line(ellipse(x, 570, 70, 18), CREAM, 4, 0.5)
    # A chalked arc from the rings' places to the peg shows that a ring is flung there.
    for i, (x, y) in enumerate(flatten("M360 500Q560 80 800 330")[0]):
        if i % 2 == 0:
            c.fill(circle(x, y, 6), CREAM, 0.6)
    c.fill("M812 346L778 330L806 306Z", CREAM, 0.6)


@picture("puzzles/quoits/peg.svg", 200, 600)
def peg(c):
    # The node is at the picture's middle, 0.8 above the block's top, where the first ring lies.
    c.shadow(100, 276, 90, 10)
    c.solid(rect(20, 222, 160, 50, 8), "#7a4f2e", 6)
    c.tube("M100 222V20", BRASS, 22, 4)
    c.solid(circle(100, 20, 16), light(BRASS, 0.2), 5, 3)


@picture("puzzles/quoits/ring.svg", 150, 150)
def ring(c):
    c.shadow(75, 140, 60, 6)
    c.tube(circle(75, 72, 52), RING, 24, 4)
    c.shine(arc(75, 72, 52, 200, 260), 6, 0.6)


@picture("puzzles/quoits/ring_glow.svg", 170, 170)
def ring_glow(c):
    c.glow(85, 85, 85, 85, LAMPLIGHT, 0.7)


@picture("puzzles/quoits/ring_spin.svg", 150, 150)
def ring_spin(c):
    c.tube(circle(75, 75, 52), RING, 24, 4)
    c.line(arc(75, 75, 70, 200, 320), STEEL, 6, 0.6)
    c.line(arc(75, 75, 70, 20, 140), STEEL, 6, 0.6)


@picture("puzzles/quoits/ring_flat.svg", 160, 50)
def ring_flat(c):
    c.tube(ellipse(80, 25, 66, 14), RING, 18, 4)


@picture("puzzles/quoits/reset.svg", 130, 130)
def reset(c):
    c.shadow(65, 120, 46, 6)
    c.solid(circle(65, 62, 52), RED, 8)
    c.line("M44 44A30 30 0 1 0 86 44", CREAM, 9)
    c.fill("M86 28L98 50L74 52Z", CREAM)
