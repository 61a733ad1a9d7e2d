"""The potter's room: a lidded basket with a brush, a table drifted over with sand on the shards of a
vase whose route runs over nine dots, a reed mat over a wall safe, a tablet of nine numbers, a
storage jar with a firing record, and a kiln whose timers are marked with the pots they fire.

Draw it with tools/art/draw.py rooms/l_4/ and commit both."""

from kit import *
from pictures import puzzle_vase, wing_l, wings

# The numbers on the wall tablet, in the places of the nine dots round the mended vase's shoulder.
# The safe's wheels take the numbers that the vase's route stops on, in its order.
TABLET = (4, 8, 2, 1, 7, 9, 6, 3, 5)
CODE = [TABLET[3 * row + column] for row, column in puzzle_vase.ROUTE]
# The firing record on the storage jar: each pot's last three firings, in tenths of a second. A
# kiln's timer is stopped on its pot's next firing, each one longer by the same step; the plate
# under the timer shows the pot.
RECORD = (("bowl", (6, 12, 18)), ("jug", (13, 25, 37)))
TIMES = [divmod(tenths[-1] + tenths[-1] - tenths[-2], 10) for _, tenths in RECORD]
POTS = {"bowl": ("M-46 -16H46Q42 26 10 30V38H-10V30Q-42 26 -46 -16Z", wing_l.TOMB_RED),
        "jug": ("M-16 -44H16V-30Q38 -8 32 18Q26 40 0 42Q-26 40 -32 18Q-38 -8 -16 -30Z", wing_l.LAPIS)}
REED = "#c9a45a"


@picture("rooms/l_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_l.skin(c)
    # A potter's wheel painted on the wall, with rows of jars drying.
    x, y = wings.px(-2.5, 2.2)
    c.line(f"M{x - 420} {y + 110}H{x + 420}", wing_l.TOMB_RED, 6, 0.8)
    for k in range(7):
        u = x - 360 + 120 * k
        c.flat(f"M{u - 22} {y + 108}Q{u - 34} {y + 60} {u - 12} {y + 40}H{u + 12}Q{u + 34} {y + 60} {u + 22} {y + 108}Z",
               (wing_l.TOMB_RED, wing_l.TOMB_OCHRE, wing_l.LAPIS)[k % 3], 2.5, dark(wing_l.SANDSTONE, 0.7))
    c.flat(ellipse(x, y - 20, 90, 20), wing_l.TOMB_OCHRE, 2.5, dark(wing_l.SANDSTONE, 0.7))
    c.flat(f"M{x - 30} {y - 90}Q{x} {y - 130} {x + 30} {y - 90}L{x + 20} {y - 30}H{x - 20}Z", "#c9854c", 2.5, dark(wing_l.SANDSTONE, 0.7))
    # The safe's recess behind the mat.
    sx, sy = wings.px(3.9, 1.25)
    c.solid(rect(sx - 150, sy - 110, 300, 220, 6), "#2a1d18", 4, 3, sunken=True)
    for u in (wings.px(-6.2, 0)[0], wings.px(7.6, 0)[0]):
        wing_l.sconce(c, u, 470)


def basket(c, open_):
    """A lidded basket of woven reed; open, its lid leans beside it."""
    c.shadow(150, 232, 120, 10)
    c.solid("M50 90H250L232 226H68Z", REED, 7)
    for y in range(106, 226, 20):
        c.line(f"M58 {y}H242", dark(REED, 0.3), 3, 0.7)
    c.line("".join(f"M{x} 92L{x - 6} 224" for x in range(80, 240, 30)), dark(REED, 0.4), 3, 0.6)
    if open_:
        c.solid(ellipse(150, 90, 100, 20), "#3a2a1c", outline=3)
        with c.at(262, 150, 70):
            c.solid(ellipse(0, 0, 104, 24), light(REED, 0.08), 5, 3)
    else:
        c.solid(ellipse(150, 84, 106, 26), light(REED, 0.08), 5)
        c.solid(circle(150, 66, 14), dark(REED, 0.3), outline=3)


picture("rooms/l_4/basket.svg", 340, 240, open_=False)(basket)
picture("rooms/l_4/basket_open.svg", 340, 240, open_=True)(basket)


@picture("rooms/l_4/brush.svg", 180, 90)
def brush(c):
    c.tube("M20 45H110", WALNUT, 12, 3)
    c.solid("M110 30H126L170 20V70L126 60H110Z", REED, 5, 3)
    c.line("M130 34L166 26M130 45H168M130 56L166 64", dark(REED, 0.4), 2)


def work_table(c, state):
    """The potter's table: drifted with sand, bare with the shards, or with the mended vase on it."""
    c.shadow(220, 286, 200, 12)
    for x in (60, 360):
        c.solid(rect(x, 150, 26, 136, 4), "#8c5430", 5, 3)
    c.solid(rect(20, 124, 400, 32, 6), "#8c5430", 6)
    if state == "sand":
        c.solid("M30 126Q120 60 230 70Q340 60 410 126Z", "#e8c98e", outline=3)
        grains = [(c.random.uniform(60, 380), c.random.uniform(80, 120)) for _ in range(60)]
        c.fill(wings.stamp("m0 0h3v3h-3z", grains), "#f7e3b4", 0.8)
    elif state == "shards":
        for x, y, turn in ((110, 108, -20), (190, 114, 15), (270, 106, -8), (340, 112, 30)):
            with c.at(x, y, turn):
                c.solid("M-30 10L-20-12L14-16L30 4L10 14Z", puzzle_vase.CLAY, outline=3)
    else:
        with c.at(220, 66, scale=0.28):
            outline = puzzle_vase.profile(puzzle_vase.TOP, puzzle_vase.BOTTOM, 1) + puzzle_vase.profile(puzzle_vase.TOP, puzzle_vase.BOTTOM, -1)[::-1]
            c.solid(polygon(outline), puzzle_vase.CLAY, 20, 12)
            puzzle_vase.decoration(c)


picture("rooms/l_4/table_sand.svg", 440, 300, state="sand")(work_table)
picture("rooms/l_4/table_shards.svg", 440, 300, state="shards")(work_table)
picture("rooms/l_4/table_vase.svg", 440, 300, state="vase")(work_table)


@picture("rooms/l_4/vase_view.svg", 700, 620)
def vase_view(c):
    """The mended vase as its close-up shows it, so that its signs can be read."""
    with c.at(350, 310, scale=1.2):
        outline = puzzle_vase.profile(puzzle_vase.TOP, puzzle_vase.BOTTOM, 1) + puzzle_vase.profile(puzzle_vase.TOP, puzzle_vase.BOTTOM, -1)[::-1]
        c.solid(polygon(outline), puzzle_vase.CLAY, 8, 4)
        puzzle_vase.decoration(c)


def mat(c, rolled):
    """A reed mat hung on the wall; rolled up, it shows the safe behind it."""
    if rolled:
        c.solid(rect(20, 10, 320, 40, 20), REED, 5)
        c.line("M40 30H320", dark(REED, 0.3), 3)
        for x in (70, 290):
            c.line(f"M{x} 0V14", INK, 4)
    else:
        c.cast(rect(20, 10, 320, 270, 4), 8)
        c.solid(rect(20, 10, 320, 270, 4), REED, 6)
        c.line("".join(f"M24 {y}H336" for y in range(24, 280, 14)), dark(REED, 0.25), 2, 0.7)
        for k, colour in enumerate((wing_l.TOMB_RED, GREEN, wing_l.LAPIS)):
            c.fill(rect(20, 60 + 70 * k, 320, 12), colour, 0.8)
        c.solid(rect(10, 4, 340, 18, 6), WALNUT, 4, 3)


picture("rooms/l_4/mat.svg", 360, 290, rolled=False)(mat)
picture("rooms/l_4/mat_rolled.svg", 360, 60, rolled=True)(mat)


def safe(c, open_):
    """A bronze door set in the wall, with four wheels; open, the niche behind it."""
    if open_:
        c.solid(rect(10, 10, 280, 200, 6), "#1f1612", 3, 3, sunken=True)
        c.glow(150, 120, 110, 80, wing_l.TORCHLIGHT, 0.3)
        c.solid(rect(-4, 10, 40, 200, 4), dark(BRASS, 0.1), 4, 3)
    else:
        c.solid(rect(10, 10, 280, 200, 6), dark(BRASS, 0.15), 7)
        c.solid(rect(60, 80, 180, 60, 6), dark(BRASS, 0.35), 3, 3, sunken=True)
        for k in range(4):
            c.solid(rect(74 + 42 * k, 88, 30, 44, 4), CREAM, 3, 2.5, sunken=True)
        for x, y in ((30, 30), (270, 30), (30, 190), (270, 190)):
            c.rivet(x, y, 7, light(BRASS, 0.2))


picture("rooms/l_4/safe.svg", 300, 220, open_=False)(safe)
picture("rooms/l_4/safe_open.svg", 300, 220, open_=True)(safe)


@picture("rooms/l_4/safe_front.svg", 1000, 560)
def safe_front(c):
    c.solid(rect(10, 10, 980, 540, 16), dark(BRASS, 0.15), 8)
    for x, y in ((50, 50), (950, 50), (50, 510), (950, 510)):
        c.rivet(x, y, 12, light(BRASS, 0.2))
    c.solid(rect(160, 110, 680, 340, 20), dark(BRASS, 0.3), 6, 4, sunken=True)


@picture("rooms/l_4/tablet.svg", 230, 300)
def tablet(c):
    """A limestone tablet on the wall with nine numbers in three rows between two bands, as the
    dots stand round the vase's belly."""
    c.cast(rect(10, 10, 210, 280, 10), 8)
    c.solid(rect(10, 10, 210, 280, 10), "#e4dccb", 7)
    c.line("M28 48H202M28 252H202", INK, 6)
    for k, number in enumerate(TABLET):
        x, y = 53 + 62 * (k % 3), 90 + 60 * (k // 3)
        c.line(circle(x, y, 24), dark("#e4dccb", 0.35), 3)
        c.text(number, x, y, 30, INK, 5)


def pot(c, name, x, y, size):
    shape, colour = POTS[name]
    with c.at(x, y, scale=size / 100):
        c.solid(shape, colour, 6, 5)
        if name == "jug":
            c.line("M22 -22Q52 -20 36 10", INK, 7)


def kiln_mark(c, x, y, size):
    """The kiln's arch, as the record and the timers' plates draw it."""
    with c.at(x, y, scale=size / 100):
        c.solid("M-40 44V0Q-40 -44 0 -46Q40 -44 40 0V44Z", "#a8683f", 5, 5)
        c.fill("M-18 44V12Q-18 -8 0 -8Q18 -8 18 12V44Z", "#2a1d18")


@picture("rooms/l_4/urn_record.svg", 1000, 600)
def urn_record(c):
    """The firing record as the jar's close-up shows it: for each pot, the times of its last three
    firings, and the kiln where its next one waits."""
    c.cast(rect(20, 20, 960, 560, 40), 8)
    c.solid(rect(20, 20, 960, 560, 40), "#b8703f", 8)
    c.solid(rect(60, 70, 880, 460, 20), CREAM, 4, 4)
    c.line("M60 300H940", dark(CREAM, 0.3), 4)
    for row, (name, tenths) in enumerate(RECORD):
        y = 185 + 230 * row
        pot(c, name, 140, y, 110)
        for k, value in enumerate(tenths):
            x = 290 + 160 * k
            c.text(value // 10, x - 30, y, 64, INK, 8)
            c.fill(circle(x, y + 28, 7), INK)
            c.text(value % 10, x + 30, y, 64, INK, 8)
        c.line(f"M700 {y}h60", INK, 6)
        c.fill(f"M760 {y - 16}l24 16l-24 16Z", INK)
        kiln_mark(c, 860, y, 110)


def kiln(c, state):
    """The potter's kiln of mud brick, its fire door shut, with a socket for its handle, or open."""
    brick = "#a8683f"
    c.shadow(190, 372, 170, 12)
    c.solid("M30 370V170Q30 30 190 24Q350 30 350 170V370Z", brick, 8)
    for y in range(60, 370, 34):
        c.line(f"M40 {y}H340", dark(brick, 0.3), 3, 0.6)
    c.solid("M110 370V250Q110 190 190 186Q270 190 270 250V370Z", "#2a1d18" if state == "open" else dark(brick, 0.2), 5, 3,
            sunken=state == "open")
    if state == "open":
        c.glow(190, 300, 90, 70, ORANGE, 0.45)
    else:
        c.solid(circle(190, 280, 20), dark(BRASS, 0.2), 4, 3, sunken=state == "bare")
        if state == "handle":
            c.tube("M190 280H240", dark(BRASS, 0.1), 12, 3)
            c.solid(circle(244, 280, 12), BRASS, outline=3)
    c.solid(rect(150, 6, 80, 30, 6), dark(brick, 0.2), 4, 3)


picture("rooms/l_4/kiln.svg", 380, 380, state="bare")(kiln)
picture("rooms/l_4/kiln_handle.svg", 380, 380, state="handle")(kiln)
picture("rooms/l_4/kiln_open.svg", 380, 380, state="open")(kiln)


@picture("rooms/l_4/kiln_plates.svg", 1100, 700)
def kiln_plates(c):
    """The kiln's timers as the fire door's close-up shows them: a clay plate under each, with the
    kiln's arch and the pot that the timer fires."""
    for x, (name, _) in zip((290, 810), RECORD):
        c.cast(rect(x - 150, 548, 300, 104, 14), 6)
        c.solid(rect(x - 150, 548, 300, 104, 14), "#e4dccb", 6)
        kiln_mark(c, x - 66, 600, 80)
        pot(c, name, x + 66, 600, 80)


@picture("rooms/l_4/handle.svg", 160, 80)
def handle(c):
    """The bronze handle of the kiln's fire door."""
    c.tube("M20 40H120", dark(BRASS, 0.1), 14, 3)
    c.solid(circle(130, 40, 18), BRASS, 5, 3)
    c.solid(rect(10, 26, 20, 28, 4), dark(BRASS, 0.3), 3, 3)
