"""The signal room: a wall cupboard, a fuse box, a brass lamp panel and a signal board that the fuse
wakes, a model ship whose flags the panel lights, the lamp code that sends each flag by the signal
board's lamps, the signal board's cards of flags, a chart of sums of flags behind the signal board, and a
strongbox whose three windows take the flags' numbers.

Draw it with tools/art/draw.py rooms/i_5/ and commit both."""

from kit import *
from pictures import wing_i, wings

# The flags, each a field and a sign. The chart behind the signal board gives sums of flags, each
# worked out from the one before, that make the mast's flags, from the top, the strongbox's digits.
FLAGS = {"cross": RED, "diamond": BLUE, "circle": YELLOW, "triangle": GREEN, "square": ORANGE, "star": PLUM}
VALUES = {"star": 1, "circle": 2, "diamond": 4, "cross": 7}
SUMS = ((("star", "star"), 2), (("star", "circle"), 3), (("circle", "circle", "diamond"), 8), (("diamond", "cross"), 11))
assert all(sum(VALUES[sign] for sign in signs) == total for signs, total in SUMS)
MAST = ("diamond", "cross", "circle")
# The lamp code on the wall: the signal board's lamps, from 0 at the top left row by row, that send
# each flag; the board's cards ask for two flags that the mast does not fly.
LAMP_CODE = {"cross": (0, 2, 4, 6, 8), "diamond": (1, 3, 5, 7), "circle": (0, 1, 2, 3, 5, 6, 7, 8), "triangle": (0, 3, 6, 7, 8),
             "square": (1, 4, 7), "star": (0, 1, 2, 4, 7)}
SENT = ("triangle", "star")
CHART = (4.6, 1.0)  # behind the signal board


def flag(c, x, y, sign, size=1):
    colour = FLAGS[sign]
    w, h = 80 * size, 56 * size
    c.solid(rect(x, y, w, h, 3), colour, outline=3)
    c.symbol(sign, x + w / 2, y + h / 2, 34 * size, WHITE)


@picture("rooms/i_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_i.skin(c)
    wing_i.daylight(c)


@picture("rooms/i_5/chart.svg", 400, 320)
def chart(c):
    """The chart of sums of flags, which the signal board hangs over."""
    c.solid(rect(10, 10, 380, 300, 6), PARCHMENT, 6)
    for row, (signs, total) in enumerate(SUMS):
        y = 52 + row * 72
        x = 34
        for i, sign in enumerate(signs):
            if i:
                c.text("+", x + 12, y, 22, INK, 3.5)
                x += 28
            flag(c, x, y - 20, sign, 0.72)
            x += 58
        c.text("=", 292, y, 22, INK, 3.5)
        c.text(str(total), 340, y, 36)


@picture("rooms/i_5/lamp_code.svg", 340, 300)
def lamp_code(c):
    """The lamp code: each flag of the chart beside the signal board's lamps that send it."""
    c.cast(rect(10, 10, 320, 280, 6))
    c.solid(rect(10, 10, 320, 280, 6), PARCHMENT, 6)
    for place, (sign, lamps) in enumerate(LAMP_CODE.items()):
        u, v = 26 + (place % 2) * 156, 26 + (place // 2) * 88
        flag(c, u, v + 10, sign, 0.65)
        c.line(f"M{u + 58} {v + 28}h12", INK, 3)
        c.flat(rect(u + 76, v + 2, 64, 64, 4), EBONY, 2)
        for cell in range(9):
            c.fill(circle(u + 88 + (cell % 3) * 20, v + 14 + (cell // 3) * 20, 7), YELLOW if cell in lamps else "#6a5f52")


for _sign in SENT:
    @picture(f"rooms/i_5/card_{_sign}.svg", 200, 150)
    def card_face(c, sign=_sign):
        """A signal board's card, naming the flag to send."""
        flag(c, 20, 19, sign, 2)


@picture("rooms/i_5/fusebox.svg", 180, 220, fitted=False)
@picture("rooms/i_5/fusebox_on.svg", 180, 220, fitted=True)
def fusebox(c, fitted):
    c.cast(rect(20, 20, 140, 180, 8))
    c.solid(rect(20, 20, 140, 180, 8), STEEL, 6)
    c.solid(rect(50, 50, 80, 100, 6), dark(STEEL, 0.4), 4, sunken=True)
    c.solid(circle(90, 50, 6), BRASS, outline=2)
    c.solid(circle(90, 150, 6), BRASS, outline=2)
    if fitted:
        c.solid(rect(72, 60, 36, 80, 8), light(GLASS, 0.1), outline=3)
        c.solid(rect(72, 60, 36, 14, 4), BRASS, outline=2.5)
        c.solid(rect(72, 126, 36, 14, 4), BRASS, outline=2.5)
    c.solid(circle(90, 180, 10), GREEN if fitted else "#4a3a34", outline=3)
    if fitted:
        c.glow(90, 180, 24, 24, LAMPLIGHT, 0.8)


@picture("rooms/i_5/grid_panel.svg", 240, 240, lit=False, pattern=None)
@picture("rooms/i_5/grid_panel_on.svg", 240, 240, lit=True, pattern=None)
@picture("rooms/i_5/grid_panel_done.svg", 240, 240, lit=True, pattern=(0, 4, 8))
def grid_panel(c, lit, pattern):
    c.cast(rect(10, 10, 220, 220, 10))
    c.solid(rect(10, 10, 220, 220, 10), BRASS, 6)
    for cell in range(9):
        x, y = 60 + (cell % 3) * 60, 60 + (cell // 3) * 60
        on = pattern is not None and cell in pattern
        if on:
            c.glow(x, y, 30, 30, LAMPLIGHT, 0.9)
        c.solid(circle(x, y, 20), YELLOW if on else (CREAM if lit else "#6a5f52"), outline=3)


@picture("rooms/i_5/ship.svg", 300, 300, lit=False)
@picture("rooms/i_5/ship_lit.svg", 300, 300, lit=True)
def ship(c, lit):
    """The model ship, its signal flags on the mast dark or lit."""
    c.solid("M30 220H270L240 262H60Z", WALNUT, 6)
    c.line("M150 220V30", WALNUT, 6)
    c.line("M150 40L250 200M150 40L50 200", INK, 2, 0.6)
    c.solid("M154 60Q220 120 154 180Z", CREAM, outline=3)
    for place, sign in enumerate(MAST):
        y = 46 + place * 56
        if lit:
            flag(c, 64, y, sign, 0.95)
            c.glow(102, y + 26, 50, 36, LAMPLIGHT, 0.35)
        else:
            c.solid(rect(64, y, 76, 53, 3), "#5e564d", outline=3)
        c.line(f"M140 {y + 4}H150", INK, 2)


@picture("rooms/i_5/signal_board.svg", 400, 320, lit=False)
@picture("rooms/i_5/signal_board_on.svg", 400, 320, lit=True)
def signal_board(c, lit):
    """The signal board's nine lamps, which hang over the chart."""
    c.cast(rect(10, 10, 380, 300, 10))
    c.solid(rect(10, 10, 380, 300, 10), EBONY, 7)
    for cell in range(9):
        x, y = 120 + (cell % 3) * 80, 80 + (cell // 3) * 80
        c.solid(circle(x, y, 24), CREAM if lit else "#6a5f52", outline=3)
    c.solid(circle(345, 280, 10), GREEN if lit else "#4a3a34", outline=3)


@picture("rooms/i_5/signal_board_open.svg", 400, 320)
def signal_board_open(c):
    """The signal board swung open on its left hinges, its last letter still lit."""
    c.solid("M10 10L-0 -10V330L10 310Z", EBONY, outline=3)
    c.solid("M10 10L54 -4V324L10 310Z", EBONY, 5)
    for cell in (0, 3, 6):
        c.solid(ellipse(32, 80 + (cell // 3) * 80, 8, 22), YELLOW if cell == 0 else CREAM, outline=2.5)


@picture("rooms/i_5/strongbox.svg", 300, 240, open_=False)
@picture("rooms/i_5/strongbox_open.svg", 300, 240, open_=True)
def strongbox(c, open_):
    c.shadow(150, 232, 130, 8)
    c.solid(rect(20, 30, 260, 196, 10), IRON, 8)
    if open_:
        c.fill(rect(40, 50, 220, 156, 6), "#15110f")
        c.solid("M40 50L-10 30V226L40 206Z", dark(IRON, 0.1), outline=3)
    else:
        c.solid(rect(40, 50, 220, 156, 6), light(IRON, 0.1), 5)
        for i, sign in enumerate(MAST):
            c.flat(rect(80 + i * 50, 100, 40, 56, 5), CREAM, 2.5)
        c.solid(circle(150, 186, 10), BRASS, outline=3)
