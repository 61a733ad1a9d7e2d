"""The night nursery: a starry window and a moon lamp on the walls; paper shapes hung from the
picture rail; the toy wardrobe that keeps the telephone; the cot, its drawer and its quilt, whose
stitched marks glow once the night light is wound; the bead frame on the wall and the patchwork box
that drops from it.

The telephone's sticker says to ring the paper shapes from the lowest up: its buttons carry
them among others."""

from kit import *
from pictures import puzzle_bead_frame, puzzle_quilt_patches, wings
from pictures.wing_n import CRAYON, MINT, PRIMROSE, SKIRTING, animal

# The quilt's six triangles, by rows from the top left, and the mark stitched on each.
QUILT = ("heart", "star", "moon", "star", "heart", "star")
NIGHT = "#2c3566"
# The paper shapes hung from the picture rail over the cot, from the left: each one, its colour and
# the length of its string in pixels; the longest hangs lowest and is rung first.
SHAPES = (("heart", RED, 190), ("star", light(GOLD, 0.1), 70), ("moon", GOLD, 250), ("bell", BLUE, 130))
# The telephone's nine buttons, by rows from the top left: the room's telephone wants the paper
# shapes from the lowest up, which are the buttons of its order [4, 0, 8, 2].
FACES = (("heart", RED), ("sun", ORANGE), ("star", light(GOLD, 0.1)), ("drop", TEAL), ("moon", GOLD),
         ("leaf", GREEN), ("crown", PLUM), ("diamond", ROSE), ("bell", BLUE))
ORDER = [FACES.index((name, colour)) for name, colour, _ in sorted(SHAPES, key=lambda each: -each[2])]
assert ORDER == [4, 0, 8, 2]
# Where the board puts its buttons, in world units about its middle.
BUTTONS = [(x, y) for y in (1.3, 0.0, -1.3) for x in (-3.2, -1.9, -0.6)]


@picture("rooms/n_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "n")
    # Evening: the light is going, and the corners are dark.
    c.fill(rect(0, 0, wings.WIDTH, wings.HEIGHT), NIGHT, 0.28)
    for x in (300, 2700):
        c.glow(x, 500, 300, 400, NIGHT, 0.25)
    # The paper shapes over the cot, hung from the picture rail.
    left, top = wings.px(-6.6, 4.06)
    for i, (name, colour, length) in enumerate(SHAPES):
        x = left + 120 * i
        c.line(f"M{x} {top}v{length}", dark(SKIRTING, 0.5), 3)
        c.symbol(name, x, top + length + 30, 60, colour, 3)


@picture("rooms/n_3/wardrobe.svg", 320, 480)
@picture("rooms/n_3/wardrobe_open.svg", 320, 480, opened=True)
def wardrobe(c, opened=False):
    c.shadow(160, 466, 150, 12)
    c.solid(rect(20, 40, 280, 420, 12), SKIRTING, 7)
    c.solid("M10 44Q160 -10 310 44Z", light(SKIRTING, 0.1), 5)
    if opened:
        c.solid(rect(40, 70, 240, 360, 6), dark(ROSE, 0.45), 4, sunken=True)
        c.solid(rect(40, 250, 240, 14, 3), SKIRTING, 3, 2)
        c.solid("M-0 60L40 70V430L0 450Z", ROSE, 4)
        c.solid("M320 60L280 70V430L320 450Z", ROSE, 4)
    else:
        for x in (40, 162):
            c.solid(rect(x, 70, 118, 360, 8), ROSE, 5)
            c.solid(rect(x + 14, 90, 90, 150, 8), light(ROSE, 0.15), 3, 3, sunken=True)
            c.symbol("star", x + 59, 165, 50, WHITE, 2)
        c.solid(circle(150, 260, 9), BRASS, outline=2)
        c.solid(circle(172, 260, 9), BRASS, outline=2)


@picture("rooms/n_3/phone_faces.svg", 1100, 700)
def phone_faces(c):
    """What the nursery's telephone carries over its board: a picture on each button, and a sticker
    between the handset and the round button of pictures on strings, the lowest marked for the
    first press and the highest for the fourth."""
    for (x, y), (name, colour) in zip(BUTTONS, FACES):
        c.symbol(name, 550 + 100 * x, 345 - 100 * y, 46, colour, 2.5)
    c.solid(rect(770, 294, 240, 142, 14), WHITE, 4, 2)
    c.line("M786 308H994", WALNUT, 6)
    # Each picture on the sticker is a press mark, red with a dot for each press.
    for k in range(4):
        x, length = 962 - 58 * k, 16 + 20 * (3 - k)
        y = 308 + length + 20
        c.line(f"M{x} 308v{length}", INK, 3)
        c.solid(circle(x, y, 22), RED, 3, 2)
        for dot in range(k + 1):
            c.fill(circle(x + (dot - k / 2) * 10, y, 4), WHITE)


@picture("rooms/n_3/phone_small.svg", 150, 110)
@picture("rooms/n_3/phone_small_done.svg", 150, 110, rung=True)
def phone_small(c, rung=False):
    c.shadow(76, 100, 60, 8)
    c.solid(rect(16, 40, 118, 60, 18), YELLOW, 5, 3)
    with c.at(75, 26, -14 if rung else 0):
        c.solid("M-55 4Q-55 -14 -35 -14H35Q55 -14 55 4V14H-55Z", RED, 4, 3)
    for i in range(3):
        c.fill(circle(50 + i * 25, 70, 8), GOLD if rung else WHITE)
    if rung:
        c.line("M8 20Q2 34 8 48M142 20Q148 34 142 48", ORANGE, 4)


@picture("rooms/n_3/cot.svg", 620, 420)
def cot(c):
    c.shadow(310, 406, 290, 14)
    for x in (30, 570):
        c.solid(rect(x, 40, 24, 360, 8), WHITE, 5)
        c.solid(circle(x + 12, 36, 18), WHITE, 4, 3)
    c.solid(rect(40, 180, 540, 40, 8), WHITE, 5)
    c.line("".join(f"M{x} 60V180" for x in range(90, 560, 45)), dark(WHITE, 0.25), 10)
    c.line("".join(f"M{x} 60V180" for x in range(90, 560, 45)), WHITE, 6)
    c.solid(rect(40, 50, 540, 20, 8), WHITE, 4)
    c.solid(rect(60, 220, 500, 130, 10), SKIRTING, 5)
    c.solid(rect(140, 250, 340, 80, 8), light(SKIRTING, 0.1), 4, 3)
    c.solid(rect(290, 280, 40, 20, 6), BRASS, 3, 2)


@picture("rooms/n_3/cot_drawer_open.svg", 380, 150)
def cot_drawer_open(c):
    c.solid("M10 40L40 8H340L370 40V140H10Z", dark(SKIRTING, 0.4), 4)
    c.solid(rect(10, 76, 360, 64, 6), light(SKIRTING, 0.1), 4, 3)
    c.solid(rect(170, 100, 40, 20, 6), BRASS, 3, 2)


def quilt_triangles(c, x, y, size, lit):
    """The six triangles of the quilt, `size` px wide, from (x, y)."""
    h = size * 0.82
    for i, mark in enumerate(QUILT):
        row, col = i // 3, i % 3
        up = (row + col) % 2 == 0
        left = x + col * size / 2
        top = y + row * h
        shape = (f"M{left} {top + h}H{left + size}L{left + size / 2} {top}Z" if up
                 else f"M{left} {top}H{left + size}L{left + size / 2} {top + h}Z")
        c.flat(shape, dark(CREAM, 0.06) if i % 2 else CREAM, 3, dark(CREAM, 0.3))
        if lit:
            cy = top + h * (0.62 if up else 0.38)
            c.glow(left + size / 2, cy, size * 0.3, size * 0.3, "#e9ffd6", 0.5)
            c.symbol(mark, left + size / 2, cy, size * 0.3, "#f2ffe6")


@picture("rooms/n_3/quilt.svg", 520, 150)
@picture("rooms/n_3/quilt_lit.svg", 520, 150, lit=True)
def quilt(c, lit=False):
    c.solid("M20 20Q260 0 500 20L510 130Q260 150 10 130Z", light(SKY, 0.2), 5)
    quilt_triangles(c, 170, 20, 90, lit)
    c.line("M30 110Q260 126 490 110", WHITE, 3, 0.6)


@picture("rooms/n_3/quilt_big.svg", 900, 560)
@picture("rooms/n_3/quilt_big_lit.svg", 900, 560, lit=True)
def quilt_big(c, lit=False):
    c.solid(rect(10, 10, 880, 540, 30), light(SKY, 0.2), 6)
    c.line(rect(40, 40, 820, 480, 20), WHITE, 4, 0.6)
    if lit:
        c.fill(rect(10, 10, 880, 540, 30), NIGHT, 0.35)
    quilt_triangles(c, 190, 67, 260, lit)


@picture("rooms/n_3/night_light.svg", 200, 240)
@picture("rooms/n_3/night_light_on.svg", 200, 240, on=True)
def night_light(c, on=False):
    c.shadow(100, 228, 70, 8)
    if on:
        c.glow(100, 90, 100, 90, LAMPLIGHT, 0.8)
    c.solid(rect(70, 130, 60, 90, 16), WHITE, 5, 3)
    c.solid("M20 130Q20 30 100 24Q180 30 180 130Z", light(GOLD, 0.25) if on else dark(RED, 0.05), 6, 4)
    for x, y in ((60, 90), (110, 60), (140, 100)):
        c.fill(circle(x, y, 12), WHITE, 0.9 if on else 0.7)
    c.solid(circle(100, 180, 12), BRASS, 3, 2)
    c.fill(rect(96, 172, 8, 16, 2), INK)


@picture("rooms/n_3/bead_frame.svg", 280, 200)
@picture("rooms/n_3/bead_frame_done.svg", 280, 200, done=True)
def bead_frame(c, done=False):
    c.cast(rect(10, 10, 260, 180, 10), 10)
    c.solid(rect(10, 10, 260, 180, 10), WHITE, 6)
    c.solid(rect(30, 30, 220, 140, 6), MINT, 4, sunken=True)
    places = (2, 1, 3) if done else (0, 5, 0)
    # The beads with their close-up's signs.
    for i, ((colour, sign), notch) in enumerate(zip(puzzle_bead_frame.BEADS.values(), places)):
        y = 60 + i * 40
        c.tube(f"M40 {y}H240", BRASS, 6, 2)
        c.solid(circle(56 + notch * 32, y, 14), colour, outline=3)
        c.symbol(sign, 56 + notch * 32, y, 16, WHITE)


@picture("rooms/n_3/patch_box.svg", 220, 150)
@picture("rooms/n_3/patch_box_open.svg", 220, 150, opened=True)
def patch_box(c, opened=False):
    c.shadow(110, 140, 96, 8)
    if opened:
        # The lid falls back low, clear of the bead frame above the box.
        c.solid("M20 60L34 32H186L200 60Z", dark(PLUM, 0.1), 4, 3)
    c.solid(rect(20, 56, 180, 80, 10), PLUM, 5, 3)
    for i, (colour, sign) in enumerate(puzzle_quilt_patches.PATCHES.values()):
        c.solid(f"M{40 + i * 38} 120L{58 + i * 38} 84L{76 + i * 38} 120Z", colour, outline=2)
        c.symbol(sign, 58 + i * 38, 108, 13, WHITE)
    if not opened:
        c.solid(rect(16, 40, 188, 26, 8), light(PLUM, 0.1), 4, 3)
