"""The cocktail bar: a recipe card, a tall glass to pour into, the colour of the last pour in it and
the finished drink, and three ingredients, each marked with its symbol."""

from kit import *

INGREDIENTS = {"berry": (RED, "drop"), "mint": (GREEN, "leaf"), "lemon": (YELLOW, "sun")}


def counter(c):
    """The bar's back and its counter, with the recipe card's place at the left, 240 x 400 at
    (60, 90)."""
    c.solid(rect(4, 4, 1092, 692, 24), dark(MAHOGANY, 0.3), 10)
    c.solid(rect(30, 520, 1040, 150, 12), WALNUT, 6)
    c.grain(36, 526, 1028, 138, WALNUT)
    c.solid(rect(60, 90, 240, 400, 10), PARCHMENT, 5)


@picture("puzzles/cocktail/bar.svg", 1100, 700)
def bar(c):
    counter(c)
    # The recipe: berry, mint, berry.
    for row, (digit, name) in enumerate((("1", "berry"), ("2", "mint"), ("3", "berry"))):
        y = 160 + row * 120
        c.text(digit, 110, y, 44, INK, 6)
        colour, mark = INGREDIENTS[name]
        c.symbol(mark, 220, y, 70, colour, 4)


@picture("puzzles/cocktail/glass.svg", 220, 320)
def glass(c):
    c.shadow(110, 305, 80, 10)
    c.fill("M30 20H190L170 290H50Z", GLASS, 0.3)
    c.line("M30 20H190L170 290H50Z", INK, 5)
    c.shine("M52 40L66 260", 6, 0.7)


for _name, (_colour, _mark) in INGREDIENTS.items():
    @picture(f"puzzles/cocktail/tint_{_name}.svg", 220, 320, colour=_colour)
    def tint(c, colour):
        c.fill("M44 150H176L170 284H50Z", colour, 0.75)
        c.fill(ellipse(110, 150, 66, 8), light(colour, 0.4), 0.8)

    @picture(f"puzzles/cocktail/{_name}.svg", 160, 240, colour=_colour, mark=_mark)
    def ingredient(c, colour, mark):
        c.shadow(80, 228, 60, 9)
        c.solid("M62 10H98V60C98 70 136 84 136 120V214Q136 226 124 226H36Q24 226 24 214V120C24 84 62 70 62 60Z",
                mix(GLASS, colour, 0.55), 8)
        c.solid(rect(56, 4, 48, 18, 5), OAK, 3)
        c.solid(rect(36, 130, 88, 76, 8), PARCHMENT, 4)
        c.symbol(mark, 80, 168, 54, colour, 3)


@picture("puzzles/cocktail/cocktail.svg", 220, 320)
def cocktail(c):
    c.fill("M34 40H186L170 284H50Z", mix(RED, ORANGE, 0.3), 0.85)
    c.fill(ellipse(110, 40, 76, 9), light(ORANGE, 0.4))
    c.solid(circle(170, 36, 26), YELLOW, 4, 3)
    c.line("M170 36L190 22", INK, 3)
    c.tube("M84 250L140 8", WHITE, 8, 3)
    c.solid("M112 30L156 8L150 34Z", GREEN, 3, 3)
