"""The pond room: a tank of fish in a tiled niche, the angler's trophy over a chest of drawers, and
a jewel case on a table under the jeweller's card of the mounts of the brooch that it holds.

Draw it with tools/art/draw.py rooms/g_3/ and commit both."""

from kit import *
from pictures import fittings, furnishings, puzzle_fishing, puzzle_gems, wings

# The tank holds fish of the pond's three kinds; the trophy names one kind, and the drawer whose
# pips count that kind in the tank is the one that opens.
IN_TANK = (("perch", 3), ("trout", 2), ("carp", 1))
TROPHY = "perch"
TILE = "#4f8f86"


@picture("rooms/g_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.study_skin(c)
    # The tank stands in an arched niche lined with sea-green tiles.
    left, right = wings.px(-4.4, 0)[0], wings.px(1.4, 0)[0]
    top = 150
    niche = f"M{left} {wings.FLOOR}V{top + 290}A{(right - left) / 2} 290 0 0 1 {right} {top + 290}V{wings.FLOOR}Z"
    c.fill(niche, TILE)
    joints = "".join(f"M{x} {y}h46M{x} {y}v46" for row, y in enumerate(range(top + 20, wings.FLOOR, 46))
                     for x in range(int(left) - 46 + row % 2 * 23, int(right), 46))
    c.line(joints, dark(TILE, 0.25), 2, 0.6)
    c.fill(niche, c.radial((left + right) / 2, 560, 340, (0, SKY, 0.3), (1, SKY, 0)))
    c.line(niche, dark(wings.STUDY_WOOD, 0.1), 24)
    c.line(niche, BRASS, 5, 0.8)
    c.solid(circle((left + right) / 2, top + 10, 28), BRASS, 4, 3)
    # A frieze of waves along the top of the dado.
    c.line("".join(f"M{x} 620q25-18 50 0t50 0" for x in range(0, wings.WIDTH, 100)), light(wings.STUDY_GREEN, 0.3), 4, 0.5)
    wings.lighting(c)


def fish(c, kind, x, y, scale=1, flip=False):
    with c.at(x, y, scale=scale, flip=flip):
        with c.at(-65, -35):
            puzzle_fishing.fish(c, *puzzle_fishing.FISH[kind])


@picture("rooms/g_3/tank.svg", 480, 420)
def tank(c):
    """A glass tank on an iron stand, its fish told apart by colour and by their markings."""
    c.shadow(240, 412, 200, 10)
    for x in (70, 410):
        c.line(f"M{x} 300V404", IRON, 14)
    c.solid(rect(40, 290, 400, 26, 6), IRON, 4, 3)
    glass = rect(40, 40, 400, 250, 10)
    c.flat(glass, c.linear(0, 40, 0, 290, (0, light(GLASS, 0.1)), (1, TEAL)), 6)
    c.fill("M44 240Q120 210 180 236T320 230T436 236V286H44Z", dark(SAGE, 0.2))
    for x in (90, 150, 330, 390):
        c.line(f"M{x} 284q-14-40 0-80q14-30 0-60", dark(GREEN, 0.1), 6)
    spots = iter([(120, 100, False), (250, 80, True), (360, 130, False), (170, 170, True), (320, 200, False), (230, 140, False)])
    for kind, count in IN_TANK:
        for _ in range(count):
            x, y, flip = next(spots)
            fish(c, kind, x, y, 0.9, flip)
    c.line(glass, INK, 6)
    c.shine("M70 60Q60 150 70 250", 6)
    c.solid(rect(30, 28, 420, 20, 6), BRASS, 3, 3)


@picture("rooms/g_3/trophy.svg", 340, 240)
def trophy(c):
    """The angler's pride, on a shield; under it, the chest with its drawers, asking which."""
    shield = "M20 30H320L300 160Q170 250 40 160Z"
    c.cast(shield, 8)
    c.solid(shield, wings.STUDY_WOOD, 6, 4)
    c.solid("M40 46H300L284 150Q170 220 56 150Z", dark(wings.STUDY_WOOD, 0.15), 3, 3, sunken=True)
    fish(c, TROPHY, 170, 100, 1.8)
    with c.at(170, 186, scale=0.5):
        c.solid(rect(-44, -36, 88, 72, 6), OAK, 3, 3)
        for y in (-20, 2, 24):
            c.line(f"M-34 {y}h68", dark(OAK, 0.4), 3)
    c.fill(rect(146, 204, 48, 26, 5), BRASS)
    c.line("M162 210q8-6 16 0q0 8-8 10v4M170 227v1", INK, 3)


@picture("rooms/g_3/pips_1.svg", 100, 50, count=1)
@picture("rooms/g_3/pips_2.svg", 100, 50, count=2)
@picture("rooms/g_3/pips_3.svg", 100, 50, count=3)
def pips(c, count):
    c.solid(rect(6, 6, 88, 38, 8), BRASS, 3, 3)
    for i in range(count):
        c.fill(circle(50 + (i - (count - 1) / 2) * 22, 25, 7), INK)


@picture("rooms/g_3/rod.svg", 360, 460)
@picture("rooms/g_3/rod_line.svg", 360, 460, line=True)
def rod(c, line=False):
    """A rod standing in the angler's crock and leaning on the wall, its reel bare or wound with line."""
    c.tube("M80 440L290 25", WALNUT, 12)
    c.tube("M80 440L143 316", "#b38b58", 18)
    c.line("M146 320L170 308", IRON, 6)
    c.solid(circle(170, 308, 26), STEEL, 4, 3)
    if line:
        c.solid(circle(170, 308, 18), LINEN, 2, 2.5)
        c.line("M170 290L290 25V115", LINEN, 3)
        c.line("M290 115v8q0 14 12 14q10 0 10-12", IRON, 4)
    else:
        c.solid(circle(170, 308, 10), dark(STEEL, 0.3), 2, 2.5, sunken=True)
    for t in (0.45, 0.65, 0.85):
        x, y = 80 + 210 * t, 440 - 415 * t
        c.line(f"M{x} {y}l10 5", IRON, 4)


@picture("rooms/g_3/jewel_case.svg", 240, 170)
@picture("rooms/g_3/jewel_case_open.svg", 240, 170, open=True)
def jewel_case(c, open=False):
    c.shadow(120, 162, 104, 8)
    if open:
        c.solid("M22 82L40 10H200L218 82Z", light(PLUM, 0.1), 4, 3)
        c.solid("M42 76L54 24H186L198 76Z", dark(ROSE, 0.1), 2, 2.5, sunken=True)
    c.solid(rect(20, 80, 200, 80, 8), PLUM, 5, 3)
    c.line("M36 120H204", GOLD, 3)
    if open:
        c.solid(rect(32, 80, 176, 22, 4), dark(EBONY, 0.2), 2, 2, sunken=True)
        return
    c.solid(rect(14, 50, 212, 36, 10), light(PLUM, 0.1), 4, 3)
    c.solid(rect(106, 74, 28, 32, 4), GOLD, 3, 3)
    c.solid("M116 84a4 4 0 1 1 8 0l2 12h-12z", INK, 1, 1)


GEM_COLOURS = {kind: colour for kind, (colour, _, _) in puzzle_gems.CUTS.items()}


@picture("rooms/g_3/brooch.svg", 140, 140)
@picture("rooms/g_3/brooch_set.svg", 140, 140, done=True)
def brooch(c, done=False):
    """The brooch as it lies in the case: dull and jumbled, or set and shining."""
    c.solid(circle(70, 70, 56), GOLD, 5, 4)
    wanted = [GEM_COLOURS[puzzle_gems.STONES[shape]] for shape in puzzle_gems.MOUNTS]
    order = wanted if done else wanted[3:] + wanted[:3]
    for i, colour in enumerate(order):
        x, y = polar(70, 70, 36, i * 45 - 90)
        c.solid(circle(x, y, 11), colour, 2, 2.5)
    c.solid(circle(70, 70, 14), dark(ROSE, 0.35), 2, 2.5)
    if done:
        c.glow(70, 70, 70, colour=GOLD, opacity=0.4)


# The jeweller's card draws each kind of mount once, with the stone that it takes; the brooch has
# two mounts of each kind, in an order of its own.
CARD = ("petals", "star", "beads", "square")


@picture("rooms/g_3/sketch.svg", 200, 150)
@picture("rooms/g_3/sketch_big.svg", 1000, 600, big=True)
def sketch(c, big=False):
    """The jeweller's card of the brooch's mounts, framed over the case: each kind of mount in
    pencil with its stone washed in."""
    if not big:
        c.cast(rect(6, 6, 188, 138, 6), 6)
        c.solid(rect(6, 6, 188, 138, 6), WALNUT, 4, 3)
        c.solid(rect(16, 14, 168, 122, 2), dark(wings.STUDY_GREEN, 0.3), 2, 2, sunken=True)
    with c.at(0, -30, scale=5) if big else c.at():
        c.solid(rect(30, 14, 140, 102, 3), PARCHMENT, 3, 0.8 if big else 2)
        pencil = dark(PARCHMENT, 0.55)
        c.line("M100 22V108M38 65H162", dark(PARCHMENT, 0.25), 0.6)
        for i, shape in enumerate(CARD):
            x, y = 65 + i % 2 * 70, 43 + i // 2 * 44
            c.line(puzzle_gems.mount(shape, x, y, 17 if shape == "square" else 15.5), pencil, 0.9)
            with c.at(x - 8, y - 8, scale=0.115):
                puzzle_gems.gem(c, puzzle_gems.STONES[shape])
    if not big:
        c.solid(circle(100, 17, 3), BRASS, 1, 1)


@picture("rooms/g_3/hold_sign.svg", 260, 150)
def hold_sign(c):
    """A plaque on the jetty's side of the sky: a finger held down lowers the hook, let go it rises."""
    plate = rect(8, 8, 244, 134, 16)
    c.cast(plate, 6)
    c.solid(plate, dark(BRASS, 0.1), 4)
    for x, down in ((70, True), (190, False)):
        c.solid(circle(x, 44, 20), INK if down else CREAM, 3, 3)
        if down:
            c.fill(circle(x, 44, 9), GOLD)
        c.line(f"M{x} 72V122" if down else f"M{x} 122V72", INK, 6)
        c.line(f"M{x - 12} 110l12 14l12-14" if down else f"M{x - 12} 84l12-14l12 14", INK, 6)
    c.line("M130 30V120", dark(BRASS, 0.4), 3)


# The pond room's own corner: a lily lamp on a twisted iron stem, and a teal wing chair on turned
# legs.
picture("rooms/g_3/floor_lamp.svg", 240, 600, shade="lily", colour=mix(LAMPLIGHT, GLASS, 0.35), trim=IRON, metal=IRON,
        stem="twisted")(furnishings.lamp)
picture("rooms/g_3/armchair.svg", 380, 420, colour=dark(TEAL, 0.15), seats=1, tufted=False, legs="turned",
        wood=OAK)(furnishings.upholstered_seat)


# The pond room's own sconce: a frosted globe on a copper bracket.
picture("rooms/g_3/wall_lamp.svg", 130, 240, glass="#ffd98a", shade="globe", metal=COPPER)(fittings.wall_lamp)


@picture("rooms/g_3/stand.svg", 180, 340)
def stand(c):
    """The angler's stand by the chest: a sea-green crock banded with waves, holding a landing net
    and a wading staff."""
    c.shadow(90, 324, 74, 11)
    c.tube("M66 190L52 36", OAK, 8, 3)
    c.solid(circle(51, 30, 10), IRON, 3, 3)
    c.tube("M112 190L128 74", WALNUT, 7, 3)
    net = ellipse(134, 48, 30, 22)
    c.fill(net, LINEN, 0.35)
    c.line("".join(f"M{x} 28V70" for x in range(114, 156, 10)) + "".join(f"M106 {y}H162" for y in range(34, 66, 10)), LINEN, 1.5, 0.8)
    c.tube(net, IRON, 4, 2.5)
    crock = "M40 170Q30 250 46 320H134Q150 250 140 170Z"
    c.solid(crock, mix(TEAL, SAGE, 0.4), 6)
    c.line("M44 200H136M42 292H138", dark(TEAL, 0.3), 3)
    c.line("M46 246q11-10 22 0t22 0t22 0t22 0", light(TEAL, 0.45), 4)
    c.solid(rect(34, 160, 112, 18, 8), dark(TEAL, 0.2), 4, 3)
