"""The billiard room of the games room: ten spiders about the walls, a brass board that counts
them, an arcade cabinet that wants a token, the frames of the last match chalked up on a score
board, and the house rules that give each ball its arrow, behind a pane latched by a game of pairs.

Draw it with tools/art/draw.py rooms/p_1/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.wing_p import BAIZE, CUSHION, LAMP_LIGHT, PANEL, SHADE

# The balls of the house: their number, their colour and the arrow that the rules give them.
BALLS = {1: (YELLOW, "up"), 2: (BLUE, "left"), 3: (RED, "right"), 4: (GREEN, "down")}
# The score board's three frames, each the two balls potted in it, in order.
FRAMES = ((2, 4), (1, 3), (4, 1))
# What the arcade's joystick takes: the arrows of each frame's balls.
CODE = [tuple(BALLS[ball][1] for ball in frame) for frame in FRAMES]
TURNS = {"right": 0, "down": 90, "left": 180, "up": -90}


@picture("rooms/p_1/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    dartboard(c, 2300, 360)
    for x in (1760, 2130):
        sconce(c, x, 300)
    wings.lighting(c, LAMP_LIGHT, 0.18)


def dartboard(c, x, y):
    """A dartboard on its cabinet doors, out of reach by the corner."""
    c.cast(circle(x, y, 120), 10)
    c.solid(circle(x, y, 120), EBONY, 6)
    for i in range(20):
        c.fill(f"M{x} {y}L{polar(x, y, 100, i * 18)[0]:.0f} {polar(x, y, 100, i * 18)[1]:.0f}"
               f"L{polar(x, y, 100, i * 18 + 18)[0]:.0f} {polar(x, y, 100, i * 18 + 18)[1]:.0f}Z",
               CREAM if i % 2 else "#2b2320")
    c.line(circle(x, y, 100) + circle(x, y, 62), RED, 8, 0.9)
    c.solid(circle(x, y, 14), GREEN, outline=2)
    c.solid(circle(x, y, 6), RED, outline=1.5)


def sconce(c, x, y):
    """A brass wall light with a green glass shade."""
    c.glow(x, y, 150, 110, LAMP_LIGHT, 0.35)
    c.solid(rect(x - 14, y + 30, 28, 50, 6), BRASS, 3, 2.5)
    c.tube(f"M{x} {y + 40}Q{x} {y}{x - 30} {y - 10}", BRASS, 7, 2)
    c.solid(f"M{x - 70} {y + 6}C{x - 66} {y - 26} {x - 46} {y - 40} {x - 30} {y - 40}"
            f"C{x - 14} {y - 40} {x + 6} {y - 26} {x + 10} {y + 6}Z", SHADE, 4, 2.5)
    c.fill(ellipse(x - 30, y + 8, 30, 6), LAMP_LIGHT, 0.9)


def spider_body(c, x, y, colour="#2a1f1c"):
    legs = ""
    for side in (-1, 1):
        for i, (reach, rise) in enumerate(((34, -26), (40, -8), (40, 10), (32, 28))):
            legs += f"M{x + side * 8} {y - 4 + i * 4}q{side * reach * 0.6:.0f} {rise - 14} {side * reach} {rise}"
    c.line(legs, INK, 7)
    c.line(legs, colour, 3.5)
    c.solid(ellipse(x, y + 10, 16, 20), colour, outline=3)
    c.solid(circle(x, y - 14, 10), colour, outline=3)
    c.fill(circle(x - 4, y - 16, 2.5) + circle(x + 4, y - 16, 2.5), "#f1e6c8")
    c.fill(f"M{x - 5} {y + 6}l5 8l5-8l-5-4z", "#b13a30")


@picture("rooms/p_1/spider.svg", 110, 100)
def spider(c):
    """A fat house spider, legs spread, with a red mark on its back."""
    spider_body(c, 55, 52)


@picture("rooms/p_1/squashed.svg", 110, 100)
def squashed(c):
    """What is left of a spider: a dark smear with its legs askew."""
    c.fill("M20 56C26 34 48 40 56 30C70 40 90 38 92 56C94 72 72 70 58 80C44 70 18 74 20 56Z", "#3d302a", 0.75)
    c.line("M30 50l-18-10M34 62l-22 6M78 50l18-12M76 64l20 8M50 38l-6-20M62 38l8-20", "#3d302a", 3, 0.8)
    c.fill(ellipse(56, 56, 12, 8), "#b13a30", 0.5)


@picture("rooms/p_1/count_board.svg", 300, 240)
def count_board(c):
    """A brass board under a spider's sign, with a ring for its number cards."""
    c.cast(rect(16, 16, 268, 208, 14), 8)
    c.solid(rect(16, 16, 268, 208, 14), dark(PANEL, 0.05), 7)
    c.line(rect(30, 30, 240, 180, 8), BRASS, 4)
    spider_body(c, 82, 118, dark(BRASS, 0.35))
    c.solid(rect(140, 54, 112, 132, 8), dark(PANEL, 0.35), 4, 3, sunken=True)
    for x in (166, 226):
        c.solid(circle(x, 54, 9), BRASS, outline=2.5)


def number_card(c, n):
    c.solid(rect(6, 8, 96, 116, 6), CREAM, 4, 3)
    c.line("M6 66H102", dark(CREAM, 0.3), 2)
    c.text(n, 54, 68, 64 if n < 10 else 50, INK if n else RED, 8, 7.2)


for _n in range(11):
    picture(f"rooms/p_1/count_{_n}.svg", 108, 130)(lambda c, n=_n: number_card(c, n))


@picture("rooms/p_1/cobweb.svg", 300, 240)
def cobweb(c):
    """A web slung over the chair's seat, thick enough to hide what lies in it."""
    threads = ""
    hub = (150, 120)
    spokes = [polar(*hub, 140, a) for a in range(0, 360, 30)]
    for x, y in spokes:
        threads += f"M{hub[0]} {hub[1]}L{x:.0f} {y:.0f}"
    for r in (26, 50, 76, 104, 130):
        points = [polar(*hub, r, a) for a in range(0, 361, 30)]
        threads += "M" + "Q".join(f"{x:.0f} {y:.0f}" if i == 0 else
                                  f"{polar(*hub, r * 0.9, a - 15)[0]:.0f} {polar(*hub, r * 0.9, a - 15)[1]:.0f} {x:.0f} {y:.0f}"
                                  for i, ((x, y), a) in enumerate(zip(points, range(0, 361, 30))))
    c.fill(ellipse(150, 120, 140, 110), WHITE, 0.25)
    c.line(threads, WHITE, 3, 0.85)


@picture("rooms/p_1/token.svg", 90, 90)
def token(c):
    """A brass arcade token with a star struck in it."""
    c.cast(circle(45, 45, 34), 5)
    c.solid(circle(45, 45, 34), BRASS, 5, 3)
    c.line(circle(45, 45, 26), dark(BRASS, 0.35), 3)
    c.symbol("star", 45, 46, 30, dark(BRASS, 0.3))


def ball(c, x, y, r, n, colour):
    """A numbered ball: its colour, a white spot and the number on the spot."""
    c.solid(circle(x, y, r), colour, 4, 3)
    c.solid(circle(x, y, r * 0.5), WHITE, outline=2)
    c.text(n, x, y + r * 0.04, r * 0.6, INK, max(2.0, r * 0.09), 7.5)
    c.shine(arc(x, y, r * 0.72, 200, 250), 4, 0.8)


@picture("rooms/p_1/ball.svg", 90, 90)
def black_ball(c):
    """The black ball, number eight."""
    c.shadow(45, 84, 30, 5)
    ball(c, 45, 45, 36, 8, "#1d1a1a")


def arcade(c, state):
    """A standing arcade cabinet: a marquee, a screen, a control deck with its stick and buttons,
    and a coin door; dark until it takes a token, and showing its prize once won."""
    c.shadow(170, 578, 150, 14)
    c.solid("M40 60H300V560H40Z", "#7c2a2a", 8)
    c.solid("M30 40H310V110H30Z", EBONY, 6)
    lit = state != "off"
    c.solid(rect(46, 52, 248, 46, 8), YELLOW if lit else dark(YELLOW, 0.55), 4, 3)
    for i, x in enumerate(range(70, 290, 40)):
        c.symbol(("star", "diamond", "heart", "circle", "star", "diamond")[i], x, 75, 26,
                 RED if lit else dark(RED, 0.5))
    screen = rect(70, 140, 200, 160, 14)
    c.solid(rect(58, 128, 224, 184, 18), EBONY, 5)
    if state == "off":
        c.fill(screen, "#161c1a")
        c.shine(arc(170, 220, 70, 200, 240), 5, 0.3)
    else:
        c.fill(screen, "#123a2a")
        c.glow(170, 220, 140, 110, "#7dffb0", 0.25)
        if state == "won":
            c.symbol("star", 170, 210, 90, YELLOW, 2.5)
            c.text("WIN", 170, 280, 26, YELLOW, 4)
        else:
            for i, turn in enumerate((-90, 180, 0, 90)):
                c.symbol("arrow", 110 + i * 40, 220, 30, "#7dffb0", turn=turn)
    c.solid("M30 330H310L330 400H10Z", dark(EBONY, 0.05), 6)
    c.tube("M120 370V336", STEEL, 8, 2.5)
    c.solid(circle(120, 332, 15), RED, outline=3)
    for x, colour in ((200, YELLOW), (240, BLUE), (280, GREEN)):
        c.solid(ellipse(x, 372, 14, 8), colour, outline=2.5)
    c.solid(rect(120, 430, 100, 90, 8), dark("#7c2a2a", 0.25), 4, 3)
    c.solid(rect(150, 446, 40, 24, 4), BRASS, 3, 2.5)
    c.fill(rect(162, 452, 16, 12), INK)
    c.solid(rect(136, 486, 68, 22, 4), dark(EBONY, 0.1), 2, 2.5)
    if state == "won":
        c.solid(circle(170, 496, 10), "#1d1a1a", outline=2)


@picture("rooms/p_1/arcade.svg", 340, 600, state="off")
@picture("rooms/p_1/arcade_lit.svg", 340, 600, state="lit")
@picture("rooms/p_1/arcade_won.svg", 340, 600, state="won")
def arcade_picture(c, state):
    arcade(c, state)


def frames(c, scale):
    """The score board of the last match: for each frame its number and the two balls potted."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(14, 14, 312, 232, 14), 8)
        c.solid(rect(14, 14, 312, 232, 14), "#2c2a2a", 7)
        c.line(rect(26, 26, 288, 208, 8), BRASS, 5)
        for i, frame in enumerate(FRAMES):
            y = 66 + i * 66
            c.text(i + 1, 60, y, 30, CREAM, 4)
            c.line(f"M84 {y + 16}H300", light("#2c2a2a", 0.2), 2)
            for j, n in enumerate(frame):
                ball(c, 150 + j * 90, y, 24, n, BALLS[n][0])


@picture("rooms/p_1/frames.svg", 340, 260, scale=1)
@picture("rooms/p_1/frames_big.svg", 1020, 780, scale=3)
def frames_picture(c, scale):
    frames(c, scale)


def rules(c, scale, balls=True):
    """The house rules, framed: each of the four balls and the way its arrow points. Without the
    balls, the frame as it shows behind the frosted pane, where no line can be made out."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(14, 14, 252, 332, 8), 8)
        c.solid(rect(14, 14, 252, 332, 8), dark(PANEL, 0.1), 6)
        c.solid(rect(30, 30, 220, 300, 4), PARCHMENT, 4, 3)
        c.text("RULES", 140, 62, 26, dark(BAIZE, 0.2), 4)
        c.line("M56 84H224", dark(PARCHMENT, 0.4), 2)
        for i, (n, (colour, way)) in enumerate(BALLS.items() if balls else ()):
            y = 122 + i * 56
            ball(c, 90, y, 22, n, colour)
            c.symbol("arrow", 182, y, 56, dark(BAIZE, 0.1), 2, TURNS[way])


@picture("rooms/p_1/rules_case.svg", 280, 360)
def rules_case(c):
    """The house rules' frame shut behind a pane of frosted glass, whose latch is a game of pairs."""
    rules(c, 1, balls=False)
    c.fill(rect(30, 30, 220, 300, 4), "#e9f2f2", 0.92)
    c.line("M50 90L120 50M50 170L180 60M120 300L230 210", WHITE, 4, 0.7)
    for i in range(8):
        x, y = 70 + (i % 4) * 46, 236 + (i // 4) * 46
        c.solid(rect(x - 16, y - 18, 32, 36, 4), dark(BAIZE, 0.1), 2, 2)
        c.line(rect(x - 10, y - 12, 20, 24, 2), BRASS, 2)


@picture("rooms/p_1/rules.svg", 280, 360, scale=1)
@picture("rooms/p_1/rules_big.svg", 700, 900, scale=2.5)
def rules_picture(c, scale):
    rules(c, scale)


@picture("rooms/p_1/arcade_card.svg", 230, 600)
def arcade_card(c):
    """The card inside the arcade: three frames, each waiting for its two balls."""
    c.solid(rect(10, 10, 210, 580, 12), "#123a2a", 5, 3)
    c.line(rect(22, 22, 186, 556, 8), "#7dffb0", 3, 0.7)
    c.text("FRAME", 115, 70, 28, YELLOW, 4, 7.6)
    for i in range(3):
        y = 170 + i * 150
        c.text(i + 1, 115, y - 44, 26, "#7dffb0", 4)
        for x in (70, 160):
            c.line(circle(x, y + 16, 30), "#7dffb0", 4)
            c.text("?", x, y + 16, 26, "#7dffb0", 4)
