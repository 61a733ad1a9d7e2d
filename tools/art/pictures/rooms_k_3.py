"""The caretaker's workroom: a pegboard of tools over the workbench, the battery bank in its cabinet
with a cable tie and a lamp that warns while the fuse board is off, the fuse board of terminals, and
the things that the bank feeds, each with a coloured tag on its lead: the lamp, the radio in the
cupboard, the kettle, the fan and the doorbell. The key waits behind an electric shutter.

Draw it with tools/art/draw.py rooms/k_3/ and commit both."""

from kit import *
from pictures import puzzle_terminals, puzzle_wiring, wing_k, wings

# The tag on each thing's lead: its socket's colour and as many dots (puzzles/wiring/board.json).
TAGS = {"lamp": 2, "radio": 0, "kettle": 4, "fan": 1, "bell": 3}


def tag(c, x, y, socket):
    """Large enough that its dots can be counted at the room's own zoom."""
    name, colour = puzzle_wiring.SOCKETS[socket]
    c.solid(rect(x - 35, y - 17, 70, 34, 6), colour, 3, 3)
    ink = INK if colour in (WHITE, YELLOW) else WHITE
    for i in range(socket + 1):
        c.fill(circle(x + (i - socket / 2) * 12.5, y, 5), ink)


def lead(c, points, socket):
    c.tube(polyline(points), "#2b2b2b", 6, 2)
    tag(c, *points[len(points) // 2], socket)


@picture("rooms/k_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "k")
    # A pegboard over the bench, hung with tools.
    x, y = wings.px(-3.6, 3.4)
    c.solid(rect(x - 260, y, 520, 230, 6), "#c9a574", 4, 3)
    c.fill("".join(circle(x - 240 + i * 24, y + 16 + j * 24, 3) for i in range(21) for j in range(9)), dark("#c9a574", 0.4))
    c.tube(f"M{x - 180} {y + 40}v110", WALNUT, 10)
    c.solid(rect(x - 200, y + 30, 40, 30, 4), STEEL, 3, 3)
    c.tube(f"M{x - 60} {y + 40}l30 120", STEEL, 10)
    c.solid(circle(x + 80, y + 110, 40), dark(GOLD, 0.2), 4, 3)
    c.solid(circle(x + 80, y + 110, 18), "#c9a574", 3, 3, sunken=True)
    c.tube(f"M{x + 190} {y + 40}v120", RED, 12)


@picture("rooms/k_3/workbench.svg", 520, 260, open=False)
@picture("rooms/k_3/workbench_open.svg", 520, 260, open=True)
def workbench(c, open):
    """A pine bench with a drawer; open, the drawer stands out empty."""
    c.shadow(260, 252, 250, 10)
    for x in (30, 470):
        c.solid(rect(x, 50, 24, 198, 4), PINE, 4, 3)
    c.solid(rect(10, 24, 500, 34, 5), PINE, 6)
    c.grain(14, 28, 492, 26, PINE)
    c.solid(rect(60, 150, 400, 14, 3), dark(PINE, 0.2), 3, 3)
    if open:
        c.solid(rect(150, 58, 220, 56, 4), dark(PINE, 0.4), 3, 3, sunken=True)
        c.solid(rect(140, 100, 240, 40, 4), PINE, 4, 3)
    else:
        c.solid(rect(150, 58, 220, 56, 4), light(PINE, 0.05), 4, 3)
    c.solid(rect(240, 78 if not open else 112, 40, 12, 5), wing_k.CHROME, 2, 2)


@picture("rooms/k_3/bank.svg", 300, 200, state="tied")
@picture("rooms/k_3/bank_safe.svg", 300, 200, state="safe")
@picture("rooms/k_3/bank_open.svg", 300, 200, state="open")
@picture("rooms/k_3/bank_wired.svg", 300, 200, state="wired")
def bank(c, state):
    """The battery bank in a steel cabinet: tied shut under a red lamp, then a green one, then open
    on its sockets, and at last with its five leads."""
    c.shadow(150, 192, 140, 8)
    c.solid(rect(10, 30, 280, 160, 10), "#6f7a78", 8)
    if state in ("open", "wired"):
        c.solid(rect(26, 46, 248, 128, 6), EBONY, 4, 3, sunken=True)
        for i, (_, colour) in enumerate(puzzle_wiring.SOCKETS):
            c.solid(circle(56 + i * 47, 80, 14), colour, 3, 3)
        if state == "wired":
            for i, (_, colour) in enumerate(puzzle_wiring.SOCKETS):
                c.tube(f"M{56 + i * 47} 80Q{56 + i * 47} 130 {40 + i * 55} 186", "#2b2b2b", 5, 2)
    else:
        c.solid(rect(26, 46, 248, 128, 6), light("#6f7a78", 0.08), 4, 3)
        c.solid(rect(130, 30, 40, 160, 3), "#1f1f1f", 2, 2)
        c.solid(rect(142, 96, 16, 26, 3), "#1f1f1f", 2, 2)
    lamp = "#7fe07a" if state != "tied" else RED
    if state != "wired":
        c.glow(150, 16, 30, colour=lamp, opacity=0.6)
    c.solid(circle(150, 16, 12), lamp, 3, 3)


@picture("rooms/k_3/fuse_board.svg", 200, 240, lit=False)
@picture("rooms/k_3/fuse_board_lit.svg", 200, 240, lit=True)
def fuse_board(c, lit):
    """A wooden fuse board of coloured terminals; lit, every terminal glows."""
    c.cast(rect(10, 10, 180, 220, 8), 8)
    c.solid(rect(10, 10, 180, 220, 8), WALNUT, 6)
    c.solid(rect(24, 24, 152, 192, 4), "#3a3230", 3, 3, sunken=True)
    # The terminals' colours with their close-up's signs.
    terminals = tuple(puzzle_terminals.TERMINALS.values())
    for row in range(5):
        for col in range(4):
            x, y = 44 + col * 38, 46 + row * 36
            if lit:
                c.glow(x, y, 16, colour=LAMPLIGHT, opacity=0.8)
            colour, sign = terminals[(row + col) % 4]
            c.solid(circle(x, y, 11), colour, 2, 2)
            c.symbol(sign, x, y, 13, WHITE)


@picture("rooms/k_3/cupboard.svg", 240, 330, open=False)
@picture("rooms/k_3/cupboard_open.svg", 240, 330, open=True)
def cupboard(c, open):
    """A tall cream cupboard; open, the radio stands on its shelf with its tagged lead."""
    c.shadow(120, 322, 112, 9)
    c.solid(rect(14, 10, 212, 310, 8), wing_k.ENAMEL, 7)
    if open:
        c.solid(rect(28, 24, 184, 282, 4), dark(wing_k.ENAMEL, 0.35), 3, 3, sunken=True)
        c.solid(rect(28, 170, 184, 10, 2), PINE, 2, 2)
        c.solid(rect(60, 100, 120, 70, 10), WALNUT, 5, 3)
        c.solid(circle(92, 134, 20), dark(CREAM, 0.2), 3, 3)
        c.solid(rect(124, 118, 36, 32, 4), GOLD, 3, 3)
        lead(c, [(170, 160), (196, 200), (180, 290)], TAGS["radio"])
        c.solid("M226 12L238 4V330L226 320Z", wing_k.ENAMEL, 3, 3)
    else:
        c.line("M120 14V316", dark(wing_k.ENAMEL, 0.3), 3)
        for x in (104, 136):
            c.solid(rect(x - 5, 140, 10, 40, 4), wing_k.CHROME, 2, 2)


@picture("rooms/k_3/lamp.svg", 170, 420, lit=False)
@picture("rooms/k_3/lamp_lit.svg", 170, 420, lit=True)
def standard_lamp(c, lit):
    c.shadow(85, 412, 60, 8)
    if lit:
        c.glow(85, 80, 84, colour=LAMPLIGHT, opacity=0.8)
    c.solid("M30 120L52 30H118L140 120Z", YELLOW if lit else "#e9d69a", 5)
    c.tube("M85 120V396", wing_k.CHROME, 8)
    c.solid(ellipse(85, 400, 50, 12), wing_k.CHROME, 4, 3)
    c.tube("M110 402Q150 404 164 414", "#2b2b2b", 5, 2)
    tag(c, 130, 392, TAGS["lamp"])


@picture("rooms/k_3/kettle.svg", 150, 150, on=False)
@picture("rooms/k_3/kettle_on.svg", 150, 150, on=True)
def kettle(c, on):
    if on:
        c.line("M58 30q-8-12 0-24M78 30q-8-12 0-24", WHITE, 4, 0.8)
    c.shadow(70, 140, 56, 6)
    c.solid("M24 136L30 50Q70 26 110 50L116 136Z", wing_k.CHROME, 7)
    c.line("M110 60Q140 70 126 112", INK, 6)
    c.tube("M28 74L8 54", wing_k.CHROME, 10)
    c.tube("M116 120Q136 126 146 140", "#2b2b2b", 5, 2)
    tag(c, 110, 110, TAGS["kettle"])


@picture("rooms/k_3/fan.svg", 170, 200)
def fan(c):
    c.shadow(85, 192, 50, 6)
    c.line(circle(85, 72, 62), wing_k.CHROME, 5)
    for angle in (0, 120, 240):
        with c.at(85, 72, angle):
            c.solid(ellipse(0, -32, 16, 28), SKY, 3, 3)
    c.solid(circle(85, 72, 12), STEEL, 3, 3)
    c.tube("M85 134V180", wing_k.CHROME, 8)
    c.solid(ellipse(85, 186, 44, 9), wing_k.CHROME, 3, 3)
    c.tube("M120 188Q150 190 164 198", "#2b2b2b", 5, 2)
    tag(c, 132, 176, TAGS["fan"])


@picture("rooms/k_3/doorbell.svg", 140, 170)
def doorbell(c):
    c.cast(rect(14, 10, 112, 100, 8), 6)
    c.solid(rect(14, 10, 112, 100, 8), CREAM, 5)
    c.symbol("bell", 70, 60, 64, GOLD, 3)
    c.tube("M70 110V160", "#2b2b2b", 5, 2)
    tag(c, 70, 138, TAGS["bell"])


# The switch box's card: the tags of the things whose lamps the shutter's levers must light.
SWITCHED_ON = ("lamp", "fan")


@picture("rooms/k_3/switch_card.svg", 190, 230)
def switch_card(c):
    """Each tag beside a lit lamp: the switchboard's lamps bear the things, and the room's leads their tags."""
    for row, thing in enumerate(SWITCHED_ON):
        y = 66 + row * 100
        with c.at(58, y, scale=1.35):
            tag(c, 0, 0, TAGS[thing])
        c.line(f"M112 {y}h16", INK, 3)
        c.glow(156, y, 26, 26, LAMPLIGHT, 0.8)
        c.solid(circle(156, y, 16), YELLOW, outline=3)


MARK_INK = CREAM


def mark_disc(c):
    """Dark behind the picture, so that it reads on the lamp lit or dark."""
    c.fill(circle(32, 32, 31), "#2f2a28")


@picture("rooms/k_3/mark_lamp.svg", 64, 64)
def mark_lamp(c):
    mark_disc(c)
    """The switchboard lamp's picture of what it stands for: the standard lamp."""
    c.solid("M16 28L24 6H40L48 28Z", MARK_INK, outline=2.5)
    c.solid(rect(29, 28, 6, 24), MARK_INK, outline=2)
    c.solid(ellipse(32, 54, 15, 5), MARK_INK, outline=2)


@picture("rooms/k_3/mark_kettle.svg", 64, 64)
def mark_kettle(c):
    mark_disc(c)
    c.line("M46 24Q60 28 52 46", MARK_INK, 5)
    c.solid("M6 14L20 28", MARK_INK, outline=0)
    c.line("M8 16L20 28", MARK_INK, 6)
    c.solid("M14 56L18 22Q32 12 46 22L50 56Z", MARK_INK, outline=2.5)


@picture("rooms/k_3/mark_fan.svg", 64, 64)
def mark_fan(c):
    mark_disc(c)
    for angle in (0, 120, 240):
        with c.at(32, 30, angle):
            c.solid(ellipse(0, -13, 8, 13), MARK_INK, outline=2)
    c.solid(circle(32, 30, 5), MARK_INK, outline=2)
    c.line("M32 36V58M20 60H44", MARK_INK, 4)


@picture("rooms/k_3/mark_bell.svg", 64, 64)
def mark_bell(c):
    mark_disc(c)
    c.symbol("bell", 32, 32, 54, MARK_INK, 2.5)


@picture("rooms/k_3/shutter.svg", 220, 260, open=False)
@picture("rooms/k_3/shutter_open.svg", 220, 260, open=True)
def shutter(c, open):
    """A key cupboard with an electric roller shutter; open, its hooks show."""
    c.cast(rect(10, 10, 200, 240, 6), 8)
    c.solid(rect(10, 10, 200, 240, 6), "#7a8c8a", 6)
    c.solid(rect(24, 40, 172, 196, 4), EBONY, 3, 3, sunken=True)
    if open:
        c.solid(rect(24, 24, 172, 30, 4), STEEL, 3, 3)
        for x in (60, 110, 160):
            c.tube(f"M{x} 90v14", wing_k.CHROME, 5, 2)
    else:
        c.solid(rect(24, 24, 172, 212, 4), STEEL, 3, 3)
        c.line("".join(f"M28 {y}H192" for y in range(44, 236, 16)), dark(STEEL, 0.3), 3)
    c.solid(rect(90, 14, 40, 10, 3), EBONY, 2, 2)


@picture("rooms/k_3/switch_box.svg", 140, 150, live=False)
@picture("rooms/k_3/switch_box_live.svg", 140, 150, live=True)
def switch_box(c, live):
    """The shutter's switch box of five levers; live once the bank feeds it."""
    c.cast(rect(10, 10, 120, 130, 8), 6)
    c.solid(rect(10, 10, 120, 130, 8), "#6f7a78", 5)
    for i in range(5):
        c.solid(rect(24 + i * 20, 60, 12, 56, 4), EBONY, 2, 2)
        c.solid(rect(22 + i * 20, 96, 16, 14, 4), wing_k.CHROME, 2, 2)
    lamp = "#7fe07a" if live else dark(RED, 0.45)
    if live:
        c.glow(70, 32, 20, colour=lamp, opacity=0.8)
    c.solid(circle(70, 32, 9), lamp, 2, 2)
