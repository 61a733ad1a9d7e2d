"""The flower gallery of the clock tower: five botanical prints with their bees, a sideboard that
holds the stepped flower shelf, the room's own five pots on top of it, a great fern pot, and an
iron grille of padlocks before the way down.

Draw it with tools/art/draw.py rooms/o_4/ and commit both."""

from kit import *
from pictures import puzzle_flower_shelf as shelf, puzzle_pairs as pairs, wing_o, wings

OAK_CASE = "#7a4f2e"
# The prints along the wall, left to right: each flower and the bees about it.
PRINTS = (("sunflower", 3), ("aconite", 5), ("daisy", 1), ("hyacinth", 4), ("rose", 2))


@picture("rooms/o_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "o")
    # A tall window of the gallery, with the day pouring in.
    x, y = wings.px(7.7, 2.2)
    c.glow(x, y + 200, 520, 520, wing_o.DAYLIGHT, 0.4)
    c.solid(arch(x - 150, y - 190, 300, 520), wing_o.BEAM, 8)
    c.fill(arch(x - 128, y - 168, 256, 478), "#e6f0ec")
    c.line(f"M{x} {y - 168}V{y + 310}M{x - 128} {y + 80}H{x + 128}", wing_o.BEAM, 10)
    c.fill(f"M{x - 128} {y + 310}L{x - 300} 930H{x + 300}L{x + 128} {y + 310}Z", wing_o.DAYLIGHT, 0.14)


def bee(c, x, y):
    c.solid(ellipse(x, y, 10, 7), YELLOW, 2, 2)
    c.line(f"M{x - 3} {y - 6}V{y + 6}M{x + 3} {y - 6}V{y + 6}", INK, 2.5)
    c.fill(ellipse(x - 2, y - 9, 6, 4), WHITE, 0.8)


for kind, bees in PRINTS:
    @picture(f"rooms/o_4/print_{kind}.svg", 180, 230)
    def botanical(c, kind=kind, bees=bees):
        c.cast(rect(10, 10, 160, 210, 6))
        c.solid(rect(10, 10, 160, 210, 6), WALNUT, 6)
        c.flat(rect(26, 26, 128, 178, 4), PARCHMENT, 3)
        c.line("M90 196V120", GREEN, 5)
        c.solid("M90 170Q60 150 62 128Q84 140 90 160Z", GREEN, 2, 2)
        shelf.flower(c, kind, 90, 104, 1.1)
        # Down both margins in turn, clear of the tallest flower's head.
        for i in range(bees):
            bee(c, 40 + (i % 2) * 100, 46 + (i // 2) * 28)


for kind in shelf.KINDS:
    @picture(f"rooms/o_4/bloom_{kind}.svg", 100, 140)
    def bloom(c, kind=kind):
        c.line("M50 140V60", GREEN, 5)
        shelf.flower(c, kind, 50, 50, 0.8)


@picture("rooms/o_4/pot.svg", 100, 80)
def pot(c):
    c.shadow(50, 74, 36, 5)
    c.solid("M20 8H80L72 70H28Z", "#b0603e", 6)
    c.solid(rect(14, 4, 72, 16, 4), light("#b0603e", 0.1), 5, 3)


def sideboard(c, open_, drawer):
    c.shadow(260, 300, 240, 12)
    c.solid(rect(20, 40, 480, 250, 10), OAK_CASE, 10)
    c.solid(rect(6, 20, 508, 30, 6), dark(OAK_CASE, 0.15), 6)
    c.solid(rect(50, 60, 420, 40, 6), light(OAK_CASE, 0.06), 5, 3, sunken=drawer)
    if drawer:
        c.solid(rect(60, 90, 400, 44, 6), light(OAK_CASE, 0.12), 6)
        c.solid(rect(240, 104, 40, 14, 4), BRASS, 3, 2)
    else:
        c.solid(rect(240, 72, 40, 14, 4), BRASS, 3, 2)
    if open_:
        c.solid(rect(50, 140, 420, 136, 6), "#2a211d", 4, 3, sunken=True)
        for i, x in enumerate(range(80, 460, 80)):
            c.fill(rect(x, 240 - (2 - abs(i - 2)) * 14, 50, 30), "#8a5c36")
    else:
        for x in (50, 262):
            c.solid(rect(x, 140, 208, 136, 6), light(OAK_CASE, 0.05), 6)
            c.line(rect(x + 18, 156, 172, 104, 4), dark(OAK_CASE, 0.3), 3)
        c.solid(circle(240, 208, 9), BRASS, 3, 2)
        c.solid(circle(280, 208, 9), BRASS, 3, 2)


picture("rooms/o_4/sideboard.svg", 520, 310, open_=False, drawer=False)(sideboard)
picture("rooms/o_4/sideboard_open.svg", 520, 310, open_=True, drawer=False)(sideboard)
picture("rooms/o_4/sideboard_drawer.svg", 520, 310, open_=True, drawer=True)(sideboard)


def fern_pot(c, dug):
    c.shadow(150, 290, 110, 10)
    for angle in range(-70, 80, 20):
        c.tube(f"M150 150Q{150 + angle * 1.2} 60 {150 + angle * 2.4} {40 + abs(angle)}", GREEN, 10, 3)
    c.solid("M60 150H240L220 290H80Z", "#b0603e", 8)
    c.solid(rect(50, 140, 200, 26, 6), light("#b0603e", 0.1), 6)
    c.fill(ellipse(150, 150, 92, 12), "#4a3326")
    if dug:
        c.solid(ellipse(200, 150, 30, 10), "#2e1f17", 3, 2, sunken=True)
        c.fill(ellipse(232, 170, 26, 8), "#4a3326")


picture("rooms/o_4/fern.svg", 300, 300, dug=False)(fern_pot)
picture("rooms/o_4/fern_dug.svg", 300, 300, dug=True)(fern_pot)


@picture("rooms/o_4/trowel.svg", 140, 90)
def trowel(c):
    c.solid("M10 44Q40 14 80 36L80 54Q40 74 10 44Z", STEEL, 5)
    c.tube("M80 45H130", "#8a5c36", 14, 3)


@picture("rooms/o_4/keyring.svg", 120, 110)
def keyring(c):
    c.tube(circle(48, 42, 28), BRASS, 6, 2.5)
    for i, colour in enumerate((GOLD, SILVER, COPPER, BRASS, STEEL)):
        x = 30 + i * 14
        c.tube(f"M{x} 64V96", colour, 6, 2)
        c.solid(rect(x - 4, 88, 12, 10, 2), colour, 2, 2)


def grille(c, hung, open_):
    c.shadow(180, 470, 150, 10)
    c.solid(rect(20, 20, 320, 440, 10), wing_o.BEAM, 8)
    if open_:
        c.solid(rect(40, 40, 280, 400, 6), "#1c1714", 4, 3, sunken=True)
        c.solid("M320 40L352 26V460L320 440Z", light(wing_o.BEAM, 0.1), 6)
        return
    c.solid(rect(40, 40, 280, 400, 6), "#2a2d33", 4, 3, sunken=True)
    c.line("".join(f"M{x} 40V440" for x in range(70, 320, 50)), wing_o.BEAM, 12)
    c.tube("M40 240H320", wing_o.BEAM, 16, 3)
    # The padlocks as the close-up shows them: brass bodies, each with its disc of colour and sign.
    for i, (colour, sign) in enumerate(pairs.SIGNS.values()):
        x = 70 + i * 55
        c.tube(arc(x, 226, 14, 180, 360), SILVER, 5, 2)
        c.solid(rect(x - 18, 226, 36, 32, 5), GOLD, 4, 3)
        c.solid(circle(x, 242, 11), colour, 2, 2)
        c.symbol(sign, x, 242, 12, WHITE)
    if hung:
        c.tube(circle(180, 330, 26), BRASS, 6, 2.5)
        for i in range(5):
            c.tube(f"M{160 + i * 10} 350V380", BRASS, 5, 2)


picture("rooms/o_4/grille.svg", 370, 480, hung=False, open_=False)(grille)
picture("rooms/o_4/grille_keys.svg", 370, 480, hung=True, open_=False)(grille)
picture("rooms/o_4/grille_open.svg", 370, 480, hung=True, open_=True)(grille)
