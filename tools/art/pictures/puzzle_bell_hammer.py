"""The great bell's striking gear: an oak frame round a brass track, along which the hammer's
pointer swings, and a green zone marked with a bell where a tap makes it strike."""

from kit import *


@picture("puzzles/bell_hammer/frame.svg", 1100, 700)
def frame(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), "#7a4f2e", 12)
    c.grain(20, 20, 1060, 650, "#7a4f2e", spacing=28)
    c.solid(rect(40, 40, 1020, 612, 16), "#e6ddcc", 6, 4, sunken=True)
    # The bell above the track, with its hammer hanging ready.
    c.solid("M470 90Q474 60 550 60Q626 60 630 90L660 250Q680 280 700 290H400Q420 280 440 250Z", "#b9864a", 8)
    c.shine("M500 100L480 260", 8, 0.45)
    c.tube("M550 300L550 340", IRON, 12, 3)
    c.solid(circle(550, 356, 22), IRON, 6)


@picture("puzzles/bell_hammer/track.svg", 1110, 200)
def track(c):
    c.shadow(555, 180, 520, 10)
    c.solid(rect(10, 50, 1090, 100, 24), BRASS, 8)
    c.solid(rect(40, 80, 1030, 40, 12), dark(BRASS, 0.5), 4, 3, sunken=True)
    for x in range(60, 1060, 100):
        c.line(f"M{x} 64V76M{x} 124V136", dark(BRASS, 0.4), 4)


@picture("puzzles/bell_hammer/green.svg", 130, 120)
def green(c):
    c.flat(rect(4, 4, 122, 112, 12), GREEN, 4)
    c.line(rect(14, 14, 102, 92, 8), light(GREEN, 0.4), 3)
    c.symbol("bell", 65, 60, 54, light(GREEN, 0.6), 2)


@picture("puzzles/bell_hammer/pointer.svg", 60, 150)
def pointer(c):
    c.solid("M30 6L50 30V140H10V30Z", RED, 6, 3)
    c.line("M30 30V130", CREAM, 5)
