"""The cellars: whitewashed barrel vaults springing from walls of rough stone, a brick floor laid
in herringbone round a drain, lantern light, and the cold grey light of a window well. Its rooms
each have a backdrop of their own, built on `skin`; this module also draws the cellar door and
the wing's furniture: casks on their cradles and a wine rack."""

from kit import *
from pictures import doors, wings

WHITEWASH = "#e9e4d8"
VAULT_SHADE = "#b9b2a3"
STONES = ["#8d8478", "#968c7f", "#857c71", "#9b9284", "#807769"]
MORTAR = "#6b635a"
FLOOR_BRICK = "#9a5a42"
CASK, HOOP = "#8b5a34", "#4a4a4f"
WELL_LIGHT = "#dfe6ea"
LANTERN = "#ffd98a"
SPRING = 430  # where the vaults spring from the walls


def vaults(c, bays=(0, 1000, 2000, 3000)):
    """Whitewashed barrel vaults over the rough stone, one bay to a span, with dark piers between."""
    c.fill(rect(0, 0, wings.WIDTH, SPRING + 10), VAULT_SHADE)
    for left, right in zip(bays, bays[1:]):
        mid, half = (left + right) / 2, (right - left) / 2
        c.fill(f"M{left} {SPRING}Q{left} -120 {mid} -120Q{right} -120 {right} {SPRING}Z", WHITEWASH)
        c.fill(f"M{left + 40} {SPRING}Q{left + 60} 40 {mid} 30Q{right - 60} 40 {right - 40} {SPRING}Z",
               light(WHITEWASH, 0.3), 0.4)
        c.line(f"M{left} {SPRING}Q{left} -120 {mid} -120Q{right} -120 {right} {SPRING}", VAULT_SHADE, 8, 0.8)
        # Damp streaks under the crown.
        for k in range(5):
            x = left + half * (0.4 + 0.3 * k)
            c.line(f"M{x} {40 + k * 9}q6 60 -2 {110 + k * 20}", VAULT_SHADE, 5, 0.35)


def rough_stone(c, top, bottom):
    wings.masonry(c, top, bottom, 150, 64, STONES, MORTAR)
    wings.fade(c, top, top + 90, 0.3)


def pier(c, x):
    """A stone pier between two bays, with its springer."""
    c.fill(rect(x - 70, 0, 156, wings.FLOOR), wings.GLOOM, 0.18)
    for i, y in enumerate(range(SPRING - 40, wings.FLOOR, 82)):
        c.solid(rect(x - 60 + (i % 2) * 8, y, 120, 76, 8), STONES[i % 5], 5, 3)
    c.solid(f"M{x - 74} {SPRING - 40}H{x + 74}L{x + 60} {SPRING - 70}H{x - 60}Z", dark(STONES[1], 0.1), 5, 3)


def herringbone(c):
    """Red brick laid in herringbone, running back into the gloom."""
    c.fill(rect(0, wings.FLOOR, wings.WIDTH, wings.HEIGHT - wings.FLOOR), dark(FLOOR_BRICK, 0.2))
    tiles = []
    rows = 7
    for row in range(rows):
        d0, d1 = row / rows, (row + 1) / rows
        for x in range(-200, wings.WIDTH + 200, 120):
            shift = 60 if row % 2 else 0
            tiles.append((c.random.choice(wings.tones(FLOOR_BRICK, 0.05)),
                          [(x + shift, d0), (x + shift + 60, d0), (x + shift + 120, d1), (x + shift + 60, d1)]))
    wings.pave(c, tiles, dark(FLOOR_BRICK, 0.45), 3)


def drain(c, x, y):
    """An iron drain grating let into the bricks."""
    c.fill(ellipse(x, y + 8, 120, 34), wings.GLOOM, 0.35)
    c.solid(ellipse(x, y, 104, 28), IRON, 5, 3)
    c.line("".join(f"M{x + k} {y - 22 + abs(k) // 8}v{44 - abs(k) // 4}" for k in range(-80, 90, 20)), "#2b2b30", 6)


def skin(c):
    vaults(c)
    rough_stone(c, SPRING, wings.FLOOR)
    for x in (1000, 2000):
        pier(c, x)
    herringbone(c)
    c.fill(rect(0, wings.FLOOR - 8, wings.WIDTH, 14), wings.GLOOM, 0.3)
    drain(c, 1500, 1110)
    wings.lighting(c, LANTERN, 0.18, 0.5)


def window_well(c, x, y, width=300):
    """A window high in the wall under the street, its light grey and cold, with iron bars."""
    c.glow(x, y + 220, width * 1.3, 340, WELL_LIGHT, 0.25)
    c.solid(f"M{x - width / 2} {y + 150}V{y}Q{x} {y - 70} {x + width / 2} {y}V{y + 150}Z", dark(STONES[0], 0.25), 10)
    c.fill(f"M{x - width / 2 + 24} {y + 132}V{y + 10}Q{x} {y - 46} {x + width / 2 - 24} {y + 10}V{y + 132}Z",
           c.linear(0, y - 40, 0, y + 132, "#f4f7f8", WELL_LIGHT, "#a9b4ba"))
    c.line("".join(f"M{x + k} {y - 36 + abs(k) // 6}V{y + 132}" for k in range(-90, 100, 45)), IRON, 9)
    c.solid(rect(x - width / 2 - 20, y + 144, width + 40, 30, 6), STONES[3], 5, 3)


def cask_end(c, x, y, radius, mark=None, bung=None):
    """A cask lying on its cradle, seen end on: staves, two hoops, a brand, and its bung at `bung`
    degrees (0 up, then clockwise), where the cellarman turned it."""
    c.shadow(x, y + radius + 6, radius * 0.95, 14)
    c.solid(circle(x, y, radius), CASK, 8)
    for k in range(-3, 4):
        c.line(f"M{x + k * radius / 4} {y - radius * 0.97}V{y + radius * 0.97}", dark(CASK, 0.3), 3, 0.5)
    c.line(circle(x, y, radius - 10), HOOP, 12)
    c.line(circle(x, y, radius * 0.62), HOOP, 8, 0.7)
    if mark:
        c.symbol(mark, x, y, radius * 0.6, dark(CASK, 0.55))
    # The cradle under it.
    c.solid(f"M{x - radius} {y + radius * 0.6}L{x - radius * 0.8} {y + radius + 20}H{x + radius * 0.8}"
            f"L{x + radius} {y + radius * 0.6}L{x + radius * 0.7} {y + radius * 0.8}H{x - radius * 0.7}Z", dark(CASK, 0.25), 5, 3)
    if bung is not None:
        u, v = polar(x, y, radius * 0.8, bung - 90)
        c.solid(circle(u, v, radius * 0.15), "#d8b878", 4, 3)
        c.fill(circle(u, v, radius * 0.06), dark(CASK, 0.5))


def wine_rack(c, x, y, columns, rows, cell=64):
    """A wooden rack of diamond bins, most of its bottles long gone."""
    w, h = columns * cell, rows * cell
    c.shadow(x + w / 2, y + h + 6, w / 2, 12)
    c.solid(rect(x, y, w, h, 6), dark(CASK, 0.1), 6)
    c.fill(rect(x + 10, y + 10, w - 20, h - 20), wings.GLOOM, 0.55)
    for k in range(1, columns):
        c.line(f"M{x + k * cell} {y + 8}V{y + h - 8}", CASK, 10)
    for k in range(1, rows):
        c.line(f"M{x + 8} {y + k * cell}H{x + w - 8}", CASK, 10)
    for i in range(columns):
        for j in range(rows):
            if (i * 3 + j * 5) % 4 == 0:
                c.fill(circle(x + i * cell + cell / 2, y + j * cell + cell / 2, cell * 0.28), "#2d4a2f")
                c.fill(circle(x + i * cell + cell / 2 - 6, y + j * cell + cell / 2 - 6, cell * 0.09), "#a9c9a0", 0.6)


@doors.frame("cellar")
def cellar_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(doors.ROUND, 14)
    doors.way_out(c, doors.ROUND)
    doors.threshold(c, dark(STONES[2], 0.2))
    # Rough-hewn jambs and a stone arch under a whitewashed lintel.
    for row in range(7):
        for x in (24, 408):
            c.solid(rect(x + (row % 2) * 8, 270 + row * 68, 48, 62, 8), STONES[row % 5], 6, 3)
    for i in range(9):
        a, b = 180 + i * 20, 200 + i * 20
        corners = [(160, a), (228, a), (228, b), (160, b)]
        c.solid(polygon(polar(240, 280, r, t) for r, t in corners), STONES[i % 5], 6, 3)
    c.solid(rect(150, 20, 180, 40, 8), WHITEWASH, 5, 3)
    c.symbol("keyhole", 240, 40, 28, dark(STONES[0], 0.3))


@doors.leaf("cellar")
def cellar_leaf(c):
    doors.planks(c, arch(0, 0, 320, 620), "#6f4a2c", True)
    doors.strap_hinges(c, IRON, (140, 480))
    c.solid(rect(120, 120, 80, 50, 6), dark("#6f4a2c", 0.3), 4, 3, sunken=True)
    c.line("M130 145H190M130 132H190M130 158H190", IRON, 5)
    doors.ironmongery(c, IRON, hinges=())
