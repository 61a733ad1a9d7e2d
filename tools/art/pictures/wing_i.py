"""The curiosity museum: stone-grey walls panelled in verdigris under a gilt picture rail, a
parquet floor, and cool light from the skylights. Its door, and the cases and plinths that its rooms
share, are drawn here too.

A room draws `skin(c)`, then what is its own on the walls, then `daylight(c)`. Draw it with
tools/art/draw.py props/door_museum wings/i/ and commit both."""

from kit import *
from pictures import doors, wings

STONE_GREY, VERDIGRIS, GILT_RAIL = "#9a9c98", "#5f9a88", "#d8b04c"
PARQUET, SKYLIGHT = "#b98a58", "#e6f2f4"
RAIL, DADO = 250, 680  # pixels down the backdrop: the picture rail and the dado's top


def stone_wall(c):
    """Dressed grey stone, in long courses, with a verdigris panel in each bay."""
    wings.lit_wall(c, STONE_GREY, DADO, 0.12)
    c.line("".join(f"M0 {y}H{wings.WIDTH}" for y in range(RAIL + 90, DADO, 90)), dark(STONE_GREY, 0.25), 3, 0.45)
    joints = "".join(f"M{x + (y // 90) % 2 * 150} {y}v90" for y in range(RAIL, DADO - 20, 90) for x in range(0, wings.WIDTH, 300))
    c.line(joints, dark(STONE_GREY, 0.25), 3, 0.4)
    for x in range(0, wings.WIDTH, 500):
        panel = rect(x + 60, RAIL + 60, 380, DADO - RAIL - 110, 8)
        c.fill(panel, VERDIGRIS, 0.55)
        c.line(panel, dark(VERDIGRIS, 0.35), 6, 0.7)
        c.line(rect(x + 76, RAIL + 76, 348, DADO - RAIL - 142, 6), light(VERDIGRIS, 0.35), 3, 0.5)
    # The frieze above the rail, plain stone with a verdigris fret between two rules.
    c.fill(rect(0, 90, wings.WIDTH, RAIL - 90), light(STONE_GREY, 0.08))
    fret = "M-10 222" + "".join(f"H{x}V174H{x + 24}V206H{x + 12}V190H{x + 40}V222" for x in range(0, wings.WIDTH, 56))
    c.line(fret, VERDIGRIS, 5, 0.7)
    c.line(f"M0 162H{wings.WIDTH}M0 234H{wings.WIDTH}", VERDIGRIS, 4, 0.6)


def skylight(c):
    """The ceiling's lantern lights, and the cool shafts that they let fall."""
    c.fill(rect(0, 0, wings.WIDTH, 90), "#6f7572")
    for x in range(250, wings.WIDTH, 625):
        c.solid(rect(x - 150, 4, 300, 60, 6), "#cfe3e8", 3, 3)
        c.line(f"M{x - 50} 4V64M{x + 50} 4V64", IRON, 4)
        shaft = f"M{x - 150} 64L{x - 330} {wings.FLOOR}H{x + 210}L{x + 150} 64Z"
        c.fill(shaft, c.linear(0, 64, 0, wings.FLOOR, (0, SKYLIGHT, 0.22), (1, SKYLIGHT, 0)))
    wings.moulding(c, 64, light(STONE_GREY, 0.15), 26, shadow=True)


def skin(c):
    stone_wall(c)
    skylight(c)
    wings.moulding(c, RAIL - 12, GILT_RAIL, 12, 6, shadow=True)
    wings.chevrons(c, PARQUET)
    wings.wainscot(c, DADO, "#6f736f", 250, GILT_RAIL)
    wings.moulding(c, DADO - 8, GILT_RAIL, 8, shadow=False)


def daylight(c):
    """The cool light of the skylights, which a room lays last over its walls and what hangs there."""
    wings.lighting(c, SKYLIGHT, 0.2, 0.36)


# The way out: a stone architrave under a pediment, and a tall verdigris door with gilt studs.
@doors.frame("museum")
def museum_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(rect(26, 70, 428, 666), 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, dark(STONE_GREY, 0.2))
    for x in (26, 400):
        c.solid(rect(x, 120, 54, 620), STONE_GREY, 8)
        c.line(f"M{x + 14} 150V700M{x + 40} 150V700", dark(STONE_GREY, 0.3), 3)
        c.solid(rect(x - 6, 690, 66, 54, 4), light(STONE_GREY, 0.1), 6)
    c.solid(rect(14, 92, 452, 32, 4), light(STONE_GREY, 0.08), 6)
    c.solid("M14 92L240 14L466 92Z", STONE_GREY, 7)
    c.flat("M70 84L240 30L410 84Z", dark(STONE_GREY, 0.12), 3)
    c.symbol("crown", 240, 64, 44, GILT_RAIL, 3)
    c.line("M20 100H460", GILT_RAIL, 4)


@doors.leaf("museum")
def museum_leaf(c):
    c.solid(rect(0, 0, 320, 620), VERDIGRIS, 8)
    for y, height in ((34, 250), (316, 260)):
        c.solid(rect(34, y, 252, height, 4), dark(VERDIGRIS, 0.16), 6, 3, sunken=True)
        c.solid(rect(52, y + 18, 216, height - 36, 3), light(VERDIGRIS, 0.08), 5, 2)
        for u in (60, 260):
            for v in (y + 26, y + height - 26):
                c.rivet(u, v, 6, GILT_RAIL)
    doors.ironmongery(c, GILT_RAIL, (90, 500))


# The furniture of the museum.
@picture("wings/i/vitrine.svg", 300, 380)
def vitrine(c):
    """A glass case on a mahogany stand, whose glass shows what stands inside it."""
    c.shadow(150, 370, 130, 10)
    c.solid(rect(30, 250, 240, 110, 8), MAHOGANY, 8)
    c.grain(40, 260, 220, 90, MAHOGANY)
    for x in (44, 240):
        c.solid(rect(x, 340, 16, 30, 3), dark(MAHOGANY, 0.2), outline=3)
    c.fill(rect(40, 30, 220, 220), GLASS, 0.35)
    c.line(rect(40, 30, 220, 220, 4), GILT_RAIL, 6)
    c.shine("M70 60L110 40M70 110L160 40", 6, 0.5)


@picture("wings/i/plinth.svg", 200, 260)
def plinth(c):
    """A marble plinth, for a bust or an urn."""
    c.shadow(100, 250, 90, 9)
    c.solid(rect(30, 40, 140, 200, 4), "#e2ded4", 6)
    c.solid(rect(18, 20, 164, 28, 4), "#eeebe2", 5)
    c.solid(rect(18, 226, 164, 24, 4), "#d5d0c4", 5)
    c.line("M60 80V200M100 80V200M140 80V200", "#c5bfb1", 3, 0.7)


@picture("wings/i/bust.svg", 180, 220)
def bust(c):
    """A bronze bust of a bearded collector."""
    c.solid("M30 210Q40 150 90 140Q140 150 150 210Z", "#7f6a45", 6)
    c.solid(ellipse(90, 90, 44, 56), "#8d7650", 6)
    c.solid("M54 110Q90 170 126 110Q120 150 90 156Q60 150 54 110Z", "#6f5b3a", outline=3)
    c.line("M70 80Q76 74 82 80M98 80Q104 74 110 80", INK, 3)
    c.solid(rect(40, 200, 100, 18, 3), "#5b4a30", outline=3)
    c.fill(ellipse(70, 70, 12, 20), VERDIGRIS, 0.5)


@picture("wings/i/urn.svg", 170, 220)
def urn(c):
    """A black-figure urn."""
    c.shadow(85, 212, 60, 7)
    c.solid("M50 20H120L110 50Q150 90 128 160Q110 200 85 204Q60 200 42 160Q20 90 60 50Z", "#c8733f", 5)
    c.fill("M40 100Q85 90 130 100L128 150Q85 160 42 150Z", "#2e2420")
    c.symbol("star", 85, 125, 28, "#c8733f")
    c.tube("M58 56Q20 60 38 96M112 56Q150 60 132 96", "#c8733f", 8, 3)
