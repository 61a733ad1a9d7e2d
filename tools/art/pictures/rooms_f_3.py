"""The pantry: stone shelving, strings of onions, a marble-topped meat safe with the bread bin on
it, whose lock wants the jars missing from the shelf's round, an ice chest of levers, and the tea
tin that opens to a sum.

Draw it with tools/art/draw.py rooms/f_3/ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import board, slab

# The jars on the long shelf, from the left. The shelf keeps its jars in a round of four, honey, jam, jam and pickles, but three places stand
# empty. The bread bin's buttons want the missing jars, the empty places taken from the left.
SHELF = ("honey", "jam", "jam", None, "honey", None, "jam", "pickle", None)
KINDS = ("jam", "honey", "pickle", "plum")
TIN = "#4f7fb0"
ICE = "#dfe9ea"


@picture("rooms/f_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((520, 420), (1700, 300), (2700, 380)))
    # A barred slit of a window high on the right, for the pantry's cool air.
    x, y = wings.px(3.9, 3.1)
    c.solid(rect(x - 110, y - 60, 220, 120, 10), STONE, 6)
    c.fill(rect(x - 90, y - 44, 180, 88, 6), SKY)
    c.fill(rect(x - 90, y + 10, 180, 34, 6), light(GREEN, 0.2))
    c.line("".join(f"M{x + u} {y - 44}v88" for u in (-45, 0, 45)), IRON, 8)
    # Strings of onions and garlic from a rail under the beams.
    c.line(f"M{wings.px(-10.7, 0)[0]} 120H{wings.px(-5.7, 0)[0]}", IRON, 6)
    for i, gx in enumerate(range(int(wings.px(-10.4, 0)[0]), int(wings.px(-5.8, 0)[0]), 110)):
        c.line(f"M{gx} 120v{140 + (i % 2) * 40}", OCHRE, 3)
        for k in range(4 + i % 2):
            colour = (BRICK, OCHRE)[i % 2] if k % 2 else light((BRICK, OCHRE)[i % 2], 0.2)
            c.solid(ellipse(gx + (k % 2) * 14 - 7, 160 + k * 34, 18, 20), colour, 3, 3)
    wings.lighting(c, corners=0.34)


def jam(c, x, y):
    c.solid(rect(x - 26, y - 30, 52, 60, 12), RED, 3, 3)
    c.solid(f"M{x - 32} {y - 28}L{x + 32} {y - 28}L{x + 24} {y - 46}L{x - 24} {y - 46}Z", WHITE, 3, 3)
    c.fill("".join(rect(x - 24 + 12 * i, y - 44, 6, 16) for i in range(4)), RED, 0.6)
    c.solid(rect(x - 16, y - 8, 32, 22, 4), CREAM, 2, 2)


def honey(c, x, y):
    c.solid(polygon([(x - 28, y - 18), (x, y - 34), (x + 28, y - 18), (x + 28, y + 20), (x, y + 34), (x - 28, y + 20)]), ORANGE, 3, 3)
    c.solid(rect(x - 16, y - 48, 32, 16, 4), WALNUT, 3, 3)
    c.solid(polygon([(x - 10, y - 6), (x, y - 12), (x + 10, y - 6), (x + 10, y + 6), (x, y + 12), (x - 10, y + 6)]), YELLOW, 2, 2)


def pickle(c, x, y):
    c.solid(rect(x - 20, y - 44, 40, 80, 10), light(GREEN, 0.35), 3, 3)
    for u, v in ((-6, -20), (6, 0), (-4, 18)):
        c.solid(ellipse(x + u, y + v, 8, 14), FOREST, 2, 2)
    c.solid(rect(x - 22, y - 54, 44, 14, 4), STEEL, 3, 3)


def plum(c, x, y):
    c.solid(ellipse(x, y + 4, 28, 30), PLUM, 3, 3)
    c.solid(rect(x - 18, y - 40, 36, 14, 4), OCHRE, 3, 3)
    c.solid(circle(x, y + 6, 10), light(PLUM, 0.35), 2, 2)


KIND_DRAW = {"jam": jam, "honey": honey, "pickle": pickle, "plum": plum}


@picture("rooms/f_3/jar_shelf.svg", 760, 190)
def jar_shelf(c):
    """Jars of honey, jam and pickles along a stone shelf, in their round, and three rings in the dust."""
    c.cast(rect(10, 146, 740, 26, 4), 8)
    c.solid(rect(10, 146, 740, 26, 4), STONE, 6)
    for x in (80, 680):
        c.solid(f"M{x - 20} 172h40l-10 16h-20z", dark(STONE, 0.2), 3, 3)
    for i, kind in enumerate(SHELF):
        if kind:
            KIND_DRAW[kind](c, 60 + i * 80, 110)
        else:
            c.line(ellipse(60 + i * 80, 144, 26, 5), dark(STONE, 0.35), 3, 0.9)


for _kind in KINDS:
    @picture(f"rooms/f_3/jar/{_kind}.svg", 120, 120)
    def jar_button(c, kind=_kind):
        """A jar as the bread bin's buttons show it."""
        with c.at(60, 70, scale=1.25):
            KIND_DRAW[kind](c, 0, 0)


@picture("rooms/f_3/gaps.svg", 560, 120)
def gaps(c):
    """Chalked inside the bin's lid: the shelf, its empty places numbered from the left."""
    c.solid(rect(6, 6, 548, 108, 12), dark(TIN, 0.45), 4, 3)
    c.line("M30 86H530", CREAM, 4, 0.9)
    number = 0
    for i, kind in enumerate(SHELF):
        x = 50 + i * 57.5
        if kind:
            c.line(rect(x - 14, 44, 28, 40, 6), CREAM, 3, 0.7)
        else:
            number += 1
            c.line(rect(x - 14, 44, 28, 40, 6), YELLOW, 3, 0.9)
            c.text(str(number), x, 28, 26, YELLOW)


@picture("rooms/f_3/bread_bin.svg", 300, 210, open_=False)
@picture("rooms/f_3/bread_bin_open.svg", 300, 210, open_=True)
def bread_bin(c, open_):
    c.shadow(150, 196, 136, 9)
    c.solid(rect(20, 70, 260, 126, 14), TIN, 8)
    c.fill(rect(28, 100, 244, 14), light(TIN, 0.3), 0.6)
    c.text("BREAD", 150, 154, 36, WHITE, 5)
    if open_:
        c.solid("M20 76L40 12H260L280 76Z", light(TIN, 0.15), 6, 3)
        c.solid(rect(34, 60, 232, 22, 6), dark(TIN, 0.5), 3, 3, sunken=True)
        c.solid(ellipse(120, 64, 60, 20), OCHRE, 3, 3)
        c.line("M84 58l10 10M110 52l10 10M136 52l10 10", dark(OCHRE, 0.3), 3)
    else:
        c.solid(rect(14, 40, 272, 40, 16), light(TIN, 0.15), 6, 3)
        c.solid(rect(100, 46, 100, 28, 6), BRASS, 3, 3)
        for i in range(4):
            c.solid(circle(114 + i * 24, 60, 8), CREAM, 2, 2)


@picture("rooms/f_3/ice_chest.svg", 360, 400, state="shut")
@picture("rooms/f_3/ice_chest_bare.svg", 360, 400, state="bare")
@picture("rooms/f_3/ice_chest_open.svg", 360, 400, state="open")
def ice_chest(c, state):
    """The ice chest: zinc-lined oak, its lock plate screwed over, bared, or the chest opened."""
    c.shadow(180, 392, 166, 10)
    c.solid(rect(20, 40, 320, 350, 14), OAK, 8)
    c.grain(36, 56, 288, 318, OAK)
    c.solid(rect(20, 40, 320, 52, 14), light(OAK, 0.15), 6, 3)
    for y in (130, 340):
        c.line(f"M20 {y}H340", dark(BRASS, 0.2), 10)
        for x in (40, 320):
            c.rivet(x, y, 6, BRASS)
    if state == "open":
        c.solid(rect(44, 110, 272, 260, 8), ICE, 5, 3, sunken=True)
        c.solid(rect(60, 290, 240, 70, 6), light(ICE, 0.4), 3, 3)
        c.line("M80 300l30 40M140 296l20 50M220 300l26 36", SKY, 4)
        c.solid("M44 110L44 40L0 58L0 128Z", light(OAK, 0.1), 4, 3)
        return
    c.solid(rect(110, 170, 140, 110, 10), light(IRON, 0.45), 5, 3)
    if state == "shut":
        for u, v in ((124, 184), (236, 184), (124, 266), (236, 266)):
            c.screw(u, v, 9)
        c.line("M140 212H220M140 238H220", dark(IRON, 0.2), 5, 0.6)
    else:
        # Behind the plate, two rows of six little levers.
        for row in range(2):
            for i in range(6):
                x, y = 132 + i * 19, 204 + row * 42
                c.line(f"M{x} {y + 12}V{y - 8}", INK, 4)
                c.solid(circle(x, y - 10, 5), RED if (row, i) == (1, 5) else STEEL, 2, 2)


def tin_body(c, x, y, open_=False):
    c.shadow(x, y + 46, 50, 6)
    c.solid(rect(x - 46, y - 30, 92, 74, 8), TIN, 5, 3)
    c.fill(rect(x - 40, y - 6, 80, 26, 4), CREAM)
    c.text("3", x, y + 7, 22, INK, 3.5)
    if open_:
        c.solid(ellipse(x, y - 34, 46, 10), dark(TIN, 0.5), 3, 3, sunken=True)
        c.solid(f"M{x + 30} {y - 40}L{x + 70} {y - 90}L{x + 86} {y - 80}L{x + 46} {y - 32}Z", light(TIN, 0.15), 4, 3)
    else:
        c.solid(rect(x - 50, y - 44, 100, 18, 6), light(TIN, 0.2), 4, 3)


@picture("rooms/f_3/tin.svg", 130, 130)
def tin(c):
    tin_body(c, 65, 72)


@picture("rooms/f_3/tin_open.svg", 200, 160, open_=True)
@picture("rooms/f_3/tin_shut.svg", 200, 160, open_=False)
def tin_on_table(c, open_):
    tin_body(c, 80, 100, open_)


def slate_face(c, w, h, chalk_width):
    c.cast(rect(8, 8, w - 16, h - 16, 10), 8)
    c.solid(rect(8, 8, w - 16, h - 16, 10), WALNUT, 6, 4)
    c.solid(rect(8 + w * 0.06, 8 + h * 0.07, w - 16 - w * 0.12, h - 16 - h * 0.14, 6), "#3c4646", 3, 3, sunken=True)
    chalk = "#eef0e6"
    # A tin like the tea tin, with its number, and under it the sum that opened it.
    s = w / 300
    with c.at(w * 0.5, h * 0.34, scale=s):
        c.line(rect(-46, -34, 92, 74, 8), chalk, chalk_width)
        c.line(rect(-50, -48, 100, 18, 6), chalk, chalk_width)
        c.text("8", 0, 4, 30, chalk, chalk_width)
    c.text("6+2", w * 0.5, h * 0.7, 46 * s, chalk, chalk_width * 1.1)
    c.line(f"M{w * 0.3} {h * 0.8}H{w * 0.7}", chalk, chalk_width)


@picture("rooms/f_3/slate.svg", 150, 130)
def slate(c):
    slate_face(c, 150, 130, 2.5)


@picture("rooms/f_3/slate_big.svg", 600, 520)
def slate_big(c):
    slate_face(c, 600, 520, 6)


@picture("rooms/f_3/meat_safe.svg", 560, 300)
def meat_safe(c):
    """A pine meat safe with a cold marble top: two doors of punched tin, on short feet."""
    c.shadow(280, 284, 262, 14)
    for x in (62, 470):
        board(c, x, 250, 28, 36, dark(PINE, 0.25))
    board(c, 40, 50, 480, 214, PINE)
    for x in (62, 290):
        c.solid(rect(x, 72, 208, 170, 8), dark(PINE, 0.08), 4, 3)
        c.solid(rect(x + 22, 90, 164, 134, 4), light(STEEL, 0.25), 3)
        for row in range(6):
            for column in range(9):
                c.fill(circle(x + 36 + column * 17, 104 + row * 21, 3.2), dark(STEEL, 0.35))
    for x in (262, 298):
        c.solid(circle(x, 158, 8), BRASS, 2.5)
    slab(c, 20, 30, 520, light(STONE, 0.35), 18)
    c.line("M60 22Q140 30 200 20T330 24M380 18Q440 28 500 22", dark(STONE, 0.1), 2, 0.5)
