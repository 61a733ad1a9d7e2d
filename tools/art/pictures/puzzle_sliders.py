"""The slider puzzles: a brass rail whose stops carry signs, with a card of the signs to enter in
turn, and three linked sliders, each to be set in its hatched band."""

from kit import *

SIGNS = ("star", "moon", "drop", "bell")  # stops 1 to 4, as in puzzles/slider_code/board.json
CODE = ("moon", "drop", "star")


def stop_x(stop):
    return 150 + 160 * stop


def rail_picture(c, card):
    c.solid(rect(4, 4, 1092, 692, 24), dark(PLUM, 0.35), 10)
    c.tube(f"M{stop_x(0)} 350H{stop_x(4)}", BRASS, 30, 4)
    c.solid(circle(stop_x(0), 350, 30), dark(BRASS, 0.2), 4, 3, sunken=True)
    for stop, sign in enumerate(SIGNS, 1):
        c.solid(circle(stop_x(stop), 350, 22), dark(BRASS, 0.3), 3, 3, sunken=True)
        c.solid(circle(stop_x(stop), 470, 46), CREAM, 4, 3)
        c.symbol(sign, stop_x(stop), 470, 60, INK)
    for lamp in range(len(CODE)):
        c.solid(circle(350 + 100 * lamp, 200, 28), dark(IRON, 0.3), 3, 3, sunken=True)
    if not card:
        return
    c.solid(rect(860, 120, 200, 460, 14), PARCHMENT, 5)
    for entry, sign in enumerate(CODE):
        c.text(str(entry + 1), 905, 210 + 130 * entry, 40, dark(PARCHMENT, 0.6), 5)
        c.symbol(sign, 990, 210 + 130 * entry, 80, INK)


@picture("puzzles/slider_code/rail.svg", 1100, 700)
def rail(c):
    rail_picture(c, True)


# For a room that shows the code elsewhere.
@picture("puzzles/slider_code/rail_plain.svg", 1100, 700)
def rail_plain(c):
    rail_picture(c, False)


@picture("puzzles/slider_code/handle.svg", 100, 140)
def handle(c):
    c.solid(rect(20, 10, 60, 120, 20), RED, 6)
    c.line("M36 40H64M36 70H64M36 100H64", dark(RED, 0.4), 4)


@picture("puzzles/slider_code/lamp.svg", 80, 80)
def lamp(c):
    c.glow(40, 40, 40, colour=LAMPLIGHT, opacity=0.9)
    c.solid(circle(40, 40, 26), YELLOW, 3, 3)


# Three tracks, their bands from `low` to `high` of the way up, and the links between them.
BANDS = ((0.7, 0.9), (0.85, 1.0), (0.1, 0.3))


def track_x(track):
    return 250 + 300 * track


@picture("puzzles/slider_links/tracks.svg", 1100, 700)
def tracks(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(TEAL, 0.4), 10)
    for track, (low, high) in enumerate(BANDS):
        x = track_x(track)
        c.solid(rect(x - 30, 130, 60, 440, 14), dark(IRON, 0.25), 4, 3, sunken=True)
        top, bottom = 550 - 400 * high, 550 - 400 * low
        c.flat(rect(x - 44, top, 88, bottom - top, 6), mix(GREEN, CREAM, 0.3), 3)
        for y in range(int(top) + 8, int(bottom) - 4, 14):
            c.line(f"M{x - 40} {y + 10}L{x - 20} {y}M{x + 20} {y + 10}L{x + 40} {y}", GREEN, 3)
    # A plain arrow moves the next slider with this one, a crossed one against it.
    c.symbol("arrow", 400, 620, 70, CREAM)
    c.symbol("arrow", 700, 620, 70, CREAM)
    c.line("M680 590L720 650M720 590L680 650", RED, 7)


@picture("puzzles/slider_links/knob.svg", 120, 70)
def knob(c):
    c.solid(rect(8, 8, 104, 54, 14), SILVER, 5)
    c.line("M30 35H90", STEEL, 5)
