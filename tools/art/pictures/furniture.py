"""Furniture that opens. Each door, drawer and lid shares its body's canvas."""

from kit import *
from pictures.prop_parts import *

DESK = (720, 360)
DESK_DRAWERS = ((82, 76, 150, 66), (82, 154, 150, 66), (260, 76, 200, 50))
DESK_DOOR = (488, 76, 150, 222)


@prop("desk", *DESK)
def desk(c, wood=WALNUT, leather=FOREST, stand="plinth", gallery=None, mounts=False):
    """Two pedestals under a top with a leather inlay. A room's own desk may stand on `stand`
    "plinth", "bun" or "bracket" feet, carry a `gallery` ("brass" spindles or a "scalloped" board)
    along the back of its top, and have brass `mounts` on its corners."""
    c.shadow(360, 340, 330, 17)
    if gallery == "brass":
        c.tube("M70 10H650", BRASS, 6, 2.5)
        for x in range(70, 651, 29):
            c.tube(f"M{x} 10V28", BRASS, 4, 2)
    elif gallery == "scalloped":
        c.solid("M60 30V14" + "".join(f"Q{x + 30} -6 {x + 60} 14" for x in range(60, 660, 60)) + "V30Z", wood, 3, 3)
    board(c, 230, 100, 260, 170, dark(wood, 0.5))
    board(c, 230, 56, 260, 84, wood)
    for x in (66, 472):
        board(c, x, 56, 182, 270 if stand == "plinth" else 262, wood)
        if stand == "plinth":
            board(c, x - 8, 312, 198, 30, dark(wood, 0.1))
        elif stand == "bun":
            for foot in (x + 26, x + 156):
                c.solid(ellipse(foot, 330, 24, 16), dark(wood, 0.12), 4, 3)
        else:
            for foot, way in ((x, 1), (x + 182, -1)):
                c.solid(f"M{foot} 314h{44 * way}q{-14 * way} 6 {-26 * way} 30h{-18 * way}Z", dark(wood, 0.12), 3, 3)
    panel(c, 82, 232, 150, 66, wood)
    for box in (*DESK_DRAWERS, DESK_DOOR):
        recess(c, *box, wood)
    slab(c, 46, 30, 628, wood, 22)
    c.flat("M234 21H486L498 36H222Z", leather, 2, GOLD)
    if mounts:
        for x in (66, 248, 472, 654):
            with c.at(x, 62, flip=x in (248, 654)):
                c.solid("M0 0H22Q10 4 4 12L0 26Z", BRASS, 2, 2)


for number, box in enumerate(DESK_DRAWERS, 1):
    add_drawer(f"desk_drawer_{number}", DESK, box, WALNUT)
add_door("desk_door", DESK, DESK_DOOR, 1, WALNUT)


def add_desk(folder, opens=(), **style):
    """A room's own desk in `folder`: its body, its drawers 1 to 3 and its door, with the kit desk's
    boxes, and an open picture of each part named in `opens` (such as "desk_door")."""
    wood = style.get("wood", WALNUT)
    picture(f"{folder}/desk.svg", *DESK, **style)(desk)
    parts = [(f"desk_drawer_{n}", box, drawer, pulled_drawer, {}) for n, box in enumerate(DESK_DRAWERS, 1)]
    parts.append(("desk_door", DESK_DOOR, panelled_door, swung_door, {"hinge": 1}))
    for name, box, closed, opened, more in parts:
        picture(f"{folder}/{name}.svg", *DESK, box=box, colour=wood, **more)(closed)
        if name in opens:
            picture(f"{folder}/{name}_open.svg", *DESK, box=box, colour=wood, **more)(opened)

CHEST = (440, 420)
CHEST_DRAWERS = [(62, 74 + 90 * row, 316, 76) for row in range(3)]


@prop("chest", *CHEST)
def chest(c):
    feet(c, 72, 368, 396, OAK)
    board(c, 40, 54, 360, 300, OAK)
    board(c, 30, 344, 380, 28, dark(OAK, 0.1))
    for box in CHEST_DRAWERS:
        recess(c, *box, OAK)
    slab(c, 24, 30, 392, OAK)


for number, box in enumerate(CHEST_DRAWERS, 1):
    add_drawer(f"chest_drawer_{number}", CHEST, box, OAK, 0.72 if number == 3 else 1.16)


def add_door_pair(name, size, box, colour):
    x, y, w, h = box
    add_door(f"{name}_door_left", size, (x, y, w / 2, h), -1, colour)
    add_door(f"{name}_door_right", size, (x + w / 2, y, w / 2, h), 1, colour)


CABINET, CABINET_INSIDE = (480, 400), (90, 84, 300, 240)


@prop("cabinet", *CABINET)
def cabinet(c):
    feet(c, 98, 382, 384, TEAL)
    board(c, 66, 54, 348, 290, TEAL)
    board(c, 56, 334, 368, 26, dark(TEAL, 0.1))
    recess(c, *CABINET_INSIDE, TEAL, [204])
    slab(c, 50, 30, 380, PINE)


add_door_pair("cabinet", CABINET, CABINET_INSIDE, TEAL)

CUPBOARD, CUPBOARD_INSIDE = (360, 320), (96, 72, 168, 190)


@prop("wall_cupboard", *CUPBOARD)
def wall_cupboard(c):
    c.cast(rect(76, 30, 212, 254), 12)
    c.solid("M84 274H276V306Q250 306 244 290Q180 316 116 290Q110 306 84 306Z", dark(SAGE, 0.15), 4)
    board(c, 76, 50, 208, 230, SAGE)
    cornice(c, 60, 18, 240, SAGE)
    recess(c, *CUPBOARD_INSIDE, SAGE)


add_door("wall_cupboard_door", CUPBOARD, CUPBOARD_INSIDE, -1, SAGE)

WARDROBE, WARDROBE_INSIDE = (540, 780), (96, 136, 348, 470)
WARDROBE_DRAWER = (96, 622, 348, 70)


@prop("wardrobe", *WARDROBE)
def wardrobe(c):
    c.cast(rect(72, 90, 400, 640), 14)
    feet(c, 104, 436, 760, MAHOGANY)
    c.solid("M90 86C130 40 190 70 220 32Q270 -8 320 32C350 70 410 40 450 86Z", MAHOGANY)
    flourish(c, 270, 56, 130)
    board(c, 70, 110, 400, 606, MAHOGANY)
    cornice(c, 50, 80, 440, MAHOGANY)
    board(c, 58, 704, 424, 30, dark(MAHOGANY, 0.1))
    recess(c, *WARDROBE_INSIDE, MAHOGANY, [226])
    recess(c, *WARDROBE_DRAWER, MAHOGANY)
    c.tube("M102 262H438", BRASS, 6, 2.5)
    for x, colour, hem in ((160, PLUM, 540), (204, TEAL, 480)):
        c.line(f"M{x} 286v-18c14 -10 0 -22 -6 -10", SILVER, 3)
        c.solid(
            f"M{x} 284l44 20l12 130l-16 4L{x + 46} {hem}h-92L{x - 40} 438l-16 -4l12 -130Z", colour
        )
        c.line(
            f"M{x - 16} 294l16 46l16 -46M{x} 340V{hem}M{x - 40} 438l6 -96M{x + 40} 438l-6 -96",
            INK,
            3,
        )
        for y in (360, 390, 420):
            c.rivet(x + 9, y, 4)


add_door_pair("wardrobe", WARDROBE, WARDROBE_INSIDE, MAHOGANY)
add_drawer("wardrobe_drawer", WARDROBE, WARDROBE_DRAWER, MAHOGANY)

DRESSER, DRESSER_INSIDE = (600, 760), (100, 524, 400, 176)
DRESSER_DRAWERS = ((100, 454, 192, 56), (308, 454, 192, 56))


@prop("dresser", *DRESSER)
def dresser(c):
    c.cast(rect(84, 30, 436, 680), 14)
    c.shadow(300, 740, 270, 16)
    board(c, 84, 44, 432, 370, PINE)
    recess(c, 104, 66, 392, 340, light(SAGE, 0.4), [190, 300])
    c.solid("M104 60H496V84" + "q-28 22 -56 0" * 7 + "Z", PINE, 3, 3)
    cornice(c, 64, 18, 472, PINE)
    for x in (160, 253, 346, 439):
        plate(c, x, 148, 41)
    plate(c, 300, 256, 43)
    for x, h, filling in ((146, 66, RED), (208, 54, ORANGE), (392, 54, GREEN), (452, 66, PLUM)):
        jar(c, x, 298, 50, h, filling)
    for x in (150, 220, 380, 450):
        c.line(f"M{x + 18} 314v12", BRASS, 3)
        c.tube(circle(x + 18, 336, 9), WHITE, 4, 2)
        with c.at(x, 346, -35):
            c.solid("M-20 -16H20C20 28 -20 28 -20 -16Z", WHITE, 4, 3)
            c.line("M-16 -7H16", BLUE, 3)
    board(c, 78, 434, 444, 290, PINE)
    board(c, 68, 712, 464, 30, dark(PINE, 0.12))
    slab(c, 60, 412, 480, PINE)
    for box in (*DRESSER_DRAWERS, DRESSER_INSIDE):
        recess(c, *box, PINE)


add_door_pair("dresser", DRESSER, DRESSER_INSIDE, PINE)
for number, box in enumerate(DRESSER_DRAWERS, 1):
    add_drawer(f"dresser_drawer_{number}", DRESSER, box, PINE)

NIGHTSTAND, NIGHTSTAND_DRAWER = (260, 300), (56, 72, 148, 60)


@prop("nightstand", *NIGHTSTAND)
def nightstand(c):
    c.shadow(130, 284, 120, 13)
    board(c, 54, 222, 152, 14, dark(WALNUT, 0.1))
    lying_book(c, 84, 222, 92, TEAL)
    for x in (56, 204):
        leg(c, x, 140, 286, 32, WALNUT)
    board(c, 38, 54, 184, 92, WALNUT)
    recess(c, *NIGHTSTAND_DRAWER, WALNUT)
    slab(c, 22, 30, 216, WALNUT)


add_drawer("nightstand_drawer", NIGHTSTAND, NIGHTSTAND_DRAWER, WALNUT)

VANITY, VANITY_WOOD = (500, 600), "#e6d2b0"
VANITY_DRAWERS = ((66, 354, 150, 56), (284, 354, 150, 56))


@prop("dressing_table", *VANITY)
def dressing_table(c):
    c.shadow(250, 582, 235, 15)
    c.cast(ellipse(250, 164, 112, 136), 12)
    c.tube("M120 160H380", BRASS, 8)
    for x in (118, 382):
        leg(c, x, 146, 306, 26, VANITY_WOOD)
        c.solid(circle(x, 138, 12), BRASS)
    c.solid(ellipse(250, 164, 112, 134), VANITY_WOOD, 6)
    c.flat(ellipse(250, 164, 92, 114), c.linear(180, 70, 320, 270, WHITE, GLASS, SKY), 3)
    c.shine("M186 160L256 78M194 190L282 88", 8)
    blossom(c, 250, 32, 22, ROSE)
    for flip in (False, True):
        with c.at(250, 0, flip=flip):
            c.solid(
                "M160 416H202C226 470 176 520 192 566Q204 586 172 584C152 530 190 470 160 416Z",
                VANITY_WOOD,
                5,
            )
    c.solid("M46 336H454V424H300Q250 380 200 424H46Z", VANITY_WOOD, 6)
    flourish(c, 250, 372, 50, BRASS)
    for box in VANITY_DRAWERS:
        recess(c, *box, VANITY_WOOD)
    slab(c, 28, 312, 444, VANITY_WOOD)


for number, box in enumerate(VANITY_DRAWERS, 1):
    add_drawer(f"dressing_table_drawer_{number}", VANITY, box, VANITY_WOOD)

WORKBENCH, WORKBENCH_DRAWER = (700, 360), (250, 102, 200, 56)


@prop("workbench", *WORKBENCH)
def workbench(c):
    c.shadow(350, 342, 335, 16)
    slab(c, 90, 268, 520, dark(OAK, 0.2), 16)
    for x, h, colour in ((176, 62, RED), (240, 46, TEAL)):
        c.solid(rect(x - 27, 270 - h, 54, h, 4), STEEL, 6, 3)
        c.solid(rect(x - 27, 282 - h, 54, h - 22), colour, 4, 3)
    c.gear(520, 232, 38)
    for x in (74, 580):
        board(c, x, 90, 46, 254, OAK)
    board(c, 66, 90, 568, 80, OAK)
    for x in (97, 603):
        c.screw(x, 132, 9, STEEL)
    recess(c, *WORKBENCH_DRAWER, OAK)
    slab(c, 30, 54, 640, PINE, 30)
    c.solid(rect(128, 58, 84, 70, 8), IRON)
    c.solid(rect(118, 44, 104, 20, 4), STEEL)
    c.tube("M150 150L184 76", SILVER, 6, 3)
    for x, y, r in ((170, 104, 13), (149, 152, 8), (185, 74, 8)):
        c.rivet(x, y, r, STEEL)


add_drawer("workbench_drawer", WORKBENCH, WORKBENCH_DRAWER, OAK)

STOVE, STOVE_INSIDE = (460, 760), (130, 510, 200, 160)


@prop("stove", *STOVE)
def stove(c):
    c.shadow(230, 742, 210, 15)
    c.cast(rect(292, 130, 64, 310, 30), 12)
    c.solid(circle(230, 70, 58), BRASS, 5)
    c.tube("M230 70Q322 60 322 150V410", IRON, 60)
    for y in (160, 300):
        c.solid(rect(282, y, 80, 18, 6), BRASS, 4)
    for flip in (False, True):
        with c.at(230, 0, flip=flip):
            c.solid("M100 696H156Q150 722 172 744H136Q134 716 100 696Z", IRON, 4)
    c.solid(rect(62, 444, 336, 262, 18), IRON)
    c.solid(rect(52, 686, 356, 22, 8), dark(IRON, 0.1))
    slab(c, 44, 422, 372, IRON)
    c.flat(ellipse(160, 420, 56, 7), dark(IRON, 0.4), 2.5)
    for x in (140, 200, 260, 320):
        knob(c, x, 480, 13)
        c.line(f"M{x} 471v9", INK, 3)
    for y in range(520, 680, 36):
        c.rivet(92, y, 5, STEEL)
        c.rivet(366, y, 5, STEEL)
    recess(c, *STOVE_INSIDE, IRON)
    c.tube("M170 656l110 -22M176 634l116 22", WALNUT, 16, 3)


def stove_door(c, box, hinge, colour):
    x, y, w, h = box
    c.solid(rect(x - 4, y - 4, w + 8, h + 8, 12), light(colour, 0.1), 6)
    c.line(rect(x + 10, y + 10, w - 22, h - 22, 8), BRASS, 3)
    for slot in range(5):
        rise = 12 * (2 - abs(slot - 2))
        c.flat(rect(x + 42 + slot * 24, y + 54 - rise, 13, 46 + rise, 6), dark(colour, 0.85), 2)
    flourish(c, x + 97, y + 124, 90, BRASS)
    c.tube(f"M{x + w - 20} {y + 60}v44", BRASS, 10, 3)


add_door("stove_door", STOVE, STOVE_INSIDE, -1, IRON, stove_door)

SINK, SINK_INSIDE = (480, 500), (90, 280, 300, 164)


@prop("sink", *SINK)
def sink(c):
    c.shadow(240, 482, 220, 15)
    c.tube("M210 160V66C210 16 274 16 274 70", BRASS, 15)
    c.solid(rect(260, 66, 28, 16, 4), BRASS, 3)
    for x, colour in ((156, RED), (324, BLUE)):
        c.tube(f"M{x} 160v-40M{x - 17} 118h34", BRASS, 9, 3)
        c.rivet(x, 118, 8, colour)
    board(c, 66, 190, 348, 276, SAGE)
    board(c, 58, 456, 364, 28, dark(SAGE, 0.15))
    recess(c, *SINK_INSIDE, SAGE)
    c.tube("M300 292v40c0 36 44 36 44 0v-12h30", COPPER, 14, 3)
    slab(c, 46, 168, 388, OAK)
    c.flat("M122 148H358L374 180H106Z", WHITE)
    c.flat("M132 156H348L356 174H124Z", STEEL, 2)
    c.solid(rect(104, 178, 272, 84, 14), WHITE)
    flourish(c, 236, 216, 110, BLUE)


add_door_pair("sink", SINK, SINK_INSIDE, SAGE)

SAFE, SAFE_INSIDE = (400, 280), (105, 45, 190, 190)


@prop("safe", *SAFE)
def safe(c):
    c.cast(rect(80, 20, 240, 240, 16), 12)
    c.solid(rect(80, 20, 240, 240, 16), IRON, 6)
    for along in (0, 72, 143, 215):
        for x, y in ((92 + along, 32), (92 + along, 247), (92, 32 + along), (307, 32 + along)):
            c.rivet(x, y, 4.5, STEEL)
    recess(c, *SAFE_INSIDE, STEEL)


def safe_door(c, box, hinge, colour):
    c.solid(rect(*box, 4), colour, 7)
    c.line(rect(119, 59, 160, 160, 10), GOLD, 2.5)
    flourish(c, 200, 78, 84)
    c.solid(circle(186, 146, 46), SILVER, 4)
    for angle in range(0, 360, 20):
        c.line(polyline(polar(186, 146, r, angle) for r in (33, 40)), INK, 2)
    c.gear(186, 146, 25, 14, BRASS, spokes=0)
    c.tube("M256 138v42", BRASS, 9, 3)
    c.rivet(256, 136, 11)
    for y in (72, 176):
        c.solid(rect(98, y, 15, 34, 5), BRASS, 3, 3)


add_door("safe_door", SAFE, SAFE_INSIDE, -1, mix(FOREST, TEAL, 0.4), safe_door)


def safe_lock(c, kind, x, y, plate=BRASS, symbols=()):
    """A safe's lock as the room sees it on the door, centred on (x, y) and 120 across: a "keypad"
    of two rows of five keys under a strip of windows, a "knob" in a ring of twelve hours, or
    "buttons" in two rows, each with one of `symbols` on it."""
    c.solid(rect(x - 60, y - 46, 120, 92, 10), plate, 4, 3)
    if kind == "knob":
        c.solid(circle(x, y, 40), CREAM, 3, 2.5)
        for hour in range(12):
            c.line(polyline(polar(x, y, r, hour * 30) for r in (31, 37)), INK, 3 if hour % 3 == 0 else 1.6)
        c.solid(circle(x, y, 22), STEEL, 3, 2.5)
        c.tube(f"M{x} {y - 18}V{y + 18}", plate, 9, 2.5)
        c.fill(f"M{x - 6} {y - 44}h12l-6 10Z", RED)
        return
    if kind == "keypad":
        c.solid(rect(x - 44, y - 38, 88, 20, 4), dark(EBONY, 0.4), 2, 2, sunken=True)
        rows = [(y + 2, 5), (y + 28, 5)]
    else:
        rows = [(y - 18, (len(symbols) + 1) // 2), (y + 20, len(symbols) // 2)]
    names = iter(symbols)
    for row, count in rows:
        for i in range(count):
            kx = x + (i - (count - 1) / 2) * (100 / max(count, 4))
            c.solid(circle(kx, row, 9 if kind == "keypad" else 14), CREAM, 2, 2)
            if kind == "buttons":
                c.symbol(next(names), kx, row, 16)


def straps(c, x, w, top, bottom):
    for share in (0.2, 0.8):
        c.solid(rect(x + w * (share - 0.035), top, w * 0.07, bottom - top, 2), BRASS, 2, 3)
        for y in range(int(top + 12), int(bottom - 6), 28):
            c.fill(circle(x + w * share, y, w * 0.008 + 0.6), INK)


def box_body(c, box, colour):
    x, y, w, h = box
    c.shadow(x + w / 2, y + h - 2, w * 0.56, h * 0.09)
    c.flat(f"M{x} {y}l{w * 0.05} {-h * 0.22}h{w * 0.9}L{x + w} {y}Z", dark(colour, 0.8))
    board(c, *box, colour, 7)
    c.line(f"M{x} {y + h / 3}h{w}M{x} {y + h * 2 / 3}h{w}", dark(colour, 0.5), 2)
    straps(c, x, w, y, y + h)
    for top in (y, y + h * 0.88):
        c.solid(rect(x - 3, top, w + 6, h * 0.12, 4), dark(colour, 0.25), 2, 3)
    escutcheon(c, x + w / 2, y + h * 0.4, 9 + h * 0.1)


def box_lid(c, box, colour):
    x, y, w, h = box
    c.solid(rect(x - 2, y - h * 0.56, w + 4, h * 0.56, h * 0.05 + 14), colour)
    c.grain(x + 14, y - h * 0.46, w - 28, h * 0.34, colour)
    straps(c, x, w, y - h * 0.58, y)
    c.solid(rect(x - 5, y - h * 0.13, w + 10, h * 0.13, 4), dark(colour, 0.25), 2, 3)
    c.solid(rect(x + w * 0.46, y - h * 0.2, w * 0.08, h * 0.34, 5), BRASS, 2, 3)


def box_lid_open(c, box, colour):
    x, y, w, h = box
    top, hinge, edge = y - h * 1.08, y - h * 0.22, h * 0.1
    c.solid(rect(x + w * 0.46, top - h * 0.12, w * 0.08, h * 0.2, 5), BRASS, 2, 3)
    c.solid(f"M{x} {top}h{w}L{x + w * 0.95} {hinge}H{x + w * 0.05}Z", colour, 4)
    lining = [(x + w * 0.06, top + edge), (x + w * 0.94, top + edge)]
    lining += [(x + w * 0.9, hinge - edge), (x + w * 0.1, hinge - edge)]
    c.solid(polygon(lining), dark(RED, 0.2), h * 0.08, 3, sunken=True)
    flourish(c, x + w / 2, (top + hinge) / 2, w * 0.4)


for name, size, box, colour in (
    ("trunk", (440, 380), (36, 206, 368, 154), LEATHER),
    ("lockbox", (200, 180), (24, 98, 152, 68), TEAL),
):
    for suffix, draw in (("", box_body), ("_lid", box_lid), ("_lid_open", box_lid_open)):
        prop(name + suffix, *size, box=box, colour=colour)(draw)
