"""The winding room at the foot of the clock tower: the great dial seen from behind, a clockwork
housing with its signal panel, a tall pendulum case, a bench with three tin cups, a packing crate
and an iron strongbox locked by wheels.

Draw it with tools/art/draw.py rooms/o_1/ and commit both."""

from kit import *
from pictures import wing_o, wings

# The dial's centre and radius in the room, which the hands' props share.
DIAL, DIAL_RADIUS = (-1.5, 1.6), 250
OAK_CASE = "#7a4f2e"


@picture("rooms/o_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "o")
    x, y = wings.px(*DIAL)
    # Daylight falls from the dial across the floor.
    c.fill(f"M{x - 200} {y + 120}L{x - 520} {wings.HEIGHT}H{x + 520}L{x + 200} {y + 120}Z", wing_o.DAYLIGHT, 0.12)
    wing_o.dial_back(c, x, y, DIAL_RADIUS)
    # Chains of the old weights hang from the beam at the far end, and a bell rope by the door.
    for u in (2330, 2400):
        c.line(f"M{u} 94V{560 + (u - 2330) * 2}", wing_o.BEAM_DARK, 8)
        c.line("".join(f"M{u - 6} {v}h12" for v in range(110, 560 + (u - 2330) * 2, 22)), STEEL, 4, 0.7)
    c.tube("M570 94C580 300 550 420 566 600", "#b9955e", 12, 3)
    c.solid(ellipse(566, 624, 20, 34), "#a53d33", 6, 3)
    # A shelf of the clockmaker's tins and a framed notice of the tower's hours.
    c.cast(rect(1880, 380, 300, 22, 4))
    c.solid(rect(1880, 380, 300, 22, 4), OAK_CASE)
    for i, (tone, height) in enumerate(((RED, 70), (TEAL, 54), (OCHRE, 80), (STEEL, 60))):
        c.solid(rect(1900 + i * 68, 380 - height, 52, height, 6), tone, 4, 3)


@picture("rooms/o_1/crate.svg", 260, 200)
def crate(c):
    c.shadow(130, 190, 120, 10)
    c.solid(rect(10, 40, 240, 150, 6), PINE, 8)
    c.grain(16, 46, 228, 140, PINE)
    c.line("M10 90H250M10 140H250", dark(PINE, 0.4), 4)
    c.tube("M18 48L242 182M242 48L18 182", dark(PINE, 0.2), 10, 3)
    c.solid(rect(2, 22, 256, 34, 6), light(PINE, 0.1), 6)
    for x in (20, 240):
        c.rivet(x, 39, 5, IRON)


@picture("rooms/o_1/crate_open.svg", 260, 200)
def crate_open(c):
    c.shadow(130, 190, 120, 10)
    c.solid(rect(10, 40, 240, 150, 6), PINE, 8)
    c.solid(rect(24, 46, 212, 40, 4), dark(PINE, 0.45), 4, sunken=True)
    c.line("M30 70q20-22 40 0t40 0t40 0t40 0t40 0", OCHRE, 5)
    c.line("M10 90H250M10 140H250", dark(PINE, 0.4), 4)
    c.tube("M18 92L242 182M242 92L18 182", dark(PINE, 0.2), 10, 3)


@picture("rooms/o_1/crate_lid.svg", 270, 60)
def crate_lid(c):
    c.shadow(135, 52, 120, 6)
    c.solid(rect(6, 10, 258, 34, 6), light(PINE, 0.1), 6)
    c.grain(10, 14, 250, 26, PINE)


def clockwork(c, crank):
    """The housing of the going train, with a window on its wheels and a socket for the crank."""
    c.shadow(160, 470, 150, 12)
    c.solid(rect(20, 60, 280, 410, 12), OAK_CASE, 10)
    c.grain(30, 70, 260, 390, OAK_CASE, True)
    c.solid(rect(10, 30, 300, 44, 8), dark(OAK_CASE, 0.15), 6)
    c.solid(rect(50, 220, 220, 200, 12), "#2b2320", 6, 4, sunken=True)
    c.gear(120, 310, 60, 14, BRASS, 8)
    c.gear(210, 280, 40, 10, COPPER, 3)
    c.gear(200, 370, 32, 9, GOLD, 0)
    c.shine("M64 236L96 224", 5, 0.3)
    # The signal panel's iron frame, into which the close-up's picture of the panel fits.
    c.solid(rect(60, 94, 200, 110, 10), wing_o.BEAM, 6)
    c.solid(rect(74, 108, 172, 82, 6), "#1f1b19", 4, 3, sunken=True)
    c.solid(circle(292, 320, 22), wing_o.BEAM, 5, 3)
    c.solid(rect(284, 312, 16, 16, 2), "#120e0c", 2, 2)
    if crank:
        c.tube("M292 320L340 360", STEEL, 14, 3)


picture("rooms/o_1/clockwork.svg", 360, 480, crank=False)(clockwork)
picture("rooms/o_1/clockwork_wound.svg", 360, 480, crank=True)(clockwork)


@picture("rooms/o_1/shutter.svg", 180, 90)
def shutter(c):
    """The iron shutter over the signal panel, until the crank is turned."""
    c.solid(rect(4, 4, 172, 82, 6), STEEL, 6)
    c.line("M14 24H166M14 44H166M14 64H166", dark(STEEL, 0.35), 5)


def signals(c, lit):
    """The signal panel as it looks from the room: its four rows of six lamps."""
    c.solid(rect(4, 4, 172, 82, 6), "#45494f", 4, 3)
    for row in range(4):
        for col in range(6):
            x, y = 22 + col * 27, 16 + row * 19
            if lit or (row, col) in ((0, 3), (0, 5), (1, 0), (2, 0), (3, 0), (3, 1), (3, 3)):
                c.fill(rect(x - 9, y - 7, 18, 14, 3), "#ffd35c")
                c.fill(circle(x, y, 4), "#fff6c8")
            else:
                c.fill(rect(x - 9, y - 7, 18, 14, 3), "#3a3530")
    if lit:
        c.glow(90, 45, 100, 60, LAMPLIGHT, 0.35)


picture("rooms/o_1/signals.svg", 180, 90, lit=False)(signals)
picture("rooms/o_1/signals_lit.svg", 180, 90, lit=True)(signals)


def case(c, door, weight):
    """The pendulum case: a tall oak case with a glass door, behind which the chain waits for its
    weight and the pendulum hangs still, or swings once the weight is on."""
    c.shadow(110, 560, 100, 10)
    c.solid("M20 560V70Q110 0 200 70V560Z", OAK_CASE, 10)
    c.grain(30, 60, 160, 490, OAK_CASE, True)
    c.solid("M44 530V90Q110 44 176 90V530Z", "#2b2320", 6, 4, sunken=True)
    c.line("M110 96V420", BRASS, 5)
    c.solid(circle(110, 440, 30), BRASS, 6)
    c.line("M150 90V300" if weight else "M150 90V430", STEEL, 5)
    c.line("".join(f"M146 {y}h8" for y in range(100, 300 if weight else 430, 14)), STEEL, 3)
    if weight:
        c.solid(rect(128, 300, 44, 90, 8), BRASS, 6)
        c.line("M128 320H172M128 370H172", dark(BRASS, 0.3), 3)
    else:
        c.tube("M150 430q0 16-12 16", STEEL, 5, 2.5)
    if door == "shut":
        c.fill("M44 530V90Q110 44 176 90V530Z", GLASS, 0.35)
        c.shine("M64 140L90 110M64 200L120 140", 6, 0.5)
        c.solid(rect(180, 290, 18, 44, 4), BRASS, 4, 3)
        c.solid(rect(164, 300, 28, 24, 4), wing_o.BEAM, 4, 3)
    else:
        c.solid("M176 90L214 70V560L176 530Z", light(OAK_CASE, 0.1), 6)
        c.fill("M180 100L210 86V540L180 520Z", GLASS, 0.35)


picture("rooms/o_1/case.svg", 240, 570, door="shut", weight=False)(case)
picture("rooms/o_1/case_open.svg", 240, 570, door="open", weight=False)(case)
picture("rooms/o_1/case_running.svg", 240, 570, door="open", weight=True)(case)


def bench(c, lifted):
    c.shadow(200, 196, 190, 10)
    for x in (40, 340):
        c.solid(rect(x, 70, 26, 126, 4), OAK_CASE, 6, 3)
    c.solid(rect(10, 60, 380, 30, 6), light(OAK_CASE, 0.1), 8)
    c.grain(14, 64, 372, 22, OAK_CASE)
    c.solid(rect(30, 130, 340, 14, 3), OAK_CASE, 4, 3)
    for x in (110, 200, 290):
        if lifted:
            c.fill(ellipse(x, 58, 26, 6), wings.GLOOM, 0.25)
            with c.at(x - 24, -4, scale=0.22):
                pass
        else:
            c.solid(f"M{x - 28} 60L{x - 22} 6Q{x} 0 {x + 22} 6L{x + 28} 60Q{x} 68 {x - 28} 60Z", "#a9b0b5", 6, 3)
            c.shine(f"M{x - 14} 14L{x - 18} 54", 4, 0.5)
    if lifted:
        for x in (110, 200, 290):
            c.solid(f"M{x - 26} 60L{x - 20} 8Q{x} 2 {x + 20} 8L{x + 26} 60Q{x} 68 {x - 26} 60Z", "#a9b0b5", 6, 3)
            c.solid(ellipse(x, 60, 24, 7), dark("#a9b0b5", 0.4), 2, 2)
    c.solid(rect(352, 30, 20, 32, 3), IRON, 3, 3)
    c.tube("M362 34L372 4", STEEL, 7, 2.5)
    c.fill(circle(373, 4, 8), RED)


picture("rooms/o_1/bench.svg", 400, 200, lifted=False)(bench)
picture("rooms/o_1/bench_done.svg", 400, 200, lifted=True)(bench)


@picture("rooms/o_1/weight.svg", 110, 150)
def weight(c):
    """The brass driving weight, with its ring for the chain's hook."""
    c.shadow(55, 140, 40, 6)
    c.tube(circle(55, 24, 14), STEEL, 6, 3)
    c.solid(rect(22, 40, 66, 98, 10), BRASS, 8)
    c.line("M22 64H88M22 112H88", dark(BRASS, 0.3), 4)
    c.shine("M36 50V128", 6, 0.6)


def hand(c, length, width, colour):
    """A hand of the dial, pointing up from the centre of its picture, with a short tail."""
    mid = 20 + length
    c.solid(f"M20 {mid + 30}L{20 - width} {mid}L20 20L{20 + width} {mid}Z", colour, 4, 3)
    c.solid(circle(20, mid, width + 6), colour, 4, 3)


@picture("rooms/o_1/hand_hour.svg", 40, 2 * 20 + 2 * 130)
def hand_hour(c):
    hand(c, 130, 12, wing_o.BEAM_DARK)


@picture("rooms/o_1/hand_minute.svg", 40, 2 * 20 + 2 * 200)
def hand_minute(c):
    hand(c, 200, 8, wing_o.BEAM_DARK)


def strongbox(c, open_):
    c.shadow(120, 184, 110, 10)
    c.solid(rect(14, 60, 212, 124, 10), wing_o.BEAM, 10)
    c.line("M14 90H226M14 150H226", wing_o.BEAM_DARK, 4)
    for x in range(28, 226, 32):
        c.rivet(x, 74, 4, STEEL)
        c.rivet(x, 170, 4, STEEL)
    if open_:
        c.solid(rect(30, 70, 180, 40, 6), "#1c1714", 4, 3, sunken=True)
        c.solid("M14 64L34 6H206L226 64Z", light(wing_o.BEAM, 0.1), 8)
    else:
        c.solid(rect(8, 40, 224, 30, 8), light(wing_o.BEAM, 0.08), 8)
        c.solid(rect(70, 104, 100, 44, 8), BRASS, 5, 3)
        for x in (92, 120, 148):
            c.solid(rect(x - 10, 112, 20, 28, 4), CREAM, 3, 2.5)


picture("rooms/o_1/strongbox.svg", 240, 200, open_=False)(strongbox)
picture("rooms/o_1/strongbox_open.svg", 240, 200, open_=True)(strongbox)


@picture("rooms/o_1/legend.svg", 720, 170)
def legend(c):
    """The plate over the strongbox's wheels: the short hand over the first, the long hand over
    the other two."""
    c.cast(rect(10, 10, 700, 150, 14))
    c.solid(rect(10, 10, 700, 150, 14), BRASS, 6)
    for i, (length, width) in enumerate(((24, 13), (62, 5), (62, 5))):
        x = 185 + i * 175
        c.solid(rect(x - 70, 24, 140, 112, 10), CREAM, 3, 3, sunken=True)
        with c.at(x - 20, 100 - 20 - length):
            hand(c, length, width, wing_o.BEAM_DARK)
    # A brace joins the two wheels of the long hand.
    c.line("M290 142V154H600V142", wing_o.BEAM_DARK, 6)
