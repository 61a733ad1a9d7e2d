"""The faces of the glasshouse wing's locks, one for each room, in the wing's hand: a body of the
room's own stuff framed in sage ironwork, with a sprig of leaves cast at each corner. Each takes
the place of the kit's safe door behind a keypad's parts, so it keeps that door's size and leaves
the same face clear.

Draw them with tools/art/draw.py rooms/b_ and commit both."""

from kit import *
from pictures import wings
from pictures.prop_parts import leaf

WIDTH, HEIGHT = 1000, 590
SEED_PINE, CABINET, TRUNK = "#c99a5b", SAGE, LEATHER


def iron_frame(c, colour):
    """The sage iron rim that every lock of the wing has, and the sprigs at its corners."""
    body = rect(10, 10, WIDTH - 20, HEIGHT - 20, 26)
    c.cast(body, 9)
    c.solid(body, wings.SAGE_IRON, 12, ink=wings.IRON_INK)
    c.solid(rect(38, 36, WIDTH - 76, HEIGHT - 72, 16), colour, 9)
    for x, y in ((70, 66), (WIDTH - 70, 66), (70, HEIGHT - 66), (WIDTH - 70, HEIGHT - 66)):
        towards = math.degrees(math.atan2(HEIGHT / 2 - y, WIDTH / 2 - x))
        for spread in (-38, 0, 38):
            leaf(c, x, y, 44, towards + spread, light(wings.SAGE_IRON, 0.1), 0.34)
        c.rivet(x, y, 8, BRASS)


@picture("rooms/b_2/seed_box_door.svg", WIDTH, HEIGHT)
def seed_box_door(c):
    """The seed box's lid: pine boards with a painted border of seeds and two brass hinges."""
    iron_frame(c, SEED_PINE)
    for x in range(120, WIDTH - 100, 130):
        c.line(f"M{x} 44V{HEIGHT - 44}", dark(SEED_PINE, 0.3), 3)
    c.grain(50, 48, WIDTH - 100, HEIGHT - 96, SEED_PINE, vertical=True, opacity=0.25)
    for x in range(150, WIDTH - 120, 58):
        for y in (62, HEIGHT - 62):
            c.solid(ellipse(x, y, 11, 7), dark(SEED_PINE, 0.45), 0, 1)
    for y in (150, HEIGHT - 150):
        c.solid(rect(14, y - 36, 44, 72, 10), BRASS, 6)
        c.line(f"M16 {y - 12}h40M16 {y + 12}h40", INK, 2.5)


@picture("rooms/b_3/cabinet_door.svg", WIDTH, HEIGHT)
def cabinet_door(c):
    """The specimen cupboard's door: painted sage like the cupboard, with ferns scored in its panel."""
    iron_frame(c, CABINET)
    c.solid(rect(72, 70, WIDTH - 144, HEIGHT - 140, 12), light(CABINET, 0.08), 5, 3, sunken=True)
    c.line(rect(86, 84, WIDTH - 172, HEIGHT - 168, 8), BRASS, 3, 0.7)
    for side in (-1, 1):
        x = WIDTH / 2 + side * 430
        c.line(f"M{x} 470Q{x - side * 20} 300 {x} 120", dark(SAGE, 0.45), 4, 0.7)
        for k, y in enumerate(range(440, 130, -52)):
            leaf(c, x, y, 36 - k * 3, -90 - side * 60, dark(SAGE, 0.3), 0.3)
    c.solid(rect(WIDTH - 28, 240, 20, 110, 6), BRASS, 4)


@picture("rooms/b_4/trunk_door.svg", WIDTH, HEIGHT)
def trunk_door(c):
    """The trunk's front: leather, stitched round, held by two iron straps along its top and foot."""
    iron_frame(c, TRUNK)
    c.line(rect(60, 58, WIDTH - 120, HEIGHT - 116, 10), light(TRUNK, 0.45), 3, 0.8)
    c.line("".join(f"M{x} 52h14" for x in range(90, WIDTH - 90, 30)), CREAM, 3, 0.6)
    c.line("".join(f"M{x} {HEIGHT - 52}h14" for x in range(90, WIDTH - 90, 30)), CREAM, 3, 0.6)
    for y in (100, HEIGHT - 100):
        c.solid(rect(120, y - 18, WIDTH - 240, 36, 6), IRON, 5)
        for x in range(150, WIDTH - 120, 90):
            c.rivet(x, y, 6, STEEL)
