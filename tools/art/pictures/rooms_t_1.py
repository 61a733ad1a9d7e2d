"""What only room t_1 has: the sanctum's antechamber, with the regulator, the three little wall
clocks that stopped, the painted dial that gives each quarter of the hour its sign, the cabinet
with its plaque lock, and the ball jig on the clockmaker's bench."""

from kit import *
from pictures import wings, wing_t

# Which sign each quarter of the painted dial bears, from twelve o'clock round.
QUARTERS = ("sun", "moon", "star", "heart")
# Where the wound clocks' hands stop, left to right, in hours: star, heart and moon.
HOURS = (6, 9, 3)
SIGN_COLOURS = {"sun": GOLD, "moon": SILVER, "star": "#f2e2a0", "heart": ROSE}


@picture("rooms/t_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "t")
    wing_t.glazed_bay(c, 2310, seed=1)
    wing_t.glazed_bay(c, 2740, width=240, seed=2)
    wing_t.bench(c, *wings.px(3, -3.1), 620)
    # The bracket shelf under the little clocks.
    x, y = wings.px(-3.5, 1.05)
    wings.block(c, rect(x - 330, y, 660, 24), wing_t.WALNUT_DEEP, 5)
    for dx in (-280, 280):
        c.solid(f"M{x + dx - 10} {y + 24}h20l-8 70h-4Z", wing_t.WALNUT_DEEP, outline=3)


def regulator_picture(c, open_):
    wing_t.regulator(c, 140, 770, 0 if open_ else 6)
    if open_:
        # The glass door swung out to the right, and the key on its hook inside.
        c.fill(rect(70, 270, 140, 460, 6), "#1a110b")
        c.line("M140 280V620", wing_t.SANCTUM_BRASS, 5)
        c.solid(circle(140, 640, 34), wing_t.SANCTUM_BRASS, 5)
        c.solid("M210 270L268 300V700L210 730Z", wing_t.WALNUT_DEEP, 5)
        c.fill("M220 290L258 310V690L220 710Z", wing_t.CASE_GLASS, 0.3)
        c.solid(circle(100, 330, 7), wing_t.SANCTUM_BRASS, outline=2.5)


@picture("rooms/t_1/regulator.svg", 280, 780)
def regulator(c):
    regulator_picture(c, False)


@picture("rooms/t_1/regulator_open.svg", 280, 780)
def regulator_open(c):
    regulator_picture(c, True)


def little_clock(c, x, y, hour, wound):
    """A drop-dial wall clock: a walnut bezel, a plain dial with twelve ticks, one hand."""
    c.cast(circle(x, y, 86), 8)
    c.solid(f"M{x - 40} {y + 60}L{x} {y + 130}L{x + 40} {y + 60}Z", wing_t.WALNUT_PALE, 5)
    c.solid(circle(x, y, 86), wing_t.WALNUT_DEEP, 7)
    c.solid(circle(x, y, 70), CREAM, 3, 3)
    for tick in range(12):
        long = tick % 3 == 0
        c.line(polyline([polar(x, y, 54 if long else 60, tick * 30), polar(x, y, 66, tick * 30)]), INK, 5 if long else 3)
    angle = hour * 30 - 90
    c.tube(polyline([(x, y), polar(x, y, 50, angle)]), INK, 7, 0)
    c.fill(polygon([polar(x, y, 60, angle), polar(x, y, 44, angle - 9), polar(x, y, 44, angle + 9)]), INK)
    c.solid(circle(x, y, 8), wing_t.SANCTUM_BRASS, outline=2.5)
    # The little window of the pendulum, still or on the swing.
    c.solid(rect(x - 18, y + 80, 36, 30, 4), "#23170f", outline=3)
    c.fill(circle(x + (8 if wound else 0), y + 100, 8), wing_t.SANCTUM_BRASS)


def clocks_picture(c, wound):
    for k, x in enumerate((110, 320, 530)):
        little_clock(c, x, 110, HOURS[k] if wound else 12, wound)


@picture("rooms/t_1/clocks.svg", 640, 260)
def clocks(c):
    clocks_picture(c, False)


@picture("rooms/t_1/clocks_wound.svg", 640, 260)
def clocks_wound(c):
    clocks_picture(c, True)


@picture("rooms/t_1/chart.svg", 300, 300)
def chart(c):
    """The painted dial: a sign at each quarter, twelve, three, six and nine."""
    c.cast(circle(150, 150, 136), 10)
    c.solid(circle(150, 150, 136), wing_t.SANCTUM_BRASS, 8)
    c.solid(circle(150, 150, 116), wing_t.CEILING, 3, 3)
    c.fill(wings.stamp(wings.SPARKLE, [(100, 110), (200, 190), (190, 96), (108, 196)]), GOLD, 0.4)
    for tick in range(12):
        c.line(polyline([polar(150, 150, 98, tick * 30), polar(150, 150, 110, tick * 30)]), CREAM, 3, 0.8)
    for k, sign in enumerate(QUARTERS):
        x, y = polar(150, 150, 70, k * 90 - 90)
        c.symbol(sign, x, y, 40, SIGN_COLOURS[sign], 3)
    c.solid(circle(150, 150, 10), GOLD, outline=2.5)


def cabinet_picture(c, open_):
    c.cast(rect(20, 20, 260, 320, 10), 10)
    c.solid(rect(20, 20, 260, 320, 10), wing_t.WALNUT_DEEP, 8)
    c.solid(f"M10 30Q150 -14 290 30V44H10Z", wing_t.WALNUT_PALE, 5)
    if open_:
        c.fill(rect(40, 50, 220, 270, 4), "#1a110b")
        wings.block(c, rect(40, 230, 220, 14), wing_t.WALNUT_PALE, 3)
        c.solid("M20 40L-2 60V320L20 340Z", wing_t.WALNUT_PALE, 4)
        return
    c.solid(rect(40, 50, 220, 270, 6), wing_t.WALNUT_PALE, 5, 3)
    c.solid(rect(60, 110, 180, 90, 8), wing_t.SANCTUM_BRASS, 5)
    for x in (90, 150, 210):
        c.solid(rect(x - 22, 124, 44, 62, 5), CREAM, outline=3, sunken=True)
        c.symbol("sun", x, 155, 30, GOLD, 2)
    c.solid(rect(136, 240, 28, 44, 6), wing_t.SANCTUM_BRASS, outline=3)
    c.fill(circle(150, 256, 6), INK)


@picture("rooms/t_1/cabinet.svg", 300, 360)
def cabinet(c):
    cabinet_picture(c, False)


@picture("rooms/t_1/cabinet_open.svg", 300, 360)
def cabinet_open(c):
    cabinet_picture(c, True)


@picture("rooms/t_1/bearings.svg", 140, 110)
def bearings(c):
    """A round tin of steel balls, its lid off."""
    c.shadow(70, 100, 56, 8)
    c.solid("M14 40V86Q70 112 126 86V40Z", STEEL, 5)
    c.solid(ellipse(70, 40, 56, 18), dark(STEEL, 0.3), outline=3)
    for x, y in ((46, 38), (66, 34), (86, 38), (56, 44), (78, 44), (98, 42)):
        c.fill(circle(x, y, 9), c.radial(x - 3, y - 3, 11, WHITE, SILVER, dark(STEEL, 0.3)))
        c.line(circle(x, y, 9), INK, 2)
    c.line("M24 66Q70 86 116 66", light(STEEL, 0.3), 3, 0.6)


def jig_picture(c, balls, drawer_open):
    """The ball jig on the bench top, seen from the front: a brass plate in a walnut frame."""
    c.shadow(180, 150, 170, 12)
    if drawer_open:
        c.solid(rect(110, 110, 140, 44, 4), wing_t.WALNUT_PALE, 4)
        c.fill(rect(120, 114, 120, 16), "#1a110b")
    c.solid("M20 110L60 30H300L340 110Z", wing_t.WALNUT_DEEP, 6)
    c.solid("M44 100L74 40H286L316 100Z", "#d2a04a", 4)
    spots = [(x, y) for x in range(5) for y in range(5) if not (x in (0, 4) and y in (0, 4))]
    filled = {(0, 3), (1, 0), (2, 0), (2, 3), (3, 0), (3, 1), (4, 1), (4, 2)} if balls == "start" else set()
    if balls == "one":
        filled = {(2, 2)}
    for x, y in spots:
        u = 180 + (x - 2) * (34 + y * 4)
        v = 50 + y * 11
        c.fill(ellipse(u, v, 9, 4), dark("#d2a04a", 0.6))
        if (x, y) in filled:
            c.fill(circle(u, v - 3, 7), c.radial(u - 2, v - 5, 9, WHITE, SILVER, dark(STEEL, 0.3)))
            c.line(circle(u, v - 3, 7), INK, 1.5)
    c.solid(rect(20, 110, 320, 22, 4), wing_t.WALNUT_PALE, 4)
    c.solid(rect(166, 114, 28, 12, 4), wing_t.SANCTUM_BRASS, outline=2)


@picture("rooms/t_1/jig.svg", 360, 160)
def jig(c):
    jig_picture(c, "none", False)


@picture("rooms/t_1/jig_full.svg", 360, 160)
def jig_full(c):
    jig_picture(c, "start", False)


@picture("rooms/t_1/jig_solved.svg", 360, 160)
def jig_solved(c):
    jig_picture(c, "one", True)


@picture("rooms/t_1/plaque_panel.svg", 1100, 700)
def plaque_panel(c):
    """The cabinet's walnut door close to, with the brass recess of its three plaques."""
    c.solid(rect(4, 4, 1092, 692, 20), wing_t.WALNUT_DEEP, 10)
    c.solid(rect(40, 40, 1020, 620, 14), wing_t.WALNUT_PALE, 5, 3)
    c.solid(rect(190, 60, 720, 420, 20), wing_t.SANCTUM_BRASS, 6, 3)
    c.solid(rect(214, 84, 672, 372, 14), dark(wing_t.WALNUT_DEEP, 0.2), 4, sunken=True)
    c.solid(rect(520, 560, 60, 70, 10), wing_t.SANCTUM_BRASS, outline=3)
    c.fill(circle(550, 586, 9), INK)
