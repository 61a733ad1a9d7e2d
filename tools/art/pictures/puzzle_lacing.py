"""The slipper of the rose guest room: rose felt on a cork board, seen from above with its toe to
the right, and nine brass eyelets across its top for a cream lace."""

from kit import *

FELT = "#d98c96"


def slipper_shape():
    """The outline of a slipper, heel left and toe right, about (550, 350) of a 1100x700 canvas."""
    return "M150 350C150 170 260 96 460 96C700 96 980 190 1000 350C980 510 700 604 460 604C260 604 150 530 150 350Z"


@picture("puzzles/lacing/slipper.svg", 1100, 700)
def slipper(c):
    c.solid(rect(20, 20, 1060, 660, 26), "#c99a66", 8)
    c.fill("".join(circle(c.random.uniform(40, 1060), c.random.uniform(40, 660), c.random.uniform(2, 5)) for _ in range(160)),
           dark("#c99a66", 0.25), 0.5)
    c.shadow(580, 620, 420, 20)
    shape = slipper_shape()
    c.solid(shape, FELT, 10)
    c.line("M175 350C175 190 270 120 460 120C690 120 950 200 974 350C950 500 690 580 460 580C270 580 175 510 175 350Z",
           light(FELT, 0.35), 4, 0.8)
    # The opening for the foot, at the heel, lined in cream.
    c.solid("M160 350C160 230 200 196 230 196C262 196 270 260 270 350C270 440 262 504 230 504C200 504 160 470 160 350Z",
            "#f3e2c4", 4, 3, sunken=True)
    # A pompom at the toe, and blanket stitch round the sole.
    c.solid(circle(940, 350, 46), light(FELT, 0.25), outline=3)
    c.line("".join(f"M{x} {y}l6 14" for x, y in ((460 + 420 * math.cos(a / 20), 350 + 250 * math.sin(a / 20))
                                                for a in range(0, 126, 3))), dark(FELT, 0.4), 3, 0.7)


@picture("puzzles/lacing/eyelet.svg", 90, 90)
def eyelet(c):
    c.shadow(47, 52, 30, 8, 0.3)
    c.solid(circle(45, 45, 30), BRASS, 5, 3)
    c.solid(circle(45, 45, 15), "#4a2c2c", 3, 3, sunken=True)
    c.shine(arc(45, 45, 24, 200, 250), 4, 0.8)
