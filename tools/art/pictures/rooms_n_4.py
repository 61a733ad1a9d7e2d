"""The playroom: a mural of kites on its wall; the sand table and its tray, the glass of sand; the
shelf of hourglasses, empty, filled and run through; the balloon chart that ties each colour to an
animal; the board of arrow dials; the toy safe, its cover, its tin door behind the dial and its
marks; a drum and a ball."""

from kit import *
from pictures import puzzle_arrow_dials, wings
from pictures import puzzle_hourglasses as hourglasses
from pictures.wing_n import CRAYON, MINT, PRIMROSE, SKIRTING, animal

SAND = "#e8c98a"
# The balloons' colours and the animals that they are tied to.
BALLOONS = ((RED, "cat"), (YELLOW, "fish"), (BLUE, "elephant"))
# The hours at which the clocks on the bases of the red, the yellow and the blue hourglass stand once
# their sand has run through.
HOURS = (4, 1, 6)
MARKS = {RED: "heart", YELLOW: "moon", BLUE: "star"}


@picture("rooms/n_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "n")
    # A painted mural of clouds and kites above the dado.
    for x, y, r in ((500, 330, 60), (1300, 300, 70), (2300, 340, 60)):
        for dx, dy, k in ((-50, 10, 0.8), (0, -10, 1), (55, 12, 0.75)):
            c.fill(circle(x + dx * r / 60, y + dy, r * k), WHITE, 0.5)
    for i, (x, y) in enumerate(((850, 380), (1800, 330), (2650, 400))):
        colour = CRAYON[i]
        c.solid(f"M{x} {y - 70}L{x + 50} {y}L{x} {y + 80}L{x - 50} {y}Z", light(colour, 0.1), 3, 3)
        c.line(f"M{x} {y - 70}V{y + 80}M{x - 50} {y}H{x + 50}", dark(colour, 0.3), 2)
        c.line(f"M{x} {y + 80}Q{x + 30} {y + 140} {x - 10} {y + 200}", dark(SKIRTING, 0.5), 2)
        for k in range(3):
            c.fill(f"M{x - 6 + k * 4} {y + 110 + k * 30}l12 -6l-2 14z", colour)


@picture("rooms/n_4/sand_table.svg", 380, 300)
@picture("rooms/n_4/sand_table_done.svg", 380, 300, done=True)
def sand_table(c, done=False):
    c.shadow(190, 288, 170, 10)
    for x in (40, 320):
        c.solid(rect(x, 120, 20, 160, 6), PINE, 4, 3)
    c.solid(rect(10, 80, 360, 60, 10), PINE, 5)
    c.solid(rect(30, 90, 320, 40, 6), "#c49a68", 3, sunken=True)
    c.solid("M80 40H150V110H80Z" if not done else "M80 80H150V110H80Z", GLASS, 3, 2)
    c.fill("M86 60H144V104H86Z" if not done else "M86 90H144V104H86Z", SAND)
    c.solid(rect(82, 30, 66, 16, 4) if not done else rect(82, 70, 66, 14, 4), RED, 3, 2)
    c.solid(ellipse(250, 100, 60, 18), OAK, 3, 2)
    if not done:
        c.line("M290 50L300 110H330L340 50Z", INK, 3)


@picture("rooms/n_4/sand_glass.svg", 100, 130)
def sand_glass(c):
    c.shadow(50, 122, 34, 6)
    c.fill("M16 14L26 116H74L84 14Z", GLASS, 0.7)
    c.fill("M22 50L28 116H72L78 50Z", SAND)
    c.line("M16 14L26 116H74L84 14", INK, 4)


def hourglass(c, x, y, colour, state, hours):
    with c.at(x, y, scale=0.42):
        c.fill("M40 30Q40 140 95 165Q40 190 40 300H150Q150 190 95 165Q150 140 150 30Z", GLASS, 0.8)
        if state == "filled":
            c.fill("M48 40H142Q140 110 95 150Q50 110 48 40Z", SAND)
        if state == "run":
            c.fill("M95 180L146 292H44Z", SAND)
        c.line("M40 30Q40 140 95 165Q40 190 40 300H150Q150 190 95 165Q150 140 150 30Z", INK, 6)
        for yy in (10, 300):
            c.solid(rect(14, yy, 162, 22, 8), colour, 5, 5)
        c.symbol(MARKS[colour], 95, 164, 44, colour, 4)
        for xx in (24, 158):
            c.tube(f"M{xx} 30V300", dark(colour, 0.2), 10, 4)
        # Drawn large and plain, so that its hour reads at the room's own zoom.
        c.clock(95, hourglasses.BASE_CLOCK, 36, hours if state == "run" else None, 5, minute=False)


for state in ("empty", "filled", "run"):
    @picture(f"rooms/n_4/hourglasses_{state}.svg", 360, 220)
    def shelf(c, state=state):
        c.cast(rect(10, 170, 340, 30, 6), 8)
        c.solid(rect(10, 170, 340, 30, 6), SKIRTING, 5)
        for i, (colour, hours) in enumerate(zip((RED, YELLOW, BLUE), HOURS)):
            hourglass(c, 30 + i * 110, 35, colour, state, hours)  # standing on the shelf


def balloons(c, x, y, scale):
    with c.at(x, y, scale=scale):
        for i, (colour, beast) in enumerate(BALLOONS):
            bx = 70 + i * 130
            c.line(f"M{bx} 130Q{bx + 20} 190 {bx} 250", INK, 3)
            c.solid(ellipse(bx, 80, 52, 64), colour, 5, 4)
            c.fill(ellipse(bx - 18, 56, 10, 16), WHITE, 0.5)
            c.symbol(("heart", "moon", "star")[i], bx + 6, 86, 40, WHITE, 2)
            c.solid(f"M{bx - 8} 142h16l-8 -10z", colour, outline=2)
            animal(c, beast, bx, 290, 1.1, dark(colour, 0.1), 3)


@picture("rooms/n_4/poster.svg", 300, 260)
def poster(c):
    c.cast(rect(10, 10, 280, 240, 6), 10)
    c.solid(rect(10, 10, 280, 240, 6), CREAM, 4)
    balloons(c, 20, 10, 0.62)
    c.solid(circle(24, 24, 7), RED, outline=2)
    c.solid(circle(276, 24, 7), RED, outline=2)


@picture("rooms/n_4/poster_big.svg", 560, 420)
def poster_big(c):
    c.solid(rect(10, 10, 540, 400, 10), CREAM, 5)
    balloons(c, 60, 30, 1.1)


def dial_board(c, done):
    c.cast(rect(10, 10, 300, 130, 10), 10)
    c.solid(rect(10, 10, 300, 130, 10), SKIRTING, 5)
    angles = (90, 225, 315) if done else (0, 0, 0)
    for i, ((name, (colour, _)), angle) in enumerate(zip(puzzle_arrow_dials.DIALS.items(), angles)):
        sign = puzzle_arrow_dials.SIGNS[name]
        cx = 65 + i * 95
        c.solid(circle(cx, 75, 40), light(colour, 0.45), 4, 3)
        c.solid(circle(cx, 75, 28), CREAM, 3, 2)
        c.line(polyline([(cx, 75), polar(cx, 75, 24, -angle)]), dark(colour, 0.2), 5)
        # The dial's sign on its tab below, as in the close-up.
        c.solid(rect(cx - 14, 116, 28, 18, 4), colour, outline=2)
        c.symbol(sign, cx, 125, 12, WHITE)


@picture("rooms/n_4/dial_board.svg", 320, 150)
def dial_board_start(c):
    dial_board(c, False)


@picture("rooms/n_4/dial_board_done.svg", 320, 150)
def dial_board_done(c):
    dial_board(c, True)


@picture("rooms/n_4/safe.svg", 300, 300)
@picture("rooms/n_4/safe_open.svg", 300, 300, opened=True)
def safe(c, opened=False):
    c.shadow(150, 290, 130, 10)
    c.solid(rect(20, 20, 260, 260, 20), GREEN, 7)
    if opened:
        c.solid(rect(44, 44, 212, 212, 12), dark(GREEN, 0.6), 4, sunken=True)
        c.solid("M256 44L296 30V270L256 256Z", light(GREEN, 0.1), 5)
    else:
        c.solid(rect(44, 44, 212, 212, 12), light(GREEN, 0.12), 4, 3)
        # The marks in a row over the dial.
        for i, colour in enumerate((RED, YELLOW, BLUE)):
            c.solid(circle(94 + i * 56, 80, 18), colour, 3, 2)
            c.symbol(("heart", "moon", "star")[i], 94 + i * 56, 80, 20, WHITE)
        c.solid(circle(150, 170, 58), CREAM, 4, 3)
        c.solid(circle(150, 170, 22), BRASS, 3, 3)
        c.line("M150 170V122", RED, 6)


@picture("rooms/n_4/safe_cover.svg", 240, 120)
def safe_cover(c):
    c.solid(rect(10, 10, 220, 100, 12), dark(GREEN, 0.2), 5, 4)
    for i in range(3):
        c.line(f"M{50 + i * 70} 30V90", light(GREEN, 0.2), 6)
    c.solid(rect(100, 50, 40, 20, 6), BRASS, 3, 2)


@picture("rooms/n_4/wheel_marks.svg", 560, 130)
def wheel_marks(c):
    c.solid(rect(8, 8, 544, 114, 16), light(SKIRTING, 0.05), 4, 3)
    for i, colour in enumerate((RED, YELLOW, BLUE)):
        x = 105 + i * 175
        c.solid(circle(x, 65, 42), colour, 5, 3)
        c.symbol(("heart", "moon", "star")[i], x, 65, 40, WHITE, 2)


@picture("rooms/n_4/drum.svg", 220, 200)
def drum(c):
    c.shadow(110, 190, 96, 8)
    c.solid(rect(20, 50, 180, 130, 14), RED, 5)
    c.line("M20 60L65 170L110 60L155 170L200 60", GOLD, 5)
    c.solid(ellipse(110, 50, 90, 24), CREAM, 4, 3)
    c.tube("M150 20L190 60M170 10L205 40", PINE, 8, 3)


@picture("rooms/n_4/ball.svg", 140, 140)
def ball(c):
    c.shadow(70, 130, 50, 8)
    c.solid(circle(70, 66, 56), WHITE, 5, 4)
    for angle, colour in ((0, RED), (120, BLUE), (240, YELLOW)):
        with c.at(70, 66, angle):
            c.fill("M0 0L-30 -47A56 56 0 0 1 30 -47Z", colour)
    c.line(circle(70, 66, 56), INK, 4)


@picture("rooms/n_4/safe_door.svg", 1000, 590)
def safe_door(c):
    """The toy safe's tin door as its close-up shows it, behind the dial: painted green with a
    pale panel, round brass rivets, and two fat hinges. Nothing on it is coloured like the marks
    above the dial, so that nothing but the marks gives the order."""
    c.cast(rect(10, 10, 980, 570, 56), 9)
    c.solid(rect(10, 10, 980, 570, 56), GREEN, 12)
    c.solid(rect(70, 62, 860, 466, 36), light(GREEN, 0.12), 6, 4)
    c.line(rect(92, 84, 816, 422, 26), SKIRTING, 5, 0.8)
    for x, y in ((44, 44), (956, 44), (44, 546), (956, 546), (500, 36), (500, 554)):
        c.solid(circle(x, y, 16), BRASS, 5, 3)
    for y in (170, 420):
        c.solid(rect(0, y - 48, 40, 96, 14), BRASS, 6)
        c.line(f"M4 {y - 16}h32M4 {y + 16}h32", INK, 3)
