"""Three rows of things to tap in order: stepping stones across a pond, numbered by their dots; a
xylophone whose bars a song card names, with two muffled bars that spoil it; and candles to light
from the shortest to the tallest."""

from kit import *
from pictures.puzzle_wheel_lock import _PIPS

MARKS = {"star": GOLD, "moon": SKY, "sun": ORANGE, "heart": ROSE, "leaf": GREEN}


@picture("puzzles/stones/pond.svg", 1100, 700)
def pond(c):
    c.solid(rect(4, 4, 1092, 692, 20), SAGE, 10)
    c.solid(ellipse(550, 360, 500, 300), mix(TEAL, SKY, 0.3), 8, sunken=True)
    for x, y, r in ((200, 160, 60), (880, 560, 70), (960, 200, 40)):
        c.line(ellipse(x, y, r, r * 0.35), light(SKY, 0.4), 3, 0.7)
    c.solid(ellipse(120, 600, 70, 40), GREEN, 4)
    c.solid(ellipse(1000, 110, 60, 34), GREEN, 4)


for _count in range(1, 7):
    def _stone(c, count):
        c.shadow(90, 150, 80, 14)
        c.solid(ellipse(90, 82, 82, 62), STONE, 9)
        for x, y in _PIPS[count]:
            c.fill(circle(30 + x * 0.75, 22 + y * 0.75, 9), INK)
    picture(f"puzzles/stones/stone_{_count}.svg", 180, 170, count=_count)(_stone)


@picture("puzzles/stones/splash.svg", 200, 170)
def splash(c):
    c.line(ellipse(100, 90, 94, 74), WHITE, 6, 0.9)
    c.line(ellipse(100, 90, 86, 66), LAMPLIGHT, 4, 0.9)


@picture("puzzles/stones/flag.svg", 80, 120)
def flag(c):
    c.line("M20 110V10", IRON, 6)
    c.solid("M22 12L74 30L22 50Z", RED, 4)


@picture("puzzles/xylophone/frame.svg", 1100, 700)
def xylophone(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(PLUM, 0.2), 10, sunken=True)
    c.solid(polygon([(60, 130), (1040, 200), (1040, 500), (60, 570)]), WALNUT, 8)
    c.grain(80, 160, 940, 380, WALNUT)
    c.solid(rect(250, 600, 600, 80, 12), PARCHMENT, 5)


for _mark, _colour in MARKS.items():
    def _bar(c, mark, colour):
        c.solid(rect(10, 6, 100, 388, 14), colour, 8)
        c.solid(circle(60, 40, 10), SILVER, 3)
        c.solid(circle(60, 360, 10), SILVER, 3)
        c.solid(circle(60, 200, 38), WHITE, 3, 3)
        c.symbol(mark, 60, 200, 50, dark(colour, 0.2), 3)
    picture(f"puzzles/xylophone/bar_{_mark}.svg", 120, 400, mark=_mark, colour=_colour)(_bar)

    def _note(c, mark, colour):
        c.symbol(mark, 40, 36, 56, colour, 3)
    picture(f"puzzles/xylophone/note_{_mark}.svg", 80, 72, mark=_mark, colour=_colour)(_note)


@picture("puzzles/xylophone/bar_muffled.svg", 120, 400)
def muffled(c):
    c.solid(rect(10, 6, 100, 388, 14), STONE, 8)
    c.solid(rect(4, 150, 112, 100, 10), LINEN, 5)
    c.line("M20 170L100 230M100 170L20 230", INK, 6)


@picture("puzzles/xylophone/struck.svg", 150, 430)
def struck(c):
    c.fill(rect(4, 4, 142, 422, 22), LAMPLIGHT, 0.6)


@picture("puzzles/candles/shelf.svg", 1100, 700)
def shelf(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(MAHOGANY, 0.3), 10, sunken=True)
    c.grain(16, 16, 1068, 668, dark(MAHOGANY, 0.3), vertical=True)
    c.solid(rect(40, 540, 1020, 50, 10), OAK, 8)
    c.grain(46, 546, 1008, 38, OAK)


for _height in range(1, 6):
    def _candle(c, size):
        tall = 80 + 50 * size
        top = 400 - tall
        c.shadow(60, 396, 52, 8)
        c.solid(rect(24, top, 72, tall, 10), CREAM, 7)
        c.line(f"M36 {top + 20}V{top + 70}", WHITE, 6, 0.8)
        c.solid(ellipse(60, 392, 52, 12), BRASS, 4)
        c.line(f"M60 {top}V{top - 16}", INK, 5)
    picture(f"puzzles/candles/candle_{_height}.svg", 120, 410, size=_height)(_candle)


@picture("puzzles/candles/flame.svg", 120, 160)
def candle_flame(c):
    c.glow(60, 90, 56, 66, LAMPLIGHT, 0.8)
    c.solid("M60 20C80 60 88 90 78 110A20 20 0 0 1 42 110C32 90 40 60 60 20Z", ORANGE, 4, 3)
    c.fill("M60 64C68 84 70 96 66 106A8 8 0 0 1 54 106C50 96 52 84 60 64Z", YELLOW)


for _name in ("stones", "xylophone", "candles"):
    picture(f"puzzles/{_name}/done.svg", 120, 120)(lambda c: (
        c.solid(circle(60, 60, 48), GREEN, 5), c.line("M36 62L54 80L86 42", WHITE, 12)))
