"""The lodge's wireless, close to: a long dial of stations, each marked by a sign, behind a needle
on a sliding knob, whose track is marked with arrows; the moon's station lies between 1.8 and 2.1
right of the middle."""

from kit import *
from pictures.wing_m import BEAM, LEATHER

CASE, CLOTH = "#6b4129", "#c9a978"
# The signs of the stations along the dial, at their x in board units.
STATIONS = ((-3.2, "drop"), (-1.6, "leaf"), (0.2, "star"), (1.95, "moon"), (3.4, "sun"))


@picture("puzzles/tuning/wireless.svg", 1100, 700)
def wireless(c):
    c.solid(rect(20, 20, 1060, 660, 60), CASE, 12)
    c.grain(40, 40, 1020, 620, CASE, spacing=26)
    c.solid(rect(80, 340, 940, 300, 30), CLOTH, 6, 3, sunken=True)
    c.line("".join(f"M{x} 350V630" for x in range(110, 1000, 28)), dark(CLOTH, 0.25), 3)
    # The dial: a long window with ticks and the stations' signs.
    c.solid(rect(90, 90, 920, 200, 20), dark(BRASS, 0.25), 6)
    c.fill(rect(110, 110, 880, 160, 12), "#f4e2b0")
    c.line("".join(f"M{x} 130v{20 if (x - 150) % 100 else 34}" for x in range(150, 960, 25)), INK, 3)
    for x, sign in STATIONS:
        u = 550 + x * 100
        c.symbol(sign, u, 215, 40, dark(BRASS, 0.45), 2.5)
    c.glow(550, 190, 460, 90, YELLOW, 0.3)
    # No knobs but the needle's own: a maker's plate on the cloth, and arrows along the needle's
    # track, which say that its knob slides.
    c.solid(rect(450, 460, 200, 60, 14), dark(CASE, 0.3), 5, 3)
    c.solid(circle(550, 490, 16), BRASS, 3, 2)
    c.line("M150 318H950", dark(CASE, 0.35), 6)
    for x, way in ((170, -1), (930, 1)):
        c.solid(f"M{x} 304L{x + way * 24} 318L{x} 332Z", BRASS, outline=2)


@picture("puzzles/tuning/needle.svg", 120, 220)
def needle(c):
    """The tuning needle over the dial, on its knob below."""
    c.line("M60 14V120", RED, 7)
    c.line("M60 14V120", INK, 1.5)
    c.solid(rect(30, 120, 60, 90, 14), dark(LEATHER, 0.1), 5, 3)
    c.line("M44 140V190M60 140V190M76 140V190", dark(LEATHER, 0.5), 3)
