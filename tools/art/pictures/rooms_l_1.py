"""The antechamber: a canopic jar with charcoal, a scribe's mortar, a stele whose columns of signs
show only once it is inked, a counting frame whose rods carry the same signs, and a false door
that opens.

Draw it with tools/art/draw.py rooms/l_1/ and commit both."""

from kit import *
from pictures import wing_l, wings

# The colour of each sign.
COLOURS = {"sun": wing_l.TOMB_RED, "star": wing_l.TOMB_OCHRE, "moon": wing_l.LAPIS, "leaf": GREEN,
           "drop": wing_l.LAPIS, "heart": wing_l.TOMB_RED}
# The signs on the counting frame's rods, left to right.
RODS = ("moon", "sun", "leaf", "star")
# The stele's carving: four columns of four signs, one column for each rod, its rows the frame's
# steps from the top one down. A rod's bead stands at the step where its own sign is cut in its
# column.
GRID = (("moon", "leaf", "star", "sun"),
        ("leaf", "moon", "sun", "star"),
        ("star", "sun", "moon", "leaf"),
        ("sun", "star", "leaf", "moon"))
STEPS = len(GRID[0]) - 1
GOALS = [STEPS - column.index(sign) for sign, column in zip(RODS, GRID)]
# Where the false door and the two torches stand in the room (world x), as room.items.json has them.
SLAB = 0.9
TORCHES = (-5.4, 4.0)


@picture("rooms/l_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_l.skin(c)
    # A procession painted between two lotus columns on the far wall: bearers with jars, in profile.
    for x in (2160, 2840):
        column(c, x)
    for k, x in enumerate(range(2330, 2700, 150)):
        bearer(c, x, 600, (wing_l.TOMB_RED, wing_l.LAPIS, GREEN)[k % 3])
    c.line("M2260 370H2740M2260 650H2740", wing_l.TOMB_RED, 6, 0.8)
    # The false door, its slab set in a frame of the tomb's colours.
    x, y = wings.px(SLAB, 1.2)
    c.solid(rect(x - 150, y - 190, 300, 380, 6), dark(wing_l.SANDSTONE, 0.2), 6, 4, sunken=True)
    for k, colour in enumerate((wing_l.LAPIS, wing_l.TOMB_RED, wing_l.TOMB_OCHRE)):
        c.line(rect(x - 140 + 10 * k, y - 180 + 10 * k, 280 - 20 * k, 360 - 20 * k, 4), colour, 6, 0.9)
    wing_l.winged_sun(c, x, y - 230, 140)
    # Torches over the mortar and over the counting frame.
    for u in TORCHES:
        wing_l.sconce(c, wings.px(u, 0)[0], 470)


def column(c, x):
    c.fill(rect(x - 70, 230, 160, 560), wings.GLOOM, 0.18)
    c.solid(rect(x - 60, 300, 120, 490), light(wing_l.SANDSTONE, 0.06), 6, 3)
    for y in range(340, 780, 60):
        c.line(f"M{x - 60} {y}H{x + 60}", wing_l.LAPIS, 4, 0.7)
    c.solid(f"M{x - 90} 300C{x - 96} 240 {x - 40} 236 {x} 250C{x + 40} 236 {x + 96} 240 {x + 90} 300Z", GREEN, 5, 3)
    c.line(f"M{x - 50} 292C{x - 50} 262 {x - 20} 256 {x} 262M{x + 50} 292C{x + 50} 262 {x + 20} 256 {x} 262", dark(GREEN, 0.4), 3)
    c.solid(rect(x - 100, 236, 200, 20, 4), wing_l.TOMB_OCHRE, 4, 3)


def bearer(c, x, y, robe):
    """A painted figure walking right with a jar on the shoulder."""
    ink = dark(wing_l.SANDSTONE, 0.7)
    c.flat(circle(x, y - 150, 18), "#a5653c", 2.5, ink)
    c.flat(f"M{x - 16} {y - 160}q16-20 34 0l-4 8h-30z", INK, 2, ink)
    c.flat(f"M{x - 14} {y - 130}h28l10 80h-48z", "#a5653c", 2.5, ink)
    c.flat(f"M{x - 24} {y - 50}h48l10 100h-24l-10-60l-10 60h-24z", CREAM, 2.5, ink)
    c.line(f"M{x - 24} {y - 50}h48", robe, 8)
    c.line(f"M{x + 14} {y - 120}l24-30", "#a5653c", 8)
    c.flat(f"M{x + 26} {y - 190}q20-10 40 0q6 30-20 44q-26-14-20-44z", robe, 2.5, ink)


def jar(c, x, y, open_):
    """A canopic jar of alabaster; its jackal lid sits on it, or beside it once lifted."""
    c.shadow(x, y + 112, 56, 8)
    c.solid(f"M{x - 40} {y - 40}Q{x - 64} {y + 40} {x - 36} {y + 104}H{x + 36}Q{x + 64} {y + 40} {x + 40} {y - 40}Z", "#efe2c6", 7)
    c.line(f"M{x - 20} {y}V{y + 80}M{x} {y}V{y + 80}M{x + 20} {y}V{y + 80}", wing_l.LAPIS, 3, 0.55)
    c.solid(ellipse(x, y - 40, 42, 10), dark("#efe2c6", 0.15), 3, 3)
    lid = (x + 96, y + 70) if open_ else (x, y - 80)
    if open_:
        c.solid(ellipse(x, y - 40, 30, 6), "#201c1a", outline=2)
    with c.at(*lid, turn=(80 if open_ else 0)):
        c.solid("M-34 40Q-38 0-20-20L-26-60L-8-32H8L26-60L20-20Q38 0 34 40Z", INK, 6)
        c.fill(circle(-10, -4, 4), wing_l.TOMB_OCHRE)
        c.fill("M-12 20Q0 36 12 20Z", wing_l.TOMB_OCHRE, 0.8)
        c.line("M-30 40H30", wing_l.TOMB_OCHRE, 5)


picture("rooms/l_1/jar.svg", 260, 280, open_=False)(lambda c, open_: jar(c, 90, 150, open_))
picture("rooms/l_1/jar_open.svg", 260, 280, open_=True)(lambda c, open_: jar(c, 90, 150, open_))


@picture("rooms/l_1/charcoal.svg", 140, 110)
def charcoal(c):
    for x, y, r in ((40, 64, 26), (84, 50, 22), (96, 78, 18), (58, 84, 16)):
        c.solid(f"M{x - r} {y}L{x - r / 3} {y - r}L{x + r} {y - r / 2}L{x + r / 2} {y + r * 0.7}Z", "#2c2826", outline=3)
        c.line(f"M{x - r / 3} {y - r + 4}l{r / 2} 3", STEEL, 2.5, 0.7)


@picture("rooms/l_1/pigment.svg", 150, 110)
def pigment(c):
    """A shell of ground black pigment, ready to rub on stone."""
    c.shadow(75, 96, 60, 8)
    c.solid("M12 50Q20 100 75 100Q130 100 138 50Z", "#e9d7b8", 6)
    c.line("M40 58L54 94M75 58V98M110 58L96 94", dark("#e9d7b8", 0.3), 3)
    c.solid(ellipse(75, 50, 63, 16), "#e9d7b8", 4, 3)
    c.fill(ellipse(75, 50, 50, 10), "#141213")


def mortar(c, filling):
    c.shadow(110, 128, 96, 9)
    c.solid("M14 50Q22 130 110 128Q198 130 206 50Z", "#4f4a48", 7)
    c.solid(ellipse(110, 50, 96, 22), "#625c59", 4, 3)
    c.fill(ellipse(110, 52, 76, 14), "#151314" if filling == "powder" else "#35302e")
    if filling == "charcoal":
        for x in (84, 112, 138):
            c.solid(f"M{x - 10} 50l6-12l14 4l-4 12z", "#2a2624", outline=2)
    with c.at(150, 24, 30):
        c.solid("M-10-60Q0-66 10-60L12 20Q16 34 0 40Q-16 34-12 20Z", "#6a6461", 5, 3)


picture("rooms/l_1/mortar_empty.svg", 220, 150, filling=None)(mortar)
picture("rooms/l_1/mortar.svg", 220, 150, filling="charcoal")(mortar)
picture("rooms/l_1/mortar_ground.svg", 220, 150, filling="powder")(mortar)


def stele(c, inked):
    """A round-topped stele cut with four columns of signs over four rods, as the counting frame
    has; its signs show in their colours only once it is inked."""
    c.cast("M20 420V110A130 100 0 0 1 280 110V420Z", 10)
    c.solid("M20 420V110A130 100 0 0 1 280 110V420Z", light(wing_l.SANDSTONE, 0.1), 8)
    wing_l.winged_sun(c, 150, 70, 100)
    if inked:
        c.fill("M40 400V118A110 84 0 0 1 260 118V400Z", "#1a1718", 0.18)
    for k, column in enumerate(GRID):
        x = 72 + 52 * k
        c.line(f"M{x} 136V392", INK if inked else dark(wing_l.SANDSTONE, 0.35), 4, 0.6)
        for row, sign in enumerate(column):
            y = 160 + row * 72
            if inked:
                c.symbol(sign, x, y, 40, COLOURS[sign], 2)
            else:
                # Cut but not yet inked: barely to be told from the stone.
                with c.at(x, y, scale=0.4):
                    c.fill(SYMBOLS[sign], dark(wing_l.SANDSTONE, 0.04), 0.14)
    c.line("M40 396H260", dark(wing_l.SANDSTONE, 0.35), 4, 0.7)


picture("rooms/l_1/stele.svg", 300, 430, inked=False)(stele)
picture("rooms/l_1/stele_inked.svg", 300, 430, inked=True)(stele)


def counting_frame(c, solved):
    """A small counting frame on a stand, the signs on its rods, its beads low or set."""
    c.shadow(130, 292, 110, 10)
    c.solid("M50 290L80 200H180L210 290Z", wing_l.TOMB_OCHRE, 5)
    c.solid(rect(20, 20, 220, 190, 10), "#8c5430", 7)
    c.solid(rect(40, 54, 180, 144, 6), dark("#8c5430", 0.45), 3, 3, sunken=True)
    for k, sign in enumerate(RODS):
        x = 62 + 45 * k
        c.solid(circle(x, 36, 13), CREAM, outline=2.5)
        c.symbol(sign, x, 36, 18, COLOURS[sign])
        c.line(f"M{x} 56V196", SILVER, 4)
        step = GOALS[k] if solved else 0
        c.solid(ellipse(x, 180 - step * 36, 14, 10), RED, outline=2.5)


picture("rooms/l_1/counting.svg", 260, 300, solved=False)(counting_frame)
picture("rooms/l_1/counting_set.svg", 260, 300, solved=True)(counting_frame)


@picture("rooms/l_1/legend.svg", 260, 540)
def legend(c):
    """The papyrus beside the frame: a rod with its bead, and beside it a column of the stele's
    with the rod's sign, cut at the height where the bead stands."""
    c.shadow(130, 530, 110, 10)
    c.solid("M20 14H240Q226 270 240 526H20Q34 270 20 14Z", "#e9d59c", 6)
    c.line("M40 40H220M40 500H220", wing_l.TOMB_RED, 5)
    # Signs that no rod carries, so that neither example is read as a rod's answer.
    for row, (sign, step) in enumerate((("drop", 2), ("heart", 1))):
        y = 150 + row * 220
        c.solid(circle(70, y - 100, 18), CREAM, outline=2.5)
        c.symbol(sign, 70, y - 100, 26, COLOURS[sign])
        c.line(f"M70 {y - 86}V{y + 90}", IRON, 6)
        for s in range(4):
            c.line(f"M54 {y + 70 - 46 * s}H86", INK, 3)
        c.solid(ellipse(70, y + 70 - 46 * step, 24, 14), RED, 3)
        c.line(f"M176 {y - 92}V{y + 92}", dark("#e9d59c", 0.35), 4)
        others = iter(name for name in ("drop", "heart", "crown", "bell") if name != sign)
        for s in range(4):
            if s == step:
                c.symbol(sign, 176, y + 70 - 46 * s, 44, COLOURS[sign], 2)
            else:
                c.symbol(next(others), 176, y + 70 - 46 * s, 36, dark("#e9d59c", 0.35))
        c.line(f"M96 {y + 70 - 46 * step}H148", INK, 4, 0.8)


@picture("rooms/l_1/rod_signs.svg", 680, 80)
def rod_signs(c):
    """Painted discs over the rods of the counting frame, as the close-up shows it."""
    for k, sign in enumerate(RODS):
        x = 100 + 160 * k
        c.solid(circle(x, 40, 30), CREAM, outline=3)
        c.symbol(sign, x, 40, 42, COLOURS[sign], 2)


def slab(c, open_):
    """The false door's slab, shut, or raised to show the niche behind with the key in it."""
    if open_:
        c.solid(rect(10, 10, 260, 340, 4), "#2a1d18", 4, 3, sunken=True)
        c.glow(140, 240, 110, 90, wing_l.TORCHLIGHT, 0.3)
        c.solid(rect(10, 10, 260, 46, 4), dark(wing_l.SANDSTONE, 0.1), 5)
    else:
        c.solid(rect(10, 10, 260, 340, 4), light(wing_l.SANDSTONE, 0.04), 6)
        # Carved as a false door is: jambs stepping in to a narrow doorway under its drum, and no
        # sign of the ones the counting frame asks about.
        for k in range(3):
            inset = 34 + 26 * k
            c.line(rect(inset, inset + 10, 280 - 2 * inset, 330 - inset - 10 - inset // 2, 3),
                   dark(wing_l.SANDSTONE, 0.25 + 0.05 * k), 4)
        c.solid(rect(104, 120, 72, 18, 8), dark(wing_l.SANDSTONE, 0.2), 3, 2)


picture("rooms/l_1/slab.svg", 280, 360, open_=False)(slab)
picture("rooms/l_1/slab_open.svg", 280, 360, open_=True)(slab)


@picture("rooms/l_1/key_scarab.svg", 200, 120)
def key_scarab(c):
    """A bronze key whose bow is a scarab."""
    c.tube("M70 60H180", dark(BRASS, 0.1), 14, 3)
    c.solid("M150 60V94H166V80H176V60Z", dark(BRASS, 0.1), 3, 3)
    c.solid(ellipse(50, 60, 40, 48), wing_l.LAPIS, 6)
    c.line("M50 16V104M14 60Q50 44 86 60", INK, 3)
    c.solid(ellipse(50, 16, 16, 10), dark(wing_l.LAPIS, 0.3), 3, 3)
    c.shine(arc(40, 50, 24, 200, 250), 4, 0.7)


@picture("rooms/l_1/sarcophagus.svg", 480, 200)
def sarcophagus(c):
    """A painted coffin lying on the floor, its face to the left."""
    c.shadow(240, 186, 230, 14)
    c.solid("M20 100Q24 40 90 30H420Q460 40 462 100Q460 160 420 170H90Q24 160 20 100Z", wing_l.TOMB_OCHRE, 10)
    c.solid("M40 100Q42 56 96 50H140V150H96Q42 144 40 100Z", GOLD, 4, 3)
    c.fill(circle(80, 86, 6), INK)
    c.line("M60 120Q80 132 100 120", INK, 3)
    for k, colour in enumerate((wing_l.LAPIS, wing_l.TOMB_RED, GREEN, wing_l.LAPIS, wing_l.TOMB_RED)):
        c.fill(rect(170 + 50 * k, 46, 30, 116, 4), colour, 0.85)
    c.line("M150 100H450", INK, 3, 0.5)


@picture("rooms/l_1/cat.svg", 160, 260)
def cat(c):
    """A seated cat of black stone with a gold earring."""
    c.shadow(80, 248, 56, 8)
    c.solid("M40 240Q30 150 56 110L50 60L66 80H94L110 60L104 110Q130 150 120 240Z", "#2f2b30", 7)
    c.fill(circle(70, 96, 4), wing_l.TOMB_OCHRE)
    c.fill(circle(92, 96, 4), wing_l.TOMB_OCHRE)
    c.line("M120 240Q150 230 140 200", "#2f2b30", 10)
    c.solid(circle(104, 118, 7), GOLD, outline=2)
