"""The trophy room of the games room: a high striker whose bell gives up a crank, a shuttered bead
board that the crank opens, a prize chest whose keys take the beads of the wires in the order of
their signs, and a trophy cabinet whose safe's plaques each show the sign of the cup outlined
under it.

Draw it with tools/art/draw.py rooms/p_5/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.wing_p import LAMP_LIGHT, PANEL, SHADE

# The bead board's wires, top down: each one's sign and the beads slid to the left. The prize
# chest's plate orders the signs: sun, moon, star, so its keys take 4, 8 and 1.
BEADS = (("moon", 8), ("sun", 4), ("star", 1))
CHEST = ("sun", "moon", "star")
# The cups, left to right: their size and the sign engraved on the bowl.
CUPS = (("big", "star"), ("middle", "heart"), ("small", "sun"))
# The safe's plaques are marked, left to right, with these shapes; each shows its cup's sign.
SAFE = ("middle", "small", "big")
SIZES = {"big": 0.72, "middle": 0.58, "small": 0.44}


@picture("rooms/p_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    for x in (1200, 1830):
        c.glow(x, 300, 160, 120, LAMP_LIGHT, 0.3)
        c.solid(rect(x - 10, 300, 20, 60, 5), BRASS, 3, 2.5)
        c.solid(f"M{x - 44} 310C{x - 40} 270 {x + 40} 270 {x + 44} 310Z", SHADE, 4, 2.5)
    # Pennants of old matches strung under the rail.
    c.line("M200 170Q800 240 1400 170Q2000 240 2800 170", dark(BRASS, 0.3), 3)
    for i, x in enumerate(range(260, 2800, 160)):
        y = 190 + 30 * abs(((x - 200) % 1200) / 600 - 1)
        c.solid(f"M{x - 26} {y - 10}H{x + 26}L{x} {y + 44}Z", (RED, BLUE, YELLOW, GREEN)[i % 4], outline=2.5)
    wings.lighting(c, LAMP_LIGHT, 0.18)


def striker(c, rung):
    """A high striker: a tall board with a scale, a bell on top, and a prize tray at its foot."""
    c.shadow(110, 790, 100, 10)
    c.solid(rect(70, 60, 80, 680, 8), "#7c2a2a", 6)
    for i in range(10):
        y = 100 + i * 60
        c.fill(rect(80, y, 60, 30), YELLOW if i % 2 else WHITE, 0.8)
    c.line("M110 90V730", dark(STEEL, 0.2), 6)
    c.glow(110, 50, 80, 60, YELLOW, 0.6 if rung else 0)
    c.solid("M70 70C70 20 150 20 150 70Z", GOLD if rung else BRASS, 4, 3)
    c.solid(rect(20, 730, 180, 60, 8), PANEL, 5)
    c.solid(rect(60, 744, 100, 30, 4), "#24140f", 2, 2.5, sunken=True)


@picture("rooms/p_5/striker.svg", 220, 800, rung=False)
@picture("rooms/p_5/striker_rung.svg", 220, 800, rung=True)
def striker_picture(c, rung):
    striker(c, rung)


@picture("rooms/p_5/crank.svg", 110, 110)
def crank(c):
    """A brass crank handle."""
    c.tube("M20 90L70 40", BRASS, 14, 3)
    c.tube("M70 40L90 20", BRASS, 10, 3)
    c.solid(circle(20, 90, 14), EBONY, outline=3)
    c.solid(rect(82, 8, 20, 20, 3), dark(BRASS, 0.2), 3, 2.5)


def bead_board(c, scale, open):
    """A bead board under a roller shutter; a crank winds the shutter up on its three wires."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(10, 10, 320, 240, 12), 8)
        c.solid(rect(10, 10, 320, 240, 12), dark(PANEL, 0.05), 7)
        c.line(rect(24, 24, 292, 212, 8), BRASS, 4)
        if open:
            for i, (sign, count) in enumerate(BEADS):
                v = 70 + i * 60
                c.solid(circle(50, v, 17), BRASS, 2, 2)
                c.symbol(sign, 50, v, 22, INK)
                c.line(f"M70 {v}H304", dark(BRASS, 0.45), 4)
                for j in range(10):
                    u = 82 + j * 16 + (64 if j >= count else 0)
                    # The slid beads in red, to stand out from the dark board they are counted on.
                    c.solid(circle(u, v, 7), RED if j < count else CREAM, outline=2)
        else:
            for y in range(30, 232, 18):
                c.solid(rect(30, y, 280, 16, 3), STEEL, 2, 2)
            c.solid(circle(300, 220, 10), "#24140f", outline=3)


@picture("rooms/p_5/beads.svg", 340, 260, scale=1, open=False)
@picture("rooms/p_5/beads_open.svg", 340, 260, scale=1, open=True)
@picture("rooms/p_5/beads_big.svg", 1020, 780, scale=3, open=True)
def bead_picture(c, scale, open):
    bead_board(c, scale, open)


def chest(c, open):
    """A prize chest with a lock plate of ten keys."""
    c.shadow(150, 220, 130, 10)
    if open:
        c.solid("M30 90L50 10H250L270 90Z", light(WALNUT, 0.1), 4, 3)
        c.fill(rect(44, 86, 212, 20), "#24140f")
    c.solid(rect(30, 90, 240, 120, 10), WALNUT, 6)
    if not open:
        c.solid("M24 90Q150 20 276 90Z", light(WALNUT, 0.08), 5)
    c.solid(rect(95, 126, 110, 58, 6), BRASS, 3, 2.5)
    for i in range(10):
        c.solid(rect(104 + (i % 5) * 19, 134 + (i // 5) * 22, 15, 17, 3), CREAM, 2, 2)


@picture("rooms/p_5/chest.svg", 300, 240, open=False)
@picture("rooms/p_5/chest_open.svg", 300, 240, open=True)
def chest_picture(c, open):
    chest(c, open)


@picture("rooms/p_5/chest_front.svg", 1000, 590)
def chest_front(c):
    """The prize chest's front as its close-up shows it, behind the keys: walnut planks standing
    up, with the brass lock plate that the room shows on it, studded at its corners like the wall's
    baize and bare of any mark."""
    c.keys_front(WALNUT, BRASS, corners=(34, 40, 30), grain=True,
                 fasten=lambda x, y: c.rivet(x, y, 11, light(BRASS, 0.15)))


@picture("rooms/p_5/wires.svg", 560, 110)
def wires(c):
    """Over the chest's keys: the signs of the wires, in the order that they are keyed."""
    c.solid(rect(10, 10, 540, 90, 12), BRASS, 4, 3)
    for i, sign in enumerate(CHEST):
        x = 280 + (i - 1) * 175
        c.solid(rect(x - 36, 22, 72, 66, 6), dark(PANEL, 0.05), 2, 2.5)
        c.symbol(sign, x, 55, 44, CREAM)


def cup(c, x, base, size, sign):
    """A trophy cup on its plinth, its sign engraved on the bowl."""
    s = SIZES[size]
    with c.at(x, base, scale=s):
        c.solid(rect(-50, -40, 100, 40, 4), EBONY, 4, 3)
        c.solid("M-16 -40H16L10 -90H-10Z", GOLD, 3, 3)
        c.solid("M-70 -200H70C70 -130 40 -96 0 -92C-40 -96 -70 -130 -70 -200Z", GOLD, 5, 3)
        c.tube("M-70 -180C-110 -180 -110 -130 -56 -126M70 -180C110 -180 110 -130 56 -126", GOLD, 10, 3)
        c.symbol(sign, 0, -152, 64, dark(GOLD, 0.5))


def trophies(c, scale, open, safe_open=False):
    """The trophy cabinet: three cups behind glass over a little safe; locked, the glass is
    frosted. Opened, the safe's door stands back on its left hinge."""
    with c.at(0, 0, scale=scale):
        c.shadow(230, 608, 210, 12)
        c.solid(rect(20, 20, 420, 580, 8), PANEL, 7)
        c.solid(rect(44, 50, 372, 330, 6), "#1b1310", 3, 3, sunken=True)
        for (size, sign), x in zip(CUPS, (120, 245, 350)):
            cup(c, x, 360, size, sign)
        if not open:
            c.fill(rect(48, 54, 364, 322), "#e9f2f2", 0.75)
            c.line("M80 100L140 70M80 160L200 80", WHITE, 4, 0.6)
            c.solid(rect(360, 200, 30, 46, 6), BRASS, 3, 2.5)
            c.symbol("keyhole", 375, 222, 20, INK)
        c.solid(rect(120, 420, 220, 150, 8), IRON, 5)
        if safe_open:
            c.solid(rect(136, 434, 188, 122, 6), "#1b1310", 3, 3, sunken=True)
            c.solid("M120 420L92 404V586L120 570Z", dark(IRON, 0.15), 4, 2.5)
            return
        c.solid(rect(150, 440, 160, 60, 6), BRASS, 3, 2.5)
        for i, size in enumerate(SAFE):
            with c.at(180 + i * 50, 470, scale=0.3 * SIZES[size] / 0.72):
                c.fill("M-70 -100H70C70 -30 40 4 0 8C-40 4 -70 -30 -70 -100ZM-16 8H16L10 60H-10ZM-50 60H50V90H-50Z", INK)


@picture("rooms/p_5/trophies.svg", 460, 620, scale=1, open=False)
@picture("rooms/p_5/trophies_open.svg", 460, 620, scale=1, open=True)
@picture("rooms/p_5/trophies_done.svg", 460, 620, scale=1, open=True, safe_open=True)
def trophy_picture(c, scale, open, safe_open=False):
    trophies(c, scale, open, safe_open)


@picture("rooms/p_5/shapes.svg", 700, 130)
def shapes(c):
    """Under the safe's plaques: the outline of a cup for each."""
    c.solid(rect(10, 10, 680, 110, 12), BRASS, 4, 3)
    for i, size in enumerate(SAFE):
        x = 350 + (i - 1) * 240
        with c.at(x, 104, scale=0.5 * SIZES[size]):
            c.fill("M-70 -200H70C70 -130 40 -96 0 -92C-40 -96 -70 -130 -70 -200ZM-16 -92H16L10 -40H-10ZM-50 -40H50V0H-50Z", INK)


@picture("rooms/p_5/cups_big.svg", 1000, 560)
def cups_big(c):
    """The three cups close to, on the cabinet's shelf, so that their signs can be told."""
    c.solid(rect(10, 10, 980, 540, 10), "#1b1310", 3, 3, sunken=True)
    c.solid(rect(10, 490, 980, 40, 4), PANEL, 4, 2.5)
    with c.at(-40, 0, scale=2.2):
        for (size, sign), x in zip(CUPS, (120, 245, 350)):
            cup(c, x, 222, size, sign)


@picture("rooms/p_5/plaque_panel.svg", 1100, 700)
def plaque_panel(c):
    """The trophy safe's iron door close to, with the brass recess of its three plaques."""
    c.solid(rect(4, 4, 1092, 692, 20), IRON, 10)
    for x in (40, 1060):
        for y in (40, 660):
            c.rivet(x, y, 8, STEEL)
    c.solid(rect(190, 60, 720, 420, 20), BRASS, 6, 3)
    c.solid(rect(214, 84, 672, 372, 14), dark(IRON, 0.3), 4, sunken=True)
