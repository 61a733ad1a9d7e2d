"""The schoolroom: a roller map and a clock on its walls; the pupil's desk with its lifting lid;
the toy-train box that winds up and holds the railway tiles, and the framed railway picture that
shows how they lie; the upright toy piano, its music, and the music box under its lid; a globe,
an abacus and the teacher's bell."""

from kit import *
from pictures import wings
from pictures.puzzle_line_tiles import engine, track
from pictures.wing_n import CRAYON, MINT, PRIMROSE, SKIRTING, animal

# The railway as it must lie, by rows from the top: each tile's kind and its angle, counterclockwise.
RAILWAY = (("end", 0), ("corner", 270), ("end", 270),
           ("corner", 0), ("tee", 180), ("tee", 270),
           ("corner", 90), ("end", 180), ("end", 90))
# The music box's three notes, by their places on the stave: G, D and E.
BOX_NOTES = (2.2, 1.75, 1.9)


@picture("rooms/n_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "n")
    # A roller map of the world, pulled down.
    x, y = wings.px(4.3, 3.6)
    c.solid(rect(x - 230, y - 20, 460, 30, 12), OAK, 4)
    c.cast(rect(x - 210, y + 10, 420, 300, 4), 10)
    c.solid(rect(x - 210, y + 10, 420, 300, 4), light(SKY, 0.3), 4)
    for blob in ("M-150 60q40-40 90-10q20 50-30 80q-50 10-60-70z", "M20 40q60-30 110 10q10 60-40 90q-40-30-70-100z",
                 "M-60 180q30-20 60 10q-10 40-40 50q-30-20-20-60z", "M100 190q40 0 50 40q-30 30-60 0z"):
        with c.at(x, y):
            c.solid(blob, GREEN, 3, 3)
    c.line(f"M{x - 200} {y + 160}H{x + 200}", dark(SKY, 0.2), 2, 0.6)
    c.solid(rect(x - 12, y + 310, 24, 36, 6), OAK, 3, 3)
    # A school clock.
    cx, cy = wings.px(-1.6, 3.3)
    c.cast(circle(cx, cy, 70), 8)
    c.solid(circle(cx, cy, 70), OAK, 5)
    c.solid(circle(cx, cy, 56), CREAM, 3, 3)
    c.line("".join(polyline([polar(cx, cy, 44, a), polar(cx, cy, 52, a)]) for a in range(0, 360, 30)), INK, 3)
    c.line(f"M{cx} {cy}L{cx + 20} {cy - 30}M{cx} {cy}L{cx - 36} {cy + 8}", INK, 5)
    # Pegs with the pupils' satchels.
    for i, px_ in enumerate(range(2280, 2580, 140)):
        c.solid(circle(px_, 520, 12), OAK, 3, 3)
        c.tube(f"M{px_ - 30} 560Q{px_} 500 {px_ + 30} 560", dark(LEATHER, 0.2), 8, 3)
        c.solid(rect(px_ - 50, 560, 100, 110, 16), CRAYON[i], 4, 3)
        c.solid(rect(px_ - 50, 560, 100, 50, 14), dark(CRAYON[i], 0.2), 3, 3)


@picture("rooms/n_2/desk.svg", 400, 380)
@picture("rooms/n_2/desk_open.svg", 400, 380, opened=True)
def desk(c, opened=False):
    c.shadow(200, 366, 180, 12)
    for x in (50, 330):
        c.solid(rect(x, 200, 24, 160, 6), IRON, 4, 3)
    c.solid(rect(30, 180, 340, 40, 6), PINE, 5)
    if opened:
        c.solid("M30 150L40 20H360L370 150Z", light(PINE, 0.1), 5)
        c.grain(60, 36, 280, 100, PINE, spacing=20, opacity=0.3)
        c.solid(rect(30, 150, 340, 40, 4), dark(PINE, 0.5), 4, sunken=True)
    else:
        c.solid("M20 150L30 110H370L380 150Z", PINE, 5)
        c.solid(rect(20, 146, 360, 40, 6), light(PINE, 0.1), 5)
        c.solid(circle(320, 128, 12), SILVER, 3, 3)
        c.fill(circle(320, 128, 6), MIDNIGHT)
        c.solid(rect(180, 170, 40, 12, 4), BRASS, 3, 2)


def box_body(c):
    c.shadow(170, 236, 156, 10)
    c.solid(rect(20, 90, 300, 140, 12), "#6d8fc0", 6)
    c.solid(rect(40, 110, 260, 100, 8), light("#6d8fc0", 0.15), 4, 3)
    engine(c, 170, 160, 0.55, funnel=False)


@picture("rooms/n_2/train_box.svg", 340, 250)
def train_box(c):
    box_body(c)
    c.solid(rect(14, 60, 312, 40, 10), light("#6d8fc0", 0.1), 5)
    c.solid(circle(290, 160, 18), BRASS, 4, 3)
    c.fill(rect(286, 150, 8, 20, 3), INK)


def box_open(c, laid):
    c.solid("M20 90L40 8H300L320 90Z", dark("#6d8fc0", 0.2), 5)
    box_body(c)
    # The tiles lie in square cells, as in the framed picture, so that the laid track joins.
    c.solid(rect(124, 13, 92, 72, 4), dark(PINE, 0.3), 3, sunken=True)
    for i, (kind, angle) in enumerate(RAILWAY):
        col, row = i % 3, i // 3
        turn = -angle if laid else 90 * ((i * 7) % 4)
        with c.at(148 + col * 22, 27 + row * 22, turn, 22 / 140):
            with c.at(-70, -70):
                track(c, kind)


@picture("rooms/n_2/train_box_open.svg", 340, 250)
def train_box_open(c):
    box_open(c, False)


@picture("rooms/n_2/train_box_done.svg", 340, 250)
def train_box_done(c):
    box_open(c, True)


def railway(c, x, y, size):
    """The nine tiles as they must lie, `size` px each."""
    for i, (kind, angle) in enumerate(RAILWAY):
        col, row = i % 3, i // 3
        cx, cy = x + (col + 0.5) * size, y + (row + 0.5) * size
        c.fill(rect(cx - size / 2 + 2, cy - size / 2 + 2, size - 4, size - 4, 6), CREAM)
        with c.at(cx, cy, -angle, size / 140):
            with c.at(-70, -70):
                track(c, kind)


@picture("rooms/n_2/railway.svg", 280, 300)
def railway_picture(c):
    c.cast(rect(10, 10, 260, 280, 8), 10)
    c.solid(rect(10, 10, 260, 280, 8), dark(ROSE, 0.2), 6)
    c.solid(rect(30, 30, 220, 240, 4), light(PRIMROSE, 0.2), 3, 3, sunken=True)
    railway(c, 50, 60, 60)
    c.solid(rect(110, 240, 60, 20, 4), GOLD, 3, 2)


@picture("rooms/n_2/railway_big.svg", 700, 560)
def railway_big(c):
    c.solid(rect(10, 10, 680, 540, 14), dark(ROSE, 0.2), 8)
    c.solid(rect(40, 40, 620, 480, 8), light(PRIMROSE, 0.2), 4, 3, sunken=True)
    railway(c, 200, 70, 130)
    engine(c, 120, 440, 0.6, funnel=False)


@picture("rooms/n_2/train.svg", 150, 110)
def train(c):
    c.shadow(76, 100, 60, 8)
    c.solid(rect(20, 40, 110, 46, 8), RED, 4, 3)
    c.solid(rect(30, 10, 36, 34, 6), RED, 4, 3)
    c.solid(rect(96, 20, 16, 24, 4), IRON, 3, 3)
    for wx in (44, 104):
        c.solid(circle(wx, 88, 14), IRON, 3, 3)


@picture("rooms/n_2/music_sheet.svg", 150, 130)
def music_sheet(c):
    c.cast(rect(14, 10, 122, 110, 6), 8)
    c.solid(rect(14, 10, 122, 110, 6), CREAM, 4)
    c.line("".join(f"M26 {y}H124" for y in range(36, 96, 14)), dark(PARCHMENT, 0.5), 2)
    for x, y in ((44, 64), (66, 64), (88, 85), (110, 85)):
        c.fill(ellipse(x, y, 7, 5), INK)
        c.line(f"M{x + 6} {y}V{y - 28}", INK, 3)


@picture("rooms/n_2/piano.svg", 560, 520)
@picture("rooms/n_2/piano_open.svg", 560, 520, opened=True)
def piano(c, opened=False):
    c.shadow(280, 506, 250, 14)
    for x in (70, 470):
        c.solid(rect(x, 380, 24, 120, 6), dark(RED, 0.3), 4, 3)
    c.solid(rect(40, 120, 480, 280, 14), RED, 7)
    c.solid(rect(110, 140, 340, 110, 8), dark(RED, 0.25), 4, sunken=True)
    c.solid(rect(60, 290, 440, 24, 6), dark(RED, 0.15), 4, 3)
    for i in range(7):
        x = 100 + i * 52
        c.solid(rect(x, 316, 48, 70, 5), WHITE, 3, 2)
        c.fill(rect(x + 6, 360, 36, 18, 4), (RED, ORANGE, YELLOW, GREEN, TEAL, BLUE, PLUM)[i], 0.85)
    if opened:
        c.solid("M40 120L60 20H500L520 120Z", dark(RED, 0.5), 5, sunken=True)
        c.solid("M30 40L60 6H500L530 40Z", light(RED, 0.1), 5)
    else:
        c.solid(rect(30, 96, 500, 36, 10), light(RED, 0.1), 6)


@picture("rooms/n_2/piano_sheet.svg", 220, 120)
def piano_sheet(c):
    c.solid(rect(10, 10, 200, 100, 6), CREAM, 4, 3)
    c.line("".join(f"M24 {y}H196" for y in range(32, 96, 14)), dark(PARCHMENT, 0.5), 2)
    for x, y in ((40, 60), (64, 60), (88, 81), (112, 81), (136, 74), (160, 74), (184, 81)):
        c.fill(ellipse(x, y, 7, 5), INK)
        c.line(f"M{x + 6} {y}V{y - 26}", INK, 3)


def stave_notes(c, left, top, step, places, height=1.0):
    lines = [top + k * 30 * height for k in range(5)]
    c.line("".join(f"M{left - 30} {y:.0f}H{left + step * len(places) + 10}" for y in lines), dark(PARCHMENT, 0.55), 3)
    for i, place in enumerate(places):
        # The stave's bottom line is E (1.9), and each step of a note is half a line's gap.
        y = lines[4] - (place - 1.9) / 0.15 * 15 * height
        x = left + step * i + step / 2
        with c.at(x, y, -20):
            c.fill(ellipse(0, 0, 17 * height, 12 * height), INK)
        c.line(f"M{x + 15 * height:.0f} {y:.0f}v{-60 * height:.0f}", INK, 5)


@picture("rooms/n_2/music_box.svg", 200, 120)
@picture("rooms/n_2/music_box_open.svg", 200, 120, opened=True)
def music_box(c, opened=False):
    c.shadow(100, 112, 84, 8)
    if opened:
        c.solid("M20 50L30 4H170L180 50Z", dark(BRASS, 0.2), 4, 3)
    c.solid(rect(20, 44, 160, 64, 8), BRASS, 5, 3)
    for i in range(3):
        c.solid(rect(50 + i * 36, 58, 28, 36, 4), CREAM, 3, 2, sunken=True)


@picture("rooms/n_2/box_notes.svg", 560, 200)
def box_notes(c):
    c.solid(rect(8, 8, 544, 184, 16), CREAM, 4, 3)
    stave_notes(c, 80, 36, 150, BOX_NOTES)


@picture("rooms/n_2/globe.svg", 200, 260)
def globe(c):
    c.shadow(100, 246, 60, 8)
    c.solid("M60 240H140L120 210H80Z", OAK, 4, 3)
    c.tube("M100 210V190", BRASS, 10, 3)
    c.line(arc(100, 100, 90, 110, 300), BRASS, 8)
    c.solid(circle(100, 100, 76), SKY, 5, 4)
    for blob in ("M60 60q30-20 50 0q0 30-30 40q-30-10-20-40z", "M110 110q30-10 40 20q-20 30-40 10z"):
        c.solid(blob, GREEN, 3, 3)


@picture("rooms/n_2/abacus.svg", 300, 240)
def abacus(c):
    c.shadow(150, 228, 130, 8)
    for x in (30, 270):
        c.solid(rect(x - 10, 20, 20, 200, 6), OAK, 4, 3)
    c.solid(rect(20, 20, 260, 20, 6), OAK, 4, 3)
    c.solid(rect(20, 200, 260, 20, 6), OAK, 4, 3)
    for row in range(5):
        y = 62 + row * 30
        c.line(f"M40 {y}H260", dark(OAK, 0.3), 3)
        for i in range(10):
            x = 52 + i * 14 + (60 if i >= 5 + row % 3 else 0)
            c.solid(circle(x, y, 9), CRAYON[row % 4], outline=2)


@picture("rooms/n_2/bell.svg", 120, 170)
def bell(c):
    c.shadow(60, 158, 42, 7)
    c.tube("M60 10V54", dark(OAK, 0.2), 18, 4)
    c.solid("M24 146C24 96 30 62 60 60C90 62 96 96 96 146Z", BRASS, 5, 4)
    c.solid(rect(16, 138, 88, 14, 6), dark(BRASS, 0.1), 4, 3)
