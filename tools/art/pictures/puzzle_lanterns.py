"""The lanterns: four paper lanterns marked with signs hang in a dark garden, and a row of brass
tags on the fence gives the order in which to light them."""

from kit import *

MARKS = {"star": GOLD, "moon": SKY, "sun": ORANGE, "heart": ROSE}


@picture("puzzles/lanterns/garden.svg", 1100, 700)
def garden(c):
    c.solid(rect(4, 4, 1092, 692, 20), MIDNIGHT, 10, sunken=True)
    for x, y in ((120, 60), (300, 110), (520, 50), (760, 90), (980, 70), (640, 140)):
        c.fill(star(x, y, 9), LAMPLIGHT, 0.7)
    c.tube("M40 120Q550 210 1060 120", EBONY, 10, 3)
    # The fence, on whose top rail the tags hang.
    c.solid(rect(20, 560, 1060, 26, 6), WALNUT, 5)
    for x in range(60, 1080, 90):
        c.solid(rect(x - 14, 520, 28, 160, 6), OAK, 5)
    c.solid(rect(20, 630, 1060, 22, 6), WALNUT, 5)


for _mark, _colour in MARKS.items():
    def _lantern(c, mark, colour):
        c.solid(rect(70, 6, 40, 22, 5), IRON, 4)
        c.solid(ellipse(90, 130, 78, 98), mix(CREAM, colour, 0.35), 8)
        for dx in (-44, 0, 44):
            c.line(f"M{90 + dx} 36Q{90 + dx * 1.4} 130 {90 + dx} 224", dark(colour, 0.3), 3, 0.6)
        c.solid(rect(62, 222, 56, 20, 5), IRON, 4)
        c.solid(circle(90, 130, 34), WHITE, 3, 3)
        c.symbol(mark, 90, 130, 46, colour, 3)
    picture(f"puzzles/lanterns/lantern_{_mark}.svg", 180, 250, mark=_mark, colour=_colour)(_lantern)

    def _tag(c, mark, colour):
        c.line("M60 4V20", INK, 4)
        c.solid(circle(60, 64, 44), BRASS, 5)
        c.symbol(mark, 60, 64, 50, colour, 3)
    picture(f"puzzles/lanterns/tag_{_mark}.svg", 120, 120, mark=_mark, colour=_colour)(_tag)


# Marks that a room may give the lanterns' signs, for tags that name them by those marks.
CRESTS = {"leaf": dark(GREEN, 0.3), "drop": dark(SKY, 0.45), "bell": dark(GOLD, 0.55), "crown": dark(ROSE, 0.45)}

for _mark, _colour in CRESTS.items():
    picture(f"puzzles/lanterns/tag_{_mark}.svg", 120, 120, mark=_mark, colour=_colour)(_tag)


@picture("puzzles/lanterns/flame.svg", 260, 300)
def flame(c):
    c.glow(130, 150, 125, 140, LAMPLIGHT, 0.9)
    c.symbol("drop", 130, 150, 60, ORANGE, 3)


@picture("puzzles/lanterns/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
