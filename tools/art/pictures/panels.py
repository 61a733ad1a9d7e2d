"""Backing panels for close-ups. Each is 1300x900 and keeps about the middle 1040x620 clear."""

from kit import *

BOARD = rect(14, 12, 1260, 860, 34)
FIELD = rect(78, 76, 1132, 732, 12)


def panel(name, **arguments):
    return picture(f"props/panel_{name}.svg", 1300, 900, **arguments)


def corners(c, inset):
    """Yields four times, with the origin in each corner of the board and the axes pointing in."""
    for x, sx in ((14 + inset, 1), (1274 - inset, -1)):
        for y, sy in ((12 + inset, 1), (872 - inset, -1)):
            with c.at(x, y, scale=(sx, sy)):
                yield


def wooden_surround(c, wood):
    c.cast(BOARD, 22, 0.45)
    c.solid(BOARD, wood, 12, 5)
    for y in (26, 820):
        c.grain(130, y, 1030, 36, wood, spacing=12)
    for x in (28, 1222):
        c.grain(x, 130, 36, 630, wood, True, 12)


def brass_corners(c):
    for _ in corners(c, -3):
        c.solid("M0 36Q0 0 36 0H150q4 30-26 38q-4 34-44 30q4 16-12 12q4 40-30 44q-8 30-38 26Z", BRASS, 5)
        c.line("M58 18H100M18 58V100", dark(BRASS, 0.3), 3)
        c.screw(38, 38, 13, GOLD)


def vignette(c, shape, colour, opacity):
    c.fill(shape, c.radial(600, 400, 760, (0.35, colour, 0), (1, colour, opacity)))


@panel("wood", wood="#c08c52", surround=WALNUT)
@panel("wood_dark", wood="#6e442e", surround=EBONY)
def wooden_panel(c, wood, surround):
    wooden_surround(c, surround)
    c.solid(FIELD, wood, 12, sunken=True)
    for row in range(5):
        y = 76 + row * 146.4
        c.fill(rect(92, y, 1110, 146), dark(wood, 0.6), 0.08 * (row % 2))
        c.grain(104, y + 18, 1086, 114, wood, spacing=23, opacity=0.25)
        if row:
            c.line(f"M82 {y:g}H1206", dark(wood, 0.45), 3, 0.7)
    vignette(c, FIELD, INK, 0.35)
    brass_corners(c)


@panel("iron", metal="#6c7580")
@panel("brass", metal="#c79a4a")
def metal_plate(c, metal):
    c.cast(BOARD, 22, 0.45)
    c.solid(BOARD, dark(metal, 0.14), 12, 5)
    c.solid(FIELD, metal, 9, sunken=True)
    c.fill("M420 90h190L250 802H92V740zM660 90h50L350 802h-50z", WHITE, 0.06)
    between = c.random.uniform
    scuffs = (f"M{between(110, 1080):.0f} {between(120, 770):.0f}h{between(30, 110):.0f}" for _ in range(46))
    c.line("".join(scuffs), light(metal, 0.5), 2, 0.16)
    vignette(c, FIELD, INK, 0.35)
    for i in range(1, 11):
        for y in (44, 838):
            c.rivet(46 + i * 108.7, y, 9, light(metal, 0.25))
    for i in range(1, 7):
        for x in (46, 1240):
            c.rivet(x, 44 + i * 113.4, 9, light(metal, 0.25))
    for x, y, turn in ((52, 50, 20), (1234, 50, -40), (52, 832, 70), (1234, 832, 5)):
        c.screw(x, y, 19, light(metal, 0.3), turn)


@panel("velvet", cloth="#8a2f45")
@panel("velvet_blue", cloth="#30457f")
@panel("velvet_green", cloth="#2f6a4e")
def velvet_case(c, cloth):
    wooden_surround(c, "#573228")
    c.solid(FIELD, cloth, 16, sunken=True)
    c.glow(600, 410, 500, 320, light(cloth, 0.3), 0.4)
    for _ in corners(c, 72):
        c.fill("M0 0Q90 20 230 22Q90 40 0 0ZM0 0Q20 80 22 190Q42 80 0 0ZM0 0Q70 40 130 110Q50 60 0 0Z", dark(cloth, 0.5), 0.4)
    vignette(c, FIELD, "#1c0c14", 0.5)
    c.tube(FIELD, GOLD, 9, 3)
    stitches = [f"M{x} {y}h12" for x in range(122, 1160, 24) for y in (104, 780)]
    stitches += [f"M{x} {y}v12" for y in range(122, 760, 24) for x in (106, 1182)]
    c.line("".join(stitches), GOLD, 2.5, 0.45)
    brass_corners(c)


@panel("parchment")
def parchment(c):
    sheet = (
        "M60 46Q300 24 520 40l16 24l12-24Q900 52 1226 34Q1246 200 1232 330l-28 14l30 10Q1222 600 1240 760"
        "L1146 852Q960 838 800 852l-14-22l-10 22Q400 836 52 856Q68 700 54 590l26-12l-26-14Q42 300 60 46Z"
    )
    c.cast(sheet, 20, 0.45)
    c.solid(sheet, "#f3e1b4", 8)
    vignette(c, sheet, "#b9803c", 0.55)
    c.line("M644 52V840M62 446H1224", OAK, 3, 0.14)
    c.line("M1130 800H104V92H1184V744", WALNUT, 3, 0.45)
    c.line("M1130 790H114V102H1174V744", WALNUT, 1.5, 0.45)
    c.line(arc(1040, 200, 62, 20, 310), OAK, 7, 0.1)
    c.fill(cog(190, 716, 52, 10) + circle(190, 716, 22), OAK, 0.12)
    c.solid("M1240 760Q1190 776 1140 748Q1160 800 1146 852Z", CREAM, 6)
    for x, y in ((104, 90), (1184, 88)):
        c.cast(circle(x, y, 16), 7)
        c.solid(circle(x, y, 16), BRASS)


def recess(c, outer, inner, wood):
    """The four walls of a box seen from its open side. Rectangles are (left, top, right, bottom)."""
    rims = [[(l, t), (r, t), (r, b), (l, b)] for l, t, r, b in (outer, inner)]
    for i, gloom in enumerate((0.5, 0.16, 0.04, 0.4)):
        j = (i + 1) % 4
        c.flat(polygon([rims[0][i], rims[0][j], rims[1][j], rims[1][i]]), dark(wood, gloom), 3)
    left, top, right, bottom = inner
    for reach in (24, 48):
        c.fill(f"M{left} {top}H{right}v{reach}H{left + reach}V{bottom}H{left}Z", "#24140f", 0.12)


@panel("drawer")
def drawer(c):
    lining = "#7f9c80"
    c.cast(rect(40, 12, 1220, 830), 20, 0.45)
    c.solid(rect(40, 12, 1220, 810, 8), PINE, 6, 5)
    c.fill(rect(100, 90, 1100, 700), lining)
    for row, y in enumerate(range(130, 770, 62)):
        c.fill("".join(star(x, y, 11, 4, 0.4) for x in range(150 + row % 2 * 50, 1180, 100)), CREAM, 0.2)
    recess(c, (68, 38, 1232, 800), (104, 100, 1196, 780), PINE)
    c.solid(rect(12, 794, 1276, 62, 10), WALNUT, 10, 5)
    c.grain(40, 804, 1220, 38, WALNUT, spacing=12)
    c.tube("M550 834C550 896 750 896 750 834", BRASS, 13)
    for x in (550, 750):
        c.gear(x, 828, 22, 8, spokes=0)


@panel("cabinet", shelf=False)
@panel("cabinet_shelf", shelf=True)
def cabinet(c, shelf):
    wood = "#a06c42"
    wooden_surround(c, WALNUT)
    c.fill(rect(100, 100, 1090, 660), dark(wood, 0.2))
    for x in range(124, 1160, 130):
        c.grain(x + 12, 124, 106, 600, dark(wood, 0.2), True, 26, 0.3)
        c.line(f"M{x} 110V740", dark(wood, 0.55), 3)
    c.glow(680, 470, 460, 270, opacity=0.16)
    recess(c, (68, 64, 1220, 820), (124, 112, 1164, 730), wood)
    c.grain(130, 740, 1030, 70, wood)
    if shelf:
        c.fill(rect(124, 450, 1040, 62), "#24140f", 0.25)
        c.flat("M124 420H1164L1220 452H68Z", light(wood, 0.1), 3)
        c.solid(rect(68, 452, 1152, 26), wood, 5)
    for x in (14, 1274):
        for y in (150, 640):
            c.solid(rect(x - 10, y, 22, 96, 9), BRASS, 5)
            c.line(f"M{x - 9} {y + 32}h20m-20 32h20", INK, 2.5)
