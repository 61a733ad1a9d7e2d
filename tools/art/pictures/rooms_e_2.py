"""The hat room: three hats on their pegs, a sewing table with its tiled box, a milliner's hatbox
and a wall cupboard. Draw it with tools/art/draw.py rooms/e_2/ and commit both."""

from kit import *
from pictures import wings

FEATHER = "#f1e6cf"
# Each hat: its ribbon, the pin on the ribbon, and how many feathers it wears. The label gives the
# hats by their shapes, and the hatbox wants their pins in the label's order.
HATS = {"cloche": (GREEN, "leaf", 4), "boater": (BLUE, "drop", 1), "top": (RED, "heart", 2)}
PEGS = ("cloche", "boater", "top")
LABEL = ("boater", "top", "cloche")


def feather(c, x, y, turn):
    with c.at(x, y, turn):
        c.solid("M0 0Q-16-50 4-96Q26-50 0 0Z", FEATHER, 3, 2.5)
        c.line("M0 0Q-2-50 4-90", dark(FEATHER, 0.4), 2.5)


def hat_shape(c, kind, ink=None):
    """A hat about (0, 0), some 150 across; in one ink for a silhouette, else in its colours."""
    felt = {"cloche": "#b86b8c", "boater": PINE, "top": EBONY}[kind]
    ribbon = HATS[kind][0]
    if ink:
        felt = ribbon = ink
    if kind == "cloche":
        brim, crown, band = ellipse(0, 30, 72, 16), "M-56 30Q-60-40 0-44Q60-40 56 30Z", rect(-56, 8, 112, 16)
    elif kind == "boater":
        brim, crown, band = ellipse(0, 30, 80, 14), "M-44 28V-22Q0-34 44-22V28Z", rect(-44, 0, 88, 18)
    else:
        brim, crown, band = ellipse(0, 32, 66, 12), "M-38 30L-44-56Q0-66 44-56L38 30Z", rect(-40, 4, 80, 18)
    return felt, ribbon, brim, crown, band


def hat(c, kind, x, y, ink=None):
    felt, ribbon, brim, crown, band = hat_shape(c, kind, ink)
    with c.at(x, y):
        if ink:
            c.fill(brim + crown, ink)
            return
        colour, pin, feathers = HATS[kind]
        c.solid(brim, dark(felt, 0.1), 4, 3)
        c.solid(crown, felt, 5, 3)
        # Fanned out from the band, so that they can be counted.
        for i in range(feathers):
            feather(c, 30, 12, -36 + i * 24)
        c.solid(band, ribbon, 2, 2.5)
        c.symbol(pin, 0, 16, 22, WHITE, 2)


@picture("rooms/e_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    # A milliner's wall: the panels give way, on the left, to a run of wooden hat pegs on a rail,
    # and on the right to a tall pier glass between pilasters.
    wings.dressing_skin(c, panels=(1000, 1500, 2000))
    rail_left, rail_right = wings.px(-13.6, 0)[0], wings.px(-6.4, 0)[0]
    c.fill(rect(rail_left - 20, 200, rail_right - rail_left + 40, 440, 14), wings.GLOOM, 0.18)
    c.line(rect(rail_left, 212, rail_right - rail_left, 416, 10), wings.GILT, 5, 0.8)
    c.tube(f"M{rail_left + 20} 300H{rail_right - 20}", WALNUT, 18, 3)
    glass_x = wings.px(8.8, 0)[0]
    c.fill(arch(glass_x - 150, 170, 300, 500, 120), wings.GLOOM, 0.3)
    c.solid(arch(glass_x - 130, 180, 260, 480, 110), light(GLASS, 0.1), 8, 3)
    c.line(arch(glass_x - 130, 180, 260, 480, 110), wings.GILT, 10)
    c.fill(f"M{glass_x - 90} 300L{glass_x - 30} 240V330L{glass_x - 90} 400Z", WHITE, 0.35)
    wings.lighting(c, wings.DRESSING_LIGHT)


@picture("rooms/e_2/hats.svg", 620, 260)
def hats(c):
    for i, kind in enumerate(PEGS):
        x = 110 + i * 200
        c.tube(f"M{x} 30V60", WALNUT, 12, 3)
        c.solid(circle(x, 30, 12), dark(WALNUT, 0.1), 3, 3)
        hat(c, kind, x, 150)


def tiles_lid(c, left, right, x, y, size):
    """The sewing box's lid inlaid with its two rings, as the board's mini plate shows them."""
    for ring, colours in ((-1, left), (1, right)):
        cx = x + ring * size * 1.6
        c.flat(circle(cx, y, size * 0.7), dark(PARCHMENT, 0.1), 2)
        for (dx, dy), colour in zip(((0, -1), (1, 0), (0, 1), (-1, 0)), colours):
            tx, ty = cx + dx * size * 0.75, y + dy * size * 0.75
            c.solid(rect(tx - size * 0.32, ty - size * 0.32, size * 0.64, size * 0.64, 4),
                    RED if colour == "red" else BLUE, 2, 2)
            c.symbol("heart" if colour == "red" else "drop", tx, ty, size * 0.4, WHITE)


def sewing_box(c, open_):
    c.shadow(140, 188, 124, 10)
    if open_:
        c.solid("M24 92L40 10H240L256 92Z", light(MAHOGANY, 0.1), 5)
        with c.at(140, 54, scale=(1, 0.7)):
            tiles_lid(c, ["red"] * 4, ["blue"] * 4, 0, 0, 26)
    c.solid(rect(20, 92, 240, 92, 12), MAHOGANY, 6)
    c.grain(30, 100, 220, 76, MAHOGANY)
    if open_:
        c.fill(rect(30, 92, 220, 20, 6), dark(MAHOGANY, 0.5))
        for x, colour in ((70, RED), (110, BLUE), (196, GREEN), (228, OCHRE)):
            c.solid(rect(x - 12, 80, 24, 26, 4), colour, 2, 2.5)
    else:
        c.solid(rect(16, 60, 248, 40, 12), light(MAHOGANY, 0.1), 5)
        with c.at(140, 80, scale=(1, 0.32)):
            tiles_lid(c, ["blue"] * 4, ["red"] * 4, 0, 0, 26)
    c.solid(rect(124, 132, 32, 20, 5), GOLD, 2, 2.5)


@picture("rooms/e_2/sewing_box.svg", 280, 200, open_=False)
@picture("rooms/e_2/sewing_box_open.svg", 280, 200, open_=True)
def sewing_box_picture(c, open_):
    sewing_box(c, open_)


def hatbox_lock(c, open_):
    c.shadow(160, 268, 140, 12)
    body = "M30 110V232Q30 256 160 256Q290 256 290 232V110Z"
    c.solid(body, "#e7b7c0", 6)
    c.fill("".join(rect(x, 112, 18, 138) for x in range(46, 280, 44)), WHITE, 0.35)
    c.solid(ellipse(160, 110, 130, 26), dark("#e7b7c0", 0.2), 3, 3, sunken=True)
    if open_:
        # The lid, pushed back and tilted, rests on the far side of the rim.
        with c.at(222, 84, -10):
            c.solid(ellipse(0, 0, 100, 22), "#d99aa8", 5, 3)
            c.solid("M-100 2Q-96-32 0-34Q96-32 100 2", "#d99aa8", 4, 3)
    else:
        c.solid("M26 104Q26 72 160 70Q294 72 294 104Q294 128 160 130Q26 128 26 104Z", "#d99aa8", 5)
        c.line("M160 70V130", PLUM, 10)
        c.solid("M160 70Q130 30 118 58Q126 74 160 70Q190 30 202 58Q194 74 160 70Z", PLUM, 3, 3)
    # The lock's plate on the front: two rows of three signed buttons.
    c.solid(rect(100, 150, 120, 68, 8), wings.GILT, 3, 3)
    for i, sign in enumerate(("star", "heart", "leaf", "drop", "moon", "bell")):
        x, y = 124 + (i % 3) * 36, 168 + (i // 3) * 32
        c.solid(circle(x, y, 13), CREAM, 2, 2, sunken=open_ and sign in ("drop", "heart", "leaf"))
        c.symbol(sign, x, y, 15, INK)


@picture("rooms/e_2/hatbox.svg", 340, 280, open_=False)
@picture("rooms/e_2/hatbox_open.svg", 340, 280, open_=True)
def hatbox_picture(c, open_):
    hatbox_lock(c, open_)


@picture("rooms/e_2/label.svg", 110, 70)
def label(c):
    """The maker's label on the hatbox: too small to read without a glass."""
    c.solid(rect(8, 8, 94, 54, 8), CREAM, 3, 3)
    c.line("M20 24H90M20 36H80M20 48H88", dark(CREAM, 0.45), 2)


@picture("rooms/e_2/label_big.svg", 820, 560)
def label_big(c):
    c.cast(ellipse(410, 280, 380, 250), 10)
    c.solid(ellipse(410, 280, 380, 250), dark(BRASS, 0.1), 10, 4)
    c.solid(ellipse(410, 280, 340, 214), light(GLASS, 0.55), 4, 3, sunken=True)
    c.solid(rect(150, 150, 520, 260, 16), CREAM, 4, 3)
    c.line("M190 190H630", dark(CREAM, 0.4), 4)
    for i, kind in enumerate(LABEL):
        hat(c, kind, 240 + i * 170, 300, ink=dark(PLUM, 0.2))
        if i:
            c.fill(f"M{155 + i * 170} 300l-18-12v24z", dark(PLUM, 0.2))
    c.line("M190 380H630", dark(CREAM, 0.4), 4)


def lock_plate(c, knob):
    """The cupboard's escutcheon, whose knob is missing: a bare square socket, or the knob fitted."""
    c.solid(rect(40, 14, 80, 92, 30), wings.GILT, 4, 3)
    if knob:
        c.solid(circle(80, 60, 26), BRASS, 3, 3)
        c.solid(circle(80, 60, 12), light(BRASS, 0.3), 2, 2)
    else:
        c.solid(rect(70, 50, 20, 20, 3), INK, 2, 2, sunken=True)


@picture("rooms/e_2/lock_plate.svg", 160, 120, knob=False)
@picture("rooms/e_2/lock_plate_knob.svg", 160, 120, knob=True)
def lock_plate_picture(c, knob):
    lock_plate(c, knob)


