"""The gem puzzle: a brooch with eight settings. Each colour has a cut of its own."""

from kit import *

# Each colour's cut: its corners, and how far in every other corner lies. Orange, which is hard to
# tell from red by colour, is cut as a star so that its outline is nothing like the red octagon.
CUTS = {"red": (RED, 8, 1), "light_blue": (SKY, 6, 1), "green": (GREEN, 4, 1), "yellow": (YELLOW, 3, 1),
        "purple": (mix(PLUM, "#a060e0", 0.6), 5, 1), "orange": (ORANGE, 12, 0.72)}
# Clockwise from the top, as in puzzles/gems/board.json.
WANTED = ("red", "light_blue", "green", "yellow", "red", "purple", "green", "orange")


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


@picture("puzzles/gems/brooch.svg", 1100, 700)
def brooch(c):
    def around(rx, ry, angle):
        return 550 + rx * math.cos(math.radians(angle)), 350 + ry * math.sin(math.radians(angle))

    c.solid(rect(4, 4, 1092, 692, 24), MIDNIGHT, 14, sunken=True)
    c.glow(550, 350, 520, 330, BLUE, 0.6)
    c.tube(ellipse(550, 350, 360, 245), GOLD, 16)
    for slot in range(8):
        c.tube(polyline([(550, 350), around(360, 245, 45 * slot)]), GOLD, 9, 3)
        c.solid(circle(*around(360, 245, 45 * slot + 22.5), 19), WHITE, None, 3)
    c.solid(ellipse(550, 350, 186, 142), GOLD)
    c.solid(ellipse(550, 350, 168, 126), CREAM, 6, 3, sunken=True)
    c.symbol("sun", 550, 350, 96, GOLD, 3)
    for slot, kind in enumerate(WANTED):
        x, y = around(360, 245, 45 * slot - 90)
        c.solid(star(x, y, 90, 16, 0.86), GOLD, 4, 3)
        c.solid(circle(x, y, 69), EBONY, 6, 3, sunken=True)
        gem(c, kind, *around(126, 88, 45 * slot - 90), 28)
