"""The frog pond: seven lily pads in a row, three green frogs on the left and three brown ones on
the right, which must change banks; a frog hops onto the free pad beside it or one further. A small
chart up above follows the frogs, and a flower resets them."""

from kit import *

FROGS = {"Green": (GREEN, "leaf"), "Brown": (LEATHER, "star")}


def frog_shape(c, x, y, scale, kind, mark_size=30):
    colour, mark = FROGS[kind]
    with c.at(x, y, scale=scale):
        for side in (-1, 1):
            c.solid(ellipse(side * 34, 22, 16, 24), dark(colour, 0.15), None, 3)
            c.solid(ellipse(side * 26, -26, 12, 16), dark(colour, 0.15), None, 3)
        c.solid(ellipse(0, 0, 34, 40), colour, 5)
        for side in (-1, 1):
            c.solid(circle(side * 16, -32, 11), CREAM, None, 3)
            c.fill(circle(side * 16, -33, 5), INK)
        c.symbol(mark, 0, 8, mark_size, CREAM, 3)


def frog(c, kind):
    frog_shape(c, 50, 52, 1, kind)


for _kind in FROGS:
    picture(f"puzzles/frog_pond/frog_{_kind}.svg", 100, 100, kind=_kind)(frog)


@picture("puzzles/frog_pond/pad.svg", 130, 130)
def pad(c):
    c.solid("M65 6A59 59 0 1 1 40 12L65 65Z", GREEN, 5)
    c.line("M65 65L30 40M65 65L100 45M65 65L95 100M65 65L35 105", dark(GREEN, 0.2), 3)


@picture("puzzles/frog_pond/reset.svg", 120, 120)
def reset(c):
    for k in range(6):
        with c.at(60, 60, turn=k * 60):
            c.solid(ellipse(0, -28, 14, 26), ROSE, None, 3)
    c.solid(circle(60, 60, 18), GOLD, None, 3)
    c.tube("M60 48A12 12 0 1 1 48 60", EBONY, 5, 0)


@picture("puzzles/frog_pond/pond.svg", 1100, 700)
def pond(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(FOREST, 0.45), 8, sunken=True)
    c.solid(ellipse(550, 450, 520, 160), light(TEAL, 0.25), 6, sunken=True)
    for x, y in ((180, 380), (420, 520), (700, 400), (900, 520)):
        c.line(f"M{x - 30} {y}Q{x} {y - 10} {x + 30} {y}", light(TEAL, 0.6), 3)
    # Where each frog must end: brown on the left, green on the right, with their marks drawn large
    # enough to be read on the small card.
    c.solid(rect(28, 56, 472, 132, 14), CREAM, 5)
    for k in range(7):
        if k != 3:
            frog_shape(c, 72 + k * 64, 126, 0.64, "Brown" if k < 3 else "Green", 46)
    # The small chart of the pads as they are.
    c.solid(rect(520, 80, 370, 88, 14), dark(FOREST, 0.2), 5, sunken=True)
