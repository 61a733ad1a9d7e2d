"""The ant puzzle: a pantry shelf, its raiders, and the peppermint sprayer that sends them off."""

from kit import *

MINT = "#7cc9a5"
# Where the three ants sit on the board, as in puzzles/ants/board.json.
LUMPS = ((230, 230), (550, 330), (870, 210))


@picture("puzzles/ants/pantry.svg", 1100, 700)
def pantry(c):
    c.solid(rect(4, 4, 1092, 692, 14), dark(SKY, 0.12), 6, sunken=True)
    for row in range(6):
        for column in range(10):
            x, y = 14 + column * 107.5, 14 + row * 98
            tile = mix(WHITE, SKY, c.random.uniform(0.1, 0.35))
            c.solid(rect(x, y, 104, 94, 8), tile, 3, 0)
            if (row + column) % 2:
                c.symbol("diamond", x + 52, y + 47, 26, mix(tile, BLUE, 0.3))
    for x, y in LUMPS:
        for dx in (-85, 85):
            c.solid(f"M{x + dx - 10} {y + 76}h20v50q-20-10-20-50Z", IRON, 2, 3)
        ledge = rect(x - 135, y + 56, 270, 26, 8)
        c.cast(ledge)
        c.solid(ledge, OAK)
        c.solid(rect(x + 74, y + 8, 48, 48, 7), WHITE, 5, 3)
        c.solid(rect(x - 122, y + 28, 30, 28, 5), WHITE, 4, 3)
    c.solid(rect(4, 590, 1092, 106, 12), OAK)
    c.grain(24, 606, 1050, 70, OAK)


def draw_ant(c):
    """About the origin, 170 long and facing right."""
    for leg in ("M-4 8L-34 26L-46 50", "M4 10L2 30L-8 50", "M12 8L32 26L40 50"):
        c.line(leg, INK, 6)
    c.line("M52 -26Q52 -54 72 -56M42 -26Q34 -52 48 -64", INK, 4)
    c.solid(ellipse(-46, -2, 38, 28), BRICK)
    c.line("M-58 -26Q-66 -2 -58 23M-40 -28Q-48 -2 -40 25", dark(BRICK, 0.4), 3)
    c.solid(ellipse(4, 0, 21, 17), BRICK)
    c.solid(circle(46, -8, 25), BRICK)
    c.flat(circle(53, -13, 10), WHITE, 2.5)
    c.fill(circle(56, -12, 4.5), INK)
    c.line("M52 6Q60 8 65 2", INK, 3)


@picture("puzzles/ants/ant.svg", 190, 140)
def ant(c):
    with c.at(102, 72):
        draw_ant(c)


@picture("puzzles/ants/sights.svg", 220, 220)
def sights(c):
    c.fill(circle(110, 110, 84), WHITE, 0.18)
    c.tube(circle(110, 110, 84), RED, 10, 3)
    c.tube("M110 10V52M110 168V210M10 110H52M168 110H210", RED, 8, 3)


def draw_sprayer(c):
    """About the origin, 240 high with its nozzle up."""
    c.tube("M22 -52Q74 -60 78 -6", LEATHER, 8, 3)
    c.solid(ellipse(80, 26, 27, 36), RED)
    c.solid("M-9 -118H9L15 -66H-15Z", BRASS)
    c.solid("M-22 -44C-22 -14 -60 -14 -60 36V92Q-60 114 -38 114H38Q60 114 60 92V36C60 -14 22 -14 22 -44Z", MINT)
    c.solid(rect(-29, -70, 58, 30, 7), GOLD)
    c.flat(ellipse(0, 54, 38, 40), CREAM, 3)
    c.symbol("leaf", 0, 54, 54, GREEN, 2.5)
    c.shine("M-46 22Q-42 2 -28 -8", 6)


@picture("puzzles/ants/sprayer.svg", 240, 250)
def sprayer(c):
    with c.at(120, 126):
        draw_sprayer(c)


@picture("items/sprayer.svg", 130, 130)
def sprayer_item(c):
    with c.at(55, 66, scale=0.5):
        draw_sprayer(c)


@picture("puzzles/ants/trigger.svg", 170, 170)
def trigger(c):
    c.solid(circle(85, 85, 80), BRASS)
    c.solid(circle(85, 85, 64), RED)
    with c.at(80, 85, scale=0.4):
        draw_sprayer(c)


@picture("puzzles/ants/mist.svg", 80, 80)
def mist(c):
    c.glow(40, 40, 40, colour=MINT, opacity=0.9)
