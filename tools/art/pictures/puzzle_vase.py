"""A broken vase of painted pottery: its outline on the board, and the shards that fit into it."""

from kit import *
from pictures import wing_l

CLAY = "#c9854c"
# The nine dots painted round the vase's belly, three rows of three, and the route drawn over
# them: from the ringed dot, through the dots it stops on, to the arrow. Rows and columns count
# from the top left; all of them lie on the belly's shard, clear of its broken edges.
DOTS = [(x, y) for y in (24, 56, 88) for x in (-70, 0, 70)]
ROUTE = ((0, 0), (1, 1), (0, 2), (1, 2))
TOP, BOTTOM = -240, 240  # the vase's height in pixels, about its middle


def half_width(y):
    """The vase's profile: a lip, a narrow neck, a round belly and a foot."""
    points = [(-240, 70), (-222, 58), (-200, 44), (-150, 48), (-100, 96), (-40, 138), (20, 146), (90, 124), (160, 80), (210, 54), (240, 66)]
    for (y0, w0), (y1, w1) in zip(points, points[1:]):
        if y0 <= y <= y1:
            return w0 + (w1 - w0) * (y - y0) / (y1 - y0)
    return 0


def edge(x0, y0, x1, y1, teeth=4, depth=10):
    """A broken edge from one point to another, jagged."""
    points = []
    for k in range(1, teeth):
        t = k / teeth
        nx, ny = -(y1 - y0), x1 - x0
        length = max(1, (nx * nx + ny * ny) ** 0.5)
        bump = depth * (1 if k % 2 else -1)
        points.append((x0 + (x1 - x0) * t + nx / length * bump, y0 + (y1 - y0) * t + ny / length * bump))
    return points


def profile(y0, y1, side):
    """Points down one side of the vase between two heights: 1 on the right, -1 on the left."""
    steps = [y0 + (y1 - y0) * k / 8 for k in range(9)]
    return [(side * half_width(y), y) for y in steps]


def band(y0, y1, part=None):
    """The shard between two cuts; `part` -1 or 1 keeps only the left or right half."""
    right, left = profile(y0, y1, 1), profile(y0, y1, -1)[::-1]
    if part is None:
        return right + edge(*right[-1], *left[0]) + left + edge(*left[-1], *right[0])
    if part == 1:
        return right + edge(*right[-1], 0, y1) + [(0, y1)] + edge(0, y1, 0, y0) + [(0, y0)] + edge(0, y0, *right[0])
    return [(0, y0)] + edge(0, y0, 0, y1) + [(0, y1)] + edge(0, y1, *left[0]) + left + edge(*left[-1], 0, y0)


SHARDS = [band(-240, -130), band(-130, -10, -1), band(-130, -10, 1), band(-10, 110), band(110, 240)]


def box(points):
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs) - 8, min(ys) - 8, max(xs) + 8, max(ys) + 8


def inside(x, y, points):
    """Whether a point lies within a shard's outline, by the crossings of a ray to its right."""
    crossings = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (x1 - x0) * (y - y0) / (y1 - y0):
            crossings += 1
    return crossings % 2 == 1


def stroke(c, points, colour, width, within=None):
    """A painted line through points; with `within`, only the runs of it that lie on that shard."""
    if within is None:
        c.line("M" + "L".join(f"{x} {y}" for x, y in points), colour, width)
        return
    run = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        steps = max(1, round(math.hypot(x1 - x0, y1 - y0) / 2))
        for k in range(steps + 1):
            x, y = x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps
            if inside(x, y, within):
                run.append((x, y))
            else:
                if len(run) > 1:
                    stroke(c, run, colour, width)
                run = []
    if len(run) > 1:
        stroke(c, run, colour, width)


def decoration(c, within=None):
    """The vase's painted bands, drawn over whatever part of it is shown: with `within`, a shard's
    outline, only on that shard, so that nothing of its neighbours' paint hangs past its edges."""
    stroke(c, [(-60, -190), (60, -190)], wing_l.LAPIS, 8, within)
    for y in (-100, -34, 160):
        stroke(c, [(-half_width(y) + 6, y), (half_width(y) - 6, y)], INK, 6, within)
    zigzag = [(-88, -61)] + [(x, -61 + (-14 if k % 2 else 14)) for k, x in enumerate(range(-72, 100, 16))]
    stroke(c, zigzag, wing_l.TOMB_RED, 6, within)
    route(c, within)


def route(c, within=None):
    """The belly's nine dots, and the route over them, ringed at its start and ending on an arrow."""
    points = [DOTS[3 * row + column] for row, column in ROUTE]
    stroke(c, points, wing_l.LAPIS, 8, within)
    for x, y in DOTS:
        if within is None or inside(x, y, within):
            c.fill(circle(x, y, 11 if (x, y) in points else 6), INK)
    x, y = points[0]
    if within is None or inside(x, y, within):
        c.line(circle(x, y, 19), wing_l.TOMB_RED, 5)
    (x0, y0), (x1, y1) = points[-2], points[-1]
    if within is None or inside(x1, y1, within):
        with c.at(x1, y1, turn=math.degrees(math.atan2(y1 - y0, x1 - x0))):
            c.fill("M8 -14L30 0L8 14Z", wing_l.TOMB_RED)


def shard(c, points, lit):
    x0, y0, x1, y1 = box(points)
    with c.at(-x0, -y0):
        if lit:
            c.fill(polygon(points), GOLD, 0.35)
            c.line(polygon(points), GOLD, 8)
        else:
            c.solid(polygon(points), CLAY, 6, 3)
            # The paint of the whole vase, seen only where this shard is.
            decoration(c, points)
            c.line(polygon(points), INK, 3)


for _k, _points in enumerate(SHARDS):
    _x0, _y0, _x1, _y1 = box(_points)
    picture(f"puzzles/vase/shard_{_k + 1}.svg", round(_x1 - _x0), round(_y1 - _y0), points=_points, lit=False)(shard)
    picture(f"puzzles/vase/lit_{_k + 1}.svg", round(_x1 - _x0), round(_y1 - _y0), points=_points, lit=True)(shard)


@picture("puzzles/vase/table.svg", 1100, 700)
def table(c):
    """A potter's table with the vase's outline scored in chalk, where the shards go."""
    c.solid(rect(4, 4, 1092, 692, 22), "#8c5430", 10)
    c.grain(20, 20, 1060, 660, "#8c5430")
    c.solid(rect(40, 40, 1020, 620, 16), dark("#8c5430", 0.2), 4, 3, sunken=True)
    with c.at(550, 350):
        outline = profile(TOP, BOTTOM, 1) + profile(TOP, BOTTOM, -1)[::-1]
        c.fill(polygon(outline), dark("#8c5430", 0.45), 0.6)
        c.line(polygon(outline), CREAM, 4, 0.6)


def spots():
    """Where each shard's middle lies in the board when it is in place, in units."""
    for points in SHARDS:
        x0, y0, x1, y1 = box(points)
        yield round((x0 + x1) / 200, 3), round(-(y0 + y1) / 200, 3)
