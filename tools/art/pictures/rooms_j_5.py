"""The guest bathroom: a basin under a mirror cabinet, a framed panel of picture tiles, a claw-foot
bath with a child's slate on its rack, and a cold radiator whose pipes want laying.

Draw it with tools/art/draw.py rooms/j_5/ and commit both."""

from kit import *
from pictures import wing_j, wings

# The picture tiles of the framed panel, in rows 1 to 3 and columns A to E; each motif comes three
# times. The cabinet's tabs name a tile each, by its column and row, and its windows take the motifs
# of those tiles, from the motifs in this order.
MOTIFS = ("heart", "leaf", "drop", "star", "moon")
MOTIF_COLOURS = {"heart": "#c8506a", "leaf": "#5f8f4e", "drop": wing_j.SPRIG, "star": "#c99a1e", "moon": "#3f4f86"}
TILES = (("heart", "drop", "leaf", "moon", "star"),
         ("leaf", "star", "moon", "heart", "drop"),
         ("moon", "heart", "drop", "star", "leaf"))
TABS = ("C3", "D1", "B2")
CODE = "".join(str(MOTIFS.index(TILES[int(tab[1]) - 1]["ABCDE".index(tab[0])])) for tab in TABS)
ENAMEL, WATER = "#f7f4ee", "#9cc9dc"


@picture("rooms/j_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "j")
    wings.moulding(c, 230, wing_j.DADO, 10, shadow=False)
    # Blue-and-white tiles behind the basin and along the bath.
    for left, right in ((780, 1320), (1980, 2620)):
        top = 420
        c.fill(rect(left, top, right - left, 262), WHITE)
        tiles = "".join(rect(x, y, 56, 56, 4) for x in range(left + 4, right - 56, 60) for y in range(top + 4, 680, 60))
        c.line(tiles, "#c9d3de", 2)
        c.fill(wings.stamp("m0-10l10 10l-10 10l-10-10z", ((x + 28, y + 28) for x in range(left + 4, right - 56, 120)
                                                          for y in range(top + 4, 680, 120))), wing_j.SPRIG, 0.6)
        c.line(f"M{left} {top}H{right}", wing_j.SPRIG, 8)
    # A small frosted window high over the bath.
    x, y = wings.px(2.4, 3.1)
    c.solid(rect(x - 130, y - 90, 260, 180, 8), wing_j.DADO, 6)
    c.fill(rect(x - 110, y - 70, 220, 140), c.linear(0, y - 70, 0, y + 70, "#dfeef4", "#f6f4ec"))
    c.fill("".join(circle(x + c.random.uniform(-100, 100), y + c.random.uniform(-60, 60), c.random.uniform(4, 10)) for _ in range(40)),
           WHITE, 0.6)
    c.line(f"M{x} {y - 70}V{y + 70}", wing_j.DADO, 10)


def cabinet(c, open_):
    """A mirror cabinet: its door a looking-glass, and inside a shelf of soap and salts. The canvas
    leaves room on the left for the door swung open."""
    with c.at(60, 0):
        cabinet_body(c, open_)


def cabinet_body(c, open_):
    c.cast(rect(10, 10, 260, 300, 10), 10)
    c.solid(rect(10, 10, 260, 300, 10), wing_j.DADO, 6)
    if open_:
        c.fill(rect(30, 30, 220, 260), "#cfc6b4")
        c.solid(rect(30, 150, 220, 12, 3), light(wing_j.DADO, 0.1), outline=2.5)
        c.solid("M60 140Q60 100 80 100H96Q112 100 112 140Z", "#e7dccd", outline=2.5)
        c.solid(rect(170, 110, 40, 36, 6), "#9dc3a8", outline=2.5)
        c.solid("M30 30L-40 48V292L30 290Z", "#e3eef2", outline=3)
    else:
        c.solid(rect(30, 30, 220, 260, 6), "#e3eef2", 3, 3)
        c.fill("M50 50L150 50L50 200Z", WHITE, 0.6)
        c.solid(rect(232, 150, 12, 30, 4), BRASS, outline=2.5)


picture("rooms/j_5/cabinet.svg", 330, 320, open_=False)(cabinet)
picture("rooms/j_5/cabinet_open.svg", 330, 320, open_=True)(cabinet)


@picture("rooms/j_5/basin.svg", 300, 360)
def basin(c):
    c.shadow(150, 350, 90, 10)
    c.solid("M110 150H190L180 344H120Z", ENAMEL, 6)
    c.solid("M20 70H280Q284 150 150 156Q16 150 20 70Z", ENAMEL, 6)
    c.fill(ellipse(150, 80, 110, 16), "#dcd6cc")
    c.tube("M130 70V44Q130 30 150 30Q170 30 170 44", SILVER, 10, 3)
    for x in (96, 204):
        c.solid(circle(x, 58, 12), SILVER, outline=2.5)


def tile(c, x, y, size, motif):
    """A glazed picture tile, its motif in the middle."""
    c.solid(rect(x - size / 2, y - size / 2, size, size, size * 0.08), CREAM, outline=max(1.5, size / 40))
    c.symbol(motif, x, y, size * 0.62, MOTIF_COLOURS[motif], max(1.5, size / 45))


def tiles(c, big):
    """A frame of fifteen picture tiles, with the letters of its columns over them and the numbers
    of its rows down the left."""
    scale = 700 / 260 if big else 1
    with c.at(0, 0, scale=scale):
        c.cast(rect(6, 6, 248, 138, 6), 6)
        c.solid(rect(6, 6, 248, 138, 6), wing_j.DADO, 4)
        for col, letter in enumerate("ABCDE"):
            c.text(letter, 62 + col * 40, 22, 11, INK, 2.2)
        for row in range(3):
            c.text(str(row + 1), 24, 52 + row * 38, 11, INK, 2.2)
            for col in range(5):
                tile(c, 62 + col * 40, 52 + row * 38, 34, TILES[row][col])


picture("rooms/j_5/tiles.svg", 260, 150, big=False)(tiles)
picture("rooms/j_5/tiles_big.svg", 700, 404, big=True)(tiles)


@picture("rooms/j_5/tabs.svg", 600, 80)
def tabs(c):
    """The enamel tabs over the cabinet lock's windows, each naming a tile by column and row."""
    for i, name in enumerate(TABS):
        x = 110 + i * 190
        c.solid(rect(x - 70, 10, 140, 60, 10), ENAMEL, outline=3)
        c.text(name, x, 40, 30, wing_j.SPRIG, 4.5)


def motif(c, sign):
    tile(c, 60, 60, 108, sign)


for _sign in MOTIFS:
    picture(f"rooms/j_5/motif_{_sign}.svg", 120, 120, sign=_sign)(motif)


def bath(c, full):
    c.shadow(380, 330, 340, 16)
    for x in (110, 650):
        c.solid(f"M{x - 24} 260L{x - 40} 326H{x + 10}L{x + 14} 260Z", BRASS, outline=3)
    c.solid("M40 70H720Q716 250 600 276H160Q44 250 40 70Z", ENAMEL, 7)
    c.solid(rect(30, 56, 700, 26, 12), light(ENAMEL, 0.3), 5)
    if full:
        c.fill("M56 86H704Q700 110 690 130H70Q60 110 56 86Z", WATER, 0.9)
        c.fill("".join(circle(120 + i * 80, 84 - (i % 2) * 6, 16) for i in range(8)), WHITE, 0.8)
    c.tube("M620 56V22Q620 6 640 6H672", SILVER, 10, 3)
    for x, colour in ((590, RED), (690, wing_j.SPRIG)):
        c.solid(circle(x, 44, 14), SILVER, outline=2.5)
        c.fill(circle(x, 44, 5), colour)


picture("rooms/j_5/bath.svg", 760, 340, full=False)(bath)
picture("rooms/j_5/bath_full.svg", 760, 340, full=True)(bath)


def radiator(c, warm):
    if warm:
        c.glow(200, 160, 200, 130, ORANGE, 0.35)
    c.shadow(200, 300, 180, 12)
    for i in range(9):
        x = 40 + i * 40
        c.solid(rect(x, 40, 30, 240, 14), "#e6e2dc" if not warm else "#f0ddd0", outline=3)
    c.tube("M30 80H370M30 250H370", "#d6d0c8", 10, 3)
    c.tube("M370 250H400V300", "#c7c0b6", 12, 3)
    c.solid(circle(26, 80, 14), BRASS, outline=3)
    c.solid(rect(18, 70, 16, 20, 3), dark(BRASS, 0.3), outline=2)


picture("rooms/j_5/radiator.svg", 420, 310, warm=False)(radiator)
picture("rooms/j_5/radiator_warm.svg", 420, 310, warm=True)(radiator)


@picture("rooms/j_5/chalk.svg", 100, 100)
def chalk(c):
    c.solid("M20 70L70 20L84 34L34 84Z", WHITE, outline=3)
    c.fill("M70 20L84 34L80 38L66 24Z", "#dcd6cc")


@picture("rooms/j_5/bleed_key.svg", 120, 120)
def bleed_key(c):
    c.tube("M26 94L80 40", BRASS, 10, 3)
    c.solid(rect(72, 18, 34, 34, 6), BRASS, outline=3)
    c.fill(rect(82, 28, 14, 14), "#4a2c2c")
    c.solid("M14 84L36 106L26 116L4 94Z", dark(BRASS, 0.15), outline=3)


@picture("rooms/j_5/duck.svg", 120, 100)
def duck(c):
    c.solid("M14 60Q14 90 60 90Q104 90 106 56Q90 66 70 58Q60 50 62 40Q64 18 44 16Q22 16 22 40Q22 52 30 58Z", YELLOW, outline=3)
    c.solid("M20 36L2 42L20 46Z", ORANGE, outline=2.5)
    c.fill(circle(36, 32, 4), INK)
