"""Two prints of the same office corner, side by side on a mount: a clerk's desk with its lamp, a
wall clock, a shelf of ledgers and a window. The right one differs from the left in five places:
the clock's hands, the lamp's chain, a ledger gone from the shelf, an ink blot on the blotter and a
pane of the window. A found difference is ringed in red chalk.

The slate of noughts and crosses is drawn here too, with the chalk ledge of its cross."""

from kit import *
from pictures.wing_q import LEDGER, SHADE, RULING

W, H = 440, 420


def office(c, x0, changed):
    with c.at(x0, 100):
        c.solid(rect(0, 0, W, H, 6), CREAM, 5)
        c.fill(rect(10, 10, W - 20, 250), LEDGER)
        c.line("".join(f"M10 {y}H{W - 10}" for y in range(30, 260, 22)), RULING, 2, 0.6)
        c.fill(rect(10, 260, W - 20, H - 270), "#8a5c3c")
        # The window, of four panes or three.
        c.solid(rect(30, 40, 120, 130, 4), WALNUT, 4)
        c.fill(rect(40, 50, 100, 110), SKY)
        c.line("M90 50V160" + ("" if changed else "M40 105H140"), WALNUT, 6)
        # The wall clock, at ten past twelve or at twenty to six.
        c.solid(circle(330, 70, 40), BRASS, 4)
        c.solid(circle(330, 70, 31), WHITE, 3, 2.5)
        c.line("M330 70L310 54M330 70L330 94" if changed else "M330 70V44M330 70L350 80", INK, 4)
        # The shelf of ledgers, four or three.
        c.solid(rect(180, 190, 220, 14, 3), WALNUT, 3)
        for i, tone in enumerate((RED, FOREST, BLUE, OCHRE)):
            if changed and i == 2:
                continue
            c.solid(rect(194 + i * 44, 126 + (i % 2) * 8, 30, 64 - (i % 2) * 8, 3), tone, 3, 2.5)
        # The desk, its blotter, with or without a blot, and the lamp, with or without its chain.
        c.solid(rect(40, 270, 360, 40, 4), OAK, 4)
        c.solid(rect(60, 310, 20, 100), dark(OAK, 0.2), 3)
        c.solid(rect(360, 310, 20, 100), dark(OAK, 0.2), 3)
        c.solid(rect(160, 250, 160, 24, 3), "#2f6b46", 3, 2.5)
        if changed:
            c.fill(ellipse(240, 262, 14, 7), INK)
        c.solid("M65 266H115L107 254H73Z", BRASS, 3)
        c.tube("M90 254V200", BRASS, 6, 2)
        c.solid("M51 200Q51 176 90 172Q129 176 129 200Z", SHADE, 4)
        if not changed:
            c.line("M111 200V226", BRASS, 3)
            c.solid(circle(111, 230, 5), BRASS, 2, 2)


@picture("puzzles/differences/prints.svg", 1100, 700)
def prints(c):
    c.shadow(550, 690, 500, 14)
    c.solid(rect(6, 6, 1088, 688, 18), WALNUT, 8)
    c.fill(rect(26, 26, 1048, 648, 10), "#e8dcc0")
    office(c, 60, False)
    office(c, 600, True)
    c.solid(rect(470, 600, 160, 64, 10), BRASS, 4)
    c.solid(rect(484, 610, 132, 44, 6), CREAM, 3, 2.5, sunken=True)


@picture("puzzles/differences/ring.svg", 120, 120)
def ring(c):
    c.line("M60 12C96 12 108 40 106 62C104 94 78 108 56 106C26 104 12 82 14 56C16 34 34 16 64 18", RED, 7)


@picture("puzzles/tic_tac_toe/slate.svg", 1100, 700)
def slate(c):
    c.shadow(550, 690, 500, 14)
    c.solid(rect(6, 6, 1088, 688, 18), OAK, 8)
    c.fill(rect(30, 30, 1040, 640, 8), "#2f3a34")
    c.fill(rect(30, 30, 1040, 640, 8), c.radial(400, 300, 700, "#3d4a43", "#2f3a34", "#26302b"), 0.8)
    chalk = "#e9ece4"
    c.line("M270 110V590M430 110V590M110 270H590M110 430H590", chalk, 8, 0.85)
    # The chalk ledge on the right, from which the cross is taken.
    c.solid(rect(720, 520, 300, 40, 6), dark(OAK, 0.1), 5)
    c.solid(rect(760, 500, 120, 20, 8), WHITE, 2, 2.5)
    c.fill(rect(730, 560, 280, 10), "#d8d8d0", 0.5)


def chalk_mark(c, kind, colour, width):
    if kind == "x":
        c.line("M30 30L110 110M110 30L30 110", colour, width)
    else:
        c.line(circle(70, 70, 42), colour, width)


@picture("puzzles/tic_tac_toe/x.svg", 140, 140)
def x_mark(c):
    chalk_mark(c, "x", "#e9ece4", 10)


@picture("puzzles/tic_tac_toe/o.svg", 140, 140)
def o_mark(c):
    chalk_mark(c, "o", "#e9ece4", 10)


@picture("puzzles/tic_tac_toe/cross.svg", 140, 140)
def cross(c):
    """The player's cross: yellow chalk, thicker, with a dot at its heart."""
    chalk_mark(c, "x", "#f6d860", 14)
    c.solid(circle(70, 70, 9), "#f6d860", 2, 2)
