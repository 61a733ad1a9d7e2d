"""What only room t_4 has: the crest hall, with the banner of the sanctum's crest, the baize
board of trial faces on which each kind of hand steps round by its own count, the hand box whose
dial is let go at the hour each kind steps to next, the crest cabinet that wants a handle, and the bracket clock that wants its pendulum bob."""

from kit import *
from pictures import wings, wing_t

CREST = (("crown", "sun", "bell"), ("moon", "cross", "star"), ("hourglass", "keyhole", "heart"))
SIGN_COLOURS = {"crown": GOLD, "sun": ORANGE, "bell": BRASS, "moon": SILVER, "cross": COPPER, "star": YELLOW,
                "hourglass": SKY, "keyhole": STEEL, "heart": ROSE}
GROUNDS = ("#26335c", "#3c2a52", "#1f4a44")
BAIZE = "#2f5a48"
# Each kind of hand's row on the board: the hours it stands at on three trial faces, stepping by
# its own count (the spade on by two, the arrow back by one, the baton on by three), and the fourth
# face left bare. The hand box's dial is let go at the hour each steps to next (5, 3 and 8), in
# the order of the kinds on the plate over it, which is this order.
ROWS = {"spade": (11, 1, 3), "arrow": (6, 5, 4), "baton": (11, 2, 5)}
HANDS = {kind: (hours[-1] + hours[1] - hours[0] - 1) % 12 + 1 for kind, hours in ROWS.items()}
assert HANDS == {"spade": 5, "arrow": 3, "baton": 8}


@picture("rooms/t_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "t")
    wing_t.glazed_bay(c, 2700, width=260, seed=7)
    # The side table under the hand board, and the bracket clock's shelf.
    x, floor = wings.px(-5.8, -3.1)
    c.shadow(x, floor, 200, 14)
    c.tube(f"M{x - 150} {floor}L{x - 140} {floor - 180}M{x + 150} {floor}L{x + 140} {floor - 180}", wing_t.WALNUT_DEEP, 18, 4)
    wings.block(c, rect(x - 190, floor - 200, 380, 30), wing_t.WALNUT_PALE, 5)
    x, y = wings.px(4.1, -0.35)
    wings.block(c, rect(x - 200, y, 400, 28), wing_t.WALNUT_DEEP, 5)
    for dx in (-160, 160):
        c.solid(f"M{x + dx - 10} {y + 28}h20l-8 90h-4Z", wing_t.WALNUT_DEEP, outline=3)


def crest(c, x, y, size):
    """The crest: nine signs in three bands of colour."""
    for r, row in enumerate(CREST):
        for k, sign in enumerate(row):
            u, v = x + (k - 1) * size, y + (r - 1) * size
            c.solid(rect(u - size / 2 + 3, v - size / 2 + 3, size - 6, size - 6, 6), GROUNDS[r], outline=2.5)
            c.symbol(sign, u, v, size * 0.58, SIGN_COLOURS[sign], 2)


@picture("rooms/t_4/banner.svg", 300, 380)
def banner(c):
    c.tube("M20 30H280", wing_t.WALNUT_DEEP, 14, 3)
    shape = "M36 36H264V330L150 370L36 330Z"
    c.cast(shape, 8)
    c.solid(shape, "#7a2e36", 6)
    c.line("M50 50H250V320L150 354L50 320Z", GOLD, 3, 0.8)
    crest(c, 150, 180, 62)
    for x in (30, 270):
        c.solid(circle(x, 30, 12), wing_t.SANCTUM_BRASS, outline=2.5)


def hand(c, x, y, kind, turn, reach=110):
    """A clock hand of its kind, `reach` long from its arbor: a baton, an arrow or a heart-tipped spade."""
    with c.at(x, y, turn):
        if kind == "baton":
            c.solid(f"M-5 0H5V-{reach}H-5Z", INK, outline=0)
        elif kind == "arrow":
            neck = reach - 30
            c.solid(f"M-3 0H3V-{neck}H12L0-{reach}L-12-{neck}H-3Z", INK, outline=0)
        else:
            c.solid(f"M-3 0H3V-{reach - 30}H-3Z", INK, outline=0)
            c.symbol("heart", 0, 24 - reach, 30, INK, 0, 180)
        c.fill(circle(0, 0, 9), INK)
        c.fill(circle(0, 0, 4), wing_t.SANCTUM_BRASS)


def trial_face(c, x, y, kind, hour):
    """A small trial face with a hand of that kind at that hour, or bare (kind None)."""
    c.solid(circle(x, y, 40), wing_t.SANCTUM_BRASS, 3, 2.5)
    c.solid(circle(x, y, 34), CREAM, 1, 2)
    for mark in range(12):
        inner = 26 if mark % 3 else 23
        c.line(polyline([polar(x, y, 31, -90 + 30 * mark), polar(x, y, inner, -90 + 30 * mark)]), INK, 3 if mark % 3 == 0 else 2)
    c.fill(circle(*polar(x, y, 17, -90), 3.5), "#9a2a22")
    if kind:
        with c.at(x, y, 0, 0.4):
            hand(c, 0, 0, kind, 30 * hour, 66)
    else:
        c.fill(circle(x, y, 4), INK)
        c.fill(circle(x, y, 1.8), wing_t.SANCTUM_BRASS)


@picture("rooms/t_4/hand_board.svg", 440, 320)
def hand_board(c):
    """A baize board of trial faces: a row for each kind of hand, whose hand steps round by its own
    count from face to face, and whose last face is bare, its hand to be found."""
    c.cast(rect(10, 10, 420, 300, 10), 10)
    wings.block(c, rect(10, 10, 420, 300, 10), wing_t.WALNUT_DEEP, 7)
    c.fill(rect(30, 30, 380, 260, 4), BAIZE)
    for row, (kind, hours) in enumerate(ROWS.items()):
        y = 72 + 88 * row
        for col in range(4):
            x = 76 + 96 * col
            if col:
                c.line(f"M{x - 52} {y}h8", CREAM, 3, 0.55)
            trial_face(c, x, y, kind if col < 3 else None, hours[col] if col < 3 else 0)


def hand_box_picture(c, open_):
    c.shadow(150, 200, 130, 12)
    if open_:
        # The lid is thrown back low, clear of the foot of the board above.
        c.solid("M40 62L50 44H250L260 62Z", wing_t.WALNUT_PALE, 4)
        c.fill("M26 74L40 60H260L274 74Z", "#1a110b")
    c.solid(rect(20, 70, 260, 130, 10), wing_t.WALNUT_DEEP, 8)
    if not open_:
        c.solid(rect(60, 90, 180, 80, 8), wing_t.SANCTUM_BRASS, 5)
        c.solid(circle(150, 130, 32), CREAM, 3, 2.5)
        for hour in range(12):
            c.line(polyline([polar(150, 130, 25, -90 + 30 * hour), polar(150, 130, 30, -90 + 30 * hour)]), INK, 2)
        c.tube("M150 130V108", INK, 5, 2)
    for x in (40, 260):
        c.rivet(x, 186, 5, wing_t.SANCTUM_BRASS)


@picture("rooms/t_4/hand_box.svg", 300, 220)
def hand_box(c):
    hand_box_picture(c, False)


@picture("rooms/t_4/hand_box_open.svg", 300, 220)
def hand_box_open(c):
    hand_box_picture(c, True)


@picture("rooms/t_4/hand_box_door.svg", 1000, 590)
def hand_box_door(c):
    """The hand box's front as its close-up shows it, behind the dial: walnut, with the brass plate
    that the room shows on it, riveted at its corners and bare of any mark."""
    front = rect(6, 6, 988, 578, 30)
    c.cast(front, 9)
    c.solid(front, wing_t.WALNUT_DEEP, 10)
    c.grain(20, 20, 960, 550, wing_t.WALNUT_DEEP, spacing=34)
    plate = rect(70, 50, 860, 490, 30)
    c.solid(plate, wing_t.SANCTUM_BRASS, 8)
    c.solid(rect(100, 78, 800, 434, 22), dark(wing_t.SANCTUM_BRASS, 0.12), 5, 4, sunken=True)
    for x, y in ((40, 40), (960, 40), (40, 550), (960, 550)):
        c.rivet(x, y, 12, wing_t.SANCTUM_BRASS)
    c.shine("M130 110Q220 94 320 98", 10, 0.35)


@picture("rooms/t_4/wheel_marks.svg", 560, 170)
def wheel_marks(c):
    """Over the hand box's dial: the kinds of hand at whose hours it is let go, in turn."""
    c.solid(rect(6, 6, 548, 158, 14), dark(wing_t.SANCTUM_BRASS, 0.1), 5)
    for kind, x in zip(HANDS, (105, 280, 455)):
        c.solid(rect(x - 50, 18, 100, 134, 10), CREAM, 3, 2.5)
        hand(c, x, 140, kind, 0)


def cabinet_picture(c, state):
    """The crest cabinet: two tall doors, one without its handle; open on the emblem board."""
    c.cast(rect(20, 20, 360, 520, 10), 12)
    wings.block(c, rect(20, 20, 360, 520, 10), wing_t.WALNUT_DEEP, 8)
    c.solid("M10 30Q200 -20 390 30V50H10Z", wing_t.WALNUT_PALE, 5)
    if state == "shut":
        for x in (40, 204):
            c.solid(rect(x, 70, 156, 440, 6), wing_t.WALNUT_PALE, 5, 3)
            c.solid(rect(x + 20, 100, 116, 160, 6), dark(wing_t.WALNUT_PALE, 0.12), 4, 3, sunken=True)
            c.solid(rect(x + 20, 300, 116, 180, 6), dark(wing_t.WALNUT_PALE, 0.12), 4, 3, sunken=True)
        c.solid(rect(214, 272, 14, 26, 4), "#1a110b", outline=2)
        c.solid(rect(174, 272, 14, 26, 4), "#1a110b", outline=2)
        c.tube("M180 250V320", wing_t.SANCTUM_BRASS, 10, 3)
        return
    c.fill(rect(40, 70, 320, 440, 4), "#1a110b")
    c.solid("M40 70L10 90V490L40 510Z", wing_t.WALNUT_PALE, outline=3)
    c.solid("M360 70L390 90V490L360 510Z", wing_t.WALNUT_PALE, outline=3)
    c.solid(rect(70, 150, 260, 260, 8), "#5a3620", 4)
    if state == "done":
        crest(c, 200, 280, 76)
    else:
        for r in range(3):
            for k in range(3):
                c.solid(rect(88 + k * 76, 168 + r * 76, 70, 70, 6), GROUNDS[(r + k) % 3], outline=2.5)
        c.fill(circle(200, 280, 10), BRASS)


@picture("rooms/t_4/cabinet.svg", 400, 560)
def cabinet(c):
    cabinet_picture(c, "shut")


@picture("rooms/t_4/cabinet_open.svg", 400, 560)
def cabinet_open(c):
    cabinet_picture(c, "open")


@picture("rooms/t_4/cabinet_done.svg", 400, 560)
def cabinet_done(c):
    cabinet_picture(c, "done")


def bracket_clock_picture(c, going):
    c.shadow(160, 360, 140, 12)
    c.solid("M40 360V110Q40 30 160 30Q280 30 280 110V360Z", wing_t.WALNUT_PALE, 8)
    c.solid(circle(160, 120, 66), wing_t.SANCTUM_BRASS, 6)
    c.solid(circle(160, 120, 52), CREAM, 3, 2.5)
    for hour in range(12):
        c.line(polyline([polar(160, 120, 42, hour * 30), polar(160, 120, 49, hour * 30)]), INK, 3)
    c.line("M160 120L160 84M160 120L184 130", INK, 4)
    c.fill(rect(90, 200, 140, 110, 6), "#1a110b")
    c.line("M160 206V280" if going else "M160 206V262", wing_t.SANCTUM_BRASS, 4)
    if going:
        c.solid(circle(168, 286, 16), wing_t.SANCTUM_BRASS, outline=2.5)
    c.line(rect(90, 200, 140, 110, 6), wing_t.SANCTUM_BRASS, 3)
    # The little drawer in the foot.
    if going:
        c.solid(rect(110, 320, 100, 50, 4), wing_t.WALNUT_DEEP, 4)
        c.fill(rect(118, 324, 84, 18), "#1a110b")
    else:
        c.solid(rect(110, 316, 100, 34, 4), wing_t.WALNUT_DEEP, 3, 3)
        c.solid(circle(160, 333, 6), wing_t.SANCTUM_BRASS, outline=2)


@picture("rooms/t_4/bracket_clock.svg", 320, 380)
def bracket_clock(c):
    bracket_clock_picture(c, False)


@picture("rooms/t_4/bracket_clock_going.svg", 320, 380)
def bracket_clock_going(c):
    bracket_clock_picture(c, True)


@picture("rooms/t_4/banner_big.svg", 520, 520)
def banner_big(c):
    c.solid(rect(10, 10, 500, 500, 16), "#7a2e36", 6)
    c.line(rect(26, 26, 468, 468, 10), GOLD, 4, 0.8)
    crest(c, 260, 260, 140)
