"""The back hall: coats on their pegs, a hall stand, a torn print and a child's toy trunk.

Draw it with tools/art/draw.py rooms/c_1/ and commit both."""

from kit import *
from pictures import wings
from pictures import puzzle_animal_jigsaw as animals
from pictures.puzzle_torn_picture import SCENE

# The coats from the left: the badge sewn on each, and its buttons. Each of the toy trunk's beds
# has a brass plate of studs under it, and wants the animal of the coat with as many buttons.
COATS = (("bat", 4, PLUM), ("koala", 1, SAGE), ("kangoo", 5, BRICK), ("spider", 2, TEAL), ("snake", 3, OCHRE))
STUDS = (4, 3, 2, 5, 1)
# The animals as the trunk's board first deals them, and as they lie once sorted.
DEALT = ("snake", "kangoo", "koala", "bat", "spider")
SORTED = tuple(next(badge for badge, buttons, _ in COATS if buttons == studs) for studs in STUDS)
WOOD = wings.HALL_WOOD


@picture("rooms/c_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.hall_skin(c, frieze=False)
    # The cloakroom's arch: a deep recess, papered darker, where the coats hang.
    left, right = wings.px(-12.4, 0)[0], wings.px(-6.6, 0)[0]
    mid, top = (left + right) / 2, 250
    recess = f"M{left} 676V{top + 170}A{(right - left) / 2} 170 0 0 1 {right} {top + 170}V676Z"
    c.fill(recess, wings.GLOOM, 0.4)
    c.fill(recess, c.radial(mid, 420, 300, (0, LAMPLIGHT, 0.25), (1, LAMPLIGHT, 0)))
    c.line(recess, dark(WOOD, 0.1), 24)
    c.line(recess, BRASS, 4, 0.7)
    wings.block(c, f"M{mid - 40} {top - 16}h80l-12 50h-56z", light(WOOD, 0.1), 6)
    # Pilasters either side of the door.
    for x in (wings.px(1.8, 0)[0], wings.px(6.6, 0)[0]):
        wings.pilaster(c, x, 200, WOOD, BRASS)
    # A picture rail with brass hooks along the rest of the wall.
    c.line("M0 232H3000", dark(WOOD, 0.15), 8)
    for x in range(1000, 2700, 300):
        c.solid(circle(x, 232, 7), BRASS, outline=2)
    wings.lighting(c)


def coat(c, x, badge, buttons, colour):
    """A coat hung from its peg at (x, 40), with its badge on the breast and a row of buttons."""
    c.solid(circle(x, 34, 12), BRASS, 3, 3)
    body = f"M{x - 16} 46Q{x - 40} 56 {x - 42} 110L{x - 46} 226H{x + 46}L{x + 42} 110Q{x + 40} 56 {x + 16} 46Z"
    c.solid(body, colour, 6, 3.5)
    c.line(f"M{x - 20} 46L{x} 96L{x + 20} 46M{x} 96V226", dark(colour, 0.35), 4)
    for k in range(buttons):
        c.solid(circle(x + 12, 108 + k * 24, 7), BRASS, 0, 2.5)
    with c.at(x - 40, 96, scale=0.22):
        getattr(animals, badge)(c)


def pegs(c):
    c.cast(rect(10, 14, 480, 30, 6), 8)
    c.solid(rect(10, 14, 480, 30, 6), WOOD, 6, 3.5)
    c.grain(14, 18, 470, 22, WOOD)
    for i, (badge, buttons, colour) in enumerate(COATS):
        coat(c, 60 + i * 95, badge, buttons, colour)


@picture("rooms/c_1/pegs.svg", 500, 240)
def pegs_small(c):
    pegs(c)


@picture("rooms/c_1/pegs_big.svg", 1000, 480)
def pegs_big(c):
    with c.at(0, 0, scale=2):
        pegs(c)


def frame(c):
    c.cast(rect(8, 8, 244, 194, 6), 8)
    c.solid(rect(8, 8, 244, 194, 6), GOLD, 6, 4)
    c.solid(rect(24, 24, 212, 162, 3), dark(GOLD, 0.3), 3, 3, sunken=True)


def frame_over(c):
    """The frame's sides again, over a picture that reaches beyond the mount."""
    for band in (rect(8, 8, 244, 22), rect(8, 180, 244, 22), rect(8, 8, 22, 194), rect(230, 8, 22, 194)):
        c.fill(band, GOLD)
    c.line(rect(8, 8, 244, 194, 6) + rect(30, 30, 200, 150), INK, 4)


@picture("rooms/c_1/frame_torn.svg", 260, 210)
def frame_torn(c):
    frame(c)
    c.fill(rect(30, 30, 200, 150), CREAM)
    # The scraps hang askew and half out of the mount.
    for x, y, turn, colour in ((62, 70, 14, MIDNIGHT), (150, 58, -9, ORANGE), (196, 120, 20, TEAL),
                               (90, 140, -16, TEAL), (140, 120, 6, RED), (212, 190, -28, ORANGE)):
        with c.at(x, y, turn):
            c.solid("M-30-24L26-28L32 4L24 26L-28 22L-34-2Z", colour, 0, 2.5)
            c.line("M-20-10L14-14M-16 8L18 4", light(colour, 0.3), 3, 0.7)


@picture("rooms/c_1/frame_mended.svg", 260, 210)
def frame_mended(c):
    frame(c)
    with c.at(30, 30, scale=(200 / 540, 150 / 420)):
        for shape, colour in SCENE:
            c.fill(shape, colour)
    frame_over(c)
    c.line("M92 30L98 180M158 30L152 180M30 105H230", dark(CREAM, 0.2), 2, 0.5)


@picture("rooms/c_1/paste.svg", 130, 130)
def paste(c):
    """A pot of paste with its brush."""
    c.shadow(65, 116, 40, 6)
    c.solid(rect(30, 54, 70, 60, 10), WHITE, 4, 3.5)
    c.fill(rect(30, 74, 70, 22), BLUE)
    c.solid(ellipse(65, 54, 35, 10), CREAM, 0, 3)
    with c.at(80, 40, 30):
        c.solid(rect(-6, -40, 12, 50, 4), OAK, 0, 3)
        c.solid(rect(-9, 8, 18, 20, 3), CREAM, 0, 3)


def beds(c, order):
    """The trunk's board of five beds, seen from above in its open mouth."""
    c.solid(rect(6, 10, 328, 76, 14), OCHRE, 5, 3.5)
    for i, animal in enumerate(order):
        with c.at(14 + i * 64, 16, scale=0.32):
            getattr(animals, animal)(c)


@picture("rooms/c_1/bed_plates.svg", 1100, 700)
def bed_plates(c):
    """The studded plates under the beds of the trunk's board, laid over it in the close-up."""
    for i, studs in enumerate(STUDS):
        x = 150 + i * 200
        c.solid(rect(x - 74, 500, 148, 44, 10), BRASS, 3, 3)
        for k in range(studs):
            c.solid(circle(x + (k - (studs - 1) / 2) * 27, 522, 9.5), dark(WALNUT, 0.2), 0, 2.5)


@picture("rooms/c_1/beds_dealt.svg", 340, 96)
def beds_dealt(c):
    beds(c, DEALT)


@picture("rooms/c_1/beds_sorted.svg", 340, 96)
def beds_sorted(c):
    beds(c, SORTED)
