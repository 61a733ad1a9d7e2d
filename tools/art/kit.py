"""The drawing kit behind every picture in the game.

    @picture("props/crate.svg", 200, 180)
    def crate(c):
        c.shadow(100, 165, 95, 12)
        c.solid(rect(20, 20, 160, 145, 8), OAK)
        c.grain(30, 30, 140, 125, OAK)
        c.text("12", 100, 92, 60)

Units are SVG pixels (100 to a world unit), y points down, angles are degrees clockwise from
three o'clock, and light falls from the upper left. The game's rasteriser knows no text, clipping,
masks, patterns or filters, so lettering and shading are worked out here as plain paths.
"""

import math
import random
import re
from contextlib import contextmanager

INK = "#3b2a22"
WHITE, CREAM, PARCHMENT, LINEN = "#fffaf0", "#f6e9cb", "#ecd5a3", "#ddd0b8"
PINE, OAK, WALNUT, MAHOGANY, EBONY = "#d9a866", "#b57a43", "#80502f", "#86402e", "#4a3530"
GOLD, BRASS, COPPER = "#f4c64e", "#d9a441", "#c8733f"
SILVER, STEEL, IRON, STONE = "#d3d8dc", "#9aa5ad", "#5a5f69", "#b3a794"
RED, BRICK, ORANGE, OCHRE, YELLOW = "#c4453a", "#ad5f45", "#e8873a", "#dba856", "#f6d860"
GREEN, SAGE, FOREST, TEAL = "#6a9f4c", "#9db58c", "#2f5a48", "#3c8c88"
GLASS, SKY, BLUE, MIDNIGHT = "#cfe9ea", "#9fd0e6", "#4678b0", "#26335c"
PLUM, ROSE, LEATHER, LAMPLIGHT = "#6e3a5e", "#dc9098", "#94532f", "#ffe6a3"

OUTLINE = 4
PICTURES = {}


def picture(path, width, height, **arguments):
    """Registers draw(canvas, **arguments) as content/<path>. Stack it to draw variants."""

    def register(draw):
        if path in PICTURES:
            raise ValueError(f"{path} is drawn twice")

        def render():
            canvas = Canvas(width, height, seed=path)
            draw(canvas, **arguments)
            return canvas.svg()

        PICTURES[path] = render
        return draw

    return register


def mix(a, b, t):
    pairs = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(p + (q - p) * t):02x}" for p, q in pairs)


def dark(colour, t=0.25):
    return mix(colour, "#2c1622", t)


def light(colour, t=0.3):
    return mix(colour, "#fff8e0", t)


def polar(x, y, radius, angle):
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def _number(value, places=1):
    return f"{round(value, places) + 0:g}"


def _pairs(points):
    return " ".join(f"{_number(x)} {_number(y)}" for x, y in points)


# Shapes are SVG path data: write them by hand or with these, and join them with +.


def polyline(points):
    points = list(points)
    return f"M{_pairs(points[:1])}L{_pairs(points[1:])}"


def polygon(points):
    return polyline(points) + "Z"


def rect(x, y, w, h, radius=0):
    if not radius:
        return f"M{_pairs([(x, y)])}h{_number(w)}v{_number(h)}h{_number(-w)}Z"
    r = min(radius, w / 2, h / 2)
    across, down, turn = w - 2 * r, h - 2 * r, f"a{r:g} {r:g} 0 0 1 "
    return (
        f"M{_pairs([(x + r, y)])}h{across:g}{turn}{r:g} {r:g}v{down:g}{turn}{-r:g} {r:g}"
        f"h{-across:g}{turn}{-r:g} {-r:g}v{-down:g}{turn}{r:g} {-r:g}Z"
    )


def ellipse(x, y, rx, ry):
    half = f"A{_pairs([(rx, ry)])} 0 0 1 "
    left, right = _pairs([(x - rx, y)]), _pairs([(x + rx, y)])
    return f"M{left}{half}{right}{half}{left}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    a, b = _pairs([polar(x, y, radius, start)]), _pairs([polar(x, y, radius, end)])
    return f"M{a}A{radius:g} {radius:g} 0 {int(abs(end - start) > 180)} {int(end > start)} {b}"


def arch(x, y, w, h, rise=None):
    """A rectangle whose top is half an ellipse."""
    rise = rise or w / 2
    return f"M{x:g} {y + h:g}V{y + rise:g}A{w / 2:g} {rise:g} 0 0 1 {x + w:g} {y + rise:g}V{y + h:g}Z"


def star(x, y, radius, points=5, waist=0.45):
    radii = [radius, radius * waist] * points
    return polygon(polar(x, y, r, 180 * i / points - 90) for i, r in enumerate(radii))


def cog(x, y, radius, teeth, turn=0):
    pitch, root = 360 / teeth, radius * (1 - min(0.26, 2.3 / teeth))
    tooth = ((root, -0.29), (radius, -0.16), (radius, 0.16), (root, 0.29))
    return polygon(polar(x, y, r, turn + (i + t) * pitch) for i in range(teeth) for r, t in tooth)


def _arc_points(start, rx, ry, _rotation, large, sweep, *end):
    dx, dy = (start[0] - end[0]) / 2 / rx, (start[1] - end[1]) / 2 / ry
    reach = math.hypot(dx, dy)
    if reach == 0:
        return []
    if reach > 1:
        rx, ry, dx, dy, reach = rx * reach, ry * reach, dx / reach, dy / reach, 1
    k = math.sqrt(1 - reach**2) / reach * (-1 if large == sweep else 1)
    ux, uy = k * dy, -k * dx
    cx, cy = (start[0] + end[0]) / 2 + ux * rx, (start[1] + end[1]) / 2 + uy * ry
    first = math.atan2(dy - uy, dx - ux)
    span = (math.atan2(-dy - uy, -dx - ux) - first) % math.tau - (0 if sweep else math.tau)
    steps = max(2, round(abs(span) * math.sqrt(max(rx, ry)) * 0.8))
    angles = (first + span * i / steps for i in range(1, steps + 1))
    return [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in angles]


def _curve_points(controls):
    def at(t, ps=controls):
        while len(ps) > 1:
            ps = [(a + (c - a) * t, b + (d - b) * t) for (a, b), (c, d) in zip(ps, ps[1:])]
        return ps[0]

    steps = max(3, round(math.sqrt(sum(map(math.dist, controls, controls[1:]))) * 0.8))
    return [at(i / steps) for i in range(1, steps + 1)]


def flatten(shape):
    """The shape as one list of points per subpath. Arcs must be unrotated."""
    arity = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7)
    loops, here, handle = [], (0, 0), (0, 0)
    for letter, text in re.findall(r"([A-DF-Za-df-z])([^A-DF-Za-df-z]*)", shape):
        command = letter.upper()
        if command == "Z":
            here = loops[-1][0]
            continue
        numbers = [float(n) for n in re.findall(r"-?(?:\d*\.\d+|\d+)(?:e-?\d+)?", text)]
        for i in range(0, len(numbers), arity[command]):
            v = numbers[i : i + arity[command]]
            ox, oy = here if letter.islower() else (0, 0)
            points = [(ox + x, oy + y) for x, y in zip(v[::2], v[1::2])]
            if command == "M" and i == 0:
                loops.append([])
            elif command in "HV":
                points = [(ox + v[0], here[1]) if command == "H" else (here[0], oy + v[0])]
            elif command == "A":
                points = _arc_points(here, *v[:5], ox + v[5], oy + v[6])
            elif command in "ST":
                points.insert(0, (2 * here[0] - handle[0], 2 * here[1] - handle[1]))
            loops[-1] += _curve_points([here] + points) if command in "CSQT" else points
            here = loops[-1][-1]
            handle = points[-2] if command in "CSQT" else here
    return loops


def _rim(points, depth, side):
    """The band inside a loop along its edges that face the lower right (side 1) or upper left."""
    points = [p for p, q in zip(points, points[1:] + points[:1]) if math.dist(p, q) > 0.05]
    edges = list(zip(points, points[1:] + points[:1]))
    if len(edges) < 3:
        return ""
    winding = math.copysign(1, sum(p[0] * q[1] - q[0] * p[1] for p, q in edges))
    normals = [
        (winding * (q[1] - p[1]) / math.dist(p, q), winding * (p[0] - q[0]) / math.dist(p, q))
        for p, q in edges
    ]
    depths = [depth * max(0, side * (0.7 * nx + 0.7 * ny)) for nx, ny in normals]

    def inner(i):
        (ax, ay), (bx, by), a, b = normals[i - 1], normals[i], depths[i - 1], depths[i]
        det = ax * by - ay * bx
        if abs(det) < 0.6:
            dx, dy = (ax * a + bx * b) / 2, (ay * a + by * b) / 2
        else:
            dx, dy = (a * by - b * ay) / det, (b * ax - a * bx) / det
        return points[i][0] - dx, points[i][1] - dy

    bands, count = "", len(points)
    for first in range(count):
        if depths[first] and not depths[first - 1]:
            run = [first]
            while depths[run[-1]]:
                run.append((run[-1] + 1) % count)
            bands += polygon([points[i] for i in run] + [inner(i) for i in reversed(run)])
    return bands


# Strokes on a grid 6 wide and 10 high.
_O = "M3 0C-1 0 -1 10 3 10C7 10 7 0 3 0Z"
_P = "M0 10V0H3C7 0 7 5.5 3 5.5H0"
GLYPHS = {
    "0": "M3 0C-.4 0 -.4 10 3 10C6.4 10 6.4 0 3 0Z",
    "1": "M1 2L3.3 0V10M1 10H5.5",
    "2": "M.4 2.3C.8 -1 6 -.7 5.6 3C5.3 5 2 7 .3 10H5.8",
    "3": "M.6 1.2C3 -1.6 8.4 2.6 2.6 4.7C8.6 5.4 4.6 12.6 .3 8.8",
    "4": "M4.5 10V0L0 7H6",
    "5": "M5.3 0H1.2L.7 4.4C7.6 1.6 7.4 13 .3 9",
    "6": "M5 .4C-1 -2 -1 10 3 10C6.6 10 6.6 4 3.2 4Q1 4 .4 6.4",
    "7": "M.2 0H5.8Q3 4.5 2.2 10",
    "8": "M3 4.5C0 4 0 0 3 0S6 4 3 4.5C-.7 5 -.7 10 3 10S6.7 5 3 4.5Z",
    "9": "M1 9.6C7 12 7 0 3 0C-.6 0 -.6 6 2.8 6Q5 6 5.6 3.6",
    "A": "M0 10L3 0L6 10M1 7H5",
    "B": "M0 10V0H2.6C6.2 0 6.2 4.6 2.6 4.6H0H3C7 4.6 7 10 3 10Z",
    "C": "M5.8 1.2C-2 -4 -2 14 5.8 8.8",
    "D": "M0 0V10H2C7.4 10 7.4 0 2 0Z",
    "E": "M5.6 0H.4V10H5.6M.4 4.8H4.5",
    "F": "M5.6 0H.6V10M.6 4.8H4.5",
    "G": "M5.6 1.1C-2 -4 -2 14 5.8 9V5.6H3.4",
    "H": "M0 0V10M6 0V10M0 5H6",
    "I": "M3 0V10M1.2 0H4.8M1.2 10H4.8",
    "J": "M2.4 0H5V7C5 11 .8 10.6 .4 8",
    "K": "M.3 0V10M5.6 0L.3 6M2 4.3L6 10",
    "L": "M.6 0V10H5.8",
    "M": "M-.3 10V0L3 6.5L6.3 0V10",
    "N": "M0 10V0L6 10V0",
    "O": "M3 0C-1.4 0 -1.4 10 3 10C7.4 10 7.4 0 3 0Z",
    "P": _P,
    "Q": _O + "M3.6 7.4L6.4 10.6",
    "R": _P + "M3 5.5L6 10",
    "S": "M5.4 1C1.6 -2 -2.4 3 3 4.9S4.4 12.2 .3 8.8",
    "T": "M0 0H6M3 0V10",
    "U": "M0 0V6.5C0 11.2 6 11.2 6 6.5V0",
    "V": "M0 0L3 10L6 0",
    "W": "M-.6 0L1.2 10L3 3L4.8 10L6.6 0",
    "X": "M0 0L6 10M6 0L0 10",
    "Y": "M0 0L3 5.5L6 0M3 5.5V10",
    "Z": "M.2 0H5.8L.2 10H5.8",
    "+": "M0 5H6M3 2V8",
    "-": "M.6 5H5.4",
    "=": "M.3 3.4H5.7M.3 6.6H5.7",
    "*": "M.8 2.8L5.2 7.2M5.2 2.8L.8 7.2",
    "/": "M5 0L1 10",
    "<": "M5 1.5L1 5L5 8.5",
    ">": "M1 1.5L5 5L1 8.5",
    "?": "M.6 2C1 -1 6 -.5 5.4 2.8C5 4.6 3 4.6 3 7M3 9.8V10",
    "!": "M3 0V6.6M3 9.8V10",
    ".": "M3 9.8V10",
    ",": "M3.2 9.4L2.4 11.4",
    ":": "M3 2.8V3M3 7.3V7.5",
    "'": "M3.2 0L2.8 2.4",
    " ": "",
}

# Closed shapes that fill a circle of radius 50 about the origin.
SYMBOLS = {
    "circle": circle(0, 0, 42),
    "square": rect(-37, -37, 74, 74, 5),
    "triangle": "M0 -44L46 36H-46Z",
    "diamond": "M0 -50L36 0L0 50L-36 0Z",
    "star": star(0, 3, 52),
    "sun": star(0, 0, 50, 10, 0.64),
    "moon": "M14 -45A46 46 0 1 0 42 24A39 39 0 0 1 14 -45Z",
    "heart": "M0 44C-76 -6 -34 -66 0 -24C34 -66 76 -6 0 44Z",
    "drop": "M0 -50C14 -26 33 -6 33 15A33 33 0 0 1 -33 15C-33 -6 -14 -26 0 -50Z",
    "leaf": "M-38 40C-50 -18 -10 -42 40 -40C44 12 16 48 -38 40Z",
    "cross": "M-14 -44H14V-14H44V14H14V44H-14V14H-44V-14H-14Z",
    "arrow": "M-46 -13H6V-36L48 0L6 36V13H-46Z",
    "bolt": "M14 -50L-32 8H-5L-14 50L32 -10H5Z",
    "crown": "M-38 32L-47 -26L-21 -2L0 -38L21 -2L47 -26L38 32Z",
    "bell": "M0 -46C38 -44 22 10 44 30H11A11 14 0 0 1 -11 30H-44C-22 10 -38 -44 0 -46Z",
    "hourglass": "M-32 -44H32Q30 -14 7 0Q30 14 32 44H-32Q-30 14 -7 0Q-30 -14 -32 -44Z",
    "keyhole": "M-11 2A25 25 0 1 1 11 2L22 46H-22Z",
    "gear": cog(0, 0, 48, 8),
}


class Canvas:
    """One picture, painted back to front. `random` is seeded by its path, so redraws repeat."""

    def __init__(self, width, height, seed=0):
        self.width, self.height = width, height
        self.random = random.Random(seed)
        self.attributes = {}  # of the root element, such as data-border and data-pivot
        self._gradients, self._body = [], []

    def svg(self):
        w, h = self.width, self.height
        extra = "".join(f' {name}="{value}"' for name, value in self.attributes.items())
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"{extra}>'
        )
        defs = ["<defs>", *self._gradients, "</defs>"] if self._gradients else []
        style = '<g fill-rule="evenodd" stroke-linejoin="round" stroke-linecap="round">'
        return "\n".join([head, *defs, style, *self._body, "</g>", "</svg>", ""])

    @contextmanager
    def at(self, x=0, y=0, turn=0, scale=1, flip=False):
        """`with c.at(...)` draws about a moved, turned, scaled (or (sx, sy)) or mirrored origin."""
        sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
        moves = f"translate({_pairs([(x, y)])})"
        if turn:
            moves += f" rotate({_number(turn)})"
        if flip or (sx, sy) != (1, 1):
            moves += f" scale({_number(-sx if flip else sx, 3)} {_number(sy, 3)})"
        self._body.append(f'<g transform="{moves}">')
        yield
        self._body.append("</g>")

    def linear(self, x1, y1, x2, y2, *stops):
        """A paint. Stops are colours, evenly spread, or (offset, colour[, opacity])."""
        return self._gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def radial(self, x, y, radius, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, fx=x, fy=y, r=radius)

    def _gradient(self, tag, stops, **geometry):
        name = f"g{len(self._gradients)}"
        where = " ".join(f'{key}="{_number(value)}"' for key, value in geometry.items())
        text = f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {where}>'
        for i, stop in enumerate(stops):
            offset, colour, *alpha = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            opacity = f' stop-opacity="{alpha[0]:.3g}"' if alpha else ""
            text += f'<stop offset="{offset:.3g}" stop-color="{colour}"{opacity}/>'
        self._gradients.append(f"{text}</{tag}>")
        return f"url(#{name})"

    def _path(self, shape, paint, opacity):
        if shape:
            shape = re.sub(r"(\.\d\d)\d+", r"\1", re.sub(r"[\d.]+e-\d+", "0", shape))
            fade = f' opacity="{opacity:.3g}"' if opacity < 1 else ""
            self._body.append(f'<path d="{shape}" {paint}{fade}/>')

    def fill(self, shape, paint, opacity=1):
        """Flat paint with no outline. Where subpaths overlap they cut holes."""
        self._path(shape, f'fill="{paint}"', opacity)

    def line(self, shape, colour=INK, width=OUTLINE, opacity=1):
        self._path(shape, f'fill="none" stroke="{colour}" stroke-width="{width:.3g}"', opacity)

    def flat(self, shape, paint, outline=OUTLINE, ink=INK):
        """Flat paint with an outline."""
        self._path(shape, f'fill="{paint}" stroke="{ink}" stroke-width="{outline:.3g}"', 1)

    def solid(self, shape, colour, depth=None, outline=OUTLINE, ink=INK, sunken=False):
        """The house style: outlined, shaded at the lower right and lit at the upper left.

        `depth` is the width of the shade; `sunken` makes a recess. Further subpaths are holes.
        """
        loops = flatten(shape)
        if depth is None:
            size = min(max(axis) - min(axis) for axis in zip(*loops[0]))
            depth = min(size * 0.24, 8 + size * 0.05)
        side = -1 if sunken else 1
        self.fill(shape, colour)
        self.fill(_rim(loops[0], depth * 0.4 + outline / 2, -side), light(colour))
        self.fill(_rim(loops[0], depth + outline / 2, side), dark(colour))
        if outline:
            self.line(shape, ink, outline)

    def tube(self, shape, colour, width, outline=OUTLINE, ink=INK):
        """A rounded, outlined stroke: pipes, rods, handles, rope."""
        self.line(shape, ink, width + 2 * outline)
        self.line(shape, dark(colour), width)
        for shift, paint, share in ((0.1, colour, 0.7), (0.18, light(colour, 0.5), 0.2)):
            with self.at(-width * shift, -width * shift):
                self.line(shape, paint, width * share)

    def shine(self, shape, width=4, opacity=0.6):
        self.line(shape, WHITE, width, opacity)

    def glow(self, x, y, rx, ry=None, colour=LAMPLIGHT, opacity=0.5):
        """An ellipse of colour that fades to nothing at its edge."""
        falloff = ((0, 1), (0.3, 0.76), (0.6, 0.3), (0.82, 0.07), (1, 0))
        paint = self.radial(0, 0, rx, *((t, colour, opacity * a) for t, a in falloff))
        with self.at(x, y, scale=(1, (ry or rx) / rx)):
            self.fill(circle(0, 0, rx), paint)

    def shadow(self, x, y, rx, ry, opacity=0.35):
        """The soft shadow under something that stands."""
        for size in (1, 0.88, 0.74):
            self.fill(ellipse(x, y, rx * size, ry * size), "#24140f", opacity / 3)

    def cast(self, shape, distance=8, opacity=0.3):
        """The shadow that a shape throws on the wall behind it. Draw it first."""
        for reach in (1, 0.6):
            with self.at(distance * reach * 0.8, distance * reach):
                self.fill(shape, "#24140f", opacity / 2)

    def gear(self, x, y, radius, teeth=12, colour=BRASS, turn=0, spokes=5, outline=3, ink=INK):
        """A toothed wheel, pierced between its spokes unless `spokes` is 0."""
        shape, rim, hub = cog(x, y, radius, teeth, turn), radius * 0.62, radius * 0.3
        for i in range(spokes):
            a, b = turn + 360 * i / spokes, turn + 360 * (i + 1) / spokes
            inside = _pairs([polar(x, y, hub, b - 15), polar(x, y, hub, a + 15)])
            shape += f"{arc(x, y, rim, a + 7, b - 7)}L{inside}Z"
        self.solid(shape, colour, radius * 0.04, outline, ink)
        self.line(circle(x, y, radius * (0.69 if spokes else 0.55)), dark(colour), outline * 0.6)
        self.solid(circle(x, y, radius * 0.2), light(colour, 0.15), None, outline * 0.8, ink)
        self.fill(circle(x, y, radius * 0.07), ink)

    def screw(self, x, y, radius=8, colour=BRASS, turn=-35):
        self.solid(circle(x, y, radius), colour, outline=min(3, radius * 0.3))
        slot = polyline(polar(x, y, radius * r, turn) for r in (-0.55, 0.55))
        self.line(slot, INK, radius * 0.26)

    def rivet(self, x, y, radius=5, colour=BRASS, ink=INK):
        self.flat(circle(x, y, radius), colour, min(2.5, radius * 0.4), ink)
        self.fill(circle(x - radius * 0.3, y - radius * 0.3, radius * 0.3), light(colour, 0.7))

    def keys_front(self, board, plate, *, fasten, corners=(24, 30, 22), grain=None, shine=True):
        """A lock's front as its close-up shows it behind the keys, 1000 by 590: a board, perhaps of
        wood whose grain runs `grain` (False along, True up), with a plate sunk in it, fastened at
        its corners by `fasten(x, y)` and bare of any mark."""
        front = rect(6, 6, 988, 578, corners[0])
        self.cast(front, 9)
        self.solid(front, board, 10)
        if grain is not None:
            self.grain(20, 20, 960, 550, board, grain, 34)
        self.solid(rect(28, 22, 944, 546, corners[1]), plate, 8)
        self.solid(rect(56, 48, 888, 494, corners[2]), dark(plate, 0.12), 5, 4, sunken=True)
        for x, y in ((42, 36), (958, 36), (42, 554), (958, 554)):
            fasten(x, y)
        if shine:
            self.shine("M90 84Q180 68 280 72", 10, 0.35)

    def grain(self, x, y, w, h, colour, vertical=False, spacing=18, opacity=0.4):
        """Wood grain inside a rectangle of wood of that colour."""
        length, breadth = (h, w) if vertical else (w, h)
        count, strokes, between = max(1, round(breadth / spacing)), "", self.random.uniform
        for row in range(count):
            along, sway = between(0, min(length * 0.3, 120)), breadth / count * 0.3
            while along < length * 0.85:
                run = min(between(0.25, 0.6) * min(length, 600), length - along)
                middle = (row + 0.5) * breadth / count
                offsets = [(along + run * i / 3, middle + between(-sway, sway)) for i in range(4)]
                points = [(x + v, y + u) if vertical else (x + u, y + v) for u, v in offsets]
                strokes += f"M{_pairs(points[:1])}C{_pairs(points[1:])}"
                along += run + between(0.1, 0.3) * min(length, 600)
        self.line(strokes, dark(colour, 0.45), 2, opacity)

    def text(self, string, x, y, size, colour=INK, weight=None, spacing=8.6):
        """Capitals, digits and signs `size` high, centred on (x, y). `weight` is the pen's width."""
        unit = size / 10
        for i, character in enumerate(str(string).upper()):
            left = x + ((i - (len(str(string)) - 1) / 2) * spacing - 3) * unit
            with self.at(left, y - size / 2, scale=unit):
                self.line(GLYPHS[character], colour, weight / unit if weight else 1.4)

    def symbol(self, name, x, y, size, colour=INK, outline=0, turn=0):
        """One of SYMBOLS, `size` across: a silhouette, or shaded if given an outline."""
        with self.at(x, y, turn, size / 100):
            if outline:
                self.solid(SYMBOLS[name], colour, 7, outline * 100 / size)
            else:
                self.fill(SYMBOLS[name], colour)

    def clock(self, x, y, radius, hour, width, minute=True):
        """A plain face with twelve ticks and its hour hand at `hour`, and its minute hand at twelve
        unless `minute` is false; with no hour, the hands stand at twelve. `width` is the pen's."""
        self.solid(circle(x, y, radius), CREAM, width, max(1.5, width * 0.75))
        for i in range(12):
            self.line(polyline([polar(x, y, radius * 0.8, i * 30), polar(x, y, radius * 0.92, i * 30)]), INK, width * 0.75)
        hand = polar(x, y, radius * (0.52 if minute else 0.66), -90 + (hour or 0) * 30)
        hands = f"M{x} {y}V{y - radius * 0.68:.1f}" if minute else ""
        self.line(f"{hands}M{x} {y}L{hand[0]:.1f} {hand[1]:.1f}", INK, width if minute else width * 1.5)
        if not minute:
            self.fill(circle(x, y, width * 1.2), INK)
            self.line(f"M{x} {y - radius * 0.92:.1f}V{y - radius * 0.7:.1f}", INK, width * 1.5)  # twelve, to read it by
