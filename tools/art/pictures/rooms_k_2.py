"""The caretaker's scullery: a fridge whose shelves count the recipe's ingredients, a noticeboard
with the recipe under a takeaway menu, a rack of spice jars, a bread bin locked by wheels, the gas
cooker with its valve, and the cat asleep on the key.

Draw it with tools/art/draw.py rooms/k_2/ and commit both."""

from kit import *
from pictures import puzzle_cooking, wing_k, wings

# How many of each ingredient the room holds: the bread bin's wheels in the recipe's order, which
# is vegetables, sausages, spices and eggs (puzzles/cooking/board.json).
CARROTS, SAUSAGES, SPICES, EGGS = 3, 5, 4, 2


@picture("rooms/k_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "k")
    # A gas pipe down the wall to the cooker, and a tiled splashback behind it.
    x0, y0 = wings.px(-0.5, 1.6)
    c.fill(rect(x0, y0, 340, 130), "#e8dcc0")
    c.line("".join(f"M{x0 + x} {y0}v130" for x in range(0, 341, 34)) + "".join(f"M{x0} {y0 + y}h340" for y in range(0, 131, 26)),
           dark("#e8dcc0", 0.2), 2)
    px, py = wings.px(2.7, 4.0)
    c.tube(f"M{px} {py}V{py + 360}H{px - 70}", "#c8b13a", 12)
    # A shelf over the table.
    sx, sy = wings.px(4.5, 2.6)
    c.solid(rect(sx - 160, sy, 320, 18, 4), PINE, 4, 3)


@picture("rooms/k_2/fridge_open.svg", 260, 470)
def fridge_open(c):
    """The fridge open: its shelves hold the carrots, sausages and eggs that the wheels count."""
    c.shadow(130, 460, 120, 10)
    c.solid("M20 70Q20 10 80 10H180Q240 10 240 70V446H20Z", wing_k.ENAMEL, 10)
    c.solid(rect(36, 30, 188, 400, 14), "#eef6f4", 4, 3, sunken=True)
    c.glow(130, 80, 80, 40, WHITE, 0.6)
    for y in (150, 270, 380):
        c.solid(rect(40, y, 180, 10, 3), wing_k.CHROME, 2, 2)
    for i in range(CARROTS):
        with c.at(70 + i * 50, 130, turn=-70):
            c.solid("M-8 -30Q0 -36 8 -30L3 30Q0 34 -3 30Z", ORANGE, 3, 3)
        c.line(f"M{70 + i * 50 - 28} 122l-12-6m12 6l-10 6", GREEN, 3)
    for i in range(SAUSAGES):
        x = 62 + i * 34
        c.solid(rect(x - 13, 206, 26, 60, 12), "#b5523b", 3, 3)
    for i in range(EGGS):
        c.solid(ellipse(100 + i * 60, 354, 20, 25), "#f4e2c4", 4, 3)
    c.solid("M4 18H24V446H4Z", dark(wing_k.ENAMEL, 0.1), 3, 3)


@picture("rooms/k_2/spice_rack.svg", 300, 140)
def spice_rack(c):
    """A pine rack of red spice jars, like the stove's own."""
    c.cast(rect(10, 100, 280, 24, 5), 6)
    for i in range(SPICES):
        x = 50 + i * 66
        c.solid(rect(x - 22, 34, 44, 68, 8), RED, 4, 3)
        c.solid(rect(x - 24, 20, 48, 16, 5), wing_k.CHROME, 2, 2)
        c.solid(rect(x - 16, 52, 32, 26, 3), CREAM, 2, 2)
    c.solid(rect(10, 100, 280, 24, 5), PINE, 4, 3)
    c.solid(rect(10, 70, 12, 44, 3), PINE, 3, 2)
    c.solid(rect(278, 70, 12, 44, 3), PINE, 3, 2)


@picture("rooms/k_2/noticeboard.svg", 260, 200)
def noticeboard(c):
    """A cork board in a pine frame, with the recipe card pinned to it."""
    c.cast(rect(10, 10, 240, 180, 6), 8)
    c.solid(rect(10, 10, 240, 180, 6), PINE, 5)
    c.fill(rect(24, 24, 212, 152, 3), "#c89b62")
    c.fill("".join(circle(c.random.uniform(30, 230), c.random.uniform(30, 170), 2) for _ in range(60)), dark("#c89b62", 0.3))
    recipe_card(c, 70, 40, 0.5)


def recipe_card(c, x, y, scale):
    """The caretaker's soup: four pictures in the order they go into the pot."""
    with c.at(x, y, scale=scale):
        c.cast(rect(0, 0, 240, 240, 6), 8)
        c.solid(rect(0, 0, 240, 240, 6), WHITE, 4, 3)
        c.fill(rect(0, 0, 240, 40, 6), wing_k.PAPER_TEAL)
        c.fill(ellipse(120, 22, 40, 12), puzzle_cooking.SOUP)
        c.line("M80 22Q120 44 160 22", WHITE, 4)
        for i, (draw, label) in enumerate(((_carrot, "1"), (_sausage, "2"), (_jar, "3"), (_egg, "4"))):
            cx, cy = 60 + (i % 2) * 120, 90 + (i // 2) * 90
            c.text(label, cx - 40, cy, 26, wing_k.PAPER_TEAL, 4)
            draw(c, cx + 10, cy)
        c.solid(circle(120, 6, 8), RED, 2, 2)


def _carrot(c, x, y):
    with c.at(x, y, turn=-60):
        c.solid("M-9 -30Q0 -36 9 -30L3 30Q0 34 -3 30Z", ORANGE, 3, 3)


def _sausage(c, x, y):
    c.solid(rect(x - 30, y - 12, 60, 24, 12), "#b5523b", 3, 3)


def _jar(c, x, y):
    c.solid(rect(x - 14, y - 20, 28, 40, 6), RED, 3, 3)
    c.solid(rect(x - 16, y - 28, 32, 10, 3), wing_k.CHROME, 2, 2)


def _egg(c, x, y):
    c.solid(ellipse(x, y, 18, 23), "#f4e2c4", 3, 3)


@picture("rooms/k_2/recipe.svg", 260, 260)
def recipe(c):
    recipe_card(c, 10, 10, 1)


@picture("rooms/k_2/menu.svg", 150, 190)
def menu(c):
    """A takeaway menu pinned over the recipe."""
    c.cast(rect(10, 10, 130, 170, 4), 6)
    c.solid(rect(10, 10, 130, 170, 4), YELLOW, 3, 3)
    c.fill(rect(10, 10, 130, 44, 4), RED)
    c.text("MENU", 75, 32, 20, WHITE, 3)
    c.line("".join(f"M28 {y}H{122 - (y % 3) * 10}" for y in range(76, 170, 18)), dark(YELLOW, 0.5), 5)
    c.solid(circle(75, 16, 7), STEEL, 2, 2)


@picture("rooms/k_2/bread_bin.svg", 230, 150, open=False)
@picture("rooms/k_2/bread_bin_open.svg", 230, 150, open=True)
def bread_bin(c, open):
    """A teal bread bin whose roll front is locked by four small wheels; open, a gas key lies in it."""
    c.shadow(115, 142, 106, 8)
    c.solid("M14 136V60Q14 14 70 14H160Q216 14 216 60V136Z", wing_k.PAPER_TEAL, 8)
    if open:
        c.solid("M30 130V70Q30 36 70 36H160Q200 36 200 70V130Z", dark(wing_k.PAPER_TEAL, 0.5), 4, 3, sunken=True)
        c.solid("M60 110Q115 80 170 110Z", "#d9a05a", 3, 3)
    else:
        c.line("".join(f"M24 {y}H206" for y in range(40, 130, 16)), dark(wing_k.PAPER_TEAL, 0.3), 3)
        c.solid(rect(75, 96, 80, 26, 4), BRASS, 3, 3)
        for i in range(4):
            c.fill(rect(82 + i * 18, 101, 12, 16, 2), EBONY)
    c.solid(rect(8, 130, 214, 12, 4), wing_k.CHROME, 2, 2)


@picture("rooms/k_2/gas_valve.svg", 120, 120, on=False)
@picture("rooms/k_2/gas_valve_on.svg", 120, 120, on=True)
def gas_valve(c, on):
    """A brass valve on the gas pipe, with a square spindle for a key; turned, a green band shows."""
    c.solid(rect(40, 0, 40, 120, 6), "#c8b13a", 3, 3)
    c.solid(circle(60, 60, 34), BRASS, 6)
    c.solid(rect(48, 48, 24, 24, 3), IRON, 3, 3)
    if on:
        c.line(arc(60, 60, 44, 200, 340), "#7fe07a", 7)
        c.tube("M60 60L100 60", IRON, 10)
    else:
        c.line(arc(60, 60, 44, 200, 340), RED, 7)


@picture("rooms/k_2/soup_bowl.svg", 120, 60)
def soup_bowl(c):
    """The cat's share, steaming in a bowl on the floor."""
    c.shadow(60, 54, 52, 6)
    c.solid("M10 20H110Q104 54 60 54Q16 54 10 20Z", wing_k.PAPER_TEAL, 4, 3)
    c.fill(ellipse(60, 20, 48, 9), puzzle_cooking.SOUP)
    c.line("M46 14q-6-8 0-14M70 14q-6-8 0-14", WHITE, 3, 0.7)


@picture("rooms/k_2/plates.svg", 300, 60)
def plates(c):
    """Two helpings of soup on the table."""
    for x in (80, 220):
        c.solid(ellipse(x, 34, 62, 20), WHITE, 4, 3)
        c.fill(ellipse(x, 32, 40, 12), puzzle_cooking.SOUP)
        c.line(f"M{x - 10} 22q-6-8 0-16M{x + 10} 22q-6-8 0-16", WHITE, 3, 0.7)
