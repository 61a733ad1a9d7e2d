"""The nursery and schoolroom: primrose paper under a frieze of animals, a mint beadboard dado,
cork tiles, soft afternoon light; its door, and the furniture that its rooms share.

The animals of the frieze are drawn by `animal`, so that the rooms can paint the same ones on
blocks, books and charts."""

from kit import *
from pictures import wings
from pictures.doors import frame, leaf, threshold, way_out, SQUARE

PRIMROSE, PAPER_DOT, MINT, CORK = "#f1da86", "#e7c768", "#bcd7bd", "#c49a68"
SKIRTING, CRAYON = "#f7f0dc", ("#d9574a", "#4d86c2", "#5da35a", "#e7a53a")
DADO = 720  # the chair rail, y = -1.0 in the room
FRIEZE_TOP, FRIEZE_BOTTOM = 118, 214

# Animals about their middle, some 80 px wide, facing right.
ANIMALS = {
    "duck": ("M-34 6Q-36-14-12-12Q-8-34 12-32Q26-30 26-18L40-14L26-8Q30 8 20 18Q-4 30-34 6Z", "M14-22h.1"),
    "rabbit": ("M-30 24Q-40 0-16-8Q-8-12 4-8Q2-40 10-40Q16-38 12-8Q18-40 24-38Q30-34 18-4Q30 4 26 18Q20 28-30 24Z", "M18 2h.1"),
    "cat": ("M-36 24Q-40 0-20-6Q-8-10 6-8L8-28L18-14L28-28L30-6Q38 10 28 20Q12 30-36 24ZM-36 18Q-50 4-44-16", "M16-2h.1M24-2h.1"),
    "fish": ("M-36 0Q-10-28 22-8L40-22L36 0L40 22L22 8Q-10 28-36 0Z", "M-18-4h.1"),
    "elephant": ("M-36 26V-4Q-36-30-4-30Q24-30 28-8Q40 6 36 26H28V10Q20 14 14 10V26H-6V14H-24V26Z", "M10-14h.1"),
}


def animal(c, name, x, y, size=1, colour=INK, outline=None):
    body, eye = ANIMALS[name]
    with c.at(x, y, scale=size):
        if outline:
            c.solid(body, colour, 3, outline / size)
        else:
            c.fill(body, colour)
        c.line(eye, INK if outline else light(colour, 0.6), 7 / size if outline else 6)


def frieze(c):
    c.fill(rect(0, FRIEZE_TOP, wings.WIDTH, FRIEZE_BOTTOM - FRIEZE_TOP), light(MINT, 0.35))
    c.line(f"M0 {FRIEZE_TOP + 12}H{wings.WIDTH}M0 {FRIEZE_BOTTOM - 12}H{wings.WIDTH}", dark(MINT, 0.25), 3, 0.6)
    names = list(ANIMALS)
    for i, x in enumerate(range(70, wings.WIDTH, 150)):
        animal(c, names[i % len(names)], x, (FRIEZE_TOP + FRIEZE_BOTTOM) / 2 + 4, 0.62, CRAYON[i % 4], 1)
        c.fill(circle(x + 75, FRIEZE_BOTTOM - 30, 5), dark(MINT, 0.3), 0.6)
    wings.moulding(c, FRIEZE_TOP - 14, SKIRTING, 14, shadow=False)
    wings.moulding(c, FRIEZE_BOTTOM, SKIRTING, 10)


def beadboard(c):
    c.fill(rect(0, DADO, wings.WIDTH, wings.FLOOR - DADO), MINT)
    c.line("".join(f"M{x} {DADO + 20}V{wings.FLOOR - 40}" for x in range(0, wings.WIDTH, 38)), dark(MINT, 0.2), 3, 0.7)
    c.line("".join(f"M{x + 4} {DADO + 20}V{wings.FLOOR - 40}" for x in range(0, wings.WIDTH, 38)), light(MINT, 0.4), 2, 0.6)
    wings.moulding(c, DADO, SKIRTING, 12, 10)
    wings.moulding(c, wings.FLOOR - 44, SKIRTING, 12, 32, shadow=False)


def cork(c):
    size = 150
    squares = [[(x, d / 7), (x + size, d / 7), (x + size, (d + 1) / 7), (x, (d + 1) / 7)]
               for d in range(8) for x in range(0, wings.WIDTH, size)]
    wings.pave(c, ((c.random.choice(wings.tones(CORK, 0.04)), s) for s in squares), dark(CORK, 0.3), 2)
    specks = [(c.random.uniform(0, wings.WIDTH), c.random.uniform(wings.FLOOR + 8, wings.HEIGHT)) for _ in range(700)]
    c.line(wings.stamp("h2", specks[::2]), dark(CORK, 0.35), 3, 0.5)
    c.line(wings.stamp("h2", specks[1::2]), light(CORK, 0.3), 3, 0.5)


def sunlight(c):
    """Afternoon sun, slanting in from the left onto the wall and the floor."""
    for x in (380, 1450, 2500):
        c.fill(f"M{x} 240L{x + 260} 240L{x + 560} {wings.FLOOR}L{x + 200} {wings.FLOOR}Z", "#fff6cf", 0.16)
        c.fill(f"M{x + 200} {wings.FLOOR}L{x + 560} {wings.FLOOR}L{x + 760} {wings.HEIGHT}L{x + 330} {wings.HEIGHT}Z", "#fff6cf", 0.12)


def skin(c):
    wings.lit_wall(c, PRIMROSE, DADO, 0.12)
    c.fill(wings.stamp(wings.DOT, wings.half_drop(250, DADO - 30, 75, 90)), PAPER_DOT, 0.55)
    c.fill(wings.stamp(wings.SPARKLE, wings.half_drop(290, DADO - 30, 75, 90, 1)), WHITE, 0.35)
    wings.fade(c, 0, 120, 0.2)
    wings.moulding(c, -10, SKIRTING, 40, 14)
    frieze(c)
    beadboard(c)
    cork(c)
    sunlight(c)
    wings.lighting(c, "#fff1c4", 0.2, 0.3)


# The door: a white painted frame with a crest of three lettered blocks, and a mint leaf with a
# duck on its upper panel.

@frame("nursery")
def nursery_frame(c):
    wood = SKIRTING
    c.shadow(244, 744, 232, 14)
    c.cast(rect(30, 76, 420, 660), 14)
    way_out(c, SQUARE)
    threshold(c, dark(wood, 0.2))
    for x in (30, 400):
        c.solid(rect(x, 116, 50, 624), wood, 8)
        c.line(f"M{x + 25} 140V640", dark(wood, 0.25), 4)
        c.solid(rect(x - 6, 660, 62, 84, 4), wood, 8)
    c.solid(rect(20, 84, 440, 40, 6), wood, 7)
    for i, (letter, colour) in enumerate(zip("ABC", CRAYON)):
        x = 150 + i * 90
        c.solid(rect(x - 36, 10, 72, 72, 8), colour, 7, 4)
        c.text(letter, x, 46, 40, WHITE, 5)


@leaf("nursery")
def nursery_leaf(c):
    c.solid(rect(0, 0, 320, 620), MINT, 8)
    for y, height in ((36, 300), (372, 212)):
        c.solid(rect(36, y, 248, height, 10), dark(MINT, 0.12), 5, 3, sunken=True)
        c.solid(rect(52, y + 16, 216, height - 32, 8), light(MINT, 0.1), 4, 2)
    animal(c, "duck", 160, 186, 1.6, YELLOW, 3)
    c.solid(circle(280, 352, 20), BRASS, 6, 3.5)
    c.shine(arc(280, 352, 10, 190, 260), 4, 0.9)
    for y in (90, 500):
        c.solid(rect(-1, y, 13, 54, 5), BRASS, 3, 3)


# The furniture that the nursery's rooms share.

@picture("wings/n/rocking_horse.svg", 420, 360)
def rocking_horse(c):
    c.shadow(210, 340, 190, 14)
    c.tube("M20 300Q210 380 400 300", dark(RED, 0.15), 22, 4)
    for x in (110, 300):
        c.tube(f"M{x} 230L{x + (-30 if x < 200 else 30)} 315", OAK, 16, 4)
    body = "M90 150Q100 110 170 112Q260 110 300 130L330 70Q340 40 370 46Q400 56 392 90L360 140Q346 170 320 180Q300 230 210 232Q110 234 96 200Q84 180 90 150Z"
    c.solid(body, WHITE, 8, 4)
    c.fill(circle(180, 170, 14), dark(RED, 0.1), 0.5)
    c.fill(circle(250, 190, 10), dark(RED, 0.1), 0.5)
    c.line("M330 60Q310 40 300 80Q290 100 300 126M344 52Q318 70 318 110", dark(PINE, 0.4), 9)
    c.tube("M96 160Q60 150 46 190Q40 210 54 226", dark(PINE, 0.35), 14, 4)
    c.solid(rect(170, 100, 80, 24, 8), RED, 4, 3)
    c.fill(circle(372, 70, 6), INK)
    c.line("M364 100L380 88", INK, 3)


@picture("wings/n/blackboard.svg", 420, 520)
def blackboard(c, legs=True):
    """A blackboard on its easel, or without the easel hung on the wall from a nail."""
    if legs:
        c.shadow(210, 504, 180, 12)
        for x1, x2 in ((80, 40), (340, 380)):
            c.tube(f"M{x1} 20L{x2} 500", OAK, 18, 4)
        c.tube("M210 20L210 500", dark(OAK, 0.2), 14, 4)
    else:
        c.cast(rect(30, 40, 360, 300, 10), 10)
        c.line("M70 44L210 8L350 44", dark(OAK, 0.4), 4)
        c.solid(circle(210, 8, 6), BRASS, 3, 2)
    c.solid(rect(30, 40, 360, 280, 10), OAK, 6)
    c.solid(rect(48, 58, 324, 244, 4), "#2f4a40", 4, 2, sunken=True)
    c.line("M70 280Q130 270 160 286M250 90Q300 80 340 96", WHITE, 3, 0.25)
    c.solid(rect(40, 320, 340, 20, 4), OAK, 4, 3)


@picture("wings/n/toy_chest.svg", 440, 300)
@picture("wings/n/toy_chest_open.svg", 440, 300, opened=True)
def toy_chest(c, opened=False):
    c.shadow(220, 286, 200, 12)
    if opened:
        c.solid("M40 100L70 6H370L400 100Z", dark(SKY, 0.2), 5, 4)
        c.solid("M64 100L84 30H356L376 100Z", dark(SKY, 0.5), outline=3)
    c.solid(rect(40, 100, 360, 176, 12), SKY, 6)
    for i, x in enumerate((90, 170, 250, 330)):
        c.solid(rect(x - 30, 144, 60, 60, 6), CRAYON[i], 4, 3)
        c.text("ABCD"[i], x, 174, 32, WHITE, 4)
    if not opened:
        c.solid(rect(30, 70, 380, 44, 12), light(SKY, 0.15), 6)
        c.solid(rect(200, 104, 40, 26, 6), BRASS, 4, 3)
    c.line("M56 248H384", dark(SKY, 0.3), 4)


@picture("wings/n/toy_shelf.svg", 520, 160)
def toy_shelf(c):
    c.cast(rect(10, 40, 500, 40, 6), 10)
    c.solid(rect(10, 40, 500, 40, 6), SKIRTING, 5)
    for x in (70, 450):
        c.solid(f"M{x - 20} 80h40l-20 60z", SKIRTING, 4, 3)
