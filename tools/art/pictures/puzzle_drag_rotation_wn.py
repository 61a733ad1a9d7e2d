"""The three linked discs: turning one turns the middle one, or its neighbours, as well. The strip
above shows each disc small, as it stands."""

from kit import *

MARKS = (("sun", GOLD), ("star", ROSE), ("moon", SILVER))


@picture("puzzles/drag_rotation_wn/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(PLUM, 0.55), 8, sunken=True)
    c.grain(20, 20, 1060, 660, ROSE, spacing=28, opacity=0.25)
    c.solid(rect(380, 26, 340, 70, 14), PARCHMENT, 5)
    for place in range(3):
        x = 220 + 330 * place
        c.solid(circle(x, 400, 152), dark(PLUM, 0.3), 7, sunken=True)
        c.solid(f"M{x - 22} 204H{x + 22}L{x} 240Z", GOLD, 4)
    # The links: the middle disc turns each side one; the right one turns with it the same way.
    for x, same in ((385, False), (715, True)):
        c.tube(f"M{x - 40} 400H{x + 40}", BRASS, 14)
        c.solid(rect(x - 50, 590, 100, 84, 12), PARCHMENT, 4)
        c.symbol("arrow", x, 612, 56, INK, 0, 0)
        c.symbol("arrow", x, 652, 56, INK, 0, 0 if same else 180)


def disc(c, mark, colour, size):
    r = size / 2
    c.cast(circle(r, r, r - 14), 8)
    c.solid(circle(r, r, r - 14), colour, 8)
    c.solid(circle(r, r, r - 60), light(colour, 0.45), 5, sunken=True)
    c.solid(f"M{r - 26} {r - 96}H{r + 26}L{r} {20}Z", INK, 3)
    c.symbol(mark, r, r, 90, dark(colour, 0.4), 4)


for _mark, _colour in MARKS:
    picture(f"puzzles/drag_rotation_wn/disc_{_mark.title()}.svg", 300, 300, mark=_mark, colour=_colour, size=300)(disc)
