"""The toy theatre: bunting along the walls; the theatre with its curtains drawn or parted, its
footlights, the frog picture and the starry drop on its stage; the playbill that gives each mark its
animal; the switchboard of the stage lights; the ticket box.

The footlights' caps, from the left, give the order in which to join the drop's stars, each of
which carries the cap's mark beside it."""

from kit import *
from pictures import wings
from pictures.wing_n import CRAYON, MINT, PRIMROSE, SKIRTING, animal
from pictures.puzzle_frog_rings import PAD, WATER

BILL = (("heart", RED, "cat"), ("moon", YELLOW, "fish"), ("star", BLUE, "duck"))
# The footlights' caps from the left, the middle one on the bulb that the frog gives up.
CAPS = (("triangle", GREEN), ("circle", RED), ("square", BLUE), ("diamond", ORANGE), ("cross", PLUM))
# The drop's stars in the order to join them, in world units about the close-up's middle, as the
# room's constellation takes them.
DROP_STARS = ((1.2, 2.0), (-3.6, 1.2), (-1.2, -0.2), (3.4, 0.6), (-2.8, -2.2))


@picture("rooms/n_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "n")
    for start, end in ((0, 1000), (1000, 2000), (2000, 3000)):
        c.line(f"M{start} 250Q{(start + end) / 2} 340 {end} 250", dark(SKIRTING, 0.4), 3)
        for i in range(9):
            t = (i + 0.5) / 9
            x = start + (end - start) * t
            y = 250 + 90 * 4 * t * (1 - t) * 0.9
            c.solid(f"M{x - 22:.0f} {y:.0f}h44l-22 44z", CRAYON[i % 4], 2, 2)


@picture("rooms/n_5/theatre.svg", 760, 640)
def theatre(c):
    c.shadow(380, 626, 350, 14)
    c.solid(rect(20, 60, 720, 560, 16), RED, 8)
    c.solid(rect(90, 150, 580, 380, 8), dark(PLUM, 0.35), 4, sunken=True)
    c.solid("M10 70Q380 -20 750 70V110H10Z", GOLD, 6)
    c.text("ABC", 380, 70, 40, RED, 6)
    c.solid(rect(60, 520, 640, 40, 8), dark(GOLD, 0.1), 5)
    for x in (50, 710):
        c.solid(rect(x - 22, 110, 44, 420, 10), GOLD, 5, 3)


def curtain(c, x, flip):
    with c.at(x, 0, flip=flip):
        c.solid("M0 0H300Q280 200 300 380H0Z", dark(RED, 0.15), 5)
        c.line("M60 0Q50 190 60 380M130 0Q120 190 130 380M200 0Q190 190 200 380", dark(RED, 0.4), 5)


@picture("rooms/n_5/curtains.svg", 600, 390)
def curtains(c):
    curtain(c, 0, False)
    curtain(c, 600, True)
    c.solid(rect(270, 160, 60, 40, 10), GOLD, 3, 3)


@picture("rooms/n_5/curtains_open.svg", 600, 390)
def curtains_open(c):
    for x, flip in ((0, False), (600, True)):
        with c.at(x, 0, flip=flip):
            c.solid("M0 0H90Q130 200 70 380H0Z", dark(RED, 0.15), 5)
            c.tube("M20 200Q60 190 100 210", GOLD, 10, 3)


def frog_picture(c, upright):
    c.solid(rect(10, 10, 180, 180, 10), GOLD, 4, 3)
    with c.at(100, 100, 0 if upright else 70):
        c.line(circle(0, 0, 70), WATER, 30)
        c.solid("M-8 -86H8L0 -72Z", WHITE, outline=2)
    with c.at(100, 100, 0 if upright else 120):
        c.line(circle(0, 0, 45), PAD, 26)
        c.fill(circle(0, -45, 8), ROSE)
    with c.at(100, 100, 0 if upright else -60):
        c.solid(circle(0, 0, 28), light(PAD, 0.15), 3, 2)
        for x in (-11, 11):
            c.fill(circle(x, -10, 6), WHITE)
            c.fill(circle(x, -9, 3), INK)
        c.line("M-12 8Q0 16 12 8", INK, 3)


@picture("rooms/n_5/frog_picture.svg", 200, 200)
def frog_picture_start(c):
    frog_picture(c, False)


@picture("rooms/n_5/frog_picture_done.svg", 200, 200)
def frog_picture_done(c):
    frog_picture(c, True)


def sky(c, lit, done):
    c.solid(rect(8, 8, 244, 144, 8), MIDNIGHT if lit else dark(MIDNIGHT, 0.5), 4, 3)
    # The close-up's stars, drawn small, so that the drop looks the same near and far.
    stars = [(130 + 22 * x, 80 - 20 * y) for x, y in DROP_STARS]
    if done:
        c.line(polyline(stars), light(GOLD, 0.3), 3)
    for x, y in stars:
        c.fill(star(x, y, 12), GOLD if lit else dark(GOLD, 0.5))


for name, lit, done in (("sky", False, False), ("sky_lit", True, False), ("sky_done", True, True)):
    @picture(f"rooms/n_5/{name}.svg", 260, 160)
    def sky_picture(c, lit=lit, done=done):
        sky(c, lit, done)


@picture("rooms/n_5/footlights.svg", 560, 100)
@picture("rooms/n_5/footlights_lit.svg", 560, 100, lit=True)
def footlights(c, lit=False):
    """The row of footlights, each bulb under a coloured cap with a white mark; unlit, the middle
    socket is empty."""
    c.solid(rect(10, 62, 540, 30, 8), dark(GOLD, 0.2), 4, 3)
    for i, (mark, colour) in enumerate(CAPS):
        x = 60 + i * 110
        if i == 2 and not lit:
            c.solid(ellipse(x, 62, 26, 14), EBONY, 3, 2, sunken=True)
            continue
        if lit:
            c.glow(x, 44, 62, 46, LAMPLIGHT, 0.8)
        c.solid(f"M{x - 40} 66V40A40 36 0 0 1 {x + 40} 40V66Z", colour if lit else dark(colour, 0.25), 4, 2)
        c.symbol(mark, x, 42, 40, WHITE)


@picture("rooms/n_5/drop.svg", 1100, 700)
def drop(c):
    """The starry drop as its close-up shows it: no chart, and beside each star the mark of its
    footlight."""
    c.solid(rect(4, 4, 1092, 692, 20), MIDNIGHT, 10, sunken=True)
    for i in range(50):
        x, y = c.random.uniform(30, 1070), c.random.uniform(30, 670)
        c.fill(circle(x, y, c.random.uniform(1.5, 3.5)), LAMPLIGHT, 0.5)
    for (x, y), (mark, colour) in zip(DROP_STARS, CAPS):
        u, v = 550 + 100 * x + 70, 350 - 100 * y + 50
        c.solid(circle(u, v, 30), colour, 4, 3)
        c.symbol(mark, u, v, 32, WHITE)


@picture("rooms/n_5/switchboard.svg", 260, 300)
@picture("rooms/n_5/switchboard_done.svg", 260, 300, done=True)
def switchboard(c, done=False):
    c.shadow(130, 290, 100, 8)
    c.tube("M130 200V280", dark(OAK, 0.3), 16, 4)
    c.solid("M80 280H180L170 292H90Z", OAK, 3, 3)
    c.solid(rect(20, 20, 220, 180, 14), OAK, 5)
    for i, (mark, colour, beast) in enumerate(BILL):
        y = 60 + i * 50
        c.solid(circle(190, y, 18), BRASS, 3, 2)
        if done:
            c.tube(f"M50 {y}Q120 {y + 20} 176 {y}", colour, 8, 3)
        else:
            c.tube(f"M40 {y}Q70 {y - 20} 100 {y}", colour, 8, 3)
        # Each lead's sign on the board where it is fixed, as on the close-up's plugs.
        c.solid(circle(36, y, 13), colour, outline=2.5)
        c.symbol(mark, 36, y, 15, WHITE)


def bill(c, x, y, scale):
    with c.at(x, y, scale=scale):
        c.solid(rect(0, 0, 300, 380, 10), CREAM, 5)
        c.solid(rect(20, 20, 260, 60, 8), RED, 3, 3)
        c.text("ABC", 150, 50, 34, WHITE, 5)
        for i, (mark, colour, beast) in enumerate(BILL):
            yy = 130 + i * 90
            c.symbol(mark, 80, yy, 60, colour, 3)
            c.line(f"M125 {yy}H165", INK, 4)
            c.solid(f"M160 {yy - 10}L178 {yy}L160 {yy + 10}Z", INK, outline=0)
            animal(c, beast, 225, yy, 0.9, dark(colour, 0.1), 3)


@picture("rooms/n_5/playbill.svg", 240, 300)
def playbill(c):
    c.cast(rect(10, 10, 220, 280, 6), 10)
    bill(c, 10, 10, 220 / 300)


@picture("rooms/n_5/playbill_big.svg", 420, 520)
def playbill_big(c):
    bill(c, 30, 20, 1.25)


@picture("rooms/n_5/ticket_box.svg", 300, 320)
@picture("rooms/n_5/ticket_box_open.svg", 300, 320, opened=True)
def ticket_box(c, opened=False):
    c.shadow(150, 310, 130, 10)
    c.solid(rect(20, 60, 260, 240, 14), GOLD, 6)
    c.solid("M10 70Q150 0 290 70Z", RED, 5)
    if opened:
        c.solid(rect(60, 120, 180, 120, 8), dark(PLUM, 0.4), 4, sunken=True)
    else:
        c.solid(rect(60, 120, 180, 120, 8), light(SKY, 0.3), 4, 3)
        c.line("M80 140L120 220M140 140L180 220", WHITE, 4, 0.6)
    c.solid(rect(110, 256, 80, 24, 6), dark(GOLD, 0.3), 3, 2)
