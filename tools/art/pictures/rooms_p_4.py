"""The smoking room of the games room, dark until its power panel is switched through: a house
dartboard whose darts, once lit, score the humidor's keypad its number by the rule of the plate
over the keys; a slate that chalk rubbed over shows each player's sign and score bar of the last
game, which the cue cabinet's dial takes from the shortest bar to the tallest, as the rule beside
it shows.

Draw it with tools/art/draw.py rooms/p_4/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.wing_p import CUSHION, LAMP_LIGHT, PANEL, SHADE

GLOOM = wings.GLOOM
# The darts: each flight's colour and stripes, the sector that it stands in, and whether it stands
# in the outer band, between the two red rings, where a dart scores double.
DARTS = ((RED, 1, 6, False), (BLUE, 2, 3, True), (GREEN, 3, 8, True))
INNER, OUTER = 38, 84  # how far from the bull a dart of the inner field and of the band stands
LEAN = -115  # every dart leans this way from its point, as thrown from one place
# The humidor's keypad takes the throw's score: 6 + 2 x 3 + 2 x 8.
HUMIDOR_CODE = [int(d) for d in str(sum(s * (2 if band else 1) for _, _, s, band in DARTS))]
# The slate's players, left to right, by their signs and the heights of their chalked bars. The cue
# cabinet's dial takes the signs from the shortest bar to the tallest: heart, sun, star, moon.
BARS = (("star", 4), ("sun", 2), ("moon", 7), ("heart", 1))
FUSEBOX = (560, 420)  # where the panel hangs, in the backdrop's pixels


@picture("rooms/p_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    for x in (1300, 1900):
        c.solid(rect(x - 10, 300, 20, 60, 5), BRASS, 3, 2.5)
        c.solid(f"M{x - 44} 310C{x - 40} 270 {x + 40} 270 {x + 44} 310Z", SHADE, 4, 2.5)
    wings.lighting(c, LAMP_LIGHT, 0.1)


@picture("rooms/p_4/dark.svg", wings.WIDTH, wings.HEIGHT)
def dark_room(c):
    """The room with its lamps out: deep gloom, thinning only about the glowing fuse box."""
    x, y = FUSEBOX
    c.fill(rect(0, 0, wings.WIDTH, wings.HEIGHT),
           c.radial(x, y, 1300, (0, GLOOM, 0.15), (0.2, GLOOM, 0.55), (1, GLOOM, 0.8)))


@picture("rooms/p_4/lamp_glow.svg", 500, 300)
def lamp_glow(c):
    c.glow(250, 150, 250, 150, LAMP_LIGHT, 0.5)


def fusebox(c, live):
    """An iron panel box with a grille and a lamp that glows red, or green once power is through."""
    c.cast(rect(20, 20, 240, 300, 10), 8)
    c.solid(rect(20, 20, 240, 300, 10), IRON, 6)
    c.solid(rect(40, 40, 200, 200, 6), dark(IRON, 0.3), 3, 3, sunken=True)
    c.line("".join(f"M60 {y}H220" for y in range(70, 230, 24)), dark(IRON, 0.5), 5)
    c.glow(140, 280, 60, 40, GREEN if live else RED, 0.6)
    c.solid(circle(140, 280, 18), light(GREEN, 0.2) if live else RED, outline=3)
    c.symbol("bolt", 140, 140, 80, YELLOW if live else dark(YELLOW, 0.5), 3)


@picture("rooms/p_4/fusebox.svg", 280, 340, live=False)
@picture("rooms/p_4/fusebox_on.svg", 280, 340, live=True)
def fusebox_picture(c, live):
    fusebox(c, live)


def dartboard(c, scale, lit):
    """A house board of ten numbered sectors, with three darts in it."""
    with c.at(0, 0, scale=scale):
        c.solid(rect(10, 10, 300, 300, 10), PANEL, 6)
        x, y = 160, 160
        c.solid(circle(x, y, 130), EBONY, 5)
        for i in range(10):
            a = i * 36 - 90 - 18
            b, e = polar(x, y, 104, a), polar(x, y, 104, a + 36)
            c.fill(f"M{x} {y}L{b[0]:.0f} {b[1]:.0f}A104 104 0 0 1 {e[0]:.0f} {e[1]:.0f}Z", CREAM if i % 2 else "#2b2320")
            u, v = polar(x, y, 118, a + 18)
            c.text(i, u, v, 16, CREAM, 2.5)
        c.line(circle(x, y, 104) + circle(x, y, 60), RED, 6, 0.9)
        c.solid(circle(x, y, 12), GREEN, outline=2)
        for colour, stripes, sector, band in DARTS:
            u, v = polar(x, y, OUTER if band else INNER, sector * 36 - 90)
            tail = polar(u, v, 32, LEAN)
            c.tube(f"M{u:.0f} {v:.0f}L{tail[0]:.0f} {tail[1]:.0f}", STEEL, 6, 2)
            c.solid(circle(u, v, 5), STEEL, outline=2, ink=WHITE)
            with c.at(tail[0], tail[1], LEAN):
                c.solid("M0 0L26 -14L30 0L26 14Z", colour, outline=2)
                for s in range(stripes):
                    c.line(f"M{8 + s * 6} -6V6", WHITE, 2.5)
        if not lit:
            c.fill(rect(0, 0, 320, 320), GLOOM, 0.85)


@picture("rooms/p_4/dartboard.svg", 320, 320, scale=1, lit=True)
@picture("rooms/p_4/dartboard_dark.svg", 320, 320, scale=1, lit=False)
@picture("rooms/p_4/dartboard_big.svg", 960, 960, scale=3, lit=True)
@picture("rooms/p_4/dartboard_dark_big.svg", 960, 960, scale=3, lit=False)
def dartboard_picture(c, scale, lit):
    dartboard(c, scale, lit)


def humidor(c, open):
    """A walnut humidor on a little table, its brass lock plate marked with a dartboard's rings;
    open, its lid stands up."""
    c.shadow(160, 400, 140, 12)
    for x in (70, 250):
        c.solid(f"M{x - 12} 220H{x + 12}L{x + 8} 392H{x - 8}Z", MAHOGANY, 4, 3)
    c.solid(rect(30, 200, 260, 30, 6), MAHOGANY, 5)
    c.solid(rect(70, 120, 180, 84, 6), WALNUT, 5)
    if open:
        c.solid("M70 120L90 30H270L250 120Z", light(WALNUT, 0.1), 4, 3)
        c.solid(rect(86, 130, 148, 30, 4), "#2b1a14", 2, 2.5)
    else:
        c.solid(rect(62, 96, 196, 30, 6), light(WALNUT, 0.1), 4)
    c.solid(rect(120, 150, 80, 40, 6), BRASS, 3, 2.5)
    c.solid(circle(160, 170, 14), CREAM, outline=2)
    c.line(circle(160, 170, 14) + circle(160, 170, 8), RED, 2.5)


@picture("rooms/p_4/humidor.svg", 320, 420, open=False)
@picture("rooms/p_4/humidor_open.svg", 320, 420, open=True)
def humidor_picture(c, open):
    humidor(c, open)


@picture("rooms/p_4/humidor_door.svg", 1000, 590)
def humidor_door(c):
    """The humidor's front as its close-up shows it, behind the keys: walnut, with the brass lock
    plate that the room shows on it, screwed at its corners and bare of any mark."""
    c.keys_front(WALNUT, BRASS, grain=False,
                 fasten=lambda x, y: c.screw(x, y, 9, light(BRASS, 0.1)))


@picture("rooms/p_4/score_rule.svg", 640, 150)
def score_rule(c):
    """The plate over the humidor's keys: a dart in the field scores its sector, a dart in the band
    between the red rings twice its sector, and the three darts together make the number."""
    c.solid(rect(10, 10, 620, 130, 12), BRASS, 4, 3)

    def target(x, band):
        c.solid(circle(x, 75, 46), CREAM, outline=3)
        if band:
            c.fill(circle(x, 75, 46) + circle(x, 75, 26), RED, 0.45)
        c.line(circle(x, 75, 46) + circle(x, 75, 26), RED, 4)
        c.solid(circle(x, 75, 5), GREEN, outline=1.5)
        u, v = (x + 25, 75 - 25) if band else (x + 10, 75 + 10)
        c.solid(circle(u, v, 6), STEEL, outline=2, ink=INK)

    target(66, False)
    c.text("x1", 150, 76, 40, INK, 3)
    target(256, True)
    c.text("x2", 340, 76, 40, INK, 3)
    for k in range(3):
        with c.at(412 + k * 66, 100, -90):
            c.tube("M0 0L34 0", STEEL, 5, 1.5)
            with c.at(34, 0):
                c.solid("M0 0L20 -10L24 0L20 10Z", SILVER, outline=2)
    c.text("+", 445, 76, 30, INK, 3)
    c.text("+", 511, 76, 30, INK, 3)
    c.text("=", 590, 76, 40, INK, 3)


def slate(c, scale, chalked):
    """A slate in a wooden frame, its last game scratched into it; chalk rubbed over it shows each
    player's sign over a bar as tall as the score."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(10, 10, 300, 200, 8), 8)
        c.solid(rect(10, 10, 300, 200, 8), OAK, 6)
        c.solid(rect(28, 28, 264, 164, 4), "#2d3236", 3, 2.5, sunken=True)
        if chalked:
            c.fill(rect(36, 36, 248, 148), WHITE, 0.18)
            for i, (sign, score) in enumerate(BARS):
                middle = 36 + 248 * (i + 0.5) / len(BARS)
                c.symbol(sign, middle, 62, 30, WHITE)
                top = 176 - 88 * score / max(s for _, s in BARS)
                c.fill(rect(middle - 12, top, 24, 176 - top, 3), WHITE, 0.85)
        else:
            c.line("M60 60L70 150M120 70L124 140M200 80L210 150", light("#2d3236", 0.08), 3, 0.6)


@picture("rooms/p_4/slate.svg", 320, 220, scale=1, chalked=False)
@picture("rooms/p_4/slate_chalked.svg", 320, 220, scale=1, chalked=True)
@picture("rooms/p_4/slate_chalked_big.svg", 960, 660, scale=3, chalked=True)
def slate_picture(c, scale, chalked):
    slate(c, scale, chalked)


@picture("rooms/p_4/chalk.svg", 90, 90)
def chalk(c):
    """A cube of blue billiard chalk."""
    c.shadow(45, 78, 26, 6)
    c.solid("M20 36L45 26L70 36V64L45 74L20 64Z", BLUE, 3, 3)
    c.line("M20 36L45 46L70 36M45 46V74", dark(BLUE, 0.3), 3)
    c.fill("M30 38L45 32L60 38L45 44Z", light(BLUE, 0.4))


def cue_cabinet(c, open):
    """A cue cabinet with a dial of signs on its lock plate; open, its cues and the key on its hook."""
    c.shadow(150, 548, 140, 12)
    c.solid(rect(20, 20, 260, 520, 8), PANEL, 7)
    c.solid(rect(44, 56, 212, 360, 6), "#1b1310", 3, 3, sunken=True)
    if open:
        for x in range(70, 240, 36):
            c.tube(f"M{x} 80L{x + 4} 400", PINE, 10, 2.5)
        c.solid(rect(236, 56, 36, 360, 4), light(PANEL, 0.05), 4)
    else:
        c.fill(rect(52, 64, 196, 344), "#cfe9ea", 0.15)
        c.line(rect(44, 56, 212, 360, 6), BRASS, 3)
    c.solid(rect(60, 440, 180, 70, 8), BRASS, 4, 3)
    c.solid(circle(120, 475, 28), CREAM, 3, 2)
    for k, sign in enumerate(("sun", "moon", "star", "heart", "drop", "leaf")):
        x, y = polar(120, 475, 19, -90 + 60 * k)
        c.symbol(sign, x, y, 10, INK)
    c.solid(circle(200, 475, 14), RED, 3, 2)


@picture("rooms/p_4/order_rule.svg", 300, 200)
def order_rule(c):
    """The rule beside the cue cabinet's dial: slates of a chalk bar ever taller, left to right,
    along an arrow, so that the signs go in from the shortest bar to the tallest."""
    c.cast(rect(10, 10, 280, 180, 12))
    c.solid(rect(10, 10, 280, 180, 12), BRASS, 5)
    for i in range(4):
        x = 30 + i * 62
        c.solid(rect(x, 34, 52, 78, 5), "#2d3236", 3, 2, sunken=True)
        top = 100 - 14 * (i + 1)
        c.fill(rect(x + 18, top, 16, 104 - top, 2), WHITE, 0.85)
    c.tube("M36 148H244", INK, 8, 2)
    c.solid("M236 128L270 148L236 168Z", INK, 2)


@picture("rooms/p_4/cabinet.svg", 300, 560, open=False)
@picture("rooms/p_4/cabinet_open.svg", 300, 560, open=True)
def cabinet_picture(c, open):
    cue_cabinet(c, open)
