"""The vault chest's lid panel: a limestone slab set in an iron frame, sixteen chiselled squares in
four rows of four, the brand of the bottles it wants cut deep at its left, and the iron studs that
a tap sets into a square."""

from kit import *

LIMESTONE = "#cfc4ad"


@picture("puzzles/vault_squares/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 24), IRON, 12)
    c.solid(rect(36, 36, 1028, 620, 14), LIMESTONE, 6, 3)
    for x, y in ((60, 60), (1040, 60), (60, 640), (1040, 640)):
        c.rivet(x, y, 9, STEEL)
    # The brand's recess, and the sunken bed of the squares.
    c.solid(rect(80, 190, 190, 280, 16), dark(LIMESTONE, 0.18), 4, 3, sunken=True)
    c.solid(rect(400, 40, 630, 620, 12), dark(LIMESTONE, 0.25), 5, 3, sunken=True)
    c.line("M290 330H380", dark(LIMESTONE, 0.4), 6, 0.7)
    c.solid("M380 312L410 330L380 348Z", dark(LIMESTONE, 0.4), 3)
    for k in range(6):
        c.line(f"M{60 + k * 50} {600 - k * 7}q14 -6 26 2", dark(LIMESTONE, 0.2), 2, 0.6)


@picture("puzzles/vault_squares/square.svg", 136, 136)
def square(c):
    c.solid(rect(6, 6, 124, 124, 10), light(LIMESTONE, 0.08), 6, 3)
    c.line(rect(22, 22, 92, 92, 6), dark(LIMESTONE, 0.25), 3, 0.8)
    c.fill(circle(68, 68, 14), dark(LIMESTONE, 0.35), 0.8)


@picture("puzzles/vault_squares/stud.svg", 110, 110)
def stud(c):
    # A square-headed iron stud with a cross cut in it, so a set square reads by its shape too.
    c.shadow(55, 98, 40, 8)
    c.solid(rect(14, 12, 82, 82, 14), IRON, 8, 3)
    c.line("M34 32L76 74M76 32L34 74", dark(IRON, 0.45), 8)
    c.shine("M24 30Q30 20 44 20", 5, 0.4)


for mark in ("crown",):
    @picture(f"puzzles/vault_squares/brand_{mark}.svg", 170, 170)
    def brand(c, mark=mark):
        c.symbol(mark, 85, 85, 130, dark(LIMESTONE, 0.55), 3)
