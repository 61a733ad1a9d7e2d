"""The frog picture: a frog's face in a disc, the lily pad in a ring about it with a flower at its
top, and the pond in a ring about that with a dragonfly at its top; each ring has a notch at its top
to stand under the pointer of the frame."""

from kit import *

WATER, PAD = "#5b9bc4", "#6aa84f"


@picture("puzzles/frog_rings/frame.svg", 1100, 700)
def frame(c):
    c.solid(rect(4, 4, 1092, 692, 30), "#f7f0dc", 12)
    c.solid(rect(30, 30, 1040, 640, 22), light("#bcd7bd", 0.1), 5, sunken=True)
    c.solid(circle(490, 370, 312), dark(PINE, 0.1), 6, 4)
    c.solid("M470 20H510L490 52Z", RED, 4, 3)
    for x, y, turn in ((900, 150, 20), (960, 300, 140), (910, 480, 250)):
        lily_pad(c, x, y, 30, turn)


def lily_pad(c, x, y, r, turn):
    """A loose lily pad beside the picture, notched so that it reads as a leaf and not a button."""
    (x1, y1), (x2, y2) = polar(x, y, r, turn - 22), polar(x, y, r, turn + 22)
    c.solid(f"M{x:.1f} {y:.1f}L{x2:.1f} {y2:.1f}A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}Z", light(PAD, 0.2), 3, 3)
    c.line("".join(f"M{x:.1f} {y:.1f}L{px:.1f} {py:.1f}" for px, py in
                   (polar(x, y, r * 0.7, turn + 180 + d) for d in (-60, 0, 60))), dark(PAD, 0.2), 2)


def notch(c, cx, cy, r):
    c.solid(f"M{cx - 14} {cy - r + 4}H{cx + 14}L{cx} {cy - r + 28}Z", WHITE, outline=3)


@picture("puzzles/frog_rings/pond.svg", 620, 620)
def pond(c):
    c.line(circle(310, 310, 250), WATER, 100)
    c.line(circle(310, 310, 300), INK, 4)
    c.line(circle(310, 310, 200), INK, 4)
    for a in range(20, 360, 50):
        x, y = polar(310, 310, 250, a)
        c.line(f"M{x - 20:.0f} {y:.0f}q20-10 40 0", light(WATER, 0.4), 4)
    with c.at(310, 52):
        c.fill(ellipse(-16, -4, 18, 7), light(SKY, 0.5))
        c.fill(ellipse(16, -4, 18, 7), light(SKY, 0.5))
        c.tube("M0-12V22", TEAL, 8, 2)
    notch(c, 310, 310, 300)


@picture("puzzles/frog_rings/pad.svg", 420, 420)
def pad(c):
    c.line(circle(210, 210, 150), PAD, 100)
    c.line(circle(210, 210, 200), INK, 4)
    c.line(circle(210, 210, 100), INK, 4)
    c.line("".join(polyline([polar(210, 210, 110, a), polar(210, 210, 190, a)]) for a in range(0, 360, 40)), dark(PAD, 0.25), 3)
    with c.at(210, 40):
        for angle in range(0, 360, 60):
            with c.at(turn=angle):
                c.flat("M0 0Q-9-16 0-26Q9-16 0 0Z", ROSE, 2, dark(ROSE, 0.4))
        c.solid(circle(0, 0, 7), YELLOW, outline=2)
    notch(c, 210, 210, 200)


@picture("puzzles/frog_rings/frog.svg", 220, 220)
def frog(c):
    c.solid(circle(110, 110, 100), light(PAD, 0.15), 4)
    for x in (70, 150):
        c.solid(circle(x, 62, 26), light(PAD, 0.1), 4, 3)
        c.solid(circle(x, 62, 14), WHITE, outline=3)
        c.fill(circle(x, 66, 7), INK)
    c.line("M60 130Q110 170 160 130", INK, 6)
    c.fill(circle(96, 104, 4), dark(PAD, 0.4))
    c.fill(circle(124, 104, 4), dark(PAD, 0.4))
    for x in (66, 154):
        c.fill(circle(x, 140, 10), ROSE, 0.6)
