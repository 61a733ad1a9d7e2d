"""The code panel: a steel keypad whose keys write, from the left, into a four-place amber display,
with a green key to confirm and a red one to clear, and a note pinned to a cork board beside it
with the codes in ink."""

from kit import *

AMBER = "#ffb43c"


@picture("puzzles/code_panel/panel.svg", 1100, 700)
def panel(c):
    c.solid(rect(4, 4, 1092, 692, 22), dark(STEEL, 0.1), 12)
    for x, y in ((28, 28), (1072, 28), (28, 672), (1072, 672)):
        c.rivet(x, y, 8, SILVER)
    # The cork board for the note.
    c.solid(rect(40, 40, 380, 620, 14), OCHRE, 6, sunken=True)
    for x, y in ((90, 120), (170, 560), (330, 90), (360, 470), (110, 360), (260, 610)):
        c.fill(circle(x, y, 5), dark(OCHRE, 0.3))
    # The keypad's housing, with the display's window above the keys.
    c.solid(rect(540, 30, 520, 640, 26), IRON, 8)
    c.solid(rect(572, 44, 456, 122, 12), dark(MIDNIGHT, 0.45), 6, sunken=True)
    c.solid(rect(640, 236, 320, 410, 16), dark(IRON, 0.25), 4, sunken=True)


for _digit in range(10):
    def _key(c, digit):
        c.shadow(50, 92, 40, 7)
        c.solid(rect(6, 6, 88, 82, 14), SILVER, 7)
        c.text(str(digit), 50, 46, 46, INK, 8)
    picture(f"puzzles/code_panel/key_{_digit}.svg", 100, 100, digit=_digit)(_key)

    def _glyph(c, digit):
        c.glow(40, 52, 38, 48, AMBER, 0.35)
        c.text(str(digit), 40, 52, 72, AMBER, 10)
    picture(f"puzzles/code_panel/glyph_{_digit}.svg", 80, 104, digit=_digit)(_glyph)

    def _ink(c, digit):
        c.text(str(digit), 25, 35, 50, INK, 7)
    picture(f"puzzles/code_panel/ink_{_digit}.svg", 50, 70, digit=_digit)(_ink)


@picture("puzzles/code_panel/confirm.svg", 100, 100)
def confirm(c):
    c.shadow(50, 92, 40, 7)
    c.solid(rect(6, 6, 88, 82, 14), GREEN, 7)
    c.line("M26 48L44 64L74 30", WHITE, 12)


@picture("puzzles/code_panel/clear.svg", 100, 100)
def clear(c):
    c.shadow(50, 92, 40, 7)
    c.solid(rect(6, 6, 88, 82, 14), RED, 7)
    c.line("M30 26L70 66M70 26L30 66", WHITE, 12)


@picture("puzzles/code_panel/right.svg", 44, 44)
def right(c):
    c.solid(circle(22, 22, 18), GREEN, 3, 3)
    c.line("M12 23L19 30L32 15", WHITE, 6)


@picture("puzzles/code_panel/wrong.svg", 44, 44)
def wrong(c):
    c.solid(rect(5, 5, 34, 34, 4), RED, 3, 3)
    c.line("M14 14L30 30M30 14L14 30", WHITE, 6)


@picture("puzzles/code_panel/note.svg", 290, 340)
def note(c):
    c.shadow(145, 330, 125, 10)
    c.solid(polygon([(18, 26), (274, 18), (280, 322), (12, 316)]), PARCHMENT, 6)
    for y in (120, 240):
        c.line(f"M40 {y}H252", dark(PARCHMENT, 0.25), 3)
    c.solid(circle(146, 40, 14), BLUE, 4)



@picture("puzzles/code_panel/lamp.svg", 80, 80)
def lamp(c):
    c.solid(circle(40, 40, 32), dark(STEEL, 0.4), 5, 3)
    c.solid(circle(40, 40, 18), IRON, 3, 3, sunken=True)


@picture("puzzles/code_panel/lamp_on.svg", 80, 80)
def lamp_on(c):
    c.glow(40, 40, 40, 40, LAMPLIGHT, 0.8)
    c.solid(circle(40, 40, 26), YELLOW, 4, 3)
    c.line("M27 41L36 50L53 31", INK, 6)
