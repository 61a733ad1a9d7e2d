"""The turntable: six sockets around a wooden disc with a notch, arrow tiles told apart by colour
and by the mark at their tail, the faint arrow in each socket that wants a tile, and the button that
puts every tile back."""

from kit import *

TILES = {"a": (RED, "circle"), "b": (BLUE, "square"), "c": (GREEN, "triangle")}
SOCKETS = {"W2": (120, 350), "W": (280, 350), "N": (550, 110), "E": (820, 350), "E2": (980, 350),
           "S": (550, 590)}
# Where each tile belongs, and the way that its arrow points there.
GOALS = {"N": ("a", -90), "E": ("b", 0), "W": ("c", 180)}


def arrow_tile(c, colour, mark, ghost=False):
    if ghost:
        c.fill(SYMBOLS["arrow"], colour, 0.3)
        with c.at(-30, 0, scale=0.28):
            c.fill(SYMBOLS[mark], colour, 0.45)
        return
    c.solid(rect(-58, -58, 116, 116, 14), CREAM, 5)
    c.symbol("arrow", 0, 0, 90, colour, 3)
    with c.at(-22, 0, scale=0.26):
        c.solid(SYMBOLS[mark], WHITE, 8, 10)


@picture("puzzles/turntable/slate.svg", 1100, 700)
def slate(c):
    c.solid(rect(4, 4, 1092, 692, 24), dark(STONE, 0.35), 10)
    c.tube("M120 350H980M550 110V590", dark(STONE, 0.5), 26, 0)
    for name, (x, y) in SOCKETS.items():
        c.solid(rect(x - 68, y - 68, 136, 136, 16), dark(STONE, 0.15), 5, sunken=True)
        if name in GOALS:
            tile, turn = GOALS[name]
            colour, mark = TILES[tile]
            with c.at(x, y, turn):
                arrow_tile(c, colour, mark, ghost=True)
    c.solid(circle(550, 350, 130), dark(STONE, 0.5), 5, sunken=True)


@picture("puzzles/turntable/disc.svg", 250, 250)
def disc(c):
    c.solid(circle(125, 125, 118), OAK, 8)
    c.grain(40, 40, 170, 170, OAK)
    c.solid(circle(125, 125, 70), dark(OAK, 0.1), 4, sunken=True)
    # The notch points the way that the disc's slot opens.
    c.solid("M190 100H246V150H190Z", dark(OAK, 0.45), 4, sunken=True)
    for angle in (45, 135, 225, 315):
        c.rivet(*polar(125, 125, 96, angle), 6, BRASS)


for _tile, (_colour, _mark) in TILES.items():
    @picture(f"puzzles/turntable/tile_{_tile}.svg", 124, 124, colour=_colour, mark=_mark)
    def tile(c, colour, mark):
        with c.at(62, 62):
            arrow_tile(c, colour, mark)


@picture("puzzles/turntable/restart.svg", 120, 120)
def restart(c):
    c.solid(circle(60, 60, 54), BRASS, 6)
    c.tube("M88 60A28 28 0 1 1 76 37", dark(BRASS, 0.6), 10, 0)
    c.fill("M64 22L92 30L78 52Z", dark(BRASS, 0.6))
