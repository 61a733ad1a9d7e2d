"""The match-3 puzzle: a forager's sorting tray of six by five wells, and a jar that fills with
acorns. Each kind of find has a shape of its own, so that none is told apart by colour alone."""

from kit import *

# The wells, in pixels of the tray: 100 apart, the top left one's middle at (120, 150).
COLUMNS, ROWS, LEFT, TOP = 6, 5, 120, 150


@picture("puzzles/match3/tray.svg", 1100, 700)
def tray(c):
    c.solid(rect(4, 4, 1092, 692, 26), WALNUT, 12)
    c.grain(20, 20, 1060, 660, WALNUT)
    # The woven floor of the wells.
    c.solid(rect(50, 80, 640, 540, 22), PINE, 8, sunken=True)
    for row in range(11):
        y = 100 + 50 * row
        c.line(f"M66 {y}Q370 {y + 14} 674 {y}", dark(PINE, 0.3), 5, 0.6)
    for row in range(ROWS):
        for column in range(COLUMNS):
            x, y = LEFT + 100 * column, TOP + 100 * row
            c.solid(circle(x, y, 44), dark(PINE, 0.15), 4, 3, sunken=True)
    # The jar's shelf, and the acorn that it asks for.
    c.solid(rect(760, 80, 290, 540, 22), dark(WALNUT, 0.25), 6, sunken=True)
    c.solid(rect(800, 112, 210, 96, 14), CREAM, 4, 3)
    acorn(c, 860, 160, 0.55)
    c.text("6", 955, 160, 56)


@picture("puzzles/match3/jar.svg", 260, 380)
def jar(c):
    body = "M50 70H210Q240 70 240 110V330Q240 366 204 366H56Q20 366 20 330V110Q20 70 50 70Z"
    # See-through, so that the acorns gathered behind it show.
    c.fill(body, GLASS, 0.3)
    c.line(body, INK, 5)
    c.line("M44 110V320", WHITE, 8, 0.6)
    c.solid(rect(40, 20, 180, 56, 12), COPPER)
    for x in range(60, 210, 30):
        c.line(f"M{x} 28V68", dark(COPPER, 0.3), 3)


@picture("puzzles/match3/jar_fill.svg", 220, 300)
def jar_fill(c):
    c.fill(rect(0, 0, 220, 300, 24), mix(OAK, PINE, 0.4))
    for row in range(5):
        for column in range(3):
            acorn(c, 40 + 60 * column + 30 * (row % 2), 36 + 60 * row, 0.45)


def acorn(c, x, y, scale=1):
    with c.at(x, y, scale=scale):
        c.solid("M-30 -6Q-30 52 0 60Q30 52 30 -6Z", OAK)
        c.solid("M-38 -8Q-38 -38 0 -40Q38 -38 38 -8Z", WALNUT)
        for dx in (-20, 0, 20):
            c.line(f"M{dx - 10} -24L{dx + 10} -14", dark(WALNUT, 0.35), 3)
        c.tube("M0 -40Q4 -52 12 -56", WALNUT, 7, 3)


def leaf(c, x, y, scale=1):
    with c.at(x, y, turn=-20, scale=scale):
        c.solid("M0 -50C34 -26 34 26 0 50C-34 26 -34 -26 0 -50Z", GREEN)
        c.line("M0 -44V48", dark(GREEN, 0.45), 4)
        for dy in (-22, 0, 22):
            c.line(f"M0 {dy + 6}L18 {dy - 8}M0 {dy + 6}L-18 {dy - 8}", dark(GREEN, 0.45), 3)


def berries(c, x, y, scale=1):
    with c.at(x, y, scale=scale):
        c.tube("M0 -46Q-6 -26 -18 -12M0 -46Q8 -26 20 -10", FOREST, 5, 3)
        for bx, by in ((-18, 0), (20, 2), (0, 28)):
            c.solid(circle(bx, by, 20), RED)
            c.fill(circle(bx - 7, by - 7, 5), WHITE, 0.8)


def mushroom(c, x, y, scale=1):
    with c.at(x, y, scale=scale):
        c.solid(rect(-14, -6, 28, 54, 10), CREAM)
        c.solid("M-46 4Q-46 -48 0 -50Q46 -48 46 4Z", ORANGE)
        for dx, dy in ((-22, -16), (6, -32), (24, -10)):
            c.flat(circle(dx, dy, 7), WHITE, 2)


def pebble(c, x, y, lit, scale=1):
    with c.at(x, y, scale=scale):
        c.solid("M-42 20Q-48 -24 -6 -36Q40 -44 44 0Q46 36 4 40Q-36 44 -42 20Z", STONE if lit else dark(STONE, 0.35))
        c.line("M-20 -4L-4 8L14 -6", dark(STONE, 0.5), 4)
        if lit:
            c.fill(star(22, -20, 12, 4, 0.3), WHITE)


FINDS = {"acorn": acorn, "leaf": leaf, "berries": berries, "mushroom": mushroom}

for _name, _draw in FINDS.items():
    picture(f"puzzles/match3/{_name}.svg", 110, 120, draw=_draw)(lambda c, draw: draw(c, 55, 62, 0.9))


@picture("puzzles/match3/pebble.svg", 110, 110, lit=True)
@picture("puzzles/match3/pebble_dull.svg", 110, 110, lit=False)
def pebble_picture(c, lit):
    pebble(c, 55, 55, lit, 0.95)


@picture("puzzles/match3/ring.svg", 110, 110)
def ring(c):
    c.glow(55, 55, 54, colour=LAMPLIGHT, opacity=0.9)
    c.line(circle(55, 55, 46), GOLD, 6)


@picture("puzzles/match3/strand.svg", 16, 100)
def strand(c):
    c.tube("M8 4Q2 50 8 96", SAGE, 6, 2)
