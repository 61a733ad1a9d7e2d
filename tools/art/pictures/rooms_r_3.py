"""The echo vault of the cellars: a bottle rack under a sacking tarp, whose sealed bottles show
which of the chest lid's squares take a stud, an iron-bound chest holding a lyre's tuning peg, a
lyre on its hook under a frieze where a cellarman painted its tune as the vault echoes it, end
first, beside a plaque that shows how an echo turns a tune round, a slab in the
right pier that the tune shakes loose from a niche of bronze spheres, and casks under the window.

Draw it with tools/art/draw.py rooms/r_3/ and commit both."""

from kit import *
from pictures import puzzle_sphere_rings, wing_r, wings

# The rack's bins, top row first: "C" a bottle under a brass crown seal, "B" one under a plain red
# seal with a bell, "." an empty bin. The crowns stand where the chest's squares take studs.
RACK = ("CB.C", ".CBB", "B.C.", "C.C.")
# The lyre's tune, by the signs carved over its strings. The frieze over it paints the tune's echo,
# the tune from its last note to its first, behind the plaque's mark of an echo.
TUNE = ("drop", "sun", "drop", "moon", "leaf", "star", "leaf", "bell")
ECHO = tuple(reversed(TUNE))
# Left to right over the lyre's strings, as on its board.
STRINGS = ("star", "bell", "sun", "leaf", "moon", "drop")
OAK_DARK = "#5e3d24"
SACKING = "#c4a878"
BOTTLE = "#2d4a2f"
SEAL_RED = "#8f2a24"
LIMESTONE = "#cfc4ad"
BRONZE = puzzle_sphere_rings.BRONZE
PAINT = "#7a3b2a"


@picture("rooms/r_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "r")
    wing_r.window_well(c, *wings.px(3.1, 3.9), 260)
    # The frieze: a painted band on the whitewash with the mark of an echo and the echoed tune's
    # eight signs.
    x, y = wings.px(-1.4, 3.35)
    c.fill(rect(x - 310, y - 42, 620, 84, 10), wing_r.WHITEWASH, 0.9)
    c.line(rect(x - 310, y - 42, 620, 84, 10), PAINT, 4, 0.8)
    echo_mark(c, x - 272, y, 1, PAINT)
    c.line(f"M{x - 238} {y - 30}V{y + 30}", PAINT, 3, 0.6)
    for k, sign in enumerate(ECHO):
        c.symbol(sign, x - 200 + k * 65, y, 46, PAINT, 0)
    for k in range(7):
        c.fill(circle(x - 167 + k * 65, y + 28, 3), PAINT, 0.6)
    # The plaque on the pier: a tune played on the lyre comes back from the vault end first.
    u, v = wings.px(-5.0, 1.55)
    plaque = rect(u - 78, v - 70, 156, 140, 8)
    c.cast(plaque, 6)
    c.solid(plaque, LIMESTONE, 5, 3)
    lyre_mark(c, u - 52, v - 34, PAINT)
    echo_mark(c, u - 52, v + 34, 0.8, PAINT)
    for row, signs in ((-34, ("circle", "square", "triangle")), (34, ("triangle", "square", "circle"))):
        for k, sign in enumerate(signs):
            c.symbol(sign, u - 8 + k * 34, v + row, 26, PAINT, 0)
    c.line(f"M{u - 70} {v}H{u + 70}", PAINT, 2.5, 0.6)
    # The lyre's hook, driven into the stone.
    u, v = wings.px(-1.4, 2.55)
    c.tube(f"M{u} {v - 30}V{v}Q{u} {v + 24} {u + 20} {v + 16}", wing_r.HOOP, 10, 3)
    # The niche in the right pier, dark behind its slab.
    u, v = wings.px(4.5, 0.45)
    c.solid(arch(u - 120, v - 150, 240, 300), "#1e1915", 6, 4, sunken=True)
    c.fill(ellipse(u, v + 140, 100, 14), "#000000", 0.3)


def echo_mark(c, x, y, scale, colour):
    """The mark of an echo: a sound's rings coming back off a wall."""
    with c.at(x, y, scale=scale):
        c.line("M10 -26V26", colour, 5)
        for r in (10, 20, 30):
            c.line(f"M{10 - r * 0.7:.1f} {-r * 0.7:.1f}A{r} {r} 0 0 0 {10 - r * 0.7:.1f} {r * 0.7:.1f}", colour, 3.5)


def lyre_mark(c, x, y, colour):
    """A little lyre, for a tune as it is played."""
    with c.at(x, y):
        c.line("M-12 18Q-20 -4 -12 -20M12 18Q20 -4 12 -20M-12 -12H12M-14 18H14", colour, 4)
        c.line("M-5 -12V18M0 -12V18M5 -12V18", colour, 2)


def arch(x, y, w, h):
    r = w / 2
    return f"M{x} {y + h}V{y + r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h}Z"


@picture("rooms/r_3/rack.svg", 460, 460)
def rack(c):
    c.shadow(230, 452, 220, 10)
    c.solid(rect(10, 10, 440, 430, 8), OAK_DARK, 8)
    c.fill(rect(24, 24, 412, 402), "#1c1512")
    for j, row in enumerate(RACK):
        for i, kind in enumerate(row):
            x, y = 20 + i * 105 + 52, 20 + j * 103 + 52
            if kind == ".":
                c.fill(circle(x, y, 28), "#120d0b", 0.8)
                continue
            c.solid(circle(x, y, 38), BOTTLE, 4, 3)
            c.fill(circle(x - 14, y - 14, 8), "#a9c9a0", 0.5)
            if kind == "C":
                c.solid(circle(x, y, 22), BRASS, 3, 2)
                c.symbol("crown", x, y, 28, dark(BRASS, 0.5))
            else:
                c.solid(circle(x, y, 20), SEAL_RED, 3, 2)
                c.symbol("bell", x, y, 22, light(SEAL_RED, 0.35))
    for k in range(5):
        c.line(f"M{20 + k * 105} 16V434", OAK_DARK, 10)
        c.line(f"M16 {20 + k * 103}H444", OAK_DARK, 10)


@picture("rooms/r_3/tarp.svg", 520, 500)
def tarp(c):
    c.shadow(260, 490, 240, 10, 0.3)
    c.solid("M20 30Q260 -10 500 30Q520 260 490 470Q380 500 260 480Q140 500 30 470Q0 260 20 30Z", SACKING, 8)
    for x in (110, 200, 300, 400):
        c.line(f"M{x} 40Q{x + 20} 250 {x - 10} 470", dark(SACKING, 0.2), 4, 0.6)
    c.line("M40 140Q260 170 480 140", dark(SACKING, 0.25), 3, 0.5)
    # A corner turned up, showing a bottle's neck under it: the tarp can be pulled away.
    c.solid("M430 470Q470 400 500 380L490 470Z", dark(SACKING, 0.15), 4, 3)
    c.fill(circle(470, 440, 16), BOTTLE)


@picture("rooms/r_3/tarp_off.svg", 260, 200)
def tarp_off(c):
    c.shadow(130, 190, 120, 10, 0.3)
    c.solid("M20 180Q0 100 60 70Q120 20 180 60Q250 90 240 180Z", SACKING, 8)
    c.line("M60 100Q120 70 200 110M40 150Q130 120 220 150", dark(SACKING, 0.25), 4, 0.6)


def chest(c, open_):
    c.shadow(210, 330, 200, 12)
    c.solid(rect(20, 150, 380, 170, 10), OAK_DARK, 8)
    c.grain(30, 160, 360, 150, OAK_DARK)
    for x in (40, 360):
        c.solid(rect(x, 150, 20, 170, 4), wing_r.HOOP, 4, 3)
    if open_:
        c.fill(rect(36, 150, 348, 24, 4), "#1a120d")
        # The lid thrown back, its panel showing the studs that opened it.
        c.solid("M20 150L50 10H370L400 150Z", dark(OAK_DARK, 0.1), 6, 3)
        lid(c, 210, 80, 0.62, RACK)
    else:
        c.solid(rect(10, 70, 400, 90, 14), light(OAK_DARK, 0.08), 6, 3)
        lid(c, 210, 115, 0.42, None)
    c.solid(rect(192, 150, 36, 40, 4), BRASS, 3, 2)


def lid(c, x, y, scale, studs):
    """The lid's panel: its crown and the four rows of squares; with `studs`, those set."""
    with c.at(x, y, scale=scale):
        c.solid(rect(-260, -100, 520, 200, 10), LIMESTONE, 4, 3)
        c.symbol("crown", -190, 0, 110, dark(LIMESTONE, 0.5))
        for j in range(4):
            for i in range(4):
                u, v = -80 + i * 80, -72 + j * 48
                c.line(rect(u - 20, v - 20, 40, 40, 4), dark(LIMESTONE, 0.35), 3)
                if studs and studs[j][i] == "C":
                    c.solid(rect(u - 16, v - 16, 32, 32, 5), IRON, 3, 2)


@picture("rooms/r_3/chest.svg", 420, 340)
def chest_shut(c):
    chest(c, False)


@picture("rooms/r_3/chest_open.svg", 420, 340)
def chest_open(c):
    chest(c, True)


@picture("rooms/r_3/peg.svg", 140, 140)
def peg(c):
    c.shadow(70, 128, 40, 6)
    with c.at(70, 70, 35):
        c.solid(rect(-10, -10, 20, 70, 6), OAK, 4, 3)
        c.solid("M-34 -50H34L26 -10H-26Z", OAK, 5, 3)
        c.line("M-20 -40H20", light(OAK, 0.3), 4, 0.6)


def lyre(c, strung, played=False):
    c.shadow(160, 420, 120, 8, 0.25)
    if played:
        c.glow(160, 220, 150, 190, wing_r.LANTERN, 0.45)
    c.tube("M80 380Q20 240 70 90Q90 40 60 20", WALNUT, 24)
    c.tube("M240 380Q300 240 250 90Q230 40 260 20", WALNUT, 24)
    c.solid(rect(40, 50, 240, 44, 14), OAK, 6, 3)
    for k, sign in enumerate(STRINGS):
        x = 85 + k * 30
        if strung or k != 3:
            c.solid(circle(x, 58, 9), dark(OAK, 0.3), 3, 2)
        c.symbol(sign, x, 80, 16, CREAM)
        end = 360 if strung or k != 3 else 250
        bend = "" if strung or k != 3 else f"Q{x + 24} 300 {x + 10} 300"
        c.line(f"M{x} 94V{end}{bend}", "#e8d6a6", 3)
    c.solid("M50 360Q160 330 270 360Q280 420 160 426Q40 420 50 360Z", WALNUT, 8)
    c.fill(circle(160, 388, 14), "#140e0b")


@picture("rooms/r_3/lyre_slack.svg", 320, 440)
def lyre_slack(c):
    lyre(c, False)


@picture("rooms/r_3/lyre.svg", 320, 440)
def lyre_strung(c):
    lyre(c, True)


@picture("rooms/r_3/lyre_played.svg", 320, 440)
def lyre_played(c):
    lyre(c, True, True)


@picture("rooms/r_3/slab.svg", 260, 320)
def slab(c):
    c.solid(arch(10, 10, 240, 300), wing_r.STONES[3], 8)
    c.line("M40 120Q130 140 220 110M30 230Q120 210 230 240", dark(wing_r.STONES[3], 0.3), 3, 0.6)
    # A hairline crack that the right note would shake wider.
    c.line("M130 20L120 80L140 130L126 190", dark(wing_r.STONES[3], 0.45), 3, 0.8)


def niche(c, opened):
    c.shadow(110, 250, 80, 8)
    c.solid("M60 260L76 200H144L160 260Z", puzzle_sphere_rings.STAND, 5, 3)
    if opened:
        c.glow(110, 130, 100, 90, LAMPLIGHT, 0.6)
        c.solid("M20 130A80 80 0 0 1 104 50V130Z", BRONZE, 5)
        c.solid("M116 130V50A80 80 0 0 1 200 130Z", BRONZE, 5)
        c.solid("M26 140H194Q186 210 110 214Q34 210 26 140Z", dark(BRONZE, 0.15), 5)
        c.fill(ellipse(110, 142, 80, 14), "#2a1d12")
    else:
        c.solid(circle(110, 126, 84), BRONZE, 6)
        for y in (80, 126, 172):
            c.solid(rect(46, y - 14, 128, 28, 12), dark(BRONZE, 0.15), 3, 2)
        c.shine("M56 70Q76 46 104 42", 6, 0.35)


@picture("rooms/r_3/niche.svg", 220, 270)
def niche_shut(c):
    niche(c, False)


@picture("rooms/r_3/niche_open.svg", 220, 270)
def niche_open(c):
    niche(c, True)


@picture("rooms/r_3/casks.svg", 520, 340)
def casks(c):
    wing_r.cask_end(c, 130, 170, 110, "heart")
    wing_r.cask_end(c, 380, 180, 120, "sun")
