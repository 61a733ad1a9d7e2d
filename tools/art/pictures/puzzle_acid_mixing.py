"""The etcher's bench: a glass marked every fifty, the fill levels of the mixture in it, the tall
amber bottle of hydrochloric acid with a triangle on its label and the squat blue one of nitric
acid with a ring."""

from kit import *
from pictures import wing_s

GLASS_W, GLASS_H = 180, 280   # the glass's picture
INSIDE_TOP, INSIDE_BOTTOM = 30, 262
MIXTURE = "#d8b84a"
HYDRO, NITRIC = "#b8742e", "#4a78b8"


def label_mark(c, kind, x, y, size):
    if kind == "triangle":
        c.solid(polygon([(x, y - size), (x + size, y + size * 0.8), (x - size, y + size * 0.8)]), INK, outline=0)
    else:
        c.line(circle(x, y, size), INK, 5)


@picture("puzzles/acid_mixing/bench.svg", 1100, 700)
def bench(c):
    c.solid(rect(4, 4, 1092, 692, 24), wing_s.RAFTER, 10)
    c.solid(rect(24, 24, 1052, 652, 12), "#e6dfcf", outline=4, sunken=True)
    c.solid(rect(24, 520, 1052, 156, 6), dark(wing_s.BOARDS, 0.1), 5)
    c.grain(30, 530, 1040, 140, wing_s.BOARDS)
    wing_s.spatter(c, 60, 540, 980, 110, 10)
    # Rings where the bottles stand.
    for x in (790, 960):
        c.fill(ellipse(x, 520, 70, 14), dark(wing_s.BOARDS, 0.35), 0.5)
    # Burnt into the bench's edge: a bottle held tipped over a glass, pouring.
    with c.at(110, 600, scale=1.4):
        c.line("M-40 40H0L-4 0H-36Z", CREAM, 3)
        with c.at(22, -24, turn=140):
            c.line("M-10 -26H10V30H-10Z", CREAM, 3)
        for x, y in ((-14, -6), (-20, 8)):
            c.fill(circle(x, y, 3), CREAM)
    for x, y in ((24, 24), (1076, 24), (24, 676), (1076, 676)):
        c.screw(x, y, 8)


def level_y(total):
    return INSIDE_BOTTOM - (INSIDE_BOTTOM - INSIDE_TOP) * total / 550


@picture("puzzles/acid_mixing/glass.svg", GLASS_W, GLASS_H)
def glass(c):
    shape = f"M14 10H166L156 {GLASS_H - 8}H24Z"
    c.fill(shape, GLASS, 0.35)
    c.line(shape, INK, 4)
    for total in range(50, 550, 50):
        y = level_y(total)
        long = total % 100 == 0
        c.line(f"M{150 - (30 if long else 16)} {y}H150", INK, 3, 0.8)
        if long:
            c.text(str(total), 94, y, 14, INK, 2.2)
    c.shine("M34 30L44 240", 5, 0.6)


def liquid(total):
    @picture(f"puzzles/acid_mixing/liquid_{total}.svg", GLASS_W, GLASS_H)
    def level(c):
        top = level_y(total)
        c.fill(f"M{20 + (top / GLASS_H) * 8:.1f} {top:.1f}H{160 - (top / GLASS_H) * 8:.1f}L156 {INSIDE_BOTTOM}H24Z", MIXTURE, 0.85)
        c.line(f"M22 {top:.1f}H158", light(MIXTURE, 0.4), 3)


for _total in range(50, 550, 50):
    liquid(_total)


@picture("puzzles/acid_mixing/hydrochloric.svg", 120, 270)
def hydrochloric(c):
    c.solid("M42 14H78V70Q108 86 108 120V258H12V120Q12 86 42 70Z", HYDRO, 6)
    c.solid(rect(38, 4, 44, 22, 4), dark(HYDRO, 0.4), outline=3)
    c.solid(rect(22, 140, 76, 70, 6), CREAM, outline=3)
    label_mark(c, "triangle", 60, 174, 20)
    c.shine("M24 120V240", 5, 0.5)


@picture("puzzles/acid_mixing/nitric.svg", 140, 200)
def nitric(c):
    c.solid("M52 14H88V48Q132 60 132 104V190H8V104Q8 60 52 48Z", NITRIC, 6)
    c.solid(rect(48, 4, 44, 22, 4), dark(NITRIC, 0.4), outline=3)
    c.solid(rect(26, 100, 88, 64, 6), CREAM, outline=3)
    label_mark(c, "circle", 70, 132, 18)
    c.shine("M20 100V176", 5, 0.5)
