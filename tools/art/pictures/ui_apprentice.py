"""The apprentice of the intro, in parts. Each is drawn about the joint on which it turns."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, circle, dark, ellipse, light, rect

from .ui_style import ACCENT, DANGER, key, ui

SKIN, HAIR, SHIRT, CAP, TROUSERS = "#f6c79c", "#a8502c", "#f6ecd6", "#7a5a48", "#4c5274"
PARTS = {}


def part(name, left, top, right, bottom, **arguments):
    """Registers a part that reaches that far from its joint."""

    def register(draw):
        PARTS[name] = lambda c: draw(c, **arguments)

        @ui(f"apprentice_{name}", left + right, top + bottom, pivot=(left, top))
        def placed(c):
            with c.at(left, top):
                draw(c, **arguments)

        return draw

    return register


@part("head", 130, 270, 140, 30)
def head(c):
    hair = "M-92 -170C-128 -120 -122 -70 -112 -44L-98 -52Q-92 -22 -62 -16H62Q92 -22 98 -52L112 -44"
    c.solid(hair + "C122 -70 128 -120 92 -170Z", dark(HAIR, 0.15), 8)
    c.flat(rect(-19, -30, 38, 50, 16), dark(SKIN, 0.16))
    for x in (-90, 92):
        c.flat(ellipse(x, -84, 16, 21), SKIN)
        c.line(f"M{x * 1.06} -92q{-x * 0.07} 4 {-x * 0.03} 14", dark(SKIN), 3)
    face = "M-88 -120C-88 -210 90 -210 90 -120C94 -44 52 -10 4 -10S-92 -44 -88 -120Z"
    c.flat(face, c.linear(-40, -120, 90, -10, SKIN, SKIN, flushed(0.35)))
    for x in (-52, 62):
        c.glow(x, -60, 24, 17, "#ee7f6c", 0.7)
        c.fill(circle(x - 8, -64, 1.8) + circle(x + 1, -58, 1.8) + circle(x + 8, -66, 1.8), HAIR)
    c.line("M8 -76Q20 -66 6 -61", dark(SKIN, 0.45), 3.5)
    fringe = "M-94 -100Q-108 -160 -80 -186H84Q108 -160 95 -100Q78 -118 72 -150Q56 -134 30 -134"
    fringe += "L38 -152Q6 -130 -30 -134L-20 -152Q-44 -138 -68 -142Q-76 -116 -94 -100Z"
    c.solid(fringe, HAIR, 5)
    c.solid("M-98 -162C-150 -210 -70 -262 10 -260S146 -214 100 -166Q0 -190 -98 -162Z", CAP, 11)
    c.line("M0 -258Q-56 -244 -72 -206M14 -258Q70 -244 80 -208", dark(CAP), 3)
    c.solid(ellipse(8, -260, 13, 7), CAP, 3, 3)
    c.tube("M-102 -178Q0 -208 104 -182", k.EBONY, 13, 3)
    c.solid("M-66 -168Q30 -200 104 -170Q134 -156 122 -148Q40 -170 -66 -168Z", dark(CAP, 0.15), 4)
    for x in (-22, 40):
        c.solid(circle(x, -206, 29), GOLD, 3)
        c.solid(circle(x, -206, 19), "#8fdccb", 4, 3, sunken=True)
        c.shine(f"M{x - 7} -203l9 -10", 4, 0.9)


def flushed(amount):
    return k.mix(SKIN, "#d9805c", amount)


@part("eyes", 70, 45, 70, 30)
def eyes(c):
    for x in (-37, 37):
        c.flat(ellipse(x, 0, 19, 22), WHITE, 2.5)
        c.fill(ellipse(x + 4, 1, 13, 16), dark(ACCENT, 0.2))
        c.fill(ellipse(x + 5, 1, 7.5, 10), INK)
        c.fill(circle(x, -6, 4.5) + circle(x + 9, 8, 2), WHITE)
        c.line(f"M{x - 20} -4C{x - 16} -28 {x + 16} -28 {x + 20} -4", INK, 5)
    brows(c)


@part("eyes_closed", 70, 45, 70, 30)
def eyes_closed(c):
    c.line("M-56 2Q-37 16 -18 2M18 2Q37 16 56 2", INK, 5)
    brows(c)


def brows(c):
    c.line("M-54 -29Q-40 -38 -24 -33M24 -33Q40 -38 54 -29", dark(HAIR, 0.35), 5)


@part("mouth", 30, 15, 30, 25)
def mouth(c):
    c.line("M-20 -3Q0 14 21 -5", INK, 4)


@part("mouth_open", 30, 15, 30, 25)
def mouth_open(c):
    shape = "M-20 -5Q0 -1 21 -7C20 26 -17 26 -20 -5Z"
    c.fill(shape, "#7c2d2d")
    c.fill(ellipse(1, 12, 10, 5), k.ROSE)
    c.fill("M-18 -4L19 -6L17 2Q0 5 -16 2Z", WHITE)
    c.line(shape, INK, 3.5)


@part("torso", 90, 230, 90, 80)
def torso(c):
    c.solid("M-62 -40H62L68 30H-68Z", TROUSERS, 8)
    body = "M-22 -212Q-70 -206 -74 -170L-62 -24H62L74 -170Q70 -206 22 -212Z"
    c.solid(body, dark(ACCENT, 0.1), 10)
    c.flat("M-26 -210H26L4 -140Z", SHIRT, 3)
    c.tube("M-34 -140L-42 -204M38 -140L44 -204", k.LEATHER, 9, 3)
    c.solid("M-44 -146H48Q48 -86 64 -62L76 56Q0 82 -74 56L-62 -62Q-44 -86 -44 -146Z", k.OAK, 9)
    c.solid(rect(-67, -68, 136, 20, 5), k.LEATHER, 4, 3.5)
    c.flat(rect(-11, -72, 28, 28, 5) + rect(-3, -64, 12, 12), GOLD, 3)
    c.tube("M-18 4L-24 -26", DANGER, 9, 3)
    c.tube("M2 4V-22M-5 -33Q2 -16 9 -33", k.SILVER, 6, 3)
    c.solid("M-38 -8H42V22Q42 40 24 40H-20Q-38 40 -38 22Z", dark(k.OAK, 0.12), 4, 3)
    c.gear(3, -108, 19, 8, GOLD, spokes=0, outline=2.5)
    for x in (-33, 37):
        c.rivet(x, -135, 6, GOLD)
    c.solid("M4 -190L-16 -158L4 -162L12 -176L30 -160L34 -178Z", DANGER, 3, 3.5)
    c.solid("M-32 -216Q0 -202 32 -216L38 -200Q4 -172 -38 -200Z", DANGER, 5, 3.5)


@part("upper_arm", 35, 30, 35, 120)
def upper_arm(c):
    c.solid("M-23 0A23 23 0 0 1 23 0Q31 50 23 92H-23Q-31 50 -23 0Z", SHIRT, 7)
    c.solid(rect(-28, 82, 56, 28, 11), WHITE, 5)
    c.line("M-14 96H12", dark(SHIRT), 2.5)


@part("lower_arm_left", 45, 25, 45, 145, flip=False)
@part("lower_arm_right", 45, 25, 45, 145, flip=True)
def lower_arm(c, flip):
    arm = "M-17 0A17 17 0 0 1 17 0L14 76Q30 84 36 104Q34 116 21 106C26 144 -28 146 -24 108"
    with c.at(flip=flip):
        c.flat(arm + "Q-22 90 -14 76Z", c.linear(-20, 0, 30, 0, SKIN, SKIN, flushed(0.4)))
        c.line("M-9 118v13M4 119v14M21 106L17 98", dark(SKIN, 0.45), 3)
        c.flat(rect(-18, 62, 36, 14, 4), k.LEATHER, 3)


@part("leg_left", 70, 35, 70, 265, flip=True)
@part("leg_right", 70, 35, 70, 265, flip=False)
def leg(c, flip):
    with c.at(flip=flip):
        c.solid("M-20 120H20L17 206H-17Z", k.OCHRE, 6)
        c.line("M-17 160H17M-16 176H16", DANGER, 6)
        c.solid("M-31 0A31 30 0 0 1 31 0Q42 100 26 134H-26Q-38 100 -31 0Z", TROUSERS, 9)
        c.solid(rect(-28, 126, 56, 18, 7), light(TROUSERS, 0.12), 4)
        c.flat("M-22 192H22L24 214Q62 216 62 250H-25Z", k.LEATHER)
        c.shine("M32 224Q46 226 50 236", 4, 0.4)
        c.flat(rect(-28, 247, 93, 12, 5), k.EBONY)
        c.flat(rect(-25, 188, 50, 15, 5), light(k.LEATHER, 0.15), 3.5)
        c.rivet(10, 217, 4, BRASS)


@part("key", 45, 45, 45, 140)
def held_key(c):
    key(c, 0, 53, 160, 90)


def arm(c, side, shoulder, elbow):
    with c.at(68 if side == "right" else -68, -180, shoulder):
        with c.at(0, 98, elbow):
            if side == "right":
                with c.at(0, 134):
                    PARTS["key"](c)
            PARTS[f"lower_arm_{side}"](c)
        PARTS["upper_arm"](c)


@ui("apprentice", 460, 760, pivot=(180, 750))
def assembled(c):
    with c.at(180, 490):
        for side, x in (("left", -34), ("right", 34)):
            with c.at(x, 0):
                PARTS[f"leg_{side}"](c)
        arm(c, "left", 14, -10)
        arm(c, "right", -24, -128)
        with c.at(0, -208):
            PARTS["head"](c)
            for name, x, y in (("eyes", 5, -94), ("mouth", 6, -42)):
                with c.at(x, y):
                    PARTS[name](c)
        PARTS["torso"](c)
