"""The cashier's ball sorter: an oak frame with a row of four numbered brass cups over a baize
tray of six hollows, and a brass button that tips every ball back into the tray. Each ball is
known by its colour and by the mark painted on it, the same marks as the ribbons of the office's
pigeonholes."""

from kit import *
from pictures.wing_q import SHADE_DARK

BAIZE = "#2f6b46"
GRAY = "#8d8f92"
PINK = "#e58fb4"
# Each ball's colour and its mark.
BALLS = {"Gray": (GRAY, "cross"), "Green": (GREEN, "leaf"), "Pink": (PINK, "heart"),
         "Yellow": (YELLOW, "sun"), "Red": (RED, "diamond"), "Blue": (BLUE, "drop")}
CUPS = 4
CUP_Y, TRAY_Y = 240, 560  # in the board's pixels


@picture("puzzles/ball_sorter/frame.svg", 1100, 700)
def frame(c):
    c.shadow(550, 690, 500, 14)
    c.solid(rect(20, 20, 1060, 660, 18), OAK, 10)
    c.grain(30, 30, 1040, 640, OAK, spacing=16, opacity=0.25)
    # The shelf of cups, with a number plate under each.
    c.solid(rect(110, 110, 720, 250, 12), dark(OAK, 0.15), 6, sunken=True)
    for i in range(CUPS):
        x = 200 + i * 180
        c.solid(rect(x - 34, 320, 68, 32, 4), BRASS, 3, 3)
        c.text(str(i + 1), x, 336, 24, INK, 4)
    # The baize tray of six hollows.
    c.solid(rect(80, 440, 940, 220, 14), WALNUT, 6)
    c.solid(rect(100, 458, 900, 184, 10), BAIZE, 4, 3, sunken=True)
    for i in range(6):
        x = 175 + i * 150
        c.fill(ellipse(x, TRAY_Y + 8, 62, 54), dark(BAIZE, 0.35))
        c.line(ellipse(x, TRAY_Y + 8, 62, 54), light(BAIZE, 0.2), 3, 0.7)
    # The return button's brass housing.
    c.solid(rect(880, 120, 160, 230, 14), dark(WALNUT, 0.1), 6)
    c.line("M915 300H1005", SHADE_DARK, 4, 0.5)


@picture("puzzles/ball_sorter/cup.svg", 150, 150)
def cup(c):
    c.solid(ellipse(75, 80, 64, 58), dark(BRASS, 0.2), 5, sunken=True)
    c.fill(ellipse(75, 90, 50, 40), dark(BRASS, 0.55))
    c.shine("M30 50Q75 20 120 50", 4, 0.5)


def ball(c, colour, mark):
    c.shadow(60, 104, 40, 8)
    c.solid(circle(60, 60, 48), colour, 6)
    c.fill(circle(60, 60, 48), c.radial(44, 40, 60, (0, WHITE, 0.35), (1, colour, 0)))
    c.symbol(mark, 60, 62, 46, CREAM, 3)
    c.shine("M28 40Q40 22 60 18", 5, 0.6)


for _name, (_colour, _mark) in BALLS.items():
    picture(f"puzzles/ball_sorter/ball_{_name}.svg", 120, 120, colour=_colour, mark=_mark)(ball)


@picture("puzzles/ball_sorter/ring.svg", 140, 140)
def ring(c):
    c.line(circle(70, 70, 60), WHITE, 10, 0.9)
    c.line(circle(70, 70, 60), GOLD, 5)


@picture("puzzles/ball_sorter/reset.svg", 130, 130)
def reset(c):
    c.solid(circle(65, 65, 56), BRASS, 6)
    c.solid(circle(65, 65, 40), RED, 5)
    c.line("M48 50A22 22 0 1 0 65 43", CREAM, 6)
    c.fill("M62 30L76 44L60 54Z", CREAM)
