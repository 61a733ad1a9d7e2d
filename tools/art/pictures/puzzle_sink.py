"""The lodge's stone sink: a brass spout between a blue tap handle and a red one, each turning
through eight positions, an eighth of a turn at a time, that are marked round it."""

from kit import *
from pictures.wing_m import BEAM, CHINK, PLANK

STONE_SINK = "#d8d2c4"


@picture("puzzles/sink/sink.svg", 1100, 700)
def sink(c):
    for i, x in enumerate(range(0, 1100, 110)):
        c.flat(rect(x, 0, 110, 700), dark(PLANK, 0.1 + 0.05 * (i % 2)), 3, dark(PLANK, 0.5))
    c.shadow(550, 660, 460, 22)
    c.solid("M110 430H990L950 640Q550 690 150 640Z", STONE_SINK, 10)
    c.solid("M170 450H930L900 600Q550 640 200 600Z", dark(STONE_SINK, 0.2), 6, 3, sunken=True)
    c.solid(ellipse(550, 600, 26, 10), dark(IRON, 0.2), 3, 2.5)
    c.solid(rect(90, 400, 920, 44, 8), light(STONE_SINK, 0.1), 6)
    c.tube("M550 400V220Q550 160 610 160H650V210", BRASS, 34, 4)
    c.solid(rect(500, 380, 100, 30, 6), dark(BRASS, 0.1), 4, 3)
    for x, colour in ((300, BLUE), (800, RED)):
        c.solid(circle(x, 240, 112), light(STONE_SINK, 0.05), 6, 3)
        for step in range(8):
            u, v = polar(x, 240, 96, -90 + 45 * step)
            c.solid(circle(u, v, 10 if step else 13), colour if step == 0 else dark(STONE_SINK, 0.35), 2, 2)
        c.tube(f"M{x} 330V400", BRASS, 26, 4)


@picture("puzzles/sink/handle_blue.svg", 180, 180, colour=BLUE, sign="drop")
@picture("puzzles/sink/handle_red.svg", 180, 180, colour=RED, sign="heart")
def handle(c, colour, sign):
    """A cross-headed handle with its sign on the hub; its white pointer marks the position it
    stands at."""
    with c.at(90, 90):
        for turn in (0, 90):
            with c.at(0, 0, turn):
                c.solid(rect(-22, -74, 44, 148, 20), colour, 6, 3)
        c.solid(circle(0, 0, 30), light(colour, 0.15), 5, 3)
        c.solid("M0-70L14-44H-14Z", WHITE, 2, 2.5)
        c.symbol(sign, 0, 0, 30, WHITE, 2)
