"""What only the entrance hall and the kitchen have."""

from kit import *
from pictures.puzzle_ants import draw_ant

HALL_CODE = ("bell", "moon", "star")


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
    for i, mark in enumerate(HALL_CODE):
        x = 150 + 165 * i
        c.line(rect(x - 70, 225, 140, 160, 14), WALNUT, 5)
        c.symbol(mark, x, 305, 104, GOLD, 4)
    c.symbol("arrow", 625, 305, 84, WALNUT)
    draw_grandfather_clock(c, 760, 305)


def dial_mark(c, mark):
    c.symbol(mark, 70, 70, 120, GOLD, 4)


for _mark in ("sun", "star", "bell", "moon"):
    picture(f"rooms/c_3/mark_{_mark}.svg", 140, 140, mark=_mark)(dial_mark)


@picture("rooms/c_3/niche.svg", 240, 200)
def niche(c):
    c.solid(rect(6, 6, 228, 188, 12), WALNUT)
    c.solid(rect(24, 24, 192, 152, 8), BRASS, sunken=True)
    for i in range(3):
        c.solid(rect(39 + 56 * i, 66, 50, 68, 8), CREAM, 4, 3, sunken=True)
        c.symbol("sun", 64 + 56 * i, 100, 34, WALNUT)
    for x in (40, 200):
        for y in (42, 158):
            c.screw(x, y, 7, GOLD)


@picture("rooms/c_3/bolt.svg", 200, 70)
def bolt(c):
    bar = rect(8, 20, 182, 28, 12)
    c.cast(bar, 6)
    c.solid(bar, BRASS)
    c.line("".join(f"M{x} 24v8" for x in range(24, 130, 13)), dark(BRASS, 0.45), 3)
    c.solid(circle(158, 34, 22), GOLD)


@picture("rooms/f_2/ant_trail.svg", 300, 300)
def ant_trail(c):
    c.solid(arch(196, 14, 70, 62), INK, 3, 3, sunken=True)
    for x, y, turn in ((50, 250, -20), (128, 200, -45), (186, 122, -60)):
        with c.at(x, y, turn, 0.48):
            draw_ant(c)


@picture("rooms/f_2/fuse_box.svg", 260, 240, shut=False)
@picture("rooms/f_2/fuse_box_shut.svg", 260, 240, shut=True)
def fuse_box(c, shut):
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


@picture("rooms/f_2/pie.svg", 170, 90)
def pie(c):
    c.solid("M14 48H156L142 82H28Z", STEEL)
    c.solid("M16 46Q85 -22 154 46Z", OCHRE)
    for x in range(20, 156, 16):
        c.solid(circle(x, 48, 10), PINE, 2, 2.5)
    c.line("M62 22L56 32M85 19V31M108 22L114 32", dark(RED), 4)
