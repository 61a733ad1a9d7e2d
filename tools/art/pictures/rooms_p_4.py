"""The smoking room of the games room, dark until its power panel is switched through: a house
dartboard whose darts, once lit, give the humidor's keypad its digits; a slate that chalk rubbed
over shows each player's sign and tally of the last game, which the cue cabinet's dial takes from
the fewest to the most, as the rule beside it shows.

Draw it with tools/art/draw.py rooms/p_4/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.wing_p import CUSHION, LAMP_LIGHT, PANEL, SHADE

GLOOM = wings.GLOOM
# The darts: each flight's colour and stripes, and the sector that it stands in.
DARTS = ((RED, 1, 6), (BLUE, 2, 3), (GREEN, 3, 8))
# The humidor's wheels are marked, left to right, with these flights; each takes its dart's sector.
FLIGHTS = (BLUE, GREEN, RED)
HUMIDOR_CODE = [next(s for colour, _, s in DARTS if colour == flight) for flight in FLIGHTS]
# The slate's players, left to right, by their signs and tallies. The cue cabinet's dial takes the
# signs from the fewest strokes to the most: heart, sun, star, moon.
TALLIES = (("star", 4), ("sun", 2), ("moon", 7), ("heart", 1))
FUSEBOX = (560, 420)  # where the panel hangs, in the backdrop's pixels


@picture("rooms/p_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    for x in (1300, 2300):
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
        for colour, stripes, sector in DARTS:
            u, v = polar(x, y, 92, sector * 36 - 90)
            tail = polar(u, v, 36, sector * 36 + 90 + 12)
            c.tube(f"M{u:.0f} {v:.0f}L{tail[0]:.0f} {tail[1]:.0f}", STEEL, 6, 2)
            c.fill(circle(u, v, 4), INK)
            with c.at(tail[0], tail[1], sector * 36 + 90 + 12):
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
    """A walnut humidor on a little table, with a lock of three wheels; open, its lid stands up."""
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
    for i, colour in enumerate(FLIGHTS):
        c.solid(circle(136 + i * 24, 170, 8), colour, outline=2)


@picture("rooms/p_4/humidor.svg", 320, 420, open=False)
@picture("rooms/p_4/humidor_open.svg", 320, 420, open=True)
def humidor_picture(c, open):
    humidor(c, open)


@picture("rooms/p_4/flights.svg", 560, 110)
def flights(c):
    """The flights over the humidor's wheels."""
    c.solid(rect(10, 10, 540, 90, 12), BRASS, 4, 3)
    for i, colour in enumerate(FLIGHTS):
        stripes = next(s for col, s, _ in DARTS if col == colour)
        with c.at(280 + (i - 1) * 175 - 20, 55):
            c.solid("M0 0L40 -22L46 0L40 22Z", colour, outline=3)
            for s in range(stripes):
                c.line(f"M{12 + s * 9} -9V9", WHITE, 3.5)


def slate(c, scale, chalked):
    """A slate in a wooden frame, its last game scratched into it; chalk rubbed over it shows the
    tallies."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(10, 10, 300, 200, 8), 8)
        c.solid(rect(10, 10, 300, 200, 8), OAK, 6)
        c.solid(rect(28, 28, 264, 164, 4), "#2d3236", 3, 2.5, sunken=True)
        if chalked:
            c.fill(rect(36, 36, 248, 148), WHITE, 0.18)
            # Each tally's strokes, from its own left edge: a gate of five, then the rest past a gap.
            def strokes(count):
                xs = [k * 9 for k in range(min(count, 4))] + [41 + k * 9 for k in range(count - 5)]
                return xs, count >= 5

            for i, (sign, count) in enumerate(TALLIES):
                middle = 36 + 248 * (i + 0.5) / len(TALLIES)
                c.symbol(sign, middle, 62, 30, WHITE)
                xs, gated = strokes(count)
                x0 = middle - max(xs) / 2
                path = "".join(f"M{x0 + x} 96V172" for x in xs)
                if gated:
                    path += f"M{x0 - 6} 162L{x0 + 33} 104"
                c.line(path, WHITE, 5, 0.9)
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
    """The rule beside the cue cabinet's dial: slates of one stroke to four, left to right, along
    an arrow, so that the signs go in from the fewest strokes to the most."""
    c.cast(rect(10, 10, 280, 180, 12))
    c.solid(rect(10, 10, 280, 180, 12), BRASS, 5)
    for i in range(4):
        x = 30 + i * 62
        c.solid(rect(x, 34, 52, 78, 5), "#2d3236", 3, 2, sunken=True)
        c.line("".join(f"M{x + 26 - 4.5 * i + 9 * k} 50V96" for k in range(i + 1)), WHITE, 4, 0.9)
    c.tube("M36 148H244", INK, 8, 2)
    c.solid("M236 128L270 148L236 168Z", INK, 2)


@picture("rooms/p_4/cabinet.svg", 300, 560, open=False)
@picture("rooms/p_4/cabinet_open.svg", 300, 560, open=True)
def cabinet_picture(c, open):
    cue_cabinet(c, open)
