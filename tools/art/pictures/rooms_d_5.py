"""The drawing room: a gilt mirror over the console, a writing desk with a pocket watch, a safe.

Draw it with tools/art/draw.py rooms/d_5/ and commit both."""

from itertools import accumulate

from kit import *
from pictures import keypads, wings
from pictures.furniture import safe_lock
from pictures.prop_parts import board, flourish, recess, swung_door

# The clock that the mirror shows hangs behind the player: it reads 10:25, seen back to front.
HOUR, MINUTE = 10, 25
# The watch's inner lid engraves a way round the safe's knob: start at a sign, then turn so many
# hours one way and so many the other. The ring of signs on the wall gives the sign its hour, and
# the safe's knob is let go where the way starts and at each of its turns: 5, 9 and 2 o'clock.
RING = {12: "diamond", 1: "leaf", 2: "drop", 3: "moon", 4: "heart", 5: "crown", 6: "sun", 7: "bell",
        8: "triangle", 9: "star", 10: "square", 11: "cross"}
START, TURNS = "crown", (4, -7)
STOPS = tuple(accumulate(TURNS, lambda hour, turn: (hour + turn - 1) % 12 + 1,
                         initial={sign: hour for hour, sign in RING.items()}[START]))


@picture("rooms/d_5/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.parlour_skin(c)
    # Tall panels of silk between gilt pilasters frame the middle of the room.
    for x in range(800, 2300, 300):
        c.fill(rect(x + 20, 200, 260, 450, 6), dark(wings.CLARET, 0.15), 0.6)
        c.line(rect(x + 36, 216, 228, 418, 4), GOLD, 3, 0.55)
        c.solid(rect(x - 12, 190, 24, 470, 4), light(GOLD, 0.1), 4, 3)
    c.solid(rect(788, 178, 1524, 22, 4), GOLD, 4, 3)
    wings.lighting(c)


def dial(c, x, y, radius, mirrored):
    """A clock face with its figures, back to front when `mirrored`."""
    c.solid(circle(x, y, radius), CREAM, outline=3)
    for hour in range(1, 13):
        angle = hour * 30 - 90
        u, v = polar(x, y, radius * 0.74, 180 - angle if mirrored else angle)
        with c.at(u, v, flip=mirrored):
            c.text(str(hour), 0, 0, radius * 0.22, INK, 3)
    turn = (lambda a: 180 - a) if mirrored else (lambda a: a)
    hours = (HOUR % 12 + MINUTE / 60) * 30 - 90
    c.line(polyline([(x, y), polar(x, y, radius * 0.45, turn(hours))]), INK, radius * 0.09)
    c.line(polyline([(x, y), polar(x, y, radius * 0.66, turn(MINUTE * 6 - 90))]), INK, radius * 0.05)
    c.fill(circle(x, y, radius * 0.06), INK)


def mirror_glass(c, w, h, radius, lit=True):
    """The gilt mirror. Until the candles before it are lit, the room behind the player is too dark
    in it for the clock to show."""
    c.cast(ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10), 10)
    c.solid(ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10), GOLD, 8)
    glass = ("#cfe0e4", "#9fb7be") if lit else ("#3a3f4c", "#1f222b")
    c.flat(ellipse(w / 2, h / 2, w / 2 - 34, h / 2 - 34), c.linear(0, 0, w, h, *glass), 3)
    if lit:
        dial(c, w / 2 + w * 0.08, h * 0.42, radius, True)
    c.shine(f"M{w * 0.25} {h * 0.75}L{w * 0.45} {h * 0.25}M{w * 0.3} {h * 0.85}L{w * 0.55} {h * 0.3}", 10, 0.4)


@picture("rooms/d_5/mirror.svg", 260, 340)
def mirror(c):
    mirror_glass(c, 260, 340, 46)


@picture("rooms/d_5/mirror_dark.svg", 260, 340)
def mirror_dark(c):
    mirror_glass(c, 260, 340, 46, False)


@picture("rooms/d_5/mirror_big.svg", 560, 620)
def mirror_big(c):
    mirror_glass(c, 560, 620, 130)


@picture("rooms/d_5/mirror_big_dark.svg", 560, 620)
def mirror_big_dark(c):
    mirror_glass(c, 560, 620, 130, False)


def watch(c, x, y, radius):
    c.tube(f"M{x} {y - radius - 30}a14 14 0 1 1 0.1 0", GOLD, 6, 3)
    c.solid(rect(x - 10, y - radius - 18, 20, 22, 4), GOLD, 3, 2.5)
    c.solid(circle(x, y, radius), GOLD, 6, 3)
    c.solid(circle(x, y, radius * 0.84), CREAM, 3, 3, sunken=True)


@picture("rooms/d_5/watch.svg", 120, 140)
def pocket_watch(c):
    c.shadow(60, 130, 44, 6)
    watch(c, 60, 82, 44)
    c.line("M60 82L60 56M60 82L76 92", INK, 3)


def turn_sign(c, x, y, radius, hours, pen):
    """An arrow nearly round a circle, clockwise for hours on and anticlockwise for hours back, with
    the count of hours inside it."""
    start, end = (-120, 190) if hours > 0 else (-60, -370)
    c.line(arc(x, y, radius, start, end), INK, pen)
    tip_angle = end + (14 if hours > 0 else -14)
    tip = polar(x, y, radius, tip_angle)
    side = 1 if hours > 0 else -1
    back = [polar(x, y, radius + d, end - side * 4) for d in (pen * 1.6, -pen * 1.6)]
    c.fill(polygon([tip, *back]), INK)
    c.text(str(abs(hours)), x, y, radius * 0.9, INK, pen * 0.8)


@picture("rooms/d_5/engraving.svg", 640, 220)
def engraving(c):
    """The watch's inner lid: a sign to start at, then two turns of the knob, in order."""
    c.solid(rect(8, 8, 624, 204, 30), light(GOLD, 0.1), 6, 3)
    c.solid(rect(24, 24, 592, 172, 22), dark(GOLD, 0.05), 3, 3, sunken=True)
    for i in range(3):
        x = 160 + i * 160
        c.solid(circle(x, 110, 60), CREAM, outline=3)
        if i == 0:
            c.symbol(START, x, 110, 70, INK)
        else:
            turn_sign(c, x, 110, 38, TURNS[i - 1], 6)
    for i in range(2):
        c.solid(f"M{232 + i * 160} 98l18 12l-18 12z", INK, outline=0)


@picture("rooms/d_5/sign_ring.svg", 260, 260)
def sign_ring(c):
    """A brass plaque on the wall: a clock's ring with a sign at each hour and no numbers, the
    twelve marked by its pointer at the top."""
    c.cast(circle(130, 130, 120), 8)
    c.solid(circle(130, 130, 120), BRASS, 6)
    c.solid(circle(130, 130, 104), CREAM, 3, 3, sunken=True)
    for hour, sign in RING.items():
        x, y = polar(130, 130, 78, hour * 30 - 90)
        c.symbol(sign, x, y, 30, INK)
    c.solid("M130 8l12 -0l-12 -0z", INK)
    c.fill("M118 14H142L130 -2Z", RED)
    c.solid(circle(130, 130, 14), dark(BRASS, 0.2), 3, 2)


@picture("rooms/d_5/console.svg", 360, 220)
def console(c):
    wood = "#7b4a2c"
    c.shadow(180, 212, 160, 8)
    for x, lean in ((50, 10), (310, -10)):
        c.line(f"M{x} 70Q{x + lean} 140 {x - lean} 206", dark(wood, 0.2), 12)
    c.solid(rect(14, 40, 332, 34, 6), wood, 6)
    c.solid(rect(40, 74, 280, 30, 4), dark(wood, 0.1), 4, 3)
    c.line("M60 89H300", GOLD, 3, 0.7)


@picture("rooms/d_5/watch_open.svg", 120, 140)
def pocket_watch_open(c):
    """Set, the watch shows its time and its lid stands open on the way round the knob."""
    c.shadow(60, 130, 44, 6)
    c.solid(ellipse(60, 26, 40, 22), light(GOLD, 0.1), 4, 3)
    c.symbol(START, 36, 26, 16, INK)
    for i, hours in enumerate(TURNS):
        turn_sign(c, 60 + i * 24, 26, 8, hours, 2)
    watch(c, 60, 90, 38)
    hours = (HOUR % 12 + MINUTE / 60) * 30 - 90
    c.line(polyline([(60, 90), polar(60, 90, 17, hours)]), INK, 4)
    c.line(polyline([(60, 90), polar(60, 90, 26, MINUTE * 6 - 90)]), INK, 3)


@picture("rooms/d_5/watch_rim.svg", 840, 420)
def watch_rim(c):
    """The watch's case round its time drums, with the crown that winds it."""
    c.solid(rect(388, 8, 64, 44, 10), GOLD, 4, 3)
    c.tube("M420 8a26 20 0 1 1 0.1 0", GOLD, 8, 3)
    c.cast(rect(20, 50, 800, 350, 120), 10)
    c.solid(rect(20, 50, 800, 350, 120), GOLD, 8, 3)
    c.solid(rect(50, 80, 740, 290, 96), CREAM, 4, 3, sunken=True)
    ticks = "".join(f"M{x} 92v18M{x} 340v18" for x in range(170, 680, 50))
    c.line(ticks, dark(CREAM, 0.45), 4)


# The safe let into the wainscot: a gilt frame round a door veneered like the panels, with the
# knob in its ring of hours between the two lamps that its close-up lights, and that face up close.
WALL_SAFE, WALL_SAFE_INSIDE = (400, 280), (105, 45, 190, 190)


@picture("rooms/d_5/wall_safe.svg", *WALL_SAFE)
def wall_safe(c):
    """The gilt frame in the panelling, a rosette at each corner, round the dim inside."""
    c.solid(rect(64, 14, 272, 252, 8), dark(wings.PARLOUR_WOOD, 0.25), 5, 3, sunken=True)
    c.solid(rect(78, 24, 244, 232, 6), GOLD, 6)
    c.line(rect(88, 34, 224, 212, 4), dark(GOLD, 0.35), 2.5)
    for x, y in ((84, 30), (316, 30), (84, 250), (316, 250)):
        c.solid(circle(x, y, 9), light(GOLD, 0.15), 2, 2.5)
        c.fill(circle(x, y, 3), dark(GOLD, 0.45))
    recess(c, *WALL_SAFE_INSIDE, dark(wings.PARLOUR_WOOD, 0.2))


def wall_safe_front(c, box, hinge, colour):
    x, y, w, h = box
    board(c, *box, colour, 3)
    c.line(rect(x + 12, y + 12, w - 24, h - 24, 4), GOLD, 2.5)
    safe_lock(c, "knob", x + w / 2, y + 98, dark(colour, 0.25))
    for lamp in (x + 22, x + w - 22):
        c.solid(circle(lamp, y + 98, 9), STEEL, 2, 2)
    flourish(c, x + w / 2, y + 28, 70)
    flourish(c, x + w / 2, y + h - 28, 70)


picture("rooms/d_5/wall_safe_door.svg", *WALL_SAFE, box=WALL_SAFE_INSIDE, hinge=-1, colour=wings.PARLOUR_WOOD)(wall_safe_front)
picture("rooms/d_5/wall_safe_door_open.svg", *WALL_SAFE, box=WALL_SAFE_INSIDE, hinge=-1, colour=wings.PARLOUR_WOOD)(swung_door)


@picture("rooms/d_5/wall_safe_face.svg", 1000, 590)
def wall_safe_face(c):
    """The safe's door up close: veneer in a gilt rim, with a rosette at each top corner."""
    def rosette(c, x, y, flip):
        for turn in range(0, 360, 45):
            c.solid(ellipse(*polar(x, y, 16, turn), 9, 9), light(GOLD, 0.1), 0, 2)
        c.solid(circle(x, y, 10), GOLD, 2, 2.5)

    keypads.door_face(c, rim=dark(GOLD, 0.2), face=wings.PARLOUR_WOOD, trim=GOLD, rivets=light(GOLD, 0.2), corner=rosette)
