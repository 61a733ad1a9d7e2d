"""The television's back panel: a dark screen above three slider tracks, marked R, G and B and
ticked every half unit, with a knob of each colour that carries its letter too."""

from kit import *

TRACKS = ((RED, "R", 440), (GREEN, "G", 510), (BLUE, "B", 580))


@picture("puzzles/television/set.svg", 1100, 700)
def tv_set(c):
    c.solid(rect(4, 4, 1092, 692, 30), WALNUT, 12)
    c.grain(30, 30, 1040, 640, dark(WALNUT, 0.2), spacing=22, opacity=0.3)
    c.solid(rect(250, 30, 600, 360, 60), dark(IRON, 0.5), 8, 5, sunken=True)
    c.fill(rect(280, 56, 540, 308, 48), c.radial(550, 210, 300, (0, dark(TEAL, 0.45)), (1, dark(MIDNIGHT, 0.5))))
    for i in range(7):
        c.line(f"M300 {90 + i * 40}H800", light(TEAL, 0.1), 3, 0.25)
    for colour, letter, y in TRACKS:
        c.text(letter, 230, y, 34, colour, 5)
        c.solid(rect(290, y - 9, 520, 18, 9), dark(IRON, 0.4), 3, 3, sunken=True)
        for k in range(11):
            x = 300 + k * 50
            c.line(f"M{x} {y + 14}V{y + 26}", CREAM, 3, 0.8)
    for x, y in ((40, 40), (1060, 40), (40, 660), (1060, 660)):
        c.screw(x, y, 10)


for colour, letter, _ in TRACKS:
    @picture(f"puzzles/television/knob_{letter.lower()}.svg", 90, 90)
    def knob(c, colour=colour, letter=letter):
        c.solid(rect(10, 10, 70, 70, 16), colour, 6, 4)
        c.text(letter, 45, 45, 34, WHITE, 5)
