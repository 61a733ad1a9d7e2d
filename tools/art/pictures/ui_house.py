"""The clockmaker's house from outside and within: menu, loading and intro backdrops."""

import kit as k
from kit import BRASS, GOLD, INK, LAMPLIGHT, arch, circle, dark, light, mix, polygon, rect

from .ui_style import ACCENT, NIGHT, PAPER, WOOD, dial, key, twinkle, ui

WIDE, HIGH = 2560, 1080
PLASTER, SLATE, MASONRY, TIMBER = "#d9b48a", "#2f7477", "#94756c", "#573628"


def sky(c, stops, stars, moon):
    c.fill(rect(0, 0, WIDE, HIGH), c.linear(0, 0, 0, 880, *stops))
    for i in range(stars):
        x, y = c.random.uniform(0, WIDE), c.random.triangular(0, 560, 0)
        if i % 9:
            c.fill(circle(x, y, c.random.uniform(1.2, 2.8)), PAPER, 0.85 - y / 800)
        else:
            twinkle(c, x, y, c.random.uniform(7, 13), PAPER, 0.9)
    c.glow(*moon, 230, opacity=0.25)
    c.symbol("moon", *moon, 130, "#fff0c2")


def cloud(c, x, y, size, colour, opacity):
    with c.at(x, y, scale=size):
        shape = "M-240 0Q-230 -26 -160 -24Q-140 -66 -76 -52Q-30 -104 36 -62Q96 -80 120 -36"
        c.fill(shape + "Q200 -40 250 0Q0 16 -240 0Z", colour, opacity)


def skyline(c, base, size, colour, lit):
    """A row of gabled roofs in silhouette; `lit` is the share of windows with a lamp."""
    x, between = -40, c.random.uniform
    while x < WIDE:
        w, h = between(90, 150) * size, between(70, 150) * size
        top, peak = base - h, w * between(0.4, 0.75)
        if c.random.random() < 0.14:
            w, top, peak = w * 0.55, top - 60 * size, peak * 1.9
        else:
            c.fill(rect(x + w * 0.68, top - peak * 0.85, 15 * size, peak), colour)
        eaves = [(x, top), (x - 8, top), (x + w / 2, top - peak), (x + w + 8, top), (x + w, top)]
        c.fill(polygon([(x, HIGH), *eaves, (x + w, HIGH)]), colour)
        for column in (0.22, 0.6):
            for row in (8, 56):
                if c.random.random() < lit:
                    pane = arch(x + w * column, top + row * size, 15 * size, 26 * size)
                    c.fill(pane, "#ffcf7a", 0.85)
        x += w - 2


def cobbles(c, top, colour):
    c.fill(rect(0, top, WIDE, HIGH - top), c.linear(0, top, 0, HIGH, colour, dark(colour, 0.45)))
    y, h = top + 8, 11
    while y < HIGH:
        x, stones = -c.random.uniform(0, 60), ["", ""]
        while x < WIDE:
            w = round(h * c.random.uniform(3, 4.6))
            if c.random.random() < 0.8:
                stones[c.random.random() < 0.4] += rect(x, y, w, h, h // 2)
            x += w + 8
        c.fill(stones[0], light(colour, 0.3), 0.16)
        c.fill(stones[1], light(colour, 0.5), 0.2)
        y, h = y + h + 6, h + 4
    c.line(f"M0 {top}H{WIDE}", dark(colour, 0.6), 5)


def bricks(c, x, y, w, h, colour, course=22):
    for row in range(int(h // course)):
        left = x + row % 2 * course
        while left + course * 2 <= x + w:
            if c.random.random() < 0.5:
                tone = c.random.choice((light(colour, 0.14), dark(colour, 0.16)))
                c.fill(rect(left, y + row * course, course * 2 - 4, course - 4, 4), tone)
            left += course * 2


def window(c, x, y, w, h):
    """A lamplit arched window, centred on x, its top at y."""
    c.glow(x, y + h / 2, h * 1.05, colour="#ffc860", opacity=0.45)
    c.flat(arch(x - w / 2 - 7, y - 7, w + 14, h + 9), TIMBER, 3.5)
    c.flat(arch(x - w / 2, y, w, h), c.linear(0, y, 0, y + h, "#fff0b0", "#f7a93e"), 2.5)
    c.line(f"M{x} {y}v{h}M{x - w / 2} {y + h * 0.48}h{w}", TIMBER, max(4, w / 18))
    c.solid(rect(x - w / 2 - 13, y + h, w + 26, 11, 3), k.STONE, 3, 3)


def roof(c, x, top, eaves, ridge, span, lean=0):
    """A sagging slate roof centred on x, `ridge` wide at the top and `span` at the eaves."""

    def edges(t):
        half = (ridge + (span - ridge) * (0.5 * t + 0.5 * t * t)) / 2
        middle = x + lean * (1 - t) ** 2
        return middle - half, middle + half, top + (eaves - top) * t

    rows = round((eaves - top) / 24)
    for row in reversed(range(rows)):
        (l0, r0, y0), (l1, r1, y1) = edges(row / rows), edges((row + 1) / rows)
        count = max(1, round((r1 - l1) / 30))
        step = (r1 - l1) / count
        scallops = f"q{-step / 2:.1f} 15 {-step:.1f} 0" * count
        shape = f"M{l0:.1f} {y0:.1f}H{r0:.1f}L{r1:.1f} {y1:.1f}{scallops}Z"
        tone = light(SLATE, 0.1 * (row % 2))
        c.flat(shape, c.linear(l1, 0, r1, 0, light(tone, 0.14), tone, dark(tone, 0.35)), 3)


def chimney(c, x, y, turn):
    with c.at(x, y, turn):
        for i in range(5):
            puff = k.ellipse(6 + i * i * 5, -176 - i * 30, 14 + i * 8, 11 + i * 5)
            c.fill(puff, "#e6cfd6", 0.32 - i * 0.055)
        c.solid(rect(-11, -156, 22, 30), k.COPPER)
        c.solid(rect(-25, -120, 50, 150), k.BRICK)
        bricks(c, -22, -110, 46, 110, k.BRICK, 11)
        c.solid(rect(-32, -132, 64, 18, 3), k.STONE)


def lantern(c, x, y, size=1):
    c.glow(x, y, 190 * size, colour="#ffc860", opacity=0.55)
    with c.at(x, y, scale=size):
        c.flat("M-27 -28H27L18 32H-18Z", c.radial(0, 4, 40, "#fffbe0", "#fdbb4a"), 5)
        c.line("M-10 -28L-7 32M10 -28L7 32", INK, 3)
        c.solid("M-35 -28Q-12 -38 -6 -58H6Q12 -38 35 -28Z", k.IRON, 4)
        c.solid("M-22 32H22L7 46H-7Z", k.IRON, 3)
        c.rivet(0, -63, 6)


def street_lamp(c, x, y, size):
    c.glow(x, y, 230 * size, 46 * size, "#ffc860", 0.35)
    with c.at(x, y, scale=size):
        c.tube("M-30 -300H30M0 -330V-20", "#41434f", 10)
        c.solid("M-26 0V-16Q-12 -26 -11 -96H11Q12 -26 26 -16V0Z", "#41434f")
        lantern(c, 0, -372)


def bush(c, x, y, size, colour="#2f5f52"):
    with c.at(x, y, scale=size):
        shape = "M-80 0C-104 -24 -84 -58 -58 -52C-58 -92 -10 -100 4 -76C30 -100 70 -80 62 -50"
        c.solid(shape + "C94 -54 100 -14 80 0Z", colour, 10, 4 / size)
        leaves = "".join(f"M{start}q10 -12 22 -2" for start in ("-46 -34", "6 -52", "22 -22"))
        c.line(leaves, light(colour, 0.2), 3)


def tree(c, x, y, size, colour):
    with c.at(x, y, scale=size):
        c.flat("M-26 0Q-6 -90 -18 -210H20Q8 -90 30 0Z", dark(TIMBER, 0.3))
        c.fill(k.ellipse(2, -296, 126, 84), dark(colour, 0.2))
        for dx, dy, scale in ((4, -306, 1.45), (-74, -236, 1.25), (80, -226, 1.2), (0, -176, 1.4)):
            bush(c, dx, dy, scale, colour)


def railings(c, left, right, y):
    posts = range(left, right, 30)
    c.line("".join(f"M{x} {y}v-104" for x in posts), "#271d2c", 6)
    c.line(f"M{left} {y - 20}H{right}M{left} {y - 84}H{right}", "#271d2c", 6)
    c.fill("".join(f"M{x} {y - 128}l8 18l-8 9l-8 -9Z" for x in posts), "#271d2c")


def timbered_storey(c):
    c.solid("M-272 -384H252L238 -200H-256Z", PLASTER, 12)
    c.fill(rect(-268, -382, 516, 34), INK, 0.25)
    braces = "M-262 -380L-250 -206M244 -380L232 -206M-250 -214L-206 -300M232 -214L190 -300"
    c.tube(braces + "M-104 -380V-206M96 -380V-206", TIMBER, 10, 2.5)
    for x in (-164, 150):
        window(c, x, -336, 58, 94)
    c.solid(rect(-270, -214, 522, 22, 4), TIMBER)


def clock_tower(c):
    with c.at(-4, -214, -1.5):
        c.solid("M-84 0L-94 -400H94L84 0Z", light(PLASTER, 0.12), 14)
        c.tube("M-84 -4L-92 -396M84 -4L92 -396M-86 -170H86", TIMBER, 10, 2.5)
        window(c, 0, -134, 70, 104)
        roof(c, 0, -580, -392, 6, 250, lean=26)
        c.line("M26 -578V-632", INK, 6)
        c.rivet(26, -584, 9, GOLD)
        key(c, 30, -632, 96, -6)
        c.glow(0, -282, 190, colour="#ffd98a", opacity=0.55)
        dial(c, 0, -282, 100, "#fff0bd", GOLD)


def turret(c):
    with c.at(290, 0, 2):
        c.solid(rect(-66, -330, 132, 334), MASONRY, 20)
        bricks(c, -60, -320, 120, 316, MASONRY, 19)
        c.solid("M-82 -452H82V-330L66 -306H-66L-82 -330Z", PLASTER, 18)
        c.tube("M-80 -332H80", TIMBER, 9, 2.5)
        roof(c, 0, -630, -446, 4, 206, lean=18)
        c.rivet(18, -636, 9, GOLD)
        window(c, 0, -416, 44, 60)
        window(c, 4, -236, 40, 84)


def house(c, x, y, size):
    """(x, y) is the middle of the doorstep."""
    with c.at(x, y, scale=size):
        c.gear(-282, -330, 84, 14)
        c.gear(-330, -218, 48, 9, k.COPPER, 12)
        c.gear(176, -548, 66, 12, k.COPPER)
        chimney(c, -186, -510, -5)
        c.solid(rect(-236, -200, 470, 202), MASONRY, 14)
        bricks(c, -228, -186, 460, 186, MASONRY, 20)
        c.tube("M-236 -150H-286Q-304 -150 -304 -130V0", k.COPPER, 16)
        dial(c, -304, -84, 24)
        timbered_storey(c)
        roof(c, -8, -540, -376, 380, 610)
        turret(c)
        clock_tower(c)
        for side in (-1, 1):
            window(c, side * 156, -150, 66, 88)
        c.solid(arch(-76, -184, 152, 184), k.STONE)
        c.flat(arch(-58, -168, 116, 168), "#ffd470")
        c.line("M0 -112V-168M0 -112L-40 -152M0 -112L40 -152", TIMBER, 4)
        for side in (-1, 1):
            with c.at(0, -114, scale=(side * 58 / 240, 114 / 620)):
                door_leaf(c, hinge=240)
        c.line(rect(-58, -114, 116, 114) + "M0 -114V0", INK, 3.5)
        for step in (1, 0):
            c.solid(rect(-92 - step * 22, step * 15 - 2, 184 + step * 44, 17, 4), k.STONE, 4)
        for left, scale in ((-196, 0.62), (190, 0.56), (352, 0.8), (-350, 0.5)):
            bush(c, left, 10, scale)


def vignette(c, opacity):
    with c.at(WIDE / 2, HIGH / 2, scale=(1, 0.62)):
        paint = c.radial(0, 0, 1500, (0, NIGHT, 0), (0.45, NIGHT, 0), (1, "#120c1c", opacity))
        c.fill(rect(-WIDE / 2, -900, WIDE, 1800), paint)


def street(c, house_x, haze):
    skyline(c, 790, 0.8, mix(haze, NIGHT, 0.3), 0.1)
    skyline(c, 890, 1.15, mix(haze, NIGHT, 0.62), 0.3)
    for x, size in ((400, 0.9), (130, 1.35), (2200, 1), (2450, 1.45)):
        tree(c, x, 932, size, "#274a4c")
    railings(c, 0, WIDE, 930)
    cobbles(c, 926, "#5c4c66")
    c.glow(house_x, 985, 520, 90, "#ffc860", 0.4)
    house(c, house_x, 938, 1.02)


@ui("backdrop_menu", WIDE, HIGH)
def menu(c):
    sky(c, ("#222852", "#473c72", "#a05a7c", "#ee9468", "#ffd08a"), 150, (2090, 130))
    for x, y, size in ((330, 420, 1.3), (1640, 560, 1.2), (2260, 440, 1), (1400, 330, 0.7)):
        cloud(c, x, y, size, "#ffb99a", 0.14 + y / 3000)
    street(c, 965, "#a5627f")
    for x in (330, 2040):
        street_lamp(c, x, 1000, 1.1)
    vignette(c, 0.6)


@ui("intro_street", WIDE, HIGH)
def night_street(c):
    sky(c, ("#10142e", "#1f2a56", "#354a7c", "#58749a"), 240, (1080, 150))
    for x, y, size in ((380, 330, 1.3), (1160, 236, 0.8), (2250, 380, 1.1)):
        cloud(c, x, y, size, "#9db4dc", 0.2)
    street(c, 1530, "#465c8c")
    for x in (640, 2120):
        street_lamp(c, x, 1010, 1.25)
    vignette(c, 0.7)


@ui("backdrop_loading", WIDE, HIGH)
def loading(c):
    c.fill(rect(0, 0, WIDE, HIGH), c.radial(1280, 460, 1400, "#2b7773", "#1b4a50", "#12262f"))
    for x, y, radius, teeth in ((760, 900, 330, 24), (1850, 190, 340, 24), (1500, 1130, 260, 20)):
        c.fill(k.cog(x, y, radius, teeth) + circle(x, y, radius * 0.7), "#0c2028", 0.16)
    c.line(circle(1280, 480, 440) + circle(1280, 480, 380), "#8fdccb", 4, 0.1)
    for minute in range(60):
        tick = k.polyline(k.polar(1280, 480, r, minute * 6) for r in (394, 426))
        c.line(tick, "#8fdccb", 4 if minute % 5 else 12, 0.1)
    train = ((130, 800, 340, 26), (562, 1030, 170, 13), (150, 290, 190, 15), (420, 60, 180, 14))
    for turn in (0, 180):
        with c.at(WIDE * turn / 180, HIGH * turn / 180, turn):
            for i, (x, y, radius, teeth) in enumerate(train):
                colour = mix((BRASS, k.COPPER)[i % 2], "#2a3034", 0.38)
                c.gear(x, y, radius, teeth, colour, i * 9, 6 - i % 2, 6, "#12222a")
    vignette(c, 0.6)


def door_leaf(c, hinge):
    """A leaf 240 by 620 whose hinges are at x = `hinge`, 0 or 240."""
    colour = dark(ACCENT, 0.2)
    c.solid(rect(2, 2, 236, 616), colour, 7)
    for panel in (arch(42, 40, 156, 250), rect(42, 400, 156, 150, 6)):
        c.solid(panel, dark(colour, 0.2), 8, 3, sunken=True)
    c.solid(rect(66, 424, 108, 102, 4), colour, 6, 3)
    c.gear(120, 128, 54, 10, GOLD)
    c.gear(132, 216, 40, 8, k.COPPER, 20, 4)
    c.solid(rect(10, 572, 220, 38, 3), BRASS, 5, 3)
    with c.at(hinge, 0, flip=hinge > 0):
        for y in (24, 346):
            c.flat(f"M3 {y - 12}L84 {y - 6}l12 -9l22 15l-22 15l-12 -9L3 {y + 12}Z", BRASS, 3)
            c.rivet(20, y, 4)
        c.solid(rect(188, 298, 38, 98, 16), BRASS, 4, 3)
        c.solid(circle(207, 326, 19), GOLD, 5, 3)
        c.symbol("keyhole", 207, 370, 26)


ui("intro_door_left", 240, 620, pivot=(0, 310), hinge=0)(door_leaf)
ui("intro_door_right", 240, 620, pivot=(240, 310), hinge=240)(door_leaf)


@ui("intro_doorway", 480, 620)
def doorway(c):
    c.fill(rect(0, 0, 480, 620), c.radial(240, 330, 420, "#fffdf0", LAMPLIGHT, "#f0a040"))
    for x, y, radius, teeth in ((70, 110, 130, 14), (420, 250, 110, 12), (250, 20, 70, 9)):
        c.fill(k.cog(x, y, radius, teeth) + circle(x, y, radius * 0.55), "#d9822e", 0.2)
    c.fill(rect(0, 520, 480, 100), "#d9822e", 0.2)


@ui("intro_door_light", 1200, 1000)
def door_light(c):
    """Centred on the doorway, in front of the leaves."""
    spill = c.linear(0, 810, 0, 1000, (0, LAMPLIGHT, 0.8), (1, LAMPLIGHT, 0))
    c.fill("M360 810H840L1100 1000H100Z", spill)
    c.glow(600, 500, 600, 500, opacity=0.75)


@ui("intro_porch", WIDE, HIGH)
def porch(c):
    wall = "#5d4f68"
    c.fill(rect(0, 0, WIDE, HIGH), wall)
    bricks(c, -60, 4, WIDE + 180, 936, wall, 52)
    c.solid(rect(-20, 800, WIDE + 40, 26), light(wall, 0.15), 7)
    cobbles(c, 950, "#4c4160")
    for x in (430, 2130):
        with c.at(x, 290, scale=2):
            window(c, 0, 0, 120, 190)
    c.tube("M1900 -20V120Q1900 150 1870 150H1850Q1820 150 1820 180V940", dark(k.COPPER), 26)
    dial(c, 1820, 640, 46)
    c.gear(720, 90, 120, 14, dark(BRASS), outline=4)
    c.gear(874, 22, 64, 8, dark(k.COPPER), outline=4)
    c.cast(arch(970, 20, 620, 900, 290), 18)
    c.solid(arch(970, 20, 620, 900, 290), "#ab9a8e", 12, 5)
    for angle in range(198, 360, 18):
        c.line(k.polyline(k.polar(1280, 320, r, angle) for r in (240, 300)), INK, 3, 0.6)
    c.line("".join(f"M972 {y}h60M1528 {y}h60" for y in range(320, 900, 100)), INK, 3, 0.6)
    c.flat(arch(1026, 76, 508, 844, 224), TIMBER, 5)
    c.flat(arch(1046, 94, 468, 188, 187), c.radial(1280, 280, 240, "#fff3b8", "#f29f3c"))
    for x, y in ((1084, 180), (1160, 120), (1400, 120), (1476, 180)):
        c.line(f"M1280 280L{x} {y}", TIMBER, 8)
    dial(c, 1280, 186, 86, rim=GOLD)
    c.fill(rect(1040, 300, 480, 620), "#241715")
    for step in (2, 1, 0):
        c.solid(rect(940 - step * 60, 920 + step * 40, 680 + step * 120, 42, 8), "#94868a", 9)
    for x in (870, 1690):
        c.solid(k.arch(x - 17, 520, 34, 64), k.IRON)
        c.tube(f"M{x} 490v62", k.IRON, 8)
        lantern(c, x, 430, 1.5)
    for x, size in ((300, 2.2), (590, 1.6), (1990, 1.7), (2290, 2.3)):
        bush(c, x, 985, size, "#2a524c")
    vignette(c, 0.85)


def wall_clock(c, x, y, size, colour):
    with c.at(x, y, scale=size):
        case = "M-58 -62L0 -104L58 -62V70H40V170L0 198L-40 170V70H-58Z"
        c.cast(case, 12)
        c.solid(case, colour, 7)
        c.flat(rect(-25, 72, 50, 92, 8), dark(colour, 0.55), 3)
        c.line("M0 74L6 134", BRASS, 4)
        c.rivet(7, 140, 14, GOLD)
        dial(c, 0, 0, 52, hands=(c.random.uniform(0, 360), c.random.uniform(0, 360)))


def room(c, floor, paper="#35706b"):
    """Striped wallpaper, panelling and boards across the whole canvas."""
    w, dado = c.width, floor * 0.72
    c.fill(rect(0, 0, w, floor), paper)
    c.fill("".join(rect(x, 0, 36, floor) for x in range(10, w, 80)), light(paper), 0.16)
    c.fill(rect(0, dado, w, floor - dado), WOOD)
    for x in range(20, w, 180):
        c.solid(rect(x, dado + 34, 150, floor - dado - 66, 4), dark(WOOD, 0.12), 5, 3, sunken=True)
    c.solid(rect(-10, dado - 6, w + 20, 20), k.OAK, 5)
    c.fill(rect(0, floor, w, c.height - floor), "#8d5b36")
    boards = "".join(f"M{x} {floor}L{x + (x - w / 2) * 0.3} {c.height}" for x in range(0, w, 110))
    c.line(boards, INK, 3, 0.45)
    c.solid(rect(-10, floor - 16, w + 20, 20), dark(WOOD), 4)


@ui("intro_hall", WIDE, HIGH)
def hall(c):
    room(c, 900)
    c.glow(1280, 420, 900, 620, opacity=0.35)
    for side in (-1, 1):
        for x, y, size, colour in ((440, 270, 1.35, k.MAHOGANY), (900, 330, 1.2, k.OAK)):
            wall_clock(c, 1280 + side * x, y + side * 30, size, colour)
        for x, y, radius in ((660, 170, 76), (670, 440, 62), (1120, 220, 90)):
            c.cast(circle(1280 + side * x, y - side * 30, radius), 12)
            dial(c, 1280 + side * x, y - side * 30, radius, hands=(x, y * side))
    c.solid(rect(1000, 236, 560, 664), k.WALNUT, 10, 5)
    c.solid(arch(976, 130, 608, 122, 100), k.WALNUT, 10, 5)
    dial(c, 1280, 160, 84, rim=GOLD)
    for x, hinge in ((1040, 0), (1280, 240)):
        with c.at(x, 280):
            door_leaf(c, hinge)
    c.solid(rect(1014, 596, 532, 44, 8), k.IRON, 8, 5)
    for x in (1040, 1130, 1430, 1520):
        c.rivet(x, 618, 9, k.STEEL)
    c.solid(k.cog(1280, 618, 92, 12), GOLD, 5, 5)
    c.solid(circle(1280, 618, 54), BRASS, 6, sunken=True)
    c.symbol("keyhole", 1280, 618, 66)
    c.flat("M1020 930H1540L1700 1100H860Z", "#9c3b38")
    c.line("M900 1100L1040 948H1520L1660 1100", GOLD, 5)
    vignette(c, 0.85)
