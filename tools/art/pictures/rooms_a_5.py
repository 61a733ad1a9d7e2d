"""The strongroom: steel-lined walls, an easel with a muddled picture, a display case, a ticker
that prints on a paper tape and the safe that its symbols open. Draw it with
tools/art/draw.py rooms/a_5/ and commit both."""

from kit import *
from pictures import keypads, wings
from pictures.furniture import safe_lock
from pictures.prop_parts import recess, swung_door
from pictures.puzzle_jigsaw import SCENE
from pictures.puzzle_torn_picture import cut

# The plate behind the shutter sets a symbol at every hour of a clock's ring. The ticker's tape
# prints four of them, each five hours round the ring from the one before, and leaves the next three
# blank: going on five hours at a time gives the safe's buttons in rooms/a_5/room.items.json.
RING = {12: "leaf", 1: "star", 2: "heart", 3: "bolt", 4: "crown", 5: "bell", 6: "sun", 7: "diamond",
        8: "moon", 9: "triangle", 10: "drop", 11: "square"}
STEP, SHOWN, BLANK = 5, 4, 3
HOURS = tuple((12 + i * STEP - 1) % 12 + 1 for i in range(SHOWN + BLANK))
TAPE = tuple(RING[hour] for hour in HOURS[:SHOWN])
CODE = "".join(RING[hour] for hour in HOURS[SHOWN:])
PLATE = "#7a8088"
# The lamps of the case's signal panel that are lit before its first press, as (row, column).
LIT_AT_FIRST = ((0, 3), (0, 5), (1, 0), (2, 0), (3, 0), (3, 1), (3, 3))


@picture("rooms/a_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.workshop_brick(c)
    # Riveted steel plates line the wall up to the height of a man.
    top = 470
    for x in range(0, wings.WIDTH, 250):
        wings.block(c, rect(x + 4, top, 242, 790 - top, 4), dark(PLATE, 0.05 if x // 250 % 2 else 0.12), 4)
        for y in (top + 20, 770):
            for rx in range(x + 24, x + 240, 50):
                c.rivet(rx, y, 5, STEEL)
    wings.workshop_frame(c, (400, 1000, 1600, 2200, 2600))
    wings.pipe(c, "M-20 190H3020", wings.WORKSHOP_IRON, 12)
    # A row of deposit boxes high on the right, their little doors all shut.
    for i in range(12):
        x, y = wings.px(3.2, 0)[0] + i % 6 * 78, 250 + i // 6 * 66
        wings.block(c, rect(x, y, 70, 58, 4), light(PLATE, 0.1), 3)
        c.fill(rect(x + 26, y + 22, 18, 8, 3), BRASS)
    wings.lighting(c, LAMPLIGHT, 0.2, 0.5)


def scene(c, x, y, size):
    """The balloon over the hills, whole, as the easel's jigsaw makes it."""
    frame = [(0, 0), (540, 0), (540, 540), (0, 540)]
    with c.at(x, y, scale=size / 540):
        for shape, colour in SCENE:
            if inside := cut(frame, flatten(shape)[0]):
                c.fill(polygon(inside), colour)


def easel(c, canvas):
    wood = OAK
    c.shadow(180, 492, 150, 10)
    c.line("M180 20L60 490M180 20L300 490M180 60L180 470", dark(wood, 0.3), 16)
    c.line("M180 20L60 490M180 20L300 490", wood, 10)
    c.solid(rect(40, 340, 280, 20, 4), wood, 4, 3)
    c.solid(rect(50, 60, 260, 280, 6), WALNUT, 6)
    canvas(c, 64, 74, 232)
    c.line(rect(64, 74, 232, 252), INK, 4)


@picture("rooms/a_5/easel.svg", 360, 500)
def easel_muddled(c):
    def muddled(c, x, y, size):
        cell = size / 3
        for i, colour in enumerate((SAGE, RED, GOLD, light(SKY, 0.2), GREEN, SKY, FOREST, ORANGE, light(GREEN, 0.15))):
            c.solid(rect(x + i % 3 * cell + 2, y + i // 3 * cell * 1.08 + 2, cell - 4, cell * 1.08 - 4, 3), colour, 3, 2)

    easel(c, muddled)


@picture("rooms/a_5/easel_done.svg", 360, 500)
def easel_done(c):
    def whole(c, x, y, size):
        c.fill(rect(x, y, size, 20), SKY)
        scene(c, x, y + 20, size)

    easel(c, whole)


@picture("rooms/a_5/shutter.svg", 300, 240)
def shutter(c):
    c.cast(rect(10, 10, 280, 220, 6), 8)
    c.solid(rect(10, 10, 280, 220, 6), dark(PLATE, 0.2), 6)
    c.line("".join(f"M24 {y}H276" for y in range(36, 220, 26)), dark(PLATE, 0.5), 5)
    c.solid(rect(120, 196, 60, 24, 6), STEEL, 3, 3)


@picture("rooms/a_5/legend.svg", 300, 240)
def legend(c):
    """A clock's ring without numbers: a mark at each hour, a pointer at twelve, and a symbol set in
    at every hour."""
    c.solid(rect(10, 10, 280, 220, 6), dark(PLATE, 0.5), 6, 3, sunken=True)
    c.solid(rect(24, 24, 252, 192, 6), BRASS, 5, 3)
    x, y = 150, 120
    c.solid(circle(x, y, 90), CREAM, 4, 3, sunken=True)
    for hour in range(12):
        angle = hour * 30 - 90
        inner = 78 if hour % 3 else 74
        c.line(polyline([polar(x, y, inner, angle), polar(x, y, 86, angle)]), INK, 5 if hour % 3 == 0 else 3)
    c.solid(f"M{x - 9} {y - 102}L{x + 9} {y - 102}L{x} {y - 90}Z", RED, 2, 2)
    for hour, symbol in RING.items():
        c.symbol(symbol, *polar(x, y, 56, hour * 30 - 90), 22, INK)
    c.solid(circle(x, y, 8), dark(BRASS, 0.3), 2, 2)


# The ticker and what is fitted to it, each on the same canvas, to lay over one another.
@picture("rooms/a_5/ticker.svg", 300, 300)
def ticker(c):
    c.shadow(150, 292, 110, 8)
    c.solid(rect(60, 200, 180, 86, 10), MAHOGANY, 6)
    c.solid(rect(100, 96, 100, 110, 6), BRASS, 5)
    c.solid("M90 100Q150 -10 210 100Z", GLASS, 4, 3)
    c.fill("M106 92Q150 14 194 92Z", WHITE, 0.3)
    c.solid(circle(150, 150, 26), dark(BRASS, 0.3), 4, 3, sunken=True)
    c.solid(rect(60, 224, 26, 16, 4), STEEL, 3, 2)
    c.solid(circle(240, 230, 9), dark(STEEL, 0.3), 3, 2)


@picture("rooms/a_5/ticker_roll.svg", 300, 300)
def ticker_roll(c):
    c.solid(circle(150, 150, 22), WHITE, 3, 2)
    c.solid(circle(150, 150, 7), OAK, 2, 2)


@picture("rooms/a_5/ticker_crank.svg", 300, 300)
def ticker_crank(c):
    c.tube("M240 230H270V196", STEEL, 10, 3)
    c.solid(rect(262, 176, 18, 26, 6), RED, 3, 2)


@picture("rooms/a_5/ticker_tape.svg", 300, 300)
def ticker_tape(c):
    c.solid("M86 232C40 240 20 270 44 296L10 300C-2 270 20 236 66 226Z", WHITE, 3, 2)
    for i, symbol in enumerate(TAPE[:3]):
        c.symbol(symbol, 52 - i * 10, 252 + i * 16, 10, INK, 0)


@picture("rooms/a_5/tape.svg", 900, 300)
def tape(c):
    """The ticker's tape, as it reads once printed: four symbols, then three blank boxes to fill."""
    c.cast(rect(20, 60, 860, 180, 10), 8)
    c.solid("M20 70H880V230H20L50 150Z", WHITE, 5)
    c.line("M60 90H860M60 210H860", dark(WHITE, 0.12), 3)
    for i in range(SHOWN + BLANK):
        x = 120 + i * 108
        if i < SHOWN:
            c.symbol(TAPE[i], x, 150, 76, INK, 0)
        else:
            c.line(rect(x - 40, 110, 80, 80, 6), dark(WHITE, 0.45), 4)
            c.text("?", x, 150, 40, dark(WHITE, 0.45), 5)
        if i < SHOWN + BLANK - 1:
            c.solid(f"M{x + 48} 140l12 10l-12 10z", dark(WHITE, 0.35), outline=0)


def case(c, open_):
    wood = WALNUT
    c.shadow(170, 392, 150, 10)
    for x in (50, 290):
        c.line(f"M{x} 260V386", dark(wood, 0.2), 14)
    c.solid(rect(20, 200, 300, 70, 8), wood, 6)
    c.grain(30, 210, 280, 50, wood)
    c.solid(rect(40, 40, 260, 164, 6), dark(PLATE, 0.35), 4, 3, sunken=True)
    # The signal panel of lamps: the few that are lit at first, or every one once it is solved.
    for row in range(4):
        for column in range(6):
            lit = open_ or (row, column) in LIT_AT_FIRST
            x, y = 58 + column * 38, 56 + row * 34
            c.solid(rect(x, y, 32, 28, 4), GOLD if lit else dark(PLATE, 0.2), 3, 2)
            if lit:
                c.symbol("star", x + 16, y + 14, 18, light(YELLOW, 0.4))
    if open_:
        c.solid("M40 40L10 10H270L300 40Z", glass_tint(), 4, 3)
        c.solid(rect(100, 120, 140, 40, 6), dark(wood, 0.3), 3, 2, sunken=True)
    else:
        c.fill(rect(36, 36, 268, 172, 6), GLASS, 0.3)
        c.shine("M60 180L110 60M90 190L140 70", 6)
    c.line(rect(36, 36, 268, 172, 6), BRASS, 6)


def glass_tint():
    return light(GLASS, 0.2)


@picture("rooms/a_5/case.svg", 340, 400)
def case_shut(c):
    case(c, False)


@picture("rooms/a_5/case_open.svg", 340, 400)
def case_open(c):
    case(c, True)


@picture("rooms/a_5/roll.svg", 130, 130)
def roll(c):
    with c.at(65, 65, -20):
        c.solid(rect(-40, -26, 80, 52, 10), WHITE, 4, 3)
        c.solid(ellipse(-40, 0, 12, 26), light(WHITE, 0.2), 3, 2)
        c.solid(ellipse(-40, 0, 5, 10), OAK, 2, 2)
        c.line("M40 -22Q56 -10 50 26", WHITE, 6)


# The strongroom's deposit box, let into a steel panel of the wall: its door carries the safe's two
# lamps over its two rows of five buttons, as its close-up does, and a brass pull.
DEPOSIT_BOX, DEPOSIT_INSIDE = (400, 280), (105, 45, 190, 190)
BUTTONS = ("bell", "bolt", "crown", "diamond", "drop", "heart", "leaf", "moon", "star", "sun")


@picture("rooms/a_5/deposit_box.svg", *DEPOSIT_BOX)
def deposit_box(c):
    """The box's heavy steel frame, bolted at its corners and along its sides, round its dim inside."""
    frame = rect(70, 14, 260, 252, 10)
    c.cast(frame, 10)
    c.solid(frame, dark(IRON, 0.2), 6)
    c.line(rect(82, 26, 236, 228, 6), BRASS, 2.5)
    for y in (36, 140, 244):
        for x in (84, 316):
            c.solid(polygon(polar(x, y, 8, turn) for turn in range(0, 360, 60)), STEEL, 2, 2.5)
    recess(c, *DEPOSIT_INSIDE, STEEL)


def deposit_front(c, box, hinge, colour):
    x, y, w, h = box
    c.solid(rect(*box, 6), colour, 6)
    c.line(rect(x + 10, y + 10, w - 20, h - 20, 4), BRASS, 2.5)
    for lamp in (x + w / 2 - 16, x + w / 2 + 16):
        c.solid(circle(lamp, y + 30, 8), IRON, 2, 2)
    safe_lock(c, "buttons", x + w / 2, y + 94, dark(colour, 0.3), BUTTONS)
    c.tube(f"M{x + w / 2 - 34} {y + 164}h68", BRASS, 10, 3)
    for end in (x + w / 2 - 34, x + w / 2 + 34):
        c.rivet(end, y + 164, 7)


picture("rooms/a_5/deposit_door.svg", *DEPOSIT_BOX, box=DEPOSIT_INSIDE, hinge=-1, colour=PLATE)(deposit_front)
picture("rooms/a_5/deposit_door_open.svg", *DEPOSIT_BOX, box=DEPOSIT_INSIDE, hinge=-1, colour=PLATE)(swung_door)


@picture("rooms/a_5/deposit_face.svg", 1000, 590)
def deposit_face(c):
    """The deposit box's door up close: plain steel in a darker rim, a hex bolt at each top corner."""
    def bolt(c, x, y, flip):
        c.solid(polygon(polar(x, y + 4, 18, turn) for turn in range(0, 360, 60)), STEEL, 4, 3)
        c.fill(circle(x, y + 4, 6), dark(STEEL, 0.4))

    keypads.door_face(c, rim=dark(PLATE, 0.35), face=PLATE, trim=BRASS, rivets=STEEL, corner=bolt)
