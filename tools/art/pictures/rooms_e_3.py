"""The vanity: a dark niche with a lady's portrait and a bare sconce, a chest of drawers, and a
marquetry box whose honeycomb lid hides her brooch. Draw it with tools/art/draw.py rooms/e_3/ and
commit both."""

from kit import *
from pictures import puzzle_hexagon_lamps as brooch, wings

SKIN = "#eebf98"
# The brooch as the lady wears it, clasp up, left to right, with the corner that sparkles on each gem
# (clockwise from the top, 0 to 5). In its box it lies clasp down, so each gem there wants the
# corner opposite: ruby 2, sapphire 0, emerald 3, topaz 5. The middle gems sparkle only at their
# top or bottom corner, which no neighbour shares.
WORN = (("ruby", 5), ("sapphire", 3), ("emerald", 0), ("topaz", 2))


def clasp(c, x, y, scale=1, turn=0):
    """The brooch's clasp: a gold bar with its pin, which says which way up the brooch is."""
    with c.at(x, y, turn, scale):
        c.solid(rect(-60, -14, 120, 28, 12), GOLD, 4, 3)
        c.line("M-48 0H40", dark(GOLD, 0.4), 5)
        c.solid(circle(48, 0, 9), dark(GOLD, 0.2), 3, 2)


@picture("rooms/e_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    # The panels stop at a deep niche, papered darker, where the portrait hangs; on the right a
    # pair of tall shuttered windows, closed.
    wings.dressing_skin(c, panels=(0, 1500, 2000, 2500))
    left, right = wings.px(-8.6, 0)[0], wings.px(-2.6, 0)[0]
    niche = f"M{left} 690V300Q{left} 150 {(left + right) / 2} 150Q{right} 150 {right} 300V690Z"
    c.fill(niche, dark(wings.PLUM_WALL, 0.35))
    c.fill(wings.stamp(wings.DAMASK, ((x, y) for x in range(int(left) + 70, int(right), 110) for y in (300, 450, 600))),
           light(wings.PLUM_WALL, 0.15), 0.25)
    c.line(niche, wings.GILT, 9, 0.9)
    for x in (wings.px(6.6, 0)[0], wings.px(9.6, 0)[0]):
        c.fill(rect(x - 118, 190, 236, 470, 10), wings.GLOOM, 0.3)
        c.solid(rect(x - 110, 196, 220, 456, 8), light(wings.ROSE_PAPER, 0.1), 6, 3)
        c.line("".join(f"M{x - 96} {y}H{x + 96}" for y in range(226, 640, 26)), dark(wings.ROSE_PAPER, 0.25), 4)
        c.line(f"M{x} 196V652", dark(wings.ROSE_PAPER, 0.35), 5)
    wings.lighting(c, wings.DRESSING_LIGHT)


def sparkle(c, x, y, size):
    c.fill(star(x, y, size, 4, 0.28), WHITE)
    c.fill(star(x, y, size * 0.55, 4, 0.3), YELLOW)


def worn_brooch(c, x, y, scale):
    """The four settings on their chain, each with one corner sparkling."""
    with c.at(x, y, scale=scale):
        c.line("M-330 0H330", GOLD, 10)
        clasp(c, 0, -92, 1.2)
        c.line("M0 -78V-8", GOLD, 8)
        for i, (gem, lit) in enumerate(WORN):
            gx = -285 + i * 190
            brooch.setting(c, gem, gx, 0, 0.72)
            cx, cy = brooch.corners(gx, 0, (brooch.RADIUS - 4) * 0.72)[lit]
            sparkle(c, cx, cy, 40)


def portrait_picture(c, w, h, brooch_scale):
    c.cast(ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10), 10)
    c.solid(ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 10), GOLD, 10, 4)
    c.fill(ellipse(w / 2, h / 2, w / 2 - 40, h / 2 - 40), c.radial(w / 2, h * 0.4, w / 2, light(ROSE, 0.2), dark(PLUM, 0.1)))
    with c.at(w / 2, h / 2, scale=w / 600):
        c.solid("M-220 300C-220 140-120 110 0 100C120 110 220 140 220 300Z", dark(PLUM, 0.05), 8, 3)
        c.solid("M-60 100Q0 150 60 100V40H-60Z", SKIN, 4, 3)
        c.solid(ellipse(0, -60, 96, 120), SKIN, 6, 3)
        c.fill("M-100-60Q-110-200 0-200Q110-200 100-60Q90-150 0-150Q-90-150-100-60Z", dark(OCHRE, 0.45))
        for x in (-36, 36):
            c.fill(ellipse(x, -66, 9, 6), INK)
        c.line("M-22 10Q0 22 22 10", RED, 6)
        worn_brooch(c, 0, 190, brooch_scale)


@picture("rooms/e_3/portrait.svg", 300, 380)
def portrait(c):
    portrait_picture(c, 300, 380, 0.36)


@picture("rooms/e_3/portrait_big.svg", 1000, 620)
def portrait_big(c):
    """The lady and her brooch, large enough to read each sparkle and which way up the clasp is."""
    c.cast(rect(20, 20, 960, 580, 24), 10)
    c.solid(rect(20, 20, 960, 580, 24), GOLD, 10, 4)
    c.fill(rect(56, 56, 888, 508, 12), c.radial(500, 250, 500, light(ROSE, 0.2), dark(PLUM, 0.1)))
    c.solid("M70 564C70 330 300 290 500 282C700 290 930 330 930 564Z", dark(PLUM, 0.05), 8, 3)
    c.solid("M450 290Q500 318 550 290V200H450Z", SKIN, 4, 3)
    c.solid(ellipse(500, 150, 62, 80), SKIN, 5, 3)
    c.fill("M436 150Q428 56 500 56Q572 56 564 150Q556 86 500 86Q444 86 436 150Z", dark(OCHRE, 0.45))
    for x in (476, 524):
        c.fill(ellipse(x, 146, 6, 4), INK)
    c.line("M486 196Q500 204 514 196", RED, 4)
    worn_brooch(c, 500, 452, 1.12)


@picture("rooms/e_3/clasp_down.svg", 240, 80)
def clasp_down(c):
    """Under the brooch in its box: the clasp, at the bottom, for the brooch lies upside down."""
    clasp(c, 120, 40, 1.5, 180)


@picture("rooms/e_3/gloom.svg", 600, 540)
def gloom(c):
    """The unlit niche: a dusk over the portrait until the sconce is lit."""
    c.fill(f"M0 540V150Q0 0 300 0Q600 0 600 150V540Z", wings.GLOOM, 0.82)


def sconce(c, lit):
    if lit:
        c.glow(70, 70, 70, 70, LAMPLIGHT, 0.9)
    c.tube("M70 200V140Q70 118 92 118", BRASS, 10, 3)
    c.solid(ellipse(70, 210, 30, 14), BRASS, 4, 3)
    c.solid("M40 128L52 70H88L100 128Z", light(ROSE, 0.4) if lit else dark(ROSE, 0.3), 4, 3)
    c.solid(circle(70, 136, 12 if lit else 8), YELLOW if lit else dark(IRON, 0.2), 2, 2.5)


@picture("rooms/e_3/sconce.svg", 140, 240, lit=False)
@picture("rooms/e_3/sconce_lit.svg", 140, 240, lit=True)
def sconce_picture(c, lit):
    sconce(c, lit)


def marquetry(c, open_):
    wood = "#9a5a34"
    c.shadow(130, 170, 116, 9)
    if open_:
        c.solid("M24 86L44 12H216L236 86Z", dark(wood, 0.1), 5)
        c.solid("M46 80L60 26H200L214 80Z", PLUM, 3, 3, sunken=True)
    c.solid(rect(20, 86, 220, 78, 10), wood, 6)
    c.grain(30, 94, 200, 62, wood)
    if not open_:
        c.solid(rect(14, 60, 232, 32, 10), light(wood, 0.1), 5)
        for i in range(7):
            hx = 46 + i * 28
            c.flat(polygon(polar(hx, 76, 12, 60 * k + 30) for k in range(6)),
                   (GOLD, GREEN, BLUE)[i % 3], 2)
    c.solid(rect(114, 118, 32, 22, 5), GOLD, 2, 2.5)


@picture("rooms/e_3/comb_box.svg", 260, 180, open_=False)
@picture("rooms/e_3/comb_box_open.svg", 260, 180, open_=True)
def comb_box(c, open_):
    marquetry(c, open_)


def small_brooch(c, lit):
    with c.at(110, 50, scale=0.24):
        c.line("M-360 0H360", GOLD, 14)
        for i, gem in enumerate(("emerald", "ruby", "topaz", "sapphire")):
            brooch.setting(c, gem, -285 + i * 190, 0, 0.9)
            if lit:
                goal = dict(WORN)[gem]
                cx, cy = brooch.corners(-285 + i * 190, 0, (brooch.RADIUS - 4) * 0.9)[goal]
                c.glow(cx, cy, 40, 40, LAMPLIGHT, 0.9)
                c.solid(circle(cx, cy, 16), YELLOW, 3, 3)


@picture("rooms/e_3/brooch.svg", 220, 100, lit=False)
@picture("rooms/e_3/brooch_lit.svg", 220, 100, lit=True)
def brooch_picture(c, lit):
    small_brooch(c, lit)
