"""The fishing pond: a jetty on the right whose rod hangs its line over the water, fish that swim
across in three lanes, each with its own colour, fin and markings, and a brass key drifting over
the weeds of the bottom. A bell at the rod's tip lights while the key passes under the line."""

from kit import *

# Fish: body colour, mark colour, and the kind of marking.
FISH = {"perch": (GREEN, FOREST, "stripes"), "carp": (ORANGE, GOLD, "scales"),
        "trout": (STEEL, ROSE, "spots")}


@picture("puzzles/fishing/pond.svg", 1100, 700)
def pond(c):
    c.solid(rect(4, 4, 1092, 692, 26), WALNUT, 12)
    c.fill(rect(24, 24, 1052, 222), c.linear(0, 24, 0, 246, light(SKY, 0.4), LAMPLIGHT))
    c.fill(rect(24, 245, 1052, 431), c.linear(0, 245, 0, 676, TEAL, dark(MIDNIGHT, 0.1)))
    for y in (300, 390, 470):
        c.line(f"M40 {y}Q300 {y - 14} 560 {y}T1060 {y}", light(TEAL, 0.25), 3, 0.35)
    c.flat("M24 676V632Q180 606 330 630T640 624T1076 636V676Z", dark(OCHRE, 0.35), 3)
    for x in (80, 240, 420, 760, 930):
        c.line(f"M{x} 640Q{x - 20} 600 {x + 6} 570Q{x + 26} 540 {x + 4} 510", dark(GREEN, 0.2), 8, 0.9)
    for x, y, r in ((160, 650, 16), (520, 648, 12), (860, 652, 18)):
        c.solid(circle(x, y, r), STONE, 3, 3)
    c.line(rect(24, 24, 1052, 652, 14), dark(WALNUT, 0.3), 4)
    # The jetty, and the rod in its holder.
    c.solid(rect(880, 196, 196, 40, 6), OAK, 6, 4)
    c.grain(884, 200, 188, 32, dark(OAK, 0.2), spacing=12)
    for x in (910, 1040):
        c.solid(rect(x - 14, 236, 28, 160, 4), dark(OAK, 0.3), 4, 3)
    c.solid(rect(944, 170, 36, 40, 6), IRON, 4, 3)
    c.tube("M962 190Q820 40 650 50", dark(PINE, 0.1), 12)
    c.solid(circle(940, 160, 20), STEEL, 4, 3)
    c.solid(bell_shape(650, 56), BRASS, 4, 3)


def bell_shape(x, y):
    return (f"M{x - 20} {y + 36}C{x - 16} {y + 6} {x - 14} {y - 4} {x} {y - 4}"
            f"C{x + 14} {y - 4} {x + 16} {y + 6} {x + 20} {y + 36}Z")


@picture("puzzles/fishing/bell_ringing.svg", 120, 100)
def bell_ringing(c):
    c.glow(60, 50, 58, 48, LAMPLIGHT, 0.9)
    c.solid(bell_shape(60, 34), GOLD, 4, 3)
    for side in (-1, 1):
        c.line(arc(60, 52, 44, -90 + side * 50, -90 + side * 70), INK, 4)
        c.line(arc(60, 52, 54, -90 + side * 48, -90 + side * 72), INK, 4)


@picture("puzzles/fishing/line.svg", 20, 700)
def line(c):
    c.line("M10 0V700", light(SILVER, 0.3), 4)


@picture("puzzles/fishing/hook.svg", 60, 80)
def hook(c):
    c.solid(circle(30, 14, 10), RED, 3, 3)
    c.tube("M30 24V56C30 72 50 72 50 56", STEEL, 7, 3)


@picture("puzzles/fishing/ripple.svg", 160, 40)
def ripple(c):
    c.line(ellipse(80, 20, 70, 12), WHITE, 4, 0.7)
    c.line(ellipse(80, 20, 40, 7), WHITE, 3, 0.8)


@picture("puzzles/fishing/key.svg", 110, 60)
def key(c):
    c.tube("M38 30H100M86 30V46M98 30V42", BRASS, 10)
    c.solid(circle(26, 30, 20), BRASS, 6, 4)
    c.solid(circle(26, 30, 8), dark(TEAL, 0.2), 2, 2, sunken=True)


for _name, (_body, _mark, _kind) in FISH.items():
    @picture(f"puzzles/fishing/fish_{_name}.svg", 130, 70)
    def fish(c, body=_body, mark=_mark, kind=_kind):
        c.solid("M6 12L30 35L6 58Z" if kind != "scales" else "M4 16Q22 35 4 54L30 35Z", dark(body, 0.15), 4, 3)
        c.solid(ellipse(72, 35, 50, 24), body, 6, 4)
        if kind == "stripes":
            for x in (56, 72, 88):
                c.line(f"M{x} 14Q{x + 5} 35 {x} 56", mark, 6)
        elif kind == "spots":
            for x, y in ((54, 28), (70, 42), (84, 26), (62, 48)):
                c.fill(circle(x, y, 5), mark)
        else:
            for x in (56, 70, 84):
                c.line(arc(x, 35, 10, -60, 60), mark, 4)
        c.solid("M60 12Q72 0 86 12Z", dark(body, 0.2), 3, 3)
        c.fill(circle(104, 30, 6), WHITE)
        c.fill(circle(106, 30, 3), INK)
