"""The clockmaker's sanctum at the top of the house: walnut panelling trimmed in brass, wall cases
where clock movements tick behind glass, a ceiling painted with stars, and a parquet floor with a
brass compass rose let into it. Its rooms each have a backdrop of their own, built on `skin`; this
module also draws the sanctum's door and its furniture: the regulator with its pendulum, the
glazed movement case and the clockmaker's bench."""

from kit import *
from pictures import doors, wings

WALNUT_DEEP, WALNUT_PALE = "#5a3620", "#8c5a36"
SANCTUM_BRASS = "#c99a3e"
CEILING, CEILING_DEEP = "#1f2a4e", "#141b36"
PARQUET = "#9a6a40"
CASE_GLASS = "#cfe4e8"
DADO = 700
CORNICE = 250


def restart_button(c):
    """The brass button, with a turning arrow, that starts a sanctum puzzle over: 140 by 140."""
    c.shadow(72, 128, 52, 9)
    c.solid(circle(70, 68, 56), BRASS, 8)
    c.line(circle(70, 68, 44), dark(BRASS, 0.3), 3)
    c.tube("M98 50A34 34 0 1 0 104 80", dark(BRASS, 0.55), 10, 0)
    c.fill("M86 32L112 44L96 66Z", dark(BRASS, 0.55))


def stars(c, top, bottom, count):
    """Gilt stars and sparks painted on the ceiling's blue."""
    spots = [(c.random.uniform(0, wings.WIDTH), c.random.uniform(top, bottom)) for _ in range(count)]
    c.fill(wings.stamp(wings.SPARKLE, spots[: count // 2]), GOLD, 0.6)
    for x, y in spots[count // 2:]:
        c.fill(star(x, y, c.random.uniform(5, 10)), GOLD, 0.45)


def movement(c, x, y, scale=1, turn=0):
    """A clock movement: two plates, a train of wheels and a balance."""
    with c.at(x, y, turn, scale):
        c.solid(rect(-70, -80, 140, 160, 14), dark(SANCTUM_BRASS, 0.2), 4, 2.5)
        wings.gear_train(c, -34, -34, (34, 22, 28, 16), INK, 30)
        c.line(circle(30, 44, 24), SANCTUM_BRASS, 4)
        c.line("M6 44H54M30 20V68", SANCTUM_BRASS, 2)
        for u, v in ((-58, -68), (58, -68), (-58, 68), (58, 68)):
            c.screw(u, v, 5)


def glazed_bay(c, x, top=CORNICE + 60, width=380, height=DADO - CORNICE - 100, seed=0):
    """A bay of the wall cases: a walnut frame, movements on a shelf, and glass in front."""
    wings.block(c, rect(x, top, width, height, 6), WALNUT_DEEP, 6)
    c.fill(rect(x + 18, top + 18, width - 36, height - 36, 3), "#2a1b12")
    shelf = top + height * 0.58
    wings.block(c, rect(x + 18, shelf, width - 36, 14), WALNUT_PALE, 3)
    for k in range(2):
        movement(c, x + width * (0.3 + 0.4 * k), shelf - 86, 0.8, (seed + k) % 3 * 6 - 6)
    movement(c, x + width / 2, top + height - 70, 0.55, seed % 2 * 10)
    c.fill(rect(x + 18, top + 18, width - 36, height - 36, 3), CASE_GLASS, 0.14)
    c.line(f"M{x + 40} {top + 80}l60-52M{x + 40} {top + 120}l40-34", WHITE, 5, 0.35)
    c.line(rect(x + 18, top + 18, width - 36, height - 36, 3), SANCTUM_BRASS, 4)


def compass_rose(c, x=1500, depth=0.55):
    """The brass rose let into the parquet, seen in perspective."""
    cx, cy = wings.ground(x, depth)
    squash = 0.26
    c.fill(ellipse(cx, cy, 330, 330 * squash), dark(PARQUET, 0.35))
    c.line(ellipse(cx, cy, 320, 320 * squash), SANCTUM_BRASS, 10)
    c.line(ellipse(cx, cy, 280, 280 * squash), SANCTUM_BRASS, 3)
    for angle in range(0, 360, 45):
        long = angle % 90 == 0
        reach = 300 if long else 190
        tip = (cx + reach * math.cos(math.radians(angle)), cy + reach * squash * math.sin(math.radians(angle)))
        side = 34 if long else 22
        left = (cx + side * math.cos(math.radians(angle - 90)), cy + side * squash * math.sin(math.radians(angle - 90)))
        right = (cx + side * math.cos(math.radians(angle + 90)), cy + side * squash * math.sin(math.radians(angle + 90)))
        c.flat(polygon([left, tip, (cx, cy)]), light(SANCTUM_BRASS, 0.15), 2, dark(SANCTUM_BRASS, 0.5))
        c.flat(polygon([(cx, cy), tip, right]), dark(SANCTUM_BRASS, 0.18), 2, dark(SANCTUM_BRASS, 0.5))
    c.fill(ellipse(cx, cy, 22, 22 * squash * 1.6), GOLD)


def skin(c):
    # The painted ceiling and its walnut cornice.
    c.fill(rect(0, 0, wings.WIDTH, CORNICE), c.linear(0, 0, 0, CORNICE, CEILING_DEEP, CEILING))
    stars(c, 10, CORNICE - 30, 110)
    wings.moulding(c, CORNICE - 14, WALNUT_DEEP, 26, 12)
    c.line("".join(f"M{x} {CORNICE + 12}v10" for x in range(0, wings.WIDTH, 24)), SANCTUM_BRASS, 3, 0.8)
    # Walnut boards between the cases.
    c.fill(rect(0, CORNICE + 24, wings.WIDTH, DADO - CORNICE - 24), WALNUT_PALE)
    c.grain(0, CORNICE + 24, wings.WIDTH, DADO - CORNICE - 24, WALNUT_PALE, vertical=True, spacing=26, opacity=0.3)
    for x in range(0, wings.WIDTH + 1, 250):
        wings.block(c, rect(x - 14, CORNICE + 24, 28, DADO - CORNICE - 24), WALNUT_DEEP, 4)
        c.rivet(x, CORNICE + 60, 5, SANCTUM_BRASS)
        c.rivet(x, DADO - 30, 5, SANCTUM_BRASS)
    wings.fade(c, CORNICE + 24, CORNICE + 140, 0.35)
    # The dado, a brass rail on it, and the parquet with its rose.
    wings.wainscot(c, DADO, WALNUT_DEEP, 250, SANCTUM_BRASS)
    wings.moulding(c, DADO - 4, SANCTUM_BRASS, 10, shadow=False)
    wings.chevrons(c, PARQUET)
    compass_rose(c)


def regulator(c, x, floor, swing=0):
    """The sanctum's regulator: a tall walnut case, its dial, and a long pendulum behind glass."""
    top = floor - 700
    c.shadow(x, floor, 130, 16)
    wings.block(c, rect(x - 100, top, 200, 700, 10), WALNUT_DEEP, 8)
    c.solid(f"M{x - 112} {top + 20}Q{x} {top - 70} {x + 112} {top + 20}Z", WALNUT_PALE, 6)
    c.solid(circle(x, top + 110, 74), SANCTUM_BRASS, 6)
    c.solid(circle(x, top + 110, 60), CREAM, 3, 2.5)
    for hour in range(12):
        c.line(polyline([polar(x, top + 110, 50, hour * 30), polar(x, top + 110, 57, hour * 30)]), INK, 3)
    c.line(f"M{x} {top + 110}L{x + 26} {top + 84}M{x} {top + 110}L{x} {top + 66}", INK, 4)
    c.fill(rect(x - 70, top + 200, 140, 460, 6), "#23170f")
    with c.at(x, top + 210, swing):
        c.line("M0 0V340", SANCTUM_BRASS, 5)
        c.solid(circle(0, 360, 34), SANCTUM_BRASS, 5)
    c.fill(rect(x - 70, top + 200, 140, 460, 6), CASE_GLASS, 0.12)
    c.line(rect(x - 70, top + 200, 140, 460, 6), SANCTUM_BRASS, 4)
    c.shine(f"M{x - 56} {top + 260}l40-36", 5, 0.4)


def bench(c, x, floor, width=560):
    """The clockmaker's bench: a walnut top on a drawered body, with a brass rail at its back."""
    top = floor - 260
    c.shadow(x, floor, width * 0.55, 20)
    wings.block(c, rect(x - width / 2 + 20, top + 30, width - 40, 230, 6), WALNUT_DEEP, 6)
    for k in range(3):
        u = x - width / 2 + 40 + k * (width - 80) / 3
        c.solid(rect(u + 6, top + 50, (width - 80) / 3 - 12, 80, 4), WALNUT_PALE, 4, 3, sunken=True)
        c.solid(circle(u + (width - 80) / 6, top + 90, 8), SANCTUM_BRASS, outline=2.5)
    wings.block(c, rect(x - width / 2, top, width, 34, 6), WALNUT_PALE, 6)
    c.tube(f"M{x - width / 2 + 14} {top - 40}H{x + width / 2 - 14}", SANCTUM_BRASS, 8, 2.5)
    for u in (x - width / 2 + 20, x + width / 2 - 20):
        c.tube(f"M{u} {top - 40}V{top}", SANCTUM_BRASS, 8, 2.5)


@doors.frame("sanctum")
def sanctum_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(doors.ROUND, 14)
    doors.way_out(c, doors.ROUND)
    doors.threshold(c, SANCTUM_BRASS)
    c.solid("M40 740V240A200 200 0 0 1 440 240V740H400V280A160 160 0 0 0 80 280V740Z", WALNUT_DEEP, 8)
    c.line("M60 740V244A180 180 0 0 1 420 244V740", SANCTUM_BRASS, 4)
    # A little dial over the arch, its hands at the hour the house was built.
    c.solid(circle(240, 58, 46), SANCTUM_BRASS, 5)
    c.solid(circle(240, 58, 34), CREAM, 3, 2)
    c.line("M240 58L258 46M240 58V32", INK, 4)
    for u in (60, 420):
        c.solid(rect(u - 24, 700, 48, 40, 4), SANCTUM_BRASS, 4)


@doors.leaf("sanctum")
def sanctum_leaf(c):
    shape = arch(0, 0, 320, 620)
    c.solid(shape, WALNUT_PALE, 9)
    c.grain(10, 10, 300, 600, WALNUT_PALE, vertical=True, opacity=0.35)
    c.solid(arch(44, 50, 232, 200), WALNUT_DEEP, 6, 3, sunken=True)
    c.fill(stars_path(), GOLD, 0.8)
    c.solid(rect(44, 300, 232, 270, 10), WALNUT_DEEP, 6, 3, sunken=True)
    c.gear(160, 434, 80, 14, SANCTUM_BRASS, 0, 6)
    doors.ironmongery(c, BRASS, (110, 520))


def stars_path():
    return "".join(star(x, y, r) for x, y, r in ((110, 150, 16), (200, 120, 12), (160, 200, 10), (230, 190, 8), (90, 210, 7)))
