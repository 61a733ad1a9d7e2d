"""The hourglasses: a shelf of three, with red, yellow and blue frames marked with a heart, a moon
and a star, the sand that waits in their upper bulbs, and the little clock on each base, whose one
hand stands at twelve until the sand has run through and then at the glass's hours: four, one and six."""

from kit import *

SAND = "#e8c98a"
FRAMES = {"Red": RED, "Yellow": YELLOW, "Blue": BLUE}
MARKS = {"Red": "heart", "Yellow": "moon", "Blue": "star"}
BASE_CLOCK = 292  # the height of the clock on a glass's base, over its lower bar


@picture("puzzles/hourglasses/stand.svg", 1100, 700)
def stand(c):
    c.solid(rect(4, 4, 1092, 692, 30), WALNUT, 12)
    c.solid(rect(30, 30, 1040, 640, 22), dark(TEAL, 0.35), 5, sunken=True)
    c.solid(rect(60, 508, 980, 40, 8), OAK, 5)  # under the glasses' feet


for name, colour in FRAMES.items():
    @picture(f"puzzles/hourglasses/glass_{name}.svg", 190, 330)
    def frame(c, colour=colour, mark=MARKS[name]):
        c.fill("M40 30Q40 140 95 165Q40 190 40 300H150Q150 190 95 165Q150 140 150 30Z", GLASS, 0.8)
        c.line("M40 30Q40 140 95 165Q40 190 40 300H150Q150 190 95 165Q150 140 150 30Z", INK, 4)
        for y in (10, 300):
            c.solid(rect(14, y, 162, 22, 8), colour, 5, 3)
        for x in (24, 158):
            c.tube(f"M{x} 30V300", dark(colour, 0.2), 10, 3)
        c.symbol(mark, 95, 165, 34, colour, 2)
        c.clock(95, BASE_CLOCK, 36, None, 3, minute=False)


@picture("puzzles/hourglasses/sand_top.svg", 110, 80)
def sand_top(c):
    c.fill("M8 6H102Q100 40 55 74Q10 40 8 6Z", SAND)


# The sand run through, with the base's clock at the glass's hours. The picture is centred where the
# board hangs its lower bulb, 75 below the glass's middle, and reaches down over the base.
for hours in (1, 4, 6):
    @picture(f"puzzles/hourglasses/sand_{hours}.svg", 110, 210)
    def run_through(c, hours=hours):
        c.fill("M55 66L102 144H8Z", SAND)
        c.clock(55, BASE_CLOCK - 135, 36, hours, 3, minute=False)
