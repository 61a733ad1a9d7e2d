"""The music room: a dais under an arch, four framed scenes, a xylophone and a tall clock.

Draw it with tools/art/draw.py rooms/d_4/ and commit both."""

from kit import *
from pictures import wings

# The bars of the xylophone from the left, as its board lays them out.
BAR_XS = (-4.5, -3, -1.5, 0, 1.5, 3, 4.5)
# The sums that the card over the safe's buttons sets, in its order, each of two of the xylophone's
# marks. A mark stands for its bar's place, counted along the rail from the left as its chevrons
# point; the four totals are the safe's code.
PLACES = {"star": 1, "moon": 3, "sun": 4, "heart": 6, "leaf": 7}
SAFE_CARD = (("star", "leaf"), ("moon", "sun"), ("moon", "heart"), ("star", "sun"))
CODE = "".join(str(PLACES[a] + PLACES[b]) for a, b in SAFE_CARD)


@picture("rooms/d_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.parlour_skin(c)
    # A wide arch over a low dais, where the xylophone stands, with a column either side.
    left, right = wings.px(-2.2, 0)[0], wings.px(2.2, 0)[0]
    middle, top = (left + right) / 2, 200
    c.fill(f"M{left} 880V{top + 260}A{(right - left) / 2} 260 0 0 1 {right} {top + 260}V880Z", wings.GLOOM, 0.4)
    c.fill(f"M{left} 880V{top + 260}A{(right - left) / 2} 260 0 0 1 {right} {top + 260}V880Z",
           c.radial(middle, 520, 360, (0, LAMPLIGHT, 0.3), (1, LAMPLIGHT, 0)))
    for x in (left - 30, right + 30):
        block = rect(x - 34, top + 200, 68, 700 - top, 6)
        c.solid(block, light(CREAM, 0.1), 6, 3)
        c.line("".join(f"M{x + u} {top + 230}V860" for u in (-16, 0, 16)), dark(CREAM, 0.2), 4)
        c.solid(rect(x - 46, top + 180, 92, 30, 5), GOLD, 4, 3)
    c.line(f"M{left - 30} {top + 200}A{(right - left) / 2 + 30} 290 0 0 1 {right + 30} {top + 200}", GOLD, 14)
    c.solid(rect(left - 20, 860, right - left + 40, 50, 6), dark(wings.PARLOUR_WOOD, 0.05), 6)
    c.line(f"M{left - 20} 872H{right + 20}", BRASS, 4, 0.7)
    wings.lighting(c)


def scene_frame(c):
    c.cast(rect(8, 8, 164, 204, 6), 8)
    c.solid(rect(8, 8, 164, 204, 6), GOLD, 6, 3)


@picture("rooms/d_4/scene_moon.svg", 180, 220)
def scene_moon(c):
    scene_frame(c)
    c.flat(rect(24, 24, 132, 172, 3), MIDNIGHT, 3)
    c.fill("M24 160Q70 130 110 150T156 140V196H24Z", dark(FOREST, 0.3))
    c.symbol("moon", 100, 80, 60, CREAM)


@picture("rooms/d_4/scene_sun.svg", 180, 220)
def scene_sun(c):
    scene_frame(c)
    c.flat(rect(24, 24, 132, 172, 3), SKY, 3)
    c.fill("M24 150Q90 120 156 150V196H24Z", GREEN)
    c.symbol("sun", 90, 88, 64, ORANGE, 2.5)


@picture("rooms/d_4/scene_heart.svg", 180, 220)
def scene_heart(c):
    scene_frame(c)
    c.flat(rect(24, 24, 132, 172, 3), ROSE, 3)
    c.fill(rect(40, 40, 100, 140, 6), light(ROSE, 0.5))
    c.symbol("heart", 90, 110, 70, RED, 2.5)


@picture("rooms/d_4/scene_star.svg", 180, 220)
def scene_star(c):
    scene_frame(c)
    c.flat(rect(24, 24, 132, 172, 3), dark(MIDNIGHT, 0.2), 3)
    c.solid("M90 60L130 170H50Z", FOREST, 4, 3)
    c.solid(rect(82, 170, 16, 20), WALNUT, outline=2.5)
    c.symbol("star", 90, 54, 40, GOLD, 2.5)


@picture("rooms/d_4/xylophone.svg", 300, 220)
def xylophone(c):
    wood = WALNUT
    c.shadow(150, 212, 130, 8)
    for x, lean in ((60, -12), (240, 12)):
        c.line(f"M{x} 110L{x + lean} 206", dark(wood, 0.3), 10)
    c.solid("M20 60L280 80V130L20 150Z", wood, 6)
    # As the bars stand on the board: star, muffled, moon, sun, muffled, heart, leaf.
    colours = (YELLOW, STONE, SKY, ORANGE, STONE, ROSE, GREEN)
    for i, colour in enumerate(colours):
        x = 40 + i * 33
        c.solid(rect(x, 54 + i * 3, 26, 92 - i * 6, 4), colour, 3, 2.5)


def mallet_stick(c):
    c.solid(rect(-5, -10, 10, 60, 4), PINE, 3, 2.5)


def mallet_head(c):
    c.solid(circle(0, -22, 18), RED, 4, 3)
    c.shine(arc(0, -22, 11, 200, 250), 3)


@picture("rooms/d_4/mallet.svg", 130, 130)
def mallet(c):
    with c.at(65, 65, -40):
        mallet_stick(c)
        mallet_head(c)


# The mallet comes apart: its stick lies in the chest, its felt head on top of the tall clock.
@picture("rooms/d_4/stick.svg", 130, 130)
def stick(c):
    with c.at(65, 65, -40):
        mallet_stick(c)
        c.solid(rect(-3, -16, 6, 8, 2), dark(PINE, 0.2), 2, 2)


@picture("rooms/d_4/mallet_head.svg", 80, 80)
def head(c):
    with c.at(40, 62):
        mallet_head(c)
        c.fill(circle(0, -6, 4), dark(RED, 0.5))


@picture("rooms/d_4/bar_numbers.svg", 1000, 100)
def bar_numbers(c):
    """The xylophone's rail: a stud under each bar, and chevrons between them that say which way the
    bars' places are counted, from the left."""
    # It lies over the frame's empty card, which this room leaves out.
    c.solid(rect(6, 4, 988, 92, 12), dark(WALNUT, 0.1), 4, 3)
    for x in BAR_XS:
        u = 500 + x * 100
        c.solid(circle(u, 50, 14), BRASS, 3, 2.5)
    for x in BAR_XS[:-1]:
        u = 500 + x * 100 + 75
        c.line(f"M{u - 8} 36L{u + 8} 50L{u - 8} 64", CREAM, 6)


@picture("rooms/d_4/safe_card.svg", 700, 120)
def safe_card(c):
    """A card tucked over the safe's buttons: four sums of two of the xylophone's marks, in order."""
    c.cast(rect(10, 10, 680, 100, 10), 6)
    c.solid(rect(10, 10, 680, 100, 10), CREAM, outline=3)
    for i, (first, second) in enumerate(SAFE_CARD):
        x = 95 + i * 170
        c.solid(rect(x - 72, 24, 144, 72, 14), light(CREAM, 0.4), 3, 2)
        c.symbol(first, x - 40, 60, 40, INK)
        c.line(f"M{x - 9} 60H{x + 9}M{x} 51V69", INK, 5)
        c.symbol(second, x + 40, 60, 40, INK)
        if i < 3:
            c.solid(f"M{x + 77} 52l12 8l-12 8z", INK, outline=0)
