"""What only the workshop (a_3) and the boiler room (a_4) have."""

from kit import *
from pictures import wings
from pictures.prop_parts import board, lathe
from pictures.puzzle_slide_tiles import harbour

# Each wheel of the drawing has its spokes, its metal and the mark on its hub. The strongbox's
# plate asks for them in another order, so its code in rooms/a_3/room.items.json is the spokes of
# the plate's wheels: three, four and six.
WHEELS = ((4, BRASS, "circle"), (6, COPPER, "square"), (3, SILVER, "triangle"))
PLATE = (2, 0, 1)


@picture("rooms/a_3/drawing.svg", 500, 280)
def drawing(c):
    c.cast(rect(8, 8, 476, 256, 8))
    board(c, 8, 8, 476, 256, WALNUT)
    c.solid(rect(26, 26, 440, 220, 3), MIDNIGHT, 4, 3, sunken=True)
    grid = [f"M{x} 30V242" for x in range(46, 466, 25)] + [f"M30 {y}H462" for y in range(48, 246, 25)]
    c.line("".join(grid), SKY, 1, 0.2)
    for i, (spokes, colour, mark) in enumerate(WHEELS):
        c.gear(106 + 140 * i, 122, 66, 16, colour, -90, spokes)
        c.symbol(mark, 106 + 140 * i, 122, 22, dark(colour, 0.3), 2)
    c.line("M60 216H432M416 206L432 216L416 226", SKY, 4)


@picture("rooms/a_3/soot.svg", 500, 280)
def soot(c):
    c.fill(rect(26, 26, 440, 220, 3), "#2b2428")
    for _ in range(40):
        x, y = c.random.uniform(70, 422), c.random.uniform(60, 212)
        c.glow(x, y, c.random.uniform(25, 48), 32, c.random.choice((IRON, EBONY, STONE)), 0.4)
    c.line("M60 216L120 170L110 214L170 176", BLUE, 14, 0.55)


@picture("rooms/a_3/wheel_plate.svg", 640, 200)
def wheel_plate(c):
    c.solid(rect(6, 6, 628, 188, 20), MIDNIGHT, 5, sunken=True)
    for i, wheel in enumerate(PLATE):
        _, colour, mark = WHEELS[wheel]
        x = 130 + 190 * i
        c.solid(cog(x, 100, 78, 16) + circle(x, 100, 50), colour, 3, 3)
        c.symbol(mark, x, 58, 26, dark(colour, 0.4), 2)
        c.text("?", x, 106, 46, CREAM)


@picture("rooms/a_3/crate_broken.svg", 260, 240)
def crate_broken(c):
    c.shadow(130, 222, 124, 12)
    c.solid("M22 226V96L52 120L70 84L104 126L140 92L170 124L204 80L238 110V226Z", dark(OAK, 0.5))
    for i in range(26):
        x = 36 + i * 7
        c.line(f"M{x} 186l{c.random.uniform(-16, 16):.0f} {c.random.uniform(-52, -24):.0f}", YELLOW, 4)
    board(c, 22, 180, 216, 46, PINE)
    c.solid("M22 226V50L32 68L40 44L50 72V226Z", PINE)
    c.solid("M210 226V104L220 84L228 106L238 76V226Z", PINE)
    for x in (36, 224):
        c.rivet(x, 204, 5, STEEL)


@picture("rooms/a_4/boiler.svg", 460, 900)
def boiler(c):
    c.shadow(230, 878, 226, 18)
    c.tube("M230 200V-20", IRON, 70)
    c.solid(arch(50, 150, 360, 480, 120), COPPER, 26)
    c.shine("M88 290V570", 10, 0.35)
    for y in (270, 540):
        c.solid(rect(42, y, 376, 30, 6), BRASS)
        for x in range(66, 400, 41):
            c.rivet(x, y + 15)
    c.solid(circle(230, 420, 86), BRASS)
    c.solid(circle(230, 420, 70), CREAM, 4, 3, sunken=True)
    c.line(arc(230, 420, 54, -60, 20), GREEN, 14)
    for angle in range(-210, 31, 30):
        c.line(polyline(polar(230, 420, r, angle) for r in (48, 62)), INK, 3)
    c.solid(rect(24, 620, 412, 260, 12), IRON)
    c.solid(arch(120, 680, 220, 176, 70), "#1f171c", 6, sunken=True)
    for x in (56, 404):
        for y in range(650, 870, 50):
            c.rivet(x, y, 7, STEEL)
    for x in (84, 376):
        c.symbol("drop", x + (6 if x < 230 else -6), 760, 44, ORANGE, 2.5)


@picture("rooms/a_4/pipe.svg", 1300, 400)
def pipe(c):
    run = "M0 70H430Q480 70 480 120V280Q480 330 530 330H1290"
    c.tube(run, COPPER, 36)
    for x, y in ((60, 70), (590, 330), (860, 330), (1090, 330)):
        c.solid(rect(x - 11, y - 32, 22, 64, 5), BRASS)


# The valve's stops, clockwise from the shut one at nine o'clock: (angle, shape), cut in plain ink.
# The pipe code on the wall pairs each marble, by its colour and its mark, with a shape; the marble
# that the block box lets out is the blue one, so the valve opens at its square, at three o'clock.
STOPS = ((-90, "circle"), (0, "square"), (90, "triangle"))
PIPE_CODE = ((RED, "bolt", "triangle"), (BLUE, "drop", "square"), (GREEN, "leaf", "circle"))
MARBLE = PIPE_CODE[1]


@picture("rooms/a_4/valve_plate.svg", 320, 320)
def valve_plate(c):
    c.cast(circle(160, 160, 146))
    c.solid(circle(160, 160, 146), IRON)
    c.solid(circle(160, 160, 132), CREAM, 5, 3, sunken=True)
    c.symbol("cross", 46, 160, 26, INK, turn=45)
    for angle, mark in STOPS:
        c.symbol(mark, *polar(160, 160, 112, angle), 36, INK)
    c.solid(circle(160, 160, 40), BRASS)
    c.solid(rect(145, 145, 30, 30, 3), STEEL)


def marble_at(c, x, y, radius, colour, mark):
    c.solid(circle(x, y, radius), colour, radius / 8)
    c.symbol(mark, x, y + 2, radius * 1.05, light(colour, 0.6), 2.5)
    c.shine(arc(x, y, radius * 0.74, 200, 250))


@picture("rooms/a_4/pipe_code.svg", 180, 150)
def pipe_code(c):
    """An enamel plate of the boiler maker's: which stop each marble of the works stands for."""
    c.cast(rect(6, 6, 166, 136, 10), 5)
    c.solid(rect(6, 6, 166, 136, 10), "#e9e2cc", 5)
    c.line(rect(14, 14, 150, 120, 6), dark(COPPER, 0.2), 3)
    for x in (20, 158):
        c.screw(x, 20, 5)
        c.screw(x, 128, 5)
    for i, (colour, mark, shape) in enumerate(PIPE_CODE):
        y = 36 + 38 * i
        marble_at(c, 48, y, 15, colour, mark)
        c.line(f"M72 {y}H108", INK, 3)
        c.line(f"M100 {y - 6}L108 {y}L100 {y + 6}", INK, 3)
        c.symbol(shape, 132, y, 24, INK)


@picture("rooms/a_4/turn_hint.svg", 360, 360)
def turn_hint(c):
    """Chalked arrows round the valve: its wheel is turned by its pointer."""
    for start, end, tip in ((200, 250, 250), (-70, -20, -20)):
        c.line(arc(180, 180, 160, start, end), WHITE, 7, 0.8)
        c.symbol("arrow", *polar(180, 180, 160, tip), 30, WHITE, turn=tip + 90)


@picture("rooms/a_4/aim_hint.svg", 700, 700)
def aim_hint(c):
    """Chalk on the wall by the loaded dart: turn it from upright towards the target, and let go."""
    c.line(arc(350, 350, 125, -86, -54), WHITE, 7, 0.8)
    c.symbol("arrow", *polar(350, 350, 125, -54), 30, WHITE, turn=36)
    for radius in range(175, 336, 32):
        c.solid(circle(*polar(350, 350, radius, -47), 8), WHITE, 0, 0)


def block_box(c, open_):
    wood = OAK
    c.shadow(150, 232, 136, 10)
    if open_:
        c.solid("M24 96L50 20H250L276 96Z", light(wood, 0.1), 5)
        c.solid("M46 88L64 38H236L254 88Z", dark(wood, 0.55), 4, 3, sunken=True)
    c.solid(rect(16, 90, 268, 134, 10), wood, 7)
    c.grain(30, 100, 240, 114, wood)
    c.solid(rect(60, 110, 180, 96, 6), dark(wood, 0.45), 4, 3, sunken=True)
    for i in range(5):
        for j in range(3):
            if open_ and j == 1:
                continue
            c.solid(rect(66 + i * 35, 116 + j * 30, 30, 24, 4), PINE if (i + j) % 2 else light(PINE, 0.2), 2, 2)
    c.line("M60 158H240", dark(wood, 0.6) if open_ else BRASS, 4, 0.6)
    c.solid(circle(270, 158, 12), BRASS, 3, 2)
    if not open_:
        c.solid(rect(16, 70, 268, 30, 8), light(wood, 0.1), 6)


@picture("rooms/a_4/block_box.svg", 300, 240)
def block_box_shut(c):
    block_box(c, False)


@picture("rooms/a_4/block_box_open.svg", 300, 240)
def block_box_open(c):
    block_box(c, True)


@picture("rooms/a_4/marble.svg", 100, 100)
def marble(c):
    colour, mark, _ = MARBLE
    c.shadow(50, 92, 34, 5)
    marble_at(c, 50, 50, 38, colour, mark)


@picture("rooms/a_4/valve_wheel.svg", 220, 220)
def valve_wheel(c):
    c.tube("M38 110H182M110 38V182", RED, 12)
    c.tube(circle(110, 110, 74), RED, 18)
    c.solid("M4 110L52 86V134Z", GOLD)
    c.screw(110, 110, 22)


@picture("rooms/a_4/engine.svg", 400, 340)
def engine(c):
    c.shadow(200, 324, 196, 14)
    c.solid("M190 290L250 110H290L350 290Z", FOREST)
    c.solid(rect(30, 130, 130, 164, 16), TEAL)
    for y in (146, 256):
        c.solid(rect(22, y, 146, 20, 5), BRASS)
    c.tube("M95 128V60", STEEL, 14)
    c.solid(lathe(95, 24, (0, 8), (14, 22), (44, 24)), BRASS)
    c.tube("M164 210H230", STEEL, 16)
    c.symbol("gear", 95, 211, 56, GOLD, 2.5)
    c.solid(rect(10, 288, 380, 38, 8), IRON)
    for x in range(40, 380, 64):
        c.rivet(x, 307, 6, STEEL)


@picture("rooms/a_4/quadrant.svg", 400, 400)
def quadrant(c):
    plate = arc(200, 200, 150, -152, -28) + "L236 226H164Z"
    c.cast(plate)
    c.solid(plate, BRASS)
    c.line(arc(200, 200, 124, -142, -38), INK, 12)
    c.symbol("arrow", 200, 112, 50, INK)
    c.symbol("keyhole", *polar(200, 200, 88, -48), 40, INK)


@picture("rooms/a_4/lever.svg", 240, 90)
def lever(c):
    c.attributes["data-pivot"] = "0.8333 0.5"
    c.tube("M30 45H190", STEEL, 16)
    c.screw(30, 45, 20, IRON)
    c.solid(circle(200, 45, 34), RED)


@picture("rooms/a_4/target.svg", 200, 260)
def target(c):
    c.attributes["data-pivot"] = "0.5 0.6154"
    c.tube("M100 180V226A14 14 0 1 1 76 236", STEEL, 7, 3)
    c.cast(circle(100, 100, 88))
    c.solid(circle(100, 100, 88), WALNUT)
    for radius, colour in ((76, CREAM), (58, RED), (39, CREAM), (20, RED)):
        c.flat(circle(100, 100, radius), colour, 2.5)


@picture("rooms/a_4/launcher.svg", 240, 260)
def launcher(c):
    c.attributes["data-pivot"] = "0.5 0.6154"
    c.solid("M70 250L104 120H136L170 250Z", IRON)
    c.solid(rect(50, 236, 140, 20, 6), BRASS)
    c.solid(cog(120, 100, 72, 18), BRASS, 4)
    c.solid(circle(120, 100, 52), EBONY, 4, 3, sunken=True)
    c.line(polyline(polar(120, 100, 4 + a / 26, a) for a in range(0, 1080, 15)), SILVER, 4)
    c.line(arc(120, 100, 92, -80, -15), CREAM, 6)
    c.symbol("arrow", *polar(120, 100, 92, -12), 32, CREAM, turn=78)


@picture("rooms/a_4/dart.svg", 200, 80, x=100, y=40, turn=0, scale=1)
@picture("rooms/a_4/dart_item.svg", 130, 130, x=65, y=65, turn=-45, scale=0.76)
def dart(c, x, y, turn, scale):
    with c.at(x, y, turn, scale):
        c.solid("M-34 0L-62 -30H-92L-76 0L-92 30H-62Z", TEAL)
        c.tube("M-74 0H20", PINE, 8, 3)
        c.solid("M52 -7L95 0L52 7Z", SILVER, outline=3)
        c.solid(rect(4, -13, 56, 26, 12), GOLD)


@picture("rooms/a_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def workshop_backdrop(c):
    wings.workshop_skin(c)
    # A low bricked-up archway behind the crate, under the drawing that hangs over it.
    x, top, r = 740, 660, 170
    arch_ = f"M{x - r} {wings.FLOOR}V{top + r}A{r} {r} 0 0 1 {x + r} {top + r}V{wings.FLOOR}Z"
    c.fill(arch_, wings.GLOOM, 0.35)
    c.line(arch_, dark(BRICK, 0.3), 22)
    wings.lighting(c)


@picture("rooms/a_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def boiler_backdrop(c):
    wings.workshop_brick(c)
    wings.workshop_frame(c, (500, 1100, 1900, 2500))
    # Soot climbs the wall above the firebox, and a riveted steam main runs along under the beam.
    c.glow(500, 300, 420, 380, wings.GLOOM, 0.45)
    wings.pipe(c, "M-20 170H3020", COPPER, 22, ((800, 170, 0), (1500, 170, 0), (2200, 170, 0)))
    for x in (1790, 2220):
        wings.gauge(c, x, 250, 46, 200 + x % 7 * 20)
    wings.lighting(c, ORANGE, 0.18)


def mosaic(c, tiles):
    """The cupboard's little picture lock: nine cells, each the colour of its piece."""
    c.cast(rect(6, 6, 148, 148, 8), 6)
    c.solid(rect(6, 6, 148, 148, 8), WALNUT, 5)
    for cell, colour in enumerate(tiles):
        x, y = 18 + cell % 3 * 42, 18 + cell // 3 * 42
        if colour:
            c.solid(rect(x, y, 40, 40, 4), colour, 3, 2)


@picture("rooms/a_3/picture_lock.svg", 160, 160)
def picture_lock(c):
    mosaic(c, (SAGE, SKY, SKY, BLUE, None, GREEN, BLUE, BLUE, light(SKY, 0.3)))


@picture("rooms/a_3/picture_lock_set.svg", 160, 160)
def picture_lock_set(c):
    c.cast(rect(6, 6, 148, 148, 8), 6)
    c.solid(rect(6, 6, 148, 148, 8), WALNUT, 5)
    harbour(c, 18, 18, 124 / 540)
    c.line(rect(18, 18, 124, 124), INK, 3)


def counter_tray(c, rows):
    c.shadow(120, 186, 110, 8)
    c.solid(rect(14, 20, 212, 162, 12), OAK, 6)
    for row, counters in enumerate(rows):
        for column, (colour, shape) in enumerate(counters):
            x, y = 60 + column * 60, 48 + row * 36
            c.solid(circle(x, y, 16), CREAM, 3, 2)
            c.symbol(shape, x, y, 20, colour, 1.5)


@picture("rooms/a_3/counters.svg", 240, 200)
def counters_dealt(c):
    counter_tray(c, (((RED, "square"), (RED, "circle"), (RED, "star")),
                     ((BLUE, "square"), (GOLD, "square"), (GOLD, "star")),
                     ((GOLD, "circle"), (BLUE, "circle"), (BLUE, "star"))))


@picture("rooms/a_3/counters_sorted.svg", 240, 200)
def counters_sorted(c):
    counter_tray(c, tuple(tuple((colour, shape) for shape in ("circle", "square", "star")) for colour in (RED, BLUE, GOLD)))
