"""The cistern, the last of the cellars: a potting bench under the window well with its pots, and
a drawer that the tended pots free; the cistern's arch over black water, with a parapet and an
iron shutter on a lever, whose rod lies behind the cask, through which binoculars see the far
wall; and a wall safe of four
wheels under a brass plate of four signs, holding the key.

Draw it with tools/art/draw.py rooms/r_5/ and commit both."""

from kit import *
from pictures import wing_r, wings

OAK_DARK = "#5e3d24"
TERRACOTTA = "#b8623e"
WATER = "#10181c"
# Over the safe's wheels, left to right: the order in which the far wall's digits are set.
SIGNS = ("moon", "star", "sun", "leaf")


@picture("rooms/r_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "r")
    wing_r.window_well(c, *wings.px(-7.6, 3.9), 280)
    # The cistern's arch in the middle bay, black water under it and the far wall lost in the dark.
    x, y = wings.px(0, 0.4)
    c.solid(f"M{x - 330} {y + 300}V{y - 60}A330 330 0 0 1 {x + 330} {y - 60}V{y + 300}Z", wing_r.STONES[4], 10)
    c.fill(f"M{x - 290} {y + 300}V{y - 60}A290 290 0 0 1 {x + 290} {y - 60}V{y + 300}Z",
           c.radial(x, y + 60, 320, "#2a2824", "#0d0c0b"))
    c.fill(rect(x - 290, y + 200, 580, 100), WATER)
    for k in range(5):
        c.line(f"M{x - 250 + k * 100} {y + 230 + (k % 2) * 20}q20 -6 40 0", "#40525a", 3, 0.6)
    # The safe's recess in the right pier.
    u, v = wings.px(4.4, 0.6)
    c.solid(rect(u - 120, v - 120, 240, 240, 10), "#1e1915", 5, 4, sunken=True)


def bench(c, tended):
    c.shadow(260, 330, 250, 10)
    c.solid(rect(10, 130, 500, 34, 6), OAK_DARK, 6, 3)
    for x in (40, 460):
        c.solid(rect(x - 14, 160, 28, 170, 4), OAK_DARK, 5, 3)
    c.solid(rect(60, 170, 400, 90, 6), dark(OAK_DARK, 0.1), 5, 3)
    if tended:
        c.fill(rect(80, 186, 360, 60, 4), "#1a120d")
    else:
        c.solid(circle(260, 216, 12), BRASS, 3, 2)
    for k, x in enumerate((120, 260, 400)):
        c.solid(f"M{x - 50} 60H{x + 50}L{x + 38} 130H{x - 38}Z", TERRACOTTA, 5, 3)
        c.solid(rect(x - 56, 52, 112, 18, 4), light(TERRACOTTA, 0.1), 4, 2)
        if tended:
            if k < 2:
                c.line(f"M{x} 56V10", "#4f7a3a", 5)
                c.solid(circle(x, 12, 14), ROSE if k == 0 else YELLOW, 3, 2)
            else:
                c.line(f"M{x} 56V34M{x} 40q-12 -6 -16 -16M{x} 40q12 -6 16 -16", "#6a9f4c", 4)
        elif k < 2:
            c.line(f"M{x - 10} 56L{x - 26} 30M{x + 6} 56L{x + 20} 36", "#8a7a5a", 4)


@picture("rooms/r_5/bench.svg", 520, 340)
def bench_dry(c):
    bench(c, False)


@picture("rooms/r_5/bench_tended.svg", 520, 340)
def bench_tended(c):
    bench(c, True)


@picture("rooms/r_5/binoculars.svg", 160, 110)
def binoculars(c):
    c.shadow(80, 100, 60, 6)
    for x in (46, 114):
        c.solid(rect(x - 26, 20, 52, 70, 14), "#2b2b30", 5, 3)
        c.solid(circle(x, 82, 22), "#3d3d44", 4, 2)
        c.fill(circle(x, 82, 13), "#7fa2b4")
    c.solid(rect(66, 34, 28, 20, 4), "#2b2b30", 3, 2)


def parapet(c, open_, looking=False):
    c.solid(rect(10, 60, 620, 90, 8), wing_r.STONES[2], 8)
    for x in range(10, 630, 124):
        c.line(f"M{x} 64V146", dark(wing_r.STONES[2], 0.3), 3, 0.7)
    # The iron shutter in the parapet, on its lever, and the slot it closes.
    if open_:
        c.fill(rect(250, 70, 140, 50, 6), "#0d0c0b")
        c.solid(rect(250, 20, 140, 40, 6), IRON, 4, 3)
    else:
        c.solid(rect(250, 70, 140, 50, 6), IRON, 4, 3)
        for x in (280, 320, 360):
            c.line(f"M{x} 78V112", dark(IRON, 0.4), 4)
    if looking:
        for x in (290, 350):
            c.solid(rect(x - 22, 40, 44, 50, 10), "#2b2b30", 4, 3)


@picture("rooms/r_5/parapet.svg", 640, 160)
def parapet_shut(c):
    parapet(c, False)


@picture("rooms/r_5/parapet_open.svg", 640, 160)
def parapet_open(c):
    parapet(c, True)


@picture("rooms/r_5/parapet_looking.svg", 640, 160)
def parapet_looking(c):
    parapet(c, True, True)


@picture("rooms/r_5/lever.svg", 120, 200)
def lever(c):
    c.solid(rect(36, 140, 48, 50, 8), IRON, 4, 3)
    c.tube("M60 160L60 30", IRON, 14)
    c.solid(circle(60, 28, 18), RED, 4, 2)


@picture("rooms/r_5/lever_socket.svg", 120, 200)
def lever_socket(c):
    """The shutter's lever with its rod gone: the iron block and the empty socket in it."""
    c.solid(rect(36, 140, 48, 50, 8), IRON, 4, 3)
    c.solid(rect(48, 124, 24, 24, 4), dark(IRON, 0.2), 3, 2.5)
    c.fill(circle(60, 130, 6), "#120e0c")


@picture("rooms/r_5/lever_rod.svg", 160, 160)
def lever_rod(c):
    """The lever's rod, with its red knob, knocked out of its socket."""
    c.shadow(80, 140, 60, 8)
    c.tube("M30 130L118 42", IRON, 14)
    c.solid(circle(120, 40, 18), RED, 4, 2)


@picture("rooms/r_5/lever_down.svg", 200, 200)
def lever_down(c):
    c.solid(rect(76, 140, 48, 50, 8), IRON, 4, 3)
    c.tube("M100 160L180 80", IRON, 14)
    c.solid(circle(180, 78, 18), RED, 4, 2)


def safe(c, open_):
    c.solid(rect(10, 10, 220, 220, 12), IRON, 8)
    if open_:
        c.fill(rect(30, 30, 180, 180, 8), "#120e0c")
        c.solid("M30 30L-4 46V214L30 210Z", light(IRON, 0.1), 5, 3)
    else:
        c.solid(rect(30, 30, 180, 180, 8), light(IRON, 0.08), 5, 3)
        c.solid(rect(46, 50, 148, 30, 6), BRASS, 3, 2)
        for k, sign in enumerate(SIGNS):
            c.symbol(sign, 64 + k * 37, 65, 20, dark(BRASS, 0.5))
        for k in range(4):
            c.solid(rect(50 + k * 37, 100, 28, 50, 6), "#2b2b30", 3, 2)
        c.solid(circle(120, 180, 16), BRASS, 3, 2)


@picture("rooms/r_5/safe.svg", 240, 240)
def safe_shut(c):
    safe(c, False)


@picture("rooms/r_5/safe_open.svg", 240, 240)
def safe_open(c):
    safe(c, True)


@picture("rooms/r_5/sign_plate.svg", 760, 130)
def sign_plate(c):
    c.solid(rect(6, 6, 748, 118, 14), BRASS, 6, 3)
    for k, sign in enumerate(SIGNS):
        c.symbol(sign, 380 + (k - 1.5) * 175, 65, 72, dark(BRASS, 0.55), 2)
    for x in (30, 730):
        c.screw(x, 65, 9)


@picture("rooms/r_5/casks.svg", 360, 300)
def casks(c):
    wing_r.cask_end(c, 180, 150, 120, "drop")
