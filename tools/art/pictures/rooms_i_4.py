"""The temple room: a fresco of a priest among candles, each of its height over its sign, an
altar short of one candle whose front carves the signs in the order of the rite, a relief of a temple's front in a dark alcove that the altar's light
shows, a crate nailed shut, and a model of the temple whose front lies in pieces.

Draw it with tools/art/draw.py rooms/i_4/ and commit both."""

from kit import *
from pictures import puzzle_drag_spots, puzzle_temple, wing_i, wings

SIZES = (3, 1, 5, 2, 4)  # the altar's candles by height, from the left, as its close-up has them
MISSING = 2  # the place of the candle that lies in the crate
SIGNS = {1: "moon", 2: "leaf", 3: "crown", 4: "drop", 5: "star"}  # each height's sign, as the fresco paints it
FRESCO_SIZES = (4, 1, 5, 3, 2)  # the fresco's candles from the left: not the altar's order, nor the rite's
RITE = (2, 4, 1, 5, 3)  # the heights in the order that they are lit, as the altar's front carves their signs
FRESCO, RELIEF = (-3.4, 1.6), (1.4, 1.5)
OCHRE_PLASTER = "#d9b98a"


def candle(c, x, base, size, lit, scale=1):
    tall = (80 + 50 * size) * 0.3 * scale
    w = 22 * scale
    if lit:
        c.glow(x, base - tall - 10 * scale, 30 * scale, 34 * scale, LAMPLIGHT, 0.8)
        c.solid(f"M{x} {base - tall - 26 * scale}q{9 * scale} {14 * scale} 0 {22 * scale}q{-9 * scale}-{8 * scale} 0-{22 * scale}z",
                ORANGE, outline=2)
    c.solid(rect(x - w / 2, base - tall, w, tall, 3), CREAM, outline=2.5)


@picture("rooms/i_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_i.skin(c)
    # The fresco: a priest with a taper among five candles, each over the sign of its height.
    x, y = wings.px(*FRESCO)
    c.solid(rect(x - 260, y - 150, 520, 300, 6), OCHRE_PLASTER, 6)
    c.fill(rect(x - 240, y - 130, 480, 260), light(OCHRE_PLASTER, 0.2))
    c.solid(f"M{x - 200} {y + 120}Q{x - 196} {y - 20} {x - 170} {y - 40}Q{x - 140} {y - 20} {x - 140} {y + 120}Z", "#8c2f2a", outline=3)
    c.solid(circle(x - 170, y - 64, 22), "#d7b08a", outline=3)
    c.line(f"M{x - 150} {y - 10}L{x - 96} {y - 50}", WALNUT, 5)
    for i, size in enumerate(FRESCO_SIZES):
        candle(c, x - 60 + i * 70, y + 86, size, True, 0.9)
        c.symbol(SIGNS[size], x - 60 + i * 70, y + 108, 30, "#8c2f2a", 2)
    # The relief's alcove, and the relief: the temple's front, in stone.
    x, y = wings.px(*RELIEF)
    c.solid(rect(x - 210, y - 210, 420, 420, 8), "#6f736f", 8)
    with c.at(x - 170, y - 170, scale=340 / 330):
        for place in range(9):
            with c.at((place % 3) * 110, (place // 3) * 110):
                puzzle_temple.ROWS[place // 3](c, place % 3)
    wing_i.daylight(c)


@picture("rooms/i_4/shade.svg", 440, 440)
def shade(c):
    """The dark over the relief until the altar is lit."""
    c.fill(rect(14, 14, 412, 412, 6), "#1a1412", 0.9)


@picture("rooms/i_4/altar.svg", 420, 320, count=4, lit=False)
@picture("rooms/i_4/altar_full.svg", 420, 320, count=5, lit=False)
@picture("rooms/i_4/altar_lit.svg", 420, 320, count=5, lit=True)
def altar(c, count, lit):
    with c.at(0, 40):
        altar_body(c, count, lit)


def altar_body(c, count, lit):
    c.shadow(210, 270, 190, 10)
    c.solid(rect(30, 130, 360, 140, 6), "#b3ad9f", 7)
    c.solid(rect(14, 110, 392, 30, 5), "#c9c3b5", 5)
    c.line("M70 160H350M70 236H350", "#9a9487", 3)
    # The rite carved along the front: a taper's flame, then the signs in the order of lighting.
    c.solid("M58 198q9 14 0 22q-9-8 0-22z", ORANGE, outline=2)
    for step, size in enumerate(RITE):
        x = 104 + step * 58
        c.symbol(SIGNS[size], x, 200, 34, "#6f695d", 2)
        if step < len(RITE) - 1:
            c.line(f"M{x + 22} 192l7 8l-7 8", "#6f695d", 3)
    for place, size in enumerate(SIZES):
        x = 70 + place * 70
        c.solid(ellipse(x, 108, 22, 6), BRASS, outline=2.5)
        if count == 5 or place != MISSING:
            candle(c, x, 106, size, lit)


@picture("rooms/i_4/crate_lid.svg", 280, 80)
def crate_lid(c):
    """The crate's lid, nailed down."""
    c.solid(rect(10, 20, 260, 44, 6), PINE, 6)
    c.grain(16, 24, 248, 36, PINE)
    for x in (30, 140, 250):
        c.solid(circle(x, 42, 6), IRON, outline=2)


@picture("rooms/i_4/model.svg", 340, 340, open_=False)
@picture("rooms/i_4/model_done.svg", 340, 340, open_=True)
def model(c, open_):
    """The model temple on its stand, its front bare or laid and its door open."""
    c.shadow(170, 330, 150, 10)
    c.solid(rect(20, 280, 300, 46, 6), WALNUT, 6)
    c.solid(rect(50, 66, 240, 218, 4), "#8a8e89", 5)
    with c.at(70, 76, scale=200 / 330):
        for place in range(9):
            with c.at((place % 3) * 110, (place // 3) * 110):
                if open_:
                    puzzle_temple.ROWS[place // 3](c, place % 3)
                else:
                    c.flat(rect(4, 4, 102, 102, 3), "#a3a59f", 2.5, "#6f736f")
    if open_:
        c.fill(rect(154, 150, 32, 48), "#120c0a")


@picture("rooms/i_4/pharos.svg", 300, 260, whole=False)
@picture("rooms/i_4/pharos_done.svg", 300, 260, whole=True)
def pharos(c, whole):
    """The framed picture of the lighthouse of antiquity, in four loose tiles or laid whole."""
    c.cast(rect(10, 10, 280, 240, 6))
    c.solid(rect(10, 10, 280, 240, 6), wing_i.GILT_RAIL, 6)
    c.flat(rect(30, 30, 240, 200), dark(PARCHMENT, 0.2), 3)
    if whole:
        with c.at(30, 30, scale=0.4):
            puzzle_drag_spots.lighthouse(c)
        c.line(rect(30, 30, 240, 200), INK, 3)
    else:
        for x, y, turn in ((70, 80, 12), (200, 90, -20), (90, 170, 95), (200, 175, 180)):
            with c.at(x, y, turn):
                c.solid(rect(-46, -38, 92, 76, 3), light(SKY, 0.2), outline=2.5)
