"""The day nursery: a giraffe height chart and a mobile on its walls; the blackboard hung over the
rocking horse, whose chalk sums give each animal its worth; the play table whose drawer wants its
knob, and the mouse board in it; the toy chest and the marble box in it; three painted blocks; the
toy cupboard and its button padlock, its brass body behind the buttons, and the marks of the order
of its presses."""

from kit import *
from pictures import wings
from pictures.wing_n import ANIMALS, CRAYON, MINT, PRIMROSE, SKIRTING, animal, blackboard as bare_blackboard

RED_, BLUE_, GREEN_, YELLOW_ = CRAYON
# The blackboard's sums, top to bottom: two animals, the sign between them and what they make. Each
# sum has one animal that the sums above it do not give, so they are worked out in turn.
CHALK = (("cat", "+", "cat", 10), ("cat", "+", "duck", 7), ("duck", "+", "rabbit", 6), ("rabbit", "-", "fish", 1))
WORTH = {"cat": 5, "duck": 2, "rabbit": 4, "fish": 3}
assert all((WORTH[a] + WORTH[b] if sign == "+" else WORTH[a] - WORTH[b]) == total for a, sign, b, total in CHALK)
# The blocks: their colour, their mark, and the animal painted on them.
BLOCKS = {"red": (RED_, "circle", "cat"), "yellow": (YELLOW, "triangle", "duck"), "blue": (BLUE_, "square", "rabbit")}


@picture("rooms/n_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "n")
    # A giraffe height chart, with its rungs.
    x0, y0 = wings.px(6.6, 3.2)
    c.cast(rect(x0 - 50, y0, 100, 560, 12), 10)
    c.solid(rect(x0 - 50, y0, 100, 560, 12), CREAM, 4)
    c.line("".join(f"M{x0 + 10} {y}h30" for y in range(round(y0) + 60, round(y0) + 540, 40)), dark(ORANGE, 0.2), 3)
    c.solid(f"M{x0 - 20} {y0 + 540}V{y0 + 140}Q{x0 - 24} {y0 + 70} {x0 + 10} {y0 + 40}L{x0 + 30} {y0 + 60}Q{x0 + 6} {y0 + 80} {x0 + 4} {y0 + 150}V{y0 + 540}Z", YELLOW, 3, 3)
    for y in range(round(y0) + 170, round(y0) + 520, 60):
        c.fill(circle(x0 - 8, y, 7), ORANGE, 0.8)
    # A mobile of stars from the ceiling.
    mx, my = wings.px(10.4, 3.6)
    c.line(f"M{mx} 30V{my}M{mx - 150} {my}H{mx + 150}", dark(SKIRTING, 0.5), 3)
    for i, dx in enumerate((-150, -50, 50, 150)):
        c.line(f"M{mx + dx} {my}v{40 + 30 * (i % 2)}", dark(SKIRTING, 0.5), 2)
        c.solid(star(mx + dx, my + 70 + 30 * (i % 2), 22), (GOLD, SKY, ROSE, GOLD)[i], 3, 3)


def chalk_animal(c, name, x, y, size):
    body, eye = ANIMALS[name]
    with c.at(x, y, scale=size):
        c.line(body, WHITE, 4 / size, 0.9)
        c.line(eye, WHITE, 6 / size, 0.9)


def sums(c, left, top, size):
    """The chalk sums of animals, a row each."""
    step = 100 * size
    for row, (first, sign, second, total) in enumerate(CHALK):
        y = top + row * 80 * size
        chalk_animal(c, first, left, y, size)
        c.text(sign, left + step, y, 30 * size, WHITE, 5 * size)
        chalk_animal(c, second, left + 2 * step, y, size)
        c.text("=", left + 3 * step, y, 30 * size, WHITE, 5 * size)
        c.text(total, left + 4 * step, y, 44 * size, WHITE, 6 * size)


@picture("rooms/n_1/blackboard.svg", 420, 360)
def blackboard(c):
    bare_blackboard(c, legs=False)
    sums(c, 84, 96, 0.62)


@picture("rooms/n_1/chalk.svg", 820, 520)
def chalk(c):
    c.solid(rect(10, 10, 800, 500, 14), OAK, 6)
    c.solid(rect(34, 34, 752, 452, 6), "#2f4a40", 4, 2, sunken=True)
    c.line("M60 460Q200 440 300 466M520 60Q640 50 760 70", WHITE, 4, 0.2)
    sums(c, 150, 104, 1.2)


@picture("rooms/n_1/table.svg", 560, 330)
def table(c):
    c.shadow(280, 316, 250, 12)
    for x in (60, 470):
        c.solid(rect(x, 90, 34, 222, 8), PINE, 5)
    c.solid(rect(20, 40, 520, 40, 8), light(PINE, 0.1), 6)
    c.solid(rect(40, 80, 480, 80, 6), PINE, 5)
    c.grain(50, 86, 460, 68, PINE, spacing=16, opacity=0.3)


@picture("rooms/n_1/drawer.svg", 240, 70)
def drawer(c):
    c.solid(rect(8, 8, 224, 54, 6), light(PRIMROSE, 0.1), 4, 3)
    c.fill(circle(120, 35, 9), INK, 0.8)


@picture("rooms/n_1/drawer_open.svg", 280, 150)
def drawer_open(c):
    c.solid("M10 40L40 8H240L270 40V140H10Z", dark(PRIMROSE, 0.35), 4)
    c.solid(rect(10, 76, 260, 64, 6), light(PRIMROSE, 0.1), 4, 3)
    c.solid(circle(140, 108, 14), OAK, 4, 3)


def small_board(c, done):
    c.solid(rect(8, 8, 184, 104, 10), PINE, 4, 3)
    c.solid(rect(20, 20, 160, 80, 6), PRIMROSE, 3, sunken=True)
    for x in range(45, 170, 30):
        for y in (40, 60, 80):
            c.fill(circle(x, y, 4), OAK)
    if done:
        c.line("M45 80H165V40H45", WHITE, 4, 0.9)
    c.solid("M130 30L160 20L162 34Z" if not done else "M140 44L166 36L168 48Z", YELLOW, outline=2)
    mx, my = (48, 80) if not done else (152, 46)
    c.solid(ellipse(mx, my, 14, 9), SILVER, outline=2)


@picture("rooms/n_1/mouse_board.svg", 200, 120)
def mouse_board(c):
    small_board(c, False)


@picture("rooms/n_1/mouse_board_done.svg", 200, 120)
def mouse_board_done(c):
    small_board(c, True)


def marble_box(c, done):
    c.solid(rect(8, 8, 204, 124, 10), WALNUT, 4, 3)
    c.solid(rect(22, 22, 176, 96, 6), dark(TEAL, 0.25), 3, sunken=True)
    c.solid(rect(104, 30, 10, 60, 3), OAK, outline=2)
    c.fill(circle(170, 94, 11), EBONY)
    c.line(circle(170, 94, 14), GOLD, 3)
    if not done:
        c.solid(circle(44, 96, 10), STEEL, outline=2)
    for x, y in ((110, 14), (110, 126), (14, 70), (206, 70)):
        c.solid(rect(x - 10, y - 5, 20, 10, 3), RED, outline=2)


@picture("rooms/n_1/marble_box.svg", 220, 140)
def marble_box_closed(c):
    marble_box(c, False)


@picture("rooms/n_1/marble_box_done.svg", 220, 140)
def marble_box_done(c):
    marble_box(c, True)


for colour_name, (colour, mark, beast) in BLOCKS.items():
    @picture(f"rooms/n_1/block_{colour_name}.svg", 130, 130)
    def block(c, colour=colour, mark=mark, beast=beast):
        c.shadow(66, 120, 52, 8)
        c.solid(rect(14, 14, 100, 100, 12), colour, 8, 4)
        c.solid(rect(26, 26, 76, 76, 8), CREAM, 3, 3)
        animal(c, beast, 64, 66, 0.75, colour, 2)
        c.symbol(mark, 98, 30, 22, WHITE, 1.5)


@picture("rooms/n_1/cupboard.svg", 380, 640)
@picture("rooms/n_1/cupboard_open.svg", 380, 640, opened=True)
def cupboard(c, opened=False):
    c.shadow(190, 626, 176, 12)
    c.solid(rect(20, 40, 340, 580, 10), SKIRTING, 8)
    c.solid(rect(10, 14, 360, 40, 8), light(SKIRTING, 0.1), 6)
    if opened:
        c.solid(rect(40, 70, 300, 520, 6), dark(MINT, 0.45), 4, sunken=True)
        for y in (230, 400):
            c.solid(rect(40, y, 300, 18, 3), SKIRTING, 4, 3)
        for x, name, colour in ((110, "elephant", GREEN_), (250, "fish", BLUE_)):
            animal(c, name, x, 364, 0.9, colour, 2)
        c.solid("M0 60L40 70V590L0 610Z", light(SKIRTING, 0.05), 5)
        c.solid("M380 60L340 70V590L380 610Z", light(SKIRTING, 0.05), 5)
    else:
        for x in (40, 194):
            c.solid(rect(x, 70, 146, 520, 6), MINT, 5)
            c.solid(rect(x + 18, 90, 110, 220, 6), light(MINT, 0.12), 4, 3, sunken=True)
            c.solid(rect(x + 18, 340, 110, 220, 6), light(MINT, 0.12), 4, 3, sunken=True)
        animal(c, "elephant", 113, 200, 1, GREEN_, 2)
        animal(c, "fish", 267, 200, 1, BLUE_, 2)
        c.solid(rect(176, 300, 28, 70, 6), BRASS, 4, 3)


@picture("rooms/n_1/padlock.svg", 140, 160)
@picture("rooms/n_1/padlock_open.svg", 140, 160, opened=True)
def padlock(c, opened=False):
    shackle = "M38 74V44A32 32 0 0 1 102 44V74" if not opened else "M38 74V34A32 32 0 0 1 102 34V44"
    c.tube(shackle, STEEL, 14, 4)
    c.solid(rect(20, 70, 100, 80, 14), BRASS, 6, 4)
    for i, colour in enumerate((RED_, YELLOW, BLUE_)):
        c.solid(circle(42 + i * 28, 90, 8), colour, outline=2)
    # Its two rows of buttons.
    for row in range(2):
        for column in range(5):
            c.solid(circle(34 + column * 18, 114 + row * 18, 6), dark(BRASS, 0.3), outline=2)


@picture("rooms/n_1/lock_marks.svg", 560, 130)
def lock_marks(c):
    c.solid(rect(8, 8, 544, 114, 16), light(SKIRTING, 0.05), 4, 3)
    for i, name in enumerate(BLOCKS):
        colour, mark, _ = BLOCKS[name]
        x = 105 + i * 175
        c.solid(rect(x - 42, 22, 84, 84, 10), colour, 5, 3)
        c.symbol(mark, x, 64, 44, WHITE, 2)


@picture("rooms/n_1/padlock_door.svg", 1000, 590)
def padlock_door(c):
    """The padlock's brass body as its close-up shows it, behind its buttons: the feet of the
    shackle at the top, and a row of punched dots along its foot, clear of the lamps and buttons,
    all of one tone so that none reads as a mark."""
    for x in (250, 750):
        c.solid(rect(x - 46, 0, 92, 60, 10), STEEL, 6, 4)
    body = rect(10, 30, 980, 550, 70)
    c.cast(body, 9)
    c.solid(body, BRASS, 12)
    c.solid(rect(44, 62, 912, 486, 50), dark(BRASS, 0.12), 6, 4, sunken=True)
    c.line(rect(64, 82, 872, 446, 40), light(BRASS, 0.25), 4, 0.8)
    dots = [(x, 528) for x in range(130, 880, 62)]
    for x, y in dots:
        c.solid(circle(x, y, 8), dark(BRASS, 0.3), 0, 2, sunken=True)
    c.shine("M110 120Q300 80 500 100", 10, 0.35)
