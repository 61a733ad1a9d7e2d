"""The cellar's block tray: a deep oak tray of six by six tiles on a plank lid, with a notch in its
right-hand rim, pale beech blocks that slide along their grain, a dark key block branded with a
key, and a round iron button that tips every block back to its place."""

from kit import *

BEECH = "#e2c28e"
TILE = 134.5


@picture("puzzles/slider_tray/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 690, 520, 14)
    for row, x in enumerate(range(6, 1094, 182)):
        c.solid(rect(x, 6, 180, 680, 8), (OAK, dark(OAK, 0.08), light(OAK, 0.06))[row % 3], 8, 3)
        c.grain(x + 10, 20, 160, 650, OAK, vertical=True, spacing=22)
    for y in (70, 620):
        c.tube(f"M20 {y}H1080", IRON, 20, 3)
        for x in range(60, 1080, 120):
            c.rivet(x, y, 5, STEEL)
    # The reset button's iron collar, with a curved arrow that says what it does.
    c.solid(circle(940, 540, 80), dark(IRON, 0.15), 6, 4, sunken=True)
    c.line("M890 450A62 62 0 1 1 990 450", CREAM, 7)
    c.fill("M990 432L1010 460L977 462Z", CREAM)


@picture("puzzles/slider_tray/tray.svg", 930, 930)
def tray(c):
    c.shadow(465, 905, 440, 18)
    c.solid(rect(10, 10, 910, 900, 34), WALNUT, 14)
    c.solid(rect(57, 57, 816, 816, 10), dark(WALNUT, 0.35), 5, 4, sunken=True)
    c.line("".join(f"M{62 + TILE * k} 62V868M62 {62 + TILE * k}H868" for k in range(1, 6)),
           dark(WALNUT, 0.55), 3, 0.8)
    # The notch in the right-hand rim where the key block leaves, at the third row from the top.
    top = 465 - TILE * 0.5 - 67
    c.solid(rect(860, top + 6, 70, TILE - 12, 6), "#1e1612", 4, 3, sunken=True)
    for x, y in ((34, 34), (896, 34), (34, 896), (896, 896)):
        c.rivet(x, y, 9, BRASS)


@picture("puzzles/slider_tray/exit.svg", 134, 134)
def exit_tile(c):
    c.fill(rect(4, 4, 126, 126, 10), "#f3d47a", 0.25)
    for x in (28, 66):
        c.line(f"M{x} 40L{x + 28} 67L{x} 94", LAMPLIGHT, 9, 0.75)


def block(c, length, colour, mark=None):
    height = int(TILE * length - 10)
    c.shadow(62, height + 2, 56, 8)
    c.solid(rect(4, 4, 117, height - 6, 16), colour, 10)
    c.grain(14, 14, 96, height - 28, colour, vertical=True, spacing=16)
    c.line(f"M62 20V{height - 24}", dark(colour, 0.3), 4, 0.5)
    for y in (30, height - 36):
        c.rivet(62, y, 6, IRON)
    if mark:
        c.solid(circle(62, height / 2, 40), dark(colour, 0.25), 4, 3, sunken=True)
        c.symbol(mark, 62, height / 2, 56, LAMPLIGHT, 2.5)


@picture("puzzles/slider_tray/block2.svg", 125, 259)
def block2(c):
    block(c, 2, BEECH)


@picture("puzzles/slider_tray/block3.svg", 125, 394)
def block3(c):
    block(c, 3, BEECH)


@picture("puzzles/slider_tray/key.svg", 125, 259)
def key_block(c):
    block(c, 2, MAHOGANY, "keyhole")


@picture("puzzles/slider_tray/reset.svg", 130, 130)
def reset(c):
    c.shadow(65, 120, 48, 8)
    c.solid(circle(65, 62, 54), IRON, 8)
    c.solid(circle(65, 62, 36), STEEL, 4, 3)
    c.line("M46 50A24 24 0 1 0 84 50", INK, 7)
    c.fill("M84 36L92 58L72 54Z", INK)
