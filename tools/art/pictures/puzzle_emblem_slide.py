"""The emblem board: nine enamel tiles, each with one of the sanctum's signs, in a walnut board
with a brass button at the meeting of each four, and the maker's plate."""

from kit import *

WOOD = "#5a3620"
SIGNS = {"crown": GOLD, "sun": ORANGE, "bell": BRASS, "moon": SILVER, "cross": COPPER, "star": YELLOW,
         "hourglass": SKY, "keyhole": STEEL, "heart": ROSE}
GROUNDS = {"crown": "#26335c", "sun": "#26335c", "bell": "#26335c", "moon": "#3c2a52", "cross": "#3c2a52",
           "star": "#3c2a52", "hourglass": "#1f4a44", "keyhole": "#1f4a44", "heart": "#1f4a44"}


@picture("puzzles/emblem_slide/board.svg", 1100, 700)
def board(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), WOOD, 12)
    c.grain(24, 24, 1052, 644, WOOD, spacing=22, opacity=0.3)
    c.solid(rect(60, 40, 620, 620, 16), dark(WOOD, 0.25), 5, 3, sunken=True)
    for col in range(3):
        for row in range(3):
            x, y = 550 + (-3.6 + 2 * col) * 100, 350 - (2 - 2 * row) * 100
            c.line(rect(x - 92, y - 92, 184, 184, 14), light(WOOD, 0.2), 3, 0.6)
    c.solid(rect(780, 60, 260, 420, 16), dark(WOOD, 0.12), 4, 3, sunken=True)
    c.gear(910, 270, 100, 16, dark(BRASS, 0.25), 10, 6)
    for u, v in ((30, 30), (1070, 30), (30, 670), (1070, 670)):
        c.screw(u, v, 10, BRASS)


for _sign, _colour in SIGNS.items():
    @picture(f"puzzles/emblem_slide/tile_{_sign}.svg", 190, 190)
    def tile(c, sign=_sign, colour=_colour):
        c.shadow(98, 180, 80, 8)
        c.solid(rect(6, 6, 178, 178, 16), GROUNDS[sign], 6)
        c.line(rect(18, 18, 154, 154, 10), GOLD, 3, 0.7)
        c.symbol(sign, 95, 95, 104, colour, 4)


@picture("puzzles/emblem_slide/button.svg", 100, 100)
def button(c):
    c.shadow(52, 90, 36, 7)
    c.solid(circle(50, 48, 38), BRASS, 7)
    c.line(circle(50, 48, 26), dark(BRASS, 0.3), 3)
    c.tube("M66 36A20 20 0 1 0 70 56", dark(BRASS, 0.55), 6, 0)
    c.fill("M58 26L74 32L64 44Z", dark(BRASS, 0.55))


@picture("puzzles/emblem_slide/plate.svg", 240, 120)
def plate(c):
    c.solid(rect(6, 6, 228, 108, 12), BRASS, 5)
    c.line(rect(18, 18, 204, 84, 8), dark(BRASS, 0.35), 3)
    c.symbol("cross", 60, 60, 56, dark(BRASS, 0.4))
    c.line("M100 46H200M100 62H180M100 78H196", dark(BRASS, 0.4), 4)
