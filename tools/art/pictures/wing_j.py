"""The guest bedrooms: sprigged blue-and-white paper over a white-painted dado, a striped rag rug
on bare boards, and morning light through muslin. The wing's door and its own furniture are drawn
here too.

Draw them with tools/art/draw.py props/door_guest props/guest and commit both."""

from kit import *
from pictures import doors
from pictures.wings import FLOOR, GLOOM, HEIGHT, WIDTH, floorboards, tones, ground, half_drop, moulding, pave, stamp, wainscot, lit_wall, fade

PAPER, SPRIG, DADO, BOARDS = "#eef1f3", "#4d72a6", "#f1ede2", "#c9a57c"
MUSLIN, MORNING = "#fbf8ef", "#fff4d8"
# The rag rug's bands, front to back, told apart by their stripes' breadth as well as colour.
RAGS = ("#4d72a6", "#efe6d2", "#d58f8f", "#efe6d2", "#8fae8a", "#efe6d2", "#4d72a6")
DADO_TOP = 680  # pixels; y = -0.6

# A sprig of three leaves and a flower, in relative commands for stamp().
SPRIG_MOTIF = ("m0 0q4-12 0-24m0 10q-10-4-12-12q10 0 12 12m0-6q10-4 12-12q-10 0-12 12"
               "m0-16a4 4 0 1 0 0.1 0z")
BUD = "m0-4a4 4 0 1 0 0.1 0z"


def paper(c, bottom=DADO_TOP):
    lit_wall(c, PAPER, bottom, 0.05)
    c.line("".join(f"M{x} 0V{bottom}" for x in range(0, WIDTH, 110)), SPRIG, 1.5, 0.12)
    c.fill(stamp(SPRIG_MOTIF, half_drop(150, bottom - 30, 110, 140)), SPRIG, 0.5)
    c.fill(stamp(BUD, half_drop(150, bottom - 30, 110, 140, 1)), SPRIG, 0.3)


def cornice(c):
    moulding(c, -10, DADO, 44)
    c.fill(rect(0, 34, WIDTH, 10), SPRIG, 0.55)
    moulding(c, 44, light(DADO, 0.3), 10, shadow=False)
    fade(c, 54, 200, 0.18)


def rag_rug(c, left=900, right=2100, near=0.2, far=0.72):
    """A rag rug laid across the boards, its bands running from wall to front."""
    bands = len(RAGS)
    step = (far - near) / bands
    pave(c, ((colour, [(left, near + i * step), (right, near + i * step), (right, near + (i + 1) * step), (left, near + (i + 1) * step)])
             for i, colour in enumerate(RAGS)), dark("#efe6d2", 0.5), 2)
    # Flecks of torn cloth across the cream bands, and a fringe at each end.
    flecks = [ground(c.random.uniform(left + 20, right - 20), near + (i + c.random.uniform(0.3, 0.7)) * step)
              for i in range(1, bands, 2) for _ in range(26)]
    c.line(stamp("h12", flecks), "#b07a80", 3, 0.5)
    for x in (left, right):
        ends = [ground(x + (-16 if x == left else 16), near + t * (far - near) / 24) for t in range(25)]
        c.line("".join(f"M{u} {v}h{-14 if x == left else 14}" for u, v in ends), dark("#efe6d2", 0.3), 3)


def morning_light(c):
    """Sun through muslin, falling from the upper left across the wall and the floor."""
    for x in (200, 1150, 2100):
        shaft = f"M{x} 0H{x + 420}L{x + 900} {HEIGHT}H{x + 360}Z"
        c.fill(shaft, c.linear(0, 0, 0, HEIGHT, (0, MORNING, 0.3), (1, MORNING, 0.05)))
    c.glow(1500, 1080, 700, 140, MORNING, 0.25)


def skin(c):
    paper(c)
    cornice(c)
    floorboards(c, BOARDS, 120)
    wainscot(c, DADO_TOP, DADO, 250)
    moulding(c, DADO_TOP - 6, light(SPRIG, 0.2), 8, shadow=False)
    rag_rug(c)
    morning_light(c)


# The door: a white-painted frame beaded in blue, under a little shelf, and a four-panel leaf.
@doors.frame("guest")
def guest_frame(c):
    wood = DADO
    c.shadow(244, 744, 232, 14)
    c.cast(rect(30, 60, 420, 680), 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(BOARDS, 0.2))
    for x in (30, 400):
        c.solid(rect(x, 112, 50, 628), wood, 8)
        c.line(f"M{x + 25} 140V700", SPRIG, 3, 0.8)
        c.solid(rect(x - 6, 670, 62, 74, 4), dark(wood, 0.06), 8)
    c.solid(rect(26, 76, 428, 40, 4), wood, 6)
    c.line("M60 96H420", SPRIG, 3, 0.8)
    c.solid("M6 44H474Q470 64 452 68H28Q10 64 6 44Z", light(wood, 0.08), 6)
    for x in range(60, 440, 60):
        with c.at(x, 96):
            c.fill(SPRIG_MOTIF, SPRIG, 0.7)


@doors.leaf("guest")
def guest_leaf(c):
    wood = "#e8edf0"
    c.solid(rect(0, 0, 320, 620), wood, 8)
    for y, height in ((34, 250), (316, 270)):
        for x in (34, 170):
            doors.raised_panel(c, doors.inset_rect(x, y, 116, height), wood)
            c.line(doors.inset_rect(x, y, 116, height)(26), SPRIG, 2.5, 0.6)
    # A china knob and a brass keyhole plate.
    for y in (90, 510):
        c.solid(rect(-1, y, 13, 54, 5), BRASS, 3, 3)
    c.cast(circle(290, 330, 20), 7)
    c.solid(circle(290, 330, 20), WHITE, 6, 3.5)
    c.fill(circle(290, 330, 8), SPRIG, 0.6)
    c.shine(arc(290, 330, 12, 190, 260), 4, 0.9)


@picture("props/guest_bed.svg", 760, 460)
def guest_bed(c):
    """A white iron bedstead made up with a blue-and-white patchwork quilt, seen from its side."""
    iron = "#f4f2ec"
    c.shadow(380, 446, 360, 16)
    # Head and foot rails with their knobs.
    for x, top in ((40, 40), (700, 150)):
        c.tube(f"M{x} 440V{top}", iron, 14, 3)
        c.solid(circle(x, top - 10, 16), BRASS, outline=3)
    c.tube("M40 120H110M40 200H110", iron, 10, 3)
    c.tube("M700 220H640", iron, 10, 3)
    # Mattress and quilt.
    c.solid(rect(54, 250, 640, 70, 18), WHITE, 5)
    quilt = "M60 238Q70 226 110 228H690Q712 230 712 262V372Q712 392 690 392H96Q60 392 60 360Z"
    c.solid(quilt, "#f5f3ee", 6)
    for row in range(3):
        for column in range(12):
            x, y = 100 + column * 50, 246 + row * 46
            if (row + column) % 2:
                c.fill(rect(x, y, 50, 46), SPRIG, 0.75)
            else:
                c.fill(f"M{x + 25} {y + 8}l14 15l-14 15l-14-15z", SPRIG, 0.45)
    c.line(quilt, INK, 4)
    # The pillow against the head rail.
    c.solid("M60 214Q54 170 100 172H200Q236 174 232 212Q230 244 200 246H96Q62 246 60 214Z", WHITE, 5)
    c.line("M86 196Q140 186 206 200", dark(WHITE, 0.12), 3)


@picture("props/guest_washstand.svg", 360, 420)
def guest_washstand(c):
    """A painted washstand with a marble top, a jug in its basin and a towel rail."""
    c.shadow(180, 410, 160, 12)
    c.solid(rect(40, 170, 280, 236, 8), DADO, 6)
    c.solid(rect(58, 196, 244, 84, 6), light(DADO, 0.1), 4, 3, sunken=True)
    c.solid(circle(180, 238, 8), BRASS, outline=2.5)
    for x in (56, 280):
        c.solid(rect(x, 300, 24, 106, 4), dark(DADO, 0.08), 4)
    c.solid(rect(28, 150, 304, 26, 6), "#e9e6e0", 5)
    c.line("M60 158q40 10 80 0t90 4", "#b8bcc4", 2, 0.7)
    c.solid("M80 150Q80 118 180 118Q280 118 280 150Z", WHITE, 4)
    c.fill("M98 134Q180 124 262 134", SPRIG, 0.5)
    c.solid("M148 130C130 80 150 54 160 40H200Q214 54 212 70C230 72 240 90 226 104Q216 114 206 110C210 118 212 124 212 130Z",
            WHITE, 5)
    c.line("M152 86Q180 76 208 86", SPRIG, 4, 0.7)
    c.tube("M40 300H10V230", dark(DADO, 0.2), 8, 3)
    c.solid("M4 236H40V330Q22 340 4 330Z", "#f6f1e4", outline=3)
    c.line("M10 300H36M10 310H36", SPRIG, 3, 0.8)


def slate(c, chalked):
    """A child's slate in a pine frame: five faint dots, or the house chalked through them."""
    c.solid(rect(10, 10, 170, 120, 8), OAK, 5)
    c.fill(rect(24, 24, 142, 92), "#3c4a4e")
    if chalked:
        c.line("M60 100V64L95 40L130 64V100Z", WHITE, 3, 0.85)
        c.line("M60 64H130M60 100H130", WHITE, 3, 0.85)
    else:
        c.fill("".join(circle(x, y, 3) for x, y in ((60, 100), (130, 100), (60, 64), (130, 64), (95, 40))), WHITE, 0.5)


picture("props/guest_slate.svg", 190, 140, chalked=False)(slate)
picture("props/guest_slate_drawn.svg", 190, 140, chalked=True)(slate)


# The wall and floor beyond the room's left edge, for a view panned to its end; the backdrop shows
# it flipped beyond the right edge. The boards keep the room's perspective past its edge, and the
# whole strip lies in the gloom that the room's own corners end in.
@picture("props/guest_beyond.svg", 600, HEIGHT)
def guest_beyond(c):
    paper(c)
    cornice(c)
    wainscot(c, DADO_TOP, DADO, 250)
    moulding(c, DADO_TOP - 6, light(SPRIG, 0.2), 8, shadow=False)
    with c.at(600, 0):
        for x in range(-600, 600, 120):
            joint = c.random.uniform(0.2, 0.85)
            for near, far in ((0, joint), (joint, 1.05)):
                corners = [ground(u, depth) for u, depth in ((x, near), (x + 120, near), (x + 120, far), (x, far))]
                c.flat(polyline(corners) + "Z", c.random.choice(tones(BOARDS)), 3, dark(BOARDS, 0.55))
    fade(c, FLOOR, FLOOR + 60, 0.38)
    fade(c, HEIGHT, HEIGHT - 110, 0.25)
    c.fill(rect(0, 0, 600, HEIGHT), GLOOM, 0.42)
