"""The tally alcove: a wall cupboard that keeps the clerk's abacus, the cabinet of tally drawers
that has lost its pull, a sheet of postage stamps pinned too small to read without a glass, and
the strongbox whose plate asks for the stamps torn from the sheet.

Each emblem is printed at one value: the crown at 4, the anchor at 2, the bird at 5 and the leaf at
7. Every row of the sheet holds each emblem once, and one stamp is torn from each row; the plate
draws the sheet with its three gaps, marked by one, two and three pips as its windows are. The
missing stamps, top row first, are the leaf, the crown and the anchor, so the windows read 7, 4
and 2.

Draw it with tools/art/draw.py rooms/q_2/ and commit both."""

from kit import *
from pictures import wing_q, wings

# The sheet's rows, each holding every emblem once; the stamp of each row marked torn is gone.
ROWS = (("bird", "crown", "leaf", "anchor"), ("crown", "anchor", "bird", "leaf"), ("leaf", "bird", "anchor", "crown"))
TORN = (2, 0, 2)  # the column of each row's gap
VALUES = {"crown": 4, "anchor": 2, "bird": 5, "leaf": 7}
STAMP_TONES = {"crown": RED, "anchor": BLUE, "bird": GREEN, "leaf": OCHRE}
assert all(sorted(row) == sorted(VALUES) for row in ROWS)
assert [VALUES[row[column]] for row, column in zip(ROWS, TORN)] == [7, 4, 2]


@picture("rooms/q_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "q")
    # Pigeonholes over a bench along the back wall, and the lamp's glow over the cabinet.
    wing_q.pigeonholes(c, 1980, 150, 6, 3)
    c.solid(rect(1960, 380, 520, 30, 4), dark(wing_q.PANEL, 0.1), 5)
    c.glow(1000, 640, 300, 200, "#f0f4c8", 0.16)
    wing_q.green_lamp(c, 1010, 520, 0.9)
    c.solid(rect(880, 520, 260, 24, 4), WALNUT, 4)
    for x in (900, 1100):
        c.tube(f"M{x} 540V600", WALNUT, 10, 3)
    # A clerk's stool stands under the stamps.
    c.shadow(1500, 1010, 110, 16)
    c.tube("M1430 1000L1460 800M1570 1000L1540 800M1445 900H1555", dark(wing_q.PANEL, 0.25), 14, 3)
    c.solid(ellipse(1500, 796, 96, 22), wing_q.PANEL, 5)


def cupboard(c, opened, solved=False):
    c.cast(rect(20, 20, 300, 380, 8), 10)
    c.solid(rect(20, 20, 300, 380, 8), wing_q.PANEL, 7)
    c.solid(rect(10, 10, 320, 30, 6), dark(wing_q.PANEL, 0.1), 5)
    if not opened:
        for x in (36, 172):
            c.solid(rect(x, 52, 132, 330, 4), dark(wing_q.PANEL, 0.08), 5, 3, sunken=True)
            c.solid(rect(x + 14, 66, 104, 302, 3), light(wing_q.PANEL, 0.06), 4, 2)
        c.solid(circle(156, 220, 9), BRASS, 3, 3)
        c.solid(circle(188, 220, 9), BRASS, 3, 3)
        return
    c.solid(rect(36, 52, 268, 330, 4), "#3b2d24", 4, 3, sunken=True)
    c.solid(rect(36, 250, 268, 16, 2), wing_q.PANEL, 3, 2)
    # The abacus on the upper shelf: four rods, a bead on each.
    c.solid(rect(70, 80, 200, 160, 6), WALNUT, 5)
    c.fill(rect(84, 94, 172, 132, 3), "#5b4636")
    steps = (3, 1, 2, 0) if solved else (0, 0, 0, 0)
    for i, step in enumerate(steps):
        x = 110 + i * 40
        c.line(f"M{x} 96V224", STEEL, 4)
        c.solid(ellipse(x, 210 - step * 36, 16, 11), RED, 2, 2.5)
    # The lower shelf's compartment, whose flap drops once the beads are set.
    if solved:
        c.solid(rect(90, 290, 160, 70, 4), "#1c1410", 3, 2, sunken=True)
        c.solid(rect(84, 356, 172, 20, 3), dark(wing_q.PANEL, 0.1), 3, 2)
    else:
        c.solid(rect(90, 290, 160, 70, 4), dark(wing_q.PANEL, 0.05), 4, 3)
        c.solid(circle(170, 325, 7), BRASS, 2, 2)
    for x in (2, 310):
        c.solid(rect(x, 60, 28, 320, 4), dark(wing_q.PANEL, 0.05), 4, 3)


@picture("rooms/q_2/cupboard.svg", 340, 420)
def cupboard_shut(c):
    cupboard(c, False)


@picture("rooms/q_2/cupboard_open.svg", 340, 420)
def cupboard_open(c):
    cupboard(c, True)


@picture("rooms/q_2/cupboard_done.svg", 340, 420)
def cupboard_done(c):
    cupboard(c, True, True)


@picture("rooms/q_2/pull.svg", 130, 80)
def pull(c):
    c.shadow(65, 70, 50, 6)
    c.tube("M20 56V34Q20 20 34 20H96Q110 20 110 34V56", BRASS, 14, 3)
    for x in (20, 110):
        c.solid(rect(x - 12, 50, 24, 14, 3), dark(BRASS, 0.15), 3, 2)


def cabinet(c, pulled, evened=False):
    c.shadow(180, 312, 170, 12)
    c.solid(rect(20, 20, 320, 280, 8), WALNUT, 8)
    c.grain(28, 28, 304, 264, WALNUT, spacing=16, opacity=0.25)
    for i, top in enumerate((44, 132)):
        c.solid(rect(40, top, 280, 76, 5), OAK, 5)
        c.solid(rect(150, top + 10, 60, 26, 4), BRASS, 3, 2.5)
        c.solid(rect(158, top + 15, 44, 16, 2), CREAM, 2, 2, sunken=True)
        if evened:
            c.line(f"M164 {top + 23}h32", wing_q.SHADE_DARK, 3)
        if i == 0 and not pulled:
            for x in (150, 210):
                c.solid(circle(x, top + 56, 5), "#1c1410", 2, 2)
        else:
            c.tube(f"M150 {top + 62}V{top + 54}Q150 {top + 48} 156 {top + 48}H204Q210 {top + 48} 210 {top + 54}V{top + 62}", BRASS, 8, 2.5)
    # The plinth's shallow drawer, which slides out when the drawers are even.
    if evened:
        c.solid(rect(30, 226, 300, 64, 5), OAK, 5)
        c.solid(rect(44, 232, 272, 36, 3), "#3b2d24", 3, 2, sunken=True)
    else:
        c.solid(rect(40, 222, 280, 60, 5), dark(OAK, 0.08), 5)
        c.solid(circle(180, 252, 8), BRASS, 2, 2.5)


@picture("rooms/q_2/cabinet.svg", 360, 330)
def cabinet_bare(c):
    cabinet(c, False)


@picture("rooms/q_2/cabinet_pulled.svg", 360, 330)
def cabinet_pulled(c):
    cabinet(c, True)


@picture("rooms/q_2/cabinet_even.svg", 360, 330)
def cabinet_even(c):
    cabinet(c, True, True)


def stamp(c, kind, x, y, size):
    """A postage stamp with a perforated edge and its emblem, and under it the stamp's value in a
    white band."""
    w, h = size, size * 1.2
    c.solid(rect(x - w / 2, y - h / 2, w, h, 2), WHITE, 2, 2)
    c.fill(rect(x - w * 0.38, y - h * 0.4, w * 0.76, h * 0.8, 1), STAMP_TONES[kind])
    c.text(VALUES[kind], x, y + h * 0.22, size * 0.34, WHITE, max(2.5, size * 0.07))
    y, size = y - h * 0.14, size * 0.7
    w, h = size, size * 1.2
    emblem = {"crown": "crown", "anchor": "keyhole", "bird": "drop", "leaf": "leaf"}[kind]
    if kind == "anchor":
        c.line(f"M{x} {y - h * 0.28}V{y + h * 0.26}M{x - w * 0.22} {y - h * 0.14}H{x + w * 0.22}"
               f"M{x - w * 0.26} {y + h * 0.08}Q{x} {y + h * 0.42} {x + w * 0.26} {y + h * 0.08}", WHITE, max(2, size * 0.07))
        c.line(circle(x, y - h * 0.32, size * 0.06), WHITE, max(2, size * 0.05))
    elif kind == "bird":
        c.fill(f"M{x - w * 0.28} {y}Q{x - w * 0.1} {y - h * 0.22} {x + w * 0.05} {y - h * 0.05}Q{x + w * 0.2} {y - h * 0.25} {x + w * 0.3} {y - h * 0.1}"
               f"Q{x + w * 0.2} {y + h * 0.2} {x - w * 0.05} {y + h * 0.12}Z", WHITE)
    else:
        c.symbol(emblem, x, y, size * 0.55, WHITE)


def torn_place(c, x, y, w, h):
    """Where a stamp has been torn off: the cork behind, with the perforation's stubs round it."""
    c.fill(rect(x - w / 2, y - h / 2, w, h, 1), "#7a5a3c")
    c.line(rect(x - w / 2, y - h / 2, w, h, 1), dark(CREAM, 0.35), max(1.5, w * 0.04))
    for i in range(5):
        t = (i + 0.5) / 5
        for u, v in ((x - w / 2 + w * t, y - h / 2), (x - w / 2 + w * t, y + h / 2), (x - w / 2, y - h / 2 + h * t), (x + w / 2, y - h / 2 + h * t)):
            c.fill(circle(u, v, max(1.2, w * 0.045)), WHITE)


def stamp_sheet(c, sharp):
    c.cast(rect(16, 16, 308, 228, 4), 8)
    c.solid(rect(16, 16, 308, 228, 4), CREAM, 4)
    c.solid(circle(170, 22, 8), RED, 2, 2)
    for r, row in enumerate(ROWS):
        for k, kind in enumerate(row):
            x, y = 56 + k * 76, 66 + r * 72
            if k == TORN[r]:
                torn_place(c, x, y, 52, 62)
            elif sharp:
                stamp(c, kind, x, y, 52)
            else:
                # Too small to tell at arm's length: specks of colour, all alike.
                c.solid(rect(x - 10, y - 12, 20, 24, 2), WHITE, 2, 1.5)
                c.fill(rect(x - 6, y - 8, 12, 16), mix(STAMP_TONES[kind], "#8a8a8a", 0.8))
    if not sharp:
        c.line("M40 226H300", dark(CREAM, 0.3), 2, 0.6)


@picture("rooms/q_2/stamps.svg", 340, 260)
def stamps_small(c):
    stamp_sheet(c, False)


@picture("rooms/q_2/stamps_read.svg", 340, 260)
def stamps_read(c):
    stamp_sheet(c, True)


def strongbox(c, opened):
    c.shadow(170, 290, 160, 12)
    c.solid(rect(20, 80, 300, 200, 10), IRON, 8)
    c.line(rect(36, 96, 268, 168, 6), dark(IRON, 0.3), 4)
    for x, y in ((36, 96), (304, 96), (36, 264), (304, 264)):
        c.rivet(x, y, 6, STEEL)
    gaps_plate(c, 170, 50)
    if opened:
        c.solid(rect(60, 120, 220, 120, 6), "#1c1410", 4, 3, sunken=True)
        c.solid(rect(280, 120, 40, 120, 4), IRON, 5, 3)
    else:
        c.solid(rect(110, 140, 120, 70, 6), dark(IRON, 0.2), 4, 3, sunken=True)
        for i in range(3):
            c.solid(rect(120 + i * 36, 150, 28, 50, 3), STEEL, 2, 2)


def pips(c, x, y, count, size, colour=INK):
    for i in range(count):
        c.fill(circle(x + (i - (count - 1) / 2) * size * 2.6, y, size), colour)


def gaps_plate(c, x, y):
    """The brass plate on the box's lid: the stamp sheet with its three gaps, each marked by the
    pips of the window it fills, and the three windows, marked alike."""
    c.solid(rect(x - 120, y - 34, 240, 68, 8), BRASS, 4)
    c.solid(rect(x - 112, y - 29, 108, 58, 2), CREAM, 2, 1.5)
    for r in range(3):
        for k in range(4):
            u, v = x - 95 + k * 26, y - 18 + r * 18
            if k == TORN[r]:
                c.fill(rect(u - 11, v - 8, 22, 16, 1), "#7a5a3c")
                pips(c, u, v, r + 1, 1.9, WHITE)
            else:
                c.line(rect(u - 10, v - 7, 20, 14, 1), dark(CREAM, 0.4), 1.2)
    for i in range(3):
        u = x + 28 + i * 32
        c.solid(rect(u - 12, y - 26, 24, 32, 3), STEEL, 2, 1.5)
        pips(c, u, y + 18, i + 1, 2.4)


@picture("rooms/q_2/strongbox.svg", 340, 300)
def strongbox_shut(c):
    strongbox(c, False)


@picture("rooms/q_2/strongbox_open.svg", 340, 300)
def strongbox_open(c):
    strongbox(c, True)


@picture("rooms/q_2/plate.svg", 260, 90)
def plate(c):
    gaps_plate(c, 130, 45)


# The clerks' peg board: each sign's peg stands on a step of the board's scale. The docket beside
# the abacus names the signs of its rods, left to right, so that each bead goes to its sign's step.
PEGS = (("sun", 2), ("star", 0), ("heart", 3), ("moon", 1))
DOCKET = ("heart", "moon", "sun", "star")


def peg_board(c, scale):
    """A ruled board of four signed columns, with a brass peg standing on one step of each."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(10, 10, 240, 200, 8), 6)
        c.solid(rect(10, 10, 240, 200, 8), WALNUT, 5)
        c.solid(rect(24, 24, 212, 172, 4), CREAM, 2, 2, sunken=True)
        for step in range(4):
            y = 176 - step * 36
            c.line(f"M40 {y}H226", dark(CREAM, 0.3), 2)
            c.text(str(step), 32, y, 14, INK, 2)
        for i, (sign, step) in enumerate(PEGS):
            x = 70 + i * 46
            c.symbol(sign, x, 40, 22, INK)
            c.solid(circle(x, 176 - step * 36, 11), BRASS, 2, 2)


@picture("rooms/q_2/peg_board.svg", 260, 220)
def peg_board_small(c):
    peg_board(c, 1)


@picture("rooms/q_2/peg_board_big.svg", 780, 660)
def peg_board_big(c):
    peg_board(c, 3)


@picture("rooms/q_2/docket.svg", 160, 420)
def docket(c):
    """The docket beside the abacus: the sign of each rod, from the left, top down."""
    c.cast(rect(10, 10, 140, 400, 6))
    c.solid(rect(10, 10, 140, 400, 6), CREAM, 3)
    for i, sign in enumerate(DOCKET):
        c.text(str(i + 1), 42, 62 + i * 96, 26, dark(CREAM, 0.5), 3)
        c.symbol(sign, 96, 62 + i * 96, 56, INK)
