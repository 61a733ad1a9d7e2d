"""The gear train: a driven brass wheel at one end, a bell wheel at the other, three screws between
them, and loose wheels of four sizes in a tray, only three of which fit."""

from kit import *

# Radii in units: the driver, the three that fit, the bell wheel and one too small for anything.
GEARS = {"drive": (0.75, COPPER), "a": (0.42, BRASS), "b": (0.85, BRASS), "c": (0.62, BRASS),
         "bell": (0.68, STEEL), "d": (0.25, BRASS)}


@picture("puzzles/cog_gears/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(WALNUT, 0.3), 10)
    c.solid(rect(40, 560, 1020, 120, 14), dark(WALNUT, 0.5), 5, sunken=True)
    c.line("M310 260H783", dark(WALNUT, 0.6), 10)
    # The bell that the last wheel rings.
    c.solid("M940 150C990 150 990 230 1010 260H870C890 230 890 150 940 150Z", GOLD, 6)
    c.solid(circle(940, 270, 14), dark(GOLD, 0.3), 3)
    c.tube("M833 260L900 230", IRON, 8, 3)


for _name, (_radius, _colour) in GEARS.items():
    _size = round(_radius * 200) + 8

    @picture(f"puzzles/cog_gears/gear_{_name}.svg", _size, _size, radius=_radius, colour=_colour)
    def gear(c, radius, colour):
        middle = radius * 100 + 4
        teeth = max(6, round(radius * 16))
        c.gear(middle, middle, radius * 100, teeth, colour, spokes=4 if radius > 0.4 else 0)


@picture("puzzles/cog_gears/screw.svg", 44, 44)
def screw(c):
    c.screw(22, 22, 16, STEEL)
