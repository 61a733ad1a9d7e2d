"""The observatory: the dome's ribs, the great orrery under its ceiling, a telescope, a hoist
that winds a bucket up from the well below the window, and a star chart that the set orrery lets
down.

Draw it with tools/art/draw.py rooms/h_5/ and commit both."""

from kit import *
from pictures import puzzle_marbles, wings
from pictures.prop_parts import board, cornice, panelled_door, pedestal, recess, swung_door
from pictures.rooms_upstairs import night_sky


@picture("rooms/h_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def observatory_backdrop(c):
    wings.observatory_skin(c)
    wings.orrery_rail(c)
    wings.dome_ribs(c)
    wings.observatory_cornice(c)
    wings.observatory_light(c)


@picture("rooms/h_5/sky.svg", 1100, 660)
def sky(c):
    c.solid(rect(6, 6, 1088, 648, 320), BRASS, 12)
    c.solid(rect(34, 34, 1032, 592, 296), dark(MIDNIGHT, 0.4), 10, sunken=True)
    night_sky(c, 200, 90, 700, 480, 70)


# How big each planet looks through the telescope, outwards from the sun.
SIZES = {puzzle_marbles.cratered: 0.7, puzzle_marbles.starred: 0.55, puzzle_marbles.spiral: 1.2,
         puzzle_marbles.striped: 1.0, puzzle_marbles.ringed: 0.92, puzzle_marbles.wavy: 0.74}


def planet_row(c, haze):
    c.glow(100, 170, 100, opacity=0.7)
    if not haze:
        c.symbol("sun", 100, 170, 130, GOLD, 3)
    for slot, markings in enumerate(puzzle_marbles.PLANETS):
        x, y = 240 + 132 * slot, 170 + (45 if slot % 2 else -45)
        if haze:
            c.glow(x, y, 95, colour=light(MIDNIGHT, 0.5), opacity=0.6)
            continue
        c.line(arc(100, 170, math.dist((100, 170), (x, y)), -9, 9), SKY, 2, 0.3)
        with c.at(x, y, scale=SIZES[markings]):
            puzzle_marbles.planet(c, markings)


picture("rooms/h_5/planets.svg", 1000, 340, haze=False)(planet_row)
picture("rooms/h_5/haze.svg", 1000, 340, haze=True)(planet_row)

# The planets that the star chart circles, all drawn one size, and its rule: the biggest first.
# Through the telescope the spiral planet looks biggest, then the ringed, the wavy and the starred;
# each one's place from the sun is a key of the cupboard's safe, so 3, 5, 6 and 2.
CHART = (puzzle_marbles.ringed, puzzle_marbles.starred, puzzle_marbles.wavy, puzzle_marbles.spiral)
# Where the chart puts them: scattered, so that no order is read from their places.
SPOTS = ((150, 150), (250, 82), (340, 190), (420, 100))


@picture("rooms/h_5/chart.svg", 520, 300)
def chart(c):
    c.attributes["data-pivot"] = "0.5 1"
    c.cast(rect(20, 0, 480, 276))
    c.solid(rect(20, 0, 480, 276), PARCHMENT)
    c.flat(rect(38, 30, 444, 222, 8), dark(MIDNIGHT, 0.3), 3)
    night_sky(c, 48, 40, 424, 202, 50)
    for (x, y), markings in zip(SPOTS, CHART):
        c.line(circle(x, y, 40), LAMPLIGHT, 3, 0.8)
        with c.at(x, y, scale=0.5):
            puzzle_marbles.planet(c, markings)
    # The rule, in the corner: a big ring, then ever smaller ones.
    for i, radius in enumerate((20, 14, 9, 5)):
        x = 72 + sum(2 * r + 20 for r in (20, 14, 9, 5)[:i]) + radius
        c.flat(circle(x, 222, radius), LAMPLIGHT, 2)
        if i:
            c.line(f"M{x - radius - 16} 222h8l-4-4m4 4l-4 4", CREAM, 2.5)
    c.tube("M14 278H506", WALNUT, 12, 3)


@picture("rooms/h_5/chart_roll.svg", 560, 70)
def chart_roll(c):
    c.cast(rect(36, 12, 488, 42, 16))
    c.tube("M16 33H544", BRASS, 12, 3)
    c.solid(rect(36, 12, 488, 42, 16), PARCHMENT)
    for x in (22, 538):
        c.gear(x, 33, 20, 8, COPPER, spokes=0)


@picture("rooms/h_5/lock.svg", 140, 130)
def cupboard_lock(c):
    """The lock on the cupboard's door: three lamps over two rows of five keys."""
    c.symbol("star", 70, 30, 50, GOLD, 3)
    c.solid(rect(10, 60, 120, 64, 10), BRASS, outline=3)
    for lamp in range(3):
        c.flat(circle(52 + lamp * 18, 72, 5), IRON, 2)
    for row in range(2):
        for column in range(5):
            c.flat(rect(20 + column * 21, 84 + row * 18, 16, 14, 3), CREAM, 2)


def hoist(c, fitted):
    """The hoist by the window: a drum on the wall whose rope runs out to the well below."""
    wood = wings.OBSERVATORY_WOOD
    c.tube("M40 60Q-10 40 4 0", CREAM, 5, 2)
    c.cast(rect(20, 30, 140, 120, 12))
    c.solid(rect(20, 30, 140, 120, 12), light(wood, 0.1), 7)
    c.solid(ellipse(90, 90, 52, 34), OAK, outline=3)
    for y in (72, 84, 96, 108):
        c.line(f"M44 {y}Q90 {y + 6} 136 {y}", dark(CREAM, 0.25), 3)
    c.solid(circle(150, 90, 14), wings.OBSERVATORY_BRASS, outline=3)
    c.fill(rect(144, 84, 12, 12, 2), INK)
    if fitted:
        c.tube("M150 90L176 132", IRON, 9, 3)
        c.solid(circle(176, 134, 10), RED, outline=3)


picture("rooms/h_5/hoist.svg", 200, 170, fitted=False)(hoist)
picture("rooms/h_5/hoist_fitted.svg", 200, 170, fitted=True)(hoist)


def octagon(x, y, radius):
    return polygon([polar(x, y, radius, 22.5 + 45 * i) for i in range(8)])


@picture("rooms/h_5/star_window.svg", 380, 380)
def star_window(c):
    """The observatory's eight-sided window, its panes leaded in a star about a brass boss."""
    c.cast(octagon(190, 190, 180), 10)
    c.solid(octagon(190, 190, 180), wings.OBSERVATORY_BRASS, 8)
    c.fill(octagon(190, 190, 150), c.linear(0, 40, 0, 340, "#0d1333", "#1c2a5c", "#33498a"))
    night_sky(c, 60, 60, 260, 260, 46)
    c.fill(ellipse(150, 150, 70, 34), light(PLUM, 0.2), 0.18)
    c.fill(star(262, 118, 9, 4, 0.3), CREAM, 0.9)
    c.line("M262 118L212 150", CREAM, 2, 0.5)
    for i in range(8):
        c.tube(polyline([(190, 190), polar(190, 190, 150, 22.5 + 45 * i)]), dark(wings.OBSERVATORY_BRASS, 0.2), 5, 2)
    c.line(octagon(190, 190, 88), dark(wings.OBSERVATORY_BRASS, 0.2), 5)
    c.line(octagon(190, 190, 150), dark(wings.OBSERVATORY_BRASS, 0.35), 6)
    c.solid(circle(190, 190, 20), wings.OBSERVATORY_BRASS, 4)
    c.fill(star(190, 190, 12, 8, 0.5), GOLD)


@picture("rooms/h_5/celestial_globe.svg", 260, 360)
def celestial_globe(c):
    """A celestial globe: the night sky's stars in gold on a dark sphere, in a brass meridian."""
    pedestal(c, 130, 240, 346, 150, WALNUT)
    with c.at(130, 128, 20):
        c.tube(arc(0, 0, 108, -96, 96) + "M0 -114V114", BRASS, 9, 3)
    c.solid(circle(130, 128, 92), dark(MIDNIGHT, 0.05))
    with c.at(130, 128, 20):
        c.line(ellipse(0, 0, 44, 91) + "M-91 0Q0 24 91 0", light(MIDNIGHT, 0.35), 2, 0.7)
    figures = (((80, 90), (104, 74), (128, 96), (150, 80)), ((96, 150), (120, 172), (146, 160), (164, 186)),
               ((172, 110), (196, 130), (184, 156)))
    for figure in figures:
        c.line(polyline(figure), GOLD, 2, 0.6)
        for x, y in figure:
            c.fill(star(x, y, 7, 5, 0.45), GOLD)
    c.shine(arc(130, 128, 74, 200, 250), 6)


@picture("rooms/h_5/chart_basket.svg", 260, 160)
def chart_basket(c):
    """A wicker basket of rolled star charts."""
    c.shadow(130, 150, 110, 8)
    for x, lean, colour in ((70, -14, PARCHMENT), (110, -4, light(SKY, 0.3)), (150, 8, PARCHMENT), (190, 16, light(PARCHMENT, 0.1))):
        with c.at(x, 80, lean):
            c.solid(rect(-13, -70, 26, 110, 8), colour, 4)
            c.line("M-13 -50H13", dark(colour, 0.3), 3)
            c.solid(ellipse(0, -70, 13, 5), dark(colour, 0.15), 2)
    c.solid("M30 74H230L214 148H46Z", OCHRE, 5)
    c.line("".join(f"M{x} 76L{x + 8} 146" for x in range(48, 216, 18)), dark(OCHRE, 0.3), 3, 0.8)
    c.line("M38 96H222M42 120H218", dark(OCHRE, 0.3), 3, 0.8)


# The star cabinet on the wall, drawn as the house's wall cupboard is, in the observatory's blue.
CABINET, CABINET_INSIDE, CABINET_BLUE = (360, 320), (96, 72, 168, 190), "#4a5a9a"


@picture("rooms/h_5/star_cabinet.svg", *CABINET)
def star_cabinet(c):
    """The wall cabinet in which the observatory keeps its key: blue, with gold stars on its
    cornice and its apron."""
    c.cast(rect(76, 30, 212, 254), 12)
    c.solid("M84 274H276V306Q250 306 244 290Q180 316 116 290Q110 306 84 306Z", dark(CABINET_BLUE, 0.15), 4)
    board(c, 76, 50, 208, 230, CABINET_BLUE)
    cornice(c, 60, 18, 240, CABINET_BLUE)
    recess(c, *CABINET_INSIDE, CABINET_BLUE)
    for x in (110, 180, 250):
        c.fill(star(x, 32, 9, 5, 0.45), GOLD)
    c.fill(star(180, 296, 8, 5, 0.45), GOLD)


@picture("rooms/h_5/star_cabinet_door.svg", *CABINET)
def star_cabinet_door(c):
    panelled_door(c, CABINET_INSIDE, -1, CABINET_BLUE)


@picture("rooms/h_5/star_cabinet_door_open.svg", *CABINET)
def star_cabinet_door_open(c):
    swung_door(c, CABINET_INSIDE, -1, CABINET_BLUE)


@picture("rooms/h_5/oil_lamp.svg", 130, 220)
def oil_lamp(c):
    """A brass oil lamp with a tall glass chimney, its flame turned low for the stargazers."""
    c.shadow(65, 212, 46, 6)
    c.solid("M30 210Q30 188 52 184H78Q100 188 100 210Z", dark(BRASS, 0.1), 4)
    c.solid(ellipse(65, 152, 40, 34), BRASS, 4)
    c.fill(ellipse(52, 140, 10, 14), WHITE, 0.35)
    c.solid(rect(48, 112, 34, 14, 3), dark(BRASS, 0.2), 3)
    c.glow(65, 76, 40, 50, LAMPLIGHT, 0.6)
    c.fill("M65 60C56 74 58 88 65 92C72 88 74 74 65 60Z", ORANGE)
    c.fill("M65 70C61 78 62 86 65 88C68 86 69 78 65 70Z", YELLOW)
    c.fill("M50 112C44 90 48 60 56 40V20H74V40C82 60 86 90 80 112Z", WHITE, 0.22)
    c.line("M50 112C44 90 48 60 56 40V20H74V40C82 60 86 90 80 112", light(SKY, 0.2), 3)
