"""The games room's power panel: brass switches on a slate board joined by copper pipes, a main
switch at the left, the lamp at the right that the power must reach, and a battery scale."""

from kit import *
from pictures.wing_p import PANEL

SLATE, PIPE, LIVE = "#3a4148", "#8a5a3a", "#ffd65a"


@picture("puzzles/power_panel/board.svg", 1100, 700)
def board(c):
    """The slate board in its dark frame, the lamp at the end of the line and the battery's scale."""
    c.solid(rect(0, 0, 1100, 700, 12), PANEL, 0, 0)
    c.solid(rect(24, 24, 1052, 652, 8), SLATE, 3, 3, sunken=True)
    for x, y in ((44, 44), (1056, 44), (44, 656), (1056, 656)):
        c.screw(x, y, 9, STEEL)
    # The battery's scale: eleven marks down from full.
    c.solid(rect(1000, 76, 56, 190, 8), "#1c2024", 3, 2.5, sunken=True)
    for i in range(12):
        y = 90 + i * 12
        c.line(f"M1006 {y}H{1020 if i % 5 else 1030}", LIVE if i < 1 else WHITE, 2)
    c.symbol("bolt", 1028, 294, 34, LIVE)


def pipe(c, length, horizontal, lit):
    colour = LIVE if lit else PIPE
    path = f"M10 15H{length - 10}" if horizontal else f"M15 10V{length - 10}"
    c.tube(path, colour, 14, 3)
    if lit:
        c.line(path, WHITE, 3, 0.6)


@picture("puzzles/power_panel/pipe_h.svg", 190, 30, length=190, horizontal=True, lit=False)
@picture("puzzles/power_panel/pipe_h_lit.svg", 190, 30, length=190, horizontal=True, lit=True)
@picture("puzzles/power_panel/pipe_v.svg", 30, 200, length=200, horizontal=False, lit=False)
@picture("puzzles/power_panel/pipe_v_lit.svg", 30, 200, length=200, horizontal=False, lit=True)
def pipe_picture(c, length, horizontal, lit):
    pipe(c, length, horizontal, lit)


def switch(c, on, main):
    """A round brass switch plate with its lever down, or up and lit."""
    c.solid(circle(50, 50, 40), dark(BRASS, 0.1) if main else BRASS, 5, 3)
    c.solid(circle(50, 50, 26), "#2a2e33", outline=3)
    if main:
        c.symbol("bolt", 50, 50, 30, RED if not on else LIVE)
    if on:
        c.glow(50, 50, 46, 46, LIVE, 0.35)
        c.tube("M50 50V16", STEEL, 12, 3)
        c.solid(circle(50, 16, 10), LIVE, outline=2.5)
    else:
        c.tube("M50 50V84", STEEL, 12, 3)
        c.solid(circle(50, 84, 10), RED, outline=2.5)


@picture("puzzles/power_panel/switch.svg", 100, 100, on=False, main=False)
@picture("puzzles/power_panel/switch_on.svg", 100, 100, on=True, main=False)
@picture("puzzles/power_panel/main.svg", 100, 100, on=False, main=True)
@picture("puzzles/power_panel/main_on.svg", 100, 100, on=True, main=True)
def switch_picture(c, on, main):
    switch(c, on, main)


@picture("puzzles/power_panel/lamp.svg", 110, 130, lit=False)
@picture("puzzles/power_panel/lamp_lit.svg", 110, 130, lit=True)
def end_lamp(c, lit):
    """The bulb at the end of the line, in its cage."""
    if lit:
        c.glow(55, 55, 55, 55, LIVE, 0.8)
    c.solid(circle(55, 52, 34), LIVE if lit else "#5a5f55", 4, 3)
    c.line("M30 30L80 74M80 30L30 74M55 18V86", dark(STEEL, 0.2), 3)
    c.solid(rect(35, 88, 40, 30, 4), BRASS, 3, 2.5)


@picture("puzzles/power_panel/gauge.svg", 70, 24)
def gauge(c):
    """The battery's marker, which slides down its scale as the charge is spent."""
    c.solid("M6 12L22 2H64V22H22Z", LIVE, 3, 2.5)
