"""The library: a brass ladder rail under the cornice and a tall window on the night garden.

Draw it with tools/art/draw.py rooms/g_4/ and commit both."""

from kit import *
from pictures import wings


def px(x, y):
    """A world point of the room, in the backdrop's pixels."""
    return (x + 15) * 100, (6.2 - y) * 100


@picture("rooms/g_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    wood = wings.STUDY_WOOD
    # The rail that a library ladder once ran along, on brackets.
    c.tube(f"M0 206H{wings.WIDTH}", dark(BRASS, 0.1), 12)
    for x in range(150, wings.WIDTH, 300):
        c.solid(f"M{x - 10} 198h20v26l-10 10l-10-10Z", dark(BRASS, 0.2), 3, 3)
    # A tall window on the garden at night, between the hidden door and the reading corner.
    wx, wy = px(9, 1.2)
    c.solid(arch(wx - 120, wy - 230, 240, 460, 120), dark(wood, 0.1), 6)
    sky = c.linear(0, wy - 210, 0, wy + 210, (0, MIDNIGHT), (0.7, "#2c4a5a"), (1, FOREST))
    c.flat(arch(wx - 100, wy - 210, 200, 420, 100), sky, 3)
    for _ in range(16):
        c.fill(circle(c.random.uniform(wx - 80, wx + 80), c.random.uniform(wy - 170, wy + 40), c.random.uniform(1.5, 3)), CREAM, 0.6)
    c.fill(circle(wx - 40, wy - 120, 24), CREAM, 0.85)
    c.fill(f"M{wx - 100} {wy + 210}q60-90 110-40q50-70 90 0V{wy + 210}Z", dark(FOREST, 0.3))
    c.line(f"M{wx} {wy - 210}V{wy + 210}M{wx - 100} {wy + 20}H{wx + 100}", dark(wood, 0.1), 10)
    c.solid(rect(wx - 140, wy + 206, 280, 28, 6), wood, 4, 3)
    wings.lighting(c)
