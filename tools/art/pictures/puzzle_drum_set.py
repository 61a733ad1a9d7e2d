"""The drum set: four drums on a rag rug, from the big bass drum to the little one, each shell
studded with as many brass studs as its number, their heads apart so that they can shake, and the
flash of a hit."""

from kit import *

RUG = "#c9a46a"
SHELLS = {1: "#b84a4a", 2: "#3f6fa8", 3: "#5c8a4a", 4: "#e0b23c"}
RADII = {1: 1.5, 2: 1.2, 3: 1.0, 4: 0.8}
HEAD = "#f1e8d2"


@picture("puzzles/drum_set/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 24), "#8a6a4c", 12)
    c.grain(20, 20, 1060, 660, dark("#8a6a4c", 0.2), spacing=26, opacity=0.3)
    c.solid(ellipse(550, 470, 500, 190), RUG, 6)
    for r, colour in ((420, "#b84a4a"), (330, "#3f6fa8"), (230, "#e0b23c")):
        c.line(ellipse(550, 470, r, r * 0.38), colour, 10, 0.55)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)


def drum(n):
    r = RADII[n] * 100
    w, h = int(2 * r + 20), int(2 * r + 20)

    @picture(f"puzzles/drum_set/drum_{n}.svg", w, h)
    def body(c):
        cx, top, bottom = w / 2, h / 2 - r * 0.45, h / 2 + r * 0.75
        c.shadow(cx, bottom + 6, r, r * 0.16)
        shell = f"M{cx - r} {top}V{bottom}A{r} {r * 0.3} 0 0 0 {cx + r} {bottom}V{top}Z"
        c.solid(shell, SHELLS[n], 6)
        c.line(f"M{cx - r} {top + 14}A{r} {r * 0.3} 0 0 0 {cx + r} {top + 14}", dark(SHELLS[n], 0.4), 5)
        for index in range(n):
            x = cx + (index - (n - 1) / 2) * r * 0.42
            c.solid(circle(x, (top + bottom) / 2 + r * 0.2, 9 + r * 0.03), BRASS, outline=3)
        c.solid(ellipse(cx, top, r, r * 0.3), dark(HEAD, 0.25), outline=4)

    @picture(f"puzzles/drum_set/skin_{n}.svg", int(2 * r - 4), int(0.6 * r))
    def head(c):
        c.solid(ellipse(r - 2, 0.3 * r, r - 10, 0.3 * r - 6), HEAD, outline=3)
        c.fill(ellipse(r - 2 - r * 0.25, 0.3 * r - r * 0.06, r * 0.3, r * 0.07), WHITE, 0.6)


for number in RADII:
    drum(number)


@picture("puzzles/drum_set/flash.svg", 120, 120)
def flash(c):
    c.solid(star(60, 60, 52, 8, 0.4), YELLOW, outline=3)
    c.fill(star(60, 60, 30, 8, 0.45), WHITE, 0.8)
