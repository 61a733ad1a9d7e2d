"""The picture board: six places, each under a letter of the library's card catalogue, whose drawer
of that letter bears the emblem of the tile that goes there."""

from kit import *
from pictures.items import fish

FOLDER = "puzzles/picture_board"
# The letter over each place, left to right, and the catalogue's drawers in the order of their
# letters, each with the emblem of the tile that its place wants (a bee for the honeycomb).
LETTERS = "DAFBEC"


def tile(draw):
    """Registers a tile; `draw` paints about its middle, within 46 px."""

    @picture(f"{FOLDER}/{draw.__name__}.svg", 124, 124)
    def whole(c):
        c.solid(rect(3, 3, 118, 118, 14), CREAM, 6, 3.5)
        with c.at(61, 61):
            draw(c)

    return draw


@tile
def bee(c):
    c.flat(ellipse(-8, -24, 13, 19), GLASS, 3)
    c.flat(ellipse(13, -22, 12, 17), GLASS, 3)
    c.solid(ellipse(4, 10, 33, 23), YELLOW, outline=3)
    c.line("M-2 -9V30M17 -7V27", INK, 8)
    c.line("M37 10H46M-34 -4Q-36 -18 -44 -20", INK, 3)
    c.fill(circle(-30, 8, 15), INK)
    c.fill(circle(-35, 4, 3.5), WHITE)


@tile
def cat(c):
    c.solid("M-36 -4L-34 -40L-12 -24H12L34 -40L36 -4C44 48 -44 48 -36 -4Z", ORANGE, outline=3)
    c.fill(ellipse(-15, -1, 4, 7) + ellipse(15, -1, 4, 7) + "M-6 10H6L0 17Z", INK)
    c.line("M0 17Q-6 26 -12 21M0 17Q6 26 12 21M-22 13H-47M-22 19L-44 27M22 13H47M22 19L44 27", INK, 2.5)


@tile
def bird(c):
    c.line("M-4 24V42h8M10 24V42h8", INK, 3)
    c.flat("M32 -24L48 -17L32 -11Z", ORANGE, 2.5)
    c.solid("M-46 -10L-6 -6C-4 -46 40 -40 35 -10C40 36 -30 42 -46 -10Z", BLUE, outline=3)
    c.flat("M-22 2Q0 -4 14 4Q0 28 -22 2Z", SKY, 2.5)
    c.fill(circle(21, -20, 3.5), INK)


@tile
def butterfly(c):
    for flip in (False, True):
        with c.at(flip=flip):
            c.solid("M0 2C44 0 42 46 16 38Q4 30 0 2Z", PLUM, outline=3)
            c.solid("M0 0C14 -50 60 -44 42 -8Q30 8 0 0Z", ROSE, outline=3)
            c.fill(circle(28, -18, 7), CREAM)
            c.line("M0 -18Q2 -34 10 -41", INK, 2.5)
    c.line("M0 -18V24", INK, 8)


@tile
def letter(c):
    c.solid(rect(-43, -29, 86, 60, 4), WHITE, 4, 3)
    c.line("M-42 -27L0 8L42 -27M-42 29L-12 -1M42 29L12 -1", INK, 2.5)
    c.flat(circle(0, 7, 9), RED, 2.5)


@tile
def guitar(c):
    with c.at(turn=40):
        c.solid("M0 -12C24 -12 18 6 17 11C40 56 -40 56 -17 11C-18 6 -24 -12 0 -12Z", OAK, outline=3)
        c.flat(rect(-4, -44, 8, 48), WALNUT, 2.5)
        c.flat(rect(-7, -57, 14, 16, 3), OAK, 2.5)
        c.fill(circle(0, 11, 8) + rect(-9, 28, 18, 5), INK)


@tile
def sun(c):
    c.symbol("sun", 0, 0, 90, GOLD, 3)
    c.flat(circle(0, 0, 22), YELLOW, 2.5)


@tile
def tooth(c):
    crown = "M0 -28C46 -54 42 0 28 14C26 50 12 46 8 22Q0 8 -8 22C-12 46 -26 50 -28 14C-42 0 -46 -54 0 -28Z"
    c.solid(crown, WHITE, 5, 3)


@tile
def lamp(c):
    c.tube("M0 0V34", BRASS, 7, 3)
    c.solid(rect(-22, 32, 44, 11, 5), BRASS, outline=3)
    c.solid("M-18 -42H18L36 2H-36Z", GREEN, outline=3)


def honeycomb(c):
    for x, y in ((0, 0), *(polar(0, 0, 31, 30 + 60 * i) for i in range(6))):
        c.solid(polygon(polar(x, y, 18, 60 * i) for i in range(6)), GOLD, 3, 2.5, sunken=True)


def postbox(c):
    c.solid(arch(-26, -46, 52, 86, 18), RED, outline=3)
    c.flat(rect(-32, 36, 64, 11, 3), EBONY, 3)
    c.flat(rect(-31, -30, 62, 8, 3), RED, 3)
    c.fill(rect(-16, -14, 32, 7, 2), INK)
    c.flat(rect(-14, 4, 28, 19), WHITE, 2)
    c.line("M-14 4L0 15L14 4", INK, 2)


def caterpillar(c):
    for x, y in ((-38, 18), (-22, 8), (-4, 4), (13, 12), (30, -4)):
        c.line(f"M{x - 4} {y}v21M{x + 5} {y}v21", INK, 3)
        c.solid(circle(x, y, 15), GREEN, outline=3)
    c.line("M26 -19L20 -33M35 -18L41 -32", INK, 3)
    c.fill(circle(35, -7, 3.5), INK)


def supper(c):
    c.flat(ellipse(0, 24, 50, 16), WHITE, 3)
    with c.at(0, 2, scale=0.8):
        fish(c)


def music(c):
    c.line("M-14 26V-26M30 16V-36", INK, 5)
    c.fill("M-16 -28L32 -40V-24L-16 -12Z" + ellipse(-27, 27, 15, 11) + ellipse(17, 17, 15, 11), INK)


def nest(c):
    for x, y in ((-20, -8), (20, -8), (0, -14)):
        c.solid(ellipse(x, y, 14, 19), GLASS, outline=3)
    c.solid("M-47 -2H47C44 48 -44 48 -47 -2Z", OAK, outline=3)
    c.line("M-52 4L10 16M-20 6L52 8M-36 24L38 16M-22 18L24 29", WALNUT, 3)


EMBLEMS = (honeycomb, postbox, caterpillar, supper, music, nest)
DRAWERS = sorted(zip(LETTERS, EMBLEMS))


@picture(f"{FOLDER}/board.svg", 1120, 680)
def board(c):
    c.solid(rect(40, 10, 1040, 420, 20), FOREST, 8, sunken=True)
    for place, letter in enumerate(LETTERS):
        x = 147.5 + 165 * place
        c.tube(f"M{x} 180V260", BRASS, 10, 3)
        c.solid(circle(x, 120, 76), BRASS)
        c.flat(circle(x, 120, 65), PARCHMENT, 3)
        c.text(letter, x, 120, 74, INK, 9)
        c.solid(rect(x - 74, 246, 148, 148, 18), BRASS)
        c.solid(rect(x - 62, 258, 124, 124, 12), EBONY, 6, 3, sunken=True)
    c.solid(rect(80, 472, 960, 176, 18), OAK)
    c.solid(rect(94, 486, 932, 148, 8), EBONY, 6, 3, sunken=True)


@picture(f"{FOLDER}/arrow.svg", 100, 150)
def arrow(c):
    c.solid(rect(6, 6, 88, 138, 22), BRASS)
    c.flat("M34 42L72 75L34 108Z", CREAM, 3.5)
