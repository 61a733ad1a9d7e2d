"""The boudoir: a garden trellis on the walls, a glass cabinet shut by a ring of letters, a reading
stand for a picture book, and a folding screen before the wall safe. Draw it with
tools/art/draw.py rooms/e_5/ and commit both."""

from kit import *
from pictures import wings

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


def trellis(c, left, right, top, bottom):
    c.fill(rect(left, top, right - left, bottom - top), dark(wings.PLUM_WALL, 0.2))
    c.line(lattice(left, right, top, bottom, 70), light(wings.GILT, 0.1), 5, 0.55)
    for x, y in ((left + 60, top + 80), (left + 240, top + 210), (right - 90, top + 130), (left + 150, bottom - 90),
                 (right - 200, bottom - 160)):
        c.fill(ellipse(x - 16, y + 8, 18, 10) + ellipse(x + 18, y + 6, 16, 9), LEAF, 0.8)
        c.solid(circle(x, y, 15), ROSE, 2, 2)
    c.line(rect(left, top, right - left, bottom - top, 8), wings.GILT, 8)


@picture("rooms/e_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    # Where the panels would be, two gilt trellises climbed by roses: one behind the cabinet, one
    # behind the screen.
    wings.dressing_skin(c, panels=(1000, 1500))
    trellis(c, 120, 720, 200, 660)
    trellis(c, 2020, 2700, 200, 660)
    wings.lighting(c, wings.DRESSING_LIGHT)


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


def tree(c, x, y, s):
    with c.at(x, y, scale=s):
        c.tube("M0 30V-4", WALNUT, 9, 3)
        c.solid(circle(0, -22, 28), FOREST, None, 3)


def cloud(c, x, y, s):
    with c.at(x, y, scale=s):
        c.solid("M-44 18a20 20 0 0 1 10-36a30 30 0 0 1 56-6a22 22 0 0 1 30 42Z", WHITE, 5, 3)


def rainbow_band(c, x, y, s):
    """One band of a rainbow: the plate asks how many there are."""
    with c.at(x, y, scale=s):
        c.line(arc(0, 26, 44, 180, 360), INK, 16)
        c.line(arc(0, 26, 44, 180, 360), light(RED, 0.25), 10)


@picture("rooms/e_5/safe_labels.svg", 600, 130)
def safe_labels(c):
    """The plates over the safe's three wheels: a tree, a cloud and a band of the rainbow."""
    # Each sized and set to stay on its plate: the cloud is the widest, the tree the tallest.
    for x, (draw, y, size) in zip((125, 300, 475), ((tree, 78, 1), (cloud, 70, 0.85), (rainbow_band, 70, 1.1))):
        c.solid(rect(x - 56, 12, 112, 106, 16), CREAM, 4, 3)
        draw(c, x, y, size)
