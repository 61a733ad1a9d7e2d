"""The cellar's compass panel: a brass case with a slate of four by four sockets, a steel ball
and the ring that marks its home, and a rose of four arrow keys round a red warning lamp."""

from kit import *

CASE = "#b8893e"
SLATE = "#4f565f"


@picture("puzzles/compass_ball/panel.svg", 1100, 700)
def panel(c):
    c.shadow(550, 690, 520, 14)
    c.solid(rect(6, 6, 1088, 680, 26), CASE, 12)
    c.line(rect(30, 30, 1040, 632, 16), light(CASE, 0.25), 3)
    # The slate of sockets, a pitch of 150 between them.
    c.solid(rect(60, 60, 580, 580, 18), SLATE, 8, 4, sunken=True)
    for i in range(4):
        for j in range(4):
            x, y = 125 + i * 150, 125 + j * 150
            c.solid(circle(x, y, 34), dark(SLATE, 0.35), 3, 3, sunken=True)
    # The rose under the keys: the four points, and the lamp's bezel.
    with c.at(860, 350):
        for turn in (0, 90, 180, 270):
            with c.at(0, 0, turn):
                c.solid("M0 -190L34 -40L0 -20L-34 -40Z", light(CASE, 0.2), 4, 3)
        c.solid(circle(0, 0, 58), dark(CASE, 0.3), 5, 3, sunken=True)
        c.fill(circle(0, 0, 42), "#3a1a16")
    for x, y in ((36, 36), (1064, 36), (36, 664), (1064, 664)):
        c.screw(x, y, 10)


@picture("puzzles/compass_ball/ball.svg", 110, 110)
def ball(c):
    c.shadow(55, 96, 38, 8)
    c.solid(circle(55, 52, 40), STEEL, 6)
    c.fill(circle(55, 52, 36), c.radial(42, 38, 50, WHITE, STEEL, dark(STEEL, 0.4)))


@picture("puzzles/compass_ball/home.svg", 110, 110)
def home(c):
    c.line(circle(55, 55, 46), GOLD, 7)
    c.line(circle(55, 55, 46), INK, 2, 0.6)


def key_shape(c, colour):
    c.solid(rect(8, 8, 104, 104, 24), colour, 6, 3)


@picture("puzzles/compass_ball/key.svg", 120, 120)
def key(c):
    key_shape(c, dark(CASE, 0.15))
    c.solid("M60 22L92 64H72V96H48V64H28Z", CREAM, 4, 2)


@picture("puzzles/compass_ball/key_lit.svg", 140, 140)
def key_lit(c):
    c.glow(70, 70, 70, 70, LAMPLIGHT, 0.9)


@picture("puzzles/compass_ball/warning.svg", 100, 100)
def warning(c):
    c.glow(50, 50, 50, 50, RED, 0.7)
    c.solid(circle(50, 50, 40), RED, 4, 2)
    c.line("M32 32L68 68M68 32L32 68", WHITE, 9)
