"""The blue guest room: a white iron bed under a patchwork quilt, a sampler of motifs in a square, a
blanket chest at the bed's foot with a toy crate game inside, and an embroidery frame on its stand
by the muslin-hung window.

Draw it with tools/art/draw.py rooms/j_1/ and commit both."""

from kit import *
from pictures import wing_j, wings

SPRIG, MUSLIN = wing_j.SPRIG, wing_j.MUSLIN
# The sampler's motifs, each with its thread, stitched in a square of three by three, row by row.
LEGEND = (("star", GOLD), ("leaf", GREEN), ("crown", PLUM), ("moon", MIDNIGHT), ("sun", ORANGE),
          ("heart", RED), ("bell", BRASS), ("drop", BLUE), ("diamond", TEAL))
THREADS = dict(LEGEND)
# The number square engraved on the chest's lock plate, row by row: each motif's figure is the one
# in its place on the plate's square.
SQUARE = (2, 7, 6, 9, 5, 1, 4, 3, 8)
# The quilt's middle row, left to right: its motifs, read through the two squares, open the chest.
MEDALLIONS = ("moon", "heart", "bell")
CODE = "".join(str(SQUARE[[name for name, _ in LEGEND].index(m)]) for m in MEDALLIONS)
assert CODE == "914"
# The plain patches around them, in two blues.
PATCH_BLUES = (SPRIG, "#dfe7f1")


@picture("rooms/j_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "j")
    wings.moulding(c, 230, wing_j.DADO, 10, shadow=False)
    # The sash window at x = -7.6, hung with muslin, the sun behind it.
    x, y = wings.px(-7.6, 1.4)
    c.cast(rect(x - 190, y - 250, 380, 500, 8), 12)
    c.solid(rect(x - 190, y - 250, 380, 500, 8), wing_j.DADO, 6)
    c.fill(rect(x - 160, y - 220, 320, 440), c.linear(0, y - 220, 0, y + 220, "#cfe6f2", "#fdf3d6"))
    c.glow(x - 40, y - 80, 160, 160, WHITE, 0.7)
    c.line(f"M{x} {y - 220}V{y + 220}M{x - 160} {y}H{x + 160}", wing_j.DADO, 14)
    c.line(rect(x - 160, y - 220, 320, 440), dark(wing_j.DADO, 0.2), 4)
    c.solid(rect(x - 214, y + 236, 428, 30, 6), wing_j.DADO, 5)
    for side in (-1, 1):
        drape = (f"M{x + side * 210} {y - 270}C{x + side * 150} {y - 100} {x + side * 120} {y + 120} {x + side * 170} {y + 240}"
                 f"H{x + side * 236}V{y - 270}Z")
        c.fill(drape, "#f4f0e2", 0.85)
        c.line(drape, dark(MUSLIN, 0.3), 3, 0.8)
        c.line(f"M{x + side * 196} {y - 250}C{x + side * 150} {y - 80} {x + side * 136} {y + 100} {x + side * 184} {y + 230}",
               dark(MUSLIN, 0.15), 3, 0.6)
    c.tube(f"M{x - 250} {y - 272}H{x + 250}", BRASS, 9, 3)
    # A little shelf for a jug of lavender over the chest.
    sx, sy = wings.px(3.8, 2.3)
    c.solid(rect(sx - 130, sy, 260, 18, 4), wing_j.DADO, 5)
    for u in (-100, 100):
        c.solid(f"M{sx + u - 8} {sy + 18}h16l-8 34z", dark(wing_j.DADO, 0.12), outline=3)


@picture("rooms/j_1/lavender.svg", 120, 170)
def lavender(c):
    """A jug of lavender for the shelf over the chest."""
    x, y = 60, 166
    c.solid(f"M{x - 30} {y}q-8-50 10-64h40q18 14 10 64z", WHITE, outline=3)
    c.line(f"M{x - 20} {y - 40}q30 6 54 0", SPRIG, 4, 0.8)
    for u in (-18, -4, 10, 24):
        c.line(f"M{x + u} {y - 62}q-4-40 {u / 3} -70", SAGE, 3)
        c.fill(stamp_lavender(x + u + u / 3, y - 132), "#9f8ac4")


def stamp_lavender(x, y):
    return "".join(ellipse(x, y + i * 9, 5, 6) for i in range(4))


def sampler(c, scale):
    """Linen in a maple frame: a stitched alphabet, and nine motifs in a stitched square of three
    by three."""
    w, h = 700, 560
    with c.at(0, 0, scale=scale):
        c.cast(rect(10, 10, w - 20, h - 20, 10), 10)
        c.solid(rect(10, 10, w - 20, h - 20, 10), PINE, 7)
        c.fill(rect(44, 44, w - 88, h - 88), "#f1ead8")
        c.line(rect(60, 60, w - 120, h - 120), SPRIG, 4, 0.7)
        c.text("ABCDEFGHIJ", w / 2, 100, 30, dark(RED, 0.1), 4)
        c.line("".join(f"M{200 + i * 100} 140V440M200 {140 + i * 100}H500" for i in range(4)), SPRIG, 3.5)
        for i, (name, colour) in enumerate(LEGEND):
            col, row = i % 3, i // 3
            c.symbol(name, 250 + col * 100, 190 + row * 100, 64, colour, 2.5)
        c.line(f"M80 {h - 70}" + "".join(f"l15-10l15 10" for _ in range(18)), GREEN, 3, 0.8)


picture("rooms/j_1/sampler.svg", 180, 144, scale=180 / 700)(sampler)
picture("rooms/j_1/sampler_big.svg", 700, 560, scale=1)(sampler)


def patchwork(c, x0, y0, width, height, big):
    """Two rows of six patches; the middle three of the lower row bear the medallions."""
    pw, ph = width / 6, height / 2
    for row in range(2):
        for col in range(6):
            x, y = x0 + col * pw, y0 + row * ph
            medallion = row == 1 and 1 <= col <= 3
            ground = WHITE if medallion else PATCH_BLUES[(row + col) % 2]
            c.fill(rect(x, y, pw, ph), ground)
            if medallion:
                name = MEDALLIONS[col - 1]
                c.line(rect(x + pw * 0.12, y + ph * 0.12, pw * 0.76, ph * 0.76, 6), SPRIG, 3 if big else 1.5, 0.8)
                c.symbol(name, x + pw / 2, y + ph / 2, min(pw, ph) * 0.55, THREADS[name], 2.5 if big else 0)
            else:
                c.fill(f"M{x + pw / 2} {y + ph * 0.2}l{pw * 0.2} {ph * 0.3}l{-pw * 0.2} {ph * 0.3}l{-pw * 0.2} {-ph * 0.3}z",
                       WHITE if ground == SPRIG else SPRIG, 0.45)
    stitch = 3 if big else 1.5
    c.line("".join(f"M{x0 + i * pw} {y0}V{y0 + height}" for i in range(1, 6)) + f"M{x0} {y0 + ph}H{x0 + width}",
           dark(SPRIG, 0.4), stitch, 0.6)
    c.line(rect(x0, y0, width, height, 10 if big else 6), INK, 4 if big else 3)


@picture("rooms/j_1/quilt.svg", 660, 180)
def quilt(c):
    """The quilt as it lies on the bed, over the bed's own."""
    patchwork(c, 8, 8, 644, 164, False)


@picture("rooms/j_1/quilt_big.svg", 920, 440)
def quilt_big(c):
    c.shadow(460, 430, 420, 14)
    patchwork(c, 20, 20, 880, 400, True)


def coverlet(c, folded):
    """A white counterpane with a blue border, over the quilt or folded at the bed's foot."""
    if folded:
        shape = "M520 14H672V176H520Q500 96 520 14Z"
    else:
        shape = "M6 14Q10 6 30 6H660Q674 8 674 30V170Q672 184 650 184H26Q6 182 6 160Z"
    c.cast(shape, 6, 0.2)
    c.solid(shape, "#fbfaf6", 5)
    if folded:
        c.line("M536 40H660M530 96H666M536 150H660", SPRIG, 4, 0.6)
    else:
        c.line(rect(22, 20, 636, 150, 8), SPRIG, 4, 0.6)
        c.line("M120 60Q340 90 560 50M90 130Q330 150 600 120", dark(WHITE, 0.14), 3)


picture("rooms/j_1/coverlet.svg", 680, 190, folded=False)(coverlet)
picture("rooms/j_1/coverlet_folded.svg", 680, 190, folded=True)(coverlet)


def hoop(c, state):
    """An embroidery frame on a turned stand: bare linen with pins, a needle stuck in, or the star."""
    wood = PINE
    c.shadow(130, 410, 90, 10)
    c.tube("M130 400V210", wood, 16, 3)
    c.tube("M60 406L130 370L200 406", wood, 12, 3)
    c.solid(circle(130, 140, 112), dark(wood, 0.1), 6)
    c.fill(circle(130, 140, 96), "#efe6d2")
    c.line("".join(f"M{x} 50V230" for x in range(46, 220, 12)), dark("#efe6d2", 0.12), 1.5, 0.6)
    if state == "stitched":
        tips = [polar(130, 140, 70, 90 + 60 * i) for i in range(6)]
        for start in (0, 1):
            c.line(polygon(tips[start::2]), "#b8343a", 5)
    for i in range(6):
        u, v = polar(130, 140, 70, 90 + 60 * i)
        c.fill(circle(u, v, 6), WHITE)
        c.line(circle(u, v, 6), INK, 2)
    c.line(circle(130, 140, 96), INK, 4)
    c.solid(rect(118, 24, 24, 26, 4), BRASS, outline=3)
    # The little pocket at the frame's foot, for what the stitcher keeps in it.
    c.solid("M96 238H164V262Q130 276 96 262Z", SPRIG, outline=3)
    if state == "needle":
        c.tube("M180 70L226 24", SILVER, 5, 2.5)
        c.tube("M180 70Q160 110 130 120", "#b8343a", 3, 1.5)


for _state in ("bare", "needle", "stitched"):
    picture(f"rooms/j_1/hoop_{_state}.svg", 260, 420, state=_state)(hoop)


@picture("rooms/j_1/needle.svg", 120, 120)
def needle(c):
    c.tube("M24 96L96 24", SILVER, 7, 3)
    c.line("M90 30l-6 6", INK, 3)
    c.tube("M88 30Q110 60 84 80Q56 100 70 112", "#b8343a", 5, 2)


def tin(c, solved):
    """The toy crate game in its tin, whose crates stand on their marks once it is won, and whose
    name is printed on the tin's own rim."""
    c.shadow(110, 123, 96, 6)
    c.solid(rect(14, 10, 192, 112, 10), "#c9503e", 5)
    c.solid(rect(28, 22, 164, 66, 6), "#e7d7b0", 3, 3, sunken=True)
    for row in range(3):
        for col in range(5):
            c.line(rect(34 + col * 31, 26 + row * 20, 31, 20), dark("#e7d7b0", 0.3), 1.5, 0.6)
    crates = ((158, 56), (158, 76)) if solved else ((96, 36), (96, 76))
    for col, row in ((158, 56), (158, 76)):
        c.line(circle(col + 2, row - 10, 6), RED if not solved else GREEN, 3)
    for x, y in crates:
        c.solid(rect(x - 12, y - 20, 26, 18, 2), OAK, outline=2.5)
    c.text("CRATES", 110, 105, 11, CREAM, 2.2)


picture("rooms/j_1/tin.svg", 220, 130, solved=False)(tin)
picture("rooms/j_1/tin_solved.svg", 220, 130, solved=True)(tin)


@picture("rooms/j_1/chest_plate.svg", 760, 600)
def chest_plate(c):
    """The brass plate of the blanket chest's lock: a square of figures engraved over a bed for its
    windows."""
    c.cast(rect(20, 20, 720, 560, 30), 8)
    c.solid(rect(20, 20, 720, 560, 30), BRASS, 6)
    for x, y in ((56, 56), (704, 56), (56, 544), (704, 544)):
        c.screw(x, y, 11)
    engraved = dark(BRASS, 0.5)
    c.line("".join(f"M{269 + i * 74} 40V262M269 {40 + i * 74}H491" for i in range(4)), engraved, 4)
    for i, figure in enumerate(SQUARE):
        c.text(figure, 306 + i % 3 * 74, 77 + i // 3 * 74, 40, engraved, 5)
    c.solid(rect(70, 290, 620, 270, 18), dark(BRASS, 0.25), 4, 3, sunken=True)
