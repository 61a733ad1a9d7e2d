"""What only the entrance hall and the kitchen have."""

from kit import *
from pictures import wings
from pictures.puzzle_ants import draw_ant

# The marks that the hall's umbrella stand, mirror and vase bear, in the order the letter draws
# those three; the clock's case opens on them.
HALL_CODE = ("bell", "moon", "star")


@picture("rooms/c_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def hall_backdrop(c):
    wings.entrance_hall(c)
    # The stair that climbs from the hall to the floor above, behind the coat stand and the palm.
    wood = wings.HALL_WOOD
    foot, head = (2380, 930), (3060, 360)
    for k in range(8):
        x, y = foot[0] + k * 85, foot[1] - k * 71
        wings.block(c, rect(x, y - 71, 90, 71 + k * 0), light(wood, 0.12), 4)
        c.fill(rect(x, y - 71, 90, 12), dark(wood, 0.2), 0.6)
    c.fill(f"M{foot[0]} {foot[1]}L{head[0]} {head[1]}V{foot[1]}Z", dark(wood, 0.35), 0.55)
    rail = f"M{foot[0] - 20} {foot[1] - 250}L{head[0]} {head[1] - 250}"
    for k in range(16):
        x = foot[0] + k * 43
        y = foot[1] - (x - foot[0]) * 71 / 85
        c.tube(f"M{x} {y - 30}V{y - 250}", light(wood, 0.2), 9, 2.5)
    c.tube(rail, wood, 22, 3)
    wings.block(c, rect(foot[0] - 44, foot[1] - 300, 48, 300, 6), wood, 6)
    c.solid(circle(foot[0] - 20, foot[1] - 312, 22), BRASS, 4, 3)
    wings.fade(c, 1240, 1130, 0.25)


@picture("rooms/c_3/envelope.svg", 720, 480)
def envelope(c):
    paper = rect(20, 20, 670, 430, 16)
    c.cast(paper, 14)
    c.solid(paper, PARCHMENT, outline=6)
    c.line("M28 442L290 220M682 442L420 220", dark(PARCHMENT), 5)
    c.solid("M24 26H686L380 286Q355 304 330 286Z", CREAM, 6, 6)
    c.solid(star(355, 280, 74, 12, 0.88), RED, outline=5)
    c.symbol("gear", 355, 280, 84, dark(RED, 0.35))
    c.fill(circle(355, 280, 14), RED)


def draw_grandfather_clock(c, x, y):
    c.flat(f"M{x - 30} {y - 36}h60v110h12v34h-84v-34h12Z", PARCHMENT, 5)
    c.flat(arch(x - 42, y - 112, 84, 84), PARCHMENT, 5)
    c.flat(circle(x, y - 68, 26), CREAM, 4)
    c.line(f"M{x} {y - 86}v18l12 7M{x} {y - 16}v52" + circle(x, y + 46, 11), INK, 4)


@picture("rooms/c_3/letter.svg", 900, 600)
def letter(c):
    paper = "M30 24L866 16L876 570L22 578Z"
    c.cast(paper, 14)
    c.solid(paper, CREAM, 8, 5)
    c.line("M28 205H868M26 395H872", dark(CREAM, 0.12), 3)
    for y, waves in ((72, 7), (118, 15), (508, 11)):
        c.line(f"M90 {y}q12-18 24 0" + "t24 0t24 0" * waves, dark(PARCHMENT, 0.4), 4)
    # The umbrella stand, the mirror and the vase of flowers, in their order: their marks open the clock.
    for i, thing in enumerate((umbrellas_sketch, mirror_sketch, vase_sketch)):
        x = 150 + 165 * i
        c.line(rect(x - 70, 225, 140, 160, 14), WALNUT, 5)
        thing(c, x, 305)
    c.symbol("arrow", 625, 305, 84, WALNUT)
    draw_grandfather_clock(c, 760, 305)


def umbrellas_sketch(c, x, y):
    c.flat(rect(x - 26, y - 10, 52, 66, 6), PARCHMENT, 5)
    c.line(f"M{x - 8} {y - 10}L{x - 14} {y - 58}q-4-14-16-6M{x + 10} {y - 10}L{x + 18} {y - 62}", INK, 5)
    c.fill(circle(x + 18, y - 66, 7), INK)


def mirror_sketch(c, x, y):
    c.flat(ellipse(x, y, 36, 54), PARCHMENT, 5)
    c.flat(ellipse(x, y, 24, 40), CREAM, 4)
    c.line(f"M{x - 10} {y + 8}L{x + 8} {y - 14}", INK, 3)


def vase_sketch(c, x, y):
    c.flat(f"M{x - 14} {y - 4}Q{x - 34} {y + 26} {x - 14} {y + 56}H{x + 14}Q{x + 34} {y + 26} {x + 14} {y - 4}Z", PARCHMENT, 5)
    for dx, dy in ((-20, -38), (0, -52), (20, -38)):
        c.line(f"M{x} {y - 4}L{x + dx} {y + dy}", INK, 3)
        c.flat(circle(x + dx, y + dy, 11), CREAM, 4)


@picture("rooms/c_3/mark_badge_bell.svg", 80, 80, mark="bell")
@picture("rooms/c_3/mark_badge_star.svg", 80, 80, mark="star")
def mark_badge(c, mark):
    """A brass badge with a mark, pinned on a thing of the hall."""
    c.solid(circle(40, 40, 32), BRASS, 4, 3)
    c.symbol(mark, 40, 40, 38, WALNUT)


@picture("rooms/c_3/mirror_moon.svg", 260, 380)
def mirror_moon(c):
    """The moon etched into the mirror's glass, which its mist hides."""
    c.symbol("moon", 130, 200, 110, light(GLASS, 0.5), 4)


@picture("rooms/c_3/mirror_mist.svg", 260, 380)
def mirror_mist(c):
    c.fill(ellipse(130, 200, 88, 136), "#e9e4dc", 0.92)
    for y in (110, 170, 230, 290):
        c.line(f"M70 {y}q30-14 60 0t60 0", WHITE, 10, 0.5)


@picture("rooms/c_3/niche_open.svg", 240, 200, marks=HALL_CODE)
@picture("rooms/c_3/niche.svg", 240, 200, marks=("sun",) * 3)
def niche(c, marks):
    c.solid(rect(6, 6, 228, 188, 12), WALNUT)
    c.solid(rect(24, 24, 192, 152, 8), BRASS, sunken=True)
    for i, mark in enumerate(marks):
        c.solid(rect(39 + 56 * i, 66, 50, 68, 8), CREAM, 4, 3, sunken=True)
        c.symbol(mark, 64 + 56 * i, 100, 34, WALNUT)
    for x in (40, 200):
        for y in (42, 158):
            c.screw(x, y, 7, GOLD)


def dial_mark(c, mark):
    c.symbol(mark, 70, 70, 120, GOLD, 4)


for _mark in ("sun", "star", "bell", "moon"):
    picture(f"rooms/c_3/mark_{_mark}.svg", 140, 140, mark=_mark)(dial_mark)


@picture("rooms/c_3/bolt.svg", 200, 70)
def bolt(c):
    bar = rect(8, 20, 182, 28, 12)
    c.cast(bar, 6)
    c.solid(bar, BRASS)
    c.line("".join(f"M{x} 24v8" for x in range(24, 130, 13)), dark(BRASS, 0.45), 3)
    c.solid(circle(158, 34, 22), GOLD)


def paw(c, x, y, turn):
    """One paw print in the dust, toes pointing along turn."""
    with c.at(x, y, turn, 0.8):
        c.fill(ellipse(0, 0, 11, 13), INK, 0.7)
        for k in (-1.2, -0.4, 0.4, 1.2):
            tx, ty = polar(0, 0, 19, k * 28)
            c.fill(circle(tx, ty, 5), INK, 0.7)


@picture("rooms/c_3/mat_dust.svg", 420, 120)
def mat_dust(c):
    """Where the doormat lay: a key's clean shape in the dust, and the cat's paws leading off it."""
    c.fill("M46 8H374L408 74H12Z", "#6f6256", 0.7)
    c.line("M46 8H374L408 74H12Z", INK, 3, 0.35)
    with c.at(220, 42, 0, 1.25):
        key = f"M28 -6V24h9V14h9V24h9V-6Z" + rect(-22, -6, 84, 12, 6) + circle(-38, 0, 17)
        c.fill(key, "#efe3c8", 0.95)
        c.line(key, INK, 2.5, 0.5)
    for k, (x, y) in enumerate(((110, 60), (72, 86), (36, 64), (8, 92))):
        paw(c, x, y, 180 + (12 if k % 2 else -12))


@picture("rooms/f_2/ant_trail.svg", 300, 300)
def ant_trail(c):
    c.solid(arch(196, 14, 70, 62), INK, 3, 3, sunken=True)
    for x, y, turn in ((50, 250, -20), (128, 200, -45), (186, 122, -60)):
        with c.at(x, y, turn, 0.48):
            draw_ant(c)


@picture("rooms/f_2/fuse_box.svg", 260, 240, shut=False)
@picture("rooms/f_2/fuse_box_shut.svg", 260, 240, shut=True)
@picture("rooms/f_2/fuse_box_lit.svg", 260, 240, shut=False, lit=True)
def fuse_box(c, shut, lit=False):
    case = rect(14, 34, 226, 190, 14)
    c.tube("M90 40V8M166 40V8", COPPER, 9, 3)
    c.cast(case)
    c.solid(case, STEEL)
    if shut:
        c.solid(rect(30, 50, 194, 158, 8), light(STEEL, 0.2))
        c.symbol("triangle", 127, 130, 128, YELLOW, 4)
        c.symbol("bolt", 127, 142, 58)
        return
    c.solid(rect(30, 50, 194, 158, 8), EBONY, sunken=True)
    for i in range(6):
        c.solid(rect(41 + 29 * i, 96, 25, 90, 5), BRASS, 2, 2.5)
        c.flat(rect(41 + 29 * i, 112, 25, 58), CREAM, 2.5)
        c.rivet(53 + 29 * i, 74, 8, GOLD)
        if lit:
            c.glow(53 + 29 * i, 141, 18, 40, LAMPLIGHT, 0.9)
            c.symbol("bolt", 53 + 29 * i, 141, 30, ORANGE, 2)


@picture("rooms/f_2/pie.svg", 170, 90)
def pie(c):
    c.solid("M14 48H156L142 82H28Z", STEEL)
    c.solid("M16 46Q85 -22 154 46Z", OCHRE)
    for x in range(20, 156, 16):
        c.solid(circle(x, 48, 10), PINE, 2, 2.5)
    c.line("M62 22L56 32M85 19V31M108 22L114 32", dark(RED), 4)
