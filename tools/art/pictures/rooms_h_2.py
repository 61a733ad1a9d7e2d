"""The lamp gallery: a tall shuttered window whose moons give the order of the hanging lamps, a
shutter box set by the beads of an abacus, and the lamp maker's catalogue.

Draw it with tools/art/draw.py rooms/h_2/ and commit both."""

from kit import *
from pictures import puzzle_hanging_lamps as lamps
from pictures import puzzle_shutters, wings
from pictures.prop_parts import board, cornice, drawer, knob, panel, pedestal, pulled_drawer, recess, slab, swung_door

# The moons through the window, left to right, and the lamp that the catalogue gives each.
PHASES = ("crescent", "first", "full", "last")
LAMPS = {"crescent": lamps.tulip, "first": lamps.lantern, "full": lamps.globe, "last": lamps.bell}
# The knobs of the shutter box, left to right, with their steps. The shutters number the knobs'
# signs in that order; the abacus's rods are known by those numbers, in an order of their own, and
# their beads are the steps.
BEADS = tuple((sign, colour, step) for sign, colour, step in puzzle_shutters.KNOBS)
NUMERALS = ("I", "II", "III", "IV")
RODS = (2, 0, 3, 1)


@picture("rooms/h_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.observatory_skin(c)
    # A gallery of tall arched bays between slender brass-capped pilasters.
    for x in range(150, wings.WIDTH, 540):
        bay = f"M{x} 690V250A170 170 0 0 1 {x + 340} 250V690Z"
        c.fill(bay, "#1d2750", 0.55)
        c.line(bay, dark(wings.OBSERVATORY_BRASS, 0.2), 6, 0.7)
        c.fill(star(x + 170, 200, 16, 8, 0.4), GOLD, 0.5)
    for x in range(60, wings.WIDTH, 540):
        wings.block(c, rect(x, 150, 50, 560, 4), "#34477a", 5)
        wings.block(c, rect(x - 10, 136, 70, 26, 4), wings.OBSERVATORY_BRASS, 4)
    # A coffered ceiling, with a rose where the lamp beam hangs.
    c.fill(rect(0, 0, wings.WIDTH, 130), "#1a2146")
    for x in range(0, wings.WIDTH, 150):
        wings.block(c, rect(x + 14, 18, 122, 70, 6), "#222c58", 4, sunken=True)
        c.fill(circle(x + 75, 53, 6), GOLD, 0.45)
    wings.observatory_cornice(c)
    x, _ = wings.px(1.2, 0)
    c.solid(ellipse(x, 126, 70, 22), wings.OBSERVATORY_BRASS, outline=3)
    c.fill(star(x, 124, 20, 8, 0.5), GOLD, 0.9)
    wings.observatory_light(c)


def moon(c, x, y, phase, radius=30):
    """The moon in one of its phases, lit from the right while it waxes."""
    c.glow(x, y, radius * 1.8, colour=SKY, opacity=0.35)
    c.fill(circle(x, y, radius), dark(MIDNIGHT, 0.1))
    lit = {
        "crescent": f"M{x} {y - radius}A{radius} {radius} 0 0 1 {x} {y + radius}A{radius * 0.55} {radius} 0 0 0 {x} {y - radius}Z",
        "first": f"M{x} {y - radius}A{radius} {radius} 0 0 1 {x} {y + radius}Z",
        "full": circle(x, y, radius),
        "last": f"M{x} {y - radius}A{radius} {radius} 0 0 0 {x} {y + radius}Z",
    }[phase]
    c.fill(lit, CREAM)
    c.line(circle(x, y, radius), light(MIDNIGHT, 0.4), 2, 0.8)


FRAME = "#3e4d80"


@picture("rooms/h_2/window.svg", 400, 560)
def window(c):
    c.cast(arch(22, 14, 356, 520), 12)
    c.solid(arch(22, 14, 356, 500), FRAME, 8)
    pane = arch(52, 44, 296, 446)
    c.fill(pane, c.linear(0, 50, 0, 480, "#10173a", "#223063", "#3a5190"))
    for _ in range(40):
        c.fill(circle(c.random.uniform(64, 336), c.random.uniform(60, 470), c.random.uniform(1, 2.4)), CREAM, 0.6)
    for place, phase in enumerate(PHASES):
        moon(c, 90 + place * 74, 260 - 40 * math.sin(math.pi * (place + 0.5) / 4), phase, 26)
    c.fill("M52 420Q140 380 200 410T348 396V490H52Z", "#1b2550")
    c.tube("M52 300H348M200 150V490", FRAME, 10, 3)
    c.line(pane)
    c.solid(rect(6, 486, 388, 30, 8), light(FRAME, 0.1), 7)


def shutter(c, side):
    """One wooden leaf that closes half the window, with a star cut out near its top; its lower
    panels are painted with two of the shutter box's signs and their numbers."""
    wood = "#6a5570"
    leaf = rect(4, 8, 142, 440, 10)
    c.cast(leaf, 8)
    c.solid(leaf, wood, 8)
    for y in (40, 190, 330):
        c.solid(rect(18, y, 114, 110, 6), dark(wood, 0.12), 4, 3, sunken=True)
    c.fill(star(75, 95, 22, 5), dark(MIDNIGHT, 0.3))
    first = 0 if side == "left" else 2
    for knob, y in zip((first, first + 1), (245, 385)):
        sign, colour, _ = BEADS[knob]
        c.solid(circle(75, y - 18, 26), CREAM, outline=3)
        c.symbol(sign, 75, y - 18, 34, dark(colour, 0.2))
        c.text(NUMERALS[knob], 75, y + 28, 26, CREAM, weight=4)
    c.solid(rect(130 if side == "left" else 6, 210, 14, 50, 4), BRASS, outline=3)


picture("rooms/h_2/shutter_left.svg", 150, 460, side="left")(shutter)
picture("rooms/h_2/shutter_right.svg", 150, 460, side="right")(shutter)


def shutter_box(c, state):
    """The brass box that works the shutters: a bare socket, a fitted handle, or its knobs set."""
    c.cast(rect(14, 14, 152, 212, 12))
    c.solid(rect(14, 14, 152, 212, 12), WALNUT, 7)
    c.solid(rect(28, 28, 124, 140, 8), dark(WALNUT, 0.35), 4, 3, sunken=True)
    for column, (sign, colour, step) in enumerate(BEADS):
        x = 46 + column * 30
        c.flat(rect(x - 6, 40, 12, 116, 6), dark(WALNUT, 0.6), 2)
        at = step if state == "set" else 0
        c.solid(circle(x, 144 - at * 32, 11), colour, outline=2.5)
        c.symbol(sign, x, 144 - at * 32, 13, dark(colour, 0.55))
    c.solid(circle(90, 196, 18), BRASS, outline=3)
    c.fill(rect(83, 189, 14, 14, 2), INK)
    if state != "bare":
        c.tube("M90 196L140 176", IRON, 10, 3)
        c.solid(circle(142, 175, 11), RED, outline=3)


for _state in ("bare", "fitted", "set"):
    picture(f"rooms/h_2/shutter_box_{_state}.svg", 180, 240, state=_state)(shutter_box)


@picture("rooms/h_2/abacus.svg", 200, 170)
def abacus(c):
    c.shadow(100, 160, 88, 8)
    c.solid(rect(14, 14, 172, 140, 10), MAHOGANY, 7)
    c.solid(rect(52, 28, 122, 112, 4), dark(MAHOGANY, 0.5), 3, 3, sunken=True)
    for row, knob in enumerate(RODS):
        y = 42 + row * 28
        c.solid(rect(19, y - 11, 31, 22, 5), CREAM, outline=2.5)
        c.text(NUMERALS[knob], 34.5, y, 11, INK, weight=2.2)
        c.line(f"M52 {y}H174", STEEL, 3)
        for bead in range(BEADS[knob][2]):
            c.solid(ellipse(160 - bead * 22, y, 10, 11), BRASS, outline=2.5)


@picture("rooms/h_2/pole.svg", 130, 130)
def pole(c):
    with c.at(65, 65, 45):
        c.tube("M0 56V-40", OAK, 9, 3)
        c.tube("M0-38Q0-58 14-58Q24-54 20-44", BRASS, 7, 3)
        c.solid(rect(-7, -10, 14, 20, 3), BRASS, outline=3)


@picture("rooms/h_2/lamp_beam.svg", 520, 200)
def lamp_beam(c):
    for x in (70, 450):
        c.line(f"M{x} 0V140", dark(BRASS, 0.3), 4)
        for y in range(8, 140, 16):
            c.line(ellipse(x, y, 4, 7), dark(BRASS, 0.2), 3)
    c.solid(rect(14, 136, 492, 40, 10), MAHOGANY, 6)
    c.line("M26 168H494", BRASS, 5)
    for place in range(4):
        c.solid(circle(80 + place * 120, 184, 8), BRASS, outline=3)


@picture("rooms/h_2/catalogue.svg", 160, 110)
def catalogue(c):
    c.shadow(80, 100, 70, 8)
    with c.at(80, 55, -6):
        c.solid(rect(-66, -36, 132, 74, 6), BLUE, 5)
        c.solid(rect(-60, -40, 120, 70, 4), PARCHMENT, outline=3)
        c.line("M0-38V28", dark(PARCHMENT, 0.3), 3)
        for x in (-30, 30):
            c.line(f"M{x - 18} -20H{x + 18}M{x - 18} -4H{x + 18}M{x - 18} 12H{x + 10}", dark(PARCHMENT, 0.4), 3)


@picture("rooms/h_2/catalogue_big.svg", 1000, 600)
def catalogue_big(c):
    """An open page of the lamp maker's catalogue: each shade beside the moon it is made for."""
    c.solid(rect(20, 20, 960, 560, 16), PARCHMENT, 8)
    c.line("M500 30V570", dark(PARCHMENT, 0.3), 4)
    c.fill(rect(496, 30, 8, 540), dark(PARCHMENT, 0.15))
    places = ((260, 170), (740, 170), (260, 420), (740, 420))
    for (x, y), phase in zip(places, ("full", "last", "crescent", "first")):
        c.line(rect(x - 200, y - 110, 400, 220, 14), dark(PARCHMENT, 0.35), 3)
        with c.at(x - 170, y - 300, scale=1.2):
            LAMPS[phase](c)
        c.line(f"M{x - 40} {y}H{x + 50}", dark(PARCHMENT, 0.5), 4)
        c.line(f"M{x + 40} {y - 10}L{x + 52} {y}L{x + 40} {y + 10}", dark(PARCHMENT, 0.5), 4)
        moon(c, x + 120, y, phase, 46)
        c.line(f"M{x - 170} {y + 80}H{x + 170}", dark(PARCHMENT, 0.4), 3)


@picture("rooms/h_2/switch.svg", 80, 120, on=False)
@picture("rooms/h_2/switch_on.svg", 80, 120, on=True)
def switch(c, on):
    c.cast(rect(10, 10, 60, 100, 10))
    c.solid(rect(10, 10, 60, 100, 10), BRASS, 5)
    c.solid(circle(40, 60, 18), dark(BRASS, 0.3), 3, 3, sunken=True)
    with c.at(40, 60, -35 if on else 35):
        c.tube("M0 0V-34", EBONY, 9, 3)
        c.solid(circle(0, -36, 8), CREAM if on else IRON, outline=3)
    c.fill(circle(40, 22, 5), YELLOW if on else dark(IRON, 0.2))


@picture("rooms/h_2/armillary.svg", 260, 360)
def armillary(c):
    """An armillary sphere of brass rings about a small earth, on a turned stand."""
    pedestal(c, 130, 240, 346, 150, WALNUT)
    c.tube("M130 240V214", BRASS, 12, 3)
    c.solid(circle(130, 128, 22), mix(SKY, TEAL, 0.45), 4)
    with c.at(130, 128, -23):
        c.line(ellipse(0, 0, 96, 30), dark(BRASS, 0.15), 8)
    with c.at(130, 128, 0):
        c.tube(circle(0, 0, 98), BRASS, 9, 3)
        c.line(ellipse(0, 0, 34, 96), BRASS, 6)
        c.line(ellipse(0, 0, 96, 20), BRASS, 6)
        c.line(ellipse(0, 0, 80, 60), dark(BRASS, 0.1), 4, 0.8)
        c.tube("M0 -116V116", dark(BRASS, 0.2), 6, 2)
    c.fill(star(130, 14, 12, 5, 0.45), GOLD)


# The lamp maker's counter, on the desk's canvas, with its one working drawer where the desk's first
# drawer is, so that the room's steps and its handle stay where they were.
COUNTER, COUNTER_DRAWER, COUNTER_WOOD = (720, 360), (82, 76, 150, 66), "#6a4a5e"


@picture("rooms/h_2/counter.svg", *COUNTER)
def counter(c):
    """The lamp maker's counter: a drawer and a cupboard at the left, and a glazed case of lamp
    glasses, chimneys and globes, along the rest."""
    c.shadow(360, 340, 330, 17)
    board(c, 66, 56, 588, 270, COUNTER_WOOD)
    board(c, 58, 312, 604, 30, dark(COUNTER_WOOD, 0.1))
    recess(c, *COUNTER_DRAWER, COUNTER_WOOD)
    panel(c, 82, 154, 150, 144, COUNTER_WOOD)
    c.solid(circle(210, 226, 7), BRASS, 2.5)
    # The glazed case and what stands in it.
    recess(c, 252, 76, 386, 222, COUNTER_WOOD, [188])
    for x, kind in zip(range(290, 620, 66), ("chimney", "globe", "chimney", "globe", "chimney")):
        if kind == "chimney":
            c.fill(f"M{x - 12} 180C{x - 16} 150 {x - 8} 130 {x - 6} 100H{x + 6}C{x + 8} 130 {x + 16} 150 {x + 12} 180Z",
                   light(SKY, 0.5), 0.7)
        else:
            c.fill(circle(x, 156, 22), (ROSE, light(GREEN, 0.3))[(x // 66) % 2], 0.75)
            c.solid(rect(x - 10, 176, 20, 8, 2), BRASS, 2)
    for x in range(286, 630, 60):
        c.solid(rect(x - 16, 262, 32, 26, 4), BRASS, 2.5)
        c.fill(rect(x - 10, 240, 20, 22, 3), light(SKY, 0.55), 0.7)
    c.line("M252 76H638M445 76V298M252 298H638", dark(COUNTER_WOOD, 0.4), 6)
    c.fill(rect(262, 86, 176, 100), WHITE, 0.08)
    c.fill("M270 90L300 90L280 180L262 180Z", WHITE, 0.12)
    slab(c, 46, 30, 628, COUNTER_WOOD, 22)
    c.tube("M60 14H660", dark(BRASS, 0.1), 5, 2)


@picture("rooms/h_2/counter_drawer.svg", *COUNTER)
def counter_drawer(c):
    drawer(c, COUNTER_DRAWER, COUNTER_WOOD)


@picture("rooms/h_2/counter_drawer_open.svg", *COUNTER)
def counter_drawer_open(c):
    pulled_drawer(c, COUNTER_DRAWER, COUNTER_WOOD)


# The wall case over the counter, on the wall cupboard's canvas, whose door the lit lamps unlatch.
CASE, CASE_INSIDE, CASE_WOOD = (360, 320), (96, 72, 168, 190), "#7a5a6e"


@picture("rooms/h_2/wall_case.svg", *CASE)
def wall_case(c):
    """A plum wall case with a crescent cut in its cornice."""
    c.cast(rect(76, 30, 212, 254), 12)
    c.solid("M84 274H276V290L180 312L84 290Z", dark(CASE_WOOD, 0.15), 4)
    board(c, 76, 50, 208, 230, CASE_WOOD)
    cornice(c, 60, 18, 240, CASE_WOOD)
    recess(c, *CASE_INSIDE, CASE_WOOD)
    c.fill("M180 22A12 12 0 1 0 190 44A9 9 0 1 1 180 22Z", GOLD)


@picture("rooms/h_2/wall_case_door.svg", *CASE)
def wall_case_door(c):
    """Its door: a frame round a pane of frosted glass, a brass latch at the right."""
    x, y, w, h = CASE_INSIDE
    board(c, x, y, w, h, CASE_WOOD, 3)
    c.solid(rect(x + 20, y + 20, w - 40, h - 40, 4), light(SKY, 0.55), 3, 2.5, sunken=True)
    c.fill(f"M{x + 30} {y + 28}L{x + 70} {y + 28}L{x + 36} {y + h - 28}L{x + 26} {y + h - 28}Z", WHITE, 0.35)
    c.line(f"M{x + w / 2} {y + 20}V{y + h - 20}M{x + 20} {y + h / 2}H{x + w - 20}", CASE_WOOD, 6)
    knob(c, x + w - 14, y + h / 2 - 14)
    c.symbol("keyhole", x + w - 14, y + h / 2 + 14, 16)


@picture("rooms/h_2/wall_case_door_open.svg", *CASE)
def wall_case_door_open(c):
    swung_door(c, CASE_INSIDE, -1, CASE_WOOD)
