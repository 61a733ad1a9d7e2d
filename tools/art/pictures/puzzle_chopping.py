"""The lodge's chopping block: a gauge with a green band up which a needle swings, an axe over a log
on the block, and a red button to bring the axe down."""

from kit import *
from pictures.wing_m import BEAM, LOG, PLANK

GAUGE_TOP, GAUGE_BOTTOM = 40, 640  # of the gauge's picture, 600 px: the needle swings 2.7 each way
BAND = GREEN


@picture("puzzles/chopping/shed.svg", 1100, 700)
def shed(c):
    """The back wall of the woodshed, and the block with a log standing on it."""
    for i, x in enumerate(range(0, 1100, 110)):
        tone = dark(PLANK, 0.12 + 0.06 * (i % 2))
        c.flat(rect(x, 0, 110, 700), tone, 3, dark(PLANK, 0.5))
        c.grain(x + 8, 0, 94, 700, tone, True, 16, 0.3)
    c.fill(rect(0, 560, 1100, 140), dark(BEAM, 0.1))
    c.line("M0 560H1100", INK, 4)
    # The chopping block: a stump seen a little from above.
    c.shadow(850, 640, 180, 22)
    c.solid("M690 520V620Q850 660 1010 620V520Z", LOG, 8)
    c.grain(700, 530, 300, 80, LOG, True, 20)
    c.solid(ellipse(850, 520, 160, 40), light(LOG, 0.35), 4)
    c.line(ellipse(850, 520, 110, 26) + ellipse(850, 520, 60, 14), dark(LOG, 0.2), 2.5)
    # Chips about its foot, and a stack of split logs at the left.
    for x, y, turn in ((640, 640, 20), (1040, 650, -30), (700, 668, 60), (990, 676, 10)):
        with c.at(x, y, turn):
            c.solid("M-18-6L18-8L14 6L-16 8Z", light(LOG, 0.3), 2, 2.5)


@picture("puzzles/chopping/log.svg", 200, 190)
def log(c):
    """A round of wood standing on end, waiting for the axe."""
    c.solid("M20 50V160Q100 186 180 160V50Z", dark(LOG, 0.05), 7)
    c.grain(26, 60, 148, 96, LOG, True, 18)
    c.solid(ellipse(100, 50, 80, 28), light(LOG, 0.4), 4)
    c.line(ellipse(100, 50, 52, 17) + ellipse(100, 50, 24, 8), dark(LOG, 0.2), 2.5)


@picture("puzzles/chopping/log_split.svg", 260, 190)
def log_split(c):
    """The round split in two halves, fallen apart."""
    for x, flip in ((10, False), (250, True)):
        with c.at(x, 0, flip=flip):
            c.solid("M0 60L0 160Q50 180 100 170L110 60Q56 36 0 60Z", dark(LOG, 0.05), 6)
            c.grain(10, 70, 80, 90, LOG, True, 18)
            c.solid("M100 60L110 170L126 150L118 56Z", light(LOG, 0.45), 3, 3)


@picture("puzzles/chopping/axe.svg", 200, 300)
def axe(c):
    """A felling axe standing on its handle, the blade to the right; the handle's foot is the turn's
    centre, at the bottom middle of the picture."""
    c.tube("M100 290C96 200 104 120 98 40", LEATHER, 20, 4)
    c.line("M94 250H106M94 262H106M94 274H106", dark(LEATHER, 0.4), 3)
    c.solid("M70 18H116Q140 18 150 4L186 4Q194 50 186 96L150 96Q140 80 116 80H70Z", STEEL, 6)
    c.line("M178 12Q186 50 178 88", WHITE, 4, 0.7)
    c.solid(rect(62, 16, 30, 66, 5), IRON, 4, 3)


@picture("puzzles/chopping/gauge.svg", 160, 680)
def gauge(c):
    """A tall wooden gauge with its track and ticks, the green band drawn apart."""
    c.cast(rect(20, 10, 120, 660, 24), 8)
    c.solid(rect(20, 10, 120, 660, 24), BEAM, 8)
    c.grain(30, 20, 100, 640, BEAM, True, 14)
    c.solid(rect(62, GAUGE_TOP, 36, GAUGE_BOTTOM - GAUGE_TOP, 16), dark(BEAM, 0.45), 4, 3, sunken=True)
    ticks = "".join(f"M32 {y}h22M106 {y}h22" for y in range(GAUGE_TOP + 10, GAUGE_BOTTOM, 40))
    c.line(ticks, CREAM, 3, 0.6)
    c.rivet(80, 24, 7, BRASS)
    c.rivet(80, 656, 7, BRASS)


@picture("puzzles/chopping/band.svg", 110, 110)
def band(c):
    """The green band, with a chevron at each side that points into it."""
    c.glow(55, 55, 55, 55, light(GREEN, 0.3), 0.5)
    c.solid(rect(30, 10, 50, 90, 10), BAND, 3, 3)
    c.fill("M6 36L22 55L6 74ZM104 36L88 55L104 74Z", light(GREEN, 0.2))
    c.line("M6 36L22 55L6 74ZM104 36L88 55L104 74Z", INK, 2.5)


@picture("puzzles/chopping/needle.svg", 170, 60)
def needle(c):
    c.cast("M10 30L50 8H160V52H50Z", 4)
    c.solid("M10 30L50 8H160V52H50Z", RED, 4, 3)
    c.solid(circle(140, 30, 12), BRASS, 3, 2.5)


@picture("puzzles/chopping/button.svg", 180, 180)
def button(c):
    """A red push button on an iron collar, with an axe blade on its cap."""
    c.shadow(90, 168, 76, 10)
    c.solid(circle(90, 92, 80), IRON, 8)
    c.solid(circle(90, 86, 62), RED, 10)
    c.fill("M60 64H92Q106 64 112 54H124Q130 86 124 118H112Q106 108 92 108H60Z", light(RED, 0.45))
    c.line("M60 64H92Q106 64 112 54H124Q130 86 124 118H112Q106 108 92 108H60Z", dark(RED, 0.5), 3)
