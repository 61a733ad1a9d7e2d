"""The lantern court: a garden diorama in a dark case, a brazier to light it by, a paper screen
before a shrine that keeps a round calendar of twelve places, an urn whose band paints the garden's
plan, with the way from its gate past the four things under its lanterns, and a lacquered box whose
dial stands under four signs.

Draw it with tools/art/draw.py rooms/i_3/ and commit both."""

from kit import *
from pictures import wing_i, wings

# The shrine's calendar sets four signs among its twelve places, counted as a clock's hours from the
# mark at its top; the box's dial is turned to the hour of each of its signs, from the left.
CALENDAR = {"heart": 2, "moon": 4, "star": 7, "sun": 11}
DIAL_ORDER = ("heart", "star", "sun", "moon")
LACQUER, PAPER = "#8c2f2a", "#f1e6c8"
# In the diorama each lantern hangs over a thing of the garden, from the left as the board hangs
# them: star, heart, moon and sun. The urn's plan sets those things elsewhere and walks a way from
# the gate past them, so the lanterns are lit in the order of the way: sun, heart, moon, star.
UNDER_LANTERNS = ("rock", "pine", "pond", "bridge")
# Each thing's place on the plan (in the close-up band's pixels), and the way from the gate, which
# crosses itself once between the pine and the pond and runs straight over the crossing.
PLAN = {"bridge": (668, 118), "pine": (420, 132), "pond": (300, 292), "rock": (628, 300)}
GATE = (74, 206)
WAY = ("M96 206C200 190 300 230 420 206S560 190 600 170C640 150 630 140 650 128",
       "M686 112C720 80 600 60 520 84S440 100 420 140",
       "M412 150C380 210 360 230 320 262",
       "M330 300C420 340 520 330 596 304")
SHRINE = (3.1, 0.9)  # the middle of the shrine's alcove, behind the screen


@picture("rooms/i_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_i.skin(c)
    # The shrine's alcove, with its calendar, which the paper screen hides.
    x, y = wings.px(*SHRINE)
    c.solid(rect(x - 240, y - 260, 480, 520, 8), dark(WALNUT, 0.2), 8)
    c.fill(rect(x - 210, y - 230, 420, 460), "#3a2a24")
    cx, cy, ring = x, y - 96, 124
    c.solid(circle(cx, cy, ring + 36), PAPER, 6)
    c.line(circle(cx, cy, ring + 24), LACQUER, 3)
    c.solid(f"M{cx - 14} {cy - ring - 58}H{cx + 14}L{cx} {cy - ring - 34}Z", GOLD, outline=2.5)
    places = {hour: sign for sign, hour in CALENDAR.items()}
    for hour in range(1, 13):
        u, v = polar(cx, cy, ring, hour * 30 - 90)  # 12 at the top, as on a clock
        if hour in places:
            c.symbol(places[hour], u, v, 40, dark(LACQUER, 0.1))
        else:
            c.fill(circle(u, v, 7), INK)
    c.solid(circle(cx, cy, 26), LACQUER, outline=3)
    wing_i.daylight(c)


@picture("rooms/i_3/screen.svg", 500, 540)
def screen(c):
    """The paper screen that closes the alcove."""
    c.solid(rect(10, 10, 480, 520, 4), WALNUT, 6)
    for x in (20, 255):
        c.flat(rect(x, 20, 225, 500), PAPER, 3)
        c.line("".join(f"M{x} {y}h225" for y in range(95, 520, 75)) + "".join(f"M{x + u} 20V520" for u in (75, 150)), WALNUT, 4)
    c.fill(ellipse(250, 270, 160, 120), LAMPLIGHT, 0.15)


@picture("rooms/i_3/brazier.svg", 200, 260, lit=False)
@picture("rooms/i_3/brazier_lit.svg", 200, 260, lit=True)
def brazier(c, lit):
    c.shadow(100, 250, 70, 8)
    c.tube("M60 246L80 150M140 246L120 150M100 246V150", IRON, 10, 3)
    c.solid("M30 110Q100 180 170 110Z", IRON, 6)
    c.solid(ellipse(100, 110, 70, 14), dark(IRON, 0.3), outline=3)
    if lit:
        c.glow(100, 70, 110, 90, LAMPLIGHT, 0.7)
        c.solid("M60 110Q50 60 80 40Q80 70 100 20Q120 70 124 44Q150 70 140 110Z", ORANGE, outline=3)
        c.fill("M80 110Q76 80 96 62Q100 86 112 70Q124 92 120 110Z", YELLOW)
    else:
        c.fill("M50 108Q100 90 150 108Z", "#4a3a34")


def diorama(c, lit, done):
    c.shadow(200, 290, 180, 10)
    c.solid(rect(20, 200, 360, 90, 8), LACQUER, 7)
    c.solid(rect(30, 20, 340, 190, 6), "#1e2430" if not lit else "#3c4f60", 5)
    c.fill(rect(40, 150, 320, 50), "#2f5a48" if lit else "#1a2a24")
    if lit:
        c.glow(200, 110, 170, 80, LAMPLIGHT, 0.25)
    for i, x in enumerate((90, 160, 240, 310)):
        c.line(f"M{x} 30V60", INK, 2)
        c.solid(ellipse(x, 78, 16, 20), ORANGE if done else (dark(PAPER, 0.3) if lit else "#4a4a50"), outline=2.5)
        if done:
            c.glow(x, 78, 30, 30, LAMPLIGHT, 0.8)
    c.line(rect(30, 20, 340, 190, 6), wing_i.GILT_RAIL, 5)
    c.shine("M60 40L110 30M60 80L150 30", 5, 0.35)


picture("rooms/i_3/diorama.svg", 400, 300, lit=False, done=False)(diorama)
picture("rooms/i_3/diorama_lit.svg", 400, 300, lit=True, done=False)(diorama)
picture("rooms/i_3/diorama_done.svg", 400, 300, lit=True, done=True)(diorama)


@picture("rooms/i_3/shade.svg", 440, 480)
def shade(c):
    """The dark of the alcove before its lanterns are lit."""
    c.fill(rect(10, 10, 420, 460), "#1a1210", 0.88)


@picture("rooms/i_3/fan.svg", 130, 130)
def fan(c):
    """A folding paper fan."""
    for angle in range(200, 341, 20):
        c.solid(polygon([(65, 110), polar(65, 110, 90, angle - 10), polar(65, 110, 90, angle + 10)]),
                PAPER if angle % 40 else ROSE, outline=2.5)
    c.solid(circle(65, 110, 8), LACQUER, outline=2.5)


@picture("rooms/i_3/shrine_lamps.svg", 420, 120, lit=False)
@picture("rooms/i_3/shrine_lamps_lit.svg", 420, 120, lit=True)
def shrine_lamps(c, lit):
    """The shrine's four small lanterns on their shelf."""
    c.solid(rect(10, 90, 400, 22, 4), WALNUT, 4)
    for i in range(4):
        x = 60 + i * 100
        if lit:
            c.glow(x, 56, 44, 44, LAMPLIGHT, 0.8)
        c.solid(rect(x - 20, 30, 40, 60, 8), ORANGE if lit else PAPER, outline=3)
        c.line(f"M{x - 20} 50h40M{x - 20} 70h40", LACQUER, 3)


@picture("rooms/i_3/box.svg", 260, 160, open_=False)
@picture("rooms/i_3/box_open.svg", 260, 160, open_=True)
def box(c, open_):
    c.shadow(130, 150, 110, 8)
    if open_:
        c.solid(rect(20, 10, 220, 40, 6), dark(LACQUER, 0.2), 5)
        c.solid(rect(20, 50, 220, 94, 8), LACQUER, 6)
        c.fill(rect(34, 56, 192, 20), "#201814")
    else:
        c.solid(rect(20, 40, 220, 104, 8), LACQUER, 6)
        c.solid(rect(14, 30, 232, 30, 6), light(LACQUER, 0.08), 5)
    c.line("M40 120Q130 100 220 120", GOLD, 3, 0.8)
    for place, sign in enumerate(DIAL_ORDER):
        x = 70 + place * 40
        c.flat(rect(x - 15, 80, 30, 34, 4), LAMPLIGHT if open_ else CREAM, 2.5)
        c.symbol(sign, x, 97, 18, dark(LACQUER, 0.1))


@picture("rooms/i_3/legend.svg", 760, 150)
def legend(c):
    """The signs over the box's dial in the close-up, in the order of its turns."""
    for place, sign in enumerate(DIAL_ORDER):
        x = 116 + place * 175
        c.solid(circle(x, 75, 60), LACQUER)
        c.flat(circle(x, 75, 48), CREAM, 3)
        c.symbol(sign, x, 75, 56, dark(LACQUER, 0.1))


def rock(c, x, y, size):
    c.solid(f"M{x - size} {y}C{x - size} {y - size * 0.9} {x + size * 0.6} {y - size} {x + size} {y}Z", STONE, outline=max(2, size * 0.08))
    c.line(f"M{x - size * 0.3} {y - size * 0.5}l{size * 0.3} {size * 0.2}", dark(STONE, 0.3), max(1.5, size * 0.06))


def pine(c, x, y, size):
    c.solid(rect(x - size * 0.1, y - size * 0.4, size * 0.2, size * 0.4), WALNUT, outline=max(2, size * 0.06))
    for tier in range(3):
        top, w = y - size * (1.5 - tier * 0.35), size * (0.45 + tier * 0.15)
        c.solid(f"M{x} {top}L{x + w} {top + size * 0.6}H{x - w}Z", GREEN, outline=max(2, size * 0.06))


def pond(c, x, y, size):
    c.solid(ellipse(x, y - size * 0.2, size, size * 0.32), SKY, outline=max(2, size * 0.06))
    c.line(f"M{x - size * 0.5} {y - size * 0.22}h{size * 0.3}M{x + size * 0.15} {y - size * 0.12}h{size * 0.3}", WHITE, max(1.5, size * 0.05))


def bridge(c, x, y, size):
    c.fill(f"M{x - size * 0.5} {y}Q{x} {y - size * 0.2} {x + size * 0.5} {y}Z", BLUE, 0.8)
    c.tube(f"M{x - size} {y}Q{x} {y - size * 0.9} {x + size} {y}", RED, max(4, size * 0.16), max(2, size * 0.06))
    for dx in (-0.6, 0, 0.6):
        c.line(f"M{x + size * dx} {y - size * (0.62 - abs(dx) * 0.5)}v{-size * 0.3}", RED, max(2, size * 0.07))


THINGS = {"rock": rock, "pine": pine, "pond": pond, "bridge": bridge}


def small_lantern(c, x, y, size):
    c.line(f"M{x} {y - size * 0.9}v{size * 0.3}", INK, max(1.5, size * 0.08))
    c.solid(ellipse(x, y - size * 0.35, size * 0.28, size * 0.34), LAMPLIGHT, outline=max(1.5, size * 0.08))


def plan(c):
    """The garden from above, on the urn's black band: its gate with a taper, the way of stepping
    stones with arrows along it, and each thing with the lantern that hangs over it."""
    x, y = GATE
    c.solid(rect(x - 30, y - 44, 16, 88, 3), RED, outline=3)
    c.solid(rect(x - 36, y - 52, 28, 12, 3), RED, outline=3)
    c.solid(f"M{x - 22} {y - 74}q9 12 0 18q-9-6 0-18z", ORANGE, outline=2)
    for stroke in WAY:
        c.line(stroke, "#c8733f", 26, 0.9)
        c.line(stroke, PAPER, 4, 0.7)
    for stroke, (ax, ay, turn) in zip(WAY, ((250, 210, 0), (540, 80, 170), (370, 220, 130), (470, 330, -10))):
        with c.at(ax, ay, turn):
            c.fill("M-10 -12L10 0L-10 12Z", PAPER)
    for name, (u, v) in PLAN.items():
        THINGS[name](c, u, v, 66)
        small_lantern(c, u + 76, v - 18, 60)


@picture("rooms/i_3/urn.svg", 170, 220)
def urn(c):
    """A black-figure urn whose band paints the garden's plan."""
    c.shadow(85, 212, 60, 7)
    c.solid("M50 20H120L110 50Q150 90 128 160Q110 200 85 204Q60 200 42 160Q20 90 60 50Z", "#c8733f", 5)
    c.fill("M40 96Q85 86 130 96L128 154Q85 164 42 154Z", "#2e2420")
    with c.at(44, 100, scale=82 / 760):
        for stroke in WAY:
            c.line(stroke, "#c8733f", 60)
    c.tube("M58 56Q20 60 38 96M112 56Q150 60 132 96", "#c8733f", 8, 3)


@picture("rooms/i_3/urn_band.svg", 800, 420)
def urn_band_big(c):
    """The urn's band, seen close: the garden's plan."""
    c.solid(rect(10, 10, 780, 400, 40), "#c8733f", 8)
    c.solid(rect(40, 40, 720, 340, 24), "#2e2420", 5)
    plan(c)


@picture("rooms/i_3/garden_things.svg", 1100, 330)
def garden_things(c):
    """The things of the diorama's garden, each under its lantern, before the fence."""
    for place, name in enumerate(UNDER_LANTERNS):
        x = 190 + place * 240
        c.shadow(x, 300, 90, 12)
        THINGS[name](c, x, 296, 96)
