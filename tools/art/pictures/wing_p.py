"""The games room: green baize above dark panelling, a chequered parquet, brass score boards and
the green-shaded billiard lamps, with its door and the furniture that its rooms share."""

from kit import *
from pictures import doors
from pictures import wings
from pictures.wings import FLOOR, WIDTH, block, fade, moulding, stamp

BAIZE, PANEL, PARQUET_PALE, PARQUET_DEEP = "#2f6b45", "#4a2c22", "#c9955a", "#6f4128"
SHADE, CLOTH, CUSHION = "#2e7a4e", "#2d8450", "#1f5c38"
LAMP_LIGHT = "#fff0c2"
DADO = 600  # the top of the panelling, in pixels


def baize(c, bottom=DADO):
    """Wall cloth stretched between brass studs, with its nap catching the light in broad bands."""
    c.fill(rect(0, 0, WIDTH, bottom), c.linear(0, 0, 0, bottom, dark(BAIZE, 0.2), BAIZE, light(BAIZE, 0.05)))
    for x in range(0, WIDTH, 300):
        c.fill(rect(x + 40, 0, 120, bottom), light(BAIZE, 0.08), 0.25)
    studs = [(x, y) for x in range(0, WIDTH + 1, 300) for y in range(150, bottom - 20, 60)]
    studs += [(x, 130) for x in range(0, WIDTH, 50)] + [(x, bottom - 24) for x in range(0, WIDTH, 50)]
    c.fill(stamp("a5 5 0 1 0 10 0a5 5 0 1 0-10 0z", studs), BRASS, 0.9)
    c.line(stamp("a5 5 0 1 0 10 0a5 5 0 1 0-10 0z", studs), dark(BRASS, 0.5), 1.5, 0.8)


def cornice(c):
    """The dark cornice under the ceiling, with a brass picture rail below it."""
    c.fill(rect(0, 0, WIDTH, 40), dark(PANEL, 0.35))
    moulding(c, 40, PANEL, 34, 16, 24)
    c.fill(rect(0, 114, WIDTH, 8), BRASS)
    c.line(f"M0 114H{WIDTH}M0 122H{WIDTH}", dark(BRASS, 0.5), 2)


def panelling(c, top=DADO):
    """Tall dark panels with a brass line inlaid about each."""
    wings.wainscot(c, top, PANEL, 250, dark(BRASS, 0.1))


def parquet(c):
    """Squares of pale and deep wood, laid on the slant of the floor."""
    wings.chequer(c, PARQUET_PALE, PARQUET_DEEP)


def skin(c):
    baize(c)
    cornice(c)
    panelling(c)
    parquet(c)
    fade(c, 122, 330, 0.25)
    for x in (600, 1500, 2400):
        c.glow(x, 420, 420, 300, LAMP_LIGHT, 0.12)


def score_rows(c, x, y, rows, width=240):
    """A brass score board's wires, each with its beads slid to a count."""
    for i, count in enumerate(rows):
        v = y + i * 40
        c.line(f"M{x} {v}H{x + width}", dark(BRASS, 0.45), 4)
        for j in range(10):
            u = x + 14 + j * 16 + (width - 180 if j >= count else 0)
            c.solid(circle(u, v, 7), EBONY if j % 5 < 4 else CREAM, outline=2)


@doors.frame("games")
def games_frame(c):
    """Dark panelled jambs under a pediment, with crossed cues and a ball on the crest."""
    c.shadow(244, 744, 232, 14)
    c.cast(rect(28, 70, 424, 670), 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(PANEL, 0.2))
    for x in (28, 400):
        c.solid(rect(x, 116, 52, 624), PANEL, 8)
        c.line(f"M{x + 14} 150V690M{x + 38} 150V690", BRASS, 2.5, 0.8)
        c.solid(rect(x - 6, 680, 64, 64, 4), light(PANEL, 0.08), 8)
    c.solid(rect(20, 74, 440, 50, 4), PANEL, 7)
    c.line("M40 100H440", BRASS, 3)
    c.solid("M36 76L240 14L444 76Z", light(PANEL, 0.05), 6)
    c.tube("M170 64L310 20", PINE, 8, 2.5)
    c.tube("M310 64L170 20", PINE, 8, 2.5)
    c.solid(circle(240, 46, 17), RED, 4, 3)
    c.solid(circle(240, 46, 7), WHITE, outline=1.5)


@doors.leaf("games")
def games_leaf(c):
    """A dark panelled leaf whose two tall panels are lined with baize, each with a diamond."""
    c.solid(rect(0, 0, 320, 620), PANEL, 8)
    c.grain(8, 12, 304, 596, PANEL, True, 22, 0.25)
    for x in (34, 172):
        block(c, rect(x, 40, 114, 330, 4), dark(PANEL, 0.2), 6, True)
        c.solid(rect(x + 12, 52, 90, 306, 3), SHADE, 4, 2)
        c.symbol("diamond", x + 57, 205, 44, BRASS, 3)
        block(c, rect(x, 410, 114, 170, 4), dark(PANEL, 0.2), 6, True)
        c.solid(rect(x + 12, 422, 90, 146, 3), light(PANEL, 0.06), 4, 2)
    doors.ironmongery(c)


def lamp(c, x, shades=3, lit=True):
    """A billiard lamp: a brass bar on two chains, under it green shades that light the table."""
    if lit:
        c.fill(f"M{x - 60 - shades * 80} 190L{x - 180 - shades * 90} 520H{x + 180 + shades * 90}L{x + 60 + shades * 80} 190Z",
               LAMP_LIGHT, 0.14)
    for side in (-1, 1):
        c.line(f"M{x + side * shades * 50} 0L{x + side * shades * 60} 150", dark(BRASS, 0.4), 4)
        c.line(f"M{x + side * shades * 50} 0L{x + side * shades * 60} 150", BRASS, 2)
    c.solid(rect(x - shades * 80, 142, shades * 160, 20, 10), BRASS, 4, 3)
    for i in range(shades):
        u = x - (shades - 1) * 80 + i * 160
        c.line(f"M{u} 162V180", dark(BRASS, 0.3), 6)
        c.solid(f"M{u - 62} 240C{u - 56} 200 {u - 30} 180 {u} 180C{u + 30} 180 {u + 56} 200 {u + 62} 240Z", SHADE, 6, 3)
        c.line(f"M{u - 62} 240H{u + 62}", BRASS, 5)
        if lit:
            c.fill(ellipse(u, 244, 40, 8), LAMP_LIGHT, 0.9)


@picture("wings/p/lamp.svg", 600, 260)
def lamp_prop(c):
    lamp(c, 300, 3, False)


@picture("wings/p/table.svg", 980, 420)
def billiard_table(c):
    """A billiard table on turned legs, its cloth seen at a slant, with its six pockets."""
    c.shadow(490, 405, 470, 18)
    for x in (80, 300, 680, 900):
        c.solid(f"M{x - 26} 230H{x + 26}L{x + 16} 390H{x - 16}Z", MAHOGANY, 6, 3)
        c.solid(rect(x - 28, 380, 56, 22, 6), BRASS, 3, 2.5)
    c.solid("M40 110H940L970 230H10Z", dark(MAHOGANY, 0.1), 8)
    c.solid("M70 34H910L950 170H30Z", MAHOGANY, 6)
    c.solid("M96 50H884L916 156H64Z", CUSHION, 4, 3)
    c.fill("M118 60H862L890 146H90Z", c.linear(0, 60, 0, 146, CLOTH, light(CLOTH, 0.08)))
    c.line("M300 60L284 146", light(CLOTH, 0.25), 2, 0.6)
    for x, y in ((74, 40), (490, 38), (906, 40), (44, 162), (490, 166), (936, 162)):
        c.solid(ellipse(x, y, 20, 9), "#151210", outline=3)
    c.fill("M40 180H940L960 222H20Z", dark(MAHOGANY, 0.2), 0.5)
    for x in range(120, 900, 190):
        c.solid(circle(x, 200, 9), BRASS, outline=2)


@picture("wings/p/score_board.svg", 320, 260)
def score_board(c):
    """A brass-rimmed score board with three wires of beads, hung on the baize."""
    c.cast(rect(20, 20, 280, 220, 14), 8)
    c.solid(rect(20, 20, 280, 220, 14), dark(PANEL, 0.05), 7)
    c.line(rect(34, 34, 252, 192, 8), BRASS, 4)
    score_rows(c, 40, 80, (7, 3, 9))
    c.text("SCORE", 160, 200, 22, BRASS, 3)


@picture("wings/p/cue_rack.svg", 260, 520)
def cue_rack(c):
    """A wall rack of four cues, tips up, over a little shelf of chalk."""
    c.cast(rect(30, 20, 200, 480, 10), 8)
    c.solid(rect(30, 20, 200, 60, 10), PANEL, 6)
    c.solid(rect(30, 420, 200, 80, 10), PANEL, 6)
    for i, x in enumerate(range(62, 230, 45)):
        c.tube(f"M{x} 40L{x + 4} 470", PINE, 11, 2.5)
        c.tube(f"M{x + 3} 330L{x + 4} 470", EBONY, 13, 2.5)
        c.solid(rect(x - 6, 34, 12, 14, 3), BLUE, outline=2)
    c.solid(rect(40, 440, 44, 30, 4), BLUE, 3, 2.5)


@picture("wings/p/club_chair.svg", 400, 380)
def club_chair(c):
    """A buttoned green leather club chair."""
    c.shadow(200, 362, 180, 16)
    c.solid(rect(60, 30, 280, 230, 60), CUSHION, 8)
    for x, y in ((120, 90), (200, 80), (280, 90), (160, 150), (240, 150)):
        c.solid(circle(x, y, 6), dark(CUSHION, 0.4), outline=2)
    c.solid(rect(30, 180, 340, 130, 36), SHADE, 8)
    c.solid(rect(14, 140, 80, 190, 32), CUSHION, 6)
    c.solid(rect(306, 140, 80, 190, 32), CUSHION, 6)
    for x in (50, 350):
        c.solid(rect(x - 12, 320, 24, 44, 6), EBONY, 3, 3)
