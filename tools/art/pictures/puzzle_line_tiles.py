"""The railway tiles: a pine tray of nine cream tiles, each with its piece of blue track, a bend, a
fork or a buffer that ends it. A tile's track at rest runs to its right edge, and a bend on down."""

from kit import *

TRACK = BLUE
# Each kind's track, in a 140 px tile: from the middle of one edge to another, or to a buffer.
PIECES = {
    "end": ("M70 70H140", True),
    "corner": ("M140 70Q70 70 70 140", False),
    "tee": ("M0 70H140M70 70V140", False),
}


def engine(c, x, y, scale, funnel=True):
    """The little red engine of the railway, about its middle."""
    with c.at(x, y, scale=scale):
        c.solid(rect(-80, -40, 160, 90, 12), RED, 5, 4)
        c.solid(rect(-60, -90, 60, 50, 8), RED, 5, 4)
        for wx in (-50, 50):
            c.solid(circle(wx, 60, 26), IRON, 4, 3)
        if funnel:
            c.solid(rect(30, -100, 30, 60, 6), IRON, 4, 3)


def track(c, kind, x=0, y=0, turn=0, scale=1, colour=TRACK):
    route, buffer = PIECES[kind]
    with c.at(x, y, turn, scale):
        c.line(route, dark(colour, 0.4), 30)
        c.line(route, colour, 20)
        c.line(route, light(colour, 0.5), 4, 0.7)
        if buffer:
            c.solid(rect(52, 46, 22, 48, 5), RED, 3, 3)


def tile(c, kind):
    c.solid(rect(4, 4, 132, 132, 14), CREAM, 5, 4)
    with c.at(4, 4, scale=132 / 140):
        track(c, kind)


for kind in PIECES:
    @picture(f"puzzles/line_tiles/tile_{kind}.svg", 140, 140)
    def one_tile(c, kind=kind):
        tile(c, kind)


@picture("puzzles/line_tiles/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 30), PINE, 12)
    c.grain(20, 20, 1060, 660, dark(PINE, 0.15), spacing=24, opacity=0.25)
    c.solid(rect(310, 110, 480, 480, 16), dark(PINE, 0.4), 5, sunken=True)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)
    c.solid(rect(860, 250, 150, 200, 12), light(PINE, 0.1), 4, sunken=True)
    engine(c, 935, 350, 0.6)
