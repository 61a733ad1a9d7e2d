"""The cloakroom: a rack for the astronomers' bags, a shelf of hats, a board of bell cords, a trapdoor
over the cistern and a wardrobe locked by push buttons that carry the cords' signs.

Draw it with tools/art/draw.py rooms/h_3/ and commit both."""

from kit import *
from pictures import puzzle_bags, wings

# The bell cords, left to right, each with its colour and the sign on its tag.
CORDS = (("red", RED, "heart"), ("yellow", YELLOW, "sun"), ("green", GREEN, "leaf"), ("blue", BLUE, "drop"))
# The hats on the shelf, left to right, each in its colour and with its band's mark.
SHELF = ("green", "blue", "yellow", "red")
# The wardrobe's plate shows four grey hats, known only by their bands' marks, in this order; its
# buttons carry only signs, and the bell board tells the sign of each cord's colour and mark.
PLATE = ("yellow", "green", "red", "blue")
COLOURS = {name: colour for name, colour, _ in CORDS}
OBSERVATORY_FRAME = dark(wings.OBSERVATORY_BRASS, 0.35)
# Beside its colour, each cord's tassel and each hat's band wear the same mark.
MARKS = {"red": "plain", "yellow": "bars", "green": "dots", "blue": "zigzag"}
SIGNS = {name: sign for name, _, sign in CORDS}


@picture("rooms/h_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.observatory_skin(c, dado=640)
    # A picture rail, and above it a frieze of constellations joined in brass.
    wings.moulding(c, 250, wings.OBSERVATORY_BRASS, 10, shadow=False)
    c.fill(rect(0, 130, wings.WIDTH, 116), "#1d2750", 0.7)
    for x in range(60, wings.WIDTH, 330):
        points = [(x + dx, 190 + dy) for dx, dy in ((0, 20), (60, -30), (130, 0), (190, -34), (250, 22))]
        c.line(polyline(points), GOLD, 2, 0.35)
        for u, v in points:
            c.fill(star(u, v, 8, 4, 0.4), GOLD, 0.6)
    # Tall panels between the rail and the dado.
    for x in range(40, wings.WIDTH, 300):
        c.line(rect(x, 290, 240, 320, 10), "#21305e", 6, 0.8)
        c.line(rect(x + 10, 300, 220, 300, 8), SKY, 2, 0.08)
    # Past the wardrobe, a tall arched window onto the night sky.
    left, width, top, sill = 2250, 300, 290, 620
    arch = f"M{left} {sill}V{top + width // 2}A{width // 2} {width // 2} 0 0 1 {left + width} {top + width // 2}V{sill}Z"
    c.cast(arch, 10)
    c.solid(arch, OBSERVATORY_FRAME, 8)
    with c.at(left + width / 2, top + width / 2, scale=0.86):
        pane = f"M{-width // 2} {sill - top - width // 2}V0A{width // 2} {width // 2} 0 0 1 {width // 2} 0V{sill - top - width // 2}Z"
        c.fill(pane, c.linear(0, -width // 2, 0, sill - top, (0, "#0e1434"), (1, "#2a3f7a")))
        for u, v, r in ((-80, -40, 5), (-30, -100, 4), (60, -70, 6), (90, 20, 4), (-60, 90, 4), (20, 40, 5), (70, 150, 3)):
            c.fill(star(u, v, r * 2, 4, 0.4), CREAM, 0.8)
        c.line(f"M0 {-width // 2}V{sill - top - width // 2}M{-width // 2} 40H{width // 2}", OBSERVATORY_FRAME, 12)
    c.solid(rect(left - 24, sill - 6, width + 48, 26, 6), OBSERVATORY_FRAME, 6)
    c.fill(rect(0, 0, wings.WIDTH, 130), "#1a2146")
    wings.observatory_cornice(c)
    wings.observatory_light(c)


RACK = rect(10, 60, 580, 80, 10)


def rack(c, hung):
    """The bag rack on the wall: six tagged hooks, bare or with the bags on them."""
    c.cast(rect(10, 60, 580, 54, 10))
    c.solid(rect(10, 60, 580, 54, 10), WALNUT)
    for hook, dots in enumerate(puzzle_bags.TAGS):
        x = 60 + 96 * hook
        c.solid(circle(x, 30, 26), BRASS, outline=3)
        c.flat(circle(x, 30, 20), CREAM, 2.5)
        for dot in range(dots):
            c.fill(circle(*polar(x, 30, 11 if dots > 1 else 0, 360 * dot / dots - 90), 4), INK)
        c.screw(x, 86, 7)
        c.tube(f"M{x} 92V110q0 10 9 9q6-1 6-10", BRASS, 5, 2.5)
        if hung:
            points = dots
            with c.at(x - 38, 104, scale=0.62):
                puzzle_bags.bag(c, puzzle_bags.CLOTHS[points - 1])
                with c.at(26, 66):
                    puzzle_bags.emblem(c, puzzle_bags.EMBLEMS[points - 1])


picture("rooms/h_3/rack.svg", 600, 220, hung=False)(rack)
picture("rooms/h_3/rack_hung.svg", 600, 220, hung=True)(rack)


def mark(c, x, y, w, name):
    """A cord's mark across a band `w` wide about (x, y), in cream."""
    if name == "bars":
        c.line("".join(f"M{x + dx} {y - 4}V{y + 4}" for dx in range(-w // 2 + 6, w // 2 - 2, 9)), CREAM, 3)
    elif name == "dots":
        for dx in range(-w // 2 + 7, w // 2 - 2, 10):
            c.fill(circle(x + dx, y, 2.6), CREAM)
    elif name == "zigzag":
        points = [(x + dx, y + (3 if i % 2 else -3)) for i, dx in enumerate(range(-w // 2 + 4, w // 2 - 2, 6))]
        c.line(polyline(points), CREAM, 2.5)


def hat(c, x, y, colour, band=None, marked=None):
    c.shadow(x, y + 4, 40, 6, 0.3)
    c.solid(ellipse(x, y, 44, 10), dark(colour, 0.1), outline=3)
    c.solid(f"M{x - 28} {y}C{x - 30} {y - 56} {x + 30} {y - 56} {x + 28} {y}Z", colour, outline=3)
    c.flat(rect(x - 28, y - 16, 56, 12, 3), band or dark(colour, 0.45), 2.5)
    if marked:
        mark(c, x, y - 10, 56, marked)


@picture("rooms/h_3/hats.svg", 560, 190)
def hats(c):
    y = 140
    c.cast(rect(20, y, 520, 22, 6))
    c.solid(rect(20, y, 520, 22, 6), OAK)
    for x in (60, 500):
        c.solid(f"M{x - 10} {y + 22}h20l-10 40z", dark(OAK, 0.2), outline=3)
    for place, name in enumerate(SHELF):
        hat(c, 127 + place * 102, y - 2, COLOURS[name], marked=MARKS[name])


@picture("rooms/h_3/bellboard.svg", 300, 180)
def bellboard(c):
    c.cast(rect(10, 10, 280, 110, 12))
    c.solid(rect(10, 10, 280, 110, 12), MAHOGANY, 7)
    c.solid(rect(24, 22, 252, 86, 8), dark(MAHOGANY, 0.3), 3, 3, sunken=True)
    for place in range(4):
        x = 60 + place * 60
        c.tube(f"M{x} 34q-16 10-6 26", STEEL, 4, 2)
        with c.at(x, 70, scale=0.5):
            c.solid(SYMBOLS["bell"], BRASS, 7, 6)
        c.solid(circle(x, 120, 7), BRASS, outline=3)


def cord(c, place, name):
    """One bell's cord, hanging from the board's foot, with its tag and tassel."""
    colour = COLOURS[name]
    x = 60 + place * 60
    c.tube(f"M{x} 124Q{x + 8} 200 {x} 280", colour, 8, 3)
    c.solid(rect(x - 24, 200, 48, 48, 8), CREAM, outline=3)
    # Dark enough for the yellow cord's sign to show on the cream tag.
    c.symbol(SIGNS[name], x, 224, 34, dark(colour, 0.45))
    c.solid(f"M{x - 10} 280h20l6 30h-32z", colour, outline=3)
    c.flat(rect(x - 14, 288, 28, 14, 3), dark(colour, 0.45), 2)
    mark(c, x, 295, 28, MARKS[name])


for _place, (_name, _, _) in enumerate(CORDS):
    picture(f"rooms/h_3/cord_{_name}.svg", 300, 320, place=_place, name=_name)(cord)


def coil(c, name):
    colour = COLOURS[name]
    c.tube("M30 70a35 22 0 1 0 70 0a35 22 0 1 0-70 0", colour, 9, 3)
    c.tube("M38 70a27 16 0 1 0 54 0", light(colour, 0.2), 6, 2)
    c.tube("M96 76Q112 96 104 112", colour, 8, 3)
    c.solid(rect(56, 22, 26, 26, 5), CREAM, outline=3)
    c.symbol(SIGNS[name], 69, 35, 16, dark(colour, 0.45))


for _name in ("red", "blue"):
    picture(f"rooms/h_3/coil_{_name}.svg", 130, 130, name=_name)(coil)


@picture("rooms/h_3/trapdoor.svg", 300, 120, open_=False)
@picture("rooms/h_3/trapdoor_open.svg", 300, 120, open_=True)
def trapdoor(c, open_):
    frame = "M20 30L280 30L296 100L4 100Z"
    c.solid(frame, dark(OAK, 0.25), outline=3)
    if open_:
        c.fill("M32 40L268 40L280 92L20 92Z", "#140e1c")
        c.line("M90 44L80 92M210 44L220 92M86 58H214M84 74H216", dark(OAK, 0.1), 6, 0.8)
        return
    c.solid("M32 40L268 40L280 92L20 92Z", OAK, outline=3)
    c.line("M94 40L88 92M152 40V92M208 40L214 92", dark(OAK, 0.35), 3)
    c.tube(ellipse(150, 66, 18, 8), BRASS, 5, 2.5)


BUTTONS = ("heart", "sun", "leaf", "drop", "star", "moon")


@picture("rooms/h_3/lock.svg", 160, 110, open_=False)
@picture("rooms/h_3/lock_open.svg", 160, 110, open_=True)
def lock(c, open_):
    """The wardrobe's plate as the room shows it: a row of grey hats over six buttons."""
    c.solid(rect(10, 10, 140, 90, 12), BRASS, 6)
    for place, name in enumerate(PLATE):
        with c.at(35 + place * 30, 40, scale=0.3):
            hat(c, 0, 0, LAMPLIGHT if open_ else STEEL, marked=MARKS[name])
    for place, name in enumerate(BUTTONS):
        x, y = 40 + (place % 3) * 40, 58 + (place // 3) * 22
        c.flat(circle(x, y, 9), CREAM, 2)
        c.symbol(name, x, y, 11, INK)


@picture("rooms/h_3/hat_row.svg", 700, 140)
def hat_row(c):
    """Over the wardrobe's buttons: four grey hats, one after another, told apart by their bands."""
    for place, name in enumerate(PLATE):
        x = 88 + place * 175
        c.solid(rect(x - 66, 12, 132, 116, 16), CREAM, 4, 3)
        with c.at(x, 0, scale=1.2):
            hat(c, 0, 64, STEEL, dark(STEEL, 0.3), MARKS[name])
        # The band again, larger, so that its mark reads at a glance.
        with c.at(x, 104, scale=1.8):
            c.flat(rect(-28, -7, 56, 14, 3), dark(STEEL, 0.3), 1.5)
            mark(c, 0, 0, 56, MARKS[name])
        if place < 3:
            c.solid(f"M{x + 72} 62h10v-8l14 16-14 16v-8h-10z", dark(BRASS, 0.2), outline=2)
