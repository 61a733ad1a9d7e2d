"""The landing: a map table with a cave to cross, an orrery that wants winding and keeps a star
chart in its pedestal, and the explorer's strongbox, whose plate traces a constellation of it.

Draw it with tools/art/draw.py rooms/c_4/ and commit both."""

from kit import *
from pictures import wings
from pictures.puzzle_marble_grooves import ball
from pictures.puzzle_orrery import PLANETS

# The planets on the orrery's eight stops, clockwise from the top, as it stands and once set right.
DEALT = ("A", "B", None, "C", "D", "E", None, "F")
SOLVED = ("F", "A", None, "B", "C", None, "D", "E")
# The star chart's stars: the digit beside each, where it stands on the chart, and whether it is a
# bright one. The strongbox's plate traces four of them from its ringed star, 6, 1, 8 and 3, as no
# other four stand; 2, 9 and 4 stand as its first three do, and only the fourth tells them apart.
STARS = {6: (380, 330, True), 1: (530, 220, False), 8: (680, 290, True), 3: (740, 450, False),
         2: (110, 250, True), 9: (260, 140, False), 4: (410, 210, True),
         0: (150, 480, False), 7: (860, 150, True), 5: (880, 400, False)}
TRACED = (6, 1, 8, 3)
WOOD = wings.HALL_WOOD


@picture("rooms/c_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.hall_skin(c, frieze=False)
    # A round window high over the orrery, and the night sky in it.
    cx, cy = wings.px(1, 3.2)
    c.solid(circle(cx, cy, 118), dark(WOOD, 0.1), 6, 3)
    c.fill(circle(cx, cy, 96), c.linear(0, cy - 96, 0, cy + 96, (0, MIDNIGHT, 1), (1, light(MIDNIGHT, 0.25), 1)))
    for dx, dy in ((-40, -30), (30, -50), (50, 20), (-20, 40), (0, -6)):
        c.fill(star(cx + dx, cy + dy, 7), CREAM, 0.85)
    c.line(f"M{cx - 96} {cy}H{cx + 96}M{cx} {cy - 96}V{cy + 96}", WOOD, 9)
    c.line(circle(cx, cy, 96), BRASS, 4, 0.8)
    # The balustrade of the stairwell, along the left of the landing.
    left, right = 0, wings.px(-8.8, 0)[0]
    rail, foot = 700, 900
    for x in range(left + 20, int(right), 46):
        c.tube(f"M{x} {rail + 16}V{foot}", light(WOOD, 0.15), 12, 2.5)
        c.solid(ellipse(x, rail + 90, 11, 16), light(WOOD, 0.15), 0, 2.5)
    c.tube(f"M{left - 20} {rail}H{right}", WOOD, 26, 3)
    c.tube(f"M{left - 20} {foot}H{right}", dark(WOOD, 0.1), 18, 3)
    wings.block(c, rect(right - 10, rail - 60, 56, foot - rail + 60, 6), WOOD, 6)
    c.solid(circle(right + 18, rail - 74, 24), BRASS, 4, 3)
    # A row of framed charts along the right of the wall.
    for x in (wings.px(8.4, 0)[0], wings.px(11.8, 0)[0]):
        c.cast(rect(x - 90, 300, 180, 130, 4), 6)
        c.solid(rect(x - 90, 300, 180, 130, 4), GOLD, 4, 3)
        c.fill(rect(x - 74, 316, 148, 98), PARCHMENT)
        c.line(f"M{x - 60} 390Q{x - 20} 330 {x + 10} 370T{x + 60} 340", dark(PARCHMENT, 0.4), 4)
    wings.lighting(c)


def map_sheet(c, route):
    """The cave's map spread on the table, seen from the front: its tunnels, and the way once found."""
    c.solid("M30 20H390L410 100H10Z", PARCHMENT, 0, 3.5)
    c.line("M70 80L110 40H190L230 60H300L340 80", dark(PARCHMENT, 0.35), 10)
    c.line("M130 80L150 50M260 40L280 80M360 40L370 60", dark(PARCHMENT, 0.35), 8)
    if route:
        c.line("M70 80L110 40H190L230 60H300L340 80", RED, 4)
        c.solid(circle(340, 80, 9), GOLD, 0, 2.5)
    c.solid(rect(380, 20, 40, 82, 16), light(PARCHMENT, 0.1), 0, 3)


@picture("rooms/c_4/map.svg", 420, 120)
def map_dark(c):
    map_sheet(c, False)


@picture("rooms/c_4/map_done.svg", 420, 120)
def map_done(c):
    map_sheet(c, True)


def orrery(c, planets, drawer_open):
    """The orrery on its pedestal: a brass ring of eight stops about the sun, and a drawer in the
    pedestal that the set orrery lets open."""
    c.shadow(200, 372, 120, 12)
    c.solid("M150 372L170 250H230L250 372Z", WALNUT, 5, 3.5)
    c.solid(rect(120, 350, 160, 24, 8), dark(WALNUT, 0.1), 4, 3)
    if drawer_open:
        c.solid(rect(172, 290, 56, 30, 3), dark(WALNUT, 0.6), 2, 2.5, sunken=True)
        c.solid(rect(166, 314, 68, 16, 3), light(WALNUT, 0.1), 3, 2.5)
    else:
        c.solid(rect(172, 290, 56, 30, 3), light(WALNUT, 0.1), 3, 2.5)
        c.solid(circle(200, 305, 5), BRASS, 0, 2)
    c.solid(ellipse(200, 150, 190, 110), dark(WALNUT, 0.2), 6, 4)
    c.line(ellipse(200, 145, 150, 84), BRASS, 8)
    c.glow(200, 145, 50, 40, LAMPLIGHT, 0.6)
    c.solid(star(200, 145, 34, 12, 0.7), GOLD, 0, 3)
    for k, planet in enumerate(planets):
        x, y = polar(200, 145, 1, -90 + 45 * k)
        x, y = 200 + (x - 200) * 150, 145 + (y - 145) * 84
        # The planets are drawn as large as the ring allows, for their signs to be read from the room.
        c.solid(circle(x, y, 26), dark(BRASS, 0.3), 0, 3, sunken=True)
        if planet:
            with c.at(x - 28, y - 28, scale=0.56):
                ball(c, *PLANETS[planet])


@picture("rooms/c_4/orrery.svg", 400, 390)
def orrery_dealt(c):
    orrery(c, DEALT, False)


@picture("rooms/c_4/orrery_done.svg", 400, 390)
def orrery_done(c):
    orrery(c, SOLVED, True)


def strongbox(c, open_):
    c.shadow(150, 262, 130, 12)
    if open_:
        c.solid("M30 96L60 10H240L270 96Z", dark(IRON, 0.05), 5, 3.5)
        c.solid("M52 90L74 26H226L248 90Z", dark(IRON, 0.5), 3, 3, sunken=True)
    c.solid(rect(24, 96, 252, 160, 10), IRON, 6, 4)
    if not open_:
        c.solid(rect(18, 60, 264, 50, 12), light(IRON, 0.1), 5, 4)
    for x in (60, 240):
        c.solid(rect(x - 12, 96, 24, 160, 3), BRASS, 0, 3)
    c.solid(rect(96, 132, 108, 70, 8), BRASS, 4, 3)
    with c.at(150, 122, scale=0.12):
        constellation(c)
    for i in range(10):
        c.solid(circle(110 + (i % 5) * 20, 160 + (i // 5) * 22, 7), CREAM, 1, 2)
    for x, y in ((40, 112), (260, 112), (40, 240), (260, 240)):
        c.rivet(x, y, 6)


@picture("rooms/c_4/strongbox.svg", 300, 270)
def strongbox_shut(c):
    strongbox(c, False)


@picture("rooms/c_4/strongbox_open.svg", 300, 270)
def strongbox_open(c):
    strongbox(c, True)


def chart_star(c, x, y, bright, scale=1):
    c.fill(star(x, y, (20 if bright else 11) * scale, 5, 0.45), GOLD)
    c.line(star(x, y, (20 if bright else 11) * scale, 5, 0.45), INK, 2.5 * scale)


def constellation(c):
    """The traced stars about the middle of their span, joined in their order from the ringed one."""
    first = STARS[TRACED[0]]
    xs = [STARS[d][0] for d in TRACED]
    ys = [STARS[d][1] for d in TRACED]
    mx, my = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    points = [(STARS[d][0] - mx, STARS[d][1] - my) for d in TRACED]
    c.line(polyline(points), INK, 9)
    c.line(polyline(points), CREAM, 4)
    c.line(circle(first[0] - mx, first[1] - my, 38), INK, 9)
    c.line(circle(first[0] - mx, first[1] - my, 38), RED, 5)
    for d, (x, y) in zip(TRACED, points):
        chart_star(c, x, y, STARS[d][2], 1.8)


def north(c, x, y, colour):
    """The arrow that says which way up the sky is drawn."""
    c.line(f"M{x} {y + 40}V{y - 30}", colour, 5)
    c.fill(f"M{x} {y - 44}L{x - 12} {y - 22}H{x + 12}Z", colour)
    c.fill(star(x, y + 52, 9, 4, 0.4), colour)


@picture("rooms/c_4/box_marks.svg", 760, 190)
def box_marks(c):
    """The strongbox's plate: a constellation traced from its ringed star, the sky's top upwards."""
    c.solid(rect(20, 10, 720, 170, 14), BRASS, 5, 4)
    c.solid(rect(170, 20, 420, 150, 8), MIDNIGHT, 2, 3, sunken=True)
    with c.at(380, 95, scale=0.55):
        constellation(c)
    north(c, 660, 90, dark(BRASS, 0.55))
    for x, y in ((50, 40), (710, 40), (50, 150), (710, 150)):
        c.rivet(x, y, 6)


@picture("rooms/c_4/star_chart.svg", 1000, 620)
def star_chart(c):
    """The explorer's chart of the stars, each with a digit beside it, the sky's top upwards."""
    c.cast(rect(10, 10, 980, 600, 10), 8)
    c.solid(rect(10, 10, 980, 600, 10), PARCHMENT, 5, 4)
    c.line(rect(36, 36, 928, 548, 6), dark(PARCHMENT, 0.4), 3)
    for x in range(136, 964, 120):
        c.line(f"M{x} 40V580", dark(PARCHMENT, 0.18), 2)
    for y in range(116, 584, 120):
        c.line(f"M40 {y}H960", dark(PARCHMENT, 0.18), 2)
    with c.at(20, 20):
        for digit, (x, y, bright) in STARS.items():
            chart_star(c, x, y, bright, 1.2)
            c.text(str(digit), x + 34, y + 30, 34, INK, 7)
    north(c, 930, 100, dark(PARCHMENT, 0.6))


@picture("rooms/c_4/chart_roll.svg", 200, 80)
def chart_roll(c):
    """The chart rolled up and tied, as it lies out of the orrery's drawer."""
    c.shadow(100, 66, 86, 8)
    c.solid(rect(14, 20, 172, 40, 18), PARCHMENT, 4, 3)
    c.solid(ellipse(168, 40, 12, 20), light(PARCHMENT, 0.2), 0, 3)
    c.line("M160 36A8 8 0 1 1 170 46", dark(PARCHMENT, 0.4), 3)
    c.solid(rect(88, 16, 16, 48, 3), RED, 0, 3)
