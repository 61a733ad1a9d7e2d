"""The boat cellar: a boatman's sea chest under a window well, a cork buoy on the wall and his oars
leant on the pier, an iron stove whose flue has blackened the wall beside it, and under the soot a
chalked route of sixteen dots and the brass compass box whose ball must roll it; the compass draws
the bolt of the stove's door, where the key is. A heap of coal lies by the stove, a wind rose on the
wall gives the signs of the sea chest's log their ways, and the boat itself lies keel up on its
trestles at the far end.

Draw it with tools/art/draw.py rooms/r_4/ and commit both."""

from kit import *
from pictures import puzzle_compass_ball, puzzle_world_directions, wing_r, wings

OAK_DARK = "#5e3d24"
SOOT = "#2a2624"
CHALK = "#f1efe6"
CORK = "#c98f52"
ROPE = "#cbb287"
# The route in chalk, from the ringed dot: right, down, right, up, up, left, up, left, down, left,
# down, down, right, up, on a grid of four by four dots counted from the bottom left.
HOME = (1, 1)
ROUTE = "RDRUULULDLDDRU"
STEPS = {"R": (1, 0), "L": (-1, 0), "U": (0, 1), "D": (0, -1)}


@picture("rooms/r_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "r")
    wing_r.window_well(c, *wings.px(-8.5, 3.9), 260)
    boat(c, *wings.px(9.8, -3.1))
    # The chalked route on the plaster beside the flue, which the soot hides.
    x, y = wings.px(0.3, 1.2)
    pitch = 62
    dot = lambda i, j: (x + (i - 1.5) * pitch, y - (j - 1.5) * pitch)
    c.fill(rect(x - 140, y - 140, 280, 280, 12), wing_r.WHITEWASH, 0.8)
    points = [HOME]
    for move in ROUTE:
        di, dj = STEPS[move]
        points.append((points[-1][0] + di, points[-1][1] + dj))
    # Chalk on whitewash would hardly show: the stroke is edged with the soot that clung to it.
    c.line(polyline([dot(*p) for p in points]), "#6f6a62", 15)
    c.line(polyline([dot(*p) for p in points]), CHALK, 9)
    for i in range(4):
        for j in range(4):
            c.fill(circle(*dot(i, j), 8), "#5a554e")
    u, v = dot(*HOME)
    c.line(circle(u, v, 20), "#5a554e", 5)
    # The way to go round: an arrow leaving home to the right.
    c.line(f"M{u + 22} {v - 26}H{u + 50}", "#5a554e", 5)
    c.solid(f"M{u + 50} {v - 36}L{u + 64} {v - 26}L{u + 50} {v - 16}Z", "#5a554e", 2)
    # The flue pipe from the stove, up through the vault.
    u, _ = wings.px(-2.2, 0)
    c.tube(f"M{u} {wings.px(0, -0.2)[1]}V{wings.px(0, 2.6)[1]}Q{u} {wings.px(0, 3.2)[1]} {u + 80} {wings.px(0, 3.4)[1]}H{u + 200}V0",
           "#3b3b40", 44, 3)


def boat(c, x, floor):
    """The rowing boat laid up keel to the vault on two trestles, its strakes tarred along the seams."""
    c.shadow(x, floor, 330, 16)
    for dx in (-200, 200):
        c.tube(f"M{x + dx - 60} {floor}L{x + dx} {floor - 150}L{x + dx + 60} {floor}", OAK_DARK, 16, 3)
        wings.block(c, rect(x + dx - 80, floor - 162, 160, 22, 4), OAK_DARK, 4)
    hull = f"M{x - 330} {floor - 160}H{x + 330}Q{x + 350} {floor - 250} {x + 280} {floor - 300}" \
           f"Q{x} {floor - 350} {x - 250} {floor - 310}Q{x - 330} {floor - 260} {x - 330} {floor - 160}Z"
    c.cast(hull, 8)
    c.solid(hull, "#7a5236", 7)
    for k, lift in enumerate((40, 80, 120)):
        c.line(f"M{x - 326 + k * 6} {floor - 160 - lift}Q{x} {floor - 170 - lift * 1.35} {x + 320 - k * 14} {floor - 170 - lift}",
               dark("#7a5236", 0.35), 3, 0.8)
    c.solid(rect(x - 334, floor - 178, 668, 20, 6), "#2f4f5f", 4, 2)
    c.tube(f"M{x - 270} {floor - 318}Q{x} {floor - 362} {x + 270} {floor - 310}", dark("#7a5236", 0.4), 12, 3)


@picture("rooms/r_4/soot.svg", 520, 360)
def soot(c):
    c.fill("M30 60Q120 0 260 20Q420 0 500 80Q536 200 505 326Q300 370 120 340Q10 300 20 180Z", SOOT)
    for k in range(9):
        c.fill(circle(60 + k * 50, 40 + (k * 37) % 280, 30 + (k * 13) % 25), "#3b3532", 0.5)
    # A smudge where a hand once wiped it, showing a glint of brass beneath: it will come off.
    c.fill(ellipse(400, 220, 46, 26), "#5a4c3a", 0.8)
    c.fill(ellipse(404, 216, 18, 8), puzzle_compass_ball.CASE, 0.7)


def compass_box(c, ball, done=False):
    c.shadow(110, 204, 96, 8)
    c.solid(rect(6, 6, 208, 190, 14), puzzle_compass_ball.CASE, 6)
    c.solid(rect(20, 20, 110, 110, 6), puzzle_compass_ball.SLATE, 3, 2, sunken=True)
    for i in range(4):
        for j in range(4):
            c.fill(circle(34 + i * 27, 34 + j * 27, 7), dark(puzzle_compass_ball.SLATE, 0.4))
    with c.at(172, 75):
        for turn in (0, 90, 180, 270):
            with c.at(0, 0, turn):
                c.solid("M0 -36L8 -12H-8Z", CREAM, 2, 1)
        c.fill(circle(0, 0, 9), GREEN if done else "#3a1a16")
    # The cup where the ball goes in, and the ball once it is there.
    c.solid(circle(75, 164, 20), dark(puzzle_compass_ball.CASE, 0.35), 3, 2, sunken=True)
    if ball:
        c.solid(circle(34 + 27, 34 + 2 * 27, 11) if not done else circle(34 + 27, 34 + 2 * 27, 11), STEEL, 2, 1)


@picture("rooms/r_4/compass_empty.svg", 220, 210)
def compass_empty(c):
    compass_box(c, False)


@picture("rooms/r_4/compass.svg", 220, 210)
def compass_set(c):
    compass_box(c, True)


@picture("rooms/r_4/compass_done.svg", 220, 210)
def compass_done(c):
    compass_box(c, True, True)


def sea_chest(c, open_):
    c.shadow(220, 300, 210, 12)
    c.solid("M20 130H420L404 290H36Z", "#2f4f5f", 8)
    for x in (70, 370):
        c.solid(rect(x - 10, 130, 20, 160, 4), wing_r.HOOP, 4, 3)
    c.tube("M0 200Q-20 230 10 250", ROPE, 12)
    c.tube("M440 200Q460 230 430 250", ROPE, 12)
    if open_:
        c.fill(rect(36, 130, 368, 26, 4), "#14110f")
        c.solid("M20 130L40 10H400L420 130Z", light("#2f4f5f", 0.1), 6, 3)
        # Inside the lid, a chart pasted in with its course sailed in ink.
        c.solid(rect(90, 30, 260, 86, 6), "#bfdbe2", 3, 2)
        c.line("M120 100V80H150H180V50H210V30", INK, 4, 0.8)
    else:
        c.solid("M14 60Q220 10 426 60V140H14Z", light("#2f4f5f", 0.1), 6, 3)
        c.symbol("star", 220, 96, 44, GOLD, 2)
    c.solid(rect(200, 128, 40, 44, 6), BRASS, 3, 2)


@picture("rooms/r_4/sea_chest.svg", 450, 310)
def sea_chest_shut(c):
    sea_chest(c, False)


@picture("rooms/r_4/sea_chest_open.svg", 450, 310)
def sea_chest_open(c):
    sea_chest(c, True)


@picture("rooms/r_4/rag.svg", 150, 120)
def rag(c):
    c.shadow(75, 110, 60, 6)
    c.solid("M14 40Q40 10 80 24Q130 6 138 50Q126 96 90 100Q40 112 18 86Z", "#d9cbb0", 5)
    c.line("M30 60Q70 44 120 62M40 82Q80 70 110 84", dark("#d9cbb0", 0.25), 3, 0.6)


def stove(c, open_):
    c.shadow(170, 400, 150, 12)
    for x in (60, 280):
        c.solid(f"M{x - 14} 330L{x - 24} 392H{x + 10}L{x + 14} 330Z", "#2e2e33", 4, 3)
    c.solid(rect(30, 40, 280, 300, 30), "#3b3b40", 8)
    c.solid(rect(20, 20, 300, 40, 12), "#4a4a52", 5, 3)
    c.solid(rect(130, 0, 80, 30, 6), "#3b3b40", 4, 3)
    if open_:
        c.fill(rect(80, 110, 180, 150, 12), "#120e0c")
        c.glow(170, 200, 80, 60, "#e39a2c", 0.35)
        c.solid("M80 110L20 90V280L80 260Z", "#55555e", 5, 3)
    else:
        c.solid(rect(80, 110, 180, 150, 12), "#55555e", 5, 3)
        for x in (110, 140, 170, 200, 230):
            c.line(f"M{x} 140V230", "#2a2a2f", 6)
        c.solid(rect(236, 170, 36, 26, 6), BRASS, 3, 2)
    c.line("M50 300H290", "#2a2a2f", 5, 0.6)


@picture("rooms/r_4/stove.svg", 340, 410)
def stove_shut(c):
    stove(c, False)


@picture("rooms/r_4/stove_open.svg", 340, 410)
def stove_open(c):
    stove(c, True)


@picture("rooms/r_4/oars.svg", 190, 480)
def oars(c):
    """The pair of oars stood on their grips, blades up, leant on the pier."""
    c.shadow(95, 470, 80, 8)
    for x, turn in ((46, 3), (122, 3)):
        with c.at(x, 466, turn):
            c.tube("M0 0V-300", OAK_DARK, 14)
            c.tube("M0 -6V-70", dark(OAK_DARK, 0.25), 18)
            c.solid("M-7 -290Q-30 -330 -26 -420Q0 -452 26 -420Q30 -330 7 -290Z", OAK_DARK, 5, 3)
            c.line("M0 -300V-430", dark(OAK_DARK, 0.35), 3, 0.6)


@picture("rooms/r_4/buoy.svg", 220, 240)
def buoy(c):
    c.line("M110 4V40", ROPE, 5)
    c.solid(circle(110, 130, 96), CORK, 8)
    c.fill(circle(110, 130, 46), "#1e1915")
    c.line(circle(110, 130, 46), INK, 4)
    for turn in (45, 135, 225, 315):
        u, v = polar(110, 130, 71, turn)
        c.solid(circle(u, v, 14), RED, 3, 2)


@picture("rooms/r_4/coal.svg", 420, 220)
def coal(c):
    c.shadow(210, 206, 200, 10)
    c.fill("M10 210Q60 60 200 30Q340 50 410 210Z", "#1f1d1d")
    for k in range(22):
        x, y = 50 + (k * 71) % 320, 90 + (k * 37) % 110
        c.solid(polygon([(x, y - 16), (x + 16, y - 4), (x + 10, y + 14), (x - 12, y + 10)]), "#2f2d2e", 2, 1)


# The wind rose on the wall gives each of the log's signs its way; the sea chest's log gives the
# course in those signs only.
ROSE = {"up": "crown", "right": "bell", "down": "drop", "left": "leaf"}


@picture("rooms/r_4/chart.svg", 1100, 700)
def chart(c):
    puzzle_world_directions.chart_with_log(c, [(ROSE[way], 0) for way in puzzle_world_directions.COURSE])


def wind_rose(c, scale):
    """A brass wind rose, north up, with a sign at each of its four points."""
    with c.at(0, 0, scale=scale):
        c.cast(circle(110, 110, 100), 6)
        c.solid(circle(110, 110, 100), BRASS, 5)
        c.solid(circle(110, 110, 84), CREAM, 3, 2)
        c.solid("M110 36L124 96L184 110L124 124L110 184L96 124L36 110L96 96Z", dark(BRASS, 0.2), 3, 2)
        for way, (x, y) in (("up", (110, 44)), ("right", (176, 110)), ("down", (110, 176)), ("left", (44, 110))):
            c.solid(circle(x, y, 20), WHITE, outline=2.5)
            c.symbol(ROSE[way], x, y, 26, INK)


@picture("rooms/r_4/wind_rose.svg", 220, 220)
def wind_rose_small(c):
    wind_rose(c, 1)


@picture("rooms/r_4/wind_rose_big.svg", 660, 660)
def wind_rose_big(c):
    wind_rose(c, 3)
