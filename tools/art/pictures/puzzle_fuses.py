"""The fuse puzzle: a slate with six marked sockets, and the fuse for each."""

from kit import *

# By socket, as in puzzles/fuses/board.json.
MARKS = (("sun", ORANGE), ("drop", BLUE), ("bell", COPPER), ("bolt", RED), ("moon", PLUM), ("leaf", GREEN))


@picture("puzzles/fuses/slate.svg", 1100, 700)
def slate(c):
    c.solid(rect(4, 4, 1092, 692, 16), dark(IRON, 0.35), 8, sunken=True)
    c.tube("M20 430H1080", COPPER, 12, 3)
    for socket, (mark, colour) in enumerate(MARKS):
        x = 125 + 170 * socket
        c.tube(f"M{x} 150V650", COPPER, 10, 3)
        c.solid(rect(x - 68, 236, 136, 388, 18), LINEN)
        c.solid(rect(x - 46, 266, 92, 328, 12), EBONY, 5, 3, sunken=True)
        c.screw(x, 655, 14)
        c.solid(circle(x, 128, 68), BRASS)
        c.flat(circle(x, 128, 55), CREAM, 3)
        c.symbol(mark, x, 128, 74, colour, 3)
    for x in (32, 1068):
        for y in (32, 668):
            c.screw(x, y, 12, STEEL)


def fuse(c, mark, colour):
    body = rect(14, 50, 102, 240, 16)
    c.cast(body)
    c.solid(body, CREAM)
    for y in (8, 276):
        c.solid(rect(22, y, 86, 56, 10), BRASS)
    c.symbol(mark, 65, 128, 74, colour, 3)


for _mark, _colour in MARKS:
    picture(f"puzzles/fuses/fuse_{_mark}.svg", 130, 340, mark=_mark, colour=_colour)(fuse)


@picture("puzzles/fuses/lamp_off.svg", 160, 160, lit=False)
@picture("puzzles/fuses/lamp_on.svg", 160, 160, lit=True)
def lamp(c, lit):
    if lit:
        c.glow(80, 80, 80, colour=YELLOW, opacity=0.9)
    c.solid(circle(80, 80, 32), YELLOW if lit else IRON)
    c.line("M65 81L76 93L96 68" if lit else "M68 80H92", INK if lit else STEEL, 7)
