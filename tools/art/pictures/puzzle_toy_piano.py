"""The toy piano: a red lacquered case with seven lettered keys under a sheet of music whose stave
takes the tune's notes, and the round button that plays it."""

from kit import *

KEYS = "CDEFGAB"
KEY_COLOURS = dict(zip(KEYS, (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PLUM)))


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


@picture("puzzles/toy_piano/piano.svg", 1100, 700)
def piano(c):
    c.solid(rect(4, 4, 1092, 692, 30), dark(RED, 0.1), 12)
    c.solid(rect(30, 30, 1040, 640, 22), RED, 6)
    # The music stand and its sheet.
    c.solid(rect(130, 12, 760, 236, 10), WALNUT, 5)
    c.solid(rect(150, 24, 720, 212, 6), CREAM, 4, 3)
    lines = "".join(f"M180 {px(0, y)[1]:.0f}H840" for y in (1.9, 2.2, 2.5, 2.8, 3.1))
    c.line(lines, dark(PARCHMENT, 0.5), 3)
    c.line("M196 40Q240 70 212 120Q190 160 218 170Q250 172 236 138Q206 110 232 66V190", INK, 5)
    c.solid(rect(120, 250, 780, 40, 8), WALNUT, 5)
    # The keyboard's well.
    c.solid(rect(160, 318, 780, 324, 12), dark(RED, 0.55), 4, sunken=True)
    # The screws that hold the case together: slotted, so that no one takes them for buttons.
    for x in (80, 1020):
        c.screw(x, 470, 14, GOLD)
    c.fill(ellipse(550, 672, 380, 12), dark(RED, 0.35), 0.5)


@picture("puzzles/toy_piano/play.svg", 120, 120)
def play(c):
    c.shadow(62, 104, 42, 8)
    c.solid(circle(60, 56, 44), GREEN, 6, 4)
    c.fill("M46 32L88 56L46 80Z", WHITE)


for key in KEYS:
    @picture(f"puzzles/toy_piano/key_{key}.svg", 100, 290)
    def white_key(c, key=key):
        c.solid(rect(6, 6, 88, 276, 10), WHITE, 5, 4)
        c.fill(rect(14, 214, 72, 60, 8), KEY_COLOURS[key], 0.85)
        # Ink on the pale yellow, and every number darkened enough to read on the white key.
        c.text(key, 50, 244, 34, INK if KEY_COLOURS[key] == YELLOW else WHITE, 5)
        c.text(str(KEYS.index(key) + 1), 50, 40, 30, dark(KEY_COLOURS[key], 0.45), 4)


@picture("puzzles/toy_piano/key_down.svg", 100, 290)
def key_down(c):
    c.fill(rect(6, 6, 88, 276, 10), INK, 0.3)


@picture("puzzles/toy_piano/key_lit.svg", 100, 290)
def key_lit(c):
    c.fill(rect(6, 6, 88, 276, 10), GOLD, 0.55)
    c.line(rect(8, 8, 84, 272, 10), ORANGE, 6)


for stem in ("up", "down"):
    @picture(f"puzzles/toy_piano/note_{stem}.svg", 70, 140)
    def note(c, stem=stem):
        with c.at(35, 70, -20):
            c.fill(ellipse(0, 0, 17, 12), INK)
        if stem == "up":
            c.line("M50 64V6", INK, 5)
        else:
            c.line("M20 76V134", INK, 5)
