"""The Egyptian room: a collector's tomb of sandstone blocks under a painted frieze in ochre, lapis and
red, a sand-strewn stone floor, and torchlight. Its rooms each build their own walls on `skin`.

Draw it with tools/art/draw.py props/door_tomb rooms/l_ props/tomb_ and commit both."""

from kit import *
from pictures import doors, wings

SANDSTONE, LAPIS, TOMB_RED, TOMB_OCHRE = "#d7b27a", "#2f5a9e", "#b4432f", "#d99a3a"
TORCHLIGHT = "#ffc978"
FRIEZE_TOP, FRIEZE_BOTTOM, DADO = 112, 236, 790  # backdrop pixels

# A lotus flower, its bud, and the feathered band of the frieze, in relative commands for stamps.
LOTUS = "m0 0c-10-14-16-34-14-54c6 10 10 22 14 34c4-12 8-24 14-34c2 20-4 40-14 54z"
BUD = "m0 0c-9-10-9-30 0-40c9 10 9 30 0 40z"
FEATHER = "m0 0h22v-44q-11-12-22 0z"


def blocks(c, top, bottom):
    """Sandstone in courses of long blocks, each a little other in tone."""
    tones = [SANDSTONE, light(SANDSTONE, 0.06), dark(SANDSTONE, 0.05), "#d1a86e", "#dcb985"]
    wings.masonry(c, top, bottom, 220, 96, tones, dark(SANDSTONE, 0.3))
    # Pits and scratches in the stone.
    spots = [(c.random.uniform(0, wings.WIDTH), c.random.uniform(top + 10, bottom - 10)) for _ in range(160)]
    c.fill(wings.stamp("m0 0a3 2 0 1 0 6 0a3 2 0 1 0-6 0z", spots), dark(SANDSTONE, 0.4), 0.35)


def frieze(c, top=FRIEZE_TOP, bottom=FRIEZE_BOTTOM):
    """Lotus and bud between lapis and red bands, the tomb's painted border."""
    c.fill(rect(0, top, wings.WIDTH, bottom - top), CREAM)
    c.fill(rect(0, top, wings.WIDTH, 16), LAPIS)
    c.fill(rect(0, bottom - 18, wings.WIDTH, 18), TOMB_RED)
    c.fill(rect(0, top + 16, wings.WIDTH, 5), INK, 0.6)
    flowers = [(x, bottom - 24) for x in range(20, wings.WIDTH, 80)]
    buds = [(x + 40, bottom - 24) for x in range(20, wings.WIDTH, 80)]
    c.flat(wings.stamp(LOTUS, flowers), LAPIS, 2.5, INK)
    c.flat(wings.stamp(BUD, buds), TOMB_RED, 2.5, INK)
    c.fill(wings.stamp("m-3-18h6v-24h-6z", flowers), TOMB_OCHRE)
    c.line(wings.stamp("m-40-2q20-20 40 0q20-20 40 0", flowers), GREEN, 3, 0.8)


def cornice(c):
    """The cavetto cornice of feathers in three colours, over a torus roll."""
    c.fill(rect(0, 0, wings.WIDTH, FRIEZE_TOP), dark(SANDSTONE, 0.12))
    for i, colour in enumerate((LAPIS, TOMB_RED, GREEN)):
        c.flat(wings.stamp(FEATHER, ((x, 86) for x in range(8 + 26 * i, wings.WIDTH, 78))), colour, 2, INK)
    c.fill(rect(0, 0, wings.WIDTH, 30), dark(SANDSTONE, 0.4))
    wings.moulding(c, 86, TOMB_OCHRE, 14, 12)
    c.line(wings.stamp("l10 26", ((x, 86) for x in range(0, wings.WIDTH, 24))), INK, 2, 0.5)


def dado(c, top=DADO):
    """A red band with a black rule over the skirting, where the sand has drifted."""
    c.fill(rect(0, top, wings.WIDTH, wings.FLOOR - top), TOMB_RED)
    c.fill(rect(0, top, wings.WIDTH, 12), INK, 0.75)
    c.fill(rect(0, top + 12, wings.WIDTH, 8), TOMB_OCHRE)
    c.line(wings.stamp("h30", ((x, top + 70) for x in range(0, wings.WIDTH, 60))), TOMB_OCHRE, 4, 0.5)
    c.fill(rect(0, wings.FLOOR - 26, wings.WIDTH, 26), dark(TOMB_RED, 0.4))


def sand(c):
    """Flagstones with drifts of sand along the wall and in the joints."""
    wings.flagstones(c, "#c9a36c", 250, 3)
    drift = "M0 930" + "".join(f"Q{x + 90} {906 + (x // 180) % 3 * 8} {x + 180} 940" for x in range(0, wings.WIDTH, 180)) + "V980H0Z"
    c.fill(drift, "#e8c98e", 0.85)
    grains = [(c.random.uniform(0, wings.WIDTH), c.random.uniform(945, wings.HEIGHT)) for _ in range(500)]
    c.fill(wings.stamp("m0 0h3v3h-3z", grains), "#f2dcaa", 0.5)


def skin(c):
    blocks(c, 0, DADO)
    wings.fade(c, FRIEZE_BOTTOM, 420, 0.3)
    frieze(c)
    cornice(c)
    dado(c)
    sand(c)
    torchlight(c)


def torchlight(c):
    """Warm pools from the torches, and the tomb's dark corners."""
    for x in (520, 1500, 2480):
        c.glow(x, 420, 520, 420, TORCHLIGHT, 0.16)


def sconce(c, x, y, lit=True, reach=160):
    """A torch in a bronze ring on the wall, at backdrop pixels (x, y)."""
    if lit:
        c.glow(x, y - 80, reach, reach * 1.1, TORCHLIGHT, 0.45)
    c.cast(rect(x - 12, y - 30, 24, 130, 6), 8)
    c.solid(rect(x - 10, y - 40, 20, 150, 5), WALNUT, 4, 3)
    c.solid(f"M{x - 26} {y - 60}L{x + 26} {y - 60}L{x + 16} {y - 30}H{x - 16}Z", dark(BRASS, 0.2), 4, 3)
    c.solid(rect(x - 34, y + 40, 68, 18, 6), dark(BRASS, 0.2), 4, 3)
    if lit:
        c.solid(f"M{x} {y - 150}C{x + 34} {y - 110} {x + 30} {y - 70} {x} {y - 60}C{x - 30} {y - 70} {x - 34} {y - 110} {x} {y - 150}Z", ORANGE, outline=3)
        c.fill(f"M{x} {y - 120}C{x + 16} {y - 96} {x + 12} {y - 72} {x} {y - 66}C{x - 12} {y - 72} {x - 16} {y - 96} {x} {y - 120}Z", YELLOW)


def winged_sun(c, x, y, span):
    """The winged sun disc over doorways."""
    for flip in (False, True):
        with c.at(x, y, flip=flip):
            for row, colour in enumerate((LAPIS, TOMB_RED, GREEN)):
                c.solid(f"M20 {-8 + row * 9}Q{span * 0.5} {-20 + row * 6} {span} {-2 + row * 3}L{span - 10} {6 + row * 3}Q{span * 0.5} {-6 + row * 8} 20 {4 + row * 9}Z", colour, outline=2)
    c.solid(circle(x, y, 22), TOMB_RED, outline=3)
    c.shine(arc(x, y, 12, 200, 260), 3, 0.7)


@doors.frame("tomb")
def tomb_frame(c):
    """A battered doorway of great blocks under a cavetto lintel with the winged sun."""
    c.shadow(244, 744, 232, 14)
    c.cast("M40 70H440L418 740H62Z", 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(SANDSTONE, 0.2))
    for left in (True, False):
        for row in range(5):
            top = 140 + row * 120
            inner = 80 if left else 400
            outer = (42 + row * 4) if left else (438 - row * 4)
            x, w = (outer, inner - outer) if left else (inner, outer - inner)
            tone = dark(SANDSTONE, c.random.uniform(0, 0.1))
            c.solid(rect(x, top, w, 120 + 2 * (row == 4)), tone, 7)
        jamb = 58 if left else 422
        for y in range(180, 700, 60):
            c.symbol(("circle", "drop", "leaf")[y // 60 % 3], jamb, y, 16, dark(SANDSTONE, 0.45))
    c.solid("M20 70H460L444 140H36Z", SANDSTONE, 8)
    c.solid("M6 22H474Q470 56 460 70H20Q10 56 6 22Z", TOMB_OCHRE, 7)
    for i, colour in enumerate((LAPIS, TOMB_RED, GREEN, TOMB_RED)):
        c.fill("".join(rect(26 + 112 * i + 28 * k, 28, 16, 34, 6) for k in range(4)), colour, 0.9)
    winged_sun(c, 240, 105, 190)


@doors.leaf("tomb")
def tomb_leaf(c):
    """A cedar leaf bound in bronze, with an eye painted on its middle board."""
    cedar = "#8c5430"
    doors.planks(c, rect(0, 0, 320, 620), cedar, False)
    for y in (60, 300, 540):
        c.solid(rect(0, y, 320, 28, 4), dark(BRASS, 0.25), 3, 3)
        for x in range(20, 320, 46):
            c.rivet(x, y + 14, 5, light(BRASS, 0.2))
    with c.at(160, 190):
        c.solid("M-70 0Q0-46 70 0Q0 46-70 0Z", CREAM, outline=4)
        c.solid(circle(0, 0, 22), LAPIS, outline=3)
        c.fill(circle(0, 0, 9), INK)
        c.line("M-30 30Q-36 56-16 66M10 40L40 64", INK, 6)
    doors.ironmongery(c, dark(BRASS, 0.15))


@picture("props/tomb_sconce.svg", 140, 300)
def prop_sconce(c):
    sconce(c, 70, 200, reach=60)


@picture("props/tomb_plinth.svg", 300, 260)
def plinth(c):
    """A low stone table with a cavetto top, for things to stand on."""
    c.shadow(150, 248, 140, 12)
    c.solid("M30 70H270L256 244H44Z", SANDSTONE, 8)
    c.line("M44 110H256M50 200H250", dark(SANDSTONE, 0.35), 3)
    c.solid("M10 30H290Q286 56 270 70H30Q14 56 10 30Z", TOMB_OCHRE, 6)
    c.fill("".join(rect(30 + 30 * k, 36, 14, 24, 5) for k in range(9)), LAPIS, 0.8)
    c.solid(rect(4, 18, 292, 14, 4), light(SANDSTONE, 0.1), 4, 3)
