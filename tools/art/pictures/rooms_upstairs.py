"""What belongs to one room only: the attic, the dressing room and the observatory."""

from kit import *
from pictures import puzzle_marbles, puzzle_mirror_glass, wings


def night_sky(c, x, y, w, h, stars):
    for _ in range(stars):
        where = c.random.uniform(x, x + w), c.random.uniform(y, y + h)
        c.fill(circle(*where, c.random.uniform(1, 2.4)), CREAM, 0.55)


def padlock_wheels(c, x, y, count):
    """A small combination lock, as the room shows it."""
    c.solid(rect(x - count * 14 - 8, y - 28, count * 28 + 16, 56, 10), BRASS, outline=3)
    for wheel in range(count):
        left = x - count * 14 + wheel * 28
        c.flat(rect(left + 2, y - 19, 24, 38, 5), CREAM, 2.5)
        c.text("0", left + 14, y, 20)


# The attic

# The marks over the trunk's wheels. The lantern slide shows each as often as its digit says.
MARKS = {"moon": PLUM, "star": ORANGE, "bell": TEAL, "heart": RED}
SLIDE = (
    ("star", "heart", "moon", "star", "heart"),
    ("bell", "star", "heart", "moon"),
    ("moon", "heart", "star", "bell", "star"),
)


@picture("rooms/h_1/marks.svg", 800, 150)
def marks(c):
    for place, (mark, colour) in enumerate(MARKS.items()):
        x = 137.5 + 175 * place
        c.solid(circle(x, 75, 68), BRASS)
        c.flat(circle(x, 75, 56), CREAM, 3)
        c.symbol(mark, x, 75, 76, colour, 3)


@picture("rooms/h_1/sheet.svg", 600, 480)
def sheet(c):
    cloth = "M50 34Q300 62 550 34Q540 240 560 446Q430 430 300 450T40 446Q60 240 50 34Z"
    c.cast(cloth)
    c.tube("M10 22Q300 70 590 22", OCHRE, 5, 2.5)
    c.solid(cloth, dark(LINEN, 0.15))
    c.line("M80 60Q96 200 78 330M520 60Q506 220 526 380", dark(LINEN, 0.35), 3)
    c.flat(rect(64, 372, 50, 46, 4), ROSE, 2.5)
    for x, y in ((70, 14), (300, 28), (530, 14)):
        c.solid(rect(x - 7, y, 14, 48, 4), PINE, outline=3)


@picture("rooms/h_1/projection.svg", 600, 480)
def projection(c):
    c.glow(300, 245, 300, 235, opacity=0.8)
    c.fill(rect(74, 84, 452, 322, 70), light(LAMPLIGHT, 0.5), 0.9)
    for row, names in enumerate(SLIDE):
        for column, name in enumerate(names):
            x = 300 + (column - (len(names) - 1) / 2) * 84
            c.symbol(name, x, 150 + row * 95, 64, MARKS[name], turn=c.random.uniform(-18, 18))


@picture("rooms/h_1/slide.svg", 130, 130)
def slide(c):
    with c.at(65, 65, -12):
        c.solid(rect(-54, -38, 108, 76, 6), OAK)
        c.flat(rect(-40, -26, 80, 52, 12), GLASS, 3)
        for x, name in ((-24, "moon"), (0, "star"), (24, "heart")):
            c.symbol(name, x, 0, 22, MARKS[name])


@picture("rooms/h_1/magic_lantern.svg", 280, 280)
def magic_lantern(c):
    c.shadow(130, 262, 110, 10)
    c.solid(rect(76, 30, 44, 70, 4), IRON)
    c.solid("M62 36L98 8L134 36Z", BRASS)
    c.solid(rect(160, 128, 76, 62, 6), BRASS)
    c.solid(rect(228, 114, 26, 90, 8), GOLD)
    c.solid(ellipse(256, 159, 10, 36), GLASS, outline=3)
    c.solid(arch(30, 80, 136, 160, 30), RED)
    c.solid(rect(166, 104, 20, 110, 3), EBONY, 3, 3, sunken=True)
    c.solid(circle(98, 165, 44), BRASS)
    c.solid(circle(98, 165, 33), EBONY, 4, 3, sunken=True)
    c.flat(rect(91, 172, 14, 24, 2), CREAM, 2)
    c.solid(rect(18, 236, 200, 24, 6), WALNUT)


@picture("rooms/h_1/beam.svg", 300, 340)
def lantern_beam(c):
    c.fill("M0 250L300 0V330L0 310Z", c.linear(0, 0, 300, 0, (0, LAMPLIGHT, 0.7), (1, LAMPLIGHT, 0.05)))


@picture("rooms/h_1/lock.svg", 140, 70)
def trunk_lock(c):
    padlock_wheels(c, 70, 35, 4)


# The dressing room


# The three scents on the vanity, left to right, with how many of the four marks each is filled
# to; the drawer's lock asks for them in the order of its plate.
SCENTS = (("rose", ROSE, "heart", 2), ("violet", "#8a6bb0", "star", 3), ("lily", "#e2b93b", "drop", 1))
LOCK_ORDER = ("violet", "lily", "rose")


@picture("rooms/e_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def dressing_room_backdrop(c):
    # A square window bay under a fringed pelmet on the left, and a wide mirror-glass panel behind
    # where the wardrobe stands.
    wings.dressing_skin(c, panels=(1500, 2000))
    left, right = 700, 1500
    c.fill(rect(left, 120, right - left, 570), dark(wings.PLUM_WALL, 0.3))
    c.fill(rect(left, 120, right - left, 90), wings.GLOOM, 0.25)
    for x in (left, right):
        wings.pilaster(c, x, 150, light(wings.ROSE_PAPER, 0.1), wings.GILT)
    c.solid(rect(left - 40, 110, right - left + 80, 46, 6), wings.SILK, 6, 3)
    c.line("".join(f"M{x} 156v26" for x in range(left - 26, right + 40, 22)), wings.GILT, 5)
    c.solid(rect(left + 30, 640, right - left - 60, 36, 6), light(wings.ROSE_PAPER, 0.2), 6, 3)
    glass_left, glass_right = 2480, 2960
    c.fill(rect(glass_left, 150, glass_right - glass_left, 540), light(GLASS, 0.05), 0.55)
    c.line(rect(glass_left, 150, glass_right - glass_left, 540, 8), wings.GILT, 9)
    c.fill("M2560 240L2660 180V300L2560 360Z", WHITE, 0.3)
    wings.lighting(c, wings.DRESSING_LIGHT)


def scent_bottle(c, x, colour, stopper, level):
    c.shadow(x, 176, 34, 5)
    body = f"M{x - 30} 170V96Q{x - 30} 78 {x - 12} 72V56H{x + 12}V72Q{x + 30} 78 {x + 30} 96V170Z"
    c.solid(body, light(GLASS, 0.4), 4, 3)
    fill_top = 166 - level * 22
    c.fill(f"M{x - 26} 166V{fill_top}H{x + 26}V166Z", colour, 0.85)
    for mark in range(1, 5):
        c.line(f"M{x + 18} {166 - mark * 22}h10", INK, 3)
    c.line(body, INK, OUTLINE)
    c.symbol(stopper, x, 40, 34, colour, 3)


@picture("rooms/e_4/perfumes.svg", 260, 190)
def perfumes(c):
    for i, (_, colour, stopper, level) in enumerate(SCENTS):
        scent_bottle(c, 50 + i * 80, colour, stopper, level)


@picture("rooms/e_4/lock_plate.svg", 600, 130)
def bottle_plate(c):
    """The labels over the drawer lock's windows: the stoppers of the scents in the lock's order."""
    scents = {name: (colour, stopper) for name, colour, stopper, _ in SCENTS}
    for x, name in zip((110, 300, 490), LOCK_ORDER):
        colour, stopper = scents[name]
        c.solid(rect(x - 56, 12, 112, 106, 16), CREAM, 4, 3)
        c.symbol(stopper, x, 65, 70, colour, 3)


def drawer_lock(c, open_):
    c.solid(rect(10, 10, 120, 50, 10), wings.GILT, 3, 3)
    for i, name in enumerate(LOCK_ORDER):
        colour, stopper = {n: (col, st) for n, col, st, _ in SCENTS}[name]
        c.symbol(stopper, 34 + i * 36, 26, 16, colour, 1.5)
        c.solid(rect(24 + i * 36, 36, 20, 18, 3), CREAM, 1, 2, sunken=True)
        if open_:
            level = {n: lv for n, _, _, lv in SCENTS}[name]
            c.text(str(level), 34 + i * 36, 45, 12, INK, 2.5)


@picture("rooms/e_4/drawer_lock.svg", 140, 70, open_=False)
@picture("rooms/e_4/drawer_lock_open.svg", 140, 70, open_=True)
def drawer_lock_picture(c, open_):
    drawer_lock(c, open_)


@picture("rooms/e_4/dial_lock.svg", 220, 110)
def dial_lock(c):
    """The wardrobe's lock between its doors: four little dials, each with its sign."""
    c.solid(rect(10, 10, 200, 90, 14), BRASS, 4, 3)
    for i, sign in enumerate(("sun", "star", "moon", "leaf")):
        x = 40 + i * 47
        c.solid(circle(x, 55, 19), CREAM, 3, 2.5)
        c.symbol(sign, x, 55, 20, dark(BRASS, 0.4))


@picture("rooms/e_4/mirror_empty.svg", 320, 380, whole=False)
@picture("rooms/e_4/mirror_whole.svg", 320, 380, whole=True)
def cheval_mirror(c, whole):
    with c.at(160, 195, scale=0.56):
        puzzle_mirror_glass.frame(c, whole)


@picture("rooms/e_4/mirror_stand.svg", 380, 440)
def mirror_stand(c):
    c.shadow(190, 420, 170, 14)
    c.tube("M34 350H346", MAHOGANY, 16)
    for x in (34, 346):
        c.tube(f"M{x} 40V385M{x - 18} 416Q{x} 360 {x + 18} 416", MAHOGANY, 16)
        c.solid(circle(x, 26, 17), GOLD)
    c.tube("M34 90H346", BRASS, 10, 3)


@picture("rooms/e_4/shards.svg", 130, 130)
def shards(c):
    for shape in ("M14 96L30 18L74 70Z", "M62 10L118 44L84 96L66 60Z", "M28 118L58 52L112 112L70 106Z"):
        c.solid(shape, GLASS, 5, 3, dark(BLUE, 0.4))
    c.fill(star(88, 44, 16, 4, 0.25), WHITE)


@picture("rooms/e_4/box.svg", 240, 170)
def gift_box(c):
    c.shadow(120, 156, 112, 11)
    c.solid(rect(24, 30, 192, 126, 10), CREAM)
    for x in range(44, 200, 38):
        c.fill(rect(x, 34, 16, 118), TEAL, 0.55)


@picture("rooms/e_4/box_lid.svg", 240, 60)
def gift_box_lid(c):
    """A lid a little wider than the box, seen from the front: its top, then its rim, striped like
    the box. It falls turned over, and then shows its top underneath."""
    c.solid(rect(22, 6, 196, 16, 8), light(TEAL, 0.25), 3, 3)
    rim = rect(12, 16, 216, 38, 8)
    c.solid(rim, TEAL, 5)
    for x in range(44, 200, 38):
        c.fill(rect(x, 20, 16, 30), CREAM, 0.6)
    c.line("M20 45H220", GOLD, 4)
    c.line(rim, INK, OUTLINE)
    c.shine("M28 22H120", 4, 0.7)


@picture("rooms/e_4/ribbon.svg", 240, 260)
def ribbon(c):
    c.solid(rect(106, 70, 28, 160), RED, 4, 3)
    for flip in (False, True):
        with c.at(120, 68, flip=flip):
            c.solid("M0 0L52 50L30 48L26 68Z", RED, 3, 3)
            c.solid("M0 0C30 -70 100 -30 62 0Q36 12 0 0Z", RED, 5, 3)
    c.solid(circle(120, 66, 14), RED, outline=3)


@picture("rooms/e_4/sun_lock.svg", 160, 160, colour=STEEL)
@picture("rooms/e_4/sun_lock_lit.svg", 160, 160, colour=GOLD)
def sun_lock(c, colour):
    c.symbol("sun", 80, 80, 146, colour, 4)
    c.solid(circle(80, 80, 38), light(colour), outline=3)
    if colour == GOLD:
        c.fill(circle(66, 72, 5) + circle(94, 72, 5), INK)
        c.line("M63 90Q80 108 97 90", INK, 3)
    else:
        c.line("M58 72q8 8 16 0M86 72q8 8 16 0M73 97h14", INK, 3)


@picture("rooms/e_4/ray.svg", 600, 120)
def ray(c):
    c.attributes["data-pivot"] = "0 0.5"
    paint = c.linear(0, 0, 600, 0, (0, LAMPLIGHT, 0), (0.08, LAMPLIGHT, 0.3), (0.94, LAMPLIGHT, 0.3), (1, LAMPLIGHT, 0))
    for half in (58, 40, 20):
        c.fill(f"M0 {60 - half}L600 {60 - half * 0.7}V{60 + half * 0.7}L0 {60 + half}Z", paint)


# The observatory


@picture("rooms/h_5/sky.svg", 1100, 660)
def sky(c):
    c.solid(rect(6, 6, 1088, 648, 320), BRASS, 12)
    c.solid(rect(34, 34, 1032, 592, 296), dark(MIDNIGHT, 0.4), 10, sunken=True)
    night_sky(c, 200, 90, 700, 480, 70)


def planet_row(c, haze):
    c.glow(100, 170, 100, opacity=0.7)
    if not haze:
        c.symbol("sun", 100, 170, 130, GOLD, 3)
    for slot, markings in enumerate(puzzle_marbles.PLANETS):
        x, y = 240 + 132 * slot, 170 + (45 if slot % 2 else -45)
        if haze:
            c.glow(x, y, 95, colour=light(MIDNIGHT, 0.5), opacity=0.6)
            continue
        c.line(arc(100, 170, math.dist((100, 170), (x, y)), -9, 9), SKY, 2, 0.3)
        with c.at(x, y, scale=0.85):
            puzzle_marbles.planet(c, markings)


picture("rooms/h_5/planets.svg", 1000, 340, haze=False)(planet_row)
picture("rooms/h_5/haze.svg", 1000, 340, haze=True)(planet_row)

# The safe's code, each digit as the stars of one stroke in a box 60 x 120.
CONSTELLATIONS = (
    ((46, 120), (48, 0), (0, 80), (64, 82)),
    ((0, 2), (62, 0), (36, 58), (20, 120)),
    ((2, 22), (30, 0), (60, 24), (34, 72), (0, 120), (62, 118)),
    ((58, 0), (8, 2), (4, 52), (42, 50), (62, 84), (38, 120), (2, 112)),
)


@picture("rooms/h_5/chart.svg", 520, 300)
def chart(c):
    c.attributes["data-pivot"] = "0.5 1"
    c.cast(rect(20, 0, 480, 276))
    c.solid(rect(20, 0, 480, 276), PARCHMENT)
    c.flat(rect(38, 30, 444, 222, 8), dark(MIDNIGHT, 0.3), 3)
    night_sky(c, 48, 40, 424, 202, 50)
    for place, stars in enumerate(CONSTELLATIONS):
        with c.at(70 + 106 * place, 72 + 16 * (place % 2)):
            c.line(polyline(stars), SKY, 3)
            for x, y in stars:
                c.fill(star(x, y, 11), LAMPLIGHT)
    c.tube("M14 278H506", WALNUT, 12, 3)


@picture("rooms/h_5/chart_roll.svg", 560, 70)
def chart_roll(c):
    c.cast(rect(36, 12, 488, 42, 16))
    c.tube("M16 33H544", BRASS, 12, 3)
    c.solid(rect(36, 12, 488, 42, 16), PARCHMENT)
    for x in (22, 538):
        c.gear(x, 33, 20, 8, COPPER, spokes=0)


@picture("rooms/h_5/lock.svg", 140, 130)
def cupboard_lock(c):
    c.symbol("star", 70, 30, 50, GOLD, 3)
    padlock_wheels(c, 70, 92, 4)
