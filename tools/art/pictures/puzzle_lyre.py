"""The cellarman's lyre: a walnut soundbox, two curved arms and an oak yoke whose six pegs each
carry a carved sign, and the six gut strings between the yoke and the tailpiece."""

from kit import *

GUT = "#e8d6a6"
SIGNS = ("star", "bell", "sun", "leaf", "moon", "drop")


@picture("puzzles/lyre/lyre.svg", 1100, 700)
def lyre(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 24), dark(WALNUT, 0.3), 12)
    c.fill(rect(30, 30, 1040, 632, 16), "#2c221c")
    # The arms, curving out of the soundbox up to the yoke.
    c.tube("M250 560Q140 380 210 160Q240 90 200 50", WALNUT, 46)
    c.tube("M850 560Q960 380 890 160Q860 90 900 50", WALNUT, 46)
    c.solid(rect(170, 60, 760, 90, 30), OAK, 8)
    c.grain(190, 72, 720, 66, OAK)
    for k in range(6):
        c.solid(rect(265 + k * 100, 62, 70, 86, 14), dark(OAK, 0.25), 4, 3, sunken=True)
    # The soundbox with its round hole, and the tailpiece the strings are tied to.
    c.solid("M180 560Q550 500 920 560Q940 660 550 670Q160 660 180 560Z", WALNUT, 10)
    c.grain(220, 560, 660, 90, WALNUT)
    c.fill(circle(550, 612, 34), "#140e0b")
    c.solid(rect(270, 592, 560, 26, 10), dark(WALNUT, 0.4), 4, 3)
    for k in range(6):
        c.solid(circle(300 + k * 100, 605, 9), BRASS, 3, 2)


@picture("puzzles/lyre/string.svg", 16, 420)
def string(c):
    c.line("M8 4V416", INK, 9)
    c.line("M8 4V416", GUT, 5)
    c.line("M6 4V416", WHITE, 1.5, 0.6)


for sign in SIGNS:
    @picture(f"puzzles/lyre/sign_{sign}.svg", 64, 76)
    def sign_picture(c, sign=sign):
        c.symbol(sign, 32, 38, 52, CREAM, 2.5)
