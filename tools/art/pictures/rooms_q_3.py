"""The clerks' common room: a notice board with two prints pinned for a puzzle, a slate for noughts
and crosses, a cash box on a high shelf that only a hooked pole reaches, a tea tray, a jar of
pencils, a coat rack of hats, the wall clock, the box's rota of hours under the pencils' shelf and
the office scale's card of trials under the high one.

The box's wheels are set hour by hour to the weights of three things, in the order that the rota
gives for the hour; the wall clock stands at eleven, whose line reads hat, cup, pencil. The card's
three balances hang level: two pencils against the weight of two, a cup against four pencils, and
a hat against a cup and two pencils; so a pencil weighs one, a cup four and a hat six, and the
wheels read 6, 4 and 1. The tray's three cups, the jar's five pencils and the rack's two hats are
only the room's.

Draw it with tools/art/draw.py rooms/q_3/ and commit both."""

from kit import *
from pictures import wing_q, wings

CHALK = "#e9ece4"
# The scale's card, left to right: what lies in each balance's left and right pans, all level.
BALANCES = ((("pencil", "pencil"), (2,)), (("cup",), ("pencil",) * 4), (("hat",), ("cup", "pencil", "pencil")))
WEIGHTS = {"pencil": 1, "cup": 4, "hat": 6}
assert all(sum(WEIGHTS.get(t, t) for t in left) == sum(WEIGHTS.get(t, t) for t in right) for left, right in BALANCES)
SLATE = "#2f3a34"
# The rota: for each hour, the things whose weights the box's wheels take, left to right.
ROTA = ((9, ("pencil", "hat", "cup")), (10, ("cup", "pencil", "hat")), (11, ("hat", "cup", "pencil")),
        (12, ("pencil", "cup", "hat")), (1, ("hat", "pencil", "cup")), (2, ("cup", "hat", "pencil")))
CLOCK_HOUR = 11
assert len({things for _, things in ROTA}) == 6
assert [WEIGHTS[t] for t in dict(ROTA)[CLOCK_HOUR]] == [6, 4, 1]


def cup(c, x, y, scale=1.0):
    with c.at(x, y, scale=scale):
        c.solid(ellipse(0, 14, 30, 8), WHITE, 3, 2.5)
        c.solid("M-22-18H22L16 12H-16Z", WHITE, 3, 2.5)
        c.line("M22-10Q38-8 34 4Q30 10 18 6", WHITE, 5)
        c.line("M-18-10H18", BLUE, 3)


def pencil(c, x, y, turn, scale=1.0):
    with c.at(x, y, turn=turn, scale=scale):
        c.solid("M-6 0V-90L0-104L6-90V0Z", YELLOW, 2, 2)
        c.fill("M-3-96L0-104L3-96Z", INK)


def hat(c, x, y, scale=1.0):
    with c.at(x, y, scale=scale):
        c.solid("M-50 10Q-50 0 -30 -4Q-32-44 0-46Q32-44 30-4Q50 0 50 10Z", "#2a2522", 4)
        c.line("M-30-10H30", RED, 5)


def emblem(c, kind, x, y, scale=1.0):
    if kind == "cup":
        cup(c, x, y + 4, scale * 0.9)
    elif kind == "pencil":
        pencil(c, x - 30 * scale, y + 30 * scale, 50, scale * 0.7)
    else:
        hat(c, x, y + 14 * scale, scale * 0.7)


@picture("rooms/q_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "q")
    # A low cupboard under the notice board, with the tea tray and its three cups.
    c.shadow(670, 1000, 220, 16)
    c.solid(rect(480, 780, 380, 220, 8), WALNUT, 6)
    c.line("M670 790V990", dark(WALNUT, 0.4), 4)
    for x in (640, 700):
        c.solid(circle(x, 880, 8), BRASS, 2, 2.5)
    c.solid(ellipse(670, 772, 170, 18), SILVER, 4)
    for x in (580, 670, 760):
        cup(c, x, 740)
    # A wall shelf with a jar of five pencils over the slate's side.
    c.cast(rect(1360, 420, 280, 22, 4))
    c.solid(rect(1360, 420, 280, 22, 4), WALNUT, 4)
    for i, turn in enumerate((-16, -8, 0, 8, 16)):
        pencil(c, 1500 + (i - 2) * 6, 390, turn)
    c.solid("M1462 420V350H1538V420Z", "#6e8b7c", 4)
    c.line("M1462 364H1538", light("#6e8b7c", 0.3), 3)
    # The coat rack at the far end, with two hats.
    c.tube("M2120 990V400", dark(WALNUT, 0.1), 16, 3)
    c.solid(ellipse(2120, 996, 90, 14), WALNUT, 4)
    c.tube("M2070 450L2120 420L2170 450M2070 560L2120 530L2170 560", dark(WALNUT, 0.1), 10, 3)
    hat(c, 2070, 470)
    hat(c, 2170, 580)
    # The wall clock over the slate, stopped at eleven.
    c.cast(circle(1140, 230, 62), 6)
    c.solid(circle(1140, 230, 62), WALNUT, 5)
    c.clock(1140, 230, 50, CLOCK_HOUR, 5)
    # The table under the high shelf, where the cash box is put down.
    c.shadow(1800, 1010, 220, 16)
    c.solid(rect(1600, 780, 400, 30, 4), OAK, 5)
    for x in (1620, 1960):
        c.solid(rect(x, 810, 22, 190, 4), dark(OAK, 0.2), 4, 3)


def notice_board(c, flap_open):
    c.cast(rect(10, 10, 360, 280, 8), 10)
    c.solid(rect(10, 10, 360, 280, 8), OAK, 6)
    c.fill(rect(28, 28, 324, 244, 4), "#b88a5a")
    for x0 in (44, 196):
        c.solid(rect(x0, 50, 140, 130, 3), CREAM, 3, 2)
        c.fill(rect(x0 + 8, 58, 124, 80), wing_q.LEDGER)
        c.solid(circle(x0 + 100, 80, 14), BRASS, 2, 2)
        c.solid(rect(x0 + 20, 140, 100, 12, 2), OAK, 2, 2)
        c.solid(circle(x0 + 70, 50, 6), RED, 2, 2)
    # The ledge's flap, which drops on the chalk once the prints are done.
    c.solid(rect(30, 212, 320, 40, 4), dark(OAK, 0.1) if not flap_open else "#2b2320", 4, 3, sunken=flap_open)
    if not flap_open:
        c.solid(circle(190, 232, 7), BRASS, 2, 2)
    else:
        for x0 in (44, 196):
            c.line(circle(x0 + 40, 80, 22), RED, 4)


@picture("rooms/q_3/board.svg", 380, 300)
def board_shut(c):
    notice_board(c, False)


@picture("rooms/q_3/board_done.svg", 380, 300)
def board_done(c):
    notice_board(c, True)


@picture("rooms/q_3/chalk.svg", 120, 60)
def chalk(c):
    c.shadow(60, 50, 44, 6)
    c.solid(rect(14, 18, 92, 24, 10), CHALK, 3)
    c.fill(rect(14, 18, 20, 24, 8), "#f6d860")


def slate(c, state):
    c.cast(rect(10, 10, 320, 240, 6), 10)
    c.solid(rect(10, 10, 320, 240, 6), OAK, 6)
    c.fill(rect(26, 26, 288, 208, 3), SLATE)
    if state == "bare":
        c.line("M60 60L120 120M60 180L280 60", "#46524b", 8, 0.6)
        return
    c.line("M110 40V220M190 40V220M40 100H280M40 160H280", CHALK, 4, 0.85)
    for x, y in ((70, 70), (150, 130)):
        c.line(f"M{x - 16} {y - 16}L{x + 16} {y + 16}M{x + 16} {y - 16}L{x - 16} {y + 16}", CHALK, 4)
    for x, y in ((235, 70), (235, 130), (70, 190)):
        c.line(circle(x, y, 18), CHALK, 4)
    if state == "won":
        c.line("M235 190L219 174M251 174L219 206M219 174L251 206", "#f6d860", 5)
        c.line("M48 48L262 212", "#f6d860", 5, 0.8)


@picture("rooms/q_3/slate.svg", 340, 260)
def slate_bare(c):
    slate(c, "bare")


@picture("rooms/q_3/slate_game.svg", 340, 260)
def slate_game(c):
    slate(c, "game")


@picture("rooms/q_3/slate_won.svg", 340, 260)
def slate_won(c):
    slate(c, "won")


@picture("rooms/q_3/pole.svg", 320, 60)
def pole(c):
    c.shadow(160, 52, 140, 5)
    c.tube("M20 30H280", dark(OAK, 0.1), 12, 3)
    c.tube("M280 30H296Q308 30 308 18Q308 8 298 8", BRASS, 8, 3)


def cash_box(c, x, y, scale=1.0, opened=False):
    with c.at(x, y, scale=scale):
        c.shadow(0, 96, 150, 12)
        c.solid(rect(-140, -20, 280, 116, 10), "#3f5a4a", 7)
        c.solid(rect(-150, -60, 300, 46, 10), light("#3f5a4a", 0.08), 6)
        c.solid(rect(-28, -10, 56, 30, 8), BRASS, 4, 3)
        if opened:
            c.solid(rect(-130, -100, 260, 46, 10), light("#3f5a4a", 0.08), 6)
            c.solid(rect(-124, -40, 248, 40, 4), "#1c1410", 3, 2, sunken=True)
        box_plate(c, 0, 58, 0.92)


@picture("rooms/q_3/shelf.svg", 420, 200)
def shelf_full(c):
    c.cast(rect(10, 150, 400, 24, 4))
    c.solid(rect(10, 150, 400, 24, 4), WALNUT, 5)
    for x in (60, 360):
        c.tube(f"M{x} 174L{x + (30 if x < 200 else -30)} 196", dark(WALNUT, 0.2), 10, 3)
    cash_box(c, 210, 50, 0.85)
    c.solid(circle(330, 20, 10), BRASS, 3, 3)


@picture("rooms/q_3/shelf_empty.svg", 420, 200)
def shelf_empty(c):
    c.cast(rect(10, 150, 400, 24, 4))
    c.solid(rect(10, 150, 400, 24, 4), WALNUT, 5)
    for x in (60, 360):
        c.tube(f"M{x} 174L{x + (30 if x < 200 else -30)} 196", dark(WALNUT, 0.2), 10, 3)


@picture("rooms/q_3/cash_box.svg", 340, 240)
def cash_box_shut(c):
    cash_box(c, 170, 120)


@picture("rooms/q_3/cash_box_open.svg", 340, 240)
def cash_box_open(c):
    cash_box(c, 170, 120, opened=True)


def box_plate(c, x, y, scale=1.0):
    """The box's brass plate: the rota's card in little, a face and three blank places to a line,
    and a balance, for wheels that take weights in the order of the hour's line."""
    with c.at(x, y, scale=scale):
        c.solid(rect(-120, -30, 240, 60, 8), BRASS, 4)
        c.solid(rect(-104, -24, 96, 48, 3), CREAM, 2, 1.5)
        for r in range(3):
            v = -14 + r * 14
            c.line(circle(-92, v, 5), INK, 1.5)
            for k in range(3):
                c.line(rect(-80 + k * 22, v - 5, 16, 10, 1), dark(CREAM, 0.45), 1.5)
        c.line("M4 0H22M16-6L22 0L16 6", INK, 3)
        c.tube("M60 20V-12M34-12H86", STEEL, 4, 1.5)
        for u in (34, 86):
            c.line(f"M{u}-12L{u - 10} 8M{u}-12L{u + 10} 8", INK, 1.5)
            c.solid(f"M{u - 12} 8H{u + 12}Q{u} 18 {u - 12} 8Z", STEEL, 0, 1.5)
        c.solid(rect(46, 18, 28, 6, 2), STEEL, 0, 1.5)


@picture("rooms/q_3/plate.svg", 260, 80)
def plate(c):
    box_plate(c, 130, 40)


def rota(c, scale):
    """The box's rota of hours: for each hour's face, the three things whose weights the wheels
    take, left to right."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(8, 8, 304, 164, 8), 6)
        c.solid(rect(8, 8, 304, 164, 8), CREAM, 3, 3)
        c.line("M160 22V158", dark(CREAM, 0.3), 2)
        for i, (hour, things) in enumerate(ROTA):
            x, y = 22 + (i // 3) * 148, 36 + (i % 3) * 52
            c.clock(x + 16, y, 15, hour, 2)
            for k, thing in enumerate(things):
                u = x + 52 + k * 32
                c.solid(rect(u - 14, y - 17, 28, 34, 4), light(CREAM, 0.4), 1.5, 1.2)
                emblem(c, thing, u, y - 2, 0.32)


@picture("rooms/q_3/rota.svg", 320, 180)
def rota_small(c):
    rota(c, 1)


@picture("rooms/q_3/rota_big.svg", 960, 540)
def rota_big(c):
    rota(c, 3)


def pan_load(c, things, x, y):
    """What stands in a pan whose floor is at (x, y), side by side: pencils upright, a cup, a hat or
    a brass weight stamped with what it weighs."""
    widths = {"pencil": 7, "cup": 19, "hat": 32}
    left = x - sum(widths.get(t, 24) for t in things) / 2
    for thing in things:
        u = left + widths.get(thing, 24) / 2
        left += widths.get(thing, 24)
        if thing == "pencil":
            pencil(c, u, y, 0, 0.3)
        elif thing == "cup":
            cup(c, u - 3, y - 8, 0.38)
        elif thing == "hat":
            hat(c, u, y - 3, 0.31)
        else:
            c.solid(f"M{u - 12} {y}L{u - 8} {y - 22}H{u + 8}L{u + 12} {y}Z", BRASS, 2, 2)
            c.solid(rect(u - 4, y - 28, 8, 6, 2), BRASS, 0, 2)
            c.text(thing, u, y - 11, 12, INK, 2.2)


def balances_board(c, scale):
    """The office scale's card of trials: three balances, each hanging level."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(8, 8, 344, 164, 10), 8)
        c.solid(rect(8, 8, 344, 164, 10), OAK, 6)
        for i, (left, right) in enumerate(BALANCES):
            x = 66 + 114 * i
            c.solid(rect(x - 54, 16, 108, 148, 5), CREAM, 2, 2)
            c.solid(f"M{x - 18} 156H{x + 18}L{x + 12} 148H{x - 12}Z", STEEL, 0, 2)
            c.tube(f"M{x} 148V44", STEEL, 5, 2)
            c.tube(f"M{x - 34} 44H{x + 34}", STEEL, 4, 2)
            c.solid(f"M{x - 5} 36L{x} 30L{x + 5} 36V44H{x - 5}Z", STEEL, 0, 2)
            for side, things in ((-1, left), (1, right)):
                u = x + 34 * side
                c.line(f"M{u} 44L{u - 15} 120M{u} 44L{u + 15} 120", INK, 1.5, 0.8)
                pan_load(c, things, u, 119)
                c.solid(f"M{u - 18} 119H{u + 18}Q{u} 134 {u - 18} 119Z", BRASS, 0, 2)
                c.solid(circle(u, 44, 3), STEEL, 0, 1.5)
            c.solid(circle(x, 44, 4), BRASS, 0, 1.5)


@picture("rooms/q_3/balances.svg", 360, 180)
def balances_small(c):
    balances_board(c, 1)


@picture("rooms/q_3/balances_big.svg", 1080, 540)
def balances_big(c):
    balances_board(c, 3)
