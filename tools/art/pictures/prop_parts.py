"""What the props are made of: boards, legs, doors, drawers, dials, books, jars and leaves."""

from kit import *

BINDINGS = (RED, TEAL, OCHRE, PLUM, FOREST, BLUE, LEATHER, BRICK, SAGE)


def prop(name, width, height, **arguments):
    return picture(f"props/{name}.svg", width, height, **arguments)


def lathe(x, y, *profile):
    """A smooth shape, the same on both sides of x, from (distance below y, half width) pairs."""

    def side(points):
        padded, path = [points[0], *points, points[-1]], ""
        for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
            first = [b[i] + (c[i] - a[i]) / 6 for i in (0, 1)]
            second = [c[i] - (d[i] - b[i]) / 6 for i in (0, 1)]
            path += "C" + " ".join(f"{v:.1f}" for v in (*first, *second, *c))
        return f"{points[0][0]:.1f} {points[0][1]:.1f}{path}"

    right = [(x + half, y + down) for down, half in profile]
    left = [(x - half, y + down) for down, half in reversed(profile)]
    return f"M{side(right)}L{side(left)}Z"


def board(c, x, y, w, h, colour, radius=5):
    c.solid(rect(x, y, w, h, radius), colour, min(7, min(w, h) * 0.22))
    if min(w, h) > 26:
        c.grain(x + 7, y + 7, w - 14, h - 14, colour, vertical=h > w, opacity=0.3)


def panel(c, x, y, w, h, colour):
    c.solid(rect(x, y, w, h, 4), dark(colour, 0.12), 5, 3, sunken=True)
    if min(w, h) > 50:
        c.solid(
            rect(x + 13, y + 13, w - 26, h - 26, 3), light(colour, 0.06), 3, 2, dark(colour, 0.5)
        )
        c.grain(x + 19, y + 19, w - 38, h - 38, colour, vertical=h > w)


def slab(c, x, y, w, colour, thickness=20):
    """A table top seen from a little above. Things stand on it at y."""
    top = polygon([(x + 22, y - 14), (x + w - 22, y - 14), (x + w - 2, y + 12), (x + 2, y + 12)])
    c.flat(top, light(colour, 0.24))
    c.grain(x + 24, y - 11, w - 48, 20, colour, spacing=10, opacity=0.3)
    c.solid(rect(x, y + 10, w, thickness, 6), colour, 5)


def cornice(c, x, y, w, colour):
    board(c, x + 10, y + 16, w - 20, 24, dark(colour, 0.1))
    for left in range(int(x + 22), int(x + w - 26), 18):
        c.fill(rect(left, y + 22, 9, 10), light(colour, 0.25))
    board(c, x, y, w, 18, colour, 7)


def leg(c, x, top, bottom, width, colour):
    turns = ((0, 0.7), (0.07, 0.55), (0.2, 1), (0.45, 0.72), (0.8, 0.45), (0.9, 0.68), (1, 0.42))
    profile = ((t * (bottom - top), r * width / 2) for t, r in turns)
    c.solid(lathe(x, top, *profile), colour, width * 0.15)
    for t, r in ((0.07, 0.42), (0.8, 0.34)):
        c.solid(
            rect(x - width * r, top + t * (bottom - top) - 5, width * r * 2, 10, 5), colour, 2, 3
        )


def feet(c, left, right, floor, colour):
    c.shadow((left + right) / 2, floor - 4, (right - left) / 2 + 48, 15)
    for x in (left, right):
        c.solid(ellipse(x, floor - 16, 22, 16), dark(colour, 0.12))


def recess(c, x, y, w, h, colour, shelves=()):
    """The dim inside of a case, with a shelf at each of the given heights."""
    back, inset = dark(colour, 0.66), min(14, h * 0.2)
    c.fill(rect(x, y, w, h), c.linear(x, y, x + w * 0.3, y + h, dark(colour, 0.85), back))
    c.fill(f"M{x + w} {y}v{h}l{-inset} {-inset}V{y}Z", dark(colour, 0.52))
    c.fill(f"M{x} {y}v{h}l{inset} {-inset}V{y}Z", dark(colour, 0.86))
    for level in (*shelves, y + h):
        c.fill(f"M{x} {level}h{w}l{-inset} {-inset}H{x + inset}Z", dark(colour, 0.36))
    for level in shelves:
        c.solid(rect(x, level, w, 13), colour, 3, 3)
    c.line(rect(x, y, w, h))


def knob(c, x, y, radius=9, colour=BRASS):
    c.fill(circle(x + 2, y + 4, radius + 1), INK, 0.3)
    c.rivet(x, y, radius, colour)


def pull(c, x, y):
    c.tube(f"M{x - 20} {y - 5}c0 24 40 24 40 0", BRASS, 5, 2.5)
    for side in (-20, 20):
        c.rivet(x + side, y - 5, 6)


def escutcheon(c, x, y, size=14):
    c.solid(ellipse(x, y, size * 0.8, size), BRASS, outline=2.5)
    c.symbol("keyhole", x, y, size * 1.15)


def flourish(c, x, y, width, colour=GOLD):
    for flip in (False, True):
        with c.at(x, y, scale=width / 100, flip=flip):
            c.line("M6 0C18 -14 28 12 44 5C54 -2 44 -12 38 -4", colour, 300 / width)
    c.symbol("diamond", x, y, width * 0.16, colour)


def swung_door(c, box, hinge, colour):
    """The back of a door that stands open on its left (-1) or right (1) hinge."""
    x, y, w, h = box
    reach, flare = w * 0.42, min(22, h * 0.1)
    with c.at(x + w if hinge > 0 else x, y, flip=hinge < 0):
        c.solid(f"M0 0L{reach} {-flare}V{h + flare}L0 {h}Z", dark(colour, 0.08), 4)
        near, far, margin = reach * 0.22, reach * 0.78, min(20, h * 0.15)
        inner = f"M{near} {margin}L{far} {margin - flare / 2}V{h - margin + flare / 2}L{near} {h - margin}Z"
        c.solid(inner, dark(colour, 0.22), 3, 2.5, sunken=True)
        c.flat(rect(reach, -flare, 11, h + 2 * flare, 2), light(colour, 0.25))
        for share in (0.2, 0.8):
            c.solid(rect(-4, h * share - 10, 8, 20, 3), BRASS, 2, 2.5)


def panelled_door(c, box, hinge, colour):
    x, y, w, h = box
    board(c, *box, colour, 3)
    left = x + (16 if hinge < 0 else 30)
    for top, height in ((0, 0.62), (0.62, 0.38)) if h > 320 else ((0, 1),):
        panel(c, left, y + 16 + (h - 16) * top, w - 46, (h - 16) * height - 16, colour)
    edge = x + w - 16 if hinge < 0 else x + 16
    knob(c, edge, y + h / 2 - 14)
    c.symbol("keyhole", edge, y + h / 2 + 14, 16)


def add_door(name, size, box, hinge, colour, face=panelled_door):
    """Registers `name` and `name_open` on a canvas of the body's size."""
    prop(name, *size, box=box, hinge=hinge, colour=colour)(face)
    prop(f"{name}_open", *size, box=box, hinge=hinge, colour=colour)(swung_door)


def drawer(c, box, colour):
    x, y, w, h = box
    board(c, *box, light(colour, 0.08), 4)
    c.line(rect(x + 9, y + 9, w - 20, h - 20, 3), dark(colour, 0.35), 2)
    for share in (0.22, 0.78) if w > 250 else (0.5,):
        pull(c, x + w * share, y + h / 2 - 2)
    if w > 250:
        escutcheon(c, x + w / 2, y + h / 2)


def pulled_drawer(c, box, colour, drop=0.72):
    """`drop` is how far the front comes down, in drawer heights. One above another drawer drops
    past it, or the handles of both would show."""
    x, y, w, h = box
    front = y + h * drop
    c.cast(rect(x - 10, front, w + 14, h + 4, 6), 10)
    c.flat(f"M{x} {y + 6}h{w}L{x + w + 12} {front}H{x - 12}Z", light(colour, 0.3), 3)
    tray = f"M{x + 8} {y + 6}h{w - 16}L{x + w + 2} {front}H{x - 2}Z"
    c.flat(tray, c.linear(0, y, 0, front, dark(colour, 0.8), dark(colour, 0.35)), 3)
    drawer(c, (x - 14, front, w + 28, h + 4), colour)


def add_drawer(name, size, box, colour, drop=0.72):
    prop(name, *size, box=box, colour=colour)(drawer)
    prop(f"{name}_open", *size, box=box, colour=colour, drop=drop)(pulled_drawer)


def dial(c, x, y, radius, bezel=BRASS, face=CREAM, marks=INK):
    """A clock face with no hands; the bezel lies outside `radius`."""
    c.solid(circle(x, y, radius * 1.15), bezel, radius * 0.05)
    c.solid(circle(x, y, radius), face, radius * 0.06, 3, sunken=True)
    c.line(circle(x, y, radius * 0.42), mix(face, marks, 0.25), 1.5)
    for hour in range(1, 13):
        angle = hour * 30 - 90
        numbered = radius >= 80 or hour % 3 == 0
        if numbered:
            size = radius * (0.18 if radius >= 80 else 0.26)
            c.text(hour, *polar(x, y, radius * 0.71, angle), size, marks, spacing=7)
        reach = (0.89 if numbered else 0.72, 0.94 if numbered else 0.86)
        c.line(polyline(polar(x, y, radius * r, angle) for r in reach), marks, 2.5)
    c.fill(circle(x, y, radius * 0.05), marks)


def books(c, x, floor, width, height):
    end = x + width
    while x < end - 18:
        w, h = min(c.random.randint(20, 36), end - x), height * c.random.uniform(0.72, 1)
        c.solid(rect(x, floor - h, w, h, 3), c.random.choice(BINDINGS), 4, 3)
        c.line(f"M{x + 4} {floor - h + 12}h{w - 8}M{x + 4} {floor - 12}h{w - 8}", GOLD, 2.5)
        if w > 26:
            c.fill(rect(x + 7, floor - h * 0.68, w - 15, h * 0.24, 2), PARCHMENT)
        x += w


def lying_book(c, x, floor, width, colour):
    c.solid(rect(x, floor - 26, width, 26, 6), colour, 3, 3)
    c.flat(rect(x + 14, floor - 20, width - 16, 14, 2), CREAM, 2)
    c.line(f"M{x + 24} {floor - 13}h{width - 36}", STONE, 1.5)


def jar(c, x, floor, w, h, filling):
    c.solid(rect(x - w / 2, floor - h, w, h, 13), GLASS, 4, 3)
    c.solid(rect(x - w / 2 + 5, floor - h * 0.76, w - 10, h * 0.76 - 5, 9), filling, 5, 0)
    c.flat(rect(x - w * 0.24, floor - h * 0.55, w * 0.52, h * 0.3, 3), CREAM, 2)
    c.line(f"M{x - w * 0.13} {floor - h * 0.4}h{w * 0.3}", LEATHER, 2)
    c.shine(f"M{x - w / 2 + 9} {floor - h + 14}v{h * 0.45}", 3)
    c.solid(rect(x - w * 0.4, floor - h - 11, w * 0.8, 14, 4), COPPER, 3, 3)


def plate(c, x, y, radius):
    c.solid(circle(x, y, radius), WHITE, 3, 3)
    c.line(circle(x, y, radius * 0.6), BLUE, 2)
    for angle in range(0, 360, 30):
        c.fill(circle(*polar(x, y, radius * 0.78, angle), radius * 0.07), BLUE)
    c.symbol("sun", x, y, radius * 0.6, BLUE)


def leaf(c, x, y, length, angle, colour=GREEN, breadth=0.36):
    b, n = length * breadth, length
    with c.at(x, y, angle):
        blade = f"M0 0C{n * 0.15} {-b} {n * 0.65} {-b} {n} 0C{n * 0.65} {b} {n * 0.15} {b} 0 0Z"
        c.fill(blade, colour)
        c.fill(f"M0 0H{n}C{n * 0.65} {b} {n * 0.15} {b} 0 0Z", dark(colour, 0.2))
        c.line(blade, INK, min(3, 1.2 + n / 40))
        c.line(f"M{n * 0.08} 0H{n * 0.75}", light(colour, 0.4), 1.8)


def blossom(c, x, y, radius, colour):
    for angle in range(-90, 270, 72):
        c.solid(circle(*polar(x, y, radius * 0.56, angle), radius * 0.46), colour, 2, 2.5)
    c.rivet(x, y, radius * 0.3, YELLOW)


def pot(c, x, floor, w, h, colour=BRICK):
    c.shadow(x, floor - 2, w * 0.56, 9)
    c.solid(lathe(x, floor - h, (0, w * 0.46), (h * 0.5, w * 0.42), (h, w * 0.32)), colour)
    c.symbol("sun", x, floor - h * 0.38, h * 0.34, light(colour, 0.35))
    c.solid(rect(x - w / 2, floor - h - 4, w, h * 0.26, 6), light(colour, 0.1))


# The flower of the swap boards at its five ages, as they are dealt and as they stand when sorted.
DEALT_AGES, SORTED_AGES = (3, 0, 4, 2, 1), (0, 1, 2, 3, 4)


def pot_row(c, x, floor, pitch, ages, size=1):
    """Pots of that flower `pitch` apart from x on `floor`, the flower in each at its age: the
    swap boards' picture in small."""
    for i, age in enumerate(ages):
        px, stem = x + i * pitch, floor - 32 * size
        height = (4, 24, 44, 60, 70)[age] * size
        if age:
            c.tube(f"M{px} {stem}V{stem - height}", GREEN, 4, 2)
            for angle in (-150, -30):
                leaf(c, px, stem - height * 0.55, 24 * size, angle)
        if age >= 3:
            blossom(c, px, stem - height - 4, (8 + 5 * (age - 3)) * size, ROSE)
        pot(c, px, floor, 46 * size, 40 * size)


def pedestal(c, x, top, floor, width, colour):
    """A turned column on a round foot."""
    h, r = floor - top, width / 2
    c.shadow(x, floor - 2, r * 1.3, 9)
    stem = ((0, 0.2), (0.15, 0.14), (0.42, 0.32), (0.65, 0.16), (0.8, 0.34), (0.95, 0.86))
    c.solid(lathe(x, top, *((t * h, k * r) for t, k in stem)), colour, r * 0.08)
    c.solid(rect(x - r, floor - 13, width, 13, 6), colour, 3)


def slide_tray(folder, wood, slot_size):
    """The tray of a slide puzzle, 620 across, and one of its slots, in puzzles/<folder>/."""
    @picture(f"puzzles/{folder}/tray.svg", 620, 620)
    def tray(c):
        c.solid(rect(6, 6, 608, 608, 22), dark(wood, 0.22), 10)

    @picture(f"puzzles/{folder}/slot.svg", slot_size, slot_size)
    def slot(c):
        edge = slot_size // 45
        c.solid(rect(edge, edge, slot_size - 2 * edge, slot_size - 2 * edge, slot_size // 18),
                dark(wood, 0.48), edge, sunken=True)
