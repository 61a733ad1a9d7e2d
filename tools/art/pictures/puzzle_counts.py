"""Two boards of taps counted, not ordered: a door of three brass knockers, each to knock as often
as the tally card beside it says, and a bell push that answers; and a board of nine lamps in which
to light, one after the other, the letters that a card spells."""

from kit import *


@picture("puzzles/knockers/door.svg", 1100, 700)
def knock_door(c):
    c.solid(rect(4, 4, 1092, 692, 24), OAK, 12)
    c.grain(16, 16, 1068, 668, OAK, vertical=True)
    for x in (70, 400, 730):
        c.solid(rect(x, 60, 300, 420, 12), dark(OAK, 0.15), 5, sunken=True)
    c.solid(rect(220, 520, 660, 150, 16), PARCHMENT, 6)


@picture("puzzles/knockers/knocker.svg", 200, 240)
def knocker(c):
    c.solid(circle(100, 44, 30), BRASS, 6)
    c.tube("M100 70V90", BRASS, 14, 3)
    c.solid(ellipse(100, 160, 72, 72), BRASS, 9)
    c.solid(ellipse(100, 160, 40, 40), dark(OAK, 0.2), 4, 3, sunken=True)


@picture("puzzles/knockers/plate.svg", 220, 80)
def plate(c):
    c.solid(rect(8, 8, 204, 64, 10), SILVER, 5)
    c.line("M40 40H180", STEEL, 4)


@picture("puzzles/knockers/bell.svg", 140, 140)
def bell_push(c):
    c.solid(circle(70, 70, 60), BRASS, 8)
    c.solid(circle(70, 70, 30), CREAM, 5, 3)


for _count in range(1, 6):
    def _tally(c, count):
        for k in range(min(count, 4)):
            c.line(f"M{24 + 22 * k} 20V100", INK, 8)
        if count == 5:
            c.line("M14 86L104 30", INK, 8)
    picture(f"puzzles/knockers/tally_{_count}.svg", 120, 120, count=_count)(_tally)


@picture("puzzles/letter_lamps/board.svg", 1100, 700)
def letter_board(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(MIDNIGHT, 0.1), 12)
    c.solid(rect(60, 60, 560, 580, 20), EBONY, 6, sunken=True)
    c.solid(rect(690, 60, 350, 580, 20), dark(MIDNIGHT, 0.3), 5, sunken=True)


@picture("puzzles/letter_lamps/bulb.svg", 150, 150)
def bulb(c):
    c.solid(circle(75, 75, 58), dark(STEEL, 0.5), 6, 3)
    c.solid(circle(75, 75, 30), IRON, 4, 3, sunken=True)


@picture("puzzles/letter_lamps/bulb_on.svg", 170, 170)
def bulb_on(c):
    c.glow(85, 85, 84, 84, LAMPLIGHT, 0.8)
    c.solid(circle(85, 85, 58), YELLOW, 6, 3)
    c.symbol("star", 85, 87, 50, WHITE, 3)


@picture("puzzles/letter_lamps/card.svg", 300, 270)
def letter_card(c):
    c.shadow(150, 260, 130, 10)
    c.solid(rect(10, 10, 280, 246, 12), PARCHMENT, 6)


@picture("puzzles/letter_lamps/dot_on.svg", 60, 60)
def dot_on(c):
    c.solid(circle(30, 30, 22), ORANGE, 4, 3)


@picture("puzzles/letter_lamps/dot_off.svg", 60, 60)
def dot_off(c):
    c.line(circle(30, 30, 20), dark(PARCHMENT, 0.4), 4)


@picture("puzzles/letter_lamps/tick.svg", 80, 80)
def tick(c):
    c.solid(circle(40, 40, 32), GREEN, 5, 3)
    c.line("M24 41L36 53L57 29", WHITE, 8)


for _board in ("knockers", "letter_lamps"):
    picture(f"puzzles/{_board}/done.svg", 120, 120)(lambda c: (
        c.solid(circle(60, 60, 48), GREEN, 5), c.line("M36 62L54 80L86 42", WHITE, 12)))
