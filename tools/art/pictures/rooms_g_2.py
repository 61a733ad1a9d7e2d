"""The map room: a sea chart over the desk, cases of butterflies over the cabinet, whose buttons
carry butterflies, and a shelf of numbered books over a hatch in the panelling.

Draw it with tools/art/draw.py rooms/g_2/ and commit both."""

from kit import *
from pictures import fittings, furnishings, furniture, keypads, ornaments, wings
from pictures.furniture import safe_lock
from pictures.prop_parts import board, recess, swung_door

# The cases hang in this order, each told by its colour and by the shape on its crest, and each
# holds three butterflies of one kind. Read through the lens, the chart's corner shows a ship's
# route past three islands that carry the crests' shapes; traced from the ship, it takes the cases
# in another order, and the cabinet's three windows want their butterflies in that order.
CASES = (("square", BLUE, "eyed"), ("circle", RED, "striped"), ("triangle", GREEN, "spotted"))
KEY = ("triangle", "circle", "square")
# The butterflies that each of the cabinet's windows turns through; the cabbage white is in no case.
WINGS = {"striped": YELLOW, "eyed": "#b89ad8", "plain": WHITE, "spotted": ORANGE}
# The books on the shelf, left to right, with the numbers on their spines and their heights; the
# safe takes their numbers tallest first.
BOOKS = (("8", 150, PLUM), ("3", 204, FOREST), ("5", 112, BRICK), ("6", 178, MIDNIGHT))
SHAPES = {"square": "square", "circle": "circle", "triangle": "triangle"}
# Inside the lens: the ship, and the islands of the square, the circle and the triangle.
ROUTE = ((236, 240), (238, 132), (318, 238), (360, 140))
SPOTS = ("square", "circle", "triangle")


@picture("rooms/g_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    wood = wings.STUDY_WOOD
    # Rolled wall maps on a brass rail under the cornice, their pulls hanging.
    c.tube(f"M0 214H{wings.WIDTH}", dark(BRASS, 0.1), 10)
    for x in range(260, wings.WIDTH - 100, 560):
        c.tube(f"M{x} 236H{x + 300}", PARCHMENT, 26)
        for end in (x - 8, x + 308):
            c.solid(circle(end, 236, 15), dark(wood, 0.1), 3, 3)
        c.line(f"M{x + 150} 250v54", INK, 3)
        c.solid(circle(x + 150, 312, 9), BRASS, 2, 2.5)
    # A compass rose let into the floor in pale wood.
    cx, cy = wings.px(-1.5, -4.6)
    with c.at(cx, cy, scale=(1, 0.32)):
        c.flat(circle(0, 0, 300), light("#a06a40", 0.25), 4, dark("#a06a40", 0.4))
        c.flat(circle(0, 0, 250), "#a06a40", 3, dark("#a06a40", 0.4))
        for turn in range(0, 360, 45):
            reach = 240 if turn % 90 == 0 else 150
            tip, left, right = polar(0, 0, reach, turn - 90), polar(0, 0, 40, turn - 135), polar(0, 0, 40, turn - 45)
            c.flat(polygon([tip, left, (0, 0)]), light(OAK, 0.3), 2, dark(OAK, 0.4))
            c.flat(polygon([tip, right, (0, 0)]), dark(OAK, 0.1), 2, dark(OAK, 0.4))
        c.solid(circle(0, 0, 26), BRASS, 3, 3)
    wings.lighting(c)


def parchment(c, w, h):
    c.cast(rect(6, 6, w - 12, h - 12, 8), 8)
    c.solid(rect(6, 6, w - 12, h - 12, 8), dark(MAHOGANY, 0.1), 6, 3)
    c.solid(rect(26, 26, w - 52, h - 52, 4), PARCHMENT, 3, 3, sunken=True)


@picture("rooms/g_2/chart.svg", 420, 300)
@picture("rooms/g_2/chart_read.svg", 420, 300, read=True)
def chart(c, read=False):
    """A sea chart with a route too small to follow in its corner; read, the lens lies over it."""
    parchment(c, 420, 300)
    c.fill("M26 90Q90 70 120 110T200 130Q240 200 170 250L26 274Z", light(SAGE, 0.2))
    c.line("M26 90Q90 70 120 110T200 130Q240 200 170 250L150 274", dark(SAGE, 0.4), 4)
    c.line("M230 70q30 20 60 0t60 0M250 110q30 20 60 0", dark(SKY, 0.2), 3, 0.7)
    with c.at(280, 170, scale=0.5):
        c.solid("M-50 20H50L34 44H-34Z", MAHOGANY, 3, 3)
        c.solid("M0 16V-60L44 10Z", WHITE, 3, 3)
    c.line("M60 40L60 80M40 60H80", INK, 3)
    c.fill("M60 32L66 60L60 88L54 60Z", RED)
    c.solid(rect(306, 212, 76, 54, 4), CREAM, 2, 2)
    for y in (226, 240, 254):
        c.line(f"M314 {y}h12m8 0h40", dark(PARCHMENT, 0.5), 2)
    if not read:
        return
    lens = circle(300, 180, 104)
    c.cast(lens, 10)
    c.flat(lens, c.radial(280, 160, 120, (0, WHITE), (1, light(CREAM, 0.2))), 10, dark(BRASS, 0.1))
    c.line(lens, BRASS, 6)
    c.tube("M372 254L404 290", EBONY, 18)
    colours = {shape: colour for shape, colour, _ in CASES}
    # The route leaves the ship, calls at the islands in the key's order and ends in a cross; its
    # legs cross one another, so that it is followed rather than read from left to right.
    ship, *islands = ROUTE
    stops = [ship] + [islands[SPOTS.index(shape)] for shape in KEY]
    for (ax, ay), (bx, by) in zip(stops, stops[1:]):
        mx, my = (ax + bx) / 2 + (by - ay) * 0.25, (ay + by) / 2 - (bx - ax) * 0.25
        for step in range(2, 19, 2):
            t = step / 20
            x = (1 - t) ** 2 * ax + 2 * t * (1 - t) * mx + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * t * (1 - t) * my + t * t * by
            c.fill(circle(x, y, 3.2), INK)
    for (x, y), shape in zip(islands, SPOTS):
        c.solid(ellipse(x, y + 12, 34, 14), light(SAGE, 0.1), 2, 2)
        c.symbol(shape, x, y - 4, 34, colours[shape], 3)
    with c.at(*ship, scale=0.34):
        c.solid("M-50 20H50L34 44H-34Z", MAHOGANY, 3, 3)
        c.solid("M0 16V-60L44 10Z", WHITE, 3, 3)
    x, y = stops[-1]
    c.line(f"M{x + 18} {y - 30}l12 12m0-12l-12 12", RED, 4)
    c.shine(arc(300, 180, 84, 200, 250), 6)


def butterfly(c, x, y, kind, turn=0, scale=0.26):
    """A butterfly of one kind: its colour, and the marks on its wings."""
    with c.at(x, y, turn, scale):
        for side in (-1, 1):
            with c.at(0, 0, scale=(side, 1)):
                c.flat("M0 0C30-40 56-10 40 8C56 24 24 40 0 6Z", WINGS[kind], 3)
                if kind == "spotted":
                    for u, v in ((24, -12), (36, 2), (22, 18)):
                        c.fill(circle(u, v, 5), INK)
                elif kind == "striped":
                    c.line("M14-14L18 16M28-20L32 20M40-8L42 12", INK, 5)
                elif kind == "eyed":
                    c.fill(circle(30, -4, 10), INK)
                    c.fill(circle(30, -4, 5), WHITE)
        c.line("M0-12V22", INK, 5)


@picture("rooms/g_2/butterflies.svg", 440, 190)
def butterflies(c):
    for i, (shape, colour, kind) in enumerate(CASES):
        x = 20 + 140 * i
        case = rect(x, 40, 120, 140, 8)
        c.cast(case, 8)
        c.solid(case, colour, 5, 3)
        c.solid(rect(x + 12, 52, 96, 116, 4), CREAM, 2, 2.5, sunken=True)
        c.solid(circle(x + 60, 36, 24), BRASS, 3, 3)
        c.symbol(shape, x + 60, 36, 26, colour, 2)
        for n, (bx, by) in enumerate(((x + 36, 84), (x + 84, 100), (x + 46, 140))):
            butterfly(c, bx, by, kind, (n * 37) % 40 - 20, 0.4)


for _kind in WINGS:
    picture(f"rooms/g_2/wing/{_kind}.svg", 120, 120, kind=_kind)(
        lambda c, kind: butterfly(c, 60, 56, kind, 0, 1.0))


@picture("rooms/g_2/books.svg", 360, 260)
def books(c):
    c.cast(rect(16, 222, 328, 22, 4), 6)
    c.solid(rect(16, 222, 328, 22, 4), dark(MAHOGANY, 0.1), 4, 3)
    for x in (60, 300):
        c.solid(f"M{x - 10} 244h20v10l-10 6l-10-6Z", BRASS, 2, 2.5)
    x = 44
    for mark, height, colour in BOOKS:
        width = 62
        c.solid(rect(x, 222 - height, width, height, 5), colour, 5, 3)
        c.line(f"M{x + 6} {236 - height}h{width - 12}M{x + 6} {212}h{width - 12}", GOLD, 3, 0.8)
        c.solid(circle(x + width / 2, 222 - height / 2, 19), dark(colour, 0.3), 2, 2)
        c.text(mark, x + width / 2, 222 - height / 2, 28, GOLD)
        x += width + 12


@picture("rooms/g_2/rule.svg", 300, 130)
def rule(c):
    """Engraved over the safe's keys: the books are read from the tallest down."""
    plate = rect(8, 8, 284, 114, 16)
    c.cast(plate, 6)
    c.solid(plate, dark(BRASS, 0.1), 4)
    for i, height in enumerate((76, 60, 44, 28)):
        c.solid(rect(40 + 44 * i, 104 - height, 30, height, 3), dark(EBONY, 0.1), 2, 2.5)
    c.line("M40 22H228l-12-8m12 8l-12 8", INK, 4)
    c.symbol("arrow", 250, 70, 34, dark(EBONY, 0.1))


@picture("rooms/g_2/hatch.svg", 280, 220)
@picture("rooms/g_2/hatch_handle.svg", 280, 220, handle=True)
def hatch(c, handle=False):
    """A panel of the dado with a square socket, or with its handle fitted."""
    panel = rect(14, 14, 252, 192, 8)
    c.cast(panel, 6)
    c.solid(panel, wings.STUDY_WOOD, 5, 3)
    c.solid(rect(34, 34, 212, 152, 4), dark(wings.STUDY_WOOD, 0.15), 3, 2.5, sunken=True)
    c.solid(circle(140, 110, 30), BRASS, 3, 3)
    c.solid(rect(126, 96, 28, 28, 3), INK, 2, 2, sunken=True)
    if handle:
        c.tube("M140 110V44", STEEL, 14)
        c.solid(circle(140, 40, 16), RED, 3, 3)
        c.screw(140, 110, 10)


@picture("rooms/g_2/hatch_open.svg", 280, 220)
def hatch_open(c):
    """The hole that the panel leaves, lined in dark wood, with the safe set in it."""
    c.solid(rect(14, 14, 252, 192, 8), dark(wings.STUDY_WOOD, 0.1), 4, 3)
    c.solid(rect(30, 30, 220, 160, 4), dark(EBONY, 0.45), 3, 2.5, sunken=True)


@picture("rooms/g_2/lock_plate.svg", 170, 120)
def lock_plate(c):
    """The cabinet's plate as the room shows it: four buttons, each with a butterfly."""
    plate = rect(10, 10, 150, 100, 14)
    c.cast(plate, 5)
    c.solid(plate, BRASS, 4)
    for i, kind in enumerate(WINGS):
        x = 31 + 36 * i
        c.solid(circle(x, 60, 15), CREAM, 2, 2.5)
        butterfly(c, x, 60, kind, 0, 0.22)
    c.screw(22, 22, 5)
    c.screw(148, 98, 5)


@picture("rooms/g_2/casket.svg", 180, 130)
@picture("rooms/g_2/casket_open.svg", 180, 130, open=True)
def casket(c, open=False):
    c.shadow(90, 124, 76, 6)
    if open:
        c.solid("M20 60L34 8H146L160 60Z", light(MAHOGANY, 0.1), 4, 3)
        c.solid("M36 54L46 18H134L144 54Z", dark(ROSE, 0.2), 2, 2.5, sunken=True)
        c.solid(rect(20, 60, 140, 60, 6), MAHOGANY, 5, 3)
        c.solid(rect(32, 60, 116, 16, 3), dark(EBONY, 0.2), 2, 2, sunken=True)
        return
    c.solid(rect(20, 60, 140, 60, 6), MAHOGANY, 5, 3)
    c.solid(rect(14, 36, 152, 30, 8), light(MAHOGANY, 0.1), 4, 3)
    for x, mark in ((60, "sun"), (120, "moon")):
        c.symbol(mark, x, 90, 30, GOLD, 2)
    c.solid(rect(80, 56, 20, 22, 3), GOLD, 2, 2.5)


@picture("rooms/g_2/map_rack.svg", 460, 740)
def map_rack(c):
    """A tall rack of pigeonholes, each with a rolled map or two, over a plan chest of wide flat
    drawers."""
    c.shadow(230, 726, 210, 12)
    c.cast(rect(30, 40, 400, 680), 12)
    board(c, 30, 40, 400, 680, WALNUT)
    board(c, 18, 24, 424, 30, dark(WALNUT, 0.1))
    for row in range(4):
        for column in range(3):
            x, y = 52 + column * 122, 72 + row * 100
            c.solid(rect(x, y, 112, 88, 4), dark(WALNUT, 0.55), 3, 3, sunken=True)
            for roll in range(1 + (row + column) % 3):
                colour = (PARCHMENT, light(SKY, 0.35), light(PARCHMENT, 0.12))[(roll + row) % 3]
                cx, cy = x + 28 + roll * 28, y + 60 - roll * 4
                c.solid(circle(cx, cy, 16), colour, 3)
                c.line(circle(cx, cy, 7), dark(colour, 0.3), 2.5)
                c.fill(circle(cx, cy, 2.5), dark(colour, 0.45))
    for row in range(3):
        y = 490 + row * 72
        c.solid(rect(48, y, 364, 62, 5), light(WALNUT, 0.06), 4, 2)
        c.solid(rect(200, y + 18, 60, 20, 3), BRASS, 2.5)
        c.fill(rect(206, y + 22, 48, 12), PARCHMENT)
        for x in (120, 340):
            c.tube(f"M{x - 18} {y + 40}H{x + 18}", BRASS, 7, 2.5)


# The map room's own desk: oak, with a blue leather top and a brass gallery along its back.
furniture.add_desk("rooms/g_2", opens=("desk_drawer_3",), wood=OAK, leather=BLUE, gallery="brass")


# The map room's own globe, on an oak tripod with a brass horizon ring, over a deeper sea.
picture("rooms/g_2/globe.svg", 260, 360, stand="tripod", sea=mix(BLUE, SKY, 0.45))(furnishings.globe)


# The map room's own books and inkwell: three atlases, and a square green well with a brown quill.
picture("rooms/g_2/book_stack.svg", 170, 130, books=((8, 154, TEAL), (22, 130, BRICK), (30, 112, MIDNIGHT)))(ornaments.book_stack)
picture("rooms/g_2/inkwell.svg", 120, 170, bottle=dark(GREEN, 0.35), shape="square", quill=OCHRE)(ornaments.inkwell)


# The map room's own rug, sea blue with compass stars.
picture("rooms/g_2/rug.svg", 1000, 200, field="#35607a", border="#7a4a34", medallion="star")(fittings.woven_rug)


# The navigator's strongbox behind the hatch: brass-bound mahogany round a door of blued steel with
# the compass rose on it, and a keypad of two rows of five keys under four windows, as its close-up.
STRONGBOX, STRONGBOX_INSIDE, BLUED = (400, 280), (100, 45, 200, 190), mix(MIDNIGHT, STEEL, 0.25)


def compass_rose(c, x, y, size, colour=BRASS):
    for turn in range(0, 360, 45):
        reach = size if turn % 90 == 0 else size * 0.6
        tip, left, right = polar(x, y, reach, turn - 90), polar(x, y, size * 0.18, turn - 135), polar(x, y, size * 0.18, turn - 45)
        c.flat(polygon([tip, left, (x, y)]), light(colour, 0.3), 1.5)
        c.flat(polygon([tip, right, (x, y)]), dark(colour, 0.2), 1.5)
    c.fill(circle(x, y, size * 0.12), RED)


@picture("rooms/g_2/strongbox.svg", *STRONGBOX)
def strongbox(c):
    """The box, its corners capped and its top and foot banded in brass, open on a dim steel inside."""
    body = rect(40, 16, 320, 248, 10)
    c.cast(body, 10)
    c.solid(body, dark(MAHOGANY, 0.2), 6)
    c.grain(50, 26, 300, 228, dark(MAHOGANY, 0.2), opacity=0.3)
    for y in (30, 250):
        c.solid(rect(40, y - 7, 320, 14, 3), BRASS, 2, 2.5)
    for x, y in ((40, 16), (360, 16), (40, 264), (360, 264)):
        with c.at(x, y, scale=(1 if x < 200 else -1, 1 if y < 140 else -1)):
            c.solid("M0 0H40L32 8H8V32L0 40Z", BRASS, 2, 2.5)
            c.rivet(8, 8, 3.5, GOLD)
    recess(c, *STRONGBOX_INSIDE, STEEL)


def strongbox_front(c, box, hinge, colour):
    x, y, w, h = box
    c.solid(rect(*box, 6), colour, 6)
    c.line(rect(x + 12, y + 12, w - 24, h - 24, 4), BRASS, 2.5)
    safe_lock(c, "keypad", x + 100, y + 64, dark(colour, 0.3))
    compass_rose(c, x + 58, y + 144, 30)
    c.tube(f"M{x + 150} {y + 122}V{y + 166}", BRASS, 10, 3)
    c.rivet(x + 150, y + 120, 8)
    for hy in (y + 26, y + h - 60):
        c.solid(rect(x - 6, hy, 14, 34, 4), BRASS, 2, 2.5)


picture("rooms/g_2/strongbox_door.svg", *STRONGBOX, box=STRONGBOX_INSIDE, hinge=-1, colour=BLUED)(strongbox_front)
picture("rooms/g_2/strongbox_door_open.svg", *STRONGBOX, box=STRONGBOX_INSIDE, hinge=-1, colour=BLUED)(swung_door)


@picture("rooms/g_2/strongbox_face.svg", 1000, 590)
def strongbox_face(c):
    """The strongbox's door up close, blued steel in a brass rim, with a rose at each top corner."""
    def rose(c, x, y, flip):
        compass_rose(c, x + 14 if not flip else x - 14, y + 12, 44)

    keypads.door_face(c, rim=BRASS, face=BLUED, trim=light(BRASS, 0.2), rivets=dark(BRASS, 0.3), corner=rose)
