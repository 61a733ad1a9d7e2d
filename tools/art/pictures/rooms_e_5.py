"""The boudoir: a garden trellis of ten panes and a leafy one on the walls, a glass cabinet shut by
a ring of letters, a reading stand for a picture book with pressed flowers in it, and a folding
screen before the wall safe, whose keys stand in two rows of five as the panes do. Draw it with
tools/art/draw.py rooms/e_5/ and commit both."""

from kit import *
from pictures import keypads, wings
from pictures.furniture import safe_lock
from pictures.prop_parts import blossom, recess, swung_door

LEAF = "#5f8f4a"


def lattice(left, right, top, bottom, pitch):
    """Diagonal laths both ways across a box, each cut where it leaves the box."""
    h = bottom - top
    path = ""
    for x0 in range(left - h, right + pitch, pitch):
        for sign in (1, -1):
            # x = x0 + sign * t for y = top + t; keep the part with left <= x <= right.
            t0, t1 = 0, h
            if sign > 0:
                t0, t1 = max(t0, left - x0), min(t1, right - x0)
            else:
                t0, t1 = max(t0, x0 - right), min(t1, x0 - left)
            if t0 < t1:
                path += f"M{x0 + sign * t0} {top + t0}L{x0 + sign * t1} {top + t1}"
    return path


# Three climbers flower in the panes of the left trellis, which stand in two rows of five like the
# safe's keys 0 to 4 and 5 to 9. The pressed flowers in the picture book give their order, so the
# code is the panes of the clematis, the rose and the bellflower: 2, 5, 9.
FLOWERS = {"clematis": (0, 2), "rose": (1, 0), "bell": (1, 4)}  # row, column
PRESSED = ("clematis", "rose", "bell")
CLEMATIS, BELLFLOWER = "#8a6bb0", "#6f9fd8"


def flower(c, kind, x, y, size=1):
    """A climber's flower: a red rose, a purple six-petalled clematis or a blue bell, told by shape."""
    with c.at(x, y, scale=size):
        if kind == "rose":
            c.solid(circle(0, 0, 22), RED, 3, 3)
            c.line("M-10 -4Q0 -16 10 -4Q4 10 -6 4Q-2 -4 4 -2", dark(RED, 0.35), 3)
        elif kind == "clematis":
            for petal in range(6):
                c.solid(circle(*polar(0, 0, 15, petal * 60), 10), CLEMATIS, 2, 2.5)
            c.solid(circle(0, 0, 7), YELLOW, 2, 2)
        else:
            c.solid("M-16 -14Q0 -26 16 -14L20 14L10 8L0 16L-10 8L-20 14Z", BELLFLOWER, 3, 3)
            c.line("M0 -22V-30", LEAF, 4)


def trellis(c, left, right, top, bottom):
    """The leafy trellis: diagonal laths and leaves, and no flower."""
    c.fill(rect(left, top, right - left, bottom - top), dark(wings.PLUM_WALL, 0.2))
    c.line(lattice(left, right, top, bottom, 70), light(wings.GILT, 0.1), 5, 0.55)
    for x, y in ((left + 60, top + 80), (left + 240, top + 210), (right - 90, top + 130), (left + 150, bottom - 90),
                 (right - 200, bottom - 160)):
        c.fill(ellipse(x - 16, y + 8, 18, 10) + ellipse(x + 18, y + 6, 16, 9), LEAF, 0.8)
    c.line(rect(left, top, right - left, bottom - top, 8), wings.GILT, 8)


def paned_trellis(c, left, right, top, bottom):
    """The flowering trellis: upright and level laths in two rows of five panes, a vine through them."""
    c.fill(rect(left, top, right - left, bottom - top), dark(wings.PLUM_WALL, 0.2))
    w, h = (right - left) / 5, (bottom - top) / 2
    laths = "".join(f"M{left + w * i} {top}V{bottom}" for i in range(1, 5)) + f"M{left} {top + h}H{right}"
    c.line(laths, light(wings.GILT, 0.1), 7, 0.7)
    c.line(f"M{left + 20} {bottom - 20}C{left + 200} {top + 40} {right - 260} {bottom - 10} {right - 20} {top + 30}", LEAF, 5, 0.8)
    for i in range(10):
        x, y = left + w * (i % 5 + 0.5), top + h * (i // 5 + 0.5)
        c.fill(ellipse(x - 30, y + 36, 14, 8) + ellipse(x + 28, y - 34, 12, 7), LEAF, 0.75)
    for kind, (row, column) in FLOWERS.items():
        flower(c, kind, left + w * (column + 0.5), top + h * (row + 0.5), 1.6)
    c.line(rect(left, top, right - left, bottom - top, 8), wings.GILT, 8)


@picture("rooms/e_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    # Where the panels would be, two gilt trellises: the flowering one behind the cabinet, a leafy
    # one behind the screen.
    wings.dressing_skin(c, panels=(1000, 1500))
    paned_trellis(c, 120, 720, 200, 660)
    trellis(c, 2020, 2700, 200, 660)
    wings.lighting(c, wings.DRESSING_LIGHT)


@picture("rooms/e_5/pressed.svg", 140, 90)
def pressed(c):
    """The card of pressed flowers that the mended book keeps, as it sticks out of the book."""
    with c.at(70, 45, -6):
        c.solid(rect(-60, -36, 120, 72, 6), CREAM, 3, 3)
        for i, kind in enumerate(PRESSED):
            flower(c, kind, -36 + i * 36, 2, 0.6)


@picture("rooms/e_5/pressed_big.svg", 700, 380)
def pressed_big(c):
    """The card of pressed flowers, one after another, each on its sprig."""
    c.cast(rect(20, 20, 660, 340, 14), 8)
    c.solid(rect(20, 20, 660, 340, 14), CREAM, 4, 3)
    for i, kind in enumerate(PRESSED):
        x = 130 + i * 220
        c.line(f"M{x} 300Q{x - 20} 250 {x} 200", LEAF, 6)
        c.fill(ellipse(x - 22, 262, 18, 9), LEAF)
        flower(c, kind, x, 160, 2.4)
        if i:
            c.solid(f"M{x - 130} 160h24v-12l22 20-22 20v-12h-24z", dark(CREAM, 0.45), outline=2)


@picture("rooms/e_5/ring_lock.svg", 160, 160)
def ring_lock(c):
    """The cabinet's lock: a brass rose of six letter circles about a middle."""
    c.solid(circle(80, 80, 66), BRASS, 5, 3)
    for i in range(6):
        x, y = polar(80, 80, 42, -90 + 60 * i)
        c.solid(circle(x, y, 15), CREAM, 2, 2.5)
    c.solid(circle(80, 80, 16), dark(BRASS, 0.2), 3, 2.5)


def lectern(c, book, whole=False):
    wood = WALNUT
    c.shadow(110, 312, 80, 8)
    c.tube("M110 150V300", wood, 18, 3)
    c.tube("M60 304H160", wood, 14, 3)
    c.solid("M20 150L200 104L206 130L26 176Z", light(wood, 0.1), 6, 3)
    c.line("M26 176L206 130", dark(wood, 0.4), 6)
    if book:
        with c.at(113, 120, -14):
            c.solid("M-92 -6Q-46-26 0-6Q46-26 92-6V20Q46 0 0 20Q-46 0-92 20Z", WHITE, 4, 3)
            if whole:
                c.fill(rect(-76, -8, 62, 16), c.linear(0, -8, 0, 8, SKY, GREEN))
                c.fill(rect(14, -8, 62, 16), c.linear(0, -8, 0, 8, SKY, GREEN))
                c.solid(ellipse(30, -2, 6, 7), RED, 1, 1.5)
            else:
                # The plate lies cut into strips, jumbled.
                for i, colour in enumerate((GREEN, SKY, SAGE, SKY, GREEN, BLUE, SKY, GREEN)):
                    x = -76 + i * 19.5 + (12 if i >= 4 else 0)
                    c.fill(rect(x, -8 + (i % 3) * 2, 15, 14), colour)
            c.line("M0-6V20", INK, 3)


@picture("rooms/e_5/lectern.svg", 220, 320, book=False)
@picture("rooms/e_5/lectern_book.svg", 220, 320, book=True)
@picture("rooms/e_5/lectern_whole.svg", 220, 320, book=True, whole=True)
def lectern_picture(c, book, whole=False):
    lectern(c, book, whole)


@picture("rooms/e_5/book.svg", 130, 130)
def book(c):
    c.solid(rect(22, 20, 86, 96, 8), "#4f7a5a", 6, 3)
    c.fill(rect(30, 20, 10, 96), dark("#4f7a5a", 0.3))
    c.line(rect(50, 38, 46, 36, 4), GOLD, 3)
    c.symbol("sun", 73, 56, 22, GOLD)


def screen_panel(c, x, w):
    c.solid(rect(x, 40, w, 440, 12), wings.GILT, 5, 3)
    c.solid(rect(x + 14, 56, w - 28, 408, 8), light(wings.ROSE_PAPER, 0.25), 3, 3)
    c.fill(wings.stamp(wings.QUATREFOIL, ((x + w / 2, y) for y in range(110, 440, 80))), wings.SILK, 0.45)


@picture("rooms/e_5/screen.svg", 460, 520)
def folding_screen(c):
    c.shadow(230, 500, 210, 12)
    for i in range(3):
        screen_panel(c, 24 + i * 140, 132)
    for x in (156, 296):
        c.line(f"M{x + 2} 80V440", dark(wings.GILT, 0.4), 5)


@picture("rooms/e_5/screen_folded.svg", 460, 520)
def screen_folded(c):
    c.shadow(380, 500, 70, 10)
    screen_panel(c, 320, 120)


# The lady's jewel safe on the wall: plum lacquer under a gilt cresting, lined in rose silk, and on
# its door the keypad of two rows of five keys that its close-up opens on; and that door up close.
JEWEL_SAFE, JEWEL_SAFE_INSIDE = (400, 280), (105, 52, 190, 186)


@picture("rooms/e_5/jewel_safe.svg", *JEWEL_SAFE)
def jewel_safe(c):
    """The plum case with its scalloped gilt cresting and gilt feet, open on rose silk."""
    body = rect(76, 30, 248, 226, 12)
    c.cast(body, 10)
    c.solid("M96 34Q120 2 150 22Q176 -4 200 16Q224 -4 250 22Q280 2 304 34Z", GOLD, 3, 3)
    for x in (100, 300):
        c.solid(ellipse(x, 260, 18, 12), GOLD, 2, 2.5)
    c.solid(body, PLUM, 6)
    c.line(rect(88, 40, 224, 206, 8), GOLD, 2.5)
    c.solid(circle(200, 18, 8), ROSE, 2, 2)
    recess(c, *JEWEL_SAFE_INSIDE, ROSE)


def jewel_safe_front(c, box, hinge, colour):
    x, y, w, h = box
    c.solid(rect(*box, 8), colour, 6)
    c.line(rect(x + 10, y + 10, w - 20, h - 20, 6), GOLD, 2.5)
    safe_lock(c, "keypad", x + w / 2, y + 72, GOLD)
    blossom(c, x + w / 2, y + 148, 16, ROSE)
    c.tube(f"M{x + w - 22} {y + 120}v40", GOLD, 8, 2.5)


picture("rooms/e_5/jewel_safe_door.svg", *JEWEL_SAFE, box=JEWEL_SAFE_INSIDE, hinge=-1, colour=light(PLUM, 0.1))(jewel_safe_front)
picture("rooms/e_5/jewel_safe_door_open.svg", *JEWEL_SAFE, box=JEWEL_SAFE_INSIDE, hinge=-1, colour=light(PLUM, 0.1))(swung_door)


@picture("rooms/e_5/jewel_safe_face.svg", 1000, 590)
def jewel_safe_face(c):
    """The jewel safe's door up close: plum lacquer in a gilt rim, a rose blossom at each top corner."""
    def rose(c, x, y, flip):
        blossom(c, x + (8 if not flip else -8), y + 6, 26, ROSE)

    keypads.door_face(c, rim=GOLD, face=light(PLUM, 0.1), trim=ROSE, rivets=light(GOLD, 0.3), corner=rose)
