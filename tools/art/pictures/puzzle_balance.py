"""The kitchen balance: a brass beam on a post above a tiled counter, two pans, and the goods to
weigh, each with a paper tag of its weight: two camemberts, two baguettes and four macarons."""

from kit import *

GOODS = {"camembert": (130, 110), "baguette": (230, 90), "macaron": (80, 70)}


@picture("puzzles/balance/counter.svg", 1100, 700)
def counter(c):
    c.solid(rect(4, 4, 1092, 692, 24), CREAM, 12)
    for i in range(11):
        for j in range(2):
            c.solid(rect(14 + i * 98, 470 + j * 100, 92, 94, 8), light(BLUE, 0.55 if (i + j) % 2 else 0.35), 0, 3)
    c.solid(rect(4, 455, 1092, 30, 6), OAK, 4, 4)
    c.solid(rect(520, 150, 60, 300, 10), BRASS, 6, 4)
    c.solid(rect(440, 420, 220, 40, 12), dark(BRASS, 0.2), 5, 4)


@picture("puzzles/balance/beam.svg", 680, 80)
def beam(c):
    c.solid(rect(20, 28, 640, 24, 12), BRASS, 5, 4)
    c.solid(circle(340, 40, 26), GOLD, 0, 4)
    c.screw(340, 40, 9)
    for x in (40, 640):
        c.solid(circle(x, 40, 14), GOLD, 0, 3)


@picture("puzzles/balance/pan.svg", 320, 240)
def pan(c):
    c.line("M160 10L30 170M160 10L290 170", INK, 4)
    c.solid(circle(160, 12, 10), GOLD, 0, 3)
    c.solid("M10 170H310C300 220 240 232 160 232C80 232 20 220 10 170Z", BRASS, 6, 4)


def camembert(c, w, h):
    c.solid(ellipse(w / 2, h / 2 + 8, w / 2 - 10, h / 2 - 18), CREAM, 10, 4)
    c.solid(rect(w / 2 - 30, h / 2 - 16, 60, 26, 8), light(OCHRE, 0.4), 0, 3)


def baguette(c, w, h):
    c.solid(ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 14), OCHRE, 8, 4)
    for k in (-2, -1, 0, 1, 2):
        c.line(f"M{w / 2 + k * 34 - 10} {h / 2 + 10}L{w / 2 + k * 34 + 10} {h / 2 - 12}", light(OCHRE, 0.5), 5)


def macaron(c, w, h):
    c.solid(ellipse(w / 2, h / 2 + 10, w / 2 - 8, 16), ROSE, 0, 4)
    c.solid(rect(12, h / 2 - 6, w - 24, 12, 6), CREAM, 0, 3)
    c.solid(ellipse(w / 2, h / 2 - 12, w / 2 - 8, 16), ROSE, 0, 4)


DRAW = {"camembert": camembert, "baguette": baguette, "macaron": macaron}

for kind, (w, h) in GOODS.items():
    picture(f"puzzles/balance/{kind}.svg", w, h)(lambda c, k=kind, w=w, h=h: DRAW[k](c, w, h))
    for weight in {"camembert": (30, 50), "baguette": (40, 60), "macaron": (10, 20, 30)}[kind]:
        def tagged(c, k=kind, w=w, h=h, weight=weight):
            DRAW[k](c, w, h + 60)
            c.solid(rect(w / 2 - 34, h + 12, 68, 42, 6), WHITE, 0, 3)
            c.text(str(weight), w / 2, h + 33, 26, INK, 4)
        picture(f"puzzles/balance/{kind}_{weight}.svg", w, h + 60)(tagged)
