"""The gallery of curiosities: a glass case of antiquities gone grey with dust, a restorer's easel
with a landscape left half painted, a curator's desk, and a cabinet locked by three wheels under
the signs of the painting's roses, clouds and cypresses.

Draw it with tools/art/draw.py rooms/i_1/ and commit both."""

from kit import *
from pictures import puzzle_painting, puzzle_rings, wing_i, wings

# The cabinet's wheels, left to right, count these in the finished painting.
LOCK = ("rose", "cloud", "cypress")
COUNTS = {"rose": len(puzzle_painting.ROSES), "cloud": len(puzzle_painting.CLOUDS), "cypress": len(puzzle_painting.CYPRESSES)}


@picture("rooms/i_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_i.skin(c)
    # Pictures of the collection along the rail, on cords from it.
    for x, y, w, h, scene in ((490, 330, 260, 190, "sea"), (1050, 300, 300, 220, "hills"), (1750, 320, 220, 260, "portrait"),
                              (2600, 330, 260, 190, "sea")):
        c.line(f"M{x + w / 2} {wing_i.RAIL}L{x + 20} {y}M{x + w / 2} {wing_i.RAIL}L{x + w - 20} {y}", wing_i.GILT_RAIL, 3)
        c.cast(rect(x, y, w, h, 4))
        c.solid(rect(x, y, w, h, 4), wing_i.GILT_RAIL, 5, 3)
        c.flat(rect(x + 18, y + 18, w - 36, h - 36), "#e8e1cc", 3)
        if scene == "sea":
            c.fill(rect(x + 18, y + h / 2, w - 36, h / 2 - 18), "#6f9bc0")
            c.solid(f"M{x + 80} {y + h / 2 + 10}h80l-14 24h-52z", WALNUT, outline=2.5)
            c.line(f"M{x + 120} {y + h / 2 + 10}V{y + 40}", INK, 3)
            c.fill(f"M{x + 124} {y + 44}L{x + 170} {y + h / 2}H{x + 124}Z", CREAM)
        elif scene == "hills":
            c.fill(f"M{x + 18} {y + h - 60}Q{x + 100} {y + 80} {x + 180} {y + h - 80}T{x + w - 18} {y + h - 90}V{y + h - 18}H{x + 18}Z", SAGE)
            c.fill(circle(x + w - 70, y + 60, 22), GOLD)
        else:
            c.solid(ellipse(x + w / 2, y + 110, 44, 56), "#d7b08a", outline=3)
            c.fill(f"M{x + 40} {y + h - 18}Q{x + w / 2} {y + 140} {x + w - 40} {y + h - 18}Z", PLUM)
    # Small brass labels under the exhibits' places.
    for x in (wings.px(-9.6, 0)[0], wings.px(-6.6, 0)[0]):
        c.solid(rect(x - 40, 610, 80, 36, 4), wing_i.GILT_RAIL, 3, 2.5)
        c.line(f"M{x - 24} 624H{x + 24}M{x - 24} 634H{x + 14}", dark(wing_i.GILT_RAIL, 0.45), 2.5)
    wing_i.daylight(c)


# The glass case: its dust, and the ring stand seen through it, dealt and sorted.
@picture("rooms/i_1/dust.svg", 240, 240)
def dust(c):
    c.fill(rect(10, 10, 220, 220, 4), "#b9b4a8", 0.92)
    spots = [(c.random.uniform(30, 210), c.random.uniform(30, 210)) for _ in range(24)]
    c.fill(wings.stamp("a14 9 0 1 0 28 0a14 9 0 1 0-28 0z", spots), "#a29d90", 0.7)
    c.line("M40 200Q90 150 70 90M150 210Q180 140 200 60", "#cfcabd", 6, 0.6)


def stand(c, rods):
    """The ring stand small, its rings listed per rod from the bottom up."""
    with c.at(10, 30, scale=0.2):
        puzzle_rings.stand(c)
        for (x, _, _), names in zip(puzzle_rings.RODS, rods):
            for height, name in enumerate(names):
                with c.at(x - 110, 540 - height * 62):
                    puzzle_rings.ring(c, *puzzle_rings.RINGS[name])


@picture("rooms/i_1/stand.svg", 240, 200)
def stand_dealt(c):
    stand(c, (("Blue", "Red"), ("Green", "Blue"), ("Red", "Green")))


@picture("rooms/i_1/stand_sorted.svg", 240, 200)
def stand_sorted(c):
    stand(c, (("Red", "Red"), ("Green", "Green"), ("Blue", "Blue")))


@picture("rooms/i_1/case_drawer.svg", 220, 100, open_=False)
@picture("rooms/i_1/case_drawer_open.svg", 220, 100, open_=True)
def case_drawer(c, open_):
    if open_:
        c.solid(rect(16, 10, 188, 40, 4), dark(MAHOGANY, 0.45), outline=3)
        c.solid(rect(6, 40, 208, 52, 6), MAHOGANY, 6)
    else:
        c.solid(rect(16, 20, 188, 56, 6), light(MAHOGANY, 0.06), 5)
    c.solid(circle(110, 66 if open_ else 48, 9), wing_i.GILT_RAIL, outline=3)


@picture("rooms/i_1/paintbox.svg", 130, 130)
def paintbox(c):
    """The restorer's box of paints: three pots, green, pink and white, each with its sign."""
    c.solid(rect(10, 56, 110, 60, 8), OAK, 6)
    c.grain(18, 62, 94, 48, OAK)
    for i, (_, colour, sign) in enumerate(puzzle_painting.PAINTS):
        x = 30 + i * 35
        c.solid(rect(x - 14, 26, 28, 36, 5), "#c9c2b4", outline=3)
        c.fill(ellipse(x, 28, 12, 5), colour)
        c.line(ellipse(x, 28, 12, 5), INK, 2.5)
        c.symbol(sign, x, 46, 14, dark(colour, 0.35) if colour != WHITE else STEEL)


# The easel, its canvas unfinished or painted, and the pots on its ledge.
def easel_frame(c):
    c.shadow(180, 508, 150, 12)
    c.tube("M60 500L180 20M300 500L180 20M180 20V510", WALNUT, 14, 3)
    c.solid(rect(50, 330, 260, 22, 5), WALNUT, 5)


def canvas(c, painted):
    with c.at(40, 60, scale=0.5):
        puzzle_painting.canvas(c)
        if painted:
            puzzle_painting.part_green(c)
            puzzle_painting.part_pink(c)
            puzzle_painting.part_white(c)


@picture("rooms/i_1/easel.svg", 360, 520, painted=False)
@picture("rooms/i_1/easel_done.svg", 360, 520, painted=True)
def easel(c, painted):
    easel_frame(c)
    canvas(c, painted)


@picture("rooms/i_1/easel_pots.svg", 360, 520)
def easel_pots(c):
    for i, (_, colour, sign) in enumerate(puzzle_painting.PAINTS):
        with c.at(92 + i * 62, 286, scale=0.42):
            puzzle_painting.pot(c, colour, sign)


# The cabinet's lock plate, and the signs over its wheels.
def sign(c, name, x, y, size):
    if name == "rose":
        for angle in range(0, 360, 72):
            c.solid(circle(*polar(x, y, size * 0.22, angle), size * 0.22), ROSE, outline=2)
        c.solid(circle(x, y, size * 0.16), dark(ROSE, 0.3), outline=2)
    elif name == "cloud":
        with c.at(x, y, scale=size / 200):
            c.solid("M-90 20Q-100-20-60-22Q-50-60 0-50Q40-70 60-30Q100-30 96 20Z", WHITE, outline=12)
    else:
        c.solid(f"M{x} {y - size / 2}C{x + size * 0.3} {y - size * 0.1} {x + size * 0.25} {y + size * 0.4} {x} {y + size / 2}"
                f"C{x - size * 0.25} {y + size * 0.4} {x - size * 0.3} {y - size * 0.1} {x} {y - size / 2}Z", FOREST, outline=2.5)


def lock(c, open_):
    c.solid(rect(10, 10, 160, 110, 12), wing_i.GILT_RAIL, 6)
    for place, name in enumerate(LOCK):
        x = 40 + place * 50
        c.flat(circle(x, 36, 16), CREAM, 2.5)
        sign(c, name, x, 36, 24)
        c.flat(rect(x - 14, 60, 28, 44, 5), LAMPLIGHT if open_ else CREAM, 2.5)
        c.text(str(COUNTS[name]) if open_ else "0", x, 82, 22)


picture("rooms/i_1/lock.svg", 180, 130, open_=False)(lock)
picture("rooms/i_1/lock_open.svg", 180, 130, open_=True)(lock)


@picture("rooms/i_1/legend.svg", 600, 150)
def legend(c):
    """The signs over the wheels in the close-up."""
    for place, name in enumerate(LOCK):
        x = 125 + place * 175
        c.solid(circle(x, 75, 62), wing_i.GILT_RAIL)
        c.flat(circle(x, 75, 50), CREAM, 3)
        sign(c, name, x, 75, 70)
