"""The letter ring: six letter circles about a brass middle that points at one of them and holds
one of its own, at first an empty one. The arrows turn the pointer a place either way; the switch
exchanges the held circle with the one pointed at. The plaque shows the word to spell."""

from kit import *

LETTERS = "ADEGNR"


@picture("puzzles/letter_ring/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(MAHOGANY, 0.5), 8, sunken=True)
    c.grain(20, 20, 1060, 660, OAK, spacing=26, opacity=0.25)
    c.line(circle(550, 370, 200), dark(MAHOGANY, 0.3), 16)
    for place in range(6):
        x, y = polar(550, 370, 200, -90 + 60 * place)
        c.solid(circle(x, y, 62), dark(MAHOGANY, 0.35), 5, sunken=True)
    c.solid(circle(550, 370, 92), dark(MAHOGANY, 0.35), 5, sunken=True)
    # The plaque for the word.
    c.solid(rect(40, 36, 330, 100, 12), PARCHMENT, 5)
    c.screw(56, 52, 6)
    c.screw(354, 52, 6)


def letter_circle(c, letter):
    c.cast(circle(55, 55, 50), 5)
    c.solid(circle(55, 55, 50), CREAM, 6)
    c.text(letter, 55, 55, 50, INK, 7)


for _letter in LETTERS:
    picture(f"puzzles/letter_ring/letter_{_letter}.svg", 110, 110, letter=_letter)(letter_circle)


@picture("puzzles/letter_ring/letter_empty.svg", 110, 110)
def empty(c):
    c.line(circle(55, 55, 46), light(MAHOGANY, 0.6), 5, 0.9)
    c.line("M36 74H74", light(MAHOGANY, 0.7), 7)


@picture("puzzles/letter_ring/middle.svg", 200, 200)
def middle(c):
    c.cast(circle(100, 100, 70), 6)
    c.solid("M100 2L124 40H76Z", GOLD, 4)
    c.solid(circle(100, 100, 70), BRASS, 7)
    c.solid(circle(100, 100, 58), dark(BRASS, 0.25), 4, sunken=True)


def arrow(c, clockwise):
    c.solid(circle(60, 60, 54), BRASS, 6)
    c.solid(circle(60, 60, 42), dark(MAHOGANY, 0.1), 4, sunken=True)
    if clockwise:
        c.tube("M60 32A28 28 0 1 1 32 60", WHITE, 8, 3)
        c.solid(polygon([(60, 18), (80, 32), (60, 46)]), WHITE, None, 3)
    else:
        c.tube("M60 32A28 28 0 1 0 88 60", WHITE, 8, 3)
        c.solid(polygon([(60, 18), (40, 32), (60, 46)]), WHITE, None, 3)


picture("puzzles/letter_ring/clockwise.svg", 120, 120, clockwise=True)(arrow)
picture("puzzles/letter_ring/anticlockwise.svg", 120, 120, clockwise=False)(arrow)


@picture("puzzles/letter_ring/switch.svg", 120, 120)
def switch(c):
    c.solid(circle(60, 60, 54), COPPER, 6)
    c.symbol("arrow", 70, 46, 50, WHITE, 3)
    c.symbol("arrow", 50, 74, 50, WHITE, 3, 180)
