"""The loft of the lodge, under the rafters: a wireless on a shelf of books and the card of its
stations' time signals, a cuckoo clock stopped until the wireless's time signal sets it going, a
dartboard and its chalked slate, and a buttoned ottoman.

Draw it with tools/art/draw.py rooms/m_5/ and commit both."""

from kit import *
from pictures import puzzle_tuning as tuning
from pictures import wing_m, wings
from pictures.wing_m import BEAM, LOG, PLANK, TARTAN_GREEN, TARTAN_NAVY, TARTAN_RED

# The board's numbers, clockwise from the top, scattered round it as on a proper dartboard.
NUMBERS = (5, 1, 8, 4, 2, 7, 10, 9, 3, 6)
SECTORS = len(NUMBERS)
# The sector, counted clockwise from the top, where each dart sticks: the one under the lamp at
# which it was caught, in the order they are thrown (the case's, red first).
DARTS = {"red": 4, "green": 2, "blue": 9}
FLIGHTS = {"red": RED, "green": GREEN, "blue": BLUE}
FLIGHT_SIGNS = {"red": "heart", "green": "leaf", "blue": "drop"}
# The slate's order of the flights. Only with the board does it give the ottoman's code, which no
# order of the board's own gives (as thrown, round it either way, or up or down).
SLATE = ("blue", "green", "red")
CODE = tuple(NUMBERS[DARTS[flight]] for flight in SLATE)
assert CODE == (6, 8, 2)
_round = [NUMBERS[sector] for sector in sorted(DARTS.values())]
_thrown = [NUMBERS[sector] for sector in DARTS.values()]
assert CODE not in {tuple(_thrown), tuple(_round), tuple(reversed(_round)),
                    tuple(sorted(CODE)), tuple(sorted(CODE, reverse=True))}


@picture("rooms/m_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_m.skin(c)
    for x, flip in ((0, False), (wings.WIDTH, True)):
        with c.at(x, 0, flip=flip):
            c.fill("M0 0H620L0 700Z", dark(BEAM, 0.2))
            for u in (120, 300, 480):
                c.solid(f"M{u - 20} 0h44L0 {(u + 24) * 700 / 620:.0f}v-50z", BEAM, 5, 3)
    gable(c, 1500, 230)
    shelf(c, 1815, 520)
    wings.lighting(c, wing_m.FIRELIGHT, 0.16)


def gable(c, x, y):
    """A round window in the gable, with the night outside."""
    c.cast(circle(x, y, 130), 10)
    c.solid(circle(x, y, 130), LOG, 8)
    c.fill(circle(x, y, 104), c.linear(0, y - 104, 0, y + 104, MIDNIGHT, "#43507c"))
    c.fill(stamp_stars(x, y), CREAM)
    c.fill(f"M{x + 30} {y - 50}a34 34 0 1 0 30 50a28 28 0 0 1-30-50z", CREAM)
    c.line(f"M{x - 104} {y}H{x + 104}M{x} {y - 104}V{y + 104}", BEAM, 10)


def stamp_stars(x, y):
    return "".join(circle(x + u, y + v, 3) for u, v in ((-60, -40), (-30, 50), (50, 30), (-70, 20), (20, -70)))


def shelf(c, x, y):
    c.fill(rect(x - 300, y + 30, 600, 14), wings.GLOOM, 0.25)
    c.solid(rect(x - 300, y, 600, 30, 4), PLANK, 5, 3)
    for u in (x - 230, x + 230):
        c.solid(f"M{u - 14} {y + 30}h28v20q-4 60-44 70v-20q20-10 16-70z", dark(PLANK, 0.15), 4, 3)


@picture("rooms/m_5/books.svg", 300, 170)
def books(c):
    """Books along the shelf, one gap among them."""
    colours = (TARTAN_GREEN, OCHRE, TARTAN_NAVY, LEATHER, SAGE, MAHOGANY, TARTAN_GREEN)
    x = 10
    for i, colour in enumerate(colours):
        w, h = 30 + (i * 7) % 14, 120 + (i * 23) % 40
        if i == 3:
            x += 40  # where the red book stands
        c.solid(rect(x, 165 - h, w, h, 3), colour, 3, 3)
        c.line(f"M{x + 4} {175 - h}h{w - 8}M{x + 4} 150h{w - 8}", GOLD, 2, 0.7)
        x += w + 2


@picture("rooms/m_5/book.svg", 60, 170)
def book(c):
    c.solid(rect(14, 16, 36, 150, 3), RED, 3, 3)
    c.line("M18 30h28M18 150h28", GOLD, 2, 0.7)


@picture("rooms/m_5/valve.svg", 80, 130)
def valve(c):
    """A wireless valve: a glass bulb on a black base with its pins."""
    c.shadow(40, 124, 28, 5)
    c.line("M28 112v12M40 112v12M52 112v12", SILVER, 4)
    c.solid(rect(18, 84, 44, 30, 5), EBONY, 4, 3)
    c.fill("M22 84V40Q22 10 40 10Q58 10 58 40V84Z", GLASS, 0.85)
    c.line("M22 84V40Q22 10 40 10Q58 10 58 40V84Z", INK, 3)
    c.line("M32 80V46H48V80M40 46V30", dark(STEEL, 0.2), 2.5)
    c.shine("M28 30Q30 20 36 16", 3)


@picture("rooms/m_5/wireless.svg", 300, 210, lit=False)
@picture("rooms/m_5/wireless_lit.svg", 300, 210, lit=True)
def wireless(c, lit):
    """The wireless on the shelf; with its valve in, its dial glows."""
    c.shadow(150, 202, 130, 8)
    c.solid(rect(16, 20, 268, 180, 28), tuning.CASE, 8)
    c.solid(rect(36, 36, 228, 56, 10), dark(BRASS, 0.25), 4, 3)
    c.fill(rect(44, 44, 212, 40, 6), "#f4e2b0" if lit else "#8d8268")
    if lit:
        c.glow(150, 64, 120, 30, YELLOW, 0.5)
    c.solid(rect(36, 104, 228, 80, 10), tuning.CLOTH, 4, 3, sunken=True)
    c.line("".join(f"M{x} 110V178" for x in range(48, 256, 12)), dark(tuning.CLOTH, 0.25), 2)


# The programme's hour of each station's time signal; the cuckoo clock stands stopped at four, so
# its signal comes from the moon's station.
PROGRAMME = (("drop", 10), ("leaf", 7), ("star", 1), ("moon", 4), ("sun", 8))
CLOCK_HOUR = 4
assert dict(PROGRAMME)["moon"] == CLOCK_HOUR


@picture("rooms/m_5/programme.svg", 200, 150)
def programme(c):
    """A card tucked by the wireless: the hour at which each station, by its sign, gives the time
    signal."""
    c.cast(rect(10, 10, 180, 130, 6), 6)
    c.solid(rect(10, 10, 180, 130, 6), CREAM, 3, 3)
    for row, (sign, hour) in enumerate(PROGRAMME):
        y = 28 + row * 23.5
        c.clock(44, y, 10, hour, 1.8)
        c.line(f"M64 {y}H104", dark(CREAM, 0.35), 1.5)
        for r in (5, 9):
            c.line(arc(112, y, r, -50, 50), INK, 1.6)
        c.symbol(sign, 146, y, 20, INK)


def LIGHT_WOOD():
    return light(PLANK, 0.2)


@picture("rooms/m_5/programme_big.svg", 600, 450)
def programme_big(c):
    with c.at(0, 0, scale=3):
        programme(c)


@picture("rooms/m_5/clock.svg", 220, 360, open_=False)
@picture("rooms/m_5/clock_open.svg", 220, 360, open_=True)
def clock(c, open_):
    """A cuckoo clock; set going by the time signal, its little doors open on the bird."""
    c.cast("M20 90L110 20L200 90V250H20Z", 8)
    c.solid("M6 96L110 12L214 96L200 104L110 32L20 104Z", dark(BEAM, 0.1), 4, 3)
    c.solid("M20 100L110 30L200 100V250H20Z", PLANK, 6)
    c.clock(110, 170, 50, CLOCK_HOUR, 4)
    c.solid(rect(84, 66, 52, 44, 4), "#1e130d" if open_ else dark(PLANK, 0.2), 3, 2.5)
    if open_:
        c.solid("M96 100Q96 76 112 74Q126 72 128 86L140 88L128 94Q126 104 112 104Z", OCHRE, 3, 2.5)
        c.fill(circle(118, 84, 3), INK)
    for x in (80, 140):
        c.line(f"M{x} 250V330", dark(IRON, 0.1), 3)
        c.solid(rect(x - 10, 310, 20, 40, 5), BRASS, 3, 2.5)


@picture("rooms/m_5/darts.svg", 150, 80)
def darts_case(c):
    """A little case of three darts, their flights showing."""
    c.shadow(75, 72, 60, 6)
    c.solid(rect(10, 20, 130, 44, 8), LEATHER, 4, 3)
    for i, colour in enumerate(("red", "green", "blue")):
        c.solid(f"M30 {28 + i * 12}l-16 -6v12z", FLIGHTS[colour], 2, 2)
        c.line(f"M30 {28 + i * 12}H120", SILVER, 3)


def dartboard(c, thrown):
    with c.at(170, 170):
        c.solid(circle(0, 0, 160), EBONY, 6)
        for i in range(SECTORS):
            a, b = -90 + i * 36 - 18, -90 + i * 36 + 18
            colour = CREAM if i % 2 else "#2c2a28"
            c.fill(f"M0 0L{polar(0, 0, 130, a)[0]:.1f} {polar(0, 0, 130, a)[1]:.1f}"
                   f"A130 130 0 0 1 {polar(0, 0, 130, b)[0]:.1f} {polar(0, 0, 130, b)[1]:.1f}Z", colour)
            u, v = polar(0, 0, 146, -90 + i * 36)
            c.text(str(NUMBERS[i]), u, v, 18, CREAM, 2.4, 7)
        c.line(circle(0, 0, 130) + circle(0, 0, 70), dark(BRASS, 0.1), 3)
        c.solid(circle(0, 0, 16), RED, 3, 2.5)
        if thrown:
            # Each dart lies along its sector, point out, so that its flight hides no number.
            for colour, sector in DARTS.items():
                angle = -90 + sector * 36
                with c.at(0, 0, angle):
                    c.line("M68 0H122", INK, 7)
                    c.line("M68 0H122", SILVER, 4)
                    c.solid("M76 0L36 -15L44 0L36 15Z", FLIGHTS[colour], 2, 2.5)
                c.symbol(FLIGHT_SIGNS[colour], *polar(0, 0, 52, angle), 15, WHITE)


@picture("rooms/m_5/dartboard.svg", 340, 340, thrown=False)
@picture("rooms/m_5/dartboard_thrown.svg", 340, 340, thrown=True)
def dartboard_picture(c, thrown):
    dartboard(c, thrown)


@picture("rooms/m_5/dartboard_big.svg", 680, 680)
def dartboard_big(c):
    with c.at(0, 0, scale=2):
        dartboard(c, True)


@picture("rooms/m_5/slate.svg", 240, 300)
def slate(c):
    """The darts slate, chalked with the order of the flights, each flight to its number."""
    c.cast(rect(14, 14, 212, 272, 10), 8)
    c.solid(rect(14, 14, 212, 272, 10), LOG, 6)
    c.solid(rect(34, 34, 172, 232, 6), "#2f3436", 4, 3, sunken=True)
    chalk = "#e9e6dc"
    for i, colour in enumerate(SLATE):
        y = 80 + i * 70
        c.solid(f"M84 {y}l-40 -20v40z", FLIGHTS[colour], 2, 2.5)
        c.symbol(FLIGHT_SIGNS[colour], 60, y, 18, WHITE)
        c.line(f"M88 {y}H116", chalk, 3, 0.9)
        c.line(circle(156, y, 22), chalk, 3, 0.8)
        c.text("?", 156, y, 22, chalk, 3)


@picture("rooms/m_5/slate_big.svg", 480, 600)
def slate_big(c):
    with c.at(0, 0, scale=2):
        slate(c)


@picture("rooms/m_5/ottoman.svg", 420, 240, open_=False)
@picture("rooms/m_5/ottoman_open.svg", 420, 240, open_=True)
def ottoman(c, open_):
    """A buttoned tartan ottoman, whose lid lifts once its buttons are set."""
    c.shadow(210, 230, 190, 12)
    for x in (50, 370):
        c.solid(rect(x - 12, 180, 24, 48, 6), BEAM, 3, 3)
    c.solid(rect(20, 90, 380, 100, 12), dark(TARTAN_RED, 0.05), 6)
    wing_m.tartan(c, (36, 100, 348, 80))
    c.line(rect(36, 100, 348, 80, 6), INK, 3)
    if open_:
        c.solid("M20 90L50 10H370L400 90Z", dark(TARTAN_RED, 0.2), 5, 3)
        c.fill(rect(40, 80, 340, 14), "#1e130d")
    else:
        c.solid(rect(12, 60, 396, 40, 14), TARTAN_RED, 5, 3)
        for i in range(3):
            c.solid(circle(170 + i * 40, 80, 11), BRASS, 3, 2.5)
