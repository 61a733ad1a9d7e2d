"""The mirror puzzle: an oval frame, and the six shards of its glass."""

from kit import *

RX, RY = 190, 240
IMPACT = (14, -16)
# Where each crack meets the rim, in degrees, and how far it veers on its way there.
CRACKS = ((-100, 20), (-38, -18), (22, 16), (84, -20), (142, 18), (204, -16), (260, 20))


def on_rim(angle, share=1):
    x, y = polar(0, 0, share, angle)
    return x * RX, y * RY


def shard_outline(index, steps=8):
    """About the middle of the glass. puzzles/mirror_glass/board.json has it for 2 steps."""
    (start, veer), (end, next_veer) = CRACKS[index : index + 2]
    rim = [on_rim(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [IMPACT, on_rim(start + veer, 0.5), *rim, on_rim(end + next_veer, 0.5)]


def shard_middle(index):
    return [round((min(axis) + max(axis)) / 2) for axis in zip(*shard_outline(index))]


def glass(c):
    return c.linear(-RX, -RY, RX, RY, GLASS, SKY, WHITE, GLASS, SKY, light(BLUE, 0.45))


def frame(c, whole):
    """The mirror about the origin."""
    c.cast(ellipse(0, 0, RX + 48, RY + 48), 12)
    for angle in range(0, 360, 15):
        x, y = polar(0, 0, 1, angle)
        c.solid(circle(x * (RX + 36), y * (RY + 36), 20), BRASS, outline=3)
    c.solid(ellipse(0, 0, RX + 34, RY + 34), GOLD)
    c.symbol("heart", 0, -RY - 34, 70, ROSE, 4)
    if whole:
        c.flat(ellipse(0, 0, RX, RY), glass(c))
        c.shine("M-130 10L10 -170M-110 70L80 -160M30 170L130 40", 12)
        return
    c.solid(ellipse(0, 0, RX, RY), WALNUT, 10, sunken=True)
    c.grain(-130, -165, 260, 330, WALNUT, vertical=True)
    for index in range(6):
        c.line(polygon(shard_outline(index)), dark(WALNUT, 0.5), 3)


@picture("puzzles/mirror_glass/frame.svg", 540, 640)
def empty_frame(c):
    with c.at(270, 320):
        frame(c, whole=False)


def shard(c, index):
    x, y = shard_middle(index)
    outline = shard_outline(index)
    with c.at(150 - x, 150 - y):
        c.flat(polygon(outline), glass(c), 3, dark(BLUE, 0.4))
        c.shine(polyline((px * 0.88, py * 0.88) for px, py in outline[4:9]), 6, 0.8)
        c.fill(star(x, y, 16, 4, 0.22), WHITE, 0.9)


for _index in range(6):
    picture(f"puzzles/mirror_glass/shard_{_index + 1}.svg", 300, 300, index=_index)(shard)
