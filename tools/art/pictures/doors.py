"""Exit doors: a frame with a lit opening, and a leaf that swings in front of it.

All share one geometry, so that any room can take any door: a 480x760 frame standing on y=740,
and a 320x620 opening whose centre is 50 below the frame's.
"""

from kit import *

SQUARE, ROUND = rect(80, 120, 320, 620), arch(80, 120, 320, 620)


def frame(name, **arguments):
    return picture(f"props/door_{name}_frame.svg", 480, 760, **arguments)


def leaf(name, **arguments):
    """Registers a leaf that is drawn from (0, 0) to (320, 620), with a margin for its outline."""

    def register(draw):
        @picture(f"props/door_{name}_leaf.svg", 328, 628)
        def inset(c):
            with c.at(4, 4):
                draw(c, **arguments)

        return draw

    return register


def way_out(c, opening):
    """The sunlit passage behind an open door."""
    c.fill(opening, c.radial(250, 470, 380, "#fff6d2", "#fbd98a", "#d99448"))
    c.fill("M80 740V700L160 610H330L400 700V740Z", c.linear(0, 610, 0, 740, "#fbe3a4", "#d9a05a"))
    c.line("M140 740L200 610M240 740L245 610M340 740L290 610M130 645H356M90 690H392", COPPER, 2, 0.35)
    c.line(arch(125, 215, 240, 435), COPPER, 10, 0.16)
    c.flat(arch(165, 300, 160, 310), "#fffdf0", 9, "#f6d58a")
    c.fill("M170 612H320L385 740H115Z", WHITE, 0.35)
    c.glow(245, 470, 150, 240, WHITE, 0.7)
    c.line(opening, "#7a4526", 26, 0.55)


def threshold(c, colour):
    c.solid("M72 734H408L420 752H60Z", colour, 4)


def sun_dial(c, x, y, radius):
    c.solid(circle(x, y, radius), BRASS)
    c.solid(circle(x, y, radius * 0.78), CREAM, 3, 2.5, sunken=True)
    ticks = (polyline(polar(x, y, radius * r, a) for r in (0.56, 0.64)) for a in range(0, 360, 30))
    c.line("".join(ticks), INK, 2)
    c.symbol("sun", x, y, radius * 0.8, BRASS)


@frame("hall", wood=WALNUT, crest="dial")
@frame("study", wood="#5f3526", crest="gear")
@frame("kitchen", wood="#e9dcc0", crest=None)
@frame("boudoir", wood="#f0dccb", crest="shell")
@frame("tearoom", wood="#d9c29a", crest="shell")
@frame("cardroom", wood="#3f2a20", crest="gear")
@frame("music", wood="#efe4cf", crest="dial")
@frame("drawing", wood="#7a3030", crest=None)
@frame("backhall", wood="#8b5a34", crest=None)
@frame("vestibule", wood="#4a2c20", crest="gear")
@frame("landing", wood="#a07c52", crest="dial")
@frame("gallery", wood="#c59a58", crest="shell")
def moulded_frame(c, wood, crest):
    c.shadow(244, 744, 232, 14)
    c.cast(rect(30, 76, 420, 660), 14)
    way_out(c, SQUARE)
    threshold(c, dark(wood, 0.15))
    for x in (30, 400):
        c.solid(rect(x, 116, 50, 624), wood, 8)
        c.line(f"M{x + 16} 140V640M{x + 31} 140V640", dark(wood, 0.35), 4)
        c.solid(rect(x - 6, 660, 62, 84, 4), wood, 8)
    c.solid(rect(30, 72, 420, 48), wood, 7)
    c.line("M96 88H384M96 102H384", dark(wood, 0.35), 3)
    for x in (55, 425):
        c.solid(rect(x - 29, 70, 58, 56, 3), light(wood, 0.08), 6)
        c.gear(x, 98, 18, 8, BRASS if crest else BLUE, spokes=0, outline=2)
    if crest:
        c.solid("M44 56Q130 56 170 24Q240-14 310 24Q350 56 436 56Z", wood, 6)
    c.solid("M12 52H468Q466 68 452 74H28Q14 68 12 52Z", light(wood, 0.08), 6)
    if crest == "dial":
        sun_dial(c, 240, 56, 42)
    elif crest == "gear":
        c.gear(186, 58, 24, 9, COPPER, spokes=0)
        c.gear(294, 58, 24, 9, COPPER, spokes=0)
        c.gear(240, 56, 40, 12)
    elif crest == "shell":
        for angle in (-72, 72, -48, 48, -24, 24, 0):
            with c.at(240, 84, angle):
                c.solid("M0 0C-26-50-10-64 0-64S26-50 0 0Z", GOLD, 3, 3)
        c.solid(circle(240, 84, 13), ROSE, outline=3)


@frame("parlour")
def fanlight_frame(c):
    """Fluted walnut jambs under a glazed fan, the parlour's way out."""
    wood = "#5e3624"
    c.shadow(244, 744, 232, 14)
    c.cast(rect(28, 40, 424, 700), 14)
    way_out(c, SQUARE)
    threshold(c, dark(wood, 0.15))
    for x in (28, 400):
        c.solid(rect(x, 120, 52, 620), wood, 8)
        c.line("".join(f"M{x + u} 150V690" for u in (13, 26, 39)), dark(wood, 0.4), 4)
        c.solid(rect(x - 6, 684, 64, 60, 4), light(wood, 0.06), 8)
        c.solid(rect(x - 6, 110, 64, 26, 4), BRASS, 5)
    c.solid(rect(20, 84, 440, 30, 4), wood, 6)
    c.solid("M56 84A184 76 0 0 1 424 84Z", wood, 6)
    c.flat("M90 84A150 56 0 0 1 390 84Z", c.linear(0, 30, 0, 84, "#fff2c6", "#f0c777"), 4)
    for angle in range(200, 341, 28):
        c.line(polyline([(240, 84), polar(240, 84, 152, angle)]), wood, 6)
    c.solid(circle(240, 84, 16), BRASS, outline=3)
    c.solid("M10 14H470Q468 30 452 36H28Q12 30 10 14Z", light(wood, 0.08), 6)
    c.solid(rect(214, 8, 52, 30, 6), BRASS, 5, 3)


@frame("workshop", stone="#a89a86", emblem="gear")
@frame("garden", stone="#d2cfae", emblem="leaf")
@frame("orangery", stone="#e0c08e", emblem="sun")
@frame("fernery", stone="#a3ad93", emblem="triangle")
@frame("lilypond", stone="#c4d2cf", emblem="drop")
@frame("palmhouse", stone="#e2d7b4", emblem="star")
@frame("attic", stone="#6a6f94", emblem="star")
@frame("store", stone="#8d8f96", emblem="diamond")
@frame("signshop", stone="#b8a07e", emblem="bolt")
def stone_frame(c, stone, emblem):
    c.shadow(244, 744, 232, 14)
    c.cast(arch(22, 62, 436, 674), 14)
    way_out(c, ROUND)
    threshold(c, dark(stone, 0.12))
    for row in range(6):
        breadth = 64 if row % 2 else 50
        for x in (80 - breadth, 400):
            tone = dark(stone, c.random.uniform(0, 0.12))
            c.solid(rect(x, 280 + row * 77, breadth, 77 + 2 * (row == 5), 6), tone, 7)
    for i in range(9):
        a, b, reach = 180 + i * 20, 200 + i * 20, 212 if i % 2 else 224
        corners = [(160, a), (reach, a), (reach, a + 10), (reach, b), (160, b), (160, a + 10)]
        tone = dark(stone, c.random.uniform(0, 0.12))
        c.solid(polygon(polar(240, 280, r, t) for r, t in corners), tone, 7)
    c.solid("M194 30H286L270 124H210Z", light(stone, 0.12), 8)
    c.symbol(emblem, 240, 72, 48, BRASS, 3)


@frame("vault")
def iron_frame(c):
    c.shadow(244, 744, 232, 14)
    c.gear(150, 66, 54, 12, COPPER)
    c.gear(330, 66, 54, 12, COPPER, 15)
    c.cast(rect(24, 64, 432, 672, 24), 14)
    way_out(c, SQUARE)
    threshold(c, STEEL)
    c.solid("M24 744V94Q24 64 54 64H426Q456 64 456 94V744H400V120H80V744Z", IRON, 8)
    for y in range(96, 740, 62):
        c.rivet(52, y, 7, STEEL)
        c.rivet(428, y, 7, STEEL)
    for x in (114, 170, 310, 366):
        c.rivet(x, 94, 7, STEEL)
    sun_dial(c, 240, 66, 46)


@frame("boiler")
def pipe_frame(c):
    """A doorway lined with steam pipes, a gauge and a stopcock over the lintel."""
    c.shadow(244, 744, 232, 14)
    c.cast(rect(26, 70, 428, 666, 10), 14)
    way_out(c, SQUARE)
    threshold(c, dark(COPPER, 0.2))
    c.solid("M26 744V80H454V744H400V120H80V744Z", dark(COPPER, 0.35), 8)
    c.tube("M52 744V96H428V744", COPPER, 30, 3)
    for y in (220, 420, 620):
        for x in (52, 428):
            c.solid(rect(x - 24, y - 10, 48, 20, 4), BRASS, 4, 2.5)
    c.tube("M240 96V40H330", COPPER, 22, 3)
    c.solid(rect(316, 22, 30, 36, 5), BRASS, 4, 2.5)
    c.tube("M331 30V6", STEEL, 8, 2)
    c.solid(circle(150, 56, 42), BRASS)
    c.solid(circle(150, 56, 32), CREAM, 3, 2.5, sunken=True)
    c.line(arc(150, 56, 24, -150, -40), RED, 6)
    c.line("M150 56L170 40", INK, 4)
    c.screw(150, 56, 5)


def raised_panel(c, shape_at, colour, grain=None):
    c.solid(shape_at(0), dark(colour, 0.14), 6, 3, sunken=True)
    c.solid(shape_at(15), light(colour, 0.08), 5, 2, dark(colour, 0.45))
    if grain:
        c.grain(*grain, colour, True, 20, 0.3)


def inset_rect(x, y, w, h):
    return lambda by: rect(x + by, y + by, w - 2 * by, h - 2 * by, 3)


def inset_arch(x, y, w, h, rise):
    return lambda by: arch(x + by, y + by, w - 2 * by, h - 2 * by, rise - by / 2)


def ironmongery(c, metal=BRASS, hinges=(90, 500)):
    for y in hinges:
        c.solid(rect(-1, y, 13, 54, 5), metal, 3, 3)
    c.cast(rect(274, 312, 32, 84, 15), 5)
    c.solid(rect(274, 312, 32, 84, 15), dark(metal, 0.12), 4, 3)
    c.cast(circle(290, 352, 19), 7)
    c.solid(circle(290, 352, 19), light(metal, 0.1), 6, 3.5)
    c.shine(arc(290, 352, 10, 190, 260), 4, 0.9)


@leaf("hall", wood=OAK, rows=((34, 100), (156, 220), (420, 160)))
@leaf("study", wood=MAHOGANY, rows=((34, 342), (420, 160)))
@leaf("tearoom", wood="#86a07a", rows=((34, 220), (290, 130), (456, 124)))
@leaf("cardroom", wood="#355c45", rows=((34, 160), (226, 160), (420, 160)))
@leaf("music", wood="#e6d6b8", rows=((34, 342), (420, 160)))
@leaf("drawing", wood="#8e3a3a", rows=((34, 100), (156, 220), (420, 160)))
@leaf("backhall", wood="#3f7f86", rows=((34, 220), (290, 130), (456, 124)))
@leaf("vestibule", wood="#a0602e", rows=((34, 342), (420, 160)))
@leaf("landing", wood="#40506e", rows=((34, 160), (226, 160), (420, 160)))
@leaf("gallery", wood="#6e2a36", rows=((34, 100), (156, 220), (420, 160)))
def panelled_leaf(c, wood, rows):
    c.solid(rect(0, 0, 320, 620), wood, 8)
    for x in (8, 150, 288):
        c.grain(x, 12, 22, 596, wood, True, 11, 0.3)
    for y, height in rows:
        for x in (36, 172):
            grain = (x + 22, y + 22, 64, height - 44) if height > 120 else None
            raised_panel(c, inset_rect(x, y, 108, height), wood, grain)
    ironmongery(c)


@leaf("boudoir")
def painted_leaf(c):
    c.solid(rect(0, 0, 320, 620), "#f3dfd2", 8)
    for panel in (inset_arch(44, 34, 226, 340, 70), inset_rect(44, 416, 226, 166)):
        raised_panel(c, panel, "#e2a9ab")
        c.line(panel(28), BRASS, 3)
    for y, size in ((210, 1.3), (499, 0.75)):
        with c.at(157, y, scale=size):
            for angle in range(0, 360, 45):
                with c.at(turn=angle):
                    reach = 36 if angle % 90 else 54
                    c.flat(f"M0 0Q-17-{reach * 0.6:g} 0-{reach}Q17-{reach * 0.6:g} 0 0Z", CREAM, 2, COPPER)
            c.solid(circle(0, 0, 10), GOLD, outline=2)
    ironmongery(c, GOLD)


def planks(c, shape, colour, round_top):
    c.solid(shape, colour, 8)
    for x in range(0, 320, 64):
        tops = [160 - math.sqrt(160**2 - (u - 160) ** 2) if round_top else 0 for u in (x, x + 10, x + 54)]
        top = max(tops[1:]) + 12
        c.grain(x + 10, top, 44, 604 - top, colour, True, 15, 0.35)
        if x:
            c.line(f"M{x + 4} {tops[0] + 8:.0f}V612", light(colour), 2.5)
            c.line(f"M{x} {tops[0]:.0f}V620", dark(colour, 0.6), 3.5)


def strap_hinges(c, metal, heights):
    for y in heights:
        strap = f"M0 {y - 17}L170 {y - 9}q12-22 28-10l30 19l-30 19q-16 12-28-10L0 {y + 17}Z"
        c.cast(strap, 5)
        c.solid(strap, metal, 4, 3)
        for x in (22, 78, 134, 194):
            c.rivet(x, y, 5, light(metal, 0.35))


def porthole(c, y, radius, glass):
    c.cast(circle(160, y, radius), 6)
    c.solid(circle(160, y, radius), BRASS, 6)
    c.solid(circle(160, y, radius - 17), glass, 7, 3, sunken=True)
    for angle in range(22, 360, 45):
        c.fill(circle(*polar(160, y, radius - 8.5, angle), 2.6), INK)


@leaf("kitchen")
def stable_leaf(c):
    paint = "#6f9bc0"
    planks(c, rect(0, 0, 320, 620), paint, False)
    c.solid(rect(58, 46, 204, 196, 6), CREAM, 6)
    for x, y in ((74, 62), (166, 62), (74, 150), (166, 150)):
        c.solid(rect(x, y, 80, 76), LAMPLIGHT, 5, 3, sunken=True)
        c.shine(f"M{x + 18} {y + 44}l26-26m-14 38l34-34", 4, 0.8)
    c.solid("M22 548L262 420H298V440L58 566H22Z", light(paint, 0.1), 4, 3)
    for y in (392, 548):
        c.solid(rect(10, y, 300, 44, 3), light(paint, 0.1), 6, 3)
    strap_hinges(c, IRON, (290, 570))
    ironmongery(c, STEEL, ())


@leaf("workshop")
def plank_leaf(c):
    planks(c, arch(0, 0, 320, 620), "#b98550", True)
    c.solid(arch(112, 62, 96, 104), LAMPLIGHT, 6, sunken=True)
    c.tube("M144 68V164M176 68V164", IRON, 5, 2)
    c.tube(arch(110, 60, 100, 108), IRON, 9, 3)
    strap_hinges(c, IRON, (232, 520))
    c.solid(cog(272, 348, 26, 8), IRON, 4, 3)
    c.tube(circle(272, 378, 27), STEEL, 7, 3)
    c.rivet(272, 350, 9, STEEL)


@leaf("store")
def ledged_leaf(c):
    """Arched planks painted sage, with long straps and a peephole grille."""
    planks(c, arch(0, 0, 320, 620), "#7f9472", True)
    c.solid(rect(112, 150, 96, 76, 8), dark(IRON, 0.2), 5, 3, sunken=True)
    c.tube("M136 156V220M160 156V220M184 156V220", IRON, 5, 2)
    strap_hinges(c, IRON, (110, 500))
    c.solid(rect(262, 316, 40, 70, 8), IRON, 4, 3)
    c.rivet(282, 336, 7, STEEL)


@leaf("signshop")
def lettered_leaf(c):
    """Arched planks painted brick red, with a round light, a push plate and brass straps."""
    planks(c, arch(0, 0, 320, 620), "#b5553f", True)
    porthole(c, 150, 58, LAMPLIGHT)
    c.solid(rect(40, 262, 240, 30, 10), BRASS, 4, 3)
    strap_hinges(c, BRASS, (380, 540))
    c.solid(rect(262, 330, 40, 70, 8), BRASS, 4, 3)


@leaf("garden", paint="#5f8f78", glass=("#f6f3cf", "#bfe0cf"), motif=None, bloom=ROSE)
@leaf("orangery", paint="#c9803f", glass=("#fdf1cf", "#f3d39a"), motif="sun", bloom="#f0a030")
@leaf("fernery", paint="#3f6b4a", glass=("#eef3d6", "#b9d4a8"), motif="leaf", bloom="#6f9e4e")
@leaf("lilypond", paint="#4a7d98", glass=("#eef7f6", "#b6dbe4"), motif="drop", bloom="#5fa0c8")
@leaf("palmhouse", paint="#d8cfb0", glass=("#fbf7e4", "#d8e8c8"), motif="star", bloom="#d9a43c")
def glazed_leaf(c, paint, glass, motif, bloom):
    """A glasshouse door: a tall arched pane over one panel. The pane shows leaded tulips, or the
    room's own sign in coloured glass amid a fan of glazing bars."""
    pane = arch(36, 36, 248, 370)
    c.solid(arch(0, 0, 320, 620), paint, 8)
    c.flat(pane, c.linear(0, 40, 0, 400, *glass))
    c.shine("M62 250L190 80M70 290L230 80M150 385L262 235", 10, 0.5)
    if motif:
        bars = "".join(polyline([(160, 250), polar(160, 250, 220, angle)]) for angle in range(200, 341, 35))
        c.line(bars + "M36 250H284M160 250V406", dark(paint, 0.3), 5)
        c.solid(circle(160, 250, 62), light(bloom, 0.55), 4, sunken=True)
        c.symbol(motif, 160, 250, 88, bloom, 3)
    else:
        for flip in (False, True):
            with c.at(160, 0, flip=flip):
                for y, tint in ((250, "#a4c878"), (350, "#7fb686")):
                    c.flat(f"M0 {y + 44}Q10 {y - 40} 96 {y - 46}Q90 {y + 30} 0 {y + 44}Z", tint, 4)
                    c.line(f"M0 {y + 44}L124 {y - 72}", INK, 3)
                c.line("M0 150L88 72M0 150H123", INK, 3)
                c.flat("M0 190Q70 180 58 100Q10 110 0 190Z", bloom, 4)
        c.line("M160 36V406", INK, 5)
        c.flat("M160 190Q112 130 160 76Q208 130 160 190Z", light(bloom, 0.35), 4)
    c.tube(pane, light(paint, 0.15), 7, 3)
    raised_panel(c, inset_rect(36, 444, 248, 142), paint)
    ironmongery(c, hinges=(190, 500))


@leaf("attic")
def starry_leaf(c):
    planks(c, arch(0, 0, 320, 620), "#47609e", True)
    c.tube(arch(22, 22, 276, 576), BRASS, 6, 2.5)
    porthole(c, 160, 82, MIDNIGHT)
    c.symbol("moon", 158, 162, 84, YELLOW, 3)
    stars = [(84, 330), (150, 372), (118, 448), (196, 490), (228, 548)]
    c.line(polyline(stars), GOLD, 2, 0.6)
    for i, (x, y) in enumerate(stars):
        c.symbol("star", x, y, 28 + i % 2 * 12, GOLD, 2.5)
    ironmongery(c, hinges=(190, 500))


@leaf("parlour")
def oval_leaf(c):
    """Four panels below an etched oval of glass."""
    wood = "#7b4a2c"
    c.solid(rect(0, 0, 320, 620), wood, 8)
    c.grain(10, 10, 300, 600, wood, True, 24, 0.25)
    c.solid(ellipse(160, 150, 96, 116), dark(wood, 0.2), 6, sunken=True)
    c.flat(ellipse(160, 150, 78, 98), c.linear(0, 60, 0, 250, "#fdf0c8", "#e5bf78"), 4)
    with c.at(160, 150, scale=0.9):
        for angle in range(0, 360, 60):
            with c.at(turn=angle):
                c.line("M0 0Q-14-30 0-60Q14-30 0 0Z", WHITE, 3, 0.7)
    c.shine("M112 140L170 70M120 190L196 100", 6, 0.5)
    c.tube(ellipse(160, 150, 84, 104), BRASS, 6, 2.5)
    for x in (36, 172):
        for y, height in ((300, 140), (462, 124)):
            raised_panel(c, inset_rect(x, y, 112, height), wood)
    ironmongery(c, BRASS, (110, 520))


@leaf("vault")
def clockwork_leaf(c):
    metal = "#7f8c96"
    c.solid(rect(0, 0, 320, 620), metal, 9)
    c.solid(rect(38, 40, 244, 190, 16), EBONY, 8, sunken=True)
    c.gear(112, 140, 62, 13)
    c.gear(207, 104, 48, 10, COPPER, 10)
    c.gear(232, 178, 36, 8, GOLD, 0, 0)
    c.solid(rect(38, 490, 244, 92, 10), dark(metal, 0.12), 6, 3, sunken=True)
    c.line("M66 516H254M66 536H254M66 556H254", dark(metal, 0.55), 7)
    for y in range(22, 620, 72):
        c.rivet(19, y, 6, SILVER)
        c.rivet(300, y, 6, SILVER)
    c.tube("M14 360H306", STEEL, 22, 3)
    c.solid(circle(160, 360, 98), dark(metal, 0.1), 7)
    for angle in range(30, 390, 60):
        c.tube(polyline([(160, 360), polar(160, 360, 82, angle)]), BRASS, 11, 3)
    c.tube(circle(160, 360, 62), BRASS, 13, 3)
    c.screw(160, 360, 22)


@leaf("boiler")
def hatch_leaf(c):
    """A riveted boiler plate, banded, with a round sight glass and a wheel to dog it shut."""
    paint = "#3f6b5e"
    c.solid(rect(0, 0, 320, 620, 22), paint, 9)
    c.solid(rect(22, 22, 276, 576, 14), light(paint, 0.08), 5, 2.5)
    for y in (118, 500):
        c.solid(rect(6, y - 16, 308, 32, 4), dark(COPPER, 0.1), 4, 3)
        for x in range(26, 310, 36):
            c.rivet(x, y, 5, BRASS)
    for y in range(40, 600, 44):
        c.rivet(40, y, 5, STEEL)
        c.rivet(280, y, 5, STEEL)
    porthole(c, 236, 64, "#f2c47a")
    c.shine("M130 226L160 196M134 256L176 214", 6, 0.6)
    c.tube(circle(160, 392, 52), BRASS, 12, 3)
    c.tube("M108 392H212M160 340V444", BRASS, 8, 2.5)
    c.screw(160, 392, 14)
    for y in (80, 540):
        c.solid(rect(300, y, 24, 60, 6), IRON, 3, 3)


@picture("props/door_lock.svg", 64, 96)
def lock_plate(c):
    plate = "M30 5Q40 18 54 18V72Q40 72 30 86Q20 72 6 72V18Q20 18 30 5Z"
    c.cast(plate, 5)
    c.solid(plate, BRASS, 5, 3)
    c.symbol("keyhole", 30, 46, 40)


@picture("props/door_light.svg", 760, 280)
def light_on_floor(c):
    for spread in (0, 30, 60):
        paint = c.linear(0, 0, 0, 280, (0, LAMPLIGHT, 0.3), (1, LAMPLIGHT, 0))
        c.fill(f"M220 0H540L{690 + spread} 280H{70 - spread}Z", paint)
