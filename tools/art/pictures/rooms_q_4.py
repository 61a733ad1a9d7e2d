"""The cashier's office: a case of six pigeonholes tagged with coloured ribbons, a light switch by
the door to the clerks' room, a high desk with the ball sorter and the green lamp, a counting
machine on a cabinet and the till on its counter, with its brass front behind the keys.

The sorter's cups take the ribbons' colours in the order of the numbers painted inside their
holes in luminous paint, which shows only with the lights out: blue, yellow, green, pink. The
counting machine, cranked and solved, prints a tape of its counts in three columns, each column
stepping by its own amount from line to line (on by two, back by one, on by one); the till's plate
asks for the line that would come next, so its keypad takes 6, 2 and 5.

Draw it with tools/art/draw.py rooms/q_4/ and commit both."""

from kit import *
from pictures import wing_q, wings
from pictures.puzzle_ball_sorter import BALLS

GLOW = "#c8ff9a"
# The ribbons of the holes, in reading order, and the number painted inside each, if any.
HOLES = (("Red", None), ("Pink", 4), ("Blue", 1), ("Gray", None), ("Yellow", 2), ("Green", 3))
CASE = (403, 238)  # the pigeonhole case's top left, in the backdrop's pixels
CELL = (130, 110)
# The tape's lines as printed, each column stepping by its own amount; the till takes the next line.
LINES = ((0, 5, 2), (2, 4, 3), (4, 3, 4))
STEPS = tuple(b - a for a, b in zip(*LINES[:2]))
NEXT = tuple(last + step for last, step in zip(LINES[-1], STEPS))
assert all(tuple(b - a for a, b in zip(*pair)) == STEPS for pair in zip(LINES, LINES[1:])) and NEXT == (6, 2, 5)


def hole_centre(i):
    return CASE[0] + 12 + (i % 3 + 0.5) * CELL[0], CASE[1] + 12 + (i // 3 + 0.5) * CELL[1]


def pigeonholes(c):
    x, y = CASE
    width, height = 3 * CELL[0] + 24, 2 * CELL[1] + 24
    c.cast(rect(x, y, width, height, 6), 10)
    c.solid(rect(x, y, width, height, 6), WALNUT, 6)
    for i, (colour, _) in enumerate(HOLES):
        u, v = hole_centre(i)
        c.solid(rect(u - 58, v - 48, 116, 96, 3), dark(WALNUT, 0.5), 3, 2, sunken=True)
        c.solid(rect(u - 10, v + 18, 60, 18, 3), PARCHMENT, 2, 2)
        # The ribbon's tag, pinned inside the hole, in its colour and with its mark.
        paint, mark = BALLS[colour]
        c.solid(circle(u - 36, v - 36, 5), BRASS, 2, 2)
        c.solid(f"M{u - 54} {v - 32}H{u - 18}V{v + 8}L{u - 36} {v + 20}L{u - 54} {v + 8}Z", paint, 3, 2.5)
        c.symbol(mark, u - 36, v - 8, 26, CREAM, 2)
    # A tin of luminous paint left on top, with its brush.
    c.solid(rect(x + 300, y - 54, 58, 54, 5), STEEL, 4)
    c.fill(rect(x + 306, y - 40, 46, 22, 3), GLOW)
    c.line(f"M{x + 312} {y - 30}H{x + 346}", wing_q.SHADE_DARK, 3)
    c.tube(f"M{x + 250} {y - 6}L{x + 296} {y - 30}", OAK, 8, 2)
    c.fill(f"M{x + 240} {y - 2}L{x + 254} {y - 12}L{x + 258} {y}Z", GLOW)


def calendar(c, x, y):
    c.cast(rect(x, y, 150, 190, 4), 8)
    c.solid(rect(x, y, 150, 190, 4), WHITE, 3)
    c.fill(rect(x, y, 150, 44, 4), wing_q.SHADE)
    c.solid(circle(x + 75, y - 6, 7), BRASS, 2, 2)
    for row in range(4):
        for col in range(5):
            c.fill(rect(x + 14 + col * 26, y + 60 + row * 30, 18, 18, 2), dark(WHITE, 0.15))
    c.line(circle(x + 92, y + 99, 14), RED, 3)


def wastebasket(c, x):
    floor = wings.FLOOR + 50
    c.shadow(x, floor + 4, 80, 10)
    c.solid(f"M{x - 70} {floor - 150}H{x + 70}L{x + 56} {floor}H{x - 56}Z", "#7d6a4a", 4)
    c.line("".join(f"M{x - 60 + i * 20} {floor - 146}L{x - 48 + i * 16} {floor - 4}" for i in range(7)), dark("#7d6a4a", 0.3), 3)
    c.solid(ellipse(x - 14, floor - 158, 30, 16), PARCHMENT, 2, 2)
    c.solid(ellipse(x + 24, floor - 152, 24, 14), WHITE, 2, 2)


@picture("rooms/q_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "q")
    pigeonholes(c)
    # The furniture along the wall, set as one group.
    with c.at(-220):
        calendar(c, 1680, 210)
        # The clerk's high desk and its green lamp; the sorter stands on its lid.
        wing_q.high_desk(c, 1080, 560, 520)
        wing_q.green_lamp(c, 1530, 520, 0.8)
        wastebasket(c, 980)
        # The cabinet of the counting machine.
        c.shadow(1780, 1000, 170, 14)
        c.solid(rect(1630, 700, 300, 290, 8), WALNUT, 6)
        c.solid(rect(1650, 740, 260, 220, 6), dark(WALNUT, 0.15), 4, 3, sunken=True)
        c.solid(circle(1780, 850, 9), BRASS, 2, 2.5)
        # The counter under the till.
        c.shadow(2150, 1000, 230, 14)
        c.solid(rect(1950, 640, 400, 350, 8), OAK, 6)
        c.grain(1960, 650, 380, 330, OAK, spacing=18, opacity=0.25)
        c.solid(rect(1930, 624, 440, 30, 6), dark(OAK, 0.15), 5)
        for y in (720, 840):
            c.solid(rect(1980, y, 340, 90, 6), light(OAK, 0.05), 4, 3)
            c.solid(rect(2120, y + 36, 60, 16, 6), BRASS, 2, 2.5)


def ball(c, colour, x, y, radius):
    """A ball of the sorter, with its mark as on the board."""
    paint, mark = BALLS[colour]
    c.solid(circle(x, y, radius), paint, 2, 2)
    c.symbol(mark, x, y, radius * 1.3, CREAM, 1.5)


def sorter(c, solved):
    """The ball sorter as it stands on the desk: cups above, a tray of balls below."""
    c.shadow(130, 140, 120, 10)
    c.solid(rect(10, 20, 240, 120, 10), OAK, 5)
    c.fill(rect(24, 90, 212, 40, 6), "#2f6b46")
    cups = ("Blue", "Yellow", "Green", "Pink")
    tray = ("Red", "Green", "Blue", "Gray", "Pink", "Yellow")
    for i in range(4):
        c.solid(circle(48 + i * 54, 52, 18), dark(BRASS, 0.2), 3, 2, sunken=True)
        if solved:
            ball(c, cups[i], 48 + i * 54, 52, 14)
    for i, colour in enumerate(tray):
        if solved and colour in cups:
            continue
        ball(c, colour, 42 + i * 35, 110, 13)
    if solved:
        # Its drawer slides out, empty now that the crank is out of it.
        c.solid(rect(70, 134, 120, 30, 4), dark(OAK, 0.1), 4, 3)
        c.fill(rect(80, 138, 100, 16, 2), "#2a1f18")


@picture("rooms/q_4/sorter.svg", 260, 170)
def sorter_shut(c):
    sorter(c, False)


@picture("rooms/q_4/sorter_done.svg", 260, 170)
def sorter_done(c):
    sorter(c, True)


@picture("rooms/q_4/crank.svg", 160, 100)
def crank(c):
    c.shadow(80, 90, 60, 6)
    c.tube("M24 70H110V30", STEEL, 12, 3)
    c.solid(rect(100, 10, 24, 44, 10), "#2a2522", 3)
    c.solid(rect(10, 60, 26, 22, 4), BRASS, 3, 2)


def machine(c, state):
    """The counting machine: a row of number windows, a crank socket, and its paper tape."""
    c.shadow(120, 186, 110, 10)
    c.solid("M20 180V60Q20 36 44 36H196Q220 36 220 60V180Z", wing_q.SHADE_DARK, 6)
    c.solid(rect(34, 60, 172, 40, 6), CREAM, 3, 2, sunken=True)
    for i in range(5):
        c.line(f"M{34 + 34.4 * (i + 1)} 60V100", dark(CREAM, 0.3), 2)
    c.solid(rect(100, 112, 40, 56, 4), "#1c1410", 3, 2, sunken=True)
    c.solid(circle(230, 120, 12), BRASS, 3, 2.5)
    if state != "bare":
        c.tube("M230 120H250V80", STEEL, 8, 2.5)
        c.solid(rect(242, 56, 16, 28, 7), "#2a2522", 2)
    if state == "done":
        c.solid("M104 160H136V236L120 228L104 236Z", WHITE, 2, 2)
        for i in range(len(LINES)):
            c.line(f"M110 {176 + i * 18}H130", INK, 2, 0.6)


@picture("rooms/q_4/machine.svg", 270, 250)
def machine_bare(c):
    machine(c, "bare")


@picture("rooms/q_4/machine_crank.svg", 270, 250)
def machine_crank(c):
    machine(c, "crank")


@picture("rooms/q_4/machine_done.svg", 270, 250)
def machine_done(c):
    machine(c, "done")


@picture("rooms/q_4/tape.svg", 300, 300)
def tape(c):
    """The machine's tape, torn off and pinned to the cabinet: three lines of counts in three
    columns, and the tear below the last."""
    c.cast(rect(40, 10, 220, 280, 2), 8)
    c.solid("M40 10H260V280L230 290L200 280L170 290L140 280L110 290L80 280L50 290L40 280Z", WHITE, 3)
    for x in (113, 187):
        c.line(f"M{x} 44V224", SKY, 2, 0.7)
    for i, line in enumerate(LINES):
        y = 74 + i * 62
        for k, digit in enumerate(line):
            c.text(digit, 76 + 74 * k, y, 44, INK, 5)
    c.line("M52 244H248", INK, 2, 0.35)
    c.solid(circle(150, 22, 8), RED, 2, 2)


def till(c, opened):
    c.shadow(120, 150, 120, 10)
    c.solid(rect(20, 30, 200, 110, 10), "#3f5a4a", 6)
    c.solid(rect(36, 44, 168, 50, 6), BRASS, 4, 3)
    for i in range(3):
        c.solid(rect(46 + i * 54, 50, 44, 38, 4), CREAM, 2, 2)
    if opened:
        c.solid(rect(30, 124, 180, 46, 6), light("#3f5a4a", 0.1), 5)
        c.fill(rect(44, 130, 152, 22, 3), "#1c1410")
    else:
        c.solid(rect(30, 104, 180, 30, 6), light("#3f5a4a", 0.1), 4, 3)
        c.solid(rect(106, 112, 28, 14, 6), BRASS, 2, 2)


@picture("rooms/q_4/till.svg", 240, 180)
def till_shut(c):
    till(c, False)


@picture("rooms/q_4/till_open.svg", 240, 180)
def till_open(c):
    till(c, True)


@picture("rooms/q_4/till_front.svg", 1000, 590)
def till_front(c):
    """The till's front as its close-up shows it, behind the keys: its green casing, with the brass
    plate that the room shows on it, screwed at its corners and bare of any mark."""
    c.keys_front("#3f5a4a", BRASS, corners=(40, 30, 22),
                 fasten=lambda x, y: c.screw(x, y, 9, light(BRASS, 0.1)))


@picture("rooms/q_4/plate.svg", 260, 100)
def plate(c):
    """Over the till's keys: a strip of tape whose lines of dashes end on an empty line, and an arrow
    from that line to the keypad's three fields: the till takes the line that comes next."""
    c.solid(rect(10, 10, 240, 80, 8), BRASS, 4)
    c.solid(rect(24, 16, 74, 68, 2), WHITE, 2, 2)
    for i in range(3):
        for k in range(3):
            c.line(f"M{34 + 20 * k} {25 + 14 * i}h14", INK, 4, 0.75)
    for k in range(3):
        c.solid(rect(33 + 20 * k, 63, 16, 16, 2), CREAM, 0, 2, ink=RED)
    c.symbol("arrow", 128, 71, 34, INK)
    for k in range(3):
        c.solid(rect(154 + 30 * k, 56, 24, 30, 3), CREAM, 2, 2)


@picture("rooms/q_4/switch.svg", 100, 150)
def switch_plate(c):
    # The plate's rim is painted luminous, so that it can be found in the dark.
    c.solid(rect(10, 10, 80, 130, 10), CREAM, 4)
    c.line(rect(16, 16, 68, 118, 8), GLOW, 4, 0.9)
    c.solid(rect(34, 40, 32, 70, 6), dark(CREAM, 0.25), 2, 2, sunken=True)
    c.screw(50, 24, 5)
    c.screw(50, 126, 5)


@picture("rooms/q_4/toggle_up.svg", 40, 80)
def toggle_up(c):
    c.solid(rect(8, 6, 24, 40, 5), BRASS, 3, 2.5)


@picture("rooms/q_4/toggle_down.svg", 40, 80)
def toggle_down(c):
    c.solid(rect(8, 34, 24, 40, 5), BRASS, 3, 2.5)


@picture("rooms/q_4/dark.svg", 4000, 2000)
def dark_room(c):
    c.fill(rect(0, 0, 4000, 2000), "#0b0d16", 0.9)


@picture("rooms/q_4/glow.svg", 414, 244)
def glow(c):
    """The luminous numbers inside the pigeonholes, as they show in the dark, and the faint paint
    on the holes' edges."""
    for i in range(len(HOLES)):
        u, v = hole_centre(i)
        c.line(rect(u - CASE[0] - 58, v - CASE[1] - 48, 116, 96, 3), GLOW, 3, 0.3)
    for i, (_, number) in enumerate(HOLES):
        if number is None:
            continue
        u, v = hole_centre(i)
        u, v = u - CASE[0], v - CASE[1]
        c.glow(u + 14, v - 10, 36, 34, GLOW, 0.35)
        c.text(str(number), u + 14, v - 10, 46, GLOW, 6)


# The slip beside the counting machine's column: top down, the balls whose cups in the sorted
# sorter give the column's digits, from the left: the leaf's three, the drop's one, the heart's four.
SLIP = ("Green", "Blue", "Pink")


@picture("rooms/q_4/slip.svg", 160, 420)
def slip(c):
    """A slip of three balls, one over another, for the column's three windows."""
    c.cast(rect(10, 10, 140, 400, 6))
    c.solid(rect(10, 10, 140, 400, 6), CREAM, 3)
    for i, colour in enumerate(SLIP):
        ball(c, colour, 80, 80 + i * 130, 44)
