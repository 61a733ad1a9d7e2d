"""The caretaker's stove: ingredients on a shelf, a chopping board and knife, a pot on the hob with
its knob, a ladle and two plates, and a reset button. Chopped looks, the pot's contents and the
plates' servings are shown by the board's reactions."""

from kit import *
from pictures import wing_k

SOUP, BROTH = "#d98a3c", "#e9c27a"


@picture("puzzles/cooking/board.svg", 1100, 700)
def board(c):
    # Tiled wall above a worktop, a shelf, and the stove on the right.
    c.solid(rect(4, 4, 1092, 692, 22), "#eee3c6", 8)
    c.fill("".join(rect(x, y, 46, 46, 3) for x in range(24, 1080, 52) for y in range(20, 440, 52)), "#e3d6b2")
    c.fill(rect(10, 440, 1080, 250, 12), wing_k.FORMICA)
    c.line("M10 440H1090", wing_k.CHROME, 5)
    c.solid(rect(20, 170, 580, 20, 4), PINE, 4, 3)
    for x in (60, 540):
        c.solid(polygon([(x, 190), (x + 20, 190), (x + 10, 222)]), dark(PINE, 0.2), 3, 3)
    # The stove, whose hob carries the pot and whose front the knob.
    c.solid(rect(620, 440, 300, 250, 10), "#f4efe4", 6)
    c.solid(rect(610, 420, 320, 30, 8), wing_k.CHROME, 4)
    c.solid(rect(650, 570, 240, 100, 8), dark("#f4efe4", 0.12), 4, 3, sunken=True)
    c.solid(rect(730, 590, 80, 10, 4), wing_k.CHROME, 2, 2)
    c.solid(ellipse(770, 430, 70, 10), EBONY, 2, 2)
    # A plate rack on the wall, whose boards the plates stand on, and a rest for the ladle.
    for y in (212, 342):
        c.solid(rect(950, y, 140, 16, 4), PINE, 4, 3)
    c.line("M960 120V358M1080 120V358", wing_k.CHROME, 5)
    c.solid(rect(975, 600, 90, 24, 6), wing_k.CHROME, 3, 3)


@picture("puzzles/cooking/chopping_board.svg", 300, 160)
def chopping_board(c):
    c.shadow(150, 148, 140, 10)
    c.solid(rect(10, 20, 260, 124, 18), "#d8aa6a", 8)
    c.grain(24, 32, 232, 100, "#d8aa6a", spacing=18)
    c.solid(circle(282, 82, 14), "#d8aa6a", 3, 3)
    c.fill(circle(282, 82, 6), INK)


@picture("puzzles/cooking/pot.svg", 240, 180)
def pot(c):
    c.solid(rect(6, 54, 30, 16, 6), IRON, 3, 3)
    c.solid(rect(204, 54, 30, 16, 6), IRON, 3, 3)
    c.solid("M30 40H210V150Q210 172 186 172H54Q30 172 30 150Z", wing_k.CHROME, 10)
    c.solid(ellipse(120, 40, 92, 20), light(wing_k.CHROME, 0.1), 4, 4)
    c.fill(ellipse(120, 42, 80, 14), dark(IRON, 0.2))


@picture("puzzles/cooking/broth.svg", 170, 36, colour=BROTH)
@picture("puzzles/cooking/broth_low.svg", 170, 36, colour=dark(BROTH, 0.2))
def broth(c, colour):
    c.fill(ellipse(85, 18, 78, 13), colour)
    c.line(ellipse(85, 18, 78, 13), dark(colour, 0.35), 2)


@picture("puzzles/cooking/steam.svg", 200, 160)
def steam(c):
    for x, lean in ((60, -1), (100, 1), (140, -1)):
        c.line(f"M{x} 150q{-20 * lean} -30 0 -60t0 -70", WHITE, 10, 0.7)


@picture("puzzles/cooking/flame.svg", 160, 40)
def flame(c):
    c.fill("".join(f"M{x} 36q-10-16 0-32q10 16 0 32z" for x in range(20, 150, 20)), "#5aa0e8")
    c.fill("".join(f"M{x} 36q-5-9 0-18q5 9 0 18z" for x in range(20, 150, 20)), WHITE, 0.7)


@picture("puzzles/cooking/knob.svg", 90, 90)
def knob(c):
    c.solid(circle(45, 45, 36), "#f4efe4", 6)
    c.solid(rect(38, 12, 14, 66, 6), IRON, 3, 3)
    c.fill(circle(45, 18, 4), RED)


@picture("puzzles/cooking/knob_ready.svg", 120, 120)
def knob_ready(c):
    c.glow(60, 60, 58, colour="#ffb347", opacity=0.9)
    c.line(circle(60, 60, 48), ORANGE, 5)


@picture("puzzles/cooking/no_flame.svg", 90, 90)
def no_flame(c):
    c.solid(circle(45, 45, 36), RED, 4, 3)
    c.fill("M45 22q-14 20 0 46q14-26 0-46z", WHITE)
    c.line("M20 70L70 20", WHITE, 8)


@picture("puzzles/cooking/plate.svg", 150, 70)
def plate(c):
    c.shadow(75, 62, 68, 7)
    c.solid(ellipse(75, 35, 68, 26), WHITE, 5)
    c.line(ellipse(75, 35, 46, 16), dark(WHITE, 0.2), 3)
    c.line(ellipse(75, 35, 62, 22), wing_k.PAPER_TEAL, 3)


@picture("puzzles/cooking/serving.svg", 100, 40, full=False)
@picture("puzzles/cooking/serving_full.svg", 100, 40, full=True)
def serving(c, full):
    c.fill(ellipse(50, 20, 44 if full else 30, 15 if full else 10), SOUP)
    for x, y in ((34, 16), (58, 22), (48, 12)) if full else ((44, 18), (56, 20)):
        c.fill(circle(x, y, 4), GREEN)


def spoon_shape(c, full):
    c.tube("M30 20L140 100", WALNUT, 12)
    c.solid(ellipse(160, 114, 30, 22), wing_k.CHROME, 5)
    c.fill(ellipse(160, 116, 20, 13), SOUP if full else dark(wing_k.CHROME, 0.25))


@picture("puzzles/cooking/ladle.svg", 200, 150, full=False)
@picture("puzzles/cooking/ladle_full.svg", 200, 150, full=True)
def ladle(c, full):
    spoon_shape(c, full)


@picture("puzzles/cooking/knife.svg", 220, 70)
def knife(c):
    c.solid("M80 20H206Q200 48 160 50H80Z", wing_k.CHROME, 4, 3)
    c.shine("M90 27H190", 3)
    c.solid(rect(14, 18, 70, 30, 10), EBONY, 4, 3)
    for x in (32, 62):
        c.rivet(x, 33, 4, STEEL)


def leek(c):
    c.solid("M20 60Q60 40 110 44L180 40Q190 50 180 60L110 60Q60 66 20 60Z", "#e9f0d4", 4, 3)
    c.solid("M110 44L180 40Q190 50 180 60L110 60Z", GREEN, 4, 3)
    c.line("M20 60L8 50M20 60L6 62M20 60L10 72", LINEN, 3)


@picture("puzzles/cooking/vegetables.svg", 200, 110, chopped=False)
@picture("puzzles/cooking/vegetables_chopped.svg", 200, 110, chopped=True)
def vegetables(c, chopped):
    if chopped:
        for x, y, colour in ((50, 60, ORANGE), (80, 70, GREEN), (110, 58, ORANGE), (140, 72, "#e9f0d4"), (96, 46, GREEN), (66, 44, ORANGE)):
            c.solid(circle(x, y, 13), colour, 3, 3)
    else:
        leek(c)
        c.solid("M40 90Q100 70 170 84Q110 104 40 90Z", ORANGE, 4, 3)
        c.line("M170 84L190 76M170 84L192 88", GREEN, 4)


@picture("puzzles/cooking/sausage.svg", 200, 90, chopped=False)
@picture("puzzles/cooking/sausage_chopped.svg", 200, 90, chopped=True)
def sausage(c, chopped):
    if chopped:
        for x in (44, 78, 112, 146):
            c.solid(ellipse(x, 48, 14, 18), "#b5523b", 3, 3)
            c.fill(ellipse(x, 48, 8, 11), "#e08b74")
    else:
        c.solid("M24 46Q24 24 50 24H150Q176 24 176 46Q176 68 150 68H50Q24 68 24 46Z", "#b5523b", 6, 4)
        c.shine("M54 34H146", 3)
        c.line("M20 46H8M180 46H192", LINEN, 4)


@picture("puzzles/cooking/eggs.svg", 170, 120, chopped=False)
@picture("puzzles/cooking/eggs_chopped.svg", 170, 120, chopped=True)
def eggs(c, chopped):
    c.solid("M14 70H156Q150 112 85 112Q20 112 14 70Z", wing_k.PAPER_TEAL, 5, 3)
    if chopped:
        for x, y in ((55, 66), (90, 60), (120, 68)):
            c.solid(ellipse(x, y, 20, 12), WHITE, 3, 3)
            c.fill(circle(x, y, 6), YELLOW)
    else:
        for x in (62, 108):
            c.solid(ellipse(x, 50, 26, 32), "#f4e2c4", 5, 3)


@picture("puzzles/cooking/spices.svg", 90, 130)
def spices(c):
    c.shadow(45, 122, 36, 6)
    c.solid(rect(16, 30, 58, 90, 10), RED, 5)
    c.solid(rect(14, 12, 62, 22, 6), wing_k.CHROME, 3, 3)
    c.solid(rect(22, 56, 46, 36, 4), CREAM, 2, 2)
    c.fill("".join(circle(x, 72, 4) for x in (34, 46, 58)), dark(RED, 0.2))


@picture("puzzles/cooking/reset.svg", 90, 90)
def reset(c):
    c.solid(circle(45, 45, 38), wing_k.PAPER_TEAL, 6)
    c.line(arc(45, 45, 20, 200, 500), WHITE, 7)
    c.fill("M20 28L36 30L26 44Z", WHITE)
