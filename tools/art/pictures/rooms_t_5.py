"""What only room t_5 has: the heart of the sanctum, with the orrery under its cover, the cabinet
of the knob lock, the brass frame of the carillon roll, the rack of chimes, and the great
astronomical clock whose case holds the last key of the house."""

from kit import *
from pictures import wings, wing_t

# The planets of the orrery: colour, mark, and where each stands from the sun, which hangs from
# the top of the hoop: to the right, below (nearer and farther) and to the left. The cabinet's knobs,
# each over a planet's brand, point the same ways: ringed right, plain down, banded left, spotted
# down.
PLANETS = (("red", "#c4453a", "plain", (0, 78)), ("blue", "#4678b0", "ringed", (112, 0)),
           ("green", "#6a9f4c", "banded", (-128, 0)), ("yellow", "#dba856", "spotted", (0, 168)))
SUN = (180, 150)
MARKS = {"star": GOLD, "moon": SKY, "sun": ORANGE, "heart": ROSE}
# The tune of the roll, and the lanes it is punched in, top to bottom.
TUNE = ("star", "moon", "heart", "star", "moon", "star", "sun", "heart", "moon", "star")
LANES = ("sun", "moon", "star", "heart")
# The signs over the great clock's wheels, left to right: each wheel asks how often its bell rings.
CLOCK_SIGNS = ("heart", "star", "sun", "moon")
BRASS_DARK = dark(wing_t.SANCTUM_BRASS, 0.3)


# Where the orrery's plinth, the cabinet's stand and the chimes' stand are, on the floor.
ORRERY_X, CABINET_X, CHIMES_X = -8.95, -4.9, -0.38


@picture("rooms/t_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "t")
    # The wall cases at the far end, past the great clock.
    wing_t.glazed_bay(c, 2080, seed=8)
    wing_t.glazed_bay(c, 2520, seed=3)
    # The orrery's plinth.
    x, floor = wings.px(ORRERY_X, -3.1)
    c.shadow(x, floor, 150, 14)
    wings.block(c, rect(x - 110, floor - 170, 220, 170, 6), wing_t.WALNUT_DEEP, 6)
    wings.block(c, rect(x - 130, floor - 190, 260, 26, 6), wing_t.WALNUT_PALE, 5)
    c.line(rect(x - 80, floor - 140, 160, 110, 4), wing_t.SANCTUM_BRASS, 3, 0.8)
    # The low stand that the cabinet sits on, under the frame of the roll.
    x, floor = wings.px(CABINET_X, -3.1)
    c.shadow(x, floor, 150, 12)
    for dx in (-120, 120):
        wings.block(c, rect(x + dx - 16, floor - 50, 32, 50, 4), wing_t.WALNUT_DEEP, 4)
    wings.block(c, rect(x - 150, floor - 66, 300, 24, 6), wing_t.WALNUT_PALE, 5)
    # The stand of the chimes.
    x, floor = wings.px(CHIMES_X, -3.1)
    c.shadow(x, floor, 210, 16)
    c.tube(f"M{x - 200} {floor}V{floor - 520}M{x + 200} {floor}V{floor - 520}", wing_t.WALNUT_DEEP, 22, 4)
    c.tube(f"M{x - 215} {floor - 520}H{x + 215}", wing_t.WALNUT_PALE, 26, 4)
    c.tube(f"M{x - 212} {floor}H{x - 150}M{x + 150} {floor}H{x + 212}", wing_t.WALNUT_DEEP, 18, 3)


def planet(c, x, y, colour, mark, radius=34):
    """A planet told apart by its mark as well as its colour: plain, ringed, banded or spotted."""
    if mark == "ringed":
        c.line(ellipse(x, y, radius * 1.7, radius * 0.45), INK, 7)
        c.line(ellipse(x, y, radius * 1.7, radius * 0.45), GOLD, 4)
    c.solid(circle(x, y, radius), colour, radius * 0.2)
    if mark == "banded":
        c.line(f"M{x - radius * 0.9} {y - radius * 0.35}H{x + radius * 0.9}M{x - radius * 0.9} {y + radius * 0.35}H{x + radius * 0.9}",
               dark(colour, 0.35), radius * 0.22)
    if mark == "ringed":
        c.line(f"M{x - radius * 1.7} {y}A{radius * 1.7} {radius * 0.45} 0 0 0 {x + radius * 1.7} {y}", GOLD, 4)
    if mark == "spotted":
        for u, v, r in ((-0.35, -0.3, 0.22), (0.38, -0.05, 0.17), (-0.05, 0.45, 0.2)):
            c.fill(circle(x + u * radius, y + v * radius, r * radius), dark(colour, 0.4))


def orrery_picture(c, scale):
    """The orrery: a brass hoop on a foot, the sun hanging from its top, and four planets on arms
    that reach out from the sun to the sides and down."""
    with c.at(0, 0, 0, scale):
        c.solid("M180 380L120 404H240Z", wing_t.SANCTUM_BRASS, outline=3)
        c.tube("M180 384V366", wing_t.SANCTUM_BRASS, 12, 3)
        c.tube(circle(180, 196, 170), wing_t.SANCTUM_BRASS, 10, 3)
        x0, y0 = SUN
        c.tube(f"M{x0} 26V{y0}", BRASS_DARK, 6, 2)
        for name, colour, mark, (dx, dy) in PLANETS:
            c.tube(f"M{x0} {y0}L{x0 + dx} {y0 + dy}", BRASS_DARK, 6, 2)
        c.symbol("sun", x0, y0, 64, GOLD, 3)
        for name, colour, mark, (dx, dy) in PLANETS:
            planet(c, x0 + dx, y0 + dy, colour, mark, 22)


@picture("rooms/t_5/orrery.svg", 360, 410)
def orrery(c):
    orrery_picture(c, 1)


@picture("rooms/t_5/orrery_big.svg", 720, 820)
def orrery_big(c):
    orrery_picture(c, 2)


@picture("rooms/t_5/cover.svg", 400, 440)
def cover(c):
    """A velvet cover over the orrery, tied with a tasselled cord; wide enough at the shoulders
    that no planet shows past it."""
    shape = "M14 426Q0 190 50 100Q200 -30 350 100Q400 190 386 426Z"
    c.cast(shape, 10)
    c.solid(shape, "#5a2a4a", 6)
    c.line("M120 150Q100 290 110 416M280 150Q300 290 290 416M200 50V416", dark("#5a2a4a", 0.3), 3, 0.6)
    c.tube("M40 300Q200 334 360 300", GOLD, 6, 2)
    c.solid("M188 314H212L216 362H184Z", GOLD, outline=2.5)


@picture("rooms/t_5/cover_off.svg", 240, 110)
def cover_off(c):
    c.shadow(120, 100, 110, 10)
    c.solid("M10 100Q20 30 90 50Q130 10 170 46Q220 30 232 100Z", "#5a2a4a", 5)


def cabinet_picture(c, open_):
    c.cast(rect(20, 20, 300, 320, 10), 10)
    wings.block(c, rect(20, 20, 300, 320, 10), wing_t.WALNUT_DEEP, 8)
    if open_:
        c.fill(rect(40, 40, 260, 280, 4), "#1a110b")
        c.solid("M40 40L10 60V300L40 320Z", wing_t.WALNUT_PALE, outline=3)
        wings.block(c, rect(40, 230, 260, 14), wing_t.WALNUT_PALE, 3)
        return
    c.solid(rect(40, 40, 260, 280, 6), wing_t.WALNUT_PALE, 5, 3)
    c.solid(rect(70, 130, 200, 100, 8), "#59606a", 4)
    for x in (100, 147, 194, 241):
        c.solid(circle(x, 165, 17), IRON, 3, 2.5)
        c.fill("M{0} 151L{1} 162H{2}Z".format(x, x + 7, x - 7), BRASS)
        c.line(rect(x - 12, 196, 24, 20, 3), dark("#59606a", 0.45), 2.5)


@picture("rooms/t_5/cabinet.svg", 340, 360)
def cabinet(c):
    cabinet_picture(c, False)


@picture("rooms/t_5/cabinet_open.svg", 340, 360)
def cabinet_open(c):
    cabinet_picture(c, True)


@picture("rooms/t_5/roll.svg", 200, 80)
def roll(c):
    """The carillon roll, rolled up on its spool."""
    c.tube("M14 40H186", wing_t.WALNUT_DEEP, 14, 3)
    c.solid(rect(30, 18, 140, 44, 20), "#efe7d3", outline=3)
    c.line("M60 22V58M100 22V58M140 22V58", dark("#efe7d3", 0.25), 2)


def holder_picture(c, mounted):
    """The brass frame of the roll, with a sign at the start of each lane."""
    c.cast(rect(10, 10, 620, 300, 10), 10)
    c.solid(rect(10, 10, 620, 300, 10), wing_t.SANCTUM_BRASS, 7)
    c.solid(rect(30, 30, 580, 260, 6), "#2a1b12", 3, 3, sunken=True)
    for k, mark in enumerate(LANES):
        y = 70 + k * 60
        c.solid(circle(62, y, 22), CREAM, 3, 2.5)
        c.symbol(mark, 62, y, 30, MARKS[mark], 2)
    for x in (100, 596):
        c.tube(f"M{x} 36V284", wing_t.WALNUT_DEEP, 16, 3)
    if mounted:
        c.solid(rect(108, 40, 480, 240, 2), "#efe7d3", outline=3)
        for k in range(4):
            c.line(f"M112 {70 + k * 60}H584", dark("#efe7d3", 0.15), 2)
        for step, mark in enumerate(TUNE):
            x, y = 140 + step * 46, 70 + LANES.index(mark) * 60
            c.fill(ellipse(x, y, 12, 9), "#1a110b")


@picture("rooms/t_5/holder.svg", 640, 320)
def holder(c):
    holder_picture(c, False)


@picture("rooms/t_5/holder_roll.svg", 640, 320)
def holder_roll(c):
    holder_picture(c, True)


def rack_picture(c, done):
    """The chimes on the stand's beam: four marked bells and a cracked one."""
    for k, mark in enumerate(("star", "sun", None, "heart", "moon")):
        x = 50 + k * 90
        c.line(f"M{x} 0V30", IRON, 4)
        bell = f"M{x} 30C{x + 34} 30 {x + 30} 80 {x + 40} 110H{x - 40}C{x - 30} 80 {x - 34} 30 {x} 30Z"
        c.solid(bell, BRASS if mark else STONE, 5)
        if done and mark:
            c.line(bell, GOLD, 9, 0.7)
            c.solid(bell, light(BRASS, 0.25), 0, 2.5)
        if mark:
            c.solid(circle(x, 72, 18), CREAM, outline=2)
            c.symbol(mark, x, 72, 24, MARKS[mark], 1.5)
        else:
            c.line(f"M{x - 8} 44L{x + 4} 64L{x - 6} 84L{x + 6} 106", INK, 3)


@picture("rooms/t_5/rack.svg", 460, 130)
def rack(c):
    rack_picture(c, False)


@picture("rooms/t_5/rack_rung.svg", 460, 130)
def rack_rung(c):
    rack_picture(c, True)


@picture("rooms/t_5/chime_strip.svg", 920, 110)
def chime_strip(c):
    """Over the chimes' empty card shelf: a little frame of the roll's four lanes, each begun by
    its bell's sign, to say where the tune is written."""
    c.solid(rect(6, 6, 908, 98, 14), "#efe7d3", 4)
    # As tall as the strip, so that the signs are big enough to be told apart.
    c.solid(rect(280, 8, 360, 94, 6), wing_t.SANCTUM_BRASS, 3, 2.5)
    for k, mark in enumerate(LANES):
        y = 22 + k * 22
        c.symbol(mark, 304, y, 21, MARKS[mark], 1.5)
        c.line(f"M324 {y}H622", dark("#efe7d3", 0.45), 2)


def great_clock_picture(c, open_):
    """The great astronomical clock: a walnut case, a starry dial with the four signs, and below
    it the case door with the wheel lock; open, a niche with the last key's hook."""
    c.shadow(160, 790, 150, 16)
    wings.block(c, rect(30, 60, 260, 730, 12), wing_t.WALNUT_DEEP, 8)
    c.solid("M18 80Q160 -30 302 80V100H18Z", wing_t.WALNUT_PALE, 6)
    c.solid(circle(160, 220, 110), wing_t.SANCTUM_BRASS, 7)
    c.solid(circle(160, 220, 94), wing_t.CEILING, 3, 3)
    c.fill(wings.stamp(wings.SPARKLE, [(120, 180), (200, 260), (210, 170), (110, 260)]), GOLD, 0.5)
    for k, mark in enumerate(("sun", "moon", "star", "heart")):
        x, y = polar(160, 220, 68, k * 90 - 90)
        c.symbol(mark, x, y, 30, MARKS[mark], 2)
    c.line("M160 220L160 150M160 220L205 245", GOLD, 5)
    c.solid(circle(160, 220, 9), GOLD, outline=2)
    if open_:
        c.fill(rect(60, 380, 200, 360, 6), "#1a110b")
        c.solid("M60 380L30 400V720L60 740Z", wing_t.WALNUT_PALE, outline=3)
        c.solid(circle(160, 420, 8), wing_t.SANCTUM_BRASS, outline=2.5)
    else:
        c.solid(rect(60, 380, 200, 360, 8), wing_t.WALNUT_PALE, 5, 3)
        c.solid(rect(90, 440, 140, 80, 8), wing_t.SANCTUM_BRASS, 4)
        for k, mark in enumerate(CLOCK_SIGNS):
            x = 108 + k * 35
            c.solid(rect(x - 12, 470, 24, 36, 3), CREAM, outline=2, sunken=True)
            c.symbol(mark, x, 456, 14, MARKS[mark], 1)
        c.line("M100 600H220M100 640H220", dark(wing_t.WALNUT_PALE, 0.3), 3, 0.6)


@picture("rooms/t_5/great_clock.svg", 320, 800)
def great_clock(c):
    great_clock_picture(c, False)


@picture("rooms/t_5/great_clock_open.svg", 320, 800)
def great_clock_open(c):
    great_clock_picture(c, True)


@picture("rooms/t_5/clock_signs.svg", 740, 140)
def clock_signs(c):
    """Over the great clock's wheels: the bell whose rings each wheel counts."""
    c.solid(rect(6, 6, 728, 128, 14), dark(wing_t.SANCTUM_BRASS, 0.1), 5)
    for k, mark in enumerate(CLOCK_SIGNS):
        x = 107 + k * 175
        c.solid("M{0} 20C{1} 20 {2} 70 {3} 110H{4}C{5} 70 {6} 20 {0} 20Z".format(x, x + 40, x + 36, x + 50, x - 50, x - 36, x - 40),
                BRASS, 4)
        c.solid(circle(x, 70, 28), CREAM, outline=2.5)
        c.symbol(mark, x, 70, 38, MARKS[mark], 2)
