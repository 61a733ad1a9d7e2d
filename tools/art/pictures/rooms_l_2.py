"""The hall of offerings: a wall painting of the offerings heaped on a table, a gilded shrine whose
faces take their emblems, a pedestal that takes its sun disc and turns, a reading stand, and a
casket half buried in the sand, with the front that its dial is set in.

Draw it with tools/art/draw.py rooms/l_2/ and commit both."""

from kit import *
from pictures import wing_l, wings

# What the painted table holds, and how many of each: the casket's dial is let go at three of the
# counts, as hours, in the order of the papyrus.
OFFERINGS = {"goose": 3, "loaf": 5, "jar": 2, "lotus": 4}
PAPYRUS = ("goose", "loaf", "jar")
CODE = [OFFERINGS[name] for name in PAPYRUS]
GILT = "#e2b33c"


def goose(c, x, y, s=1):
    with c.at(x, y, scale=s):
        c.solid("M-34 10Q-40-16-10-16Q10-16 20-6L34-30Q44-36 46-26L30 4Q24 24-6 24Q-30 24-34 10Z", CREAM, outline=3)
        c.line("M-20 0Q0 10 18 0", dark(CREAM, 0.4), 3)
        c.fill("M46-28L56-24L46-20Z", wing_l.TOMB_OCHRE)
        c.fill(circle(40, -28, 2.5), INK)


def loaf(c, x, y, s=1):
    with c.at(x, y, scale=s):
        c.solid("M-20 20L0-30L20 20Z", "#c98a48", outline=3)
        c.line("M-8 0L8 0M-12 10H12", dark("#c98a48", 0.35), 3)


def jar(c, x, y, s=1):
    with c.at(x, y, scale=s):
        c.solid("M-12-26H12L10-18Q26 0 14 24H-14Q-26 0-10-18Z", wing_l.TOMB_RED, outline=3)
        c.line("M-16 0H16", wing_l.TOMB_OCHRE, 3)


def lotus(c, x, y, s=1):
    with c.at(x, y, scale=s):
        c.line("M0 30V-4", GREEN, 4)
        c.solid("M0-4C-10-14-16-30-14-44C-6-36-2-26 0-18C2-26 6-36 14-44C16-30 10-14 0-4Z", wing_l.LAPIS, outline=2.5)


DRAW = {"goose": goose, "loaf": loaf, "jar": jar, "lotus": lotus}


@picture("rooms/l_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_l.skin(c)
    # The painted offering table, between two registers of red.
    x0, x1, top = 900, 2100, 300
    c.fill(rect(x0, top, x1 - x0, 380), CREAM, 0.55)
    c.line(f"M{x0} {top}H{x1}M{x0} {top + 380}H{x1}", wing_l.TOMB_RED, 8)
    c.line(f"M{x0 + 10} {top + 14}H{x1 - 10}", wing_l.LAPIS, 4)
    c.solid(rect(1200, 560, 600, 24, 4), wing_l.TOMB_OCHRE, outline=3)
    c.solid(rect(1480, 584, 40, 80, 4), wing_l.TOMB_OCHRE, outline=3)
    for k in range(OFFERINGS["loaf"]):
        loaf(c, 1240 + 60 * k, 530, 1.1)
    for k in range(OFFERINGS["jar"]):
        jar(c, 1600 + 80 * k, 530, 1.2)
    for k in range(OFFERINGS["goose"]):
        goose(c, 1320 + 120 * k, 440, 1.1)
    for k in range(OFFERINGS["lotus"]):
        lotus(c, 1290 + 140 * k, 370, 1.1)
    # A priest offering on either side.
    for x, flip in ((1040, False), (1960, True)):
        with c.at(x, 0, flip=flip):
            priest(c)
    for u in (wings.px(-6.6, 0)[0], wings.px(7.4, 0)[0]):
        wing_l.sconce(c, u, 470)


def priest(c):
    ink = dark(wing_l.SANDSTONE, 0.7)
    c.flat(circle(0, 380, 24), "#a5653c", 2.5, ink)
    c.flat("M-22 372q22-30 44 0l-6 10h-32z", INK, 2, ink)
    c.flat("M-18 404h36l12 110h-60z", "#a5653c", 2.5, ink)
    c.flat("M-30 510h60l10 140h-30l-10-80l-10 80h-30z", CREAM, 2.5, ink)
    c.line("M14 430L70 450M14 450L70 470", "#a5653c", 9)


def shrine(c, open_):
    """A gilded shrine with a cavetto roof; open, its doors stand apart on the sun disc."""
    c.shadow(130, 252, 110, 10)
    c.solid(rect(30, 70, 200, 180, 6), GILT, 7)
    c.solid("M20 70H240L226 30H34Z", dark(GILT, 0.1), 5)
    c.fill("".join(rect(40 + 24 * k, 38, 12, 22, 4) for k in range(8)), wing_l.LAPIS, 0.85)
    if open_:
        c.solid(rect(52, 90, 156, 150, 4), "#2a1d18", 4, 3, sunken=True)
        c.glow(130, 165, 70, 60, wing_l.TORCHLIGHT, 0.35)
        for x in (-6, 210):
            c.solid(rect(x, 86, 56, 158, 4), light(GILT, 0.06), 5, 3)
    else:
        c.line("M130 86V244", dark(GILT, 0.5), 4)
        for x in (90, 170):
            c.symbol("sun" if x < 130 else "moon", x, 136, 44, dark(GILT, 0.35))
            c.symbol("star" if x < 130 else "leaf", x, 204, 40, dark(GILT, 0.35))
        c.solid(rect(120, 150, 20, 30, 4), wing_l.LAPIS, 3, 2.5)


picture("rooms/l_2/shrine.svg", 260, 260, open_=False)(shrine)
picture("rooms/l_2/shrine_open.svg", 260, 260, open_=True)(shrine)


@picture("rooms/l_2/disc.svg", 140, 140)
def disc(c):
    """A bronze sun disc with a notch, to sit in the pedestal."""
    c.solid(circle(70, 70, 58), dark(BRASS, 0.1), 8)
    c.solid(circle(70, 70, 40), GILT, 4, 3)
    c.symbol("sun", 70, 70, 50, wing_l.TOMB_RED, 2)
    c.fill("M62 12H78V24H62Z", INK)


def pedestal(c, state):
    """A round pedestal with a recess on top; later with its disc, and with its drawer out."""
    c.shadow(150, 330, 120, 12)
    c.solid("M60 120H240L228 320H72Z", light(wing_l.SANDSTONE, 0.05), 8)
    c.line("M70 200H230M76 280H224", wing_l.LAPIS, 5, 0.8)
    c.solid(ellipse(150, 110, 120, 34), wing_l.SANDSTONE, 6)
    c.solid(ellipse(150, 110, 64, 18), dark(wing_l.SANDSTONE, 0.4), 3, 3, sunken=True)
    if state != "bare":
        c.solid(ellipse(150, 106, 58, 15), GILT, outline=3)
        c.line("M120 104H180", wing_l.TOMB_RED, 4)
    if state == "turned":
        for k, colour in enumerate((RED, BLUE, GREEN)):
            with c.at(112 + 38 * k, 104, -90 + 90 * k):
                c.fill("M-8-4H4V-9L12 0L4 9V4H-8Z", colour)
        c.solid(rect(96, 226, 108, 50, 4), "#2a1d18", 3, 3, sunken=True)
        c.solid(rect(90, 262, 120, 40, 4), WALNUT, 5, 3)
    else:
        c.solid(rect(100, 230, 100, 40, 4), dark(wing_l.SANDSTONE, 0.15), 4, 3)
        c.solid(circle(150, 250, 7), GILT, outline=2)


picture("rooms/l_2/pedestal.svg", 300, 340, state="bare")(pedestal)
picture("rooms/l_2/pedestal_disc.svg", 300, 340, state="disc")(pedestal)
picture("rooms/l_2/pedestal_turned.svg", 300, 340, state="turned")(pedestal)


@picture("rooms/l_2/papyrus.svg", 180, 120)
def papyrus(c):
    c.shadow(90, 108, 70, 8)
    c.solid(rect(30, 30, 120, 60, 26), "#e9d59c", 6)
    c.solid(ellipse(34, 60, 14, 30), dark("#e9d59c", 0.1), 3, 3)
    c.line("M60 60H140", wing_l.TOMB_RED, 5)


def stand(c, read):
    """A low reading stand, bare or with the papyrus unrolled on it."""
    c.shadow(160, 288, 130, 10)
    c.solid("M60 280L100 150H220L260 280Z", "#8c5430", 6)
    c.line("M90 280L130 150M230 280L190 150", dark("#8c5430", 0.4), 4)
    c.solid("M20 150L300 150L280 60H40Z", "#8c5430", 6)
    if read:
        c.solid("M32 140L288 140L270 50H50Z", "#efdca6", 4, 3)
        for k, name in enumerate(PAPYRUS):
            DRAW[name](c, 100 + 60 * k, 96, 0.85)
            if k:
                c.fill(f"M{68 + 60 * k} 92l10 4l-10 4z", INK)


picture("rooms/l_2/stand.svg", 320, 300, read=False)(stand)
picture("rooms/l_2/stand_read.svg", 320, 300, read=True)(stand)


@picture("rooms/l_2/sand.svg", 420, 200)
def sand(c):
    """A drift of sand, fallen through a crack of the ceiling."""
    c.solid("M10 190Q60 60 210 40Q360 60 410 190Z", "#e8c98e", outline=3)
    c.line("M80 150Q210 100 340 150M130 110Q210 80 290 110", dark("#e8c98e", 0.2), 3)
    grains = [(c.random.uniform(60, 360), c.random.uniform(80, 180)) for _ in range(120)]
    c.fill(wings.stamp("m0 0h3v3h-3z", grains), "#f7e3b4", 0.8)


def casket(c, open_):
    """A cedar casket banded in bronze, with a dial set in its lock plate."""
    c.shadow(170, 214, 150, 10)
    c.solid(rect(30, 90, 280, 120, 8), "#8c5430", 7)
    if open_:
        c.solid("M30 90L50 10H290L310 90Z", dark("#8c5430", 0.2), 5, 3)
        c.solid(rect(46, 96, 248, 28, 4), "#2a1d18", 3, 3, sunken=True)
    else:
        c.solid("M24 90Q170 40 316 90Z", "#8c5430", 6)
    # The painted border along its foot, as on the front in its close-up.
    c.fill(rect(34, 188, 272, 16), CREAM)
    c.line("M34 189H306", wing_l.LAPIS, 3)
    c.line("M34 203H306", wing_l.TOMB_RED, 3)
    c.fill("".join(f"M{x} 200c-3-4-4-8-3-10c2 2 3 4 3 6c1-2 2-4 3-6c1 2 0 6-3 10z" for x in range(44, 300, 16)), wing_l.LAPIS)
    for x in (60, 280):
        c.solid(rect(x - 10, 90, 20, 120, 3), dark(BRASS, 0.2), 3, 3)
    c.solid(rect(120, 110, 100, 80, 6), dark(BRASS, 0.1), 4, 3)
    c.solid(circle(170, 150, 30), CREAM, 3, 2.5)
    c.line("M170 150V128", RED, 5)


picture("rooms/l_2/casket.svg", 340, 230, open_=False)(casket)
picture("rooms/l_2/casket_open.svg", 340, 230, open_=True)(casket)


@picture("rooms/l_2/jackal.svg", 200, 340)
def jackal(c):
    """A black jackal lying on a gilded chest."""
    c.shadow(100, 330, 90, 10)
    c.solid(rect(20, 200, 160, 130, 6), GILT, 7)
    c.line("M40 230H160M40 300H160", wing_l.LAPIS, 5)
    c.solid("M30 200Q40 150 90 150L110 90L100 40L124 70L136 44L140 100Q170 140 170 200Z", "#2f2b30", 7)
    c.fill(circle(126, 92, 4), wing_l.TOMB_OCHRE)
    c.line("M100 120Q120 130 140 120", wing_l.TOMB_OCHRE, 4)


@picture("rooms/l_2/amphora.svg", 160, 280)
def amphora(c):
    c.shadow(80, 270, 50, 8)
    c.solid("M60 20H100L96 50Q150 110 110 240Q80 280 50 240Q10 110 64 50Z", "#b8703f", 7)
    c.tube("M64 60Q30 60 40 110M96 60Q130 60 120 110", "#b8703f", 8, 3)
    c.line("M40 130H120M36 160H124", wing_l.LAPIS, 4, 0.8)



@picture("rooms/l_2/casket_door.svg", 1000, 590)
def casket_door(c):
    """The casket's front as its close-up shows it, behind the dial: cedar boards banded in bronze,
    under a painted border of lotus and bud in the tomb's colours, with the lock plate in the middle."""
    cedar = "#8c5430"
    c.cast(rect(10, 10, 980, 570, 18), 9)
    c.solid(rect(10, 10, 980, 570, 18), cedar, 10)
    for y in range(150, 470, 64):
        c.line(f"M24 {y}H976", dark(cedar, 0.3), 3, 0.7)
    c.grain(24, 120, 952, 350, cedar, opacity=0.25)
    for top in (24, 486):
        c.fill(rect(24, top, 952, 80), CREAM)
        c.fill(rect(24, top, 952, 10), wing_l.LAPIS)
        c.fill(rect(24, top + 70, 952, 10), wing_l.TOMB_RED)
        flowers = [(x, top + 64) for x in range(70, 960, 76)]
        c.flat(wings.stamp(wing_l.LOTUS, flowers), wing_l.LAPIS, 2.5, INK)
        c.flat(wings.stamp(wing_l.BUD, [(x + 38, y) for x, y in flowers[:-1]]), wing_l.TOMB_RED, 2.5, INK)
    for x in (96, 904):
        c.solid(rect(x - 30, 14, 60, 562, 6), dark(BRASS, 0.2), 6, 4)
        for y in (60, 295, 530):
            c.rivet(x, y, 9, light(BRASS, 0.2))
    c.solid(rect(230, 104, 540, 382, 16), dark(BRASS, 0.1), 7, 4)
    c.line(rect(250, 124, 500, 342, 10), dark(BRASS, 0.45), 3)
