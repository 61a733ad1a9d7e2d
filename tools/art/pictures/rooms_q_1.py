"""The counting room: a wall of pigeonholes behind a roll shutter, a glass case of three hand bells
on a side table, the cashier's hatch, and the clerk's high desk with its reckoning frame, its
green-shaded lamp and the cash drawer under the lid.

The letters in the pigeonholes are sealed with three shapes, and each bell of the case stands on a
plinth of one shape: a bell is rung as often as letters bear its seal.

Draw it with tools/art/draw.py rooms/q_1/ and commit both."""

from kit import *
from pictures import wing_q, wings

SEALS = ("circle", "square", "triangle")
# How many letters bear each seal, which the bells' counts in the room repeat.
LETTERS = {"circle": 3, "square": 1, "triangle": 2}
WAX = "#a8322c"


def seal(c, kind, x, y, size, colour=WAX):
    """A wax seal of one of the three shapes."""
    if kind == "circle":
        shape = circle(x, y, size)
    elif kind == "square":
        shape = rect(x - size, y - size, size * 2, size * 2, size * 0.25)
    else:
        shape = polygon([(x, y - size * 1.15), (x + size * 1.1, y + size * 0.8), (x - size * 1.1, y + size * 0.8)])
    c.solid(shape, colour, 2, 2.5)
    c.shine(f"M{x - size * 0.4} {y - size * 0.3}l{size * 0.3} -{size * 0.2}", 2.5, 0.5)


@picture("rooms/q_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "q")
    # A framed table of interest hangs over the bells' table, and a calendar beside the hatch.
    c.cast(rect(880, 180, 240, 170, 6))
    c.solid(rect(880, 180, 240, 170, 6), WALNUT, 5)
    c.fill(rect(900, 200, 200, 130, 3), CREAM)
    c.line("".join(f"M916 {y}H1084" for y in range(222, 320, 18)), wing_q.RULING, 3)
    c.line("M970 206V326M1030 206V326", wing_q.MARGIN, 2, 0.6)
    c.cast(rect(1640, 200, 130, 170, 4))
    c.solid(rect(1640, 200, 130, 170, 4), CREAM, 4)
    c.fill(rect(1640, 200, 130, 40, 4), RED)
    c.line("".join(f"M1656 {y}h98" for y in range(262, 356, 22)), dark(CREAM, 0.35), 3)
    c.line("".join(f"M{x} 252v100" for x in range(1670, 1760, 24)), dark(CREAM, 0.35), 2)
    # The clerk's high desk, on which the reckoning frame and the lamp stand.
    wing_q.high_desk(c, 1610, 690, 640)
    # A coat stand at the far end, with a bowler and an umbrella.
    c.tube("M2640 980V420", dark(WALNUT, 0.1), 16, 3)
    c.solid(ellipse(2640, 986, 80, 14), WALNUT, 4)
    c.tube("M2600 460L2640 430L2680 460", dark(WALNUT, 0.1), 10, 3)
    c.solid("M2596 452Q2600 400 2640 398Q2682 400 2684 452Q2690 470 2640 470Q2592 470 2596 452Z", "#2a2522", 4)
    c.tube("M2672 470Q2700 600 2690 900", "#1f3b2e", 22, 3)


@picture("rooms/q_1/pigeonholes.svg", 440, 360)
def pigeonholes_shut(c):
    """The pigeonholes with their roll shutter down, its brass pull glinting."""
    wing_q.pigeonholes(c, 32, 40, 5, 4, (74, 64), papers=[])
    c.solid(rect(38, 46, 370, 276, 4), light(OAK, 0.05), 5)
    c.line("".join(f"M44 {y}H402" for y in range(62, 320, 18)), dark(OAK, 0.4), 3)
    c.solid(rect(180, 296, 86, 22, 8), BRASS, 4, 3)
    c.shine("M192 302H226", 3, 0.8)


@picture("rooms/q_1/pigeonholes_open.svg", 440, 360)
def pigeonholes_open(c):
    """The shutter rolled up: letters lie in the holes, each sealed with one of the three shapes."""
    wing_q.pigeonholes(c, 32, 40, 5, 4, (74, 64), papers=[3, 17])
    c.solid(rect(38, 20, 370, 30, 10), light(OAK, 0.05), 5)
    spots = [(0, "circle"), (6, "square"), (8, "circle"), (11, "triangle"), (13, "circle"), (15, "triangle")]
    for hole, kind in spots:
        u, v = 44 + (hole % 5) * 74, 52 + (hole // 5) * 64
        # The letter fills its hole and its seal most of the letter, to be told apart from the room.
        c.solid(rect(u + 5, v + 12, 64, 44, 2), WHITE, 2, 2)
        c.line(f"M{u + 5} {v + 12}L{u + 37} {v + 34}L{u + 69} {v + 12}", dark(WHITE, 0.3), 2)
        seal(c, kind, u + 37, v + 35, 14)


def case(c, lidded):
    c.shadow(180, 300, 170, 12)
    c.solid(rect(20, 220, 320, 70, 6), WALNUT, 6)
    c.grain(26, 226, 308, 58, WALNUT)
    for i, kind in enumerate(SEALS):
        x = 80 + i * 100
        c.solid(rect(x - 36, 184, 72, 36, 4), dark(WALNUT, 0.2), 3, 2.5)
        seal(c, kind, x, 202, 11, BRASS)
        c.solid(f"M{x - 30} 180Q{x - 30} 110 {x} 104Q{x + 30} 110 {x + 30} 180Z", BRASS, 4, 3)
        c.tube(f"M{x} 104V76", dark(WALNUT, 0.2), 12, 3)
        c.shine(f"M{x - 18} 160Q{x - 18} 124 {x - 4} 116", 4, 0.6)
    if lidded:
        c.fill(rect(30, 40, 300, 180, 6), GLASS, 0.35)
        c.line(rect(30, 40, 300, 180, 6), WALNUT, 8)
        c.shine("M50 60L110 200", 6, 0.4)
        # The lid's knob is lost: only its screw stub is left.
        c.solid(rect(158, 26, 44, 18, 5), WALNUT, 4, 3)
        c.solid(circle(180, 20, 6), STEEL, 2, 2)


@picture("rooms/q_1/bell_case.svg", 360, 310)
def bell_case(c):
    case(c, True)


@picture("rooms/q_1/bell_case_open.svg", 360, 310)
def bell_case_open(c):
    case(c, False)
    c.solid("M30 40L330 40L350 10L10 10Z", GLASS, 2, 3)


@picture("rooms/q_1/bell_case_rung.svg", 360, 310)
def bell_case_rung(c):
    case(c, False)
    for i in range(3):
        c.glow(80 + i * 100, 140, 60, 50, LAMPLIGHT, 0.55)
        c.line(f"M{40 + i * 100} 120q-14 10 0 20M{120 + i * 100} 120q14 10 0 20", INK, 3, 0.6)


@picture("rooms/q_1/knob.svg", 110, 110)
def knob(c):
    c.shadow(55, 96, 36, 8)
    c.solid(circle(55, 48, 34), BRASS, 6)
    c.solid(circle(55, 48, 16), light(BRASS, 0.2), 3, 2.5)
    c.tube("M55 82V100", STEEL, 10, 3)
    c.shine(arc(55, 48, 24, 200, 250), 4, 0.9)


def hatch(c, up):
    c.cast(rect(20, 20, 340, 280, 8), 10)
    c.solid(rect(20, 20, 340, 280, 8), OAK, 8)
    c.solid(rect(46, 46, 288, 200, 4), "#2b2320", 5, 3, sunken=True)
    block = rect(36, 246, 308, 34, 4)
    c.solid(block, dark(OAK, 0.1), 5)
    if up:
        c.fill(rect(56, 56, 268, 180, 3), c.linear(0, 56, 0, 236, "#594535", "#3b2d24"))
        c.solid(rect(46, 30, 288, 30, 4), "#dde6d4", 3, 3)
        c.solid(rect(90, 214, 200, 26, 6), BRASS, 3, 3)
    else:
        c.fill(rect(46, 46, 288, 200, 4), c.linear(0, 46, 0, 246, "#eef4e6", "#c9d5c0"))
        c.line(rect(46, 46, 288, 200, 4), INK, 3)
        c.line("M70 70H310M70 96H310", wing_q.SHADE_DARK, 3, 0.5)
        c.symbol("bell", 190, 160, 70, wing_q.SHADE_DARK)


@picture("rooms/q_1/hatch.svg", 380, 320)
def hatch_shut(c):
    hatch(c, False)


@picture("rooms/q_1/hatch_open.svg", 380, 320)
def hatch_open(c):
    hatch(c, True)


@picture("rooms/q_1/token.svg", 110, 110)
def token(c):
    c.shadow(55, 98, 36, 8)
    c.solid(circle(55, 52, 40) + circle(55, 52, 10), BRASS, 6)
    c.line(circle(55, 52, 30), dark(BRASS, 0.35), 3)
    c.line("".join(f"M{x} 24l0 8" for x in (40, 55, 70)), dark(BRASS, 0.35), 3)


def reckoner(c, state):
    """The reckoning frame standing on the desk: four windows in a column, the result under them,
    and a slot for a token at its side."""
    c.shadow(170, 330, 160, 10)
    c.solid(rect(30, 20, 280, 300, 10), OAK, 7)
    c.fill(rect(50, 40, 240, 260, 4), wing_q.LEDGER)
    c.line("".join(f"M56 {y}H284" for y in range(52, 296, 12)), wing_q.RULING, 2, 0.7)
    for i in range(4):
        c.solid(rect(150, 52 + i * 50, 70, 40, 4), CREAM if state else "#2b2320", 3, 3, sunken=True)
    c.line("M110 258H260M110 264H260", INK, 3)
    c.solid(rect(140, 270, 100, 26, 4), "#1f2a22", 3, 3, sunken=True)
    c.solid(rect(300, 120, 30, 80, 6), BRASS, 4, 3)
    c.fill(rect(310, 130, 10, 60, 3), "#1c1410")
    if state:
        for i in range(4):
            c.line(f"M168 {72 + i * 50}h34", INK, 4)
        c.line("M160 283h60", LAMPLIGHT, 4)
    if state == "done":
        c.line("M70 130l20 20l40-50", GREEN, 9)


@picture("rooms/q_1/reckoner.svg", 340, 340)
def reckoner_idle(c):
    reckoner(c, None)


@picture("rooms/q_1/reckoner_on.svg", 340, 340)
def reckoner_on(c):
    reckoner(c, "on")


@picture("rooms/q_1/reckoner_done.svg", 340, 340)
def reckoner_done(c):
    reckoner(c, "done")


@picture("rooms/q_1/lamp.svg", 220, 200)
def lamp(c):
    wing_q.green_lamp(c, 110, 190, 0.95)


def drawer(c, opened):
    c.solid(rect(10, 10, 300, 70, 5), dark(OAK, 0.08), 5)
    if opened:
        c.solid(rect(0, 60, 320, 50, 4), OAK, 5)
        c.solid(rect(14, 64, 292, 30, 3), "#3b2d24", 3, 2, sunken=True)
        for x in (40, 90, 140):
            c.solid(ellipse(x, 80, 18, 7), SILVER, 2, 2)
    c.solid(rect(140, 36 if not opened else 88, 40, 16, 6), BRASS, 3, 3)
    c.solid(circle(160, 30, 7), "#1c1410", 2, 2)


@picture("rooms/q_1/drawer.svg", 320, 120)
def drawer_shut(c):
    drawer(c, False)


@picture("rooms/q_1/drawer_open.svg", 320, 120)
def drawer_open(c):
    drawer(c, True)


@picture("rooms/q_1/basket.svg", 180, 200)
def basket(c):
    c.shadow(90, 190, 70, 10)
    c.solid("M30 40H150L134 186H46Z", "#a0743e", 5)
    c.line("".join(f"M{30 + i * 20} 40L{46 + i * 15} 186" for i in range(7)), dark("#a0743e", 0.35), 3)
    c.line("M36 90H144M40 140H140", dark("#a0743e", 0.35), 3)
    for x, y in ((70, 40), (104, 34)):
        c.solid(circle(x, y, 20), WHITE, 2, 2.5)
        c.line(f"M{x - 10} {y - 6}l12 10l8-12", dark(WHITE, 0.3), 2)


def seal_plate(c, kind):
    c.shadow(45, 84, 34, 6)
    c.solid(rect(8, 8, 74, 70, 8), dark(WALNUT, 0.2), 4)
    seal(c, kind, 45, 43, 18, BRASS)


@picture("rooms/q_1/seal_circle.svg", 90, 90)
def seal_circle(c):
    seal_plate(c, "circle")


@picture("rooms/q_1/seal_square.svg", 90, 90)
def seal_square(c):
    seal_plate(c, "square")


@picture("rooms/q_1/seal_triangle.svg", 90, 90)
def seal_triangle(c):
    seal_plate(c, "triangle")
