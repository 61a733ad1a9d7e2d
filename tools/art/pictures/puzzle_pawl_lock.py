"""The cellar casket's lock: an iron case cut away to show five pawls hanging from the lintel,
a brand over each on it, and a steel pick with a turned handle beneath them."""

from kit import *

CASE = "#4d4f55"


@picture("puzzles/pawl_lock/lock.svg", 1100, 700)
def lock(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), CASE, 12)
    c.line(rect(30, 30, 1040, 632, 16), light(CASE, 0.2), 3)
    # The lintel with the brands' recesses, and the dark cavity where the pawls hang.
    c.solid(rect(150, 40, 800, 110, 12), dark(CASE, 0.15), 6)
    for k in range(5):
        c.solid(rect(178 + k * 160, 52, 104, 86, 10), dark(CASE, 0.35), 4, 3, sunken=True)
    c.solid(rect(150, 160, 800, 400, 16), "#1f1d1c", 5, 4, sunken=True)
    for k in range(5):
        # No spring under the lintel: the shortest pawl rides up past where it would hang.
        x = 230 + k * 160
        c.line(f"M{x - 56} 500H{x + 56}", "#3a3634", 3, 0.7)
    c.solid(rect(60, 560, 980, 40, 10), dark(CASE, 0.2), 5, 3, sunken=True)
    for x, y in ((30, 30), (1070, 30), (30, 662), (1070, 662)):
        c.rivet(x, y, 8, STEEL)


@picture("puzzles/pawl_lock/pawl.svg", 90, 324)
def pawl(c):
    c.solid(rect(20, 2, 50, 300, 10), BRASS, 6, 3)
    c.solid(f"M20 290H70L45 320Z", dark(BRASS, 0.15), 4, 3)
    c.line("M32 20V280", light(BRASS, 0.35), 5, 0.6)


@picture("puzzles/pawl_lock/pick.svg", 440, 120)
def pick(c):
    # The tip at the picture's centre, the handle off to the left.
    c.tube("M220 60L60 70", STEEL, 16, 3)
    c.solid("M202 50H232L240 30H252L244 68H202Z", STEEL, 4, 3)
    c.solid(rect(4, 44, 100, 56, 24), WALNUT, 6, 3)
    for x in (28, 54, 80):
        c.line(f"M{x} 48V96", dark(WALNUT, 0.3), 3)


for mark in ("sun", "bell", "crown", "heart", "drop"):
    @picture(f"puzzles/pawl_lock/brand_{mark}.svg", 100, 86)
    def brand(c, mark=mark):
        c.symbol(mark, 50, 43, 62, BRASS, 2.5)
