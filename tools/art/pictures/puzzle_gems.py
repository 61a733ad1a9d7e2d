"""The gem puzzle: a brooch with eight settings in four kinds of mount, two of each kind. Each colour
has a cut of its own."""

from kit import *
from pictures import puzzle_fishing

# Each colour's cut: its corners, and how far in every other corner lies. Orange, which is hard to
# tell from red by colour, is cut as a star so that its outline is nothing like the red octagon.
CUTS = {"red": (RED, 8, 1), "light_blue": (SKY, 6, 1), "green": (GREEN, 4, 1), "yellow": (YELLOW, 3, 1),
        "purple": (mix(PLUM, "#a060e0", 0.6), 5, 1), "orange": (ORANGE, 12, 0.72)}
# The mount of each setting, clockwise from the top, as in puzzles/gems/board.json. Like mounts take
# like stones; the jeweller's card shows which stone each kind of mount takes.
MOUNTS = ("star", "square", "beads", "star", "petals", "square", "petals", "beads")
STONES = {"star": "light_blue", "square": "yellow", "petals": "red", "beads": "green"}


def gem(c, kind, x=70, y=70, radius=62):
    colour, sides, inner = CUTS[kind]
    angles = [360 * i / sides - 90 for i in range(sides + 1)]

    def outline(r):
        return [polar(x, y, r * (inner if i % 2 else 1), a) for i, a in enumerate(angles)]

    corners = outline(radius)
    for (a, b), p, q in zip(zip(angles, angles[1:]), corners, corners[1:]):
        lit = math.cos(math.radians((a + b) / 2 - 225))
        facet = polygon([(x, y), p, q])
        c.fill(facet, light(colour, lit * 0.5) if lit > 0 else dark(colour, -lit * 0.45))
    c.flat(polygon(outline(radius * 0.55)), light(colour, 0.12), 1.5, light(colour, 0.7))
    c.line(polygon(corners), INK, 2 + radius / 40)
    c.fill(star(x - radius * 0.2, y - radius * 0.22, radius * 0.26, 4, 0.25), WHITE)


for _kind in CUTS:
    picture(f"puzzles/gems/gem_{_kind}.svg", 140, 140, kind=_kind)(gem)


def mount(shape, x, y, radius):
    """The outline of a setting's mount about (x, y), `radius` out at its widest."""
    if shape == "star":
        return star(x, y, radius, 16, 0.86)
    if shape == "square":
        return polygon([polar(x, y, radius, 45 + 90 * i) for i in range(4)])
    if shape == "petals":
        return "".join(circle(*polar(x, y, radius * 0.62, 60 * i - 90), radius * 0.38) for i in range(6))
    return "".join(circle(*polar(x, y, radius * 0.84, 30 * i + 15), radius * 0.15) for i in range(12))


def around(x, y, rx, ry, slot):
    """Where a setting lies, clockwise from the top."""
    angle = math.radians(45 * slot - 90)
    return x + rx * math.cos(angle), y + ry * math.sin(angle)


@picture("puzzles/gems/brooch.svg", 1100, 700)
def brooch(c):
    c.solid(rect(4, 4, 1092, 692, 24), MIDNIGHT, 14, sunken=True)
    c.glow(550, 350, 520, 330, BLUE, 0.6)
    c.tube(ellipse(550, 350, 360, 245), GOLD, 16)
    for slot in range(8):
        c.tube(polyline([(550, 350), around(550, 350, 360, 245, slot)]), GOLD, 9, 3)
        c.solid(circle(*around(550, 350, 360, 245, slot + 0.5), 19), WHITE, None, 3)
    # A cameo of a leaping fish in the middle.
    c.solid(ellipse(550, 350, 186, 142), GOLD)
    c.solid(ellipse(550, 350, 168, 126), dark(ROSE, 0.35), 6, 3, sunken=True)
    with c.at(550, 350, turn=-12, scale=1.5):
        with c.at(-65, -35):
            puzzle_fishing.fish(c, CREAM, light(CREAM, 0.4), "scales")
    for slot, shape in enumerate(MOUNTS):
        x, y = around(550, 350, 360, 245, slot)
        if shape == "beads":
            # A gold collar ringed with pearls, apart from one another so as not to read as petals.
            c.solid(circle(x, y, 80), GOLD, 4, 3)
            c.solid(mount(shape, x, y, 98), WHITE, 3, 2)
        else:
            c.solid(mount(shape, x, y, 104 if shape == "square" else 94), GOLD, 4, 3)
        c.solid(circle(x, y, 69), EBONY, 6, 3, sunken=True)
