"""The caretaker's flat at the top of the back stairs: mustard paper printed with teal, a teal
dado, a lino floor, a strip light, and the flat's own furniture and door.

Draw it with tools/art/draw.py props/door_flat props/flat_ and commit both."""

from kit import *
from pictures import wings
from pictures.doors import threshold, way_out
from pictures import puzzle_cocktail

MUSTARD, PAPER_TEAL, DADO_TEAL = "#d9a531", "#2f7f7b", "#3f8c86"
FORMICA, CHROME, LINO_PALE, LINO_DEEP = "#e8e1c9", "#c9d1d6", "#d8cba3", "#4f8d86"
TUBE_OFF, TUBE_ON = "#dfe6e2", "#fbfff2"
DADO = 700  # pixels: y = -0.8 in the room

# A mid-century star: four long and four short rays.
STARBURST = "".join(
    f"M0 0L{x:.1f} {y:.1f}" for x, y in (polar(0, 0, 26 if a % 90 == 0 else 14, a) for a in range(0, 360, 45)))
BEAN = "m-16 0q0-12 16-10q16 2 16 10q0 12-16 10q-16-2-16-10z"


def paper(c, bottom=DADO):
    """Mustard paper with teal starbursts and beans in half drop."""
    wings.lit_wall(c, MUSTARD, bottom, 0.16)
    stars = list(wings.half_drop(150, bottom - 20, 180, 200))
    beans = list(wings.half_drop(150, bottom - 20, 180, 200, 1))
    c.line(wings.stamp(STARBURST, stars), PAPER_TEAL, 4, 0.55)
    c.fill(wings.stamp("m-5 0a5 5 0 1 0 10 0a5 5 0 1 0-10 0z", stars), CREAM, 0.5)
    c.fill(wings.stamp(BEAN, beans), PAPER_TEAL, 0.35)


def dado(c, top=DADO):
    """Teal gloss below a pale wooden rail, and a plain skirting."""
    c.fill(rect(0, top, wings.WIDTH, wings.FLOOR - top), DADO_TEAL)
    c.fill(rect(0, top + 6, wings.WIDTH, 60), WHITE, 0.06)
    wings.moulding(c, top - 14, PINE, 18)
    wings.moulding(c, wings.FLOOR - 40, light(CREAM, 0.05), 40, shadow=False)


def lino(c):
    """Sheet lino laid in pale and teal lozenges."""
    wings.chequer(c, LINO_PALE, LINO_DEEP)


def ceiling(c):
    c.fill(rect(0, 0, wings.WIDTH, 70), "#efe6cf")
    wings.moulding(c, 62, CREAM, 16)


def skin(c):
    """The bare flat: paper, dado, lino and ceiling, on which each of its rooms builds."""
    paper(c)
    dado(c)
    lino(c)
    ceiling(c)


def strip_light(c, on):
    """A fluorescent tube in its batten, hung from the ceiling; lit, it throws a cool glow."""
    w = c.width
    if on:
        c.glow(w / 2, 44, w * 0.48, 40, TUBE_ON, 0.9)
    c.solid(rect(20, 8, w - 40, 22, 6), CREAM, 4, 3)
    c.solid(rect(34, 28, w - 68, 20, 10), TUBE_ON if on else TUBE_OFF, 3, 3)
    for x in (34, w - 48):
        c.solid(rect(x, 24, 14, 28, 3), CHROME, 2, 2)
    if not on:
        c.line(f"M60 38H{w - 60}", STEEL, 2, 0.5)


@picture("props/flat_strip_light.svg", 420, 60, on=False)
@picture("props/flat_strip_light_on.svg", 420, 60, on=True)
def strip_light_picture(c, on):
    strip_light(c, on)


@picture("props/flat_toaster.svg", 150, 120)
def toaster(c):
    """A chrome two-slice toaster with a black lever."""
    c.shadow(75, 110, 66, 8)
    body = rect(14, 30, 122, 78, 26)
    c.solid(body, CHROME, 8)
    c.fill(rect(26, 40, 98, 10, 5), WHITE, 0.5)
    c.solid(rect(34, 24, 34, 10, 4), EBONY, 3, 2, sunken=True)
    c.solid(rect(82, 24, 34, 10, 4), EBONY, 3, 2, sunken=True)
    c.solid(rect(126, 56, 16, 12, 3), EBONY, 3, 2)
    c.solid(circle(40, 84, 8), RED, 2, 2)


@picture("props/flat_counter.svg", 420, 260)
def counter(c):
    """A kitchenette base unit: cream doors under a speckled worktop with a chrome edge."""
    c.shadow(210, 250, 200, 12)
    c.solid(rect(16, 40, 388, 206, 6), "#f1e6c8", 6)
    for x in (24, 214):
        c.solid(rect(x, 54, 182, 184, 6), light("#f1e6c8", 0.1), 5, 3)
        c.solid(rect(x + (150 if x > 100 else 20), 70, 12, 40, 5), CHROME, 2, 2)
    c.solid(rect(4, 20, 412, 26, 5), FORMICA, 4)
    specks = [(c.random.uniform(12, 408), c.random.uniform(24, 40)) for _ in range(40)]
    c.fill(wings.stamp("h2v2h-2z", specks), STEEL, 0.6)
    c.line("M6 45H414", CHROME, 4)


@picture("props/flat_radiator.svg", 240, 150)
def radiator(c):
    """A cream panel radiator on two feet, with its valve."""
    c.shadow(120, 142, 110, 8)
    c.solid(rect(14, 14, 212, 112, 10), light(CREAM, 0.05), 6)
    c.line("".join(f"M{x} 26V114" for x in range(34, 220, 18)), dark(CREAM, 0.25), 4)
    for x in (40, 200):
        c.solid(rect(x - 8, 124, 16, 18, 3), CHROME, 2, 2)
    c.solid(circle(222, 112, 10), CHROME, 3, 2)


@picture("props/flat_coat_hooks.svg", 240, 70)
def coat_hooks(c):
    """A pine board of three chrome hooks."""
    c.cast(rect(10, 14, 220, 30, 6), 6)
    c.solid(rect(10, 14, 220, 30, 6), PINE, 4, 3)
    for x in (50, 120, 190):
        c.tube(f"M{x} 30V52Q{x} 62 {x + 10} 58", CHROME, 6, 2)
        c.screw(x, 24, 5, STEEL)


@picture("props/flat_jacket.svg", 200, 320)
def jacket(c):
    """The caretaker's brown work jacket, hung by its loop."""
    c.cast("M100 10L40 60L24 300H176L160 60Z", 10)
    c.solid("M100 10L40 60L24 300H176L160 60Z", "#8a6a45", 10)
    c.solid("M40 60L14 250L40 256L52 120Z", dark("#8a6a45", 0.1), 5, 3)
    c.solid("M160 60L186 250L160 256L148 120Z", dark("#8a6a45", 0.1), 5, 3)
    c.line("M100 40V300", dark("#8a6a45", 0.5), 3)
    c.solid("M76 40L100 78L124 40L112 24H88Z", "#6e5236", 3, 3)
    for y in (120, 170, 220, 270):
        c.solid(circle(108, y, 5), EBONY, 1, 2)
    c.solid(rect(50, 190, 40, 34, 4), dark("#8a6a45", 0.15), 3, 3)
    c.line("M54 200H86", MUSTARD, 3)


@picture("props/flat_key_cabinet.svg", 220, 290, open=False)
@picture("props/flat_key_cabinet_open.svg", 220, 290, open=True)
def key_cabinet(c, open):
    """A metal key cabinet with a small lamp over its door; open, its hooks show."""
    c.cast(rect(16, 26, 188, 250, 8), 10)
    c.solid(rect(16, 26, 188, 250, 8), "#7a8c8a", 6)
    c.solid(rect(30, 40, 160, 222, 5), dark("#7a8c8a", 0.3), 4, 3, sunken=True)
    if open:
        for row, y in enumerate((80, 140, 200)):
            for x in (60, 100, 140):
                c.tube(f"M{x} {y}v12", CHROME, 5, 2)
        c.solid(polygon([(30, 40), (4, 30), (4, 272), (30, 262)]), "#8d9f9c", 4, 3)
    else:
        c.solid(rect(36, 46, 148, 210, 4), "#8d9f9c", 4, 3)
        c.solid(rect(150, 140, 14, 34, 5), CHROME, 2, 2)
    c.solid(rect(88, 8, 44, 20, 6), EBONY, 2, 2)


@picture("props/flat_key_lamp_off.svg", 40, 40, lit=False)
@picture("props/flat_key_lamp_on.svg", 40, 40, lit=True)
def key_lamp(c, lit):
    """The cabinet's little lamp: a dark red dome, or a green one lit and ringed."""
    if lit:
        c.glow(20, 20, 19, colour="#b8ffb0", opacity=0.9)
        c.solid(circle(20, 20, 10), "#7fe07a", 3, 2)
        c.line(circle(20, 20, 15), "#7fe07a", 2)
    else:
        c.solid(circle(20, 20, 10), dark(RED, 0.45), 3, 2)


@picture("props/flat_wall_plate.svg", 150, 170)
def wall_plate(c):
    """A cream cover plate over a junction box, held by four screws."""
    c.cast(rect(12, 12, 126, 146, 8), 6)
    c.solid(rect(12, 12, 126, 146, 8), CREAM, 5)
    c.solid("M75 52L56 90H74L66 120L96 80H78L86 52Z", MUSTARD, 2, 2)
    for x, y in ((28, 28), (122, 28), (28, 142), (122, 142)):
        c.screw(x, y, 6, STEEL)


# The flat's door: a painted flush door in a plain architrave.
@picture("props/door_flat_frame.svg", 480, 760)
def flat_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(rect(36, 90, 408, 650), 14)
    way_out(c, rect(80, 120, 320, 620))
    threshold(c, dark(CREAM, 0.3))
    for x in (36, 400):
        c.solid(rect(x, 112, 44, 630), light(CREAM, 0.1), 6)
        c.line(f"M{x + 22} 130V730", dark(CREAM, 0.15), 3)
    c.solid(rect(36, 84, 408, 40), light(CREAM, 0.1), 6)
    c.line("M60 104H420", dark(CREAM, 0.15), 3)


@picture("props/door_flat_leaf.svg", 328, 628)
def flat_leaf(c):
    with c.at(4, 4):
        c.solid(rect(0, 0, 320, 620), PAPER_TEAL, 8)
        c.fill(rect(14, 14, 30, 592), WHITE, 0.08)
        # A wired-glass light, a brass letter plate and a number.
        c.solid(rect(100, 70, 120, 160, 6), "#cfe3dc", 5, 3, sunken=True)
        c.line("".join(f"M{x} 74V226" for x in range(120, 220, 20)) + "".join(f"M104 {y}H216" for y in range(90, 230, 20)),
               STEEL, 1.5, 0.6)
        c.solid(rect(100, 420, 120, 34, 5), BRASS, 4, 3)
        c.line("M112 437H208", dark(BRASS, 0.5), 4)
        c.solid(circle(160, 290, 24), BRASS, 4, 3)
        c.text("7", 160, 290, 24, INK, 4)
        # A chrome lever handle.
        c.solid(rect(270, 320, 22, 60, 8), CHROME, 3, 3)
        c.tube("M281 340H236", CHROME, 12, 3)
        for y in (90, 500):
            c.solid(rect(-1, y, 13, 54, 5), CHROME, 3, 3)


ENAMEL = "#f2ecdc"


@picture("props/flat_fridge.svg", 260, 470)
def fridge(c):
    """A rounded cream refrigerator with a chrome handle."""
    c.shadow(130, 460, 120, 10)
    c.solid("M20 70Q20 10 80 10H180Q240 10 240 70V446H20Z", ENAMEL, 10)
    c.line("M24 150H236", dark(ENAMEL, 0.3), 3)
    c.solid(rect(196, 170, 18, 120, 8), CHROME, 3, 3)
    c.solid(rect(196, 60, 18, 60, 8), CHROME, 3, 3)
    c.solid(rect(60, 418, 140, 16, 4), CHROME, 2, 2)


@picture("props/flat_cooker.svg", 280, 300)
def cooker(c):
    """An enamel gas cooker: four burners on its hob, three knobs and an oven door."""
    c.shadow(140, 292, 130, 9)
    c.solid(rect(16, 40, 248, 246, 8), ENAMEL, 8)
    c.solid(rect(8, 26, 264, 24, 6), CHROME, 4)
    for x in (70, 210):
        c.solid(ellipse(x, 24, 40, 7), EBONY, 2, 2)
    c.solid(rect(40, 120, 200, 150, 8), dark(ENAMEL, 0.12), 5, 3, sunken=True)
    c.solid(rect(90, 136, 100, 12, 4), CHROME, 2, 2)
    c.solid(rect(60, 170, 160, 80, 6), "#3a3230", 3, 3)
    for x in (80, 140, 200):
        c.solid(circle(x, 84, 15), light(ENAMEL, 0.1), 3, 3)
        c.line(f"M{x} 72V84", IRON, 4)


@picture("props/flat_table.svg", 340, 200)
def table(c):
    """A small kitchen table with a teal checked oilcloth."""
    c.shadow(170, 194, 150, 8)
    for x in (40, 290):
        c.solid(rect(x, 60, 14, 132, 4), CHROME, 3, 3)
    c.solid("M10 40H330L320 78H20Z", CREAM, 5)
    c.fill("".join(rect(x, 44, 20, 15) for x in range(20, 320, 40)) + "".join(rect(x, 59, 20, 15) for x in range(40, 320, 40)), PAPER_TEAL, 0.5)
    c.line("M10 40H330L320 78H20Z", INK, 4)


@picture("props/flat_cat.svg", 200, 130)
def cat(c):
    """The caretaker's ginger cat, curled up."""
    c.solid("M20 110Q10 40 90 36Q170 32 180 100Q184 118 160 118H40Q22 118 20 110Z", ORANGE, 8)
    c.line("M60 60Q90 50 120 60M50 80Q90 70 130 80M60 100Q90 92 120 100", dark(ORANGE, 0.35), 4)
    c.solid(circle(160, 78, 30), ORANGE, 5)
    c.solid("M140 56L146 30L160 50Z", ORANGE, 2, 3)
    c.solid("M172 50L184 28L186 58Z", ORANGE, 2, 3)
    c.line("M148 80q6 4 12 0M166 80q6 4 12 0", INK, 3)
    c.fill(circle(164, 90, 3), ROSE)


@picture("props/flat_cat_basket.svg", 260, 110)
def cat_basket(c):
    """A wicker basket with a teal cushion."""
    c.shadow(130, 102, 120, 8)
    c.solid("M14 30H246L226 98H34Z", OCHRE, 8)
    c.line("".join(f"M{x} 34L{x + 8} 94" for x in range(30, 240, 18)), dark(OCHRE, 0.35), 3)
    c.line("M20 56H240M26 78H234", dark(OCHRE, 0.3), 3)
    c.solid(ellipse(130, 30, 110, 14), PAPER_TEAL, 4, 3)


@picture("props/flat_armchair.svg", 300, 280)
def armchair(c):
    """A mustard armchair on splayed wooden legs."""
    c.shadow(150, 272, 130, 9)
    for x, lean in ((60, -10), (240, 10)):
        c.tube(f"M{x} 220L{x + lean} 268", WALNUT, 10)
    c.solid("M50 30Q150 0 250 30L256 170H44Z", MUSTARD, 10)
    c.solid(rect(20, 120, 50, 110, 20), dark(MUSTARD, 0.1), 6)
    c.solid(rect(230, 120, 50, 110, 20), dark(MUSTARD, 0.1), 6)
    c.solid(rect(60, 160, 180, 66, 14), light(MUSTARD, 0.08), 6)
    c.line("M150 40V150", dark(MUSTARD, 0.3), 3)


@picture("props/flat_tv.svg", 260, 280, on=False)
@picture("props/flat_tv_on.svg", 260, 280, on=True)
def television(c, on):
    """A walnut television on legs; on, its screen shows a test card."""
    c.shadow(130, 272, 100, 8)
    for x, lean in ((60, -12), (200, 12)):
        c.tube(f"M{x} 200L{x + lean} 268", EBONY, 8)
    c.solid(rect(16, 20, 228, 186, 16), WALNUT, 8)
    c.solid(rect(34, 38, 150, 150, 24), "#3c4a48", 5, 3, sunken=True)
    if on:
        colours = (WHITE, YELLOW, TEAL, GREEN, PLUM, RED, BLUE)
        for i, colour in enumerate(colours):
            c.fill(rect(46 + i * 18, 54, 18, 90), colour)
        c.fill(rect(46, 144, 126, 30), EBONY)
        c.glow(109, 113, 90, colour=WHITE, opacity=0.3)
    for y in (70, 120):
        c.solid(circle(214, y, 12), CREAM, 3, 3)


@picture("props/flat_bed.svg", 520, 260)
def bed(c):
    """A single bed with a teal candlewick cover and a pine headboard."""
    c.shadow(260, 252, 250, 10)
    c.solid(rect(10, 30, 70, 220, 10), PINE, 6)
    c.grain(18, 40, 54, 200, PINE, True, 14, 0.3)
    c.solid(rect(480, 120, 30, 130, 6), PINE, 5)
    c.solid(rect(70, 130, 420, 90, 12), PAPER_TEAL, 8)
    c.fill("".join(circle(x, y, 3) for x in range(100, 480, 24) for y in range(146, 214, 20)), light(PAPER_TEAL, 0.4))
    c.solid(ellipse(140, 118, 60, 24), WHITE, 5)
    for x in (90, 470):
        c.solid(rect(x, 218, 16, 34, 3), dark(PINE, 0.2), 3, 3)


# The price of each of the drinks trolley's bottles, in coins. The card at the bar asks for its pours
# by price, so that only this list, pinned up across the room, turns them into bottles.
PRICES = {"berry": 3, "mint": 1, "lemon": 2}
RECIPE = ("berry", "mint", "berry")


def coins(c, x, y, count, radius=15):
    """A row of brass coins from (x, y) rightwards."""
    for i in range(count):
        c.solid(circle(x + i * radius * 2.5, y, radius), BRASS, 3, 3)
        c.line(circle(x + i * radius * 2.5, y, radius * 0.6), dark(BRASS, 0.25), 2)


@picture("props/flat_price_list.svg", 220, 260)
def price_list(c):
    """The caretaker's price list for the trolley, a formica card on a drawing pin: each bottle, its
    sign on its label, and what it costs in coins."""
    card = rect(10, 14, 200, 236, 10)
    c.cast(card)
    c.solid(card, FORMICA, 6)
    c.line("M30 60H190", PAPER_TEAL, 4)
    c.solid(circle(110, 30, 9), RED, 3, 3)
    for row, name in enumerate(PRICES):
        y = 96 + row * 58
        colour, mark = puzzle_cocktail.INGREDIENTS[name]
        c.solid("M40 " + f"{y - 24}H60V{y - 14}Q72 {y - 8} 72 {y + 4}V{y + 22}H28V{y + 4}Q28 {y - 8} 40 {y - 14}Z",
                mix(GLASS, colour, 0.55), 3, 3)
        # Darkened, so that even the lemon's sun stands out on its pale bottle.
        c.symbol(mark, 50, y + 8, 22, dark(colour, 0.35))
        coins(c, 100, y, PRICES[name], 12)


@picture("props/flat_bar.svg", 1100, 700)
def drinks_bar(c):
    """The trolley's bar seen close, its drinks card asking for three pours by their price."""
    puzzle_cocktail.counter(c)
    for row, name in enumerate(RECIPE):
        y = 160 + row * 120
        c.text(str(row + 1), 100, y, 44, INK, 6)
        coins(c, 160, y, PRICES[name], 16)

