"""The kitchen: copper pipes along the ceiling to the boiler's gauges, and the row of service bells.

Draw it with tools/art/draw.py rooms/f_2/ and commit both."""

from kit import *
from pictures import wings


@picture("rooms/f_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((330, 330), (1010, 440), (1930, 300), (2620, 410)))
    # The door hangs at the left end, so there the pipe comes down out of the ceiling above it.
    main = "M70 110V120q0 24 24 24H1130q24 0 24-24V110M2930 925V190q0-46-46-46H1870q-24 0-24-24V110"
    collars = [(x, 144, 0) for x in (260, 620, 980, 2020, 2380, 2740)]
    collars += [(2930, y, 90) for y in (330, 690, 922)] + [(70, 108, 90), (1154, 108, 90), (1846, 108, 90)]
    wings.pipe(c, main, COPPER, 24, collars)
    wings.gauge(c, 800, 144, 38, 300)
    wings.gauge(c, 2560, 144, 38, 210)
    for x in (440, 2200):
        c.line(f"M{x - 28} 144h56M{x} 116v56", dark(RED, 0.4), 6)
        c.tube(circle(x, 144, 30), dark(RED, 0.1), 7, 2.5, dark(RED, 0.65))
        c.rivet(x, 144, 8, BRASS, WALNUT)
    for x in range(1270, 1740, 110):
        wings.service_bell(c, x, 88)
    wings.lighting(c, corners=0.3)


# The pie's recipe, in the order of the oven's knobs from the left; the room holds each count.
RECIPE = ("apple", "pear", "egg", "sugar")
APPLES, PEARS, EGGS = 4, 1, 5


def apple(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid("M0-20C22-34 40-10 30 12C22 32 6 30 0 26C-6 30-22 32-30 12C-40-10-22-34 0-20Z", RED, 3, 3)
        c.line("M0-20q2-12 8-16", WALNUT, 4)
        c.fill("M4-30q14-10 22 0q-12 8-22 0z", GREEN)
        c.shine(arc(-10, -4, 14, 200, 250), 4)


def pear(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid("M0-34C10-34 10-16 16-6C30 12 24 34 0 34C-24 34-30 12-16-6C-10-16-10-34 0-34Z", "#b9c94a", 3, 3)
        c.line("M0-34q0-10 6-14", WALNUT, 4)
        c.shine(arc(-8, 10, 12, 200, 250), 4)


def egg(c, x, y, size=1, turn=0):
    with c.at(x, y, turn, size):
        c.solid("M0-28C16-28 24 0 22 12C20 26 10 30 0 30C-10 30-20 26-22 12C-24 0-16-28 0-28Z", "#f4e3c8", 3, 3)
        c.shine(arc(-6, -4, 10, 200, 250), 3)


def sugar_cube(c, x, y, size=1):
    with c.at(x, y, scale=size):
        c.solid("M-20-10L0-20L20-10V14L0 24L-20 14Z", WHITE, 3, 3)
        c.line("M-20-10L0 0L20-10M0 0V24", dark(LINEN, 0.2), 3)


INGREDIENTS = {"apple": apple, "pear": pear, "egg": egg, "sugar": sugar_cube}


@picture("rooms/f_2/fruit_bowl.svg", 200, 130)
def fruit_bowl(c):
    """Four apples and a pear in a blue-rimmed bowl."""
    c.shadow(100, 122, 80, 7)
    apple(c, 52, 50, 0.9)
    pear(c, 100, 36, 0.95)
    for x, y in ((148, 50), (76, 66), (124, 66)):
        apple(c, x, y, 0.9)
    c.solid("M18 72H182Q172 118 100 118Q28 118 18 72Z", WHITE, 4, 3)
    c.line("M22 80H178", wings.KITCHEN_BLUE, 6)


@picture("rooms/f_2/egg_basket.svg", 180, 120)
def egg_basket(c):
    """A wicker basket of five eggs."""
    c.shadow(90, 112, 74, 6)
    c.line("M26 70Q90-20 154 70", OCHRE, 7)
    for x, y, turn in ((44, 62, -12), (72, 54, 4), (100, 54, -6), (128, 60, 10), (86, 70, 0)):
        egg(c, x, y, 0.7, turn)
    c.solid("M16 70H164L150 110H30Z", OCHRE, 4, 3)
    c.line("M24 84H156M28 98H152", dark(OCHRE, 0.3), 3)
    c.line("".join(f"M{x} 70v40" for x in range(40, 150, 20)), dark(OCHRE, 0.3), 3)


def recipe_card(c, w, h, big):
    c.cast(rect(8, 8, w - 16, h - 16, 8), 6)
    c.solid(rect(8, 8, w - 16, h - 16, 8), PARCHMENT, 3, 3)
    c.fill(circle(w / 2, 26, 8 if not big else 14), RED)
    pie_y = h * 0.24
    with c.at(w / 2, pie_y, scale=w / 340):
        c.solid("M-70 0H70L56 30H-56Z", STEEL, 3, 3)
        c.solid("M-68-2Q0-60 68-2Z", OCHRE, 3, 3)
    # One row for each knob from the left: the knob, then its ingredient and a blank to count.
    top, step = h * 0.4, h * 0.14
    for row, name in enumerate(RECIPE):
        y = top + row * step
        scale = step / 80
        with c.at(w * 0.22, y, scale=scale):
            c.solid(circle(0, 0, 22), BRASS, 3, 3)
            c.line("M0-20v12", INK, 4)
            c.fill(circle(30 + 10 * row, 0, 0), INK)
        for dot in range(row + 1):
            c.fill(circle(w * 0.22 - 16 * scale * row / 2 + dot * 16 * scale - 0, y + 30 * scale, 4 * scale), INK)
        INGREDIENTS[name](c, w * 0.52, y, scale * 1.1)
        c.line(f"M{w * 0.66} {y + 16 * scale}H{w * 0.86}", INK, 3)
        c.text("?", w * 0.76, y, 34 * scale, dark(PARCHMENT, 0.55), 4 * scale)


@picture("rooms/f_2/recipe.svg", 120, 160)
def recipe(c):
    recipe_card(c, 120, 160, False)


@picture("rooms/f_2/recipe_big.svg", 440, 600)
def recipe_big(c):
    recipe_card(c, 440, 600, True)


@picture("rooms/f_2/knob.svg", 30, 30)
def knob(c):
    """A brass knob of the oven, whose mark turns to the heat set."""
    c.solid(circle(15, 15, 12), light(BRASS, 0.1), 2, 2.5)
    c.line("M15 5v9", INK, 3.5)


for _count in (1, 2, 3, 4):
    @picture(f"rooms/f_2/knob_{_count}.svg", 120, 90)
    def knob_label(c, count=_count):
        """The knob of a keypad's window, with as many dots as the recipe's row gives it."""
        c.solid(circle(60, 34, 26), BRASS, 4, 3)
        c.line("M60 12v16", INK, 5)
        for dot in range(count):
            c.fill(circle(60 - 9 * (count - 1) + dot * 18, 76, 6), INK)
