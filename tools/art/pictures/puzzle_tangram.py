"""The caretaker's two plywood tangrams: a house whose pieces lie the right way up, and a sailing
boat whose pieces a tap turns. Each piece is drawn about its pivot, the middle of its area, and the
boards' JSON takes the same corners (FIGURES) for the pieces' outlines and the figures' spots."""

from kit import *

MUSTARD, TOMATO = "#d9a531", "#c9563c"

# In world units on the board, y up. A piece: its name, paint, mark and corners in the figure.
FIGURES = {
    "tangram": {
        "outline": [(1.2, -1.8), (3.6, -1.8), (3.6, 0.6), (3.4, 0.8), (3.4, 1.9), (3.0, 1.9),
                    (3.0, 1.2), (2.4, 1.8), (1.2, 0.6)],
        "pieces": [
            ("roof", TOMATO, "ring", [(1.2, 0.6), (3.6, 0.6), (2.4, 1.8)]),
            ("chimney", BRICK, "dot", [(3.0, 1.2), (3.4, 1.2), (3.4, 1.9), (3.0, 1.9)]),
            ("left", MUSTARD, "stripe", [(1.2, -1.8), (2.4, -0.6), (1.2, 0.6)]),
            ("top", TEAL, "dot", [(2.4, -0.6), (3.6, 0.6), (1.2, 0.6)]),
            ("right", CREAM, "cross", [(3.6, -1.8), (3.6, 0.6), (2.4, -0.6)]),
            ("bottom", GREEN, "stripe", [(1.2, -1.8), (3.6, -1.8), (2.4, -0.6)]),
        ],
    },
    "tangram_turning": {
        "outline": [(0.5, -1.52), (4.1, -1.52), (4.82, -0.62), (3.92, -0.62), (2.3, 1.36),
                    (2.3, 2.08), (0.32, -0.62), (-0.22, -0.62)],
        "pieces": [
            ("hull_left", TEAL, "ring", [(0.5, -1.52), (2.3, -1.52), (2.3, -0.62), (-0.22, -0.62)]),
            ("hull_right", MUSTARD, "stripe", [(2.3, -1.52), (4.1, -1.52), (4.82, -0.62), (2.3, -0.62)]),
            ("sail_big", CREAM, "cross", [(0.32, -0.62), (2.3, -0.62), (2.3, 2.08)]),
            ("sail_small", TOMATO, "dot", [(2.3, -0.62), (3.92, -0.62), (2.3, 1.36)]),
        ],
    },
}


def centroid(points):
    """The middle of a polygon's area."""
    area = cx = cy = 0
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        cross = x0 * y1 - x1 * y0
        area, cx, cy = area + cross, cx + (x0 + x1) * cross, cy + (y0 + y1) * cross
    return cx / (3 * area), cy / (3 * area)


def about_pivot(points):
    px, py = centroid(points)
    return [(x - px, y - py) for x, y in points]


def extent(points):
    local = about_pivot(points)
    return max(abs(x) for x, _ in local), max(abs(y) for _, y in local)


def svg_points(points, ox, oy):
    return [(ox + x * 100, oy - y * 100) for x, y in points]


def _mark(c, kind, x, y, paint):
    if kind == "ring":
        c.line(circle(x, y, 14), paint, 7)
    elif kind == "dot":
        c.fill(circle(x, y, 11), paint)
    elif kind == "stripe":
        c.line(polyline([(x - 22, y + 12), (x + 22, y - 12)]), paint, 8)
    else:
        c.line(polyline([(x - 14, y - 14), (x + 14, y + 14)]) + polyline([(x + 14, y - 14), (x - 14, y + 14)]), paint, 7)


def _board(c, figure):
    c.solid(rect(6, 6, 1088, 688, 26), PINE, 10)
    c.grain(20, 20, 1060, 660, PINE, spacing=26, opacity=0.3)
    c.solid(rect(40, 40, 1020, 620, 18), light(PINE, 0.2), 5, 3, sunken=True)
    shape = polygon(svg_points(FIGURES[figure]["outline"], 550, 350))
    c.solid(shape, dark(WALNUT, 0.2), 8, 4, sunken=True)
    for x, y in ((70, 70), (1030, 70), (70, 630), (1030, 630)):
        c.screw(x, y, 10, STEEL)


@picture("puzzles/tangram/board.svg", 1100, 700)
def house_board(c):
    _board(c, "tangram")


@picture("puzzles/tangram_turning/board.svg", 1100, 700)
def boat_board(c):
    _board(c, "tangram_turning")
    # The mast that the sails hang on, and a wave under the hull.
    c.tube(polyline(svg_points([(2.3, -0.62), (2.3, 2.3)], 550, 350)), WALNUT, 8)
    c.line("M" + " ".join(f"{550 + x * 100:.0f},{350 + 170 + (10 if i % 2 else 0):.0f}"
                          for i, x in enumerate(v / 10 for v in range(-4, 52, 4))), light(TEAL), 6)


def _piece(c, paint, mark, points):
    w, h = c.width / 2, c.height / 2
    shape = polygon(svg_points(about_pivot(points), w, h))
    c.cast(shape, 6, 0.25)
    c.solid(shape, paint, 10)
    c.grain(w - 40, h - 8, 80, 16, paint, spacing=16, opacity=0.25)
    _mark(c, mark, w, h, dark(paint, 0.45))


def _register(figure, name, paint, mark, points):
    ex, ey = extent(points)
    size = (round(ex * 200) + 24, round(ey * 200) + 24)

    @picture(f"puzzles/{figure}/{name}.svg", *size)
    def draw(c):
        _piece(c, paint, mark, points)


for _figure, _data in FIGURES.items():
    for _name, _paint, _mark_kind, _points in _data["pieces"]:
        _register(_figure, _name, _paint, _mark_kind, _points)


if __name__ == "__main__":
    # The numbers that the boards' JSON takes: each piece's spot, and its collider a little inside it.
    for figure, data in FIGURES.items():
        print(figure)
        for name, _, _, points in data["pieces"]:
            px, py = centroid(points)
            inner = [[round(x * 0.95, 3), round(y * 0.95, 3)] for x, y in about_pivot(points)]
            print(f'  {name}: "spot": [{px:.3f}, {py:.3f}], "outline": {inner}')
