"""The pulley room: the machinery that turns the dome, a great flywheel gone stiff, a wall chart
scrawled over in red, and a clockwork cabinet with a dial of signs and a lock of wheels.

Draw it with tools/art/draw.py rooms/h_4/ and commit both."""

from kit import *
from pictures import puzzle_pulleys, puzzle_symbol_dial, wings

# The planets that the open dome shows, left to right, and how many moons each has.
PLANETS = (("ringed", OCHRE, 5), ("cratered", RED, 1), ("banded", BLUE, 3), ("swirled", GREEN, 2))
# The planets over the lock's wheels, left to right; their moons are its code.
LOCK = ("banded", "cratered", "ringed", "swirled")
COLOURS = {name: colour for name, colour, _ in PLANETS}
MOONS = {name: moons for name, _, moons in PLANETS}
# The dial's signs, one for each planet in the dome's order; the chart pairs them in an order
# of its own.
CODE = puzzle_symbol_dial.CODE
SIGN_OF = {name: sign for (name, _, _), sign in zip(PLANETS, CODE)}
LEGEND = ("swirled", "ringed", "banded", "cratered")
LEGEND_PLACES = ((75, 85), (200, 85), (75, 170), (200, 170))
SIGN_COLOURS = puzzle_symbol_dial.COLOURS


@picture("rooms/h_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.observatory_skin(c, dado=700)
    # The slit of the dome runs down the middle of the ceiling to the shutter's frame.
    x, _ = wings.px(0, 0)
    c.fill(f"M{x - 330} 0H{x + 330}L{x + 320} 420H{x - 320}Z", "#141a3c")
    wings.block(c, f"M{x - 360} 0H{x - 320}L{x - 310} 440H{x - 350}Z", wings.OBSERVATORY_WOOD, 6)
    wings.block(c, f"M{x + 320} 0H{x + 360}L{x + 350} 440H{x + 310}Z", wings.OBSERVATORY_WOOD, 6)
    wings.block(c, rect(x - 360, 420, 720, 34, 6), wings.OBSERVATORY_BRASS, 5)
    # The drive: shafts and belts under the ceiling, and gears in the corners.
    for y in (150, 230):
        wings.pipe(c, f"M0 {y}H{x - 380}", dark(STEEL, 0.3), 10)
        wings.pipe(c, f"M{x + 380} {y}H{wings.WIDTH}", dark(STEEL, 0.3), 10)
    for gx, gy, radius in ((300, 190, 120), (540, 150, 70), (2700, 190, 120), (2460, 150, 70), (1000, 190, 50), (2000, 190, 50)):
        c.gear(gx, gy, radius, max(8, radius // 9), "#2b3562", spokes=5, outline=3, ink="#141a3c")
    c.line("M300 70L1000 140M300 310L1000 240M2700 70L2000 140M2700 310L2000 240", dark(LEATHER, 0.3), 8, 0.7)
    wings.observatory_cornice(c)
    wings.observatory_light(c)


def planet(c, x, y, name, radius):
    colour = COLOURS[name]
    if name == "ringed":
        c.tube(f"M{x - radius * 1.7} {y + 4}C{x - radius} {y + radius * 0.9} {x + radius} {y + radius * 0.9} {x + radius * 1.7} {y + 4}",
               light(colour, 0.2), radius * 0.18, 2)
    c.solid(circle(x, y, radius), colour, outline=2.5)
    if name == "cratered":
        for dx, dy, r in ((-0.35, -0.2, 0.22), (0.3, 0.3, 0.16), (0.25, -0.4, 0.12)):
            c.flat(circle(x + dx * radius, y + dy * radius, r * radius), dark(colour, 0.25), 1.5)
    elif name == "banded":
        for dy in (-0.45, 0, 0.45):
            c.line(f"M{x - radius * 0.85} {y + dy * radius}Q{x} {y + dy * radius + 5} {x + radius * 0.85} {y + dy * radius}", light(colour, 0.35), radius * 0.16)
    elif name == "swirled":
        c.line(f"M{x - radius * 0.5} {y}a{radius * 0.5} {radius * 0.5} 0 1 1 {radius * 0.5} {radius * 0.5}", light(colour, 0.35), radius * 0.16)
    elif name == "ringed":
        c.tube(f"M{x - radius * 1.7} {y + 4}C{x - radius * 1.2} {y - radius * 0.3} {x + radius * 1.2} {y - radius * 0.3} {x + radius * 1.7} {y + 4}",
               light(colour, 0.2), radius * 0.18, 2)


@picture("rooms/h_4/sky.svg", 600, 220)
def sky(c):
    """The night through the dome's slit: four planets, each with its moons about it."""
    c.fill(rect(0, 0, 600, 220), c.linear(0, 0, 0, 220, "#0c1230", "#1f2d63"))
    for _ in range(50):
        c.fill(circle(c.random.uniform(8, 592), c.random.uniform(8, 212), c.random.uniform(0.8, 2)), CREAM, 0.6)
    for place, (name, colour, moons) in enumerate(PLANETS):
        x, y = 80 + place * 146, 110 + (18 if place % 2 else -14)
        c.glow(x, y, 60, colour=light(colour, 0.3), opacity=0.35)
        planet(c, x, y, name, 26)
        for moon in range(moons):
            c.fill(circle(*polar(x, y, 50, -90 + 360 * moon / moons + 15 * place), 6), CREAM)


@picture("rooms/h_4/dome_shutter.svg", 640, 240)
def dome_shutter(c):
    steel = "#4a5476"
    c.solid(rect(6, 6, 628, 228, 6), steel, 6)
    for x in range(46, 640, 80):
        c.line(f"M{x} 14V226", dark(steel, 0.3), 4)
    for x in range(20, 640, 80):
        for y in (22, 218):
            c.rivet(x, y, 5, STEEL)
    c.solid(rect(270, 190, 100, 26, 8), wings.OBSERVATORY_BRASS, outline=3)


def flywheel(c, oiled):
    iron = "#5b5f72"
    c.solid(circle(150, 150, 140), iron, 8)
    c.solid(circle(150, 150, 112), dark(iron, 0.35), 4, 3, sunken=True)
    for angle in range(0, 360, 60):
        c.tube(polyline([polar(150, 150, 26, angle), polar(150, 150, 112, angle)]), iron, 18, 3)
    c.solid(circle(150, 150, 32), wings.OBSERVATORY_BRASS, outline=3)
    c.fill(circle(150, 150, 10), INK)
    if oiled:
        c.fill(circle(150, 150, 24), "#2a2a20", 0.5)
        c.shine(arc(150, 150, 126, 200, 260), 8, 0.45)
    else:
        for angle, size in ((30, 18), (140, 14), (250, 22), (320, 12)):
            c.fill(circle(*polar(150, 150, 126, angle), size), BRICK, 0.75)


picture("rooms/h_4/flywheel.svg", 300, 300, oiled=False)(flywheel)
picture("rooms/h_4/flywheel_oiled.svg", 300, 300, oiled=True)(flywheel)


def gearbox(c, running):
    """The iron plate of the dome's drive, its pulleys slack or belted."""
    c.cast(rect(10, 10, 260, 200, 14))
    c.solid(rect(10, 10, 260, 200, 14), IRON, 7)
    c.solid(rect(24, 24, 232, 172, 8), dark(IRON, 0.35), 3, 3, sunken=True)
    wheels = [(60 + 54 * col, 60 + 50 * row) for row in range(3) for col in range(4)]
    if running:
        c.line("M60 60H222V110M114 110H168V160M60 110V160H114", LEATHER, 8)
    for x, y in wheels:
        c.solid(circle(x, y, 16), STEEL, outline=2.5)
        c.fill(circle(x, y, 4), INK)
    # The paired pulleys carry their close-up's signs as well as its colours.
    pairs = (((60, 60), (222, 110)), ((114, 110), (168, 160)), ((60, 110), (114, 160)))
    for (sign, colour), places in zip(puzzle_pulleys.GROUPS, pairs):
        for x, y in places:
            c.solid(circle(x, y, 16), colour, outline=2.5)
            c.symbol(sign, x, y, 20, INK)
    c.solid(circle(240, 40, 9), YELLOW if running else dark(IRON, 0.2), outline=2.5)


picture("rooms/h_4/gearbox.svg", 280, 220, running=False)(gearbox)
picture("rooms/h_4/gearbox_running.svg", 280, 220, running=True)(gearbox)


def chart(c, filtered):
    """The engineer's chart, scrawled over in red: the four planets, each beside a sign in a pale
    blue ink that the scrawl drowns. Through the red glass the red is gone and the signs stand out;
    the dial takes them in the order in which the open dome shows the planets."""
    c.cast(rect(10, 10, 280, 220, 8))
    c.solid(rect(10, 10, 280, 220, 8), PARCHMENT)
    c.tube("M4 14H296", WALNUT, 10, 3)
    ink = INK if filtered else SKY
    for (x, y), name in zip(LEGEND_PLACES, LEGEND):
        c.symbol(SIGN_OF[name], x + 48, y, 34, ink)
    if not filtered:
        for _ in range(34):
            x, y = c.random.uniform(30, 270), c.random.uniform(40, 210)
            name = c.random.choice(("sun", "moon", "star", "heart", "drop", "leaf"))
            c.symbol(name, x, y, c.random.uniform(22, 38), RED, turn=c.random.uniform(-30, 30))
        c.line("".join(f"M{c.random.uniform(70, 230):.0f} {c.random.uniform(70, 180):.0f}l{c.random.uniform(-50, 50):.0f} "
                       f"{c.random.uniform(-35, 35):.0f}" for _ in range(26)), RED, 4, 0.9)
    # The planets and their ties to the signs are in plain ink, which reads either way.
    for (x, y), name in zip(LEGEND_PLACES, LEGEND):
        c.line(f"M{x + 22} {y}H{x + 28}M{x + 24} {y - 3}L{x + 28} {y}L{x + 24} {y + 3}", INK, 3)
        planet(c, x - 6, y, name, 17)
    if filtered:
        c.fill(rect(10, 10, 280, 220, 8), RED, 0.3)
        c.line(rect(10, 10, 280, 220, 8), dark(RED, 0.3), 8)


picture("rooms/h_4/chart.svg", 300, 240, filtered=False)(chart)
picture("rooms/h_4/chart_read.svg", 300, 240, filtered=True)(chart)


@picture("rooms/h_4/red_glass.svg", 130, 130)
def red_glass(c):
    with c.at(65, 65, -20):
        c.solid(rect(-46, -34, 92, 68, 10), BRASS, outline=3)
        c.flat(rect(-36, -24, 72, 48, 6), RED, 3)
        c.fill(rect(-36, -24, 72, 48, 6), WHITE, 0.15)
        c.shine("M-26-14L-8-18", 4, 0.7)
        c.tube("M46 0H62", WALNUT, 10, 3)


def cabinet(c, state):
    """A clockwork cabinet: its door shows the dial of signs; open, the lock of wheels; then the key's
    drawer."""
    wood = "#5a3f5c"
    c.shadow(130, 380, 110, 10)
    c.cast(rect(20, 20, 220, 350, 12))
    c.solid(rect(20, 20, 220, 350, 12), wood, 8)
    c.solid(arch(40, 4, 180, 60, 40), light(wood, 0.1), 5)
    c.fill(star(130, 34, 16, 8, 0.45), GOLD)
    if state == "shut":
        c.solid(rect(38, 74, 184, 220, 10), light(wood, 0.06), 5)
        c.solid(circle(130, 170, 66), BRASS, outline=3)
        for step, (sign, colour) in enumerate(puzzle_symbol_dial.SIGNS):
            c.symbol(sign, *polar(130, 170, 46, -90 + 60 * step), 20, dark(colour, 0.2))
        c.solid("M122 94H138L130 108Z", RED, outline=2.5)
        c.gear(130, 170, 18, 8, dark(BRASS, 0.1), spokes=0)
    else:
        c.solid(rect(38, 74, 184, 220, 10), dark(wood, 0.55), 3, 3, sunken=True)
        c.solid("M222 74L258 86V282L222 294Z", light(wood, 0.06), outline=3)
        c.solid(rect(60, 150, 140, 66, 10), BRASS, outline=3)
        for place, name in enumerate(LOCK):
            x = 84 + place * 31
            planet(c, x, 134, name, 8)
            c.flat(rect(x - 11, 162, 22, 40, 5), LAMPLIGHT if state == "done" else CREAM, 2.5)
            c.text(str(MOONS[name]) if state == "done" else "0", x, 182, 18)
    drawer = rect(46, 306, 168, 52, 8)
    if state == "done":
        c.solid(rect(40, 312, 180, 58, 8), dark(wood, 0.6), 3, 3, sunken=True)
        c.solid(rect(34, 330, 192, 48, 8), light(wood, 0.06), outline=3)
        c.tube("M110 350H150", wings.OBSERVATORY_BRASS, 7, 2.5)
    else:
        c.solid(drawer, light(wood, 0.06), outline=3)
        c.tube("M110 332H150", wings.OBSERVATORY_BRASS, 7, 2.5)


for _state in ("shut", "open", "done"):
    picture(f"rooms/h_4/cabinet_{_state}.svg", 280, 400, state=_state)(cabinet)


@picture("rooms/h_4/lock_planets.svg", 700, 140)
def lock_planets(c):
    """The planets over the cabinet's wheels."""
    for place, name in enumerate(LOCK):
        x = 88 + place * 175
        c.solid(circle(x, 70, 58), BRASS)
        c.flat(circle(x, 70, 46), dark(MIDNIGHT, 0.2), 3)
        planet(c, x, 70, name, 24)
