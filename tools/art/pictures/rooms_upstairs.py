"""What belongs to one room only: the dressing room and the library."""

from kit import *
from pictures import puzzle_mirror_glass, puzzle_picture_board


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
