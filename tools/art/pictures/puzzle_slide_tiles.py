"""The slide puzzle: a harbour cut into eight tiles that slide and turn in a tray of nine slots,
and the postcard of the whole harbour to go by."""

from kit import *
from pictures.prop_parts import slide_tray

TILE = 180


def harbour(c, ox=0, oy=0, scale=1):
    """The whole view, 540 across, drawn with its top left at (ox, oy)."""
    def at(x, y):
        return ox + x * scale, oy + y * scale

    def s(value):
        return value * scale

    c.fill(rect(*at(0, 0), s(540), s(540)), light(SKY, 0.3))
    c.solid(circle(*at(95, 90), s(52)), GOLD, None, s(4))
    c.symbol("sun", *at(95, 90), s(150), YELLOW)
    c.solid(circle(*at(95, 90), s(46)), GOLD, None, s(4))
    for x, y in ((300, 70), (420, 120)):
        c.solid(ellipse(*at(x, y), s(60), s(22)), WHITE, None, s(3))
    c.solid(polygon([at(0, 300), at(120, 190), at(250, 300)]), SAGE, None, s(4))
    c.solid(polygon([at(180, 300), at(330, 160), at(480, 300)]), GREEN, None, s(4))
    c.solid(rect(*at(360, 220), s(90), s(80)), CREAM, None, s(4))
    c.solid(polygon([at(348, 224), at(405, 170), at(462, 224)]), BRICK, None, s(4))
    c.solid(rect(*at(392, 256), s(26), s(44)), WALNUT, None, s(3))
    c.fill(rect(*at(0, 300), s(540), s(240)), BLUE)
    for row in range(4):
        y = 330 + 55 * row
        c.line("".join(f"M{at(x, y)[0]} {at(x, y)[1]}h{s(40)}" for x in range(20 + 30 * row, 540, 140)),
               light(BLUE, 0.45), s(5))
    c.solid(polygon([at(150, 420), at(330, 420), at(300, 470), at(180, 470)]), MAHOGANY, None, s(4))
    c.tube(f"M{at(240, 420)[0]} {at(240, 420)[1]}V{at(240, 320)[1]}", WALNUT, s(8), s(3))
    c.solid(polygon([at(248, 326), at(248, 410), at(320, 410)]), WHITE, None, s(4))
    c.solid(rect(*at(30, 470), s(80), s(40), s(8)), ORANGE, None, s(3))
    c.symbol("star", *at(475, 470), s(70), GOLD, s(3))


@picture("puzzles/slide_tiles/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 18), light(TEAL, 0.45), 8, sunken=True)
    c.line("".join(f"M{x} 16V684" for x in range(70, 1100, 90)), TEAL, 3, 0.3)
    c.solid(rect(50, 160, 320, 380, 12), WHITE, 6)
    harbour(c, 70, 180, 280 / 540)
    c.line(rect(70, 180, 280, 280), INK, 4)
    c.text("HARBOUR", 210, 505, 34)


slide_tray("slide_tiles", TEAL, 190)


def tile(c, number):
    row, col = divmod(number - 1, 3)
    harbour(c, 5 - TILE * col, 5 - TILE * row)
    c.line(rect(3, 3, TILE + 4, TILE + 4, 6), INK, 6)
    # The same rivet at every tile's top left tells which way up it is, but not where it goes.
    c.solid(circle(24, 24, 9), BRASS, None, 3)


for _number in range(1, 9):
    picture(f"puzzles/slide_tiles/tile_{_number}.svg", TILE + 10, TILE + 10, number=_number)(tile)
