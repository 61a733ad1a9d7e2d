"""What only room s_4 has: the studio at dusk, with the toolbox on the boards, the junction box on
the wall whose circuit feeds the lamp over the easel, the still life that only the lamp shows,
squared up in numbered columns, and the painter's strongbox with its plate of fruit."""

from kit import *
from pictures import wings, wing_s
from pictures.puzzle_circuit_lines import COLOURS

DUSK = "#2c3350"
TOOLBOX = "#a5402f"
BOX_GREY = "#6b7480"
# The still life is squared up for copying, its six columns numbered along the top in pencil; each
# fruit lies inside one column, and the strongbox's plate names the fruit in the order of the code.
COLUMNS = {"pear": 6, "apple": 3, "plum": 5, "lemon": 1}
PLATE = ("plum", "lemon", "apple", "pear")
GRID = 6
FRUIT_COLOURS = {"pear": "#8db04a", "apple": "#c8453a", "plum": "#6e3a7e", "lemon": "#f2cf3c"}


@picture("rooms/s_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "s")
    # Dusk: the skylights have gone blue and the plaster with them.
    c.fill(rect(0, 0, wings.WIDTH, wings.HEIGHT), DUSK, 0.32)
    wing_s.easel(c, *wings.px(0.2, -3.1), 520)
    wing_s.canvas_stack(c, *wings.px(9.2, -3.1))
    # The cable from the junction box up the rafter and along to the lamp.
    x, y = wings.px(-5.2, 1.9)
    lx, ly = wings.px(0.2, 3.3)
    c.line(f"M{x} {y}V{ly}H{lx}", "#2a2622", 7)


def fruit(c, kind, x, y, size=1):
    colour = FRUIT_COLOURS[kind]
    with c.at(x, y, scale=size):
        if kind == "pear":
            c.solid("M0-26Q10-26 10-10Q22 4 18 16Q10 28 0 28Q-10 28-18 16Q-22 4-10-10Q-10-26 0-26Z", colour, outline=3)
        elif kind == "apple":
            c.solid("M0-14Q14-26 22-8Q28 14 10 24Q0 28-10 24Q-28 14-22-8Q-14-26 0-14Z", colour, outline=3)
        elif kind == "plum":
            c.solid(ellipse(0, 2, 14, 20), colour, outline=3)
            c.line("M0-16Q4 2 0 20", dark(colour, 0.3), 2)
        else:
            c.solid("M-24 0Q-20-18 0-18Q20-18 24 0Q20 18 0 18Q-20 18-24 0Z", colour, outline=3)
            c.fill(circle(26, 0, 4), dark(colour, 0.2))
        c.line("M0-22l4-10", WALNUT, 4)


def still_life_picture(c, scale):
    """The canvas on the easel: fruit on a table and in a bowl, squared up in pencil for copying,
    with each column's number along the top."""
    with c.at(0, 0, scale=scale):
        c.solid(rect(8, 8, 344, 284, 4), wing_s.STRETCHER, 6)
        c.fill(rect(24, 24, 312, 252), "#3a4a5a")
        c.fill(rect(24, 190, 312, 86), "#8a5a40")
        c.solid(f"M110 198Q190 258 280 198Z", "#dcd3c0", outline=3)
        width = 312 / GRID
        heights = {"lemon": 236, "apple": 180, "plum": 178, "pear": 228}
        for kind, y in heights.items():
            fruit(c, kind, 24 + width * (COLUMNS[kind] - 0.5), y, 0.9)
        pencil = "#c9c2b0"
        c.line("".join(f"M{24 + width * k:.1f} 44V276" for k in range(1, GRID)) + "M24 44H336", pencil, 1.5, 0.4)
        for k in range(GRID):
            c.text(k + 1, 24 + width * (k + 0.5), 34, 14, pencil, 2)


@picture("rooms/s_4/still_life.svg", 360, 300)
def still_life(c):
    still_life_picture(c, 1)


@picture("rooms/s_4/still_life_big.svg", 1080, 900)
def still_life_big(c):
    still_life_picture(c, 3)


@picture("rooms/s_4/shade.svg", 420, 360)
def shade(c):
    """The dusk over the easel: the still life in the dark, with the frame's edge just seen."""
    # Over the still life's frame, which lies 30 in from this picture's edges.
    c.fill(rect(38, 38, 344, 284, 4), "#0e0f18", 0.88)


def lamp(c, lit):
    c.line("M100 0V60", "#2a2622", 5)
    if lit:
        c.glow(100, 150, 110, 90, LAMPLIGHT, 0.7)
    c.solid("M40 130Q40 70 100 66Q160 70 160 130Z", "#3c6a5a", 6)
    c.solid(ellipse(100, 132, 30, 12), LAMPLIGHT if lit else "#9a9280", outline=3)


@picture("rooms/s_4/lamp.svg", 200, 200)
def lamp_off(c):
    lamp(c, False)


@picture("rooms/s_4/lamp_lit.svg", 200, 200)
def lamp_lit(c):
    lamp(c, True)


@picture("rooms/s_4/lamp_light.svg", 600, 600)
def lamp_light(c):
    c.fill("M230 0H370L600 600H0Z", LAMPLIGHT, 0.22)


@picture("rooms/s_4/cord.svg", 60, 120)
def cord(c):
    c.line("M30 0V84", "#d8cfb8", 4)
    c.solid(ellipse(30, 98, 12, 18), BRASS, outline=3)


def toolbox_picture(c, opened):
    c.shadow(170, 196, 150, 12)
    if opened:
        c.solid("M30 90L60 20H280L310 90Z", light(TOOLBOX, 0.1), 5)
        c.solid(rect(40, 86, 260, 30, 4), wings.GLOOM, outline=3)
    c.solid(rect(30, 90, 280, 104, 8), TOOLBOX, 6)
    if not opened:
        c.solid(rect(30, 70, 280, 32, 6), dark(TOOLBOX, 0.12), 5)
        c.tube("M120 70Q120 36 170 36Q220 36 220 70", IRON, 10, 3)
    c.solid(rect(156, 96, 28, 18, 3), BRASS, outline=3)
    wing_s.spatter(c, 40, 120, 260, 60, 5)
    if not opened:
        # The catch is a little slide picture of a country view, let into the box's front.
        c.solid(rect(218, 118, 66, 66, 4), BRASS, 3, 2)
        for k in range(8):
            x, y = 222 + (k % 3) * 20, 122 + (k // 3) * 20
            c.solid(rect(x, y, 18, 18, 2), ("#9cc7d8", "#6a9f4c", "#e8c46a")[k % 3], outline=1.5)


@picture("rooms/s_4/toolbox.svg", 340, 210)
def toolbox(c):
    toolbox_picture(c, False)


@picture("rooms/s_4/toolbox_open.svg", 340, 210)
def toolbox_open(c):
    toolbox_picture(c, True)


def junction_box(c, opened, wired=False):
    c.cast(rect(10, 10, 240, 190, 8), 8)
    c.solid(rect(10, 10, 240, 190, 8), BOX_GREY, 6)
    if opened:
        c.solid(rect(26, 26, 208, 158, 4), "#2f5a48", outline=3, sunken=True)
        for x, colour in ((56, "red"), (130, "blue"), (204, "yellow")):
            if wired:
                c.line(f"M{x} 44V168", "#7ee08a", 9, 0.8)
                c.line(f"M{x} 44V168", COPPER, 4)
                c.solid(circle(x, 44, 13), COLOURS[colour], outline=3)
            else:
                c.line(f"M{x} 40L{x + 30} 105L{x - 20} 168", "#c8733f", 4)
                c.solid(circle(x + 30, 105, 13), COLOURS[colour], outline=3)
    else:
        c.solid(rect(26, 26, 208, 158, 6), light(BOX_GREY, 0.15), 5)
        c.solid("M140 50L104 110H130L118 152L158 88H132Z", YELLOW, outline=3)
        for x, y in ((40, 40), (220, 40), (40, 170), (220, 170)):
            c.screw(x, y, 8)


@picture("rooms/s_4/junction_box.svg", 260, 210)
def junction_box_shut(c):
    junction_box(c, False)


@picture("rooms/s_4/junction_box_open.svg", 260, 210)
def junction_box_open(c):
    junction_box(c, True)


@picture("rooms/s_4/junction_box_wired.svg", 260, 210)
def junction_box_wired(c):
    junction_box(c, True, True)


@picture("rooms/s_4/cover.svg", 240, 90)
def cover_down(c):
    """The cover, unscrewed and laid on the boards."""
    c.shadow(122, 82, 110, 8)
    c.solid("M10 80L30 10H220L236 80Z", light(BOX_GREY, 0.15), 5)
    c.solid("M128 20L108 50H122L114 72L138 42H124Z", YELLOW, outline=2)
    for x, y in ((40, 66), (206, 66), (52, 22), (196, 22)):
        c.screw(x, y, 5)


def strongbox(c, opened):
    c.shadow(180, 300, 160, 14)
    c.solid(rect(30, 40, 300, 256, 12), "#4a5560", 8)
    if opened:
        c.solid(rect(50, 60, 260, 216, 6), wings.GLOOM, outline=3, sunken=True)
        c.solid("M330 40L380 70V290L330 296Z", "#5a6570", 5)
        return
    c.solid(rect(50, 60, 260, 216, 8), "#56626e", 5)
    # The brass plate: the fruit, in the order that the keys want their numbers.
    c.solid(rect(70, 76, 220, 62, 8), BRASS, 5)
    for index, kind in enumerate(PLATE):
        fruit(c, kind, 100 + index * 54, 108, 0.8)
    # The keypad that its close-up shows: a display over two rows of keys.
    c.solid(rect(92, 152, 176, 108, 8), dark("#56626e", 0.2), 4, 3)
    c.solid(rect(124, 162, 112, 22, 3), "#1c1714", 2, 2, sunken=True)
    for row in range(2):
        for col in range(6):
            c.solid(circle(110 + col * 28, 206 + row * 30, 10), CREAM, 2, 2)


@picture("rooms/s_4/strongbox_front.svg", 1000, 590)
def strongbox_front(c):
    """The strongbox's front as its close-up shows it, behind the keys: its grey steel door, riveted,
    with nothing on it that could read as a mark."""
    front = rect(6, 6, 988, 578, 24)
    c.cast(front, 9)
    c.solid(front, "#4a5560", 10)
    c.solid(rect(30, 26, 940, 538, 18), "#56626e", 6, 4)
    for x, y in ((52, 48), (948, 48), (52, 542), (948, 542)):
        c.rivet(x, y, 9, SILVER)


@picture("rooms/s_4/fruit_plate.svg", 520, 120)
def fruit_plate(c):
    """The strongbox's plate as its close-up shows it, over the keys."""
    c.solid(rect(6, 6, 508, 108, 14), BRASS, 6)
    for index, kind in enumerate(PLATE):
        fruit(c, kind, 95 + index * 110, 64, 1.6)


@picture("rooms/s_4/strongbox.svg", 400, 320)
def strongbox_shut(c):
    strongbox(c, False)


@picture("rooms/s_4/strongbox_open.svg", 400, 320)
def strongbox_open(c):
    strongbox(c, True)
