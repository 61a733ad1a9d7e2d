"""The caretaker's bedroom: his club's pennant over the bed, a patchwork quilt half made on the
bed, a chest of drawers whose sock drawer holds pairs of socks and an odd one of each colour, the
blanket chest with its brass plate of buttons of signs, the easel with the flag to paint, and behind it the airing
cupboard with the boiler, on whose pipe the door key hangs.

Draw it with tools/art/draw.py rooms/k_5/ and commit both."""

from kit import *
from pictures import puzzle_flag, wing_k, wings

# The socks in the drawer, each a colour and the sign knitted on it: all in pairs but for one of
# each colour. The quilt's patches keep each colour once in every row and column; its bottom row,
# still bare, can only run red, green, white, and the odd socks of those colours, in that order,
# are the blanket chest's buttons (content/rooms/k_5/room.items.json).
SOCKS = (("white", "moon"), ("red", "crown"), ("green", "drop"), ("red", "drop"), ("white", "star"), ("green", "bell"),
         ("red", "crown"), ("green", "drop"), ("white", "moon"))
CHEST_BUTTONS = ("bell", "moon", "star", "drop", "crown", "diamond")
COLOURS = {name: colour for name, colour, _ in puzzle_flag.PAINTS}
SIGNS = {name: sign for name, _, sign in puzzle_flag.PAINTS}
QUILT = (("green", "white", "red"), ("white", "red", "green"))
FLAG = {"top": "green", "middle": "white", "bottom": "red", "hoist": "yellow", "badge": "red"}


@picture("rooms/k_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "k")
    # A window with drawn teal curtains.
    x, y = wings.px(3.6, 3.2)
    c.cast(rect(x - 120, y, 240, 250, 6), 8)
    c.solid(rect(x - 120, y, 240, 250, 6), CREAM, 5, 3)
    c.fill(rect(x - 104, y + 16, 208, 218), c.linear(0, y, 0, y + 230, "#26335c", "#5a6aa0"))
    c.fill("".join(circle(x + dx, y + dy, 3) for dx, dy in ((-60, 50), (30, 80), (70, 40), (-20, 140))), CREAM)
    for side in (-1, 1):
        c.solid(f"M{x + side * 150} {y - 20}Q{x + side * 96} {y + 120} {x + side * 140} {y + 290}H{x + side * 176}V{y - 20}Z",
                wing_k.PAPER_TEAL, 6, 3)
    c.tube(f"M{x - 190} {y - 24}H{x + 190}", WALNUT, 8)


def flag_picture(c, x, y, scale, painted=True):
    """The flag as its pictures draw it, about (x, y), with signs twice the close-up's size and
    darker, so that they can still be told apart in the room."""
    with c.at(x - puzzle_flag.FLAG_W * scale / 2, y - puzzle_flag.FLAG_H * scale / 2, scale=scale):
        for name in ("top", "middle", "bottom", "hoist", "badge"):
            shape = puzzle_flag.field_shape(name)
            if painted:
                colour = COLOURS[FLAG[name]]
                c.solid(shape, colour, 3, 4)
                cx, cy = puzzle_flag.field_centre(name)
                c.symbol(SIGNS[FLAG[name]], cx, cy, 68, dark(colour, 0.5))
            else:
                c.solid(shape, puzzle_flag.CANVAS, 3, 4)


@picture("rooms/k_5/pennant.svg", 260, 200)
def pennant(c):
    """The club's pennant, framed: the flag that the easel's canvas is to be."""
    c.cast(rect(10, 10, 240, 180, 6), 8)
    c.solid(rect(10, 10, 240, 180, 6), WALNUT, 5)
    c.fill(rect(24, 24, 212, 152, 3), CREAM)
    flag_picture(c, 130, 100, 0.34)


def patchwork(c, x, y, w, h, stitch):
    """The quilt's three rows of three patches, its top left corner at (x, y): the two made rows
    in their colours, each stitched with its colour's sign, and the bare row tacked in outline."""
    pw, ph = w / 3, h / 3
    for row in range(3):
        for col in range(3):
            u, v = x + col * pw, y + row * ph
            if row < len(QUILT):
                name = QUILT[row][col]
                c.solid(rect(u, v, pw, ph, 3), COLOURS[name], 2, stitch / 2)
                c.symbol(SIGNS[name], u + pw / 2, v + ph / 2, min(pw, ph) * 0.5, dark(COLOURS[name], 0.5))
            else:
                c.fill(rect(u, v, pw, ph), puzzle_flag.CANVAS)
                c.line("".join(f"M{u + pw * t / 8 + 4:.1f} {v + 5}h{pw / 20:.1f}M{u + pw * t / 8 + 4:.1f} {v + ph - 5}h{pw / 20:.1f}"
                               for t in range(8)), dark(puzzle_flag.CANVAS, 0.4), stitch / 2)
    c.line(rect(x, y, w, h, 4), INK, stitch)


@picture("rooms/k_5/quilt.svg", 200, 100)
def quilt(c):
    """The half made quilt, laid over the foot of the bed."""
    c.cast(rect(8, 10, 184, 82, 6), 5)
    c.solid(rect(8, 10, 184, 82, 6), wing_k.PAPER_TEAL, 3, 2.5)
    patchwork(c, 20, 18, 160, 66, 2.5)


@picture("rooms/k_5/quilt_big.svg", 600, 560)
def quilt_big(c):
    """The quilt seen close, with its needle left in the bare row."""
    c.cast(rect(20, 20, 560, 520, 12), 10)
    c.solid(rect(20, 20, 560, 520, 12), wing_k.PAPER_TEAL, 6, 3)
    patchwork(c, 60, 60, 480, 440, 4)
    c.line("M120 420Q200 380 300 436T430 410", dark(puzzle_flag.CANVAS, 0.5), 3)
    c.tube("M420 380L470 440", wing_k.CHROME, 6, 2)


@picture("rooms/k_5/drawers.svg", 300, 300, open=False)
@picture("rooms/k_5/drawers_open.svg", 300, 300, open=True)
def drawers(c, open):
    """A chest of three drawers; the top one open shows the socks."""
    c.shadow(150, 292, 140, 9)
    c.solid(rect(20, 60, 260, 230, 8), WALNUT, 8)
    for i, y in enumerate((80, 150, 220)):
        c.solid(rect(36, y, 228, 58, 5), light(WALNUT, 0.08), 4, 3)
        c.solid(rect(136, y + 22, 28, 12, 5), wing_k.CHROME, 2, 2)
    if open:
        c.solid(rect(26, 20, 248, 82, 6), light(WALNUT, 0.1), 4, 3)
        c.solid(rect(40, 30, 220, 50, 4), dark(WALNUT, 0.4), 3, 3, sunken=True)
        for i, (name, _) in enumerate(SOCKS):
            c.solid(ellipse(60 + i * 22.5, 56, 11, 15), COLOURS[name], 3, 3)


def sock(c, x, y, name, sign):
    """A sock about (x, y): its colour's sign on the cuff, so that colour is not all that tells
    them apart, and its own knitted sign on the leg."""
    colour = COLOURS[name]
    c.solid(f"M{x - 22} {y - 52}H{x + 18}V{y + 14}Q{x + 20} {y + 28} {x + 36} {y + 30}Q{x + 56} {y + 36} {x + 52} {y + 50}"
            f"Q{x + 46} {y + 62} {x + 20} {y + 58}H{x - 8}Q{x - 24} {y + 54} {x - 22} {y + 36}Z", colour, 4, 3)
    c.solid(rect(x - 24, y - 56, 44, 18, 4), dark(colour, 0.12), 3, 2)
    c.symbol(SIGNS[name], x - 2, y - 47, 16, dark(colour, 0.55))
    c.symbol(sign, x - 2, y - 6, 32, dark(colour, 0.55) if name != "white" else INK)


@picture("rooms/k_5/socks.svg", 460, 440)
def socks(c):
    """The sock drawer seen close: nine socks laid out, three rows of three."""
    c.solid(rect(10, 10, 440, 420, 10), dark(WALNUT, 0.35), 6, sunken=True)
    for i, (name, sign) in enumerate(SOCKS):
        sock(c, 90 + (i % 3) * 140, 90 + (i // 3) * 132, name, sign)


@picture("rooms/k_5/chest.svg", 320, 200, open=False)
@picture("rooms/k_5/chest_open.svg", 320, 200, open=True)
def chest(c, open):
    """A blanket chest locked by a plate of six buttons; open, its lid stands up over a folded blanket."""
    c.shadow(160, 192, 150, 9)
    c.solid(rect(20, 70, 280, 120, 8), OCHRE, 8)
    c.grain(30, 80, 260, 100, OCHRE)
    if open:
        c.solid(polygon([(24, 72), (296, 72), (286, 10), (34, 10)]), light(OCHRE, 0.1), 5, 3)
        c.solid(rect(40, 60, 240, 20, 6), wing_k.PAPER_TEAL, 3, 3)
    else:
        c.solid(rect(14, 56, 292, 24, 6), light(OCHRE, 0.1), 5, 3)
        c.solid(rect(116, 92, 88, 56, 6), BRASS, 3, 3)
        for i in range(6):
            c.solid(circle(134 + (i % 3) * 26, 108 + (i // 3) * 24, 8), CREAM, 2, 2)


@picture("rooms/k_5/chest_plate.svg", 1000, 590)
def chest_plate(c):
    """The blanket chest's brass plate as its close-up shows it, behind its buttons: screwed to the
    chest's front, with punched dots all of one tone so that none reads as a mark."""
    plate = rect(40, 30, 920, 530, 40)
    c.cast(plate, 9)
    c.solid(plate, BRASS, 12)
    c.solid(rect(84, 70, 832, 450, 28), dark(BRASS, 0.12), 6, 4, sunken=True)
    for x, y in ((78, 66), (922, 66), (78, 524), (922, 524)):
        c.screw(x, y, 14, light(BRASS, 0.1))
    dots = [(x, 498) for x in range(160, 860, 58)] + [(x, y) for x in (112, 888) for y in range(150, 460, 58)]
    for x, y in dots:
        c.solid(circle(x, y, 7), dark(BRASS, 0.3), 0, 2, sunken=True)
    c.shine("M120 110Q220 92 330 96", 10, 0.35)


@picture("rooms/k_5/easel.svg", 300, 380, state="bare")
@picture("rooms/k_5/easel_ready.svg", 300, 380, state="ready")
@picture("rooms/k_5/easel_painted.svg", 300, 380, state="painted")
def easel(c, state):
    """An easel holding the bare flag; ready, its pots of paint at its foot; then painted."""
    c.shadow(150, 372, 120, 8)
    c.tube("M80 370L140 30M220 370L160 30M150 370V30", PINE, 12)
    c.solid(rect(40, 250, 220, 14, 4), PINE, 3, 3)
    flag_picture(c, 150, 170, 0.42, state == "painted")
    if state != "bare":
        for i, (name, colour, sign) in enumerate(puzzle_flag.PAINTS):
            x = 66 + i * 56
            c.solid(f"M{x - 18} 332H{x + 18}L{x + 14} 366H{x - 14}Z", wing_k.CHROME, 3, 3)
            c.solid(ellipse(x, 332, 18, 5), colour, 2, 2)


@picture("rooms/k_5/airing.svg", 260, 420, open=False)
@picture("rooms/k_5/airing_open.svg", 260, 420, open=True, lit=False)
@picture("rooms/k_5/airing_lit.svg", 260, 420, open=True, lit=True)
def airing(c, open, lit=False):
    """The airing cupboard; open, the boiler with its gauge, lit once it has fired."""
    c.shadow(130, 412, 122, 9)
    c.solid(rect(14, 10, 232, 400, 8), light(CREAM, 0.05), 7)
    if open:
        c.solid(rect(28, 24, 204, 372, 4), dark(CREAM, 0.45), 3, 3, sunken=True)
        c.solid(rect(60, 110, 140, 200, 12), "#b0544a", 6, 3)
        c.solid(rect(84, 140, 92, 60, 6), EBONY, 3, 3)
        for i in range(8):
            c.fill(rect(92 + i * 10, 150 + (0 if lit else 30), 6, 40 if lit else 10), ORANGE if lit else dark(ORANGE, 0.5))
        if lit:
            c.glow(130, 280, 40, colour="#5aa0e8", opacity=0.9)
        c.fill("".join(f"M{x} 290q-6-14 0-26q6 12 0 26z" for x in range(110, 160, 12)), "#5aa0e8" if lit else dark(CREAM, 0.45))
        c.tube("M90 110V40H170V110", wing_k.CHROME, 10)
        c.solid("M246 12L256 4V418L246 408Z", light(CREAM, 0.05), 3, 3)
    else:
        c.line("M130 14V406", dark(CREAM, 0.25), 3)
        for x in (114, 146):
            c.solid(rect(x - 5, 190, 10, 40, 4), wing_k.CHROME, 2, 2)
