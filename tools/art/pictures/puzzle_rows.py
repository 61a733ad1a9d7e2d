"""The boards whose parts are swapped in a row: the toy car, the picture book and the bookshelf."""

from kit import *


def strips(folder, count, width, height, draw, trim):
    """Cuts one wide picture into parts; whatever falls outside a part's canvas is not seen."""

    def part(c, index):
        with c.at(-index * width):
            draw(c)
        trim(c, index)

    for index in range(count):
        picture(f"puzzles/{folder}/part_{index}.svg", width, height, index=index)(part)


def wheel(c, x, y, radius):
    c.solid(circle(x, y, radius), EBONY)
    c.flat(circle(x, y, radius * 0.66), CREAM, 3)
    for angle in range(0, 180, 30):
        c.line(polyline(polar(x, y, radius * r, angle) for r in (-0.62, 0.62)), OAK, 6)
    c.solid(circle(x, y, radius * 0.22), BRASS)


def car(c):
    """900 x 440, on its wheels at the bottom edge."""
    c.solid(rect(6, 190, 92, 104, 14), LEATHER)
    c.line("M34 192V292M70 192V292", BRASS, 7)
    c.solid("M150 190L176 52Q180 34 202 34H500Q522 34 530 56L574 190Z", CREAM)
    c.solid(rect(150, 14, 404, 34, 16), FOREST)
    for pane in ("M196 172L212 70H336V172Z", "M380 172V70H498L532 172Z"):
        c.solid(pane, SKY, 6, 3, sunken=True)
    c.shine("M236 150L280 88M404 150L446 88", 8)
    c.solid("M84 340V226Q84 184 130 184H590L792 202Q824 206 824 240V340Z", RED, 16)
    c.line("M88 222H590L820 236", GOLD, 7)
    c.line("M372 190V310Q372 324 388 324H520Q540 324 540 300V190", dark(RED, 0.5), 4)
    c.tube("M392 250H428", BRASS, 8, 3)
    c.line("".join(f"M{x} 246v30" for x in range(590, 700, 22)), dark(RED, 0.5), 6)
    c.solid(rect(806, 190, 40, 150, 14), BRASS)
    c.solid(circle(826, 174, 14), GOLD)
    c.solid("M842 246Q850 214 884 212V282Q850 280 842 246Z", BRASS)
    c.flat(ellipse(884, 247, 10, 35), LAMPLIGHT, 3)
    c.tube("M16 334H100M810 334H884", STEEL, 16)
    c.tube(f"{arc(232, 352, 104, 185, 355)}H606{arc(710, 352, 104, 185, 355).replace('M', 'L')}", FOREST, 20)
    for x in (232, 710):
        wheel(c, x, 352, 84)


def sawn_edges(c, index):
    # Every block is sawn square from top to bottom, so that where one ends shows even where the
    # car's picture runs on across the cut: a dark kerf at each side, with the lit edge inside it.
    for x, inside in ((3, 9), (177, 171)):
        c.line(f"M{inside} 4V436", WHITE, 4, 0.45)
        c.line(f"M{x} 0V440", INK, 5, 0.85)


strips("car_toy", 5, 180, 440, car, sawn_edges)


@picture("puzzles/car_toy/backing.svg", 1100, 700)
def toy_box(c):
    c.solid(rect(4, 4, 1092, 692, 16), light(SAGE, 0.35), 10, sunken=True)
    for x in range(60, 1060, 110):
        c.fill(rect(x, 16, 44, 590), CREAM, 0.3)
    c.line("M16 30Q550 120 1084 30", WALNUT, 4)
    for i in range(13):
        t = (i + 1) / 14
        with c.at(16 + 1068 * t, 30 + 180 * t * (1 - t), turn=9 - 18 * t):
            c.solid("M-26 0H26L0 54Z", (RED, GOLD, BLUE, CREAM)[i % 4], 4, 3)
    c.solid(rect(40, 602, 1020, 70, 12), PINE)
    c.grain(56, 612, 988, 50, PINE)
    for slot in range(5):
        c.rivet(190 + 180 * slot, 638, 9)


def balloon_flight(c):
    """910 x 520. The rainbow and the hills run through every strip."""
    c.fill(rect(0, 0, 910, 520), c.linear(0, 0, 0, 420, SKY, CREAM))
    c.symbol("sun", 112, 92, 140, GOLD, 3)
    for band, colour in enumerate((RED, ORANGE, YELLOW, GREEN, BLUE)):
        c.line(arc(700, 900, 850 - band * 16, 200, 300), light(colour, 0.25), 17)
    for x, y in ((262, 70), (792, 190)):
        c.solid(f"M{x - 70} {y + 24}a26 26 0 0 1 14 -48a40 40 0 0 1 74 -8a30 30 0 0 1 42 56Z", WHITE, 8, 3)
    c.solid("M-20 400L120 300L230 380L380 330L560 400L790 270L930 350V540H-20Z", mix(BLUE, STONE, 0.55), 10, 3)
    c.solid("M-20 380Q200 370 400 430T930 400V540H-20Z", SAGE, 8, 3)
    c.solid("M-20 500Q300 440 560 470T930 490V540H-20Z", GREEN, 8, 3)
    c.solid(rect(206, 384, 110, 72), CREAM, 6, 3)
    c.solid("M190 388L261 330L332 388Z", BRICK, 6, 3)
    c.flat(arch(246, 412, 28, 44), WALNUT, 3)
    for x, y in ((60, 440), (650, 452), (778, 462), (850, 476)):
        c.tube(f"M{x} {y}v-30", WALNUT, 9, 3)
        c.solid(circle(x, y - 52, 33), FOREST, None, 3)
    c.line("M478 290L498 350M562 290L542 350", INK, 3)
    for half, colour in ((128, RED), (86, CREAM), (38, RED)):
        neck, bulge = half * 0.34, half * 1.32
        shape = f"M{520 - neck} 292C{520 - bulge} 190 {520 - bulge} 44 520 44C{520 + bulge} 44 {520 + bulge} 190 {520 + neck} 292Z"
        c.solid(shape, colour, 8, 3)
    c.solid(rect(490, 342, 60, 44, 8), OAK, None, 3)


strips("picture_book", 7, 130, 520, balloon_flight, lambda c, index: c.line(rect(1, 1, 128, 518), WALNUT, 3))


@picture("puzzles/picture_book/backing.svg", 1100, 700)
def open_book(c):
    c.solid(rect(4, 20, 1092, 672, 20), PLUM)
    for flip in (False, True):
        with c.at(550, 0, flip=flip):
            for drop, paper in ((20, LINEN), (10, PARCHMENT), (0, CREAM)):
                c.flat(f"M0 {44 + drop}Q200 {drop} {506 + drop} {24 + drop}V{646 + drop}Q200 {628 + drop} 0 {660 + drop}Z", paper, 3)
    c.solid("M560 650H600V698L580 684L560 698Z", RED, 4, 3)
    c.flat(rect(83, 68, 934, 544, 6), GOLD, 3)
    c.flat(rect(95, 80, 910, 520), dark(PARCHMENT), 2)


def book(c, index, letter, colour):
    top = 190 - 26 * index
    c.solid(rect(3, top, 104, 517 - top, 12), colour, 14)
    for y in (top + 26, top + 42, 476, 492):
        c.line(f"M10 {y}H100", GOLD, 5)
    c.flat(rect(19, 300, 72, 96, 10), CREAM, 3)
    c.text(letter, 55, 348, 54)
    c.symbol("diamond", 55, 436, 34, GOLD)
    for y in range(272, top + 60, -40):
        c.fill(circle(55, y, 6), GOLD)


for _index, _book in enumerate(zip("LATCHKEY", (RED, FOREST, OCHRE, BLUE, PLUM, TEAL, BRICK, MIDNIGHT))):
    picture(f"puzzles/bookshelf/part_{_index}.svg", 110, 520, index=_index, letter=_book[0], colour=_book[1])(book)


@picture("puzzles/bookshelf/backing.svg", 1100, 700)
def shelf(c):
    c.solid(rect(4, 4, 1092, 692, 12), dark(WALNUT, 0.4), 18, sunken=True)
    c.grain(30, 30, 1040, 580, dark(WALNUT, 0.4), vertical=True, spacing=40)
    # The inlay climbs as the books should.
    c.line("M110 270" + "h110v-26" * 7 + "h110", BRASS, 5, 0.8)
    for flip in (False, True):
        with c.at(550, 620, flip=flip):
            c.solid("M442 0V-190Q462 -190 466 -150Q474 -40 530 -24V0Z", BRASS)
    c.solid(rect(4, 618, 1092, 78, 8), OAK)
    c.grain(20, 630, 1060, 54, OAK)
    # Each place is numbered on the shelf's edge, under the middle of its book.
    for place in range(8):
        c.solid(rect(141 + place * 110, 632, 48, 50, 6), CREAM, 3, 2.5)
        c.text(str(place + 1), 165 + place * 110, 657, 34, INK, 4.5)
