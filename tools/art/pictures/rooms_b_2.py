"""The orangery: pointed lancets, orange trees in marked tubs, a case of nesting dolls, a seed box.

Draw it with tools/art/draw.py rooms/b_2/ and commit both."""

from kit import *
from pictures import wings
from pictures.glasshouse_locks import SEED_PINE
from pictures.prop_parts import board, leaf
from pictures.puzzle_nesting_dolls import COLOURS as DOLLS, doll_shape
from pictures.puzzle_plaques import SIGNS

# The tubs carry a mark and their trees so many oranges and a painted tag; the gardener's label lists
# the marks in the order of the seed box's three digits, so the box opens at 2, 5, 4. The plaque
# stand on the cabinet marks its plaques with the tubs' marks, and each plaque must show its tree's
# tag: star, moon, heart.
TUBS = (("circle", 4, "moon"), ("triangle", 2, "heart"), ("square", 5, "star"))
LABEL = ("triangle", "square", "circle")
STAND = ("square", "circle", "triangle")
TUB, ORANGE_FRUIT = "#4f7d6a", "#ef8a2c"


@picture("rooms/b_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    """Tall pointed lancets in threes, under a ridge of glass with a cresting of iron fleurs."""
    iron, ink, sill = wings.SAGE_IRON, wings.IRON_INK, wings.SILL
    wings.conservatory_glass(c)
    for x in range(0, wings.WIDTH, 500):
        c.fill(f"M{x + 330} 150h60l-240 560h-60z", WHITE, 0.12)
        bars = ""
        for u in (90, 250, 410):
            bars += f"M{x + u - 60} {sill}V300Q{x + u - 60} 210 {x + u} 170Q{x + u + 60} 210 {x + u + 60} 300V{sill}"
            bars += f"M{x + u} 200V{sill}M{x + u - 60} 440h120M{x + u - 60} 580h120"
        c.tube(bars, light(iron, 0.2), 5, 2, dark(iron, 0.3))
        c.tube(f"M{x} 150Q{x + 250} 20 {x + 500} 150", iron, 12, 3, ink)
        for u in (170, 330):
            c.tube(f"M{x + u} 120V{sill}", iron, 9, 2.5, ink)
        with c.at(x + 250, 92):
            c.tube("M0 40V-10M-30 10Q0 -60 30 10", iron, 6, 2, ink)
            c.solid(circle(0, -18, 10), light(iron, 0.2), outline=2, ink=ink)
    c.tube("M0 150H3000", iron, 10, 2.5, ink)
    wings.moulding(c, -8, iron, 30, shadow=False)
    for x in range(0, wings.WIDTH, 60):
        with c.at(x + 30, 30):
            c.fill("M0 -14L8 0L0 14L-8 0Z", ink, 0.8)
    for x in range(0, wings.WIDTH + 1, 500):
        wings.iron_column(c, x, 20)
        wings.block(c, f"M{x - 34} 140h68l-10 30h-48z", light(iron, 0.1))
    wings.conservatory_ground(c, 500)
    wings.lighting(c, strength=0.12)


def orange_tree(c, mark, fruit, tag):
    """A clipped orange tree in a square tub, the tub's mark painted on its front and a painted
    tag hung from its lowest branch."""
    c.shadow(150, 488, 110, 12)
    c.tube("M150 360V200", "#7a5a3c", 14, 3)
    wings.foliage(c, 150, 150, 120, 110, "#4f8a4a")
    spots = ((92, 120), (196, 110), (150, 196), (112, 190), (206, 176), (146, 82))
    for x, y in spots[:fruit]:
        c.solid(circle(x, y, 19), ORANGE_FRUIT, 3, 3)
        c.fill(ellipse(x - 6, y - 7, 6, 4), WHITE, 0.6)
        leaf(c, x + 4, y - 18, 20, -60, FOREST, 0.4)
    c.solid("M66 350H234L222 486H78Z", TUB, 6)
    c.solid(rect(56, 336, 188, 24, 6), light(TUB, 0.15), 4)
    for x in (92, 208):
        c.line(f"M{x} 362L{x - 4 if x < 150 else x + 4} 484", dark(TUB, 0.3), 4)
    c.solid(circle(150, 422, 38), CREAM, 3, 3)
    c.symbol(mark, 150, 422, 44, dark(TUB, 0.35))
    # The tag, on a string from the branch, clear of the fruit.
    c.line("M150 236V262", "#6b4128", 3)
    c.solid(rect(118, 262, 64, 64, 10), WHITE, 4, 3)
    c.symbol(tag, 150, 294, 48, SIGNS[tag], 3)


for _mark, _fruit, _tag in TUBS:
    picture(f"rooms/b_2/tree_{_mark}.svg", 300, 500, mark=_mark, fruit=_fruit, tag=_tag)(orange_tree)


def small_plaques(c, signs):
    """The plaque stand on the cabinet: a board of three arched plaques over the tubs' marks."""
    board(c, 10, 150, 380, 26, OAK)
    c.solid(rect(40, 20, 320, 134, 10), OAK, 5)
    for i, sign in enumerate(signs):
        x = 100 + i * 100
        c.solid(arch(x - 34, 30, 68, 88), CREAM, 4, 3, sunken=True)
        c.symbol(sign, x, 72, 44, SIGNS[sign], 3)
        c.symbol(STAND[i], x, 136, 20, CREAM)


@picture("rooms/b_2/plaques.svg", 400, 180, signs=("sun", "sun", "sun"))
@picture("rooms/b_2/plaques_set.svg", 400, 180, signs=("star", "moon", "heart"))
def plaques(c, signs):
    small_plaques(c, signs)


@picture("rooms/b_2/plaque_board.svg", 1100, 700)
def plaque_board(c):
    """The plaque stand close to: an oak board with the arched recess of its three plaques."""
    c.solid(rect(4, 4, 1092, 692, 20), OAK, 10)
    c.grain(20, 20, 1060, 660, OAK)
    c.solid(rect(190, 60, 720, 420, 20), dark(OAK, 0.35), 6, sunken=True)
    for x in (40, 1060):
        for y in (40, 660):
            c.screw(x, y, 10)


@picture("rooms/b_2/plaque_marks.svg", 760, 130)
def plaque_marks(c):
    """Under the plaques, the mark of the tub that each belongs to."""
    c.solid(rect(10, 10, 740, 110, 12), BRASS, 4, 3)
    for i, mark in enumerate(STAND):
        c.solid(circle(380 + (i - 1) * 240, 65, 44), CREAM, 3, 3)
        c.symbol(mark, 380 + (i - 1) * 240, 65, 56, dark(TUB, 0.35))


def doll_row(c, order):
    for i, number in enumerate(order):
        doll_shape(c, 40 + i * 60, 140, 150 - 18 * number, DOLLS[number - 1], 0)


@picture("rooms/b_2/dolls.svg", 320, 160)
def dolls(c):
    doll_row(c, (3, 1, 5, 2, 4))


@picture("rooms/b_2/dolls_sorted.svg", 320, 160)
def dolls_sorted(c):
    doll_row(c, (1, 2, 3, 4, 5))


@picture("rooms/b_2/label.svg", 120, 90)
def label(c):
    """The gardener's brass label, its marks far too small to make out unaided."""
    c.cast(rect(10, 10, 100, 64, 8), 6)
    c.solid(rect(10, 10, 100, 64, 8), BRASS, 5, 3)
    c.line("M26 42h14M50 42h14M74 42h14", dark(BRASS, 0.45), 3)
    for x in (18, 102):
        c.screw(x, 20, 4)


@picture("rooms/b_2/reading.svg", 420, 300)
def reading(c):
    """The label seen through the glass: the marks in order, with the wheels they stand for."""
    c.cast(circle(210, 150, 136), 8)
    c.solid(circle(210, 150, 136), BRASS, 6, 5)
    c.solid(circle(210, 150, 118), light(BRASS, 0.35), 4, 3, sunken=True)
    for i, mark in enumerate(LABEL):
        x = 120 + i * 90
        c.symbol(mark, x, 130, 58, dark(TUB, 0.35))
        c.text(i + 1, x, 200, 30, dark(BRASS, 0.6), 4)
    c.fill(ellipse(160, 70, 40, 18), WHITE, 0.4)
    c.tube("M320 250L404 290", "#6b4128", 22, 4)


@picture("rooms/b_2/seed_box.svg", 260, 240, open=False)
@picture("rooms/b_2/seed_box_open.svg", 260, 240, open=True)
def seed_box(c, open):
    wood = "#8d6a48"
    c.cast(rect(20, 30, 220, 180, 10), 8)
    c.solid(rect(20, 30, 220, 180, 10), wood, 6)
    c.grain(30, 40, 200, 160, wood)
    if open:
        c.solid(rect(36, 46, 188, 148, 6), dark(wood, 0.5), 3, 3, sunken=True)
        for x in (72, 130, 188):
            c.solid(rect(x - 22, 120, 44, 66, 4), PARCHMENT, 3, 3)
            c.symbol("leaf", x, 150, 24, GREEN)
        c.solid("M20 30L-6 12V204L20 210Z", light(wood, 0.1), 5)
    else:
        c.solid(rect(36, 46, 188, 148, 6), light(wood, 0.08), 4, 3)
        # A small digit pad on the pine face that its close-up shows, in the wing's sage iron rim.
        c.solid(rect(62, 92, 136, 100, 8), wings.SAGE_IRON, 3, 3, ink=wings.IRON_INK)
        c.solid(rect(68, 98, 124, 88, 5), SEED_PINE, 2, 2)
        c.solid(rect(78, 104, 104, 22, 3), "#2b2320", 2, 2, sunken=True)
        for row in range(2):
            for col in range(5):
                c.solid(circle(86 + col * 22, 144 + row * 26, 8), CREAM, 2, 2)
    c.text("SEEDS", 130, 78, 26, CREAM, 4)


@picture("rooms/b_2/box_band.svg", 700, 120)
def box_band(c):
    """The seed box's lid band in its close-up, over its digit pad."""
    wood = "#8d6a48"
    c.solid(rect(10, 10, 680, 100, 12), wood, 6)
    c.grain(20, 20, 660, 80, wood)
    c.text("SEEDS", 350, 60, 56, CREAM, 8)
    for x in (50, 650):
        c.screw(x, 60, 10)
