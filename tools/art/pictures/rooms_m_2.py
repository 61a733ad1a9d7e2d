"""The boot room of the lodge: a coat nook behind a tartan curtain, a rack of tangled iron hooks, a
card table, a framed print of the forest's tracks, and a shelf with a rolled canvas and a tin.

Draw it with tools/art/draw.py rooms/m_2/ and commit both."""

from kit import *
from pictures import puzzle_animal_cards as cards
from pictures import wing_m, wings
from pictures.wing_m import ANTLER, BEAM, LOG, PLANK, TARTAN_GREEN, points

# The animals of the print, top to bottom.
PRINT = ("deer", "fox", "hare")
# The painting's two see-saws, each with its raised animal first: the hare is outweighed by the fox,
# the fox by the deer. The tin's windows hold a middling, a heavy and a light weight, so its wheels
# want the fox, the deer and the hare.
SEESAWS = (("hare", "fox"), ("fox", "deer"))
WEIGHTS = (2, 3, 1)


@picture("rooms/m_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_m.skin(c)
    nook(c, 850)
    shelf(c, 1960, 500)
    chandelier(c, 1500)
    wings.lighting(c, wing_m.FIRELIGHT, 0.18)


def nook(c, x):
    """A deep coat nook framed in squared timber, dark inside, with a rail across it."""
    c.fill(rect(x - 190, 230, 380, 700), "#2a1a12")
    c.fill(rect(x - 190, 230, 380, 700), c.linear(0, 230, 0, 930, (0, "#000", 0.35), (1, "#000", 0)))
    for u in (x - 220, x + 190):
        c.solid(rect(u, 200, 30, 740, 4), dark(LOG, 0.2), 6, 3)
        c.grain(u + 4, 210, 22, 720, LOG, True, 10)
    c.solid(rect(x - 240, 180, 480, 44, 6), dark(LOG, 0.15), 6, 3)
    c.tube(f"M{x - 180} 330H{x + 180}", dark(IRON, 0.1), 10)


def shelf(c, x, y):
    """A plank shelf on two carved brackets."""
    c.fill(rect(x - 340, y + 30, 680, 14), wings.GLOOM, 0.25)
    c.solid(rect(x - 340, y, 680, 30, 4), PLANK, 5, 3)
    for u in (x - 260, x + 260):
        c.solid(f"M{u - 14} {y + 30}h28v20q-4 60-44 70v-20q20-10 16-70z", dark(PLANK, 0.15), 4, 3)


def chandelier(c, x):
    """Antlers bound in a ring, hung on chains from the beam, with three candles."""
    c.line(f"M{x} 98V150M{x - 90} 98L{x - 60} 176M{x + 90} 98L{x + 60} 176", dark(IRON, 0.2), 4)
    c.solid(ellipse(x, 190, 130, 22), dark(IRON, 0.15), 4, 3)
    for dx in (-70, 70):
        with c.at(x + dx, 200, flip=dx > 0):
            points(c, 0, 0, 3, 0.5)
    for dx in (-100, 0, 100):
        c.solid(rect(x + dx - 8, 150, 16, 36, 3), CREAM, 2, 2)
        c.fill(f"M{x + dx} 128q10 10 0 22q-10-12 0-22z", YELLOW)
        c.glow(x + dx, 140, 50, 50, wing_m.FIRELIGHT, 0.5)


@picture("rooms/m_2/curtain.svg", 420, 680)
def curtain(c):
    """A tartan curtain drawn across the nook, gathered at its rings."""
    c.cast(rect(20, 20, 380, 640), 10)
    wing_m.tartan(c, (20, 20, 380, 640))
    folds = "".join(f"M{x} 30Q{x + 14} 340 {x - 6} 656" for x in range(70, 400, 60))
    c.line(folds, wings.GLOOM, 8, 0.25)
    c.line(rect(20, 20, 380, 640, 6), INK, 4)
    for x in range(40, 400, 60):
        c.tube(circle(x, 18, 12), BRASS, 4, 2)


@picture("rooms/m_2/rack.svg", 380, 300, done=False)
@picture("rooms/m_2/rack_done.svg", 380, 300, done=True)
def rack(c, done):
    """The iron hooks on the nook's rail, a tangle of them, with the game bag hung behind."""
    if not done:
        c.cast("M140 60h100l20 140h-140z", 8)
        c.solid("M140 60h100l20 140q-70 24-140 0z", LEATHER, 6)
        c.tube("M150 60Q190 0 230 60", dark(LEATHER, 0.2), 6, 2.5)
        c.solid(rect(170, 110, 40, 30, 4), BRASS, 3, 2.5)
    hooks = [(60, 40), (150, 40), (240, 40), (320, 40)] if done else [(60, 40), (150, 40), (240, 40), (320, 40), (60, 120), (60, 200), (320, 120)]
    for x, y in hooks:
        c.tube(f"M{x} {y}v40q0 30-24 30q-18 0-18-16", dark(IRON, 0.05), 8, 2.5)
        c.tube(f"M{x} {y}q0-12 10-12", dark(IRON, 0.05), 8, 2.5)
    if not done:
        c.tube("M150 110H240", dark(IRON, 0.05), 9, 2.5)


@picture("rooms/m_2/deck.svg", 110, 130)
def deck(c):
    """The pack of animal cards in its leather case."""
    c.shadow(55, 120, 44, 7)
    c.solid(rect(12, 14, 86, 104, 10), LEATHER, 5)
    c.solid(rect(22, 24, 66, 84, 6), "#f3e6c8", 3, 2.5)
    with c.at(55, 70, scale=0.32):
        c.fill(cards.TRACKS["fox"], dark(LEATHER, 0.3))


@picture("rooms/m_2/table.svg", 420, 280, state="bare")
@picture("rooms/m_2/table_dealt.svg", 420, 280, state="dealt")
@picture("rooms/m_2/table_sorted.svg", 420, 280, state="sorted")
def table(c, state):
    """A card table with a baize top and a drawer, bare, dealt, or sorted with its drawer out."""
    c.shadow(210, 266, 190, 14)
    for x in (50, 370):
        c.solid(rect(x - 12, 110, 24, 156, 6), dark(PLANK, 0.2), 4, 3)
    c.solid(rect(20, 60, 380, 60, 10), PLANK, 6)
    c.solid(ellipse(210, 64, 190, 34), cards.BAIZE, 5, 3)
    c.solid(rect(150, 92, 120, 22, 4), dark(PLANK, 0.12), 3, 2.5, sunken=state != "sorted")
    if state == "dealt":
        for i, (x, y, turn) in enumerate(((120, 58, -12), (170, 48, 8), (230, 54, -4), (290, 62, 14), (200, 72, 2))):
            with c.at(x, y, turn):
                c.solid(rect(-18, -12, 36, 24, 4), "#f3e6c8", 2, 2)
    if state == "sorted":
        for x in (120, 170, 220):
            for y in (48, 74):
                c.solid(rect(x - 16, y - 11, 32, 22, 3), "#f3e6c8", 2, 2)
        c.solid(rect(140, 104, 140, 40, 4), dark(PLANK, 0.05), 4, 3)
        c.fill(rect(150, 110, 120, 12), "#2a1c14")
    c.solid(circle(210, 103, 5), BRASS, 2, 2)


@picture("rooms/m_2/knife.svg", 150, 60)
def knife(c):
    c.shadow(75, 50, 60, 6)
    c.solid("M60 24H136Q144 28 136 34H60Z", SILVER, 3, 3)
    c.tube("M14 30H62", dark(LEATHER, 0.1), 14, 3)
    c.rivet(28, 30, 4, BRASS)
    c.rivet(48, 30, 4, BRASS)


def track_panel(c, kind, x, y, size=70):
    with c.at(x, y, scale=size / 100):
        c.fill(cards.TRACKS[kind], dark(cards.HIDE, 0.55))


def animal(c, kind, x, y, scale=1.0):
    """A little whole animal, standing, seen from the side."""
    with c.at(x, y, scale=scale):
        if kind == "deer":
            c.solid("M-50-10Q-40-36 20-34L38-60L52-58L44-30Q48-10 40 0L44 50H34L28 6H-30L-36 50H-46L-44 4Q-56-2-50-10Z", cards.DEER, 4, 3)
            c.tube("M42-58C40-80 30-86 22-96M40-72C50-80 58-80 64-90", dark(cards.HIDE, 0.1), 5, 2.5)
        elif kind == "fox":
            c.solid("M-40 0Q-40-28-10-28H24L36-44L40-26Q50-20 52-10L34-6L30 24H22L18 2H-16L-22 24H-30L-30 6Q-70 20-80 -6Q-60 6-40 0Z", cards.FOX, 4, 3)
            c.fill("M-80-6Q-74 2-64 2L-66-6Z", WHITE)
        else:
            c.solid("M-34 10Q-44-24 -4-24Q20-24 26-12L30-46Q34-54 38-46L36-14Q44-6 40 4L20 8L30 24H14L4 10H-24L-30 24H-40Z", cards.HARE, 4, 3)
            c.fill(circle(-36, 0, 8), WHITE)


@picture("rooms/m_2/print.svg", 260, 340)
def tracks_print(c):
    """A framed print of the forest's tracks: each animal beside the mark it leaves."""
    c.cast(rect(10, 10, 240, 320, 6), 10)
    c.solid(rect(10, 10, 240, 320, 6), BEAM, 8)
    c.solid(rect(30, 30, 200, 280, 4), PARCHMENT, 3, 3)
    for i, kind in enumerate(PRINT):
        y = 80 + i * 90
        animal(c, kind, 90, y, 0.62)
        c.line(f"M140 {y}h14", dark(PARCHMENT, 0.5), 3)
        track_panel(c, kind, 190, y, 62)


@picture("rooms/m_2/print_big.svg", 520, 680)
def tracks_print_big(c):
    with c.at(0, 0, scale=2):
        tracks_print(c)


@picture("rooms/m_2/roll.svg", 260, 90)
def roll(c):
    """A rolled canvas tied with twine."""
    c.shadow(130, 82, 110, 8)
    c.solid(rect(20, 20, 220, 56, 28), LINEN, 5)
    c.solid(ellipse(232, 48, 14, 28), dark(LINEN, 0.15), 3, 3)
    for x in (80, 180):
        c.line(f"M{x} 18V78", dark(OCHRE, 0.2), 6)
    c.line("M180 78q10 14 24 6", dark(OCHRE, 0.2), 4)


# How far below its origin each animal's feet come.
FEET = {"deer": 50, "fox": 24, "hare": 24}


def seesaw(c, x, raised, lowered, raised_left):
    """A plank on a sawn stump, tipped down under the heavier animal."""
    ground, tilt, size = 236, 11, 0.5
    c.solid(f"M{x - 26} {ground}L{x} {ground - 46}L{x + 26} {ground}Z", dark(LOG, 0.1), 4, 3)
    c.grain(x - 14, ground - 30, 28, 26, LOG, True, 6)
    with c.at(x, ground - 46, tilt if raised_left else -tilt):
        c.solid(rect(-84, -10, 168, 10, 3), PLANK, 3, 2.5)
        for kind, end in ((raised, -60 if raised_left else 60), (lowered, 60 if raised_left else -60)):
            animal(c, kind, end, -10 - FEET[kind] * size, size)


@picture("rooms/m_2/painting.svg", 460, 300)
def painting(c):
    """The fable, hung at last: the forest's animals at play on two see-saws in a clearing."""
    c.cast(rect(10, 10, 440, 280, 6), 10)
    c.solid(rect(10, 10, 440, 280, 6), dark(BRASS, 0.25), 8)
    c.fill(rect(34, 34, 392, 232), c.linear(0, 34, 0, 266, "#f0d9a8", "#cfe0c0"))
    c.fill("M34 220Q150 200 260 222T426 214V266H34Z", SAGE)
    for x, s in ((48, 0.9), (412, 1.0), (230, 0.7)):
        c.solid(f"M{x} {120 - 60 * s}L{x + 26 * s} 214H{x - 26 * s}Z", TARTAN_GREEN, 3, 2.5)
    for (raised, lowered), x, left in zip(SEESAWS, (126, 334), (True, False)):
        seesaw(c, x, raised, lowered, left)
    c.line(rect(34, 34, 392, 232), INK, 4)


@picture("rooms/m_2/painting_big.svg", 920, 600)
def painting_big(c):
    with c.at(0, 0, scale=2):
        painting(c)


def weight(c, x, y, size):
    """An iron weight with a ring on top, standing on y; its size is 1, 2 or 3."""
    w, h = 4 + 3 * size, 5 + 4 * size
    c.tube(circle(x, y - h - 3, 2 + size * 0.6), dark(IRON, 0.1), 2.5, 1.5)
    c.solid(f"M{x - w * 0.6} {y - h}H{x + w * 0.6}L{x + w} {y}H{x - w}Z", IRON, 2, 1.5)


@picture("rooms/m_2/tin.svg", 170, 120, open_=False)
@picture("rooms/m_2/tin_open.svg", 170, 120, open_=True)
def tin(c, open_):
    """A tobacco tin with a balance on its lid and a weight in each of its three little windows."""
    c.shadow(85, 112, 70, 7)
    c.solid(rect(14, 40, 142, 66, 8), dark(RED, 0.1), 6)
    if open_:
        c.solid("M14 40L24 6H146L156 40Z", dark(RED, 0.25), 4, 3)
        c.fill(rect(24, 44, 122, 20), "#2a1c14")
    else:
        c.solid(rect(10, 30, 150, 24, 6), RED, 4, 3)
        c.line("M85 34V48M73 38H97M70 38l-4 8h8zM100 38l-4 8h8z", BRASS, 2.5)
        for i, size in enumerate(WEIGHTS):
            c.solid(rect(36 + i * 36, 62, 28, 30, 4), CREAM, 2, 2, sunken=True)
            weight(c, 50 + i * 36, 89, size)
