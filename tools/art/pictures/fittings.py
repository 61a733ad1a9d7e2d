"""What is built into a room or hung in it: windows, curtains, the fireplace, rugs and lamps."""

from kit import *

# The sky from top to horizon, then the far hills and the rooftops.
HOURS = {
    "day": (("#74b9e2", "#b9e0ec", "#f3f2d4"), "#9cc79a", "#7796a4"),
    "dusk": (("#5b4a8c", "#dc7f86", "#fbc873"), "#96587a", "#573b5e"),
    "night": (("#141c44", "#27386f", "#4a619c"), "#27365f", "#161d3c"),
}


def heavens(c, hour, x, y):
    """The sun or moon near (x, y), with its clouds or stars."""
    if hour == "night":
        c.glow(x - 50, y, 76, colour=SKY, opacity=0.4)
        c.symbol("moon", x - 50, y, 62, CREAM)
        for u, v, size in ((40, -36, 15), (86, 16, 10), (28, 50, 11), (-92, 66, 12), (96, 84, 15), (-26, -54, 9)):
            c.fill(star(x + u, y + v, size * 0.6, 4, 0.35), CREAM)
        return
    sun = y if hour == "day" else y + 92
    c.glow(x - 50, sun, 76, colour=WHITE, opacity=0.7)
    c.fill(circle(x - 50, sun, 28), "#fff3b8")
    for u, v, size in ((80, 10, 0.9), (-66, 52, 0.7)):
        with c.at(x + u, y + v, scale=size):
            cloud = "M-58 0a18 18 0 0 1 22-20a25 25 0 0 1 47-8a19 19 0 0 1 29 11a14 14 0 0 1 18 17z"
            c.fill(cloud, WHITE if hour == "day" else "#f6b79c", 0.9)


def window(c, hour):
    sky, hills, roofs = HOURS[hour]
    wood, pane = "#ead9b6", arch(50, 42, 300, 408)
    c.cast(arch(22, 14, 356, 470), 12)
    c.solid(arch(22, 14, 356, 446), wood, 8)
    c.fill(pane, c.linear(0, 50, 0, 380, *sky))
    heavens(c, hour, 190, 250)
    if hour == "night":
        c.fill("".join(star(x, y, 8, 4, 0.35) for x, y in ((98, 150), (180, 84), (232, 110), (306, 146))), CREAM)
    c.fill("M50 360Q120 310 200 352T350 336V450H50Z", hills)
    skyline = "M50 450V400l30-26l30 26v-12h14v-16h10v16h26l22 24h52V338l-6 0l24-48l24 48h-6v66l38-28l42 28v46Z"
    c.fill(skyline, roofs)
    lit = light(roofs, 0.5) if hour == "day" else YELLOW
    c.fill(circle(252, 354, 9) + "".join(rect(x, 412, 9, 14) for x in (74, 128, 148, 248, 304)), lit)
    c.fill("M56 330L290 76l26 28L56 388zM130 450L346 214v26L154 450z", WHITE, 0.1)
    c.tube("M52 322H348M200 192V448M200 192L96 88M200 192L304 88", wood, 7, 3)
    c.tube("M52 192H348M200 192V448", wood, 13, 3)
    c.solid(arc(200, 186, 36, 180, 360) + "Z", wood, 4, 3)
    c.line(pane)
    c.solid("M180 6h40l-7 46h-26z", wood, 5)
    c.tube("M200 330v28", BRASS, 6, 2.5)
    c.rivet(200, 326, 8)
    for x in (58, 310):
        c.solid(f"M{x} 470h32v14q0 24-16 28q-16-4-16-28z", dark(wood, 0.1), 5)
    c.solid(rect(6, 448, 388, 28, 8), wood, 7)


def round_window(c, hour):
    sky, hills, _ = HOURS[hour]
    c.cast(circle(186, 186, 176), 12)
    c.solid(circle(186, 186, 176), BRASS, 9)
    c.fill(circle(186, 186, 146), c.linear(0, 40, 0, 300, *sky))
    heavens(c, hour, 180, 130)
    c.fill("M66 268Q120 240 186 272T310 262A146 146 0 0 1 66 268Z", hills)
    c.shine(arc(186, 186, 124, 195, 250), 7, 0.3)
    c.tube("M42 186H330M186 42V330", BRASS, 8, 3)
    c.line(circle(186, 186, 146))
    c.gear(186, 186, 24, 8, spokes=0)
    for angle in range(15, 360, 30):
        c.rivet(*polar(186, 186, 161, angle), 5, GOLD)


for _hour in HOURS:
    picture(f"props/window_{_hour}.svg", 400, 520, hour=_hour)(window)
    picture(f"props/window_round_{_hour}.svg", 380, 380, hour=_hour)(round_window)


def tassel(c, x, y):
    c.solid(f"M{x - 6} {y + 8}h12l7 32h-26z", GOLD, 3, 3)
    c.solid(circle(x, y + 4, 8), GOLD, 2, 3)


def curtains(c, cloth):
    """A pair, tied back, to frame a window."""
    for x, flip in ((0, False), (600, True)):
        with c.at(x, 0, flip=flip):
            drape = "M44 40H216C210 200 170 330 104 400C130 460 140 540 138 606q-16 18-32 2q-18 18-36 0q-18 14-36-2C34 520 40 460 52 400C34 300 38 160 44 40Z"
            c.cast(drape, 10)
            c.solid(drape, cloth, 10)
            folds = (
                "M78 50Q62 250 66 396Q80 250 98 50ZM124 50Q116 260 78 396Q134 270 146 50Z"
                "M172 50Q160 270 90 396Q178 280 190 50ZM68 410Q56 520 62 604l14 4Q70 500 68 410Z"
                "M88 410Q102 520 98 610l14 2Q114 500 88 410Z"
            )
            c.fill(folds, dark(cloth, 0.3))
            c.line("M108 110Q102 220 86 310M158 110Q150 220 122 310M85 480L88 590", light(cloth, 0.25), 5)
            c.line("M48 398V446", INK, 3)
            c.tube("M48 392Q76 416 106 400", GOLD, 9, 3)
            tassel(c, 46, 440)
    for x in (36, 388, 212):
        c.solid(f"M{x} 30h176v26C{x + 140} 118 {x + 36} 118 {x} 56z", cloth, 9)
        c.line(f"M{x + 16} 46Q{x + 88} 112 {x + 160} 46M{x + 40} 42Q{x + 88} 76 {x + 136} 42", dark(cloth, 0.3), 4)
    c.tube("M22 28H578", BRASS, 12, 3)
    for x in (20, 580):
        c.solid(circle(x, 28, 16), BRASS)


def hanging_curtain(c, cloth):
    """One drawn curtain, to slide or bunch aside."""
    c.cast(rect(12, 30, 232, 548), 10)
    for i in (0, 2, 4, 1, 3):
        x, foot = 18 + i * 43, 8 + i * 47
        fold = f"M{x} 28q21-10 43 0L{foot + 47} 574q-23 {20 if i % 2 else 12}-47 0Z"
        c.solid(fold, cloth if i % 2 else dark(cloth, 0.12), 15, 2.5, dark(cloth, 0.7))
        c.line(f"M{foot + 4} 546q20 14 39 0", GOLD, 7)
        c.tube(ellipse(x + 21, 19, 7, 12), BRASS, 3, 2)


for _name, _cloth in (("red", "#b0413e"), ("green", "#4f8660"), ("blue", "#4e76ad"), ("rose", "#cf7f92")):
    picture(f"props/curtains_{_name}.svg", 600, 640, cloth=_cloth)(curtains)
    picture(f"props/curtain_{_name}.svg", 260, 600, cloth=_cloth)(hanging_curtain)


@picture("props/fireplace.svg", 640, 540)
def fireplace(c):
    marble, mouth = "#dccdb0", arch(170, 176, 300, 314, 80)
    c.shadow(324, 520, 314, 18)
    c.cast(rect(50, 40, 540, 460), 16)
    c.flat(rect(120, 120, 400, 370), "#3f6f6c")
    for y in range(132, 480, 60):
        for x in (128, 472):
            c.solid(rect(x, y, 40, 56, 2), "#5c968c", 3, 2)
            c.symbol("diamond", x + 20, y + 28, 26, CREAM)
    c.fill(mouth, c.linear(0, 180, 0, 490, "#1d1311", "#54322a"))
    for row, y in enumerate(range(262, 450, 32)):
        bricks = (rect(x, y, 52, 26, 3) for x in range(206 + row % 2 * 29, 390, 58))
        c.fill("".join(bricks), BRICK, 0.08 + row * 0.04)
    c.fill("M170 490L204 456H436L470 490Z", "#6a5248")
    c.tube(mouth, IRON, 10, 3)
    for x in (50, 516):
        c.solid(rect(x, 120, 74, 370), marble, 9)
        c.line("".join(f"M{x + u} 216V420" for u in (20, 36, 52)), dark(marble, 0.3), 5)
        c.solid(rect(x - 8, 440, 90, 52, 4), marble, 7)
    c.solid(rect(50, 52, 540, 88), marble, 8)
    for x in (150, 380):
        c.solid(rect(x, 78, 110, 42, 4), dark(marble, 0.08), 4, 2.5, sunken=True)
        c.line(f"M{x + 14} 90q20 28 41 2q21 26 41-2", BRASS, 5)
    for x in (87, 553):
        c.solid(f"M{x - 42} 56h84v60q-2 26-14 42q0 34-28 34t-28-34q-12-16-14-42z", light(marble, 0.2), 8)
        c.line(f"M{x - 14} 76v56l4 36M{x + 12} 76v56l-4 36", dark(marble, 0.3), 4)
    c.gear(320, 100, 32, 10)
    c.solid("M28 36H612Q608 58 592 62H48Q32 58 28 36Z", dark(WALNUT, 0.1), 5)
    c.solid(rect(10, 10, 620, 30, 8), WALNUT, 6)
    c.grain(30, 17, 580, 14, WALNUT)
    c.solid("M36 488H604L626 514H14Z", STONE, 3)
    c.solid(rect(14, 512, 612, 16, 3), dark(STONE, 0.15), 3)


@picture("props/fireplace_logs.svg", 260, 120)
def logs(c):
    for x, y, turn in ((130, 76, 2), (112, 50, -15), (150, 48, 17)):
        with c.at(x, y, turn):
            c.solid(rect(-76, -17, 152, 34, 13), WALNUT, 8)
            c.grain(-62, -10, 116, 20, WALNUT, spacing=9, opacity=0.8)
            c.flat(ellipse(66, 0, 12, 16), PINE, 3)
            c.line(ellipse(66, 0, 5, 8), OAK, 2)
    c.tube("".join(f"M{x} 94V70" for x in range(62, 210, 34)) + "M26 94H234", IRON, 7, 3)
    for x in (26, 234):
        c.tube(f"M{x} 52V94l-11 17M{x} 94l11 17", IRON, 8, 3)
        c.solid(circle(x, 46, 11), BRASS, outline=3)


@picture("props/flame_1.svg", 200, 220, lean=-18, left=84, right=56)
@picture("props/flame_2.svg", 200, 220, lean=20, left=54, right=92)
@picture("props/flame_3.svg", 200, 220, lean=2, left=104, right=74)
def fire(c, lean, left, right):
    tongues = (
        f"M0 0C-96 0-92-60-70 {-50 - left}Q-62 {-10 - left}-42-84C-52-140 {lean + 6}-150 {lean}-204"
        f"C{lean + 40}-160 46-130 40-86Q62 {-20 - right} 66 {-56 - right}C96-60 92 0 0 0Z"
    )
    for size, colour, flip in ((1, "#e2582f", False), (0.74, "#f59a36", True), (0.44, "#ffe58a", False)):
        with c.at(100, 214, scale=size, flip=flip):
            c.flat(tongues, colour, 3, dark(colour, 0.3) if size == 1 else colour)


@picture("props/flame_small.svg", 40, 70)
def small_flame(c):
    c.flat("M20 66C-4 64 4 36 22 4C26 28 48 62 20 66Z", "#f7a83c", 2, "#e2582f")
    c.fill("M20 63C8 62 13 46 21 30C24 44 33 61 20 63Z", "#fff3b8")


@picture("props/rug_red.svg", 1000, 200, field="#a5403a", border="#34486e")
@picture("props/rug_blue.svg", 1000, 200, field="#3d5c8e", border="#8e4038")
@picture("props/rug_green.svg", 1000, 200, field="#4c7c5c", border="#7a4a34")
def woven_rug(c, field, border, medallion="cog"):
    """A fringed rug in perspective; a room's own has its `field`, `border` and its medallions a
    "cog", a compass "star" or a "flower"."""
    def seen(u, v):
        """u and v run from -1 to 1 across the rug and towards the viewer."""
        return 500 + u * (425 + 45 * v), 96 + v * 80 + (v * v - 1) * 6

    def oblong(u, v):
        return polygon([seen(-u, -v), seen(u, -v), seen(u, v), seen(-u, v)])

    def diamond(u, v, across, deep):
        return polygon([seen(u - across, v), seen(u, v - deep), seen(u + across, v), seen(u, v + deep)])

    c.cast(oblong(1, 1), 9)
    fringe = "".join(polyline([seen(s, v / 10), seen(s * 1.045, v / 10 + 0.03)]) for s in (-1, 1) for v in range(-10, 11))
    c.line(fringe, INK, 7)
    c.line(fringe, CREAM, 3.5)
    c.flat(oblong(1, 1), border)
    c.line(oblong(0.98, 0.92), OCHRE, 2.5)
    c.flat(oblong(0.86, 0.62), field, 4, OCHRE)
    spots = [(u / 10, v) for u in range(-8, 9) for v in (-0.77, 0.77)]
    spots += [(u, v / 5) for u in (-0.92, 0.92) for v in (-3, -1, 1, 3)]
    c.fill("".join(diamond(u, v, 0.028, 0.09) for u, v in spots), PARCHMENT, 0.85)
    for u, size in ((-0.58, 0.6), (0.58, 0.6), (0, 1)):
        c.flat(diamond(u, 0, 0.36 * size, 0.54 * size), border, 3, OCHRE)
        with c.at(*seen(u, 0), scale=(size, size * 0.3)):
            if medallion == "cog":
                c.fill(cog(0, 0, 76, 10) + circle(0, 0, 40), OCHRE)
            elif medallion == "star":
                c.fill(star(0, 0, 84, 8, 0.3), OCHRE)
            else:
                c.fill("".join(circle(*polar(0, 0, 46, 60 * i), 30) for i in range(6)), OCHRE)
            c.fill(circle(0, 0, 20), PARCHMENT)
    c.fill("".join(diamond(u, v, 0.04, 0.1) for u in (-0.76, -0.35, 0.35, 0.76) for v in (-0.38, 0.38)), OCHRE, 0.7)


@picture("props/rug_round_rose.svg", 720, 190, wools=("#b9647e", "#ecc9c0", "#8c4a6c"))
@picture("props/rug_round_rag.svg", 720, 190, wools=("#5b86b3", "#ecdcb8", "#c98a54"))
def braided_rug(c, wools):
    c.cast(ellipse(358, 90, 348, 84), 9)
    for ring in range(7):
        rx, ry, y, wool = 348 - ring * 45, 84 - ring * 11, 90 - ring, wools[ring % 3]
        c.flat(ellipse(358, y, rx, ry), wool, 2 if ring else 4, dark(wool, 0.45) if ring else INK)
        stitches = ""
        for angle in range(0, 360, 6 + ring * 2):
            (u, v), (p, q) = polar(0, 0, 1, angle), polar(0, 0, 1, angle + 3 + ring)
            stitches += polyline([(358 + u * (rx - 10), y + v * (ry - 3)), (358 + p * (rx - 34), y + q * (ry - 9))])
        c.line(stitches, dark(wool, 0.3), 2, 0.6)


@picture("props/rug_doormat.svg", 420, 90)
def doormat(c):
    mat = "M46 8H374L408 74H12Z"
    c.cast(mat, 8)
    c.solid(mat, "#b98d50", 5)
    c.line("".join(f"M{60 + i * 12} 22L{40 + i * 13.6:g} 60" for i in range(26)), WALNUT, 2, 0.35)
    c.line("M58 18H362L385 63H35Z", WALNUT, 4)
    with c.at(210, 40, scale=(1.4, 0.36)):
        c.fill(cog(0, 0, 48, 9) + circle(0, 0, 20), WALNUT)


def tulip_shade(c, x, y, glass, size=1):
    """A glass shade standing on (x, y)."""
    with c.at(x, y, scale=size):
        shade = "M-16 0C-52-14-30-54-46-82q16 10 24-4q22 16 44 0q8 14 24 4C30-54 52-14 16 0Z"
        paint = c.radial(0, -34, 56, light(glass, 0.9), glass, dark(glass, 0.12))
        c.flat(shade, paint, 3.5 / size)
        c.line("M-20-78Q-18-30-8-6M20-78Q18-30 8-6", dark(glass, 0.25), 2, 0.6)
        c.solid("M-22-4h44q-2 18-22 20q-20-2-22-20z", BRASS, 4, 3 / size)


@picture("props/wall_lamp.svg", 130, 240, glass="#ffd98a")
@picture("props/wall_lamp_off.svg", 130, 240, glass="#aeb4ab")
def wall_lamp(c, glass, shade="tulip", metal=BRASS):
    """A sconce on a shield plate. A room's own has a `shade` "tulip", a frosted "globe" or a
    "candle", on a bracket of `metal`."""
    plate = "M64 122q30 16 26 50q-2 34-26 56q-24-22-26-56q-4-34 26-50z" if shade == "tulip" else circle(64, 180, 34)
    c.cast(plate)
    c.solid(plate, dark(metal, 0.1), 6)
    c.tube("M64 180c34 4 38-38 12-44q-12-4-12-28", metal, 8, 3)
    if shade == "tulip":
        c.gear(64, 180, 16, 8, GOLD, spokes=0, outline=2.5)
        tulip_shade(c, 64, 98, glass)
    elif shade == "globe":
        c.rivet(64, 180, 12, light(metal, 0.2))
        c.solid("M46 110h36l-4 -10h-28z", metal, 3, 3)
        c.flat(circle(64, 68, 38), c.radial(56, 60, 44, light(glass, 0.9), glass, dark(glass, 0.15)), 3.5)
        c.shine(arc(64, 68, 28, 200, 250), 5)
    else:
        c.symbol("diamond", 64, 180, 26, light(metal, 0.3), 2.5)
        c.solid("M34 106h60q-6 14 -30 14q-24 0 -30 -14z", metal, 3, 3)
        c.solid(rect(54, 46, 20, 62, 4), CREAM, 3, 3)
        c.fill("M58 60q6 -8 12 0v10q-6 -6 -12 0z", dark(CREAM, 0.12))
        c.flat("M64 12q12 16 8 26q-4 8 -8 8q-4 0 -8 -8q-4 -10 8 -26z", glass, 2.5)


@picture("props/wall_lamp_lantern.svg", 170, 260)
def lantern(c):
    c.cast(rect(8, 8, 18, 116, 6))
    c.tube("M20 34H116q22 0 20-18M20 104Q30 50 84 38M104 34v26", IRON, 6, 3)
    c.solid(rect(8, 8, 18, 116, 6), IRON, 4)
    c.tube(circle(104, 70, 10), IRON, 3, 2.5)
    glass = "M62 120h84l-14 100h-56z"
    c.cast(glass, 12)
    c.flat(glass, c.radial(104, 176, 62, WHITE, LAMPLIGHT, "#f0b054"))
    c.flat(rect(96, 192, 16, 28), CREAM, 2)
    c.symbol("drop", 104, 174, 32, ORANGE)
    c.line("M82 120l7 100M126 120l-7 100", INK, 3)
    c.solid("M52 122Q90 104 94 80h20q4 24 42 42z", IRON, 5)
    c.solid("M70 218h68v12h-20l-14 18l-14-18h-20z", IRON, 4)


@picture("props/chandelier.svg", 520, 360)
def chandelier(c):
    for y in range(24, 120, 22):
        c.tube(ellipse(260, y, 6, 13), BRASS, 3, 2)
    c.solid("M222 3h76q-6 24-38 26q-32-2-38-26z", BRASS, 5)
    for side in (-1, 1):
        for reach, y in ((104, 176), (206, 200)):
            x = 260 + side * reach
            for i in range(1, 9):
                t = i / 9
                c.rivet(260 + side * reach * t, 286 + (y - 256) * t + 150 * t * (1 - t), 4.5, GLASS)
            c.tube(f"M260 236C{260 + side * reach * 0.4:g} 190 {x} {y + 140} {x} {y + 10}", BRASS, 8, 3)
            tulip_shade(c, x, y, "#ffd98a", 0.8)
    stem = "M252 116h16q2 22 14 36q8 18-10 36v70q22 14 14 32q-8 16-26 24q-18-8-26-24q-8-18 14-32v-70q-18-18-10-36q12-14 14-36z"
    c.solid(stem, BRASS, 6)
    c.gear(260, 230, 40, 12, GOLD)
    c.symbol("drop", 260, 334, 42, GLASS, 3)


@picture("props/wall_lamp_pendant.svg", 220, 320)
def pendant(c):
    c.tube("M110 10V214", EBONY, 4, 2)
    c.solid("M82 3h56q-4 22-28 22t-28-22z", BRASS, 4)
    c.flat(circle(110, 288, 26), c.radial(110, 294, 28, WHITE, LAMPLIGHT), 3)
    c.solid(rect(94, 192, 32, 34, 8), BRASS, 5)
    c.solid("M12 284C24 240 70 218 110 218S196 240 208 284Z", "#4f8a70", 9)
    c.shine("M44 262Q60 240 90 233", 5)
    c.tube("M12 284H208", BRASS, 5, 3)


@picture("props/glow.svg", 400, 400, colour=LAMPLIGHT)
@picture("props/glow_fire.svg", 400, 400, colour="#ff9a44")
@picture("props/glow_white.svg", 400, 400, colour="#ffffff")
def glow(c, colour):
    c.glow(200, 200, 200, colour=colour, opacity=0.7)


@picture("props/glow_beam.svg", 700, 700)
def beam(c):
    paint = c.linear(0, 0, 0, 700, (0, LAMPLIGHT, 0), (0.14, LAMPLIGHT, 0.11), (1, LAMPLIGHT, 0))
    for inset in (0, 22, 44, 80):
        c.fill(f"M{inset} 0H{290 - inset}L{700 - inset * 1.6:g} 700H{250 + inset * 1.6:g}Z", paint)


@picture("props/side_filler.svg", 600, 1240)
def side_filler(c):
    """Dark panelling for whatever a very wide screen shows beyond the room. It tiles sideways."""
    wood, ink = "#3a261f", "#1d120f"
    c.fill(rect(0, 0, 600, 1240), wood)
    for x in (36, 336):
        for y, height in ((60, 150), (260, 560), (920, 240)):
            c.solid(rect(x, y, 228, height, 4), dark(wood, 0.4), 5, 3, ink, True)
            c.flat(rect(x + 24, y + 24, 180, height - 48, 3), light(wood, 0.02), 3, ink)
        c.fill(cog(x + 114, 540, 56, 10) + circle(x + 114, 540, 24), BRASS, 0.16)
    c.flat(rect(-10, 852, 620, 34), light(wood, 0.05), 3, ink)
