"""The rose guest room, under the slope of the roof: a dressing table, a bed under a rose quilt, a
pair of felt slippers (one laced, its twin not), a flower press on the nightstand, a vase of four
flowers, and a painting of roses that hides the wall safe.

Draw it with tools/art/draw.py rooms/j_2/ and commit both."""

from kit import *
from pictures import keypads, puzzle_lacing, puzzle_linked_dials, wing_j, wings
from pictures.furniture import safe_lock
from pictures.prop_parts import recess, swung_door

ROSE_QUILT, LACE = "#e7a6ae", "#f4e6c8"
# The flowers of the press, each pressed beside the sign of the safe's key that it stands for.
PRESS = (("rose", "heart"), ("tulip", "crown"), ("daisy", "sun"), ("bluebell", "bell"),
         ("lily", "drop"), ("ivy", "leaf"), ("cornflower", "diamond"), ("primrose", "star"))
# The vase, left to right: read through the press, the safe's code.
VASE = ("bluebell", "rose", "daisy", "tulip")
SAFE_CODE = [dict(PRESS)[flower] for flower in VASE]
# The slipper's pattern, as the board numbers its eyelets; the laced twin shows it mirrored.
PATTERN = (1, 5, 3, 6, 9)


@picture("rooms/j_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "j")
    # The slope of the roof across the left of the room, with a skylight in it.
    slope = "M0 0H900L0 520Z"
    c.fill(slope, wing_j.DADO)
    c.line("".join(f"M{x} 0L0 {x * 520 / 900:.0f}" for x in range(120, 900, 120)), dark(wing_j.DADO, 0.08), 3, 0.7)
    c.line("M900 0L0 520", dark(wing_j.DADO, 0.3), 8)
    sky = "M300 60H560L390 300H130Z"
    c.solid("M286 46H588L398 316H104Z", wing_j.DADO, 5)
    c.fill(sky, c.linear(0, 60, 0, 300, "#bfe0f0", "#fdf3d6"))
    c.line("M430 60L260 300", wing_j.DADO, 10)
    c.glow(360, 180, 160, 110, WHITE, 0.5)
    # A frieze of rose sprays along the picture rail.
    wings.moulding(c, 230, wing_j.DADO, 10, shadow=False)
    for x in range(960, wings.WIDTH, 180):
        rose(c, x, 200, 0.5)
        c.line(f"M{x - 40} 214q40-20 80 0", GREEN, 3, 0.7)


def rose(c, x, y, scale=1):
    with c.at(x, y, scale=scale):
        c.solid(circle(0, 0, 24), RED, outline=3)
        c.line("M-12 2a12 12 0 1 1 14 8M-4 -2a6 6 0 1 1 8 4", dark(RED, 0.35), 3)


def flower(c, name, x, y, height, scale=1):
    """A flower on its stem, standing `height` above (x, y)."""
    top = y - height
    c.line(f"M{x} {y}Q{x - 6} {(y + top) / 2} {x} {top}", FOREST, 5 * min(scale, 1.2))
    with c.at(x, top, scale=scale):
        if name == "rose":
            rose(c, 0, 0)
        elif name == "tulip":
            c.solid("M-20-8Q-22 24 0 26Q22 24 20-8L10 2L0-16L-10 2Z", ORANGE, outline=3)
        elif name == "daisy":
            for angle in range(0, 360, 30):
                c.solid(ellipse(*polar(0, 0, 18, angle), 9, 9), WHITE, outline=2)
            c.solid(circle(0, 0, 10), YELLOW, outline=2.5)
        elif name == "bluebell":
            c.line("M0 0q18-4 24 18", FOREST, 4)
            for dx, dy in ((-4, 4), (10, 12), (22, 26)):
                c.solid(f"M{dx - 8} {dy}q0-14 8-14q8 0 8 14l-4-3l-4 3l-4-3z", BLUE, outline=2.5)
        elif name == "lily":
            for angle in (-60, 0, 60):
                with c.at(turn=angle):
                    c.solid("M0 0Q-12-16 0-36Q12-16 0 0Z", WHITE, outline=2.5)
        elif name == "ivy":
            for dx, dy in ((-14, 6), (12, -4), (0, -20)):
                c.symbol("leaf", dx, dy, 26, GREEN, 2)
        elif name == "cornflower":
            for angle in range(0, 360, 40):
                c.solid(f"M0 0L{polar(0, 0, 22, angle - 8)[0]:.1f} {polar(0, 0, 22, angle - 8)[1]:.1f}"
                        f"L{polar(0, 0, 22, angle + 8)[0]:.1f} {polar(0, 0, 22, angle + 8)[1]:.1f}Z", "#5572d6", outline=2)
            c.fill(circle(0, 0, 6), MIDNIGHT)
        elif name == "primrose":
            for angle in range(0, 360, 72):
                c.solid(circle(*polar(0, 0, 11, angle), 9), "#f4e27a", outline=2)
            c.fill(circle(0, 0, 5), ORANGE)


def vase(c, big):
    s = 1 if big else 0.4
    with c.at(0, 0, scale=s):
        for i, name in enumerate(VASE):
            x = 200 + (i - 1.5) * 90
            flower(c, name, x, 380, 230 + (i % 2) * 40, 1.7 if big else 1.4)
        c.shadow(200, 560, 110, 14)
        c.solid("M130 380H270Q300 440 270 520Q250 556 200 556Q150 556 130 520Q100 440 130 380Z", WHITE, 6)
        c.line("M130 430Q200 450 270 430", wing_j.SPRIG, 5)
        c.fill(stamp_sprigs(), wing_j.SPRIG, 0.7)


def stamp_sprigs():
    return wings.stamp(wing_j.SPRIG_MOTIF, ((170, 500), (230, 500), (200, 480)))


picture("rooms/j_2/vase.svg", 160, 240, big=False)(vase)
picture("rooms/j_2/vase_big.svg", 400, 600, big=True)(vase)


@picture("rooms/j_2/press_pages.svg", 1000, 600)
def press_pages(c):
    """The flower press open: each pressed flower beside the sign inked under it."""
    c.shadow(500, 590, 470, 12)
    c.solid("M20 40Q260 10 500 50Q740 10 980 40V570Q740 540 500 580Q260 540 20 570Z", "#6b3c44", 6)
    for side in (0, 1):
        x0 = 40 + side * 470
        c.solid(f"M{x0} 56Q{x0 + 230} 30 {x0 + 450} 66V556Q{x0 + 230} 526 {x0} 556Z", "#f6efdc", outline=3)
    for i, (name, sign) in enumerate(PRESS):
        side, row = divmod(i, 4)
        x = 150 + side * 470 + (row % 2) * 150
        y = 130 + (row // 2) * 220
        flower(c, name, x, y + 110, 70, 1)
        c.line(f"M{x - 40} {y + 132}H{x + 40}", dark("#f6efdc", 0.3), 2)
        c.symbol(sign, x, y + 168, 44, dark(RED, 0.2), 2)
    c.line("M500 50V580", dark("#6b3c44", 0.3), 5)


def press(c, open_):
    c.shadow(90, 62, 80, 8)
    if open_:
        c.solid("M6 30Q48 14 90 28Q132 14 174 30V60Q132 46 90 58Q48 46 6 60Z", "#f6efdc", outline=3)
        c.line("M90 28V58", dark("#f6efdc", 0.35), 3)
        flower(c, "rose", 50, 50, 10, 0.5)
        flower(c, "daisy", 130, 50, 10, 0.5)
    else:
        c.solid(rect(10, 24, 160, 34, 5), "#6b3c44", 5)
        c.solid(rect(80, 20, 20, 42, 4), BRASS, outline=3)
        c.fill(circle(90, 40, 4), INK)
        rose(c, 40, 40, 0.45)


picture("rooms/j_2/press.svg", 180, 70, open_=False)(press)
picture("rooms/j_2/press_open.svg", 180, 70, open_=True)(press)


def eyelet_at(col, row):
    return 550 + 100 * (-2.2 + 1.6 * col), 350 - 100 * (1.6 - 1.6 * row)


def lace(c, pattern, width):
    points = [eyelet_at((n - 1) % 3, (n - 1) // 3) for n in pattern]
    c.tube(polyline(points), LACE, width, 3)
    # A bow where it begins, and a tag where it ends.
    x, y = points[0]
    c.solid(f"M{x} {y}l-40-26v52z", LACE, outline=3)
    c.solid(f"M{x} {y}l40-26v52z", LACE, outline=3)
    c.solid(circle(x, y, 10), dark(LACE, 0.2), outline=3)
    u, v = points[-1]
    c.tube(f"M{u} {v}l30 40", LACE, width, 3)
    c.solid(rect(u + 22, v + 34, 22, 30, 4), BRASS, outline=3)


def slipper(c, laced, twin, scale):
    """A slipper of the pair, drawn on the board's own canvas and shrunk: the twin toe to the left."""
    with c.at(1100 * scale if twin else 0, 0, flip=twin, scale=scale):
        body(c)
        for n in range(9):
            x, y = eyelet_at(n % 3, n // 3)
            c.solid(circle(x, y, 30), BRASS, 5, 3)
            c.solid(circle(x, y, 15), "#4a2c2c", 3, 3, sunken=True)
        if laced:
            lace(c, PATTERN, 16)


def body(c):
    """The slipper alone, as the board draws it, without the cork board under it."""
    c.shadow(580, 620, 420, 20)
    c.solid(puzzle_lacing.slipper_shape(), puzzle_lacing.FELT, 10)
    c.solid("M160 350C160 230 200 196 230 196C262 196 270 260 270 350C270 440 262 504 230 504C200 504 160 470 160 350Z",
            "#f3e2c4", 4, 3, sunken=True)
    c.solid(circle(940, 350, 46), light(puzzle_lacing.FELT, 0.25), outline=3)


picture("rooms/j_2/twin.svg", 220, 140, laced=True, twin=True, scale=0.2)(slipper)
picture("rooms/j_2/twin_big.svg", 1100, 700, laced=True, twin=True, scale=1)(slipper)
picture("rooms/j_2/slipper.svg", 220, 140, laced=False, twin=False, scale=0.2)(slipper)
picture("rooms/j_2/slipper_laced.svg", 220, 140, laced=True, twin=False, scale=0.2)(slipper)


@picture("rooms/j_2/ribbon.svg", 130, 130)
def ribbon(c):
    c.tube("M20 100C20 40 110 40 100 70C90 100 40 90 60 50C76 20 110 24 112 30", LACE, 10, 3)
    c.solid(rect(100, 22, 16, 22, 4), BRASS, outline=3)


@picture("rooms/j_2/quilt.svg", 660, 180)
def quilt(c):
    shape = rect(8, 8, 644, 164, 8)
    c.fill(shape, ROSE_QUILT)
    for x in range(8, 652, 92):
        c.line(f"M{x} 8V172", dark(ROSE_QUILT, 0.2), 2, 0.6)
    for x in range(54, 652, 92):
        for y in (50, 130):
            rose(c, x, y, 0.55)
    c.line("M8 90H652", dark(ROSE_QUILT, 0.2), 2, 0.6)
    c.line(shape, INK, 3)


def dial_toy(c, solved):
    """A child's toy of four linked dials on a painted board, hung from a ribbon: each arrow points
    where the board's deal leaves it, or up once it is solved."""
    c.line("M95 4L40 34M95 4L150 34", "#c8566e", 4)
    c.cast(rect(10, 30, 170, 90, 10), 8)
    c.solid(rect(10, 30, 170, 90, 10), "#f1d7a8", 5)
    # Against the clock from up, as the board deals them.
    dealt = {"sun": 0, "star": 180, "moon": 0, "leaf": 270}
    for place, (mark, colour) in enumerate(puzzle_linked_dials.DIALS):
        x, y = 38 + place * 38, 78
        c.solid(circle(x, y, 16), colour, outline=3)
        c.symbol(mark, x, y + 28, 12, dark(colour, 0.3))
        with c.at(x, y, 0 if solved else -dealt[mark]):
            c.solid("M0 -13L6 -2H2V10H-2V-2H-6Z", INK)
        c.fill(circle(x, 44, 3), GOLD)


picture("rooms/j_2/dial_toy.svg", 190, 130, solved=False)(dial_toy)
picture("rooms/j_2/dial_toy_done.svg", 190, 130, solved=True)(dial_toy)


@picture("rooms/j_2/painting.svg", 320, 260)
def painting(c):
    c.cast(rect(10, 10, 300, 240, 8), 10)
    c.solid(rect(10, 10, 300, 240, 8), GOLD, 7)
    c.fill(rect(34, 34, 252, 192), "#f3e6d6")
    c.fill(rect(34, 150, 252, 76), "#d9c3a6")
    with c.at(160, 150):
        c.solid("M-50 0H50L36 60H-36Z", "#8aa6c8", outline=3)
    for x, y, s in ((160, 100, 1), (120, 120, 0.8), (200, 118, 0.85), (140, 80, 0.7), (184, 78, 0.7)):
        rose(c, x, y, s)
    c.line(rect(34, 34, 252, 192), INK, 3)


# The wall safe behind the painting, painted to go with the room: a cream case with roses at its
# corners round a dusty blue door that carries the four lamps over the two rows of five keys that
# its close-up opens on; and that door up close.
WALL_SAFE, WALL_SAFE_INSIDE, SAFE_BLUE = (400, 280), (105, 45, 190, 190), "#7d97b8"
SAFE_KEYS = ("sun", "moon", "star", "bell", "heart", "leaf", "crown", "drop", "bolt", "diamond")


def painted_rose(c, x, y, size):
    for turn in (-150, -30):
        c.solid(ellipse(*polar(x, y, size * 0.9, turn), size * 0.55, size * 0.3), SAGE, 0, 2)
    c.solid(circle(x, y, size * 0.6), RED, 2, 2)
    c.line(arc(x, y, size * 0.3, 180, 450), dark(RED, 0.35), 2)


@picture("rooms/j_2/wall_safe.svg", *WALL_SAFE)
def wall_safe(c):
    """The cream-painted case, a rose at each corner, round the dim inside."""
    case = rect(70, 14, 260, 252, 12)
    c.cast(case, 10)
    c.solid(case, CREAM, 6)
    c.line(rect(82, 26, 236, 228, 8), ROSE, 2.5)
    for x, y in ((88, 32), (312, 32), (88, 248), (312, 248)):
        painted_rose(c, x, y, 11)
    recess(c, *WALL_SAFE_INSIDE, STEEL)


def wall_safe_front(c, box, hinge, colour):
    x, y, w, h = box
    c.solid(rect(*box, 6), colour, 6)
    c.line(rect(x + 10, y + 10, w - 20, h - 20, 4), CREAM, 2.5)
    for i in range(4):
        c.solid(circle(x + w / 2 + (i - 1.5) * 24, y + 32, 7), IRON, 2, 2)
    safe_lock(c, "buttons", x + w / 2, y + 100, dark(colour, 0.3), SAFE_KEYS)
    painted_rose(c, x + w / 2, y + 164, 11)


picture("rooms/j_2/wall_safe_door.svg", *WALL_SAFE, box=WALL_SAFE_INSIDE, hinge=-1, colour=SAFE_BLUE)(wall_safe_front)
picture("rooms/j_2/wall_safe_door_open.svg", *WALL_SAFE, box=WALL_SAFE_INSIDE, hinge=-1, colour=SAFE_BLUE)(swung_door)


@picture("rooms/j_2/wall_safe_face.svg", 1000, 590)
def wall_safe_face(c):
    """The wall safe's door up close: dusty blue in a cream rim, a painted rose at each top corner."""
    def rose(c, x, y, flip):
        painted_rose(c, x + (10 if not flip else -10), y + 8, 20)

    keypads.door_face(c, rim=CREAM, face=SAFE_BLUE, trim=ROSE, rivets=light(STEEL, 0.2), corner=rose)
