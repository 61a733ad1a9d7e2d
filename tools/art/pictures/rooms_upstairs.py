"""What belongs to one room only: the dressing room, the library and the observatory."""

from kit import *
from pictures import wings, puzzle_marbles, puzzle_mirror_glass, puzzle_picture_board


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


# The dressing room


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


# The library


@picture("rooms/g_4/wall_board.svg", 400, 270)
def wall_board(c):
    c.cast(rect(8, 8, 378, 246, 12))
    c.solid(rect(8, 8, 378, 246, 12), WALNUT)
    with c.at(12, 20, scale=0.33):
        puzzle_picture_board.board(c)


@picture("rooms/g_4/tiles.svg", 130, 130)
def tiles(c):
    faces = ((44, 48, -14, puzzle_picture_board.bird), (84, 82, 10, puzzle_picture_board.bee))
    for x, y, turn, face in faces:
        with c.at(x, y, turn, 0.6):
            c.solid(rect(-59, -59, 118, 118, 14), CREAM, 6, 5)
            face(c)


# The observatory: the dome's ribs at both ends and the great orrery under its ceiling.


@picture("rooms/h_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def observatory_backdrop(c):
    wings.observatory_skin(c)
    wings.orrery_rail(c)
    wings.dome_ribs(c)
    wings.observatory_cornice(c)
    wings.observatory_light(c)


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
