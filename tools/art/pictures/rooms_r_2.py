"""The well room of the cellars: a stone well under an oak windlass that wants its crank, the
water trickling into it from a spout, sacks hung over the tool cabinet, whose latch is a box of
token tracks, a bottle rack whose bins under five brands hold the pawl lock's sizes, and the
iron casket that comes up in the bucket caked in mud, to be washed under the spout.

Draw it with tools/art/draw.py rooms/r_2/ and commit both."""

from kit import *
from pictures import wing_r, wings

# The brands over the rack's bins, and the bottles in each: the casket lock's sizes.
BINS = (("heart", 3), ("sun", 2), ("drop", 2), ("crown", 1), ("bell", 4))
STONE = "#8f877b"
OAK_DARK = "#5e3d24"
SACKING = "#c4a878"


@picture("rooms/r_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "r")
    wing_r.window_well(c, *wings.px(8.2, 3.9), 240)
    # The lead spout over the well, green with age, and the wet stain under it; the water that
    # trickles from it is the spout's own picture.
    x, y = wings.px(-2.5, 1.6)
    c.fill(ellipse(x + 40, y + 260, 60, 200), "#4a5a58", 0.25)
    c.tube(f"M{x - 120} {y - 30}H{x}Q{x + 30} {y - 30} {x + 30} {y}V{y + 20}", "#6f8079", 24, 3)
    # Pegs for the sacks over the cabinet.
    for u in (wings.px(-8.8, 2.2)[0], wings.px(-7.2, 2.2)[0]):
        c.solid(circle(u, wings.px(0, 2.2)[1], 10), OAK_DARK, 4, 3)


# The water trickling from the spout, drawn over the backdrop where the spout ends, so that a tap
# can set it splashing.
@picture("rooms/r_2/spout.svg", 100, 380)
def spout(c):
    x, y = 20, -22
    c.line(f"M{x + 30} {y + 22}C{x + 34} {y + 120} {x + 28} {y + 240} {x + 32} {y + 370}", "#2f5f78", 14, 0.9)
    c.line(f"M{x + 30} {y + 22}C{x + 34} {y + 120} {x + 28} {y + 240} {x + 32} {y + 370}", "#a8d4e6", 7, 0.95)
    for u, v in ((12, 150), (50, 210), (16, 290), (46, 330)):
        c.solid(ellipse(x + u, y + v, 5, 8), "#a8d4e6", outline=2)


@picture("rooms/r_2/sacks.svg", 360, 320)
def sacks(c):
    for x, tilt in ((100, -4), (250, 5)):
        with c.at(x, 20, tilt):
            c.shadow(0, 290, 80, 10, 0.25)
            c.solid("M-70 40Q-90 180 -76 280Q0 306 76 280Q90 180 70 40Q0 20 -70 40Z", SACKING, 8)
            c.tube("M-40 30Q0 10 40 30", dark(SACKING, 0.3), 10, 3)
            c.line("M-50 120q50 12 100 0M-58 200q58 14 116 0", dark(SACKING, 0.25), 3, 0.6)


@picture("rooms/r_2/sacks_aside.svg", 200, 320)
def sacks_aside(c):
    with c.at(100, 20, 3):
        c.shadow(0, 290, 80, 10, 0.25)
        c.solid("M-70 40Q-90 180 -76 280Q0 306 76 280Q90 180 70 40Q0 20 -70 40Z", SACKING, 8)
        c.solid("M-40 60Q-60 170 -48 270Q0 290 48 270Q60 170 40 60Z", dark(SACKING, 0.1), 4, 3)
        c.tube("M-40 30Q0 10 40 30", dark(SACKING, 0.3), 10, 3)


def cabinet(c, open_):
    c.shadow(150, 320, 140, 10)
    c.solid(rect(10, 10, 280, 300, 10), OAK_DARK, 8)
    if open_:
        c.fill(rect(30, 30, 240, 260, 6), "#1d1510")
        c.solid("M30 30L-4 40V300L30 290Z", dark(OAK_DARK, 0.1), 4, 3)
        c.line("M40 200H260", OAK_DARK, 8)
    else:
        c.solid(rect(30, 30, 240, 260, 6), light(OAK_DARK, 0.12), 5, 3)
        c.grain(40, 40, 220, 240, OAK_DARK, vertical=True)
        # The latch: a small yard of coloured tracks set into the door.
        c.solid(rect(90, 110, 120, 90, 8), "#cdbb94", 4, 3)
        for colour, y in ((RED, 130), (BLUE, 155), (GREEN, 180)):
            c.line(f"M104 {y}H196", colour, 6)


@picture("rooms/r_2/cabinet.svg", 300, 330)
def cabinet_shut(c):
    cabinet(c, False)


@picture("rooms/r_2/cabinet_open.svg", 300, 330)
def cabinet_open(c):
    cabinet(c, True)


def well(c, up):
    c.shadow(260, 500, 240, 20)
    # The windlass: two oak posts, the roller and its socket for a crank.
    for x in (60, 460):
        c.solid(rect(x - 18, 20, 36, 330, 6), OAK_DARK, 6)
    c.solid(rect(40, 70, 440, 40, 18), light(OAK_DARK, 0.1), 6)
    c.solid(circle(470, 90, 18), IRON, 4, 3)
    if up:
        c.tube("M470 90L520 90L520 150", IRON, 12, 3)
        c.solid(circle(520, 150, 12), OAK_DARK, 3, 3)
    rope_end = 250 if up else 330
    c.line(f"M260 110V{rope_end}", SACKING, 8)
    if up:
        # The bucket hangs out of the well; the casket in it is its own picture.
        c.solid("M200 250H320L306 340H214Z", OAK_DARK, 6)
        c.line("M204 270H316M210 316H310", wing_r.HOOP, 6)
    # The well's round stone curb.
    c.solid("M30 330Q260 290 490 330V480Q260 520 30 480Z", STONE, 10)
    c.fill("M50 332Q260 296 470 332Q260 360 50 332Z", "#1a1a1c")
    for k in range(6):
        x = 30 + k * 77
        c.line(f"M{x} {330 - 6 * (k % 2)}V{480 + 8 * (k % 2)}", dark(STONE, 0.35), 3, 0.7)
    c.line("M30 405Q260 440 490 405", dark(STONE, 0.35), 3, 0.7)


@picture("rooms/r_2/well.svg", 540, 520)
def well_down(c):
    well(c, False)


@picture("rooms/r_2/well_up.svg", 540, 520)
def well_up(c):
    well(c, True)


@picture("rooms/r_2/rack.svg", 520, 380)
def rack(c):
    c.shadow(260, 372, 250, 10)
    c.solid(rect(10, 10, 500, 350, 8), OAK_DARK, 8)
    for k, (mark, bottles) in enumerate(BINS):
        x = 20 + k * 96
        c.solid(rect(x + 8, 22, 80, 60, 6), light(OAK_DARK, 0.15), 4, 3)
        c.symbol(mark, x + 48, 52, 42, BRASS, 2)
        c.fill(rect(x + 8, 94, 80, 254, 4), "#1c1512")
        for b in range(bottles):
            y = 330 - b * 56
            c.solid(ellipse(x + 48, y, 36, 24), "#2d4a2f", 4, 3)
            c.fill(circle(x + 38, y - 8, 6), "#a9c9a0", 0.6)
    for k in range(6):
        c.line(f"M{20 + k * 96} 20V352", OAK_DARK, 10)


@picture("rooms/r_2/casket.svg", 120, 80)
def casket(c):
    c.solid(rect(8, 8, 104, 64, 8), IRON, 5, 3)
    c.solid(rect(44, 24, 32, 30, 4), BRASS, 3, 2)


@picture("rooms/r_2/casket_muddy.svg", 120, 80)
def casket_muddy(c):
    """The casket as the bucket brings it up, caked in the well's mud over its lock."""
    c.solid(rect(8, 8, 104, 64, 8), IRON, 5, 3)
    c.solid("M6 30Q20 10 44 18Q70 4 96 16Q116 22 112 46Q104 70 70 66Q40 76 18 64Q2 54 6 30Z", "#6b5434", 4, 3)
    c.fill(circle(34, 40, 7) + circle(76, 34, 9) + circle(60, 56, 5), "#4e3c24")


@picture("rooms/r_2/casket_open.svg", 120, 80)
def casket_open(c):
    c.solid(rect(8, 24, 104, 48, 8), IRON, 5, 3)
    c.fill(rect(16, 24, 88, 12, 3), "#1a1a1c")
    c.solid("M8 24L20 0H116L112 24Z", IRON, 4, 3)
