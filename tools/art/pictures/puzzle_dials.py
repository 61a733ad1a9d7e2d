"""The dials: two numbered dials on a steel strongbox door, each with a button to turn it up and one
to turn it down, a lamp in its socket for each number to set in turn, and the note that gives them."""

from kit import *
from pictures.puzzle_wheel_lock import _button


@picture("puzzles/dials/door.svg", 1100, 700)
def door(c):
    c.solid(rect(4, 4, 1092, 692, 24), STEEL, 12)
    c.solid(rect(40, 40, 760, 620, 18), light(STEEL, 0.2), 5, sunken=True)
    for x in (240, 600):
        c.solid(circle(x, 320, 170), IRON, 8, sunken=True)
        c.solid(f"M{x - 22} 118L{x + 22} 118L{x} 156Z", RED, 4)
    for x, y in ((70, 70), (770, 70), (70, 630), (770, 630)):
        c.rivet(x, y, 9, SILVER)
    # The note's board; the board sets a socket under it for each of the note's numbers.
    c.solid(rect(840, 60, 220, 580, 16), dark(STEEL, 0.2), 5, sunken=True)


@picture("puzzles/dials/socket.svg", 110, 110)
def socket(c):
    c.solid(circle(55, 55, 50), IRON, 5, sunken=True)


@picture("puzzles/dials/face.svg", 300, 300)
def face(c):
    c.solid(circle(150, 150, 140), CREAM, 8)
    c.solid(circle(150, 150, 40), BRASS, 6)
    for number in range(10):
        x, y = polar(150, 150, 100, -90 + 36 * number)
        c.text(str(number), x, y, 44, INK, 8)
        x1, y1 = polar(150, 150, 128, -90 + 36 * number)
        x2, y2 = polar(150, 150, 138, -90 + 36 * number)
        c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 4)


@picture("puzzles/dials/up.svg", 160, 125)
def up(c):
    _button(c, -90)


@picture("puzzles/dials/down.svg", 160, 125)
def down(c):
    _button(c, 90)


@picture("puzzles/dials/note.svg", 200, 260)
def note(c):
    c.shadow(100, 248, 90, 10)
    c.solid(polygon([(12, 16), (190, 8), (186, 244), (14, 250)]), PARCHMENT, 6)
    c.solid(circle(100, 26, 10), RED, 3)


for _digit in range(10):
    picture(f"puzzles/dials/ink_{_digit}.svg", 60, 80, digit=_digit)(
        lambda c, digit: c.text(str(digit), 30, 40, 64, INK, 9))


@picture("puzzles/dials/lamp.svg", 100, 100)
def lamp(c):
    c.glow(50, 50, 48, 48, LAMPLIGHT, 0.8)
    c.solid(circle(50, 50, 34), GOLD, 5, 3)
    c.fill(circle(42, 42, 9), WHITE, 0.8)


@picture("puzzles/dials/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
