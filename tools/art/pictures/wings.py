"""The bare walls and floors of each wing of the house.

Scenery is outlined more softly than props, so that what can be touched stands out from it.
"""

import importlib
from itertools import product

from kit import *

WIDTH, HEIGHT, FLOOR = 3000, 1240, 930
GLOOM = "#24140f"

# Wallpaper motifs, in relative commands so that stamp() can repeat them cheaply.
DAMASK = (
    "m0-46q19 24 0 50q-19-26 0-50zm4 54q4-34 28-30q14 6 4 20q-10-14-32 10z"
    "m-8 0q-4-34-28-30q-14 6-4 20q10-14 32 10zm4 6q12 14 0 32q-12-18 0-32z"
    "m6-1q18-2 20 16q-16 0-20-16zm-12 0q-18-2-20 16q16 0 20-16z"
)
QUATREFOIL = "m0 0q-11-14 0-19q11 5 0 19q14-11 19 0q-5 11-19 0q11 14 0 19q-11-5 0-19q-14 11-19 0q5-11 19 0z"
SPARKLE = "m0-10q1 9 10 10q-9 1-10 10q-1-9-10-10q9-1 10-10z"
DOT = "m0-5l5 5l-5 5l-5-5z"


def px(x, y):
    """A world point of a room, in its backdrop's pixels."""
    return (x + 15) * 100, (6.2 - y) * 100


def stamp(motif, points):
    return "".join(f"M{round(x)} {round(y)}{motif}" for x, y in points)


def half_drop(top, bottom, across, down, phase=0):
    """Points in columns, every other column hung half a repeat lower."""
    for column in range(WIDTH // across + 1):
        for y in range(top + (column + phase) % 2 * down // 2, bottom, down):
            yield column * across, y


def block(c, shape, colour, depth=5, sunken=False):
    c.solid(shape, colour, depth, 3, dark(colour, 0.62), sunken)


def fade(c, top, bottom, opacity, colour=GLOOM):
    """A shadow across the room, strongest at `top`."""
    paint = c.linear(0, top, 0, bottom, (0, colour, opacity), (1, colour, 0))
    c.fill(rect(0, min(top, bottom), WIDTH, abs(bottom - top)), paint)


def moulding(c, y, colour, *heights, shadow=True):
    if shadow:
        c.fill(rect(0, y + sum(heights), WIDTH, 11), GLOOM, 0.2)
    for i, height in enumerate(heights):
        block(c, rect(-20, y, WIDTH + 40, height), dark(colour, 0.1 * (i % 2)), height * 0.2)
        y += height


def dentils(c, y, colour):
    c.fill(rect(0, y, WIDTH, 22), dark(colour, 0.5))
    c.flat(stamp("h22v18h-22z", ((x, y) for x in range(9, WIDTH, 40))), colour, 2, dark(colour, 0.6))


def wainscot(c, top, colour, pitch, inlay=None):
    c.fill(rect(0, top, WIDTH, FLOOR - top), colour)
    height = FLOOR - top - 132
    for x in range(0, WIDTH, pitch):
        block(c, rect(x + 22, top + 54, pitch - 44, height, 3), dark(colour, 0.14), 6, True)
        c.solid(rect(x + 42, top + 74, pitch - 84, height - 40, 3), light(colour, 0.06), 5, 0)
        if inlay:
            c.line(rect(x + 22, top + 54, pitch - 44, height, 3), inlay, 2, 0.6)
    moulding(c, top, light(colour, 0.08), 20, 11)
    moulding(c, FLOOR - 56, dark(colour, 0.1), 13, 43, shadow=False)


def masonry(c, top, bottom, length, course, colours, mortar):
    """Bricks or stones in running bond."""
    c.fill(rect(0, top, WIDTH, bottom - top), mortar)
    spots = [
        (x + 5, y + 5)
        for row, y in enumerate(range(top, bottom, course))
        for x in range(-(row % 2) * length // 2, WIDTH, length)
    ]
    c.random.shuffle(spots)
    w, h = length - 10, course - 10
    for i, colour in enumerate(colours):
        c.flat(stamp(f"h{w}v{h}h-{w}z", spots[i :: len(colours)]), colour, 5, colour)
    c.line(stamp(f"h{w - 14}", spots[::2]), CREAM, 3, 0.16)
    c.line(stamp(f"m2 {h}h{w - 2}v-{h - 4}", spots), GLOOM, 4, 0.13)
    c.line(stamp("m24 15h9m14 8h4", spots[::7]), GLOOM, 3, 0.16)


def pilaster(c, x, top, colour, trim):
    c.fill(rect(x - 54, top, 124, FLOOR - top), GLOOM, 0.22)
    block(c, rect(x - 46, top, 92, FLOOR - top), colour, 10)
    for flute in (-24, 0, 24):
        c.solid(rect(x + flute - 5, top + 100, 10, 545 - top, 5), dark(colour, 0.22), 2, 0, sunken=True)
    block(c, f"M{x - 62} {top + 18}h124q-2 30-16 44h-92q-14-14-16-44z", trim)
    for y, half, height in ((top, 70, 20), (top + 60, 52, 12), (672, 58, 24), (FLOOR - 58, 62, 66)):
        block(c, rect(x - half, y, half * 2, height, 4), colour)
    c.symbol("gear", x, top + 40, 30, dark(trim, 0.35))
    block(c, rect(x - 26, 724, 52, 120, 3), dark(colour, 0.14), 5, True)


def gear_train(c, x, y, radii, ink, swing=24):
    """Meshing wheels, zigzagging to the right."""
    for i, radius in enumerate(radii):
        if i:
            x, y = polar(x, y, (radius + radii[i - 1]) * 0.93, swing * (-1) ** i)
        colour = dark((BRASS, COPPER, light(BRASS, 0.2))[i % 3], 0.12)
        c.gear(x, y, radius, max(8, radius // 7), colour, i * 17, 5 if radius > 34 else 0, 2.5, ink)


def pipe(c, route, colour, width, collars=()):
    with c.at(6, 11):
        c.line(route, GLOOM, width + 4, 0.2)
    c.tube(route, colour, width, 3, dark(colour, 0.65))
    for x, y, turn in collars:
        with c.at(x, y, turn):
            block(c, rect(-9, -width / 2 - 7, 18, width + 14, 4), light(colour, 0.12), 3)


def gauge(c, x, y, radius, reading):
    c.cast(circle(x, y, radius))
    block(c, circle(x, y, radius), BRASS)
    block(c, circle(x, y, radius * 0.76), CREAM, 3, True)
    ticks = (polyline(polar(x, y, radius * r, a) for r in (0.5, 0.62)) for a in range(150, 400, 30))
    c.line("".join(ticks), WALNUT, 2)
    c.line(polyline([(x, y), polar(x, y, radius * 0.52, reading)]), RED, 3)
    c.fill(circle(x, y, 4), INK)


def ground(x, depth):
    """Where a point of the floor is seen: `x` along the wall, `depth` from 0 there to 1 in front."""
    spread = 1 / (1 - 0.36 * depth)
    return round(1500 + (x - 1500) * spread), round(FLOOR + (spread - 1) * 552)


def pave(c, tiles, joint, width=2.5):
    """Paints (colour, floor corners) tiles, one path to a colour."""
    paths = {}
    for colour, corners in tiles:
        seen = [ground(x, max(0, depth)) for x, depth in corners]
        if any(-40 < x < WIDTH + 40 for x, _ in seen) and any(y > FLOOR for _, y in seen):
            steps = "".join(f"l{u - x} {v - y}" for (x, y), (u, v) in zip(seen, seen[1:]))
            paths[colour] = paths.get(colour, "") + stamp(steps.replace(" -", "-") + "z", seen[:1])
    for colour, shape in paths.items():
        c.flat(shape, colour, width, joint)


def tones(colour, step=0.05):
    return [colour, light(colour, step), dark(colour, step), dark(colour, step * 2)]


def floorboards(c, colour, breadth):
    tiles, grain, nails = [], "", []
    for x in range(0, WIDTH, breadth):
        joint = c.random.uniform(0.2, 0.85)
        for near, far in ((0, joint), (joint, 1.05)):
            corners = [(x, near), (x + breadth, near), (x + breadth, far), (x, far)]
            tiles.append((c.random.choice(tones(colour)), corners))
        nails += [ground(x + breadth * s, joint + d) for s in (0.2, 0.8) for d in (-0.03, 0.03)]
        for _ in range(5):
            u, start = x + breadth * c.random.uniform(0.12, 0.88), c.random.uniform(0, 0.8)
            grain += polyline([ground(u, start), ground(u + 2, start + c.random.uniform(0.1, 0.3))])
    pave(c, tiles, dark(colour, 0.55), 3)
    c.line(grain, dark(colour, 0.4), 2, 0.35)
    c.line(stamp("h3", nails), dark(colour, 0.55), 3.5)


def chevrons(c, colour):
    def tiles():
        for column, x in enumerate(range(0, WIDTH, 150)):
            for row in range(-2, 10):
                a, b = (row + 2 * (column % 2)) / 9, (row + 2 * (1 - column % 2)) / 9
                tone = c.random.choice(tones(dark(colour, 0.06 * (column % 2)), 0.04))
                yield tone, [(x, a), (x + 150, b), (x + 150, b + 1 / 9), (x, a + 1 / 9)]

    pave(c, tiles(), dark(colour, 0.42), 2)


def lozenge(x, depth, half, reach):
    return [(x - half, depth), (x, depth - reach), (x + half, depth), (x, depth + reach)]


def chequer(c, pale, deep):
    tiles = (
        (c.random.choice(tones(deep if row % 2 else pale, 0.025)), lozenge(x, row / 6, 100, 1 / 6))
        for row in range(8)
        for x in range(row % 2 * 100, WIDTH + 200, 200)
    )
    pave(c, tiles, dark(deep, 0.3), 2)


def flagstones(c, colour, size, rows, inset=None):
    spots = [(x, row / rows) for row in range(rows + 1) for x in range(0, WIDTH, size)]
    squares = ([(x, d), (x + size, d), (x + size, d + 1 / rows), (x, d + 1 / rows)] for x, d in spots)
    pave(c, ((c.random.choice(tones(colour, 0.04)), s) for s in squares), dark(colour, 0.36), 3)
    if inset:
        pave(c, ((inset, lozenge(x, d, size / 5, 0.2 / rows)) for x, d in spots), dark(colour, 0.36))


def lighting(c, colour=LAMPLIGHT, strength=0.22, corners=0.42):
    """Pools of light on the floor, and gloom at the skirting and in the corners."""
    fade(c, FLOOR, FLOOR + 60, 0.38)
    fade(c, HEIGHT, HEIGHT - 110, 0.25)
    for x, reach in ((640, 380), (1500, 560), (2360, 380)):
        c.glow(x, 1075, reach, 120, colour, strength)
    for edge, inner in ((0, 380), (WIDTH, WIDTH - 380)):
        paint = c.linear(edge, 0, inner, 0, (0, GLOOM, corners), (0.4, GLOOM, corners / 3), (1, GLOOM, 0))
        c.fill(rect(min(edge, inner), 0, 380, HEIGHT), paint)


def lit_wall(c, colour, bottom, lift=0.14):
    """Plain wall, brightening in three broad pools."""
    pools = [dark(colour, 0.1), light(colour, lift * 0.6), colour, light(colour, lift)]
    c.fill(rect(0, 0, WIDTH, bottom), c.linear(0, 0, WIDTH, 0, *pools, *pools[-2::-1]))


# The entrance hall's walls, which the hall's rooms build on.
HALL_WOOD, HALL_PAPER = "#8c5832", "#e0ae5e"


def hall_paper(c, bottom=700):
    """Ochre paper with cream stripes, a damask and a quatrefoil in half drop."""
    lit_wall(c, HALL_PAPER, bottom, 0.2)
    c.fill("".join(rect(x + 55, 0, 40, bottom) for x in range(0, WIDTH, 150)), CREAM, 0.2)
    c.line("".join(f"M{x + 48} 0V{bottom}m54 0V0" for x in range(0, WIDTH, 150)), COPPER, 2, 0.35)
    c.fill(stamp(DAMASK, half_drop(240, bottom, 150, 170)), "#b9772f", 0.33)
    c.fill(stamp(QUATREFOIL, half_drop(240, bottom, 150, 170, 1)), CREAM, 0.3)
    fade(c, 170, 300, 0.3)


def hall_cornice(c, frieze=True):
    """The dark frieze under the ceiling, with its turning wheels, and the mouldings about it."""
    wood = HALL_WOOD
    c.fill(rect(0, 0, WIDTH, 160), "#4b2e20")
    if frieze:
        for bay, x in enumerate(range(0, WIDTH, 600)):
            radii = (92, 62, 104) if bay % 2 else (70, 116, 70)
            gear_train(c, x + 140, 84, radii, "#33201a", 8)
    fade(c, 30, 150, 0.45)
    moulding(c, -6, wood, 30, 14)
    moulding(c, 138, wood, 18, shadow=False)
    dentils(c, 157, light(wood, 0.15))
    moulding(c, 179, wood, 12)


def hall_skin(c, frieze=True):
    hall_paper(c)
    hall_cornice(c, frieze)
    chequer(c, "#e6cfa2", "#bd8459")
    wainscot(c, 676, HALL_WOOD, 200)


@picture("wings/c/backdrop.svg", WIDTH, HEIGHT)
def entrance_hall(c):
    wood = HALL_WOOD
    hall_skin(c)
    for x in range(600, WIDTH, 600):
        block(c, f"M{x - 34} 20h68v130q0 40-34 58q-34-18-34-58z", wood, 8)
        block(c, rect(x - 42, 14, 84, 26, 4), light(wood, 0.1))
        with c.at(x, 112, scale=(0.6, 0.9)):
            c.fill(stamp(DAMASK, [(0, 0)]), BRASS, 0.75)
    for x in (50, WIDTH - 50):
        pilaster(c, x, 176, wood, BRASS)
    lighting(c)


# The study's rooms each draw their own walls on this skin.
STUDY_GREEN, STUDY_WOOD, STUDY_DADO = "#2f5f4b", "#6f3d2b", 636


def study_skin(c):
    """Green ogee paper over a gear frieze, a mahogany cornice with its brass tubes, a chevron floor
    and a dado with brass inlay."""
    wood = STUDY_WOOD
    lit_wall(c, STUDY_GREEN, 660, 0.1)
    ogees = "c0 40 60 50 60 90s-60 50-60 90" * 3, "c0 40-60 50-60 90s60 50 60 90" * 3
    for ogee in ogees:
        c.line(stamp(ogee, ((x, 110) for x in range(0, WIDTH + 1, 120))), "#7fae82", 3, 0.2)
    c.fill(stamp(QUATREFOIL, ((x, y) for x in range(0, WIDTH + 1, 120) for y in (200, 380, 560))), GOLD, 0.2)
    c.fill(stamp(DAMASK, ((x, y) for x in range(60, WIDTH, 120) for y in (290, 470))), "#173c30", 0.38)
    fade(c, 110, 290, 0.42)
    for x, radii in ((400, (44, 78, 36)), (1372, (50, 90, 50)), (2420, (38, 74, 48))):
        gear_train(c, x, 112, radii, "#2c2418", -8)
    c.fill(rect(0, 0, WIDTH, 100), wood)
    for x in range(0, WIDTH, 250):
        block(c, rect(x + 44, 22, 162, 52, 4), dark(wood, 0.22), 5, True)
        c.fill(stamp(QUATREFOIL, [(x + 125, 49)]), BRASS, 0.7)
    dentils(c, 92, light(wood, 0.12))
    moulding(c, 112, wood, 16)
    tubes = (
        ("M-20 168H290q30 0 30-30V-20", [(150, 168, 0), (320, 84, 90)]),
        ("M680-20V138q0 30 30 30H1190q30 0 30-30V-20", [(860, 168, 0), (1040, 168, 0)]),
        ("M1780-20V138q0 30 30 30H2290q30 0 30-30V-20", [(1960, 168, 0), (2140, 168, 0)]),
        ("M3020 168H2710q-30 0-30-30V-20", [(2850, 168, 0), (2680, 84, 90)]),
    )
    for route, collars in tubes:
        pipe(c, route, dark(BRASS, 0.16), 18, collars)
    for x, reading in ((950, 230), (2050, 310)):
        gauge(c, x, 164, 32, reading)
    chevrons(c, "#a06a40")
    wainscot(c, STUDY_DADO, wood, 200, BRASS)
    for x in (50, WIDTH - 50):
        pilaster(c, x, 126, wood, dark(BRASS, 0.1))


def service_bell(c, x, y):
    c.line(f"M{x} {y}c30-4 34 30 10 30c-16 0-14-20 0-17M{x + 10} {y + 30}v12", IRON, 4)
    c.rivet(x, y, 6, BRASS, WALNUT)
    with c.at(x + 10, y + 62, scale=0.52):
        c.cast(SYMBOLS["bell"], 16)
        c.solid(SYMBOLS["bell"], BRASS, 9, 5, dark(BRASS, 0.62))


KITCHEN_WOOD, KITCHEN_BLUE, KITCHEN_GLAZE = "#9a6a40", "#5b86b3", "#f3efe2"


def kitchen_skin(c):
    """Cream plaster over a dado of blue tile, a flagged floor and the ceiling's beams: the walls
    on which each kitchen room builds its own."""
    wood, blue, glaze = KITCHEN_WOOD, KITCHEN_BLUE, KITCHEN_GLAZE
    lit_wall(c, "#efdcb2", 600, 0.4)
    flecks = [(c.random.uniform(0, WIDTH), c.random.uniform(230, 520)) for _ in range(44)]
    c.line(stamp("h26m-8 9h30", flecks[:20]) + stamp("h2m12 7h2m-20 6h2", flecks[20:]), OCHRE, 3, 0.25)
    fade(c, 90, 250, 0.26, WALNUT)
    c.fill(rect(0, 570, WIDTH, 360), glaze)
    tiles = [(x, y, (x + y - 600) // 75 % 2) for x in range(0, WIDTH, 75) for y in range(600, 900, 75)]
    c.fill(stamp("h75v75h-75z", ((x, y) for x, y, odd in tiles if odd)), "#c9dbe4")
    c.fill(stamp(QUATREFOIL, ((x + 37, y + 37) for x, y, odd in tiles if not odd)), blue, 0.6)
    c.line(stamp("m10 26v-16h16", ((x, y) for x, y, odd in tiles if odd)), WHITE, 3, 0.7)
    grout = "".join(f"M{x} 600v300" for x in range(0, WIDTH, 75))
    c.line(grout + "".join(f"M0 {y}H{WIDTH}" for y in range(600, 900, 75)), "#a5b2b6", 2.5)
    c.fill(stamp(DOT, ((x, y) for x, y, _ in tiles)), blue)
    flagstones(c, "#c4825a", 150, 4, "#ecd9b0")
    moulding(c, 548, blue, 16, 38)
    c.line("M0 583" + "q19-18 37.5 0t37.5 0" * 40, glaze, 3.5, 0.85)
    moulding(c, FLOOR - 44, dark(blue, 0.15), 44, shadow=False)
    c.line("".join(f"M{x} 888v40" for x in range(0, WIDTH, 150)), dark(blue, 0.5), 2.5)
    c.fill(rect(0, 0, WIDTH, 60), dark(wood, 0.5))
    moulding(c, 52, wood, 52)
    c.grain(0, 60, WIDTH, 34, wood)
    for x in range(125, WIDTH, 250):
        lean = (x - 1500) * 0.03
        block(c, polygon([(x - 30, 66), (x + 30, 66), (x + 38 + lean, -9), (x - 38 + lean, -9)]), wood, 9)


def plaster_bricks(c, spots):
    """Patches where the plaster has fallen away from the bricks beneath."""
    for x, y in spots:
        bricks = "".join(rect(x + u, y + v, 62, 24, 4) for u, v in ((0, 0), (68, 0), (34, 30), (-34, 30)))
        c.flat(bricks, "#e5c79a", 2, "#d8b888")


def timber(c, x, y, length, breadth, colour, turn=0):
    with c.at(x, y, turn):
        block(c, rect(0, -breadth / 2, length, breadth, 3), colour, 8)
        c.grain(10, 8 - breadth / 2, length - 20, breadth - 18, colour)


# The workshop: brick over a stone plinth, timber posts and braces, and a line shaft under the
# ceiling. Its rooms each have a backdrop of their own, built on this skin.
WORKSHOP_WOOD, WORKSHOP_IRON = "#7d5234", "#62636b"
BRICKS = ["#b26d4e", "#ab6549", "#b87755", "#a4634b", "#b06a4a"]


def workshop_brick(c):
    masonry(c, 0, 820, 116, 48, BRICKS, "#87563f")
    c.glow(1500, 480, 700, 360, opacity=0.2)
    floorboards(c, "#ab8052", 125)
    masonry(c, 810, FLOOR, 190, 60, tones("#9a8c7a", 0.05), "#6c5f55")
    moulding(c, 794, "#a79984", 20)
    fade(c, 60, 300, 0.5)


def line_shaft(c, pulleys=((960, 52, -70), (1330, 38, 50), (1670, 38, -50), (2040, 52, 70))):
    """The shaft along the ceiling, and the belts that hang from its pulleys."""
    iron = WORKSHOP_IRON
    pipe(c, "M-20 150H3020", iron, 12)
    for x, radius, lean in pulleys:
        c.line(f"M{x - radius} 150L{x + lean - 30} 40M{x + radius} 150L{x + lean + 30} 40", "#4e3022", 10)
        c.cast(circle(x, 150, radius))
        c.line("".join(polyline([(x, 150), polar(x, 150, radius, a)]) for a in range(10, 360, 60)), "#41414a", 8)
        c.tube(circle(x, 150, radius - 4), iron, 11, 2.5, "#2f2a2e")
        c.rivet(x, 150, 11, BRASS)


def workshop_frame(c, joists=(340, 780, 1150, 1500, 1850, 2220, 2660)):
    """The corner posts with their braces, the beam along the ceiling and its hangers."""
    wood, iron = WORKSHOP_WOOD, WORKSHOP_IRON
    for x, side in ((60, 1), (WIDTH - 60, -1)):
        c.fill(rect(x - 60, 0, 136, FLOOR), GLOOM, 0.25)
        timber(c, x, 370, 440, 56, dark(wood, 0.08), -90 + side * 45)
        timber(c, x, FLOOR + 10, 960, 104, wood, -90)
        for y in (330, 800):
            block(c, rect(x - 57, y, 114, 38, 3), iron)
            for bolt in (-32, 32):
                c.rivet(x + bolt, y + 19, 6, STEEL)
    moulding(c, -10, wood, 96)
    c.grain(0, 6, WIDTH, 62, wood)
    for x in joists:
        block(c, f"M{x - 20}-8h40v112l-8 12v42a12 12 0 0 1-24 0v-42l-8-12z", iron)
        for y in (24, 64, 150):
            c.rivet(x, y, 6, STEEL)


def workshop_skin(c):
    workshop_brick(c)
    for x, radii in ((470, (60, 112, 48)), (2260, (52, 104, 68))):
        gear_train(c, x, 104, radii, "#3a2620", -10)
    line_shaft(c)
    workshop_frame(c)


def leaves(c, spots, colours, size=1):
    """Pointed leaves growing from (x, y, angle) spots."""
    paths = dict.fromkeys(colours, "")
    for x, y, angle in spots:
        reach = size * c.random.uniform(30, 44)
        offsets = (polar(0, 0, reach * r, angle + a) for r, a in ((0.7, -52), (1, 0), (0.7, 52)))
        (ax, ay), (bx, by), (dx, dy) = ((round(u), round(v)) for u, v in offsets)
        leaf = f"q{ax} {ay} {bx} {by}q{dx - bx} {dy - by} {-bx} {-by}l{bx // 2} {by // 2}z"
        paths[c.random.choice(colours)] += stamp(leaf, [(x, y)])
    for colour, shape in paths.items():
        c.flat(shape, colour, 2, dark(colours[0], 0.45))


def vine(c, route):
    c.line(route, "#4a5c34", 5)
    spots, last = [], (-99, -99)
    for x, y in (point for loop in flatten(route) for point in loop):
        if math.dist((x, y), last) > 18:
            last, turn = (x, y), c.random.uniform(0, 360)
            spots += [(x, y, turn), (x, y, turn + 150)]
    leaves(c, spots, ["#5c8c4c", "#76a258", "#4c7a48"])


# The conservatory's rooms each have their own glasshouse over the wing's dwarf wall and flagstones.
SAGE_IRON, IRON_INK, SILL = "#6f917a", "#354d40", 716


def conservatory_glass(c):
    """The see-through panes that the garden shows behind, with the sky's gleam on them."""
    c.fill(rect(0, 0, WIDTH, SILL), "#e6f4e6", 0.22)


def conservatory_ground(c, bays=600):
    """The dwarf wall, its sill, the flagstones, the vines in the corners and the sun on the floor."""
    flagstones(c, "#c9b592", 200, 3, "#7f9d82")
    masonry(c, 730, FLOOR, 150, 50, tones("#bcbf9e", 0.05), "#90987c")
    moulding(c, SILL - 6, "#d6d2b2", 26, 12)
    moulding(c, FLOOR - 40, "#8fa283", 40, shadow=False)
    for x, flip in ((0, False), (WIDTH, True)):
        with c.at(x, 0, flip=flip):
            vine(c, "M40 900C100 700-10 600 44 440S10 160 130 96S340 130 520 70")
            vine(c, "M130 96q50 70 20 170M760 20q120 100 260 60q70-20 150 20M1020 80q-20 50 6 100")
    fade(c, FLOOR, FLOOR + 50, 0.3)
    for x in range(0, WIDTH, bays):
        for left, near in product((bays * 0.07, bays * 0.28, bays * 0.5), (0.22, 0.52)):
            corners = ((0, near), (bays * 0.19, near), (bays * 0.19, near + 0.26), (0, near + 0.26))
            patch = [(x + left + u + d * 160, d) for u, d in corners]
            c.fill(polygon(ground(*corner) for corner in patch), "#fff6cf", 0.3)
    fade(c, HEIGHT, HEIGHT - 110, 0.2)


def iron_column(c, x, top=-10):
    """A cast column from the roof to the sill, with its collar and its foot."""
    block(c, rect(x - 19, top, 38, SILL - top), SAGE_IRON, 8)
    for y, half, height in ((SILL - 84, 25, 12), (SILL - 72, 30, 76)):
        block(c, rect(x - half, y, half * 2, height, 5), SAGE_IRON)


def conservatory_skin(c):
    conservatory_glass(c)
    conservatory_ground(c)


def billow(c, x, y, rx, ry, lobes):
    """The scalloped outline of a bush, a treetop or a cloud."""
    turns = [(i + c.random.uniform(-0.25, 0.25)) * 360 / lobes for i in range(lobes)]
    points = [(round(x + u * rx), round(y + v * ry)) for u, v in (polar(0, 0, 1, a) for a in turns)]
    shape = "M{} {}".format(*points[-1])
    for before, point in zip(points[-1:] + points, points):
        radius = round(math.dist(before, point) * 0.62)
        shape += f"A{radius} {radius} 0 0 1 {point[0]} {point[1]}"
    return shape + "Z"


def foliage(c, x, y, rx, ry, colour):
    c.flat(billow(c, x, y, rx, ry, 13), dark(colour, 0.1), 2.5, dark(colour, 0.25))
    c.fill(billow(c, x - rx * 0.1, y - ry * 0.14, rx * 0.78, ry * 0.74, 11), colour)
    c.fill(billow(c, x - rx * 0.28, y - ry * 0.38, rx * 0.4, ry * 0.32, 8), light(colour, 0.16))


@picture("wings/b/garden_far.svg", 3600, HEIGHT)
def far_garden(c):
    c.fill(rect(0, 0, 3600, 700), c.linear(0, 0, 0, 600, "#8cc5e0", "#c4e3e6", "#f8f0cf"))
    c.glow(1150, 190, 260, colour=WHITE, opacity=0.8)
    for x in range(150, 3600, 520):
        with c.at(x, c.random.uniform(150, 340), scale=c.random.uniform(0.8, 1.4)):
            c.fill("M-130 0a36 36 0 0 1 46-40a54 54 0 0 1 100-18a42 42 0 0 1 66 22a32 32 0 0 1 48 36z", WHITE, 0.8)
    c.fill("M0 520q300-130 600-20t600-10t600 0t600-20t600 20t600-10V900H0z", "#b3d0bd")
    with c.at(1880, 560):
        c.fill("M-28 0v-190h56V0zM-110 0v-70h82V0z", "#d9d6c2")
        c.fill("M-38-190L0-270l38 80zM-120-70l24-40h68v40z", "#b9a9a0")
        c.flat(circle(0, -155, 17), WHITE, 3, "#b9a9a0")
        c.line("M0-166v11l8 4", "#9a8f8c", 3)
    c.fill("M0 560q450 70 900 0t900 10t900-20t900 20V1240H0z", "#a5c796")
    for x in range(60, 3600, 170):
        c.fill(billow(c, x + c.random.uniform(-50, 50), c.random.uniform(570, 600), 46, 34, 8), "#8eb78c")
    c.fill("M0 640q600-50 1200 0t1200 0t1200-10V1240H0z", "#b5d08c")


@picture("wings/b/garden_near.svg", 3600, HEIGHT)
def near_garden(c):
    for x, top, colour in ((330, 350, "#86b072"), (1040, 420, "#e3b4b4"), (2560, 370, "#86b072"), (3250, 420, "#9dba6e")):
        with c.at(x, top):
            trunk = "M-30 420q22-190 6-290l-60-90l18-10l60 70l44-80l18 10l-40 100q-8 130 20 290z"
            c.solid(trunk, "#9a7c5e", 8, 2.5, "#7a624c")
        for u, v, size in ((-110, 20, 100), (110, 10, 105), (0, -60, 135)):
            foliage(c, x + u, top + v, size, size * 0.72, colour)
    for x in (720, 1560, 2180, 2930):
        c.fill(rect(x - 5, 560, 10, 160), "#8c7054")
        foliage(c, x, 600, 52, 44, "#76a46c")
        foliage(c, x, 520, 34, 32, "#76a46c")
    c.fill(rect(0, 720, 3600, 520), "#6f9c66")
    for x in range(0, 3700, 190):
        y = c.random.uniform(700, 730)
        foliage(c, x, y, 120, 58, c.random.choice(["#79a868", "#8cb46c", "#6c9e6c"]))
        blooms = [(x + c.random.uniform(-80, 80), y - c.random.uniform(0, 48)) for _ in range(6)]
        c.line(stamp("h.1", blooms), c.random.choice([WHITE, "#f0b6bc", "#f6e08c"]), 11)


# The dressing room's colours, for the rooms that build their own walls on its skin.
ROSE_PAPER, GILT, SILK, PLUM_WALL = "#c98d92", "#d8ac62", "#a94a68", "#734061"
DRESSING_LIGHT = "#ffe3d6"


def dressing_skin(c, panels=range(0, WIDTH, 500)):
    """Plum walls in gilt-framed damask panels under silk swags, a rose dado and a chevron floor.
    A room that builds something against the wall leaves its panels out with `panels`."""
    rose, gilt, silk = ROSE_PAPER, GILT, SILK
    lit_wall(c, PLUM_WALL, 700, 0.1)
    for x in panels:
        frame = f"M{x + 70} 226h360q0 28 28 28V622q-28 0-28 28h-360q0-28-28-28V254q28 0 28-28z"
        c.fill(frame, "#a8668a", 0.3)
        spots = [(x + 250 + i * 78, y) for i in range(-2, 3) for y in range(298 + i % 2 * 70, 590, 140)]
        c.fill(stamp(DAMASK, spots), "#e6aab4", 0.15)
        with c.at(3, 4):
            c.line(frame, GLOOM, 6, 0.25)
        c.line(frame, gilt, 4.5, 0.75)
        with c.at(x + 250, 224):
            c.line("M0 0c-20-30-56-16-44 0M0 0c20-30 56-16 44 0", gilt, 4, 0.8)
        c.fill(stamp(QUATREFOIL, ((x, y) for y in range(318, 640, 80))), gilt, 0.3)
    fade(c, 70, 260, 0.35)
    for x in range(0, WIDTH, 250):
        with c.at(x, 72):
            swag = "M0 0h250v22C200 124 50 124 0 22z"
            c.cast(swag, 14)
            c.line("M0 26C50 130 200 130 250 26", gilt, 9)
            block(c, swag, silk, 12)
            c.line("M12 14C70 88 180 88 238 14M30 8C80 50 170 50 220 8", dark(silk, 0.3), 5)
            c.line("M40 52Q80 82 130 82M56 34Q90 54 124 53", light(silk, 0.25), 4)
    for x in range(0, WIDTH + 1, 250):
        c.line(f"M{x} 90v56", gilt, 4)
        block(c, f"M{x} 140q12 4 8 16l8 32h-32l8-32q-4-12 8-16z", gilt, 3)
        c.gear(x, 92, 22, 9, gilt, 0, 0, 2.5, dark(gilt, 0.6))
    moulding(c, -6, light(rose, 0.3), 26, 40, shadow=False)
    c.fill(stamp("a10 14 0 0 0 0 28a10 14 0 0 0 0-28z", ((x, 25) for x in range(20, WIDTH, 40))), light(rose, 0.6))
    moulding(c, 60, gilt, 14, shadow=False)
    chevrons(c, "#c39a7c")
    wainscot(c, 686, rose, 250, GOLD)
    for x in (50, WIDTH - 50):
        pilaster(c, x, 186, light(rose, 0.15), gilt)


# The observatory: midnight boards sown with stars, a blue wainscot under brass, and pale boards.
# Its rooms each have a backdrop of their own, built on this skin.
OBSERVATORY_WOOD, OBSERVATORY_BRASS = "#55465a", dark(BRASS, 0.14)


def observatory_skin(c, dado=716):
    lit_wall(c, "#2c3d70", 760, 0.09)
    c.line("".join(f"M{x} 0V760" for x in range(0, WIDTH, 100)), "#18214a", 3, 0.45)
    c.line("".join(f"M{x + 4} 0V760" for x in range(0, WIDTH, 100)), SKY, 2, 0.07)
    sky = [(x + c.random.uniform(-45, 45), y + c.random.uniform(-45, 45)) for x, y in half_drop(200, 680, 90, 140)]
    c.random.shuffle(sky)
    c.fill(stamp(SPARKLE, sky[:44]), GOLD, 0.42)
    c.line(stamp("h.1", sky[44:]), CREAM, 4, 0.35)
    fade(c, 40, 260, 0.45, "#0f1330")
    floorboards(c, "#7a6268", 100)
    wainscot(c, dado, "#34477a", 250)
    moulding(c, dado - 4, OBSERVATORY_BRASS, 12, shadow=False)


def observatory_cornice(c):
    moulding(c, -10, OBSERVATORY_WOOD, 52)
    c.grain(0, 4, WIDTH, 28, OBSERVATORY_WOOD)
    moulding(c, 40, OBSERVATORY_BRASS, 18, shadow=False)
    c.line("".join(f"M{x} 43v{6 if x % 100 else 12}" for x in range(0, WIDTH, 20)), INK, 2, 0.7)


def orrery_rail(c):
    """The great orrery under the ceiling: a sun between gears, and six planets on a brass rail."""
    c.line("".join(ellipse(1500, 60, r, r * 0.42) for r in (620, 960, 1300)), GOLD, 2, 0.2)
    gear_train(c, 1322, 72, (66, 124, 66), "#221c2c", 0)
    c.symbol("sun", 1499, 96, 96, GOLD, 2.5)
    rail = "M300 70Q1500 250 2700 70"
    pipe(c, rail, OBSERVATORY_BRASS, 9)
    planets = ((0.13, 20, ROSE), (0.25, 28, TEAL), (0.36, 16, COPPER), (0.65, 22, SKY), (0.77, 30, OCHRE), (0.88, 17, SILVER))
    for t, radius, colour in planets:
        x, y = 300 + 2400 * t, 70 + 360 * t * (1 - t)
        c.line(f"M{x:.0f} 40V{y:.0f}", OBSERVATORY_BRASS, 4)
        c.cast(circle(x, y, radius))
        block(c, circle(x, y, radius), dark(colour, 0.12), radius * 0.35)
        if colour == OCHRE:
            with c.at(x, y, -18):
                c.tube("M-28-9C-90 18 90 18 28-9", OBSERVATORY_BRASS, 4, 2)


def dome_ribs(c):
    """The ribs of the dome, curving down into both ends of the room."""
    for x, flip in ((0, False), (WIDTH, True)):
        with c.at(x, 0, flip=flip):
            c.fill("M0 0H560Q60 90 40 700H0z", "#1c2448")
            c.line("M0 90L330 90M0 190H210M0 290H130M0 390H90M0 490H60", "#10152f", 4)
            c.fill("M40 930V700Q50 90 520 0H700Q128 110 124 700V930z", "#0f1330", 0.35)
            block(c, "M24 938V700Q30 80 440-10H660Q108 90 100 700V938z", OBSERVATORY_WOOD, 10)
            c.line("M62 920V700Q70 86 550-10", OBSERVATORY_BRASS, 12)
            for u, v in flatten("M62 700Q70 86 550-10")[0][::2]:
                c.rivet(u, v, 5, GOLD)
            block(c, rect(14, 868, 96, 72, 4), OBSERVATORY_BRASS)
            block(c, rect(14, 700, 96, 30, 4), OBSERVATORY_BRASS)


def observatory_light(c):
    lighting(c, "#c9dcff", 0.2)


# The parlour: claret paper striped in cream, a walnut dado with brass, and a herringbone floor.
# Its rooms each have a backdrop of their own, so the wing gives the shared skin and each room
# builds its own walls on it.
CLARET, PARLOUR_WOOD, PARLOUR_FLOOR = "#7a2e36", "#6b4128", "#b07a48"
FLEUR = "m0-30q12 12 0 30q-12-18 0-30zm2 30q18-22 30-8q-6 12-30 8zm-4 0q-18-22-30-8q6 12 30 8zm-6 10h16v6h-16z"


def parlour_paper(c, bottom):
    """Claret stripes with a cream rule and a gold fleur in every other band."""
    lit_wall(c, CLARET, bottom, 0.12)
    c.fill("".join(rect(x, 0, 60, bottom) for x in range(0, WIDTH, 120)), dark(CLARET, 0.18), 0.55)
    c.line("".join(f"M{x + 60} 0V{bottom}M{x + 66} 0V{bottom}" for x in range(0, WIDTH, 120)), CREAM, 2, 0.3)
    c.fill(stamp(FLEUR, ((x + 30, y) for x in range(0, WIDTH, 120) for y in range(300, bottom - 40, 150))), GOLD, 0.3)


def parlour_cornice(c):
    c.fill(rect(0, 0, WIDTH, 70), dark(CREAM, 0.12))
    c.fill(stamp("a14 10 0 1 0 28 0a14 10 0 1 0-28 0z", ((x, 40) for x in range(6, WIDTH, 48))), light(CREAM, 0.3), 0.8)
    moulding(c, 62, PARLOUR_WOOD, 12)
    moulding(c, 170, BRASS, 8, shadow=False)
    fade(c, 76, 240, 0.35)


def herringbone(c):
    def tiles():
        for column, x in enumerate(range(-75, WIDTH + 75, 75)):
            for row in range(-1, 12):
                a = (row + column % 2 * 0.5) / 11
                tone = c.random.choice(tones(PARLOUR_FLOOR, 0.05))
                yield tone, [(x, a), (x + 75, a + 0.5 / 11), (x + 75, a + 1.5 / 11), (x, a + 1 / 11)]

    pave(c, tiles(), dark(PARLOUR_FLOOR, 0.45), 2)


def parlour_dado(c, top):
    wainscot(c, top, PARLOUR_WOOD, 250, BRASS)
    moulding(c, top - 8, BRASS, 8, shadow=False)


def parlour_skin(c, dado=660):
    parlour_paper(c, dado)
    parlour_cornice(c)
    herringbone(c)
    parlour_dado(c, dado)


def room_backdrop(c, wing):
    """The bare walls of a new room of `wing`, which its room module then builds on.

    The later wings keep their walls, door and furniture in a module of their own,
    `pictures/wing_<letter>.py`, whose `skin(c)` draws them."""
    skins = {"a": workshop_skin, "b": conservatory_skin, "c": hall_skin, "d": parlour_skin, "e": dressing_skin, "f": kitchen_skin, "g": study_skin, "h": observatory_light}
    skin = skins.get(wing) or importlib.import_module(f"pictures.wing_{wing}").skin
    skin(c)
    lighting(c)
