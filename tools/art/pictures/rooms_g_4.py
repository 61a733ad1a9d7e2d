"""The library: a brass ladder rail under the cornice with its ladder, the
picture board with the card catalogue that names its pictures, an orrery, and the shelf of books that the cuckoo's hour picks from.

Draw it with tools/art/draw.py rooms/g_4/ and commit both."""

from kit import *
from pictures import clocks, fittings, furnishings, furniture, ornaments, puzzle_orbits, puzzle_picture_board, wings
from pictures.prop_parts import swung_door

# The plaque by the cuckoo clock gives a book for each hour; the clock, once wound, tells the hour.
HOURS = ((1, "moon"), (2, "bell"), (3, "star"), (4, "sun"))
# The almanac gives each planet of the orrery, by its index, the sign of the rim towards which it
# stands tonight; it lists them outer first.
ALMANAC = tuple((index, puzzle_orbits.RIM[(mark // 45) % 8]) for index, (_, mark) in enumerate(puzzle_orbits.ORBITS))[::-1]
# The books on the shelf, left to right, with their colours.
BOOKS = (("star", BRICK), ("sun", FOREST), ("moon", MIDNIGHT), ("bell", PLUM))


@picture("rooms/g_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    wood = wings.STUDY_WOOD
    # The rail that a library ladder once ran along, on brackets.
    c.tube(f"M0 206H{wings.WIDTH}", dark(BRASS, 0.1), 12)
    for x in range(150, wings.WIDTH, 300):
        c.solid(f"M{x - 10} 198h20v26l-10 10l-10-10Z", dark(BRASS, 0.2), 3, 3)
    # The library ladder, hooked on the rail and leaning over the reading corner.
    lx = wings.px(11.4, 0)[0]
    for x in (lx - 60, lx + 60):
        c.tube(f"M{x} 206L{x + 40} {wings.FLOOR + 20}", dark(wood, 0.05), 16)
    for i in range(1, 9):
        t = i / 9
        y = 206 + (wings.FLOOR + 20 - 206) * t
        c.tube(f"M{lx - 60 + 40 * t} {y}H{lx + 60 + 40 * t}", light(wood, 0.1), 10)
    for x in (lx - 60, lx + 60):
        c.solid(f"M{x - 12} 196h24v22h-24Z", BRASS, 3, 3)
    wings.lighting(c)


@picture("rooms/g_4/wall_board.svg", 400, 270)
def wall_board(c):
    c.cast(rect(8, 8, 378, 246, 12))
    c.solid(rect(8, 8, 378, 246, 12), WALNUT)
    with c.at(12, 20, scale=0.33):
        puzzle_picture_board.board(c)


@picture("rooms/g_4/wall_board_done.svg", 400, 270)
def wall_board_done(c):
    """Each place holds its tile, over the board as it hangs."""
    faces = (puzzle_picture_board.bee, puzzle_picture_board.letter, puzzle_picture_board.butterfly,
             puzzle_picture_board.cat, puzzle_picture_board.guitar, puzzle_picture_board.bird)
    for place, face in enumerate(faces):
        with c.at(12 + (147.5 + 165 * place) * 0.33, 20 + 320 * 0.33, scale=0.33):
            c.solid(rect(-59, -59, 118, 118, 14), CREAM, 6, 5)
            face(c)


@picture("rooms/g_4/tiles.svg", 130, 130)
def tiles(c):
    faces = ((44, 48, -14, puzzle_picture_board.bird), (84, 82, 10, puzzle_picture_board.bee))
    for x, y, turn, face in faces:
        with c.at(x, y, turn, 0.6):
            c.solid(rect(-59, -59, 118, 118, 14), CREAM, 6, 5)
            face(c)


@picture("rooms/g_4/hours.svg", 420, 170)
def hours(c):
    """A brass plaque engraved with the hours in numerals, each over the sign of its book."""
    plate = rect(8, 8, 404, 154, 16)
    c.cast(plate, 8)
    c.solid(plate, dark(BRASS, 0.1), 5)
    c.line(rect(20, 20, 380, 130, 10), dark(BRASS, 0.45), 3)
    for i, (hour, mark) in enumerate(HOURS):
        x = 60 + 100 * i
        c.text(("I", "II", "III", "IV")[hour - 1], x, 58, 36, dark(BRASS, 0.6), weight=6)
        c.line(f"M{x - 26} 90H{x + 26}", dark(BRASS, 0.45), 3)
        c.solid(rect(x - 18, 100, 36, 42, 4), dark(EBONY, 0.1), 2, 2.5)
        c.symbol(mark, x, 121, 26, GOLD)


def book(c, mark, colour):
    c.solid(rect(10, 10, 70, 200, 6), colour, 5, 3)
    c.line("M18 26h54M18 194h54", GOLD, 3, 0.8)
    c.symbol(mark, 45, 110, 40, GOLD, 2)


for _mark, _colour in BOOKS:
    @picture(f"rooms/g_4/book_{_mark}.svg", 90, 220)
    def _book(c, mark=_mark, colour=_colour):
        book(c, mark, colour)


@picture("rooms/g_4/book_shelf.svg", 420, 60)
def book_shelf(c):
    c.cast(rect(10, 10, 400, 26, 4), 6)
    c.solid(rect(10, 10, 400, 26, 4), dark(MAHOGANY, 0.1), 4, 3)
    for x in (60, 360):
        c.solid(f"M{x - 12} 36h24v12l-12 8l-12-8Z", BRASS, 2, 2.5)


@picture("rooms/g_4/orrery.svg", 380, 360)
@picture("rooms/g_4/orrery_solved.svg", 380, 360, solved=True)
def orrery(c, solved=False):
    """The orrery of the orbits, its planets anywhere, or each where the almanac puts it."""
    c.shadow(190, 352, 120, 8)
    c.solid("M130 350L160 250H220L250 350Z", WALNUT, 5, 3)
    c.tube("M190 250V206", BRASS, 14)
    with c.at(190, 104, scale=(1, 0.55)):
        for radius, _ in puzzle_orbits.ORBITS:
            c.line(circle(0, 0, radius * 0.58), dark(BRASS, 0.1), 6)
    offsets = (90, 135, 45) if not solved else (0, 0, 0)
    for (radius, mark), colour, offset in zip(puzzle_orbits.ORBITS, puzzle_orbits.PLANETS, offsets):
        x, y = polar(0, 0, radius * 0.58, -(mark + offset))
        c.solid(circle(190 + x, 104 + y * 0.55, 14), colour, 3, 3)
    c.solid(circle(190, 104, 24), GOLD, 4, 3)
    if solved:
        c.glow(190, 104, 150, 90, GOLD, 0.35)


@picture("rooms/g_4/almanac.svg", 200, 110)
def almanac(c):
    """The almanac lying open on the desk."""
    c.shadow(100, 98, 86, 7)
    c.solid("M14 88L34 22H166L186 88Z", dark(BLUE, 0.2), 5)
    c.solid("M22 82L40 18H100V84Z", PARCHMENT, outline=3)
    c.solid("M100 18H160L178 82L100 84Z", PARCHMENT, outline=3)
    c.solid(circle(68, 50, 14), GOLD, outline=2)
    c.line(ellipse(68, 50, 26, 22), dark(PARCHMENT, 0.4), 2)
    for y in (34, 50, 66):
        c.line(f"M116 {y}H{158 + (y - 34) * 0.25}", dark(PARCHMENT, 0.45), 3)


@picture("rooms/g_4/almanac_big.svg", 1000, 600)
def almanac_big(c):
    """The almanac's page for tonight: the orrery's three planets, each beside the sign of the rim
    towards which it stands."""
    c.solid(rect(20, 20, 960, 560, 16), PARCHMENT, 8)
    c.line("M500 30V570", dark(PARCHMENT, 0.3), 4)
    c.fill(rect(496, 30, 8, 540), dark(PARCHMENT, 0.15))
    # The left page: the sun and its three orbits, as the orrery has them.
    for radius, _ in puzzle_orbits.ORBITS:
        c.line(circle(260, 300, radius * 0.7), dark(PARCHMENT, 0.4), 4)
    c.symbol("sun", 260, 300, 80, GOLD, 3)
    # The right page: a planet, an arrow, a sign.
    for row, (index, sign) in enumerate(ALMANAC):
        y = 130 + row * 170
        with c.at(560, y - 60, scale=1.2):
            puzzle_orbits.planet(c, index)
        c.line(f"M{700} {y}H{790}M{778} {y - 12}L{792} {y}L{778} {y + 12}", dark(PARCHMENT, 0.55), 5)
        c.solid(circle(860, y, 60), MIDNIGHT, outline=4)
        c.symbol(sign, 860, y, 70, GOLD)


@picture("rooms/g_4/bookcase_swung.svg", 460, 740)
def bookcase_swung(c):
    """The bookcase swung out on its left hinge, seen edge on, over the bookcase's own canvas."""
    side = "M36 44L112 70V690L36 712Z"
    c.cast(side, 10)
    c.solid(side, dark(WALNUT, 0.1), 6, 4)
    c.solid("M16 16L132 46V74L16 44Z", light(WALNUT, 0.1), 4, 3)
    c.solid("M24 686L120 676V716L24 724Z", dark(WALNUT, 0.2), 3, 3)
    for y in (214, 368, 522):
        c.line(f"M44 {y + 4}L104 {y + 14}", dark(WALNUT, 0.35), 6)
    c.grain(48, 90, 56, 560, WALNUT, True, 16, 0.3)


def catalogue_card(c, x, y, w, h, letter, emblem):
    """A drawer's brass card holder, its card lettered on the left and drawn on the right."""
    c.solid(rect(x, y, w, h, h / 8), BRASS, h / 12, 2)
    c.flat(rect(x + h / 10, y + h / 10, w - h / 5, h * 0.8, h / 16), PARCHMENT, 1.5)
    c.text(letter, x + w * 0.28, y + h / 2, h * 0.5, INK, h / 14)
    c.line(f"M{x + w / 2} {y + h * 0.2}V{y + h * 0.8}", dark(PARCHMENT, 0.3), h / 40)
    with c.at(x + w * 0.72, y + h / 2, scale=h / 130):
        emblem(c)


@picture("rooms/g_4/card_catalogue.svg", 260, 360)
def card_catalogue(c):
    """The library's card catalogue: a chest of six drawers on turned legs, each drawer with a pull
    and a brass card holder of its letter and emblem."""
    c.shadow(130, 350, 118, 9)
    for x in (34, 210):
        c.solid(rect(x, 280, 16, 64, 5), dark(WALNUT, 0.15), 4)
    c.cast(rect(16, 60, 228, 226, 10))
    c.solid(rect(16, 60, 228, 226, 10), WALNUT, 6)
    c.solid(rect(8, 48, 244, 22, 6), light(WALNUT, 0.1), 5)
    for i, (letter, emblem) in enumerate(puzzle_picture_board.DRAWERS):
        x, y = 28 + i % 2 * 104, 78 + i // 2 * 68
        c.solid(rect(x, y, 100, 62, 4), light(WALNUT, 0.08), 4, 2)
        catalogue_card(c, x + 14, y + 6, 72, 34, letter, emblem)
        c.solid(circle(x + 50, y + 51, 5), BRASS, 2)


@picture("rooms/g_4/card_catalogue_big.svg", 1000, 600)
def card_catalogue_big(c):
    """The catalogue's six drawers, close to: each card gives a letter and an emblem."""
    c.solid(rect(40, 10, 920, 580, 16), WALNUT, 8)
    for i, (letter, emblem) in enumerate(puzzle_picture_board.DRAWERS):
        x, y = 70 + i % 2 * 440, 30 + i // 2 * 186
        c.solid(rect(x, y, 420, 172, 10), light(WALNUT, 0.08), 8, 3)
        c.grain(x + 8, y + 8, 404, 156, light(WALNUT, 0.08))
        catalogue_card(c, x + 70, y + 14, 280, 120, letter, emblem)
        c.solid(circle(x + 210, y + 152, 12), BRASS, 3, 3)


# The library's own furniture: a mahogany desk with a scalloped back board on bun feet, a brass
# lamp with a green dome, a round-backed leather chair, and a walnut cuckoo clock with a green
# roof, a fretted gable, brass weights and a star on its door.
furniture.add_desk("rooms/g_4", opens=("desk_door",), wood=MAHOGANY, leather=dark(RED, 0.3), stand="bun", gallery="scalloped")
picture("rooms/g_4/floor_lamp.svg", 240, 600, shade="dome", colour=mix(GREEN, LAMPLIGHT, 0.3), trim=FOREST)(furnishings.lamp)
picture("rooms/g_4/armchair.svg", 380, 420, colour=LEATHER, seats=1, back="round")(furnishings.upholstered_seat)
picture("rooms/g_4/cuckoo_clock.svg", *clocks.CUCKOO, body=WALNUT, roof=FOREST, trim="gable", weights="cylinders")(clocks.cuckoo_clock)
picture("rooms/g_4/cuckoo_door.svg", *clocks.CUCKOO, box=clocks.CUCKOO_INSIDE, hinge=-1, colour=BLUE, sign="star")(clocks.cuckoo_door)
picture("rooms/g_4/cuckoo_door_open.svg", *clocks.CUCKOO, box=clocks.CUCKOO_INSIDE, hinge=-1, colour=BLUE)(swung_door)


# The library's own bookcase, mahogany under a carved pediment, and its own reading lamp with an
# amber dome.
picture("rooms/g_4/bookcase.svg", 460, 740, wood=MAHOGANY, top="pediment")(furnishings.bookcase)
picture("rooms/g_4/table_lamp.svg", 170, 230, shade="dome", colour=mix(OCHRE, LAMPLIGHT, 0.5))(furnishings.lamp)


# The library's own inkwell: a squat red pot on a brass tray.
picture("rooms/g_4/inkwell.svg", 120, 170, bottle=dark(RED, 0.35), shape="squat")(ornaments.inkwell)


# The library's own rug, wine red bordered in green, with flowers.
picture("rooms/g_4/rug.svg", 1000, 200, field="#7c3440", border="#3f6a52", medallion="flower")(fittings.woven_rug)
