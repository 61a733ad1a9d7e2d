"""The two pairing boards: five padlocks and the keys that open them, each pair with its own sign
and colour; and four clocks with the cards that tell their times in writing."""

from kit import *

# As in puzzles/padlocks/board.json.
SIGNS = {"Sun": (ORANGE, "sun"), "Drop": (BLUE, "drop"), "Leaf": (GREEN, "leaf"), "Heart": (RED, "heart"),
         "Moon": (PLUM, "moon")}
# As in puzzles/clock_cards/board.json: hours and minutes.
TIMES = ((3, 0), (6, 30), (9, 15), (12, 45))


@picture("puzzles/padlocks/board.svg", 1100, 700)
def padlock_board(c):
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 10)
    c.grain(20, 20, 1060, 660, WALNUT)
    c.solid(rect(40, 60, 1020, 260, 16), dark(OAK, 0.25), 5, sunken=True)
    c.solid(rect(40, 370, 1020, 300, 16), dark(GREEN, 0.5), 5, sunken=True)
    for x in range(190, 1000, 180):
        c.solid(circle(x, 88, 12), BRASS, 3, 3)


def padlock(c, colour, sign):
    c.tube("M40 90V52A30 30 0 0 1 100 52V90", SILVER, 16, 4)
    c.solid(rect(14, 78, 112, 92, 16), BRASS, 7)
    c.solid(circle(70, 124, 30), colour, 4, 3)
    c.symbol(sign, 70, 124, 36, WHITE, 2)


def key(c, colour, sign):
    c.solid(circle(60, 48, 40), BRASS, 6)
    c.solid(circle(60, 48, 27), colour, 4, 3)
    c.symbol(sign, 60, 48, 32, WHITE, 2)
    c.solid(rect(50, 84, 20, 96, 6), BRASS, 4)
    c.solid(rect(70, 140, 22, 12, 3), BRASS, 3, 3)
    c.solid(rect(70, 162, 30, 14, 3), BRASS, 3, 3)


for _name, (_colour, _sign) in SIGNS.items():
    picture(f"puzzles/padlocks/lock_{_sign}.svg", 140, 180, colour=_colour, sign=_sign)(padlock)
    picture(f"puzzles/padlocks/key_{_sign}.svg", 120, 190, colour=_colour, sign=_sign)(key)


@picture("puzzles/clock_cards/board.svg", 1100, 700)
def clock_board(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(TEAL, 0.45), 10)
    c.solid(rect(40, 40, 1020, 300, 16), dark(TEAL, 0.2), 5, sunken=True)
    c.solid(rect(40, 380, 1020, 280, 16), dark(OAK, 0.35), 5, sunken=True)


def clock(c, hours, minutes):
    c.shadow(112, 210, 80, 10)
    c.solid(circle(110, 110, 98), BRASS, 8)
    c.solid(circle(110, 110, 80), CREAM, 3, 3)
    for hour in range(12):
        x1, y1 = polar(110, 110, 70, hour * 30)
        x2, y2 = polar(110, 110, 62 if hour % 3 else 52, hour * 30)
        c.line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 6 if hour % 3 == 0 else 4)
    hour_angle = (hours % 12 + minutes / 60) * 30 - 90
    minute_angle = minutes * 6 - 90
    for angle, length, width in ((hour_angle, 38, 11), (minute_angle, 60, 7)):
        x, y = polar(110, 110, length, angle)
        c.line(f"M110 110L{x:.1f} {y:.1f}", INK, width)
    c.solid(circle(110, 110, 9), BRASS, 2, 2)


def card(c, hours, minutes):
    c.solid(rect(10, 10, 240, 130, 16), PARCHMENT, 6)
    c.line(rect(26, 26, 208, 98, 10), dark(PARCHMENT, 0.35), 3)
    c.text(f"{hours}:{minutes:02d}", 130, 75, 42, INK, 7)


for _hours, _minutes in TIMES:
    picture(f"puzzles/clock_cards/clock_{_hours}_{_minutes:02d}.svg", 220, 220, hours=_hours, minutes=_minutes)(clock)
    picture(f"puzzles/clock_cards/card_{_hours}_{_minutes:02d}.svg", 260, 150, hours=_hours, minutes=_minutes)(card)


@picture("puzzles/clock_cards/ribbon.svg", 70, 70)
def ribbon(c):
    c.solid(circle(35, 35, 26), GREEN, 4, 3)
    c.line("M22 36L32 46L50 25", WHITE, 7)
