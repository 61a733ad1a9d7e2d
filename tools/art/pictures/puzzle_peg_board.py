"""The clockmaker's ball jig: a brass plate in a walnut frame, drilled with twenty-one holes in a
cross-cut square, with steel balls from the bearing drawer, an engraving of one jump, and a round
button that tips every ball back into place."""

from kit import *
from pictures import wing_t

PLATE = "#d2a04a"
SPACING = 110  # pixels between holes, as on the board
LEFT, TOP = 550 - 330, 350 - 220  # the top left hole


@picture("puzzles/peg_board/jig.svg", 1100, 700)
def jig(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), WALNUT, 12)
    c.grain(24, 24, 1052, 644, WALNUT, spacing=22, opacity=0.3)
    c.solid(rect(40, 36, 1020, 620, 18), PLATE, 8)
    c.line(rect(58, 54, 984, 584, 12), dark(PLATE, 0.3), 3, 0.7)
    # The cut of the square: a raised field behind the holes, with its corners taken off.
    x, y = LEFT - 70, TOP - 70
    w = 4 * SPACING + 140
    cut = 110
    field = polygon([(x + cut, y), (x + w - cut, y), (x + w, y + cut), (x + w, y + w - cut),
                     (x + w - cut, y + w), (x + cut, y + w), (x, y + w - cut), (x, y + cut)])
    c.solid(field, light(PLATE, 0.12), 5)
    c.line(field, dark(PLATE, 0.35), 2.5, 0.8)
    for u in (LEFT + SPACING * 2,):
        c.line(f"M{u} {y + 16}V{y + w - 16}M{x + 16} {TOP + 2 * SPACING}H{x + w - 16}", dark(PLATE, 0.2), 2, 0.35)
    # The engraved frame of the rule and the button's boss.
    c.solid(rect(750, 150, 260, 220, 14), dark(PLATE, 0.1), 4, 3, sunken=True)
    c.solid(circle(880, 540, 78), dark(PLATE, 0.2), 4, 3, sunken=True)
    for u, v in ((70, 66), (1030, 66), (70, 626), (1030, 626)):
        c.screw(u, v, 10, BRASS)
    c.shine("M80 90L300 60", 6, 0.3)


@picture("puzzles/peg_board/hole.svg", 90, 90)
def hole(c):
    c.solid(circle(45, 45, 36), dark(PLATE, 0.55), 3, 3, sunken=True)
    c.fill(circle(47, 48, 26), dark(PLATE, 0.75))


@picture("puzzles/peg_board/ball.svg", 90, 90)
def ball(c):
    c.shadow(48, 80, 30, 7)
    c.fill(circle(45, 44, 38), c.radial(34, 30, 46, WHITE, SILVER, STEEL, dark(STEEL, 0.4)))
    c.line(circle(45, 44, 38), INK, 3)
    c.fill(ellipse(33, 29, 11, 7), WHITE, 0.85)


@picture("puzzles/peg_board/rule.svg", 240, 200)
def rule(c):
    """Three holes in a row and a diagonal: a ball leaps the next one, which is lifted off."""
    ink = dark(PLATE, 0.6)
    for x in (40, 120, 200):
        c.line(circle(x, 60, 22), ink, 3)
    c.fill(circle(40, 60, 16), ink)
    c.line(circle(120, 60, 16), ink, 3)
    c.line("M108 48l24 24M132 48l-24 24", ink, 4)
    c.line("M46 34Q120 -6 194 34", ink, 4)
    c.fill("M194 34l-20 -2l12 -14Z", ink)
    for x, y in ((40, 170), (100, 130), (160, 90)):
        c.line(circle(x, y, 16), ink, 3)
    c.fill(circle(40, 170, 12), ink)
    c.line("M90 120l20 20M110 120l-20 20", ink, 3)
    c.line("M50 150Q80 90 148 92", ink, 3)


@picture("puzzles/peg_board/restart.svg", 140, 140)
def restart(c):
    wing_t.restart_button(c)
    c.shine("M36 46A40 40 0 0 1 62 24", 5, 0.5)
