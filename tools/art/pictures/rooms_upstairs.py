"""What belongs to one room only: the dressing room."""

from kit import *
from pictures import puzzle_mirror_glass, wings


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


# The three scents on the vanity, left to right, with how many of the four marks each is filled
# to; the drawer's lock asks for them in the order of its plate.
SCENTS = (("rose", ROSE, "heart", 2), ("violet", "#8a6bb0", "star", 3), ("lily", "#e2b93b", "drop", 1))
# The drawer's keys carry the stoppers' signs, and its plate asks for the scents from the fullest
# down: the star, the heart, the drop.
KEYS = ("heart", "star", "drop", "moon", "leaf", "bell")


@picture("rooms/e_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def dressing_room_backdrop(c):
    # A window bay under a fringed pelmet between the wardrobe and the door, and a wide mirror-glass
    # panel on the wall past the door.
    wings.dressing_skin(c, panels=(1500, 2000))
    left, right = 860, 1500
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


@picture("rooms/e_4/lock_plate.svg", 300, 130)
def bottle_plate(c):
    """Engraved over the drawer's keys: bottles from the fullest to the emptiest, one after another."""
    plate = rect(8, 8, 284, 114, 16)
    c.solid(plate, wings.GILT, 4, 3)
    for i, level in enumerate((3, 2, 1)):
        x = 56 + i * 70
        bottle = f"M{x - 18} 104V58Q{x - 18} 48 {x - 7} 44V32H{x + 7}V44Q{x + 18} 48 {x + 18} 58V104Z"
        c.solid(bottle, CREAM, 3, 2.5)
        c.fill(rect(x - 15, 102 - level * 16, 30, level * 16), dark(wings.GILT, 0.45))
        if i:
            c.solid(f"M{x - 46} 72h10v-7l12 11-12 11v-7h-10z", dark(wings.GILT, 0.45), outline=2)


def drawer_lock(c, open_):
    """The drawer's plate as the room shows it: six little keys under a gilt rim."""
    c.solid(rect(10, 10, 120, 50, 10), wings.GILT, 3, 3)
    for i, sign in enumerate(KEYS):
        x, y = 30 + (i % 3) * 40, 24 + (i // 3) * 22
        c.solid(circle(x, y, 9), CREAM, 1.5, 2, sunken=open_ and sign in ("star", "heart", "drop"))
        c.symbol(sign, x, y, 11, INK)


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


