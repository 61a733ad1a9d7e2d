"""Seats, tables, shelves and the other large things that stand about the house."""

from kit import *
from pictures.prop_parts import *


@prop("armchair", 380, 420, colour=RED, seats=1)
@prop("armchair_green", 380, 420, colour=mix(FOREST, GREEN, 0.4), seats=1)
@prop("sofa", 720, 380, colour=TEAL, seats=3)
def upholstered_seat(c, colour, seats, back="wing", tufted=True, legs="bun", wood=WALNUT):
    """A padded seat. A room's own may have a `back` "wing" or "round", plain or `tufted`, and
    stand on `legs` "bun" feet or "turned" legs of `wood`."""
    w, floor = c.width, c.height - 18
    if legs == "bun":
        feet(c, 66, w - 66, floor, wood)
    else:
        c.shadow(w / 2, floor - 4, w / 2 - 18, 15)
        for x in (70, w - 70):
            leg(c, x, floor - 40, floor, 26, wood)
    if back == "wing":
        outline = f"M62 {floor - 90}L50 100C46 40 {w * 0.24} 56 {w * 0.32} 34Q{w / 2} -4 {w * 0.68} 34"
        c.solid(f"{outline}C{w * 0.76} 56 {w - 46} 40 {w - 50} 100L{w - 62} {floor - 90}Z", colour)
    else:
        c.solid(f"M62 {floor - 90}L60 150C60 40 {w - 60} 40 {w - 60} 150L{w - 62} {floor - 90}Z", colour)
        c.line(f"M84 150C84 70 {w - 84} 70 {w - 84} 150", dark(colour, 0.3), 3)
    for row, y in enumerate(range(92, floor - 160, 44)) if tufted else ():
        count = (w - 140) // 70 + 1 - row % 2
        for i in range(count):
            x = w / 2 + (i - (count - 1) / 2) * 60
            c.line(f"M{x - 20} {y - 15}l40 30m0 -30l-40 30", dark(colour, 0.2), 2.5)
            c.rivet(x, y, 5, dark(colour, 0.3))
    c.solid(rect(60, floor - 86, w - 120, 62, 10), dark(colour, 0.12))
    span = (w - 164) / seats
    for i in range(seats):
        c.solid(rect(82 + i * span, floor - 142, span, 62, 24), light(colour, 0.12))
        c.line(f"M{98 + i * span} {floor - 120}q{span / 2 - 16} 8 {span - 32} 0", dark(colour), 2.5)
    for x, out in ((60, -1), (w - 60, 1)):
        arm = f"M{x - 26 * out} {floor - 24}V{floor - 170}c0 -62 {76 * out} -56 {72 * out} -4"
        c.solid(f"{arm}q{-2 * out} 22 {-18 * out} 30V{floor - 24}Z", colour)
        c.line(
            f"M{x} {floor - 50}v-100c{-18 * out} -44 {34 * out} -50 {24 * out} -22",
            dark(colour, 0.4),
            3,
        )
    board(c, 30, floor - 38, w - 60, 16, wood)
    for x in range(48, w - 40, 22):
        c.rivet(x, floor - 47, 3.5)


@prop("chair", 220, 400)
def chair(c):
    c.shadow(110, 384, 100, 12)
    c.tube("M60 260V366M160 260V366M46 330H174", dark(OAK, 0.25), 11)
    for x in (82, 110, 138):
        leg(c, x, 60, 232, 18, OAK)
    c.tube("M54 232L44 40M166 232L176 40", OAK, 14)
    c.solid("M30 40Q110 -6 190 40V76Q110 52 30 76Z", OAK)
    c.symbol("heart", 110, 40, 24, dark(OAK, 0.6))
    for x in (44, 176):
        leg(c, x, 256, 386, 28, OAK)
    slab(c, 20, 234, 180, OAK)


@prop("stool", 200, 220)
def stool(c):
    c.shadow(100, 204, 92, 12)
    c.tube("M100 60V186M48 146H152", dark(OAK, 0.2), 12)
    c.tube("M60 60L36 198M140 60L164 198", OAK, 17)
    c.solid(rect(26, 18, 148, 46, 22), RED)
    board(c, 22, 48, 156, 22, OAK, 9)
    for x in range(40, 170, 24):
        c.rivet(x, 58, 3.5)


@prop("table", 560, 300, colour=OAK, cloth=False)
@prop("kitchen_table", 560, 300, colour=PINE, cloth=True)
def table(c, colour, cloth):
    c.shadow(280, 280, 268, 17)
    for x in (116, 444):
        leg(c, x, 90, 268, 34, dark(colour, 0.3))
    for x in (70, 490):
        leg(c, x, 96, 286, 44, colour)
    c.solid("M48 54H512V104H450Q440 88 420 88H140Q120 88 110 104H48Z", dark(colour, 0.1), 5)
    slab(c, 20, 30, 520, colour)
    if cloth:
        c.flat("M172 15H388L400 40V132H160V40Z", WHITE)
        for x in range(170, 390, 40):
            c.fill(f"M{x} 130V40L{280 + (x - 280) * 0.9} 17h18L{x + 20} 40V130Z", RED, 0.45)
        for y in (42, 76, 110):
            c.fill(rect(162, y, 236, 18), RED, 0.45)


@prop("side_table", 240, 280)
def side_table(c, wood=MAHOGANY, top="round"):
    """A small table; a room's own may be of another `wood`, with a "square" `top` on four legs."""
    if top == "square":
        c.shadow(120, 264, 104, 12)
        c.tube("M44 210H196", dark(wood, 0.2), 10)
        for x in (40, 86, 154, 200):
            c.tube(f"M{x} 60L{x + (4 if x < 120 else -4)} 262", wood if x in (40, 200) else dark(wood, 0.25), 14)
        board(c, 28, 56, 184, 46, wood)
        c.flat("M24 58L40 30H200L216 58Z", light(wood, 0.22))
        c.line("M70 79H170", dark(wood, 0.4), 3)
        c.rivet(120, 79, 5)
        return
    c.shadow(120, 264, 104, 12)
    c.tube(
        "M120 200C70 190 80 256 40 256M120 200C170 190 160 256 200 256M120 200V262", MAHOGANY, 14
    )
    leg(c, 120, 50, 224, 46, MAHOGANY)
    c.solid(ellipse(120, 44, 106, 22), MAHOGANY, 4)
    c.flat(ellipse(120, 33, 106, 20), light(MAHOGANY, 0.22))
    c.flat(ellipse(120, 32, 62, 10), CREAM, 2, LINEN)


@prop("bookcase", 460, 740)
def bookcase(c, wood=WALNUT, top="cornice"):
    """Four shelves of books; a room's own may be of another `wood`, under a carved "pediment"."""
    c.cast(rect(36, 30, 392, 680), 14)
    c.shadow(230, 722, 225, 15)
    board(c, 36, 44, 388, 656, wood)
    if top == "cornice":
        cornice(c, 16, 16, 428, wood)
    else:
        c.solid("M16 44L230 4L444 44Z", wood, 5)
        c.line("M60 38L230 12L400 38", light(wood, 0.3), 3)
        c.symbol("sun", 230, 30, 20, GOLD, 2)
        board(c, 16, 40, 428, 18, wood, 6)
    board(c, 24, 686, 412, 38, dark(wood, 0.1))
    recess(c, 60, 72, 340, 602, wood, [214, 368, 522])
    for x, floor, width in ((64, 213, 250), (64, 367, 130), (190, 521, 206), (64, 673, 332)):
        books(c, x, floor, width, 118)
    jar(c, 356, 212, 54, 70, OCHRE)
    for i, colour in enumerate((PLUM, OCHRE, TEAL)):
        lying_book(c, 72 + i % 2 * 8, 521 - 26 * i, 100, colour)


@prop("shelf", 420, 220, holding=None)
@prop("shelf_books", 420, 220, holding="books")
@prop("shelf_jars", 420, 220, holding="jars")
def shelf(c, holding):
    c.cast(rect(20, 140, 380, 22), 12)
    for x in (80, 340):
        c.solid(lathe(x, 156, (0, 17), (18, 16), (34, 9), (52, 4)), WALNUT, 4)
    slab(c, 16, 132, 388, OAK, 18)
    if holding == "books":
        books(c, 48, 136, 210, 116)
        for i, colour in enumerate((RED, FOREST)):
            lying_book(c, 266 + i * 8, 136 - 26 * i, 104, colour)
    if holding == "jars":
        for i, (h, filling) in enumerate(
            ((96, ORANGE), (68, RED), (106, GREEN), (78, PLUM), (60, YELLOW))
        ):
            jar(c, 72 + i * 69, 136, 58, h, filling)


@prop("tool_rack", 440, 280)
def tool_rack(c):
    c.cast(rect(14, 14, 408, 248), 10)
    for y in (14, 96, 178):
        board(c, 14, y, 408, 82, dark(PINE, 0.12))
    c.solid("M48 92H106L86 240" + "l-9 -6l5 -8" * 10 + "Z", SILVER, 4, 3)
    c.solid(rect(46, 36, 62, 66, 16) + rect(62, 50, 30, 24, 9), MAHOGANY, 4, 3)
    c.tube("M168 70V226", OAK, 14, 3)
    c.solid(rect(130, 42, 76, 44, 8), WALNUT, 5, 3)
    for x, length, colour in ((240, 100, RED), (282, 76, TEAL)):
        c.solid(f"M{x - 4} 110h8l3 {length}h-14Z", SILVER, 2, 3)
        c.solid(lathe(x, 42, (0, 7), (20, 13), (56, 8), (72, 10)), colour, 4, 3)
    c.tube("M360 56L328 190M360 56L392 190M334 130Q360 146 392 126", BRASS, 6, 3)
    c.screw(360, 56, 13)
    c.gear(360, 222, 24, 8, COPPER, spokes=0)


@prop("pan_rack", 400, 260)
def pan_rack(c):
    c.cast(rect(14, 16, 370, 30), 8)
    board(c, 14, 16, 370, 30, WALNUT)
    for x, y, r in ((82, 180, 62), (204, 150, 46)):
        c.cast(circle(x, y, r), 10)
        c.tube(f"M{x} 46V{y}", IRON, 12, 3)
        c.solid(circle(x, y, r), COPPER)
        c.solid(circle(x, y, r * 0.76), light(COPPER, 0.12), 5, 2, sunken=True)
        c.shine(arc(x, y, r * 0.55, 10, 70))
    c.tube("M290 44V176", SILVER, 6, 3)
    c.solid("M264 176H316C316 220 264 220 264 176Z", SILVER, 5, 3)
    c.tube("M350 44V140", PINE, 7, 3)
    c.solid(ellipse(350, 162, 18, 28), PINE, 5, 3)
    for x in (82, 204, 290, 350):
        c.rivet(x, 38, 7)


@prop("barrel", 260, 320)
def barrel(c):
    c.shadow(130, 298, 122, 17)
    c.solid("M44 36Q0 166 44 290Q130 316 216 290Q260 166 216 36Z", OAK, 20)
    for k in (-0.62, -0.22, 0.22, 0.62):
        c.line(f"M{130 + 86 * k} 44Q{130 + 130 * k} 170 {130 + 86 * k} 299", dark(OAK, 0.5), 3)
    c.grain(60, 110, 140, 110, OAK, vertical=True)
    for y in (84, 226):
        c.solid(f"M27 {y}Q130 {y + 28} 233 {y}v22Q130 {y + 50} 27 {y + 22}Z", IRON, 4, 3)
        for x, drop in ((56, 18), (130, 25), (204, 18)):
            c.rivet(x, y + drop, 4, STEEL)
    c.flat(ellipse(130, 36, 86, 20), light(OAK, 0.2))
    c.flat(ellipse(130, 37, 72, 12), dark(OAK, 0.15), 2.5)


@prop("crate", 260, 240)
@prop("crate_small", 190, 160)
def crate(c):
    w, h = c.width - 40, c.height - 50
    c.shadow(c.width / 2, h + 32, c.width / 2 - 2, 12)
    c.flat(f"M20 34l18 -20h{w - 36}l18 20Z", light(PINE, 0.25))
    for row in range(4):
        board(c, 24, 34 + row * h / 4, w - 8, h / 4, dark(PINE, 0.15), 2)
    c.solid(f"M36 {h + 2}L{w - 16} 46l22 20L58 {h + 22}Z", PINE, 4)
    for box in ((20, 34, 28, h), (w - 8, 34, 28, h), (20, 34, w, 26), (20, h + 8, w, 26)):
        board(c, *box, PINE, 3)
    for x in (34, w + 6):
        for y in (47, h + 21):
            c.rivet(x, y, 4, STEEL)


@prop("sack", 200, 230)
def sack(c):
    c.shadow(100, 214, 94, 12)
    c.solid("M80 62L56 22Q76 10 88 22Q104 6 118 22Q134 12 146 24L120 62Z", PARCHMENT, 5)
    c.solid(
        "M80 58C20 100 14 170 26 200L18 216Q100 226 182 216L174 200C186 170 180 100 120 58Z",
        PARCHMENT,
    )
    c.line("M86 66L70 96M112 66L124 92", dark(PARCHMENT), 3)
    c.tube("M76 60H124q16 8 14 30", LEATHER, 6, 2.5)
    c.line("M100 190V130", BRICK, 3)
    for y in (142, 160, 178):
        for angle in (-50, -130):
            leaf(c, 100, y, 24, angle, OCHRE)


@prop("coat_stand", 280, 660)
def coat_stand(c):
    c.shadow(140, 644, 110, 12)
    for flip in (False, True):
        with c.at(140, 0, flip=flip):
            c.tube(
                "M0 540C10 610 50 600 78 636M0 150C50 170 84 130 78 92M0 200q44 20 50 -16",
                WALNUT,
                11,
            )
    c.tube("M140 60V636", WALNUT, 18)
    c.solid(circle(140, 48, 18), WALNUT)
    c.solid("M92 180C50 196 40 260 28 470Q90 494 156 470C146 260 134 196 92 180Z", BLUE)
    c.line("M92 250V480M62 240L50 390l22 4M122 240l12 150l-22 4", INK, 3)
    c.solid("M92 178L60 206L76 226L70 236L92 262L114 236L108 226L124 206Z", light(BLUE, 0.15), 3, 3)
    for y in (290, 330, 370):
        c.rivet(101, y, 5)
    with c.at(214, 104, 20):
        c.solid("M-32 0L-37 -72Q0 -82 37 -72L32 0Z", EBONY)
        c.flat(rect(-33, -22, 66, 16), RED, 3)
        c.solid(ellipse(0, 0, 52, 10), EBONY, 2)


@prop("umbrella_stand", 180, 340)
def umbrella_stand(c):
    c.shadow(90, 324, 74, 11)
    c.tube("M112 190L128 40", EBONY, 7, 3)
    c.solid(circle(129, 32, 13), BRASS)
    c.tube("M70 100L62 40C58 8 22 14 26 44", OAK, 8, 3)
    c.solid("M56 200L42 92Q56 100 68 82Q80 96 96 86L100 200Z", RED, 6)
    c.line("M68 86L78 190", INK, 2.5)
    c.solid(rect(42, 170, 96, 152, 8), WHITE)
    blossom(c, 88, 244, 26, BLUE)
    for y in (164, 308):
        c.solid(rect(35, y, 110, 17, 7), BRASS)
    c.line("M46 194H134M46 296H134", BLUE, 4)


@prop("dress_form", 260, 560)
def dress_form(c):
    pedestal(c, 130, 400, 544, 140, WALNUT)
    c.solid(circle(130, 26, 14), WALNUT)
    c.solid(
        lathe(130, 38, (0, 19), (26, 22), (48, 70), (80, 66), (116, 66), (176, 42), (200, 48)),
        PARCHMENT,
    )
    c.line("M130 44V220M98 82Q84 150 110 220M162 82Q176 150 150 220", dark(PARCHMENT), 2)
    c.solid("M86 220C40 270 30 350 18 420" + "q28 26 56 0" * 4 + "C230 350 220 270 174 220Z", PLUM)
    c.line("M104 240Q80 320 74 416M130 240V416M156 240Q180 320 186 416", dark(PLUM, 0.4), 3)
    c.solid(rect(82, 210, 96, 22, 6), ROSE)
    blossom(c, 158, 222, 18, ROSE)
    c.tube("M108 62Q92 110 102 180M152 62Q166 100 156 150", YELLOW, 8, 2)


@prop("floor_lamp", 240, 600)
@prop("table_lamp", 170, 230)
def lamp(c, shade="fringed", colour=LAMPLIGHT, trim=BRICK, metal=BRASS, stem="plain"):
    """A lamp on a turned foot. A room's own has a `shade` "fringed", "dome" or "lily", in
    `colour` edged with `trim`, and a `stem` "plain" or "twisted" of `metal`."""
    x, r = c.width / 2, c.width / 2 - 18
    hem, floor = r * 1.4 + 14, c.height - 14
    c.tube(f"M{x} {hem}V{floor - 60}", metal, 9, 3)
    if stem == "twisted":
        c.line("".join(f"M{x - 6} {y}l12 10" for y in range(int(hem + 20), int(floor - 80), 18)), dark(metal, 0.35), 3)
    pedestal(c, x, floor - r * 1.2, floor, r * 1.25, metal)
    c.line(f"M{x + r * 0.4} {hem}v{r * 0.5}", INK, 2)
    c.rivet(x + r * 0.4, hem + r * 0.5, 5)
    if shade == "dome":
        c.solid(f"M{x - r} {hem}C{x - r} {16 - r * 0.1} {x + r} {16 - r * 0.1} {x + r} {hem}Z", colour)
        c.tube(f"M{x - r} {hem}h{2 * r}", trim, 8, 2.5)
        c.solid(circle(x, 16 + r * 0.12, r * 0.14), metal, 2, 2.5)
        return
    if shade == "lily":
        scallops = "".join(f"Q{x + r * (k + 0.5) / 3} {hem + 16} {x + r * (k + 1) / 3} {hem}" for k in range(-3, 3))
        c.solid(f"M{x - r * 0.22} 16C{x - r * 0.3} {hem * 0.6} {x - r} {hem * 0.7} {x - r} {hem}{scallops}"
                f"C{x + r} {hem * 0.7} {x + r * 0.3} {hem * 0.6} {x + r * 0.22} 16Z", colour)
        for k in (-0.5, 0.5):
            c.line(f"M{x + r * k * 0.3} 20Q{x + r * k * 0.5} {hem * 0.7} {x + r * k * 1.2} {hem + 6}", dark(colour, 0.15), 2.5)
        c.tube(f"M{x - r * 0.26} 16h{r * 0.52}", trim, 6, 2.5)
        return
    for i in range(13):
        c.tube(f"M{x + r * (i - 6) / 6.4} {hem}v13", trim, 3, 1.5)
    c.solid(lathe(x, 16, (0, r * 0.42), (r * 0.7, r * 0.6), (r * 1.4, r)), colour)
    for k in (-0.4, 0.4):
        c.line(f"M{x + r * k * 0.4} 18Q{x + r * k * 0.5} {hem * 0.6} {x + r * k} {hem}", OCHRE, 2.5)
    c.tube(f"M{x - r} {hem}h{2 * r}M{x - r * 0.42} 16h{r * 0.84}", trim, 6, 2.5)


def gilt_frame(c, shape, inside, paint):
    c.cast(shape, 10)
    c.solid(shape, BRASS, 6)
    c.flat(inside, paint, 3)


def framed(c, paint):
    w, h = c.width, c.height
    gilt_frame(c, rect(14, 14, w - 28, h - 28, 5), rect(40, 40, w - 80, h - 80), paint)
    c.line(rect(28, 28, w - 56, h - 56), dark(BRASS), 2.5)
    for x in (25, w - 25):
        for y in (25, h - 25):
            blossom(c, x, y, 16, GOLD)


@prop("painting_landscape", 380, 280)
def painting_landscape(c):
    framed(c, c.linear(0, 40, 0, 190, SKY, LAMPLIGHT))
    c.fill(circle(104, 104, 24), WHITE)
    c.fill("M42 170Q100 116 170 160Q260 110 338 150V238H42Z", SAGE)
    c.fill("M42 196Q140 200 200 176Q270 156 338 190V238H42Z", GREEN)
    c.fill("M130 238Q230 206 244 176h10Q250 216 200 238Z", PARCHMENT)
    c.solid("M230 180L238 116L250 102L262 116L270 180Z", CREAM, 6, 2)
    for turn in (25, 115, 205, 295):
        with c.at(250, 116, turn):
            c.flat("M0 0H50V12H12V0Z", BRICK, 2)
    for x, y in ((80, 192), (110, 200)):
        c.line(f"M{x} {y}v22", WALNUT, 4)
        c.solid(ellipse(x, y - 8, 15, 21), FOREST, 4, 0)


@prop("painting_ship", 340, 260)
def painting_ship(c):
    framed(c, c.linear(0, 40, 0, 190, MIDNIGHT, BLUE, ROSE))
    c.symbol("moon", 262, 76, 34, CREAM)
    c.line("M164 170V58", INK, 3)
    c.solid("M170 66Q226 110 220 156H170Z", CREAM, 5, 2)
    c.solid("M158 80Q116 116 108 156H158Z", CREAM, 5, 2)
    c.solid("M100 164H232L212 194H122Z", MAHOGANY, 4, 2)
    for y, colour in ((182, TEAL), (200, dark(TEAL))):
        c.fill(f"M42 {y}" + "q16 14 32 0" * 8 + "V218H42Z", colour)


@prop("painting_portrait", 280, 360)
def painting_portrait(c):
    skin = "#eebf98"
    framed(c, c.radial(130, 150, 170, TEAL, dark(FOREST)))
    c.solid("M56 319C56 250 100 240 140 232C180 240 224 250 224 319Z", PLUM, 8, 3)
    c.flat("M114 236H166L140 306Z", WHITE, 2.5)
    c.flat("M118 244L162 266V244L118 266Z", RED, 2.5)
    for x, y in ((94, 132), (88, 160), (186, 132), (192, 160)):
        c.solid(circle(x, y, 21), SILVER, 4, 2.5)
    c.solid(ellipse(140, 164, 50, 66), skin, 6, 3)
    for x in (119, 161):
        c.flat(circle(x, 158, 16), GLASS, 3, dark(BRASS, 0.4))
        c.fill(circle(x, 159, 4), INK)
        c.tube(f"M{x - 11} 136q11 -9 22 0", WHITE, 4, 1.5)
    for angle in (15, 165):
        leaf(c, 140, 191, 46, angle, WHITE)
    c.solid(ellipse(140, 178, 10, 12), mix(skin, RED, 0.25), 2, 2.5)


@prop("mirror", 260, 380)
def mirror(c):
    glass = c.linear(60, 70, 200, 320, WHITE, GLASS, SKY)
    gilt_frame(c, ellipse(130, 200, 110, 158), ellipse(130, 200, 86, 134), glass)
    for angle in range(0, 360, 12):
        x, y = polar(0, 0, 1, angle)
        c.fill(circle(130 + 98 * x, 200 + 146 * y, 3.5), light(GOLD))
    c.shine("M70 190L144 100M76 224L168 112M140 290l44 -54", 8)
    for angle in (-175, -5, -135, -45, -90):
        leaf(c, 130, 52, 46, angle, GOLD)
    c.rivet(130, 52, 10, RED)


@prop("rocking_horse", 420, 380)
def rocking_horse(c):
    c.shadow(210, 362, 170, 12)
    c.tube("M150 216L132 336M260 216L282 334", dark(CREAM, 0.2), 18)
    c.solid("M112 172C50 140 34 220 44 268C84 250 74 200 112 196Z", LEATHER, 5)
    c.tube("M132 216L92 326M276 216L326 324", CREAM, 22)
    c.solid("M312 34C250 24 244 70 232 90L240 100L218 124L228 130L208 160L290 150Z", LEATHER, 5)
    body = "M140 152H236C262 130 262 70 300 48L306 16L324 46C350 60 366 92 386 116C392 140 362 150 348 136"
    c.solid(f"{body}L316 122C310 160 326 240 262 240H144C84 240 84 152 140 152Z", CREAM, 9)
    for x, y in ((126, 186), (144, 206), (122, 210), (276, 196), (290, 176)):
        c.fill(circle(x, y, 6), STONE)
    c.solid("M162 152H244V186C244 226 162 226 162 186Z", TEAL, 5, 3)
    c.solid("M156 134Q204 164 248 134C248 200 160 200 156 134Z", RED, 5, 3)
    c.line("M366 96L348 134M354 118Q300 170 250 144M312 54L310 112", RED, 5)
    c.fill(circle(334, 80, 5) + circle(374, 120, 3), INK)
    c.tube("M26 296Q210 410 394 296", RED, 17)


@prop("telescope", 460, 540)
def telescope(c):
    c.shadow(220, 522, 160, 14)
    c.tube("M220 250V500M156 400H284", dark(WALNUT, 0.2), 11)
    c.tube("M210 250L104 516M230 250L336 516", OAK, 16)
    c.solid(rect(182, 234, 76, 26, 8), BRASS)
    c.solid(rect(206, 170, 28, 66, 5), IRON)
    with c.at(220, 150, -26):
        for x, w, r, colour in (
            (-206, 50, 11, IRON),
            (-170, 70, 20, BRASS),
            (-110, 270, 32, MIDNIGHT),
            (150, 52, 40, BRASS),
        ):
            c.solid(rect(x, -r, w, 2 * r, 6), colour)
            c.shine(f"M{x + 10} {-r * 0.5}h{w - 22}", 4, 0.45)
        for x in (-114, -10):
            c.solid(rect(x, -36, 20, 72, 5), BRASS)
        for x, y in ((50, 6), (86, -2), (118, 10), (-56, 6)):
            c.symbol("star", x, y, 16, GOLD)
        c.solid(ellipse(204, 0, 9, 35), SKY, 3, 3)
    c.gear(220, 198, 25, 10, spokes=0)


@prop("globe", 260, 360)
def globe(c, stand="pedestal", sea=None):
    """A terrestrial globe in its brass meridian; a room's own may stand on a "tripod" of oak with a
    horizon ring, over a `sea` of its own."""
    if stand == "pedestal":
        pedestal(c, 130, 240, 346, 150, WALNUT)
    else:
        c.shadow(130, 344, 110, 10)
        c.tube("M130 236L40 344M130 236L220 344M130 236V340", OAK, 12)
        c.tube("M74 304H186", dark(OAK, 0.2), 8)
    with c.at(130, 128, 20):
        c.tube(arc(0, 0, 108, -96, 96) + "M0 -114V114", BRASS, 9, 3)
    c.solid(circle(130, 128, 92), sea or mix(SKY, TEAL, 0.45))
    c.flat(
        "M70 76Q96 50 124 62L116 84L98 100L106 120Q136 126 126 152L104 196Q90 170 90 140L84 116Q58 104 70 76Z",
        PARCHMENT,
        2.5,
    )
    c.flat(
        "M148 62Q186 62 204 100L186 108Q202 136 174 172Q160 160 162 132Q134 122 144 100L160 88Z",
        PARCHMENT,
        2.5,
    )
    with c.at(130, 128, 20):
        c.line(
            ellipse(0, 0, 44, 91) + "M-91 0Q0 24 91 0M-78 -46Q0 -30 78 -46M-78 46Q0 68 78 46",
            INK,
            1.5,
            0.35,
        )
    c.shine(arc(130, 128, 78, 190, 235), 6)
    if stand != "pedestal":
        c.tube("M18 132A112 22 0 0 0 242 132", BRASS, 8, 3)


@prop("orrery", 360, 320)
def orrery(c):
    c.shadow(180, 306, 116, 11)
    planets = (
        (44, 110, 208, 22, ORANGE),
        (112, 84, 168, 14, RED),
        (250, 100, 188, 18, TEAL),
        (320, 70, 222, 17, PLUM),
    )
    for x, y, arm, radius, colour in planets:
        c.tube(f"M180 {arm}H{x}V{y}", BRASS, 4, 2.5)
        c.solid(circle(x, y, radius), colour, outline=3)
    c.tube("M10 120L78 100", CREAM, 3, 2)
    c.tube("M180 90V250", BRASS, 12, 3)
    c.symbol("sun", 180, 62, 104, ORANGE, 3)
    c.solid(circle(180, 62, 32), GOLD, outline=3)
    c.gear(146, 248, 28, 9, COPPER, spokes=0)
    c.gear(204, 248, 34, 11)
    c.solid(rect(96, 252, 168, 42, 6), MIDNIGHT)
    for i, name in enumerate(("star", "moon", "sun", "moon", "star")):
        c.symbol(name, 120 + i * 30, 271, 18, GOLD)
    board(c, 82, 290, 196, 16, WALNUT)


@prop("gramophone", 300, 340)
def gramophone(c):
    c.shadow(140, 326, 124, 10)
    c.tube("M226 280h30v22h22", STEEL, 5, 3)
    c.tube("M204 236V196L150 222", BRASS, 10, 3)
    c.solid("M196 200C226 150 180 150 96 176L140 26C170 100 268 120 214 204Z", BRASS, 7)
    with c.at(106, 98, 20):
        c.solid(ellipse(0, 0, 64, 86), GOLD, 5)
        c.flat(ellipse(2, 0, 52, 73), c.radial(18, 6, 76, INK, dark(BRASS), GOLD), 2)
        for angle in range(0, 360, 45):
            x, y = polar(0, 0, 1, angle)
            c.line(f"M18 6Q{10 + 20 * x} {34 * y} {2 + 52 * x} {73 * y}", INK, 2, 0.4)
    board(c, 50, 250, 180, 64, MAHOGANY)
    flourish(c, 140, 286, 100)
    slab(c, 40, 240, 200, MAHOGANY, 12)
    c.flat(ellipse(128, 236, 62, 9), EBONY, 2.5)
    c.fill(ellipse(128, 236, 16, 3.5), RED)
    board(c, 40, 310, 200, 15, WALNUT)


@prop("birdcage", 240, 340)
def birdcage(c):
    c.shadow(120, 326, 112, 10)
    c.tube(circle(120, 28, 16), BRASS, 5, 2.5)
    c.tube("M60 238H180", OAK, 6, 2.5)
    for reach in (-88, -62, -32, 32, 62, 88):
        c.tube(f"M120 54Q{120 + reach} 58 {120 + reach} 150V300", BRASS, 3.5, 1.8)
    c.tube("M120 54V150M32 150H208M32 272H208", BRASS, 5, 2)
    c.solid("M96 62C96 36 144 36 144 62Z", BRASS, 3, 3)
    c.solid(rect(22, 294, 196, 30, 9), BRASS)
    flourish(c, 120, 308, 80, dark(BRASS, 0.5))


def cage_door(c, hinge_to_edge):
    with c.at(88, 0, scale=(hinge_to_edge, 1)):
        c.tube(rect(0, 158, 64, 108, 8) + "M21 158v108M43 158v108", GOLD, 3.5, 1.8)
        escutcheon(c, 64, 214, 11)


prop("birdcage_door", 240, 340, hinge_to_edge=1)(cage_door)
prop("birdcage_door_open", 240, 340, hinge_to_edge=-0.8)(cage_door)
