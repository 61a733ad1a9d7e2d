"""What only room s_2 has: the drum loft, with the band's kit under a dust sheet, the slate where
the drummer chalked an exercise whose wiped last bar is the beat, a cymbal on its stand, the coil
of lead came on the rafter shelf, and the glazier's trestle with a window waiting to be leaded."""

from kit import *
from pictures import wings, wing_s
from pictures.puzzle_drum_set import SHELLS, HEAD, RADII

CHALK = "#f1f0ea"
SLATE = "#3e4a50"
LEAD = "#7d858c"
SHEET = "#e4dccb"
TRESTLE = wing_s.RAFTER


@picture("rooms/s_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "s")
    # A rag rug under the kit, and canvases by the door.
    x, y = wings.px(-1.8, -3.6)
    c.solid(ellipse(x, y, 330, 60), "#c9a46a", outline=4)
    for r, colour in ((270, "#b84a4a"), (190, "#3f6fa8"), (110, "#e0b23c")):
        c.line(ellipse(x, y, r, r * 0.18), colour, 8, 0.5)
    wing_s.canvas_stack(c, *wings.px(-9.0, -3.1))
    # The shelf on the rafter, where the lead came is kept out of the way.
    x, y = wings.px(2.6, 2.3)
    wings.block(c, rect(x - 170, y, 340, 24), wing_s.RAFTER, 5)
    for dx in (-130, 130):
        c.solid(f"M{x + dx - 8} {y + 24}h16l-6 54h-4Z", wing_s.RAFTER_DARK, outline=3)
    # Offcuts of glass leaning by the trestle.
    x, y = wings.px(9.4, -3.1)
    for dx, h, tint in ((0, 150, "#cfe9ea"), (34, 120, "#e9c36b"), (64, 100, "#b9cfe2")):
        c.solid(f"M{x + dx} {y}L{x + dx + 16} {y - h}L{x + dx + 50} {y - h + 10}L{x + dx + 44} {y}Z", tint, outline=3)


def drum_in_room(c, n, cx, bottom, scale):
    """One drum of the kit, as the close-up draws it, small."""
    r = RADII[n] * 100 * scale
    top = bottom - r * 1.2
    shell = f"M{cx - r} {top}V{bottom}A{r} {r * 0.3} 0 0 0 {cx + r} {bottom}V{top}Z"
    c.solid(shell, SHELLS[n], 5)
    for index in range(n):
        x = cx + (index - (n - 1) / 2) * r * 0.42
        c.solid(circle(x, (top + bottom) / 2 + r * 0.2, 4 + r * 0.05), BRASS, outline=2)
    c.solid(ellipse(cx, top, r, r * 0.3), HEAD, outline=3)


# Where each drum stands in the room's picture of the kit, and how big it is drawn.
KIT = ((1, 110, 280), (2, 230, 250), (3, 330, 282), (4, 418, 240))


def kit(c, sticks):
    c.shadow(260, 284, 230, 16)
    for n, x, bottom in KIT:
        drum_in_room(c, n, x, bottom, 0.55)
    if sticks:
        c.tube("M200 150L330 196M210 198L340 146", PINE, 10, 3)


@picture("rooms/s_2/drums.svg", 500, 300)
def drums(c):
    kit(c, False)


@picture("rooms/s_2/drums_sticks.svg", 500, 300)
def drums_sticks(c):
    kit(c, True)


@picture("rooms/s_2/dustsheet.svg", 520, 320)
def dustsheet(c):
    """The sheet thrown over the kit, lumpy with the drums beneath."""
    c.shadow(260, 300, 240, 16)
    shape = ("M20 300Q30 210 70 180Q90 120 150 130Q200 110 240 150Q280 120 330 150"
             "Q380 130 420 170Q470 190 490 300Q380 312 260 306Q140 312 20 300Z")
    c.solid(shape, SHEET, 7)
    c.line("M90 180Q120 240 110 296M250 160Q240 230 260 300M400 180Q420 240 420 298", dark(SHEET, 0.25), 4, 0.8)
    wing_s.spatter(c, 60, 160, 400, 120, 6)


@picture("rooms/s_2/sticks.svg", 130, 130)
def sticks(c):
    for shape in ("M20 112L110 22", "M34 118L118 40"):
        c.tube(shape, PINE, 11, 3)
    c.fill(circle(110, 22, 7), light(PINE, 0.3))
    c.fill(circle(118, 40, 7), light(PINE, 0.3))


# The drummer's exercise, a bar to a row: each bar is the one above with its first stroke moved to
# its end. The last bar is wiped off, and it is the beat that the kit wants: 4, 1, 2, 3.
BARS = ((1, 2, 3, 4), (2, 3, 4, 1), (3, 4, 1, 2))


def slate(c, played, scale=1):
    """The slate where the drummer chalked his exercise: a ring for each stroke, as big as its drum
    and with as many dots as the drum has studs, and the last bar wiped off."""
    with c.at(0, 0, scale=scale):
        board = rect(8, 8, 304, 224, 8)
        c.cast(board, 8)
        c.solid(board, OAK, 6)
        c.solid(rect(26, 26, 268, 188, 4), SLATE, outline=3, sunken=True)
        for row, bar in enumerate(BARS):
            y = 54 + row * 44
            for column, n in enumerate(bar):
                x = 76 + column * 56
                c.line(circle(x, y, RADII[n] * 13), CHALK, 3, 0.9)
                # The rings of the middle drums differ little in size, so each holds its studs.
                for index in range(n):
                    c.fill(circle(x + (index - (n - 1) / 2) * 5, y, 1.8), CHALK)
            c.line(f"M44 {y + 22}H276", CHALK, 1.5, 0.35)
        # The wiped bar: a smear of chalk and a question.
        c.fill(ellipse(160, 186, 112, 14), CHALK, 0.18)
        with c.at(160, 188):
            c.line("M-7 -9Q-7 -16 0 -16Q8 -16 8 -9Q8 -4 0 -1V4", CHALK, 3)
            c.fill(circle(0, 10, 2), CHALK)
        c.solid(circle(160, 14, 7), IRON, outline=3)
        if played:
            c.line("M244 168l10 12l22-26", CHALK, 5)


@picture("rooms/s_2/score.svg", 320, 240)
def score(c):
    slate(c, False)


@picture("rooms/s_2/score_played.svg", 320, 240)
def score_played(c):
    slate(c, True)


@picture("rooms/s_2/score_big.svg", 960, 720)
def score_big(c):
    slate(c, False, 3)


@picture("rooms/s_2/score_big_played.svg", 960, 720)
def score_big_played(c):
    slate(c, True, 3)


@picture("rooms/s_2/cymbal.svg", 200, 360)
def cymbal(c):
    c.shadow(100, 350, 70, 10)
    c.tube("M100 60V340M100 340L40 350M100 340L160 350M100 340V352", IRON, 8, 3)
    c.solid(ellipse(100, 58, 92, 20), BRASS, 5)
    c.line(ellipse(100, 58, 60, 12), dark(BRASS, 0.25), 3, 0.7)
    c.solid(circle(100, 50, 8), dark(BRASS, 0.3), outline=3)


@picture("rooms/s_2/came.svg", 130, 130)
def came(c):
    """A coil of lead came, the grooved strip that holds panes of glass."""
    c.solid(ellipse(65, 70, 52, 40), LEAD, 5)
    c.solid(ellipse(65, 70, 30, 22), dark(LEAD, 0.35), outline=3, sunken=True)
    c.line("M20 60Q65 36 110 60", light(LEAD, 0.3), 4)
    c.tube("M108 84Q122 100 116 120", LEAD, 9, 3)


@picture("rooms/s_2/came_on_shelf.svg", 130, 110)
def came_on_shelf(c):
    c.solid(ellipse(65, 70, 56, 30), LEAD, 5)
    c.solid(ellipse(65, 66, 30, 14), dark(LEAD, 0.35), outline=3, sunken=True)
    c.line("M18 62Q65 40 112 62", light(LEAD, 0.3), 4)


# The window's panes on the trestle, as the close-up lays them: bottom row of five, middle of three.
PANES = (((40, 230), (110, 230), (75, 170), True), ((110, 230), (75, 170), (145, 170), False),
         ((110, 230), (180, 230), (145, 170), True), ((180, 230), (145, 170), (215, 170), False),
         ((180, 230), (250, 230), (215, 170), True), ((75, 170), (145, 170), (110, 110), True),
         ((145, 170), (110, 110), (180, 110), False), ((145, 170), (215, 170), (180, 110), True))
# The tints that each pane takes as many leads as it wants: none for the pane marked 0.
WANTS = (1, 1, 2, 2, 3, 2, 1, 0)
TINTS = {0: GLASS, 1: "#9fd0e6", 2: "#e0b23c", 3: "#c8563a"}


def glazing(c, leaded):
    c.shadow(200, 392, 180, 14)
    # The trestle.
    c.tube("M70 392L110 260M330 392L290 260M60 300H340", TRESTLE, 16, 4)
    c.solid(rect(30, 248, 340, 26, 5), dark(TRESTLE, 0.1), 5)
    # The frame, tilted up on the trestle towards the light.
    c.solid(rect(40, 80, 300, 176, 8), WALNUT, 6)
    c.grain(48, 88, 284, 160, WALNUT)
    c.solid(rect(58, 94, 264, 140, 4), dark(MIDNIGHT, 0.2), outline=3, sunken=True)
    for x, y in ((52, 92), (328, 92), (52, 244), (328, 244)):
        c.screw(x, y, 6)
    with c.at(25, -10):
        for (a, b, d, _), wants in zip(PANES, WANTS):
            c.fill(polygon([a, b, d]), TINTS[wants] if leaded else GLASS, 0.9 if leaded else 0.7)
        if leaded:
            edges = "".join(f"M{a[0]} {a[1]}L{b[0]} {b[1]}L{d[0]} {d[1]}Z" for a, b, d, _ in PANES)
            c.line(edges, dark(LEAD, 0.3), 6)
        else:
            c.line("M40 230H250L180 110H110Z", dark(STEEL, 0.2), 2, 0.5)
    if leaded:
        c.shine("M80 110l40-20m120 40l50-26", 5, 0.7)


@picture("rooms/s_2/trestle.svg", 400, 410)
def trestle(c):
    glazing(c, False)


@picture("rooms/s_2/trestle_leaded.svg", 400, 410)
def trestle_leaded(c):
    glazing(c, True)
