"""The trophy hall of the lodge: sleigh bells on a beam under a carved frieze, a window on the
lake, a chart of the boathouse's flags, an iron strongbox, three plaques of fish, and a tapestry
over a little door of knockers.

Draw it with tools/art/draw.py rooms/m_4/ and commit both."""

from kit import *
from pictures import puzzle_chimes as chimes
from pictures import wing_m, wings
from pictures.wing_m import BEAM, HIDE, LOG, PLANK, TARTAN_GREEN, TARTAN_NAVY

# The frieze carves the bells' tune on a staff whose lines it numbers as the ringers number their
# bells, from the left of the beam, the cracked one counted.
TUNE = ("star", "moon", "star", "sun", "heart")
# The boathouse's loft has three rows of four windows; it signals by hanging a flag in three of
# them, and the chart numbers every window. Read from the top, which is also from the left, the
# flagged windows' numbers are the strongbox's wheels.
LOFT = ((2, 8, 3, 6),
        (9, 4, 5, 1),
        (6, 3, 0, 7))
FLAGGED = ((0, 0), (1, 2), (2, 3))
# The fish on each plaque, left to right, and its length on the plaque's carved rule; the knockers'
# cards show a kind each, and each knocker takes as many knocks as its kind's fish is long.
PLAQUES = (("trout", 3), ("perch", 2), ("pike", 5))
KNOCKERS = ("perch", "pike", "trout")
LAKE, FAR_HILL = "#7fb0c8", "#6f8f7a"


@picture("rooms/m_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_m.skin(c)
    window(c, 1260, 260, 520)
    c.solid(rect(560, 250, 380, 36, 6), BEAM, 6, 3)  # the bell beam
    for x in (590, 910):
        c.solid(f"M{x - 16} 286h32v30q-10 40-40 44v-24q16-4 8-50z", dark(BEAM, 0.1), 4, 3)
    # Old trophies on the far wall.
    for x, y, scale in ((2260, 380, 0.9), (2700, 330, 1.1)):
        wing_m.antlers(c, x, y, scale)
    wings.lighting(c, wing_m.FIRELIGHT, 0.18)


# A gleam of daylight that crosses the window's panes when it is tapped; it stays within the glass.
@picture("rooms/m_4/glint.svg", 140, 380)
def glint(c):
    c.fill("M60 0h50L60 380H10Z", WHITE, 0.55)
    c.fill("M118 0h18L86 380H68Z", WHITE, 0.4)


def window(c, x, y, w):
    h = 400
    c.cast(rect(x - w / 2, y, w, h), 12)
    view(c, x - w / 2, y, w, h, 1)
    c.line(f"M{x} {y}V{y + h}M{x - w / 2} {y + h / 2}H{x + w / 2}", BEAM, 14)
    for side in (-1, 1):
        c.solid(rect(x + side * (w / 2 + 14) - 22, y - 30, 44, h + 60, 18), LOG, 6)
    c.solid(rect(x - w / 2 - 50, y - 52, w + 100, 44, 20), LOG, 6)
    c.solid(rect(x - w / 2 - 60, y + h + 8, w + 120, 36, 8), light(LOG, 0.08), 6)


def view(c, x, y, w, h, near):
    """The lake and its far shore, with the boathouse's flagpole; `near` magnifies it."""
    c.fill(rect(x, y, w, h), c.linear(0, y, 0, y + h, "#bcd6e4", "#eef2e6"))
    c.fill(f"M{x} {y + h * 0.55}Q{x + w * 0.3} {y + h * 0.38} {x + w * 0.6} {y + h * 0.5}T{x + w} {y + h * 0.45}V{y + h}H{x}Z", FAR_HILL)
    c.fill(rect(x, y + h * 0.62, w, h * 0.38), LAKE)
    c.line("".join(f"M{x + w * u:.0f} {y + h * v:.0f}h{w * 0.08:.0f}" for u, v in ((0.1, 0.72), (0.5, 0.8), (0.7, 0.7), (0.3, 0.9))), WHITE, 2, 0.6)
    bx, by = x + w * 0.66, y + h * 0.56
    s = near * 0.18 * w / 480
    c.solid(f"M{bx - 60 * s} {by}h{120 * s}v{-40 * s}l{-60 * s}{-30 * s}l{-60 * s}{30 * s}z", dark(PLANK, 0.2), 2, 1.5 * near)
    for row, col in FLAGGED:
        c.fill(rect(bx + (col * 26 - 46) * s, by + (row * 12 - 36) * s, 14 * s, 8 * s), RED, 0.8)


def loft(c, x, y, cell_w, cell_h, pane_w, pane_h, inside):
    """The loft's grid of windows, its top left cell at (x, y); `inside` draws each window's pane."""
    for row in range(len(LOFT)):
        for col in range(len(LOFT[0])):
            inside(row, col, x + cell_w * (col + 0.5), y + cell_h * (row + 0.5), pane_w, pane_h)


@picture("rooms/m_4/spyglass_view.svg", 1000, 600)
def spyglass_view(c):
    """The boathouse as the spyglass shows it, its three flags plain to see."""
    with c.at(500, 300):
        c.fill(circle(0, 0, 300), "#1a1410")
    # A near view of the far shore, drawn large and cut to the eyepiece's circle by hand.
    c.fill(circle(500, 300, 280), "#eef2e6")
    view_in_circle(c)
    c.line(circle(500, 300, 280), dark(BRASS, 0.2), 18)
    c.line(circle(500, 300, 292), INK, 4)


def view_in_circle(c):
    c.fill("M220 300Q360 200 500 260T780 250A280 280 0 0 1 780 300Z", FAR_HILL)
    c.fill("M228 380H772A280 280 0 0 1 228 380Z", LAKE)
    c.fill("M220 300L780 300L772 380H228Z", FAR_HILL)
    bx, by, w, h = 500, 392, 340, 172
    c.solid(f"M{bx - w / 2} {by}h{w}v{-h}l{-w / 2} -70l{-w / 2} 70z", dark(PLANK, 0.2), 4, 3)
    c.fill(rect(bx - w / 2 + 6, by - 10, w - 12, 10), dark(PLANK, 0.45))

    def window(row, col, x, y, pw, ph):
        c.solid(rect(x - pw / 2 - 4, y - ph / 2 - 4, pw + 8, ph + 8, 3), dark(PLANK, 0.45), 2, 2)
        if (row, col) in FLAGGED:
            c.fill(rect(x - pw / 2, y - ph / 2, pw, ph), "#1e140e")
            c.solid(f"M{x - pw / 2 + 2} {y - ph / 2 + 2}h{pw - 4}v{ph * 0.7}l{-(pw - 4) / 2} {ph * 0.25}l{-(pw - 4) / 2}{-ph * 0.25}z", RED, 2, 2)
            c.line(f"M{x} {y - ph / 2 + 4}V{y + ph * 0.38}M{x - pw * 0.32} {y - 2}H{x + pw * 0.32}", WHITE, 5)
        else:
            c.solid(rect(x - pw / 2, y - ph / 2, pw, ph, 2), light(PLANK, 0.05), 2, 1.5)
            c.line(f"M{x - pw / 2 + 3} {y - ph / 2 + 3}L{x + pw / 2 - 3} {y + ph / 2 - 3}M{x - pw / 2 + 3} {y + ph / 2 - 3}L{x + pw / 2 - 3} {y - ph / 2 + 3}",
                   dark(PLANK, 0.35), 3)

    loft(c, bx - w / 2 + 14, by - h + 8, (w - 28) / 4, (h - 22) / 3, 46, 32, window)


@picture("rooms/m_4/spyglass.svg", 200, 90)
def spyglass(c):
    c.shadow(100, 80, 80, 7)
    c.tube("M20 44H180", BRASS, 24, 3)
    c.tube("M20 44H70", dark(LEATHER, 0.1), 28, 3)
    c.line("M100 32V56M140 34V54", dark(BRASS, 0.4), 3)


@picture("rooms/m_4/spyglass_set.svg", 220, 300)
def spyglass_set(c):
    """The spyglass on its tripod, looking out of the window."""
    c.shadow(110, 290, 80, 8)
    c.tube("M110 110L50 290M110 110L170 290M110 110V290", dark(BEAM, 0.1), 8, 3)
    with c.at(110, 90, -12):
        c.tube("M-90 0H90", BRASS, 24, 3)
        c.tube("M-90 0H-40", dark(LEATHER, 0.1), 28, 3)


# The frieze's staff: the height of each bell's line, by its sign, from the top; and each bell's
# number, its place along the beam from the left.
STAFF = ("sun", "star", "moon", "heart")
BEAM_ORDER = ("star", "sun", "heart", "cracked", "moon")
ROMAN = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V"}


@picture("rooms/m_4/frieze.svg", 520, 180)
def frieze(c):
    """A carved board over the bells: at its left the number of a bell on each line of a staff,
    and along the staff the tune in plain notes, each on the line of its bell."""
    c.cast(rect(10, 10, 500, 160, 10), 8)
    c.solid(rect(10, 10, 500, 160, 10), BEAM, 6)
    c.solid(rect(26, 26, 468, 128, 6), light(BEAM, 0.15), 4, 3, sunken=True)
    rows = {mark: 45 + 30 * row for row, mark in enumerate(STAFF)}
    c.line("".join(f"M116 {y}H484" for y in rows.values()), dark(BEAM, 0.35), 3)
    c.line("M116 34V146", dark(BEAM, 0.45), 4)
    for mark, y in rows.items():
        c.text(ROMAN[BEAM_ORDER.index(mark) + 1], 72, y, 20, dark(BEAM, 0.75), 3.2)
    for i, mark in enumerate(TUNE):
        x = 164 + i * 72
        c.solid(ellipse(x, rows[mark], 17, 12.5), dark(BEAM, 0.75), outline=2)


@picture("rooms/m_4/frieze_big.svg", 1000, 346)
def frieze_big(c):
    with c.at(0, 0, scale=1.92):
        frieze(c)


@picture("rooms/m_4/bells.svg", 460, 200, rung=False)
@picture("rooms/m_4/bells_rung.svg", 460, 200, rung=True)
def bells(c, rung):
    """The sleigh bells hung along the beam; rung, they glow."""
    for i, mark in enumerate(BEAM_ORDER):
        x = 50 + i * 90
        c.line(f"M{x} 0V60", IRON, 4)
        colour = STONE if mark == "cracked" else BRASS
        if rung and mark != "cracked":
            c.glow(x, 110, 80, 90, GOLD, 0.95)
        c.solid(f"M{x} 60C{x + 40} 60 {x + 34} 130 {x + 42} 170H{x - 42}C{x - 34} 130 {x - 40} 60 {x} 60Z", colour, 5, 3)
        if mark != "cracked":
            c.symbol(mark, x, 120, 34, chimes.MARKS[mark], 2)
        else:
            c.line(f"M{x - 8} 70L{x + 4} 100L{x - 6} 130L{x + 6} 166", INK, 4)


@picture("rooms/m_4/note_blank.svg", 140, 100)
def note_blank(c):
    """A tune card left blank: the tune is carved elsewhere."""
    c.solid(rect(8, 8, 124, 84, 10), WHITE, 3, 3)
    c.text("?", 70, 50, 40, dark(PARCHMENT, 0.4), 5)


@picture("rooms/m_4/chart.svg", 280, 360)
def chart(c):
    """The boathouse's signal chart: its front drawn with a number in every loft window."""
    c.cast(rect(10, 10, 260, 340, 6), 10)
    c.solid(rect(10, 10, 260, 340, 6), BEAM, 8)
    c.solid(rect(30, 30, 220, 300, 4), PARCHMENT, 3, 3)
    ink = dark(PARCHMENT, 0.7)
    c.line("M44 300V126L140 60L236 126V300Z", ink, 4)
    c.line("M40 300H240", ink, 4)

    def window(row, col, x, y, pw, ph):
        c.line(rect(x - pw / 2, y - ph / 2, pw, ph, 3), ink, 2.5)
        c.text(str(LOFT[row][col]), x, y + 1, 26, ink, 3)

    loft(c, 50, 136, 45, 52, 36, 42, window)


@picture("rooms/m_4/chart_big.svg", 560, 720)
def chart_big(c):
    with c.at(0, 0, scale=2):
        chart(c)


@picture("rooms/m_4/strongbox.svg", 300, 260, open_=False)
@picture("rooms/m_4/strongbox_open.svg", 300, 260, open_=True)
def strongbox(c, open_):
    """An iron strongbox with three wheels in its front, on a little table."""
    c.shadow(150, 250, 130, 10)
    for x in (60, 240):
        c.solid(rect(x - 10, 150, 20, 100, 5), dark(PLANK, 0.2), 3, 3)
    c.solid(rect(20, 140, 260, 24, 5), PLANK, 4, 3)
    c.solid(rect(50, 50, 200, 92, 8), IRON, 6)
    if open_:
        c.solid("M50 50L70 8H230L250 50Z", dark(IRON, 0.2), 4, 3)
        c.fill(rect(64, 56, 172, 20), "#120c08")
    else:
        c.solid(rect(44, 40, 212, 24, 6), light(IRON, 0.1), 4, 3)
        for i in range(3):
            c.solid(rect(96 + i * 40, 80, 28, 42, 5), CREAM, 2, 2, sunken=True)
    for x, y in ((62, 130), (238, 130)):
        c.rivet(x, y, 6, STEEL)


@picture("rooms/m_4/crook.svg", 80, 300)
def crook(c):
    """A long stick with a hooked end, for the tapestry's cord."""
    c.shadow(40, 292, 20, 5)
    c.tube("M40 290V60Q40 20 20 20Q6 20 6 34", dark(LEATHER, 0.05), 10, 3)
    c.tube("M40 290V270", IRON, 12, 3)


# Each kind by its own outline, so that none is told from another by its colour alone: the pike
# long with a beak of a snout, the perch deep-bellied under a comb of spines, the trout speckled.
FISH_BODIES = {
    "pike": "M-52 0Q-44-9-20-10Q12-12 30-6L46-18V18L30 6Q12 12-20 10Q-44 9-52 0Z",
    "perch": "M-38 0Q-26-30 8-24L14-34L20-22Q28-16 30-8L44-20V20L30 8Q14 26-10 22Q-32 16-38 0Z",
    "trout": "M-40 0Q-10-22 24-10L40-22V22L24 10Q-10 22-40 0Z",
}
FISH_COLOURS = {"pike": "#8fa58a", "perch": "#b8a870", "trout": "#8aa0a8"}


def fish(c, kind, x, y, size=1.0):
    with c.at(x, y, scale=size):
        c.solid(FISH_BODIES[kind], FISH_COLOURS[kind], 3, 2.5)
        if kind == "perch":
            c.line("M-20-12V14M-6-16V18M8-16V16", dark(FISH_COLOURS[kind], 0.4), 3)
        if kind == "trout":
            for spot in ((-6, -5), (6, 2), (-16, 4), (14, -5)):
                c.fill(circle(*spot, 2.6), dark(FISH_COLOURS[kind], 0.5))
        eye = {"pike": -42, "perch": -28, "trout": -28}[kind]
        c.fill(circle(eye, -3, 3.5), INK)


# Each outline from the tip of its snout to the end of its tail.
FISH_SPANS = {"pike": (-52, 46), "perch": (-38, 44), "trout": (-40, 40)}
RULE_TOP, RULE_STEP = 44, 28


@picture("rooms/m_4/plaques.svg", 540, 220)
def plaques(c):
    """Three plaques of fish caught in the lake, left to right, each fish hung by its snout beside
    a rule carved with marks from I to V, its tail at the mark of its length."""
    for i, (kind, length) in enumerate(PLAQUES):
        x = 90 + i * 180
        c.cast(rect(x - 80, 20, 160, 180, 20), 8)
        c.solid(rect(x - 80, 20, 160, 180, 20), BEAM, 6)
        c.line(f"M{x - 34} {RULE_TOP}V{RULE_TOP + 5 * RULE_STEP}", BRASS, 4)
        for mark in range(1, 6):
            y = RULE_TOP + mark * RULE_STEP
            c.line(f"M{x - 34} {y}H{x - 14}", BRASS, 3)
            c.text(ROMAN[mark], x - 56, y, 15, light(BRASS, 0.2), 2.6, spacing=7)
        c.line(f"M{x - 40} {RULE_TOP}H{x + 60}", BRASS, 3)
        head, tail = FISH_SPANS[kind]
        scale = length * RULE_STEP / (tail - head)
        with c.at(x + 22, RULE_TOP - head * scale, 90, scale):
            fish(c, kind, 0, 0)


@picture("rooms/m_4/tally_1.svg", 140, 100, kind=KNOCKERS[0])
@picture("rooms/m_4/tally_2.svg", 140, 100, kind=KNOCKERS[1])
@picture("rooms/m_4/tally_3.svg", 140, 100, kind=KNOCKERS[2])
def tally(c, kind):
    """A knocker's card with its fish on it, and no count: the plaques keep the count."""
    c.solid(rect(8, 8, 124, 84, 10), WHITE, 3, 3)
    fish(c, kind, 70, 50, 1.15)


@picture("rooms/m_4/plaques_big.svg", 1000, 410)
def plaques_big(c):
    with c.at(0, 0, scale=1.85):
        plaques(c)


@picture("rooms/m_4/tapestry.svg", 340, 460, rolled=False)
@picture("rooms/m_4/tapestry_rolled.svg", 340, 460, rolled=True)
def tapestry(c, rolled):
    """A tartan hanging on a pole, with its cord looped high; lifted, it is rolled up to the pole."""
    c.tube("M10 24H330", dark(BEAM, 0.05), 14, 3)
    if rolled:
        c.tube("M30 56H310", wing_m.TARTAN_RED, 44, 4)
        c.line("M30 56H310", TARTAN_GREEN, 6, 0.6)
    else:
        c.cast(rect(30, 30, 280, 420), 10)
        wing_m.tartan(c, (30, 30, 280, 420))
        c.line(rect(30, 30, 280, 420, 4), INK, 4)
        c.line("".join(f"M{x} 450v8" for x in range(36, 310, 12)), wing_m.TARTAN_RED, 4)
    c.tube("M310 24q20 20 0 46", YELLOW, 4, 2)
    c.solid(circle(310, 72, 9), YELLOW, 2, 2)


@picture("rooms/m_4/knock_door.svg", 260, 330, open_=False)
@picture("rooms/m_4/knock_door_open.svg", 260, 330, open_=True)
def knock_door(c, open_):
    """A little door low in the wall with three brass knockers; open, it shows a niche."""
    c.cast(rect(20, 20, 220, 300, 10), 8)
    c.solid(rect(20, 20, 220, 300, 10), LOG, 6)
    if open_:
        c.fill(rect(40, 40, 180, 260, 6), "#1a100a")
        c.solid("M220 40L250 30V310L220 300Z", PLANK, 4, 3)
    else:
        for i in range(4):
            c.solid(rect(40 + i * 45, 40, 45, 260, 3), dark(PLANK, 0.05 * (i % 2)), 3, 2.5)
        for x in (70, 130, 190):
            c.tube(circle(x, 120, 16), BRASS, 6)
            c.solid(circle(x, 100, 8), dark(BRASS, 0.1), 2, 2)
