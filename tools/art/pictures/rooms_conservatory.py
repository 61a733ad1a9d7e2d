"""What only the conservatory (b_1) has: a clockwork bird in parts, and its surroundings."""

from kit import *
from pictures import wings
from pictures.prop_parts import blossom, board, leaf, pedestal, pot
from pictures.puzzle_sowing_bench import CANVAS as SOWING_CANVAS, LOAM as SOWING_LOAM, SAND as SOWING_SAND
from pictures.puzzle_sowing_bench import STRIPE as SOWING_STRIPE


def part(name, width, height, x, y):
    """A part of the bird, which turns about the joint at (x, y)."""

    def register(draw):
        def jointed(c):
            c.attributes["data-pivot"] = f"{x / width:.3g} {1 - y / height:.3g}"
            draw(c)

        return picture(f"rooms/b_1/bird_{name}.svg", width, height)(jointed)

    return register


@part("body", 170, 190, 85, 70)
def body(c):
    c.tube("M74 120V176H58M74 176H92M102 120V176H120", BRASS, 5, 3)
    c.solid("M10 62C40 50 70 8 116 12C170 20 176 110 110 132C60 144 22 110 10 62Z", TEAL)
    c.solid("M128 40C166 60 156 116 108 128C96 100 104 60 128 40Z", GOLD, 4, 3)
    for x, y in ((126, 62), (119, 84), (118, 106)):
        c.rivet(x, y, 4)


@part("head", 110, 130, 50, 112)
def head(c):
    for angle in (-140, -112, -84):
        leaf(c, 52, 50, 44, angle, COPPER, 0.25)
    c.solid("M86 62L108 80L86 86Z", ORANGE, 2, 3)
    c.solid(circle(52, 80, 40), TEAL)


@part("jaw", 36, 24, 6, 8)
def jaw(c):
    c.solid("M4 4L30 4L4 18Z", ORANGE, 2, 3)


@picture("rooms/b_1/bird_eye.svg", 36, 36, is_open=True)
@picture("rooms/b_1/bird_eye_shut.svg", 36, 36, is_open=False)
def eye(c, is_open):
    c.flat(circle(18, 18, 14), WHITE if is_open else BRASS, 3)
    if is_open:
        c.rivet(20, 18, 7, INK)
    else:
        c.line("M7 18Q18 28 29 18", INK, 3)


@part("wing", 140, 90, 112, 36)
def wing(c):
    for angle, length in ((156, 88), (168, 102), (180, 106)):
        leaf(c, 112, 36, length, angle, COPPER, 0.2)
    c.gear(110, 38, 24, 9, BRASS, spokes=0)


@part("tail", 130, 100, 122, 50)
def tail(c):
    for angle, colour in ((162, BLUE), (198, BLUE), (180, GOLD)):
        leaf(c, 122, 50, 116, angle, colour, 0.17)


@part("key", 90, 90, 45, 84)
def key(c):
    c.tube("M45 82V34", GOLD, 8, 3)
    for x in (25, 65):
        c.solid(circle(x, 28, 20) + circle(x, 28, 8), GOLD, 3, 3)


@picture("rooms/b_1/perch.svg", 240, 340)
def perch(c):
    pedestal(c, 120, 30, 326, 150, STONE)
    c.solid(rect(14, 10, 212, 28, 10), light(STONE))


@picture("rooms/b_1/bubble.svg", 190, 190)
def bubble(c):
    c.solid(circle(20, 170, 10), WHITE, 2, 3)
    c.solid(circle(44, 146, 15), WHITE, 2, 3)
    c.solid(circle(116, 74, 68), WHITE, 4)


@picture("rooms/b_1/shake_sign.svg", 220, 280)
def shake_sign(c):
    c.shadow(110, 268, 50, 8)
    board(c, 98, 150, 24, 120, OAK)
    board(c, 8, 8, 204, 160, PINE, 12)
    c.solid(rect(20, 20, 180, 136, 8), CREAM, 3, 3, sunken=True)
    with c.at(110, 140, 10):
        c.tube("M0 0V-50", WALNUT, 8, 3)
        c.solid(circle(0, -72, 34), GREEN, 4, 3)
    for flip in (False, True):
        with c.at(110, 76, flip=flip):
            c.line(arc(0, 0, 50, -35, 25) + arc(0, 0, 62, -25, 18), INK, 3)
            c.symbol("arrow", 54, 52, 46, RED)


@picture("rooms/b_1/seed_tray.svg", 340, 190, tended=False)
@picture("rooms/b_1/seed_tray_tended.svg", 340, 190, tended=True)
def seed_tray(c, tended):
    """The seedlings' tray on the table, as its close-up has it: five pots of sand or loam, the
    middle three under a little striped blind; two wilted plants, or, once tended, two in flower
    and a sprout."""
    for x in (98, 242):
        c.tube(f"M{x} 150V34", IRON, 5, 2)
    c.solid("M90 22H250V44Q234 56 218 44Q202 56 186 44Q170 56 154 44Q138 56 122 44Q106 56 90 44Z", SOWING_CANVAS, 3, 2)
    c.fill(rect(104, 24, 12, 22) + rect(140, 24, 12, 22) + rect(176, 24, 12, 22) + rect(212, 24, 12, 22), SOWING_STRIPE, 0.9)
    for i, (x, soil) in enumerate(zip((38, 104, 170, 236, 302), ("sand", "loam", "sand", "loam", "sand"))):
        if i in (1, 4):
            if tended:
                c.tube(f"M{x} 120V72", GREEN, 4, 2)
                for angle in (-150, -30):
                    leaf(c, x, 100, 22, angle)
                blossom(c, x, 66, 13, ROSE)
            else:
                c.tube(f"M{x} 120V92Q{x} 78 {x + 14} 84", OCHRE, 4, 2)
        if tended and i == 2:
            c.tube(f"M{x} 120V96", GREEN, 4, 2)
            for angle in (-150, -30):
                leaf(c, x, 100, 16, angle)
        pot(c, x, 156, 52, 44)
        c.solid(ellipse(x, 114, 20, 5), SOWING_SAND if soil == "sand" else SOWING_LOAM, 2, 2)
    board(c, 6, 150, 328, 32, SAGE)


# The garden compass on the column: each arm of its rose ends in a brand, and the cold frame's knobs
# carry the same brands, so each knob's arrow is turned to its brand's side of the rose.
ROSE_ARMS = (("moon", 0), ("leaf", 1), ("star", 2), ("drop", 3))
FRAME_KNOBS = ("leaf", "drop", "moon", "star")
ARM_INKS = {"moon": GOLD, "leaf": GREEN, "star": ORANGE, "drop": BLUE}


@picture("rooms/b_1/compass.svg", 260, 260)
def compass(c):
    """A brass garden compass: a four-armed rose with a brand at the end of each arm."""
    c.cast(circle(130, 130, 118), 8)
    c.solid(circle(130, 130, 124), BRASS, 6, 4)
    c.solid(circle(130, 130, 112), CREAM, 4, 3, sunken=True)
    c.solid("M130 58L146 114L202 130L146 146L130 202L114 146L58 130L114 114Z", light(BRASS, 0.1), 3, 3)
    c.rivet(130, 130, 10, dark(BRASS, 0.2))
    for mark, side in ROSE_ARMS:
        x, y = polar(130, 130, 80, side * 90 - 90)
        c.solid(circle(x, y, 30), WHITE, 3, 2)
        c.symbol(mark, x, y, 42, ARM_INKS[mark], 3)
    c.screw(130, 20, 6)


def knob_row(c, sides):
    """The cold frame's iron plate in small, its four knobs' arrows turned to `sides`."""
    c.solid(rect(56, 96, 228, 40, 6), IRON, 3, 2)
    for i, side in enumerate(sides):
        x = 84 + i * 57
        c.solid(circle(x, 116, 15), dark(IRON, 0.25), 2, 2)
        c.symbol("arrow", x, 116, 20, CREAM, turn=side * 90 - 90)


@picture("rooms/b_1/fronds.svg", 520, 300)
def fronds(c):
    for angle in (-165, -15, -140, -40, -115, -65, -90):
        leaf(c, 260, 310, c.random.uniform(225, 265), angle, mix(FOREST, GREEN, c.random.random() / 2), 0.2)


@picture("rooms/b_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    """Round-headed bays of sage iron, each with a fan of glazing bars and a gear in the frieze."""
    iron, ink, sill = wings.SAGE_IRON, wings.IRON_INK, wings.SILL
    wings.conservatory_glass(c)
    for x in range(0, wings.WIDTH, 600):
        for left, breadth in ((210, 70), (300, 20)):
            c.fill(f"M{x + left + 130} 120h{breadth}l-300 596h-{breadth}z", WHITE, 0.14)
        middle = x + 300
        bars = "".join(f"M{middle + u} 340V{sill}" for u in (-140, 0, 140)) + f"M{x} 530h600"
        for angle in range(210, 360, 30):
            u, v = polar(0, 0, 1, angle)
            bars += polyline([(middle + u * 140, 340 + v * 105), (middle + u * 280, 340 + v * 220)])
        bars += f"M{middle - 140} 340a140 105 0 0 1 280 0"
        bars += "".join(f"M{x + u} 0V100" for u in range(100, 600, 100))
        c.tube(bars, light(iron, 0.25), 5, 2, dark(iron, 0.3))
        c.tube(f"M{x} 340h600", iron, 9, 2.5, ink)
        for edge, flip in ((x, False), (x + 600, True)):
            with c.at(edge, 110, flip=flip):
                scroll = "M22 150C16 80 30 16 76 18c44 4 38 62 2 60c-24-2-22-32 0-30M112 40q30-34 76-26"
                c.tube(scroll, iron, 6, 2, ink)
        c.tube(f"M{x + 18} 340a282 222 0 0 1 564 0", iron, 15, 3, ink)
    wings.moulding(c, 84, iron, 28, shadow=False)
    c.line(wings.stamp("h.1", ((x, 98) for x in range(25, wings.WIDTH, 50))), ink, 6)
    wings.moulding(c, -8, iron, 26, shadow=False)
    for x in range(300, wings.WIDTH, 600):
        wings.gear_train(c, x, 98, (42, 22), ink, -20)
    for x in range(0, wings.WIDTH + 1, 600):
        wings.iron_column(c, x)
        wings.block(c, f"M{x - 36} 326h72q-2 28-17 42h-38q-15-14-17-42z", light(iron, 0.1))
        wings.block(c, rect(x - 42, 312, 84, 16, 5), iron)
        wings.block(c, rect(x - 25, 366, 50, 11, 5), iron)
    wings.conservatory_ground(c)


# The seed merchant's card: which flower stands for which mark, and, at its head, that a basket is
# read by the one flower in it that is not like the others. Each basket under the roof holds three
# of one flower and one of another, so, left to right, the frame's lock reads leaf, sun, moon.
MARKS = (("sun", GOLD), ("drop", BLUE), ("leaf", GREEN), ("moon", PLUM))
FLOWERS = ("daisy", "bell", "tulip", "starflower")  # the flower of each mark, in the order of MARKS
BASKETS = (("daisy", "tulip"), ("bell", "daisy"), ("tulip", "starflower"))  # three of, and one of


def flower(c, kind, x, y, radius):
    """A bloom of one of the four flowers, told apart by shape as well as by colour."""
    if kind == "daisy":
        for angle in range(0, 360, 30):
            with c.at(*polar(x, y, radius * 0.58, angle), turn=angle):
                c.solid(ellipse(0, 0, radius * 0.42, radius * 0.17), WHITE, 2, 2)
        c.solid(circle(x, y, radius * 0.32), YELLOW, 2, 2)
    elif kind == "bell":
        c.solid(f"M{x - radius * 0.7} {y + radius * 0.6}Q{x - radius * 0.6} {y - radius} {x} {y - radius}"
                f"Q{x + radius * 0.6} {y - radius} {x + radius * 0.7} {y + radius * 0.6}"
                f"Q{x + radius * 0.35} {y + radius * 0.35} {x} {y + radius * 0.7}"
                f"Q{x - radius * 0.35} {y + radius * 0.35} {x - radius * 0.7} {y + radius * 0.6}Z", SKY, 2, 2.5)
        c.solid(circle(x, y + radius * 0.72, radius * 0.16), YELLOW, 1, 2)
    elif kind == "tulip":
        c.solid(f"M{x - radius * 0.75} {y - radius * 0.7}L{x - radius * 0.3} {y - radius * 0.2}L{x} {y - radius}"
                f"L{x + radius * 0.3} {y - radius * 0.2}L{x + radius * 0.75} {y - radius * 0.7}"
                f"Q{x + radius * 0.8} {y + radius * 0.8} {x} {y + radius * 0.8}"
                f"Q{x - radius * 0.8} {y + radius * 0.8} {x - radius * 0.75} {y - radius * 0.7}Z", RED, 2, 2.5)
    else:
        c.solid(star(x, y, radius, 5, 0.42), YELLOW, 2, 2.5)
        c.solid(circle(x, y, radius * 0.22), ORANGE, 1, 2)


@picture("rooms/b_1/mark_sun.svg", 120, 120, mark=0)
@picture("rooms/b_1/mark_drop.svg", 120, 120, mark=1)
@picture("rooms/b_1/mark_leaf.svg", 120, 120, mark=2)
@picture("rooms/b_1/mark_moon.svg", 120, 120, mark=3)
def mark(c, mark):
    name, colour = MARKS[mark]
    c.symbol(name, 60, 60, 92, colour, 3)


@picture("rooms/b_1/chart.svg", 240, 240, w=240, h=240, size=48)
@picture("rooms/b_1/chart_big.svg", 700, 620, w=700, h=620, size=120)
def card(c, w, h, size):
    c.cast(rect(8, 8, w - 16, h - 16, 10), 8)
    c.solid(rect(8, 8, w - 16, h - 16, 10), PARCHMENT, 6, 4)
    c.line(rect(8 + size / 4, 8 + size / 4, w - 16 - size / 2, h - 16 - size / 2, 6), dark(SAGE, 0.2), size / 20, 0.8)
    # The head: three daisies and a bell, and an arrow from the odd bell down to the legend.
    head = 0.5 * size + size * 0.6
    for i in range(4):
        flower(c, "bell" if i == 3 else "daisy", w / 2 + (i - 1.5) * size * 0.62, head, size * 0.26)
    c.line(f"M{w / 2 + 1.5 * size * 0.62} {head + size * 0.36}v{size * 0.3}", dark(SAGE, 0.5), size / 14)
    c.fill(f"M{w / 2 + 1.5 * size * 0.62 - size * 0.12} {head + size * 0.62}h{size * 0.24}l{-size * 0.12} {size * 0.16}Z", dark(SAGE, 0.5))
    c.line(f"M{0.7 * size} {head + size * 0.8}H{w - 0.7 * size}", dark(SAGE, 0.3), size / 20)
    rows = len(MARKS)
    top = head + size * 0.85
    pitch = (h - top - 0.55 * size) / rows
    for row, ((name, colour), kind) in enumerate(zip(MARKS, FLOWERS)):
        y = top + pitch * (row + 0.5)
        flower(c, kind, 1.35 * size, y, size * 0.28)
        c.line(f"M{w / 2 - size * 0.3} {y}h{size * 0.6}", dark(SAGE, 0.4), size / 12)
        c.symbol(name, w - 1.35 * size, y, size * 0.62, colour, 3)
    c.solid(circle(w / 2, 8 + size * 0.5, size * 0.16), RED, 2, 3)


@picture("rooms/b_1/basket_1.svg", 260, 420, basket=0)
@picture("rooms/b_1/basket_2.svg", 260, 420, basket=1)
@picture("rooms/b_1/basket_3.svg", 260, 420, basket=2)
def basket(c, basket):
    c.line("M130 10L60 300M130 10L200 300M130 10V300", dark(BRASS, 0.2), 4)
    c.solid(circle(130, 12, 9), BRASS, 3, 3)
    for angle in (200, 230, 310, 340, 250, 290):
        leaf(c, 130, 300, 100, angle, mix(FOREST, GREEN, angle % 3 / 3), 0.3)
    for angle in (120, 60, 95):
        leaf(c, 130, 330, 110, angle, GREEN, 0.25)
    c.solid("M46 292H214Q206 372 130 378Q54 372 46 292Z", "#a4784c", 6)
    c.line("M54 316H206M62 340H198M80 362H180", dark("#a4784c", 0.3), 3)
    c.line("".join(f"M{x} 296Q{x + 4} 336 {x + 2} 372" for x in range(70, 200, 24)), dark("#a4784c", 0.3), 3)
    many, odd = BASKETS[basket]
    # The odd one stands in another place in each basket.
    spots = ((66, 262), (108, 222), (152, 222), (194, 262))
    odd_at = (2, 0, 1)[basket]
    for i, (x, y) in enumerate(spots):
        c.tube(f"M{x} {y + 14}Q{x} {y + 34} 130 296", GREEN, 4, 2)
        flower(c, odd if i == odd_at else many, x, y, 34)


@picture("rooms/b_1/frame_shut.svg", 340, 240, state="shut")
@picture("rooms/b_1/frame_open.svg", 340, 240, state="open")
@picture("rooms/b_1/frame_set.svg", 340, 240, state="set")
def cold_frame(c, state):
    """A low box of boards with a glazed lid; open, its plate of four knobs shows, their arrows
    all up or turned to the compass."""
    wood = "#8d6a48"
    c.shadow(170, 232, 160, 12)
    if state != "shut":
        c.solid("M26 96L60 6H280L314 96Z", GLASS, 5, 4)
        c.line("M60 6L26 96M170 6V96M280 6L314 96", dark(SAGE_FRAME, 0.1), 7)
        c.fill("M90 20L70 80h18l20-60z", WHITE, 0.5)
        knob_row(c, (0, 0, 0, 0) if state == "open" else
                 tuple(dict(ROSE_ARMS)[mark] for mark in FRAME_KNOBS))
    c.solid(rect(16, 130, 308, 96, 8), wood, 6)
    c.grain(24, 138, 292, 80, wood)
    c.line("M16 178H324", dark(wood, 0.3), 4)
    if state == "shut":
        c.solid("M16 132L36 56H304L324 132Z", GLASS, 5, 4)
        c.fill("M16 132L36 56H304L324 132Z", SAGE, 0.25)
        c.line("M36 56L16 132M170 56V132M304 56L324 132", dark(SAGE_FRAME, 0.1), 7)
        c.fill("M70 70L56 120h16l14-50z", WHITE, 0.5)
        c.solid(rect(146, 132, 48, 38, 6), BRASS, 3, 3)
        c.symbol("keyhole", 170, 151, 20, INK)


SAGE_FRAME = "#6f917a"


@picture("rooms/b_1/frame_lid.svg", 900, 300)
def frame_lid(c):
    """The lid's edge in the close-up, with the brass plate that carries its lock."""
    c.solid(rect(10, 40, 880, 120, 10), "#8d6a48", 8)
    c.grain(20, 50, 860, 100, "#8d6a48")
    c.solid("M10 40L60 4H840L890 40Z", GLASS, 5, 4)
    c.line("M60 4L10 40M450 4V40M840 4L890 40", dark(SAGE_FRAME, 0.1), 7)
    for x in (80, 820):
        c.screw(x, 100, 12)


@picture("rooms/b_1/rust.svg", 260, 260)
def rust(c):
    """Flakes of rust on the bird's joints, until it is oiled."""
    for x, y, r in ((150, 100, 18), (118, 150, 14), (176, 142, 11), (90, 110, 12), (168, 70, 9), (132, 196, 10)):
        c.fill(circle(x, y, r), "#9c4a26", 0.75)
        c.fill(circle(x + r * 0.3, y - r * 0.2, r * 0.5), "#c8733f", 0.8)


@picture("rooms/b_1/banana.svg", 420, 560)
def banana(c):
    """A young banana plant in a glazed crock: broad paddle leaves, torn along their ribs."""
    for lean, length, colour in ((-62, 210, GREEN), (58, 200, GREEN), (-20, 250, mix(GREEN, FOREST, 0.4)),
                                 (22, 240, mix(GREEN, FOREST, 0.3))):
        base = (210, 420)
        tip = polar(*base, length, lean - 90)
        c.tube(f"M210 430L{(base[0] + tip[0]) / 2:.0f} {(base[1] + tip[1]) / 2 + 30:.0f}", mix(GREEN, OCHRE, 0.3), 8, 2)
        leaf(c, (base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2 + 30, length * 0.75, lean - 90, colour, 0.42)
    c.tube("M210 470V400", mix(GREEN, OCHRE, 0.4), 22, 3)
    pot(c, 210, 550, 170, 110, TEAL)
