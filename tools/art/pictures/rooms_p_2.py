"""The card room of the games room: a round card table under its lamp with a locked box of
chips, a box game of fire and frost on a side table, a frame of three cards on the baize short of
one, and a cue cabinet locked with three wheels marked with the cards' suits.

Draw it with tools/art/draw.py rooms/p_2/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.wing_p import BAIZE, CLOTH, CUSHION, LAMP_LIGHT, PANEL, SHADE

SPADE = "M0 -46C30 -16 46 0 34 20C26 32 10 30 4 20L12 44H-12L-4 20C-10 30 -26 32 -34 20C-46 0 -30 -16 0 -46Z"
CLUB = ("M0 -46A18 18 0 0 1 14 -16A18 18 0 1 1 8 16L14 44H-14L-8 16A18 18 0 1 1 -14 -16A18 18 0 0 1 0 -46Z")
SUITS = {"heart": (RED, SYMBOLS["heart"]), "diamond": (RED, SYMBOLS["diamond"]),
         "spade": (INK, SPADE), "club": (INK, CLUB)}
# The framed cards, left to right: each suit and its rank; the last comes out of the chip tray.
CARDS = (("club", 4), ("heart", 7), ("spade", 2))
# The cabinet's wheels are marked, left to right, with these suits; each takes its card's rank.
WHEELS = ("heart", "spade", "club")
CODE = [dict(CARDS)[suit] for suit in WHEELS]


@picture("rooms/p_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    for x in (1300, 2400):
        c.glow(x, 320, 160, 120, LAMP_LIGHT, 0.3)
        c.solid(rect(x - 10, 300, 20, 60, 5), "#d9a441", 3, 2.5)
        c.solid(f"M{x - 44} 310C{x - 40} 270 {x + 40} 270 {x + 44} 310Z", SHADE, 4, 2.5)
    # Two crossed cues over the panelling, and a rack of balls on a shelf.
    c.tube("M1770 520L2070 240", PINE, 12, 2.5)
    c.tube("M2070 520L1770 240", PINE, 12, 2.5)
    c.solid(rect(1820, 560, 210, 18, 4), PANEL, 4, 2.5)
    for i, colour in enumerate((RED, YELLOW, BLUE, GREEN, RED)):
        c.solid(circle(1850 + i * 38, 540, 18), colour, outline=2.5)
    wings.lighting(c, LAMP_LIGHT, 0.18)


def suit(c, name, x, y, size):
    colour, shape = SUITS[name]
    with c.at(x, y, scale=size / 100):
        c.fill(shape, colour)


def card(c, x, y, name, rank, scale=1.0):
    """A playing card with its rank in two corners, over its suit, and one great suit in the middle."""
    colour = SUITS[name][0]
    with c.at(x, y, scale=scale):
        c.solid(rect(-60, -84, 120, 168, 10), WHITE, 4, 3)
        for turn in (0, 180):
            with c.at(0, 0, turn):
                c.text(rank, -38, -58, 30, colour, 5)
                suit(c, name, -38, -26, 22)
        suit(c, name, 8, 6, 56)


def frame(c, filled, scale=1):
    """A gilt frame on the baize with three cards under glass; the last place may be empty."""
    with c.at(0, 0, scale=scale):
        c.cast(rect(14, 14, 452, 232, 8), 8)
        c.solid(rect(14, 14, 452, 232, 8), BRASS, 6)
        c.solid(rect(32, 32, 416, 196, 4), CUSHION, 4, 3, sunken=True)
        for i, (name, rank) in enumerate(CARDS):
            x = 100 + i * 140
            if i < 2 or filled:
                card(c, x, 130, name, rank, 0.95)
            else:
                c.line(rect(x - 57, 50, 114, 160, 10), light(CUSHION, 0.3), 3)
        c.fill(rect(32, 32, 416, 60), WHITE, 0.08)


@picture("rooms/p_2/frame.svg", 480, 260, filled=False)
@picture("rooms/p_2/frame_full.svg", 480, 260, filled=True)
def frame_small(c, filled):
    frame(c, filled)


@picture("rooms/p_2/frame_full_big.svg", 1200, 650, filled=True, scale=2.5)
def frame_big(c, filled, scale):
    frame(c, filled, scale)


@picture("rooms/p_2/card.svg", 140, 190)
def loose_card(c):
    card(c, 70, 95, *CARDS[2])


@picture("rooms/p_2/card_table.svg", 760, 360)
def card_table(c):
    """A round card table on a pedestal, its baize top seen at a slant, with a stack of chips."""
    c.shadow(380, 346, 220, 14)
    c.solid("M300 340H460L430 300H330Z", MAHOGANY, 5, 3)
    c.solid("M350 300V150H410V300Z", MAHOGANY, 5, 3)
    c.solid(ellipse(380, 120, 360, 100), MAHOGANY, 7)
    c.solid(ellipse(380, 110, 330, 82), CLOTH, 3, 3)
    c.line(ellipse(380, 110, 300, 68), light(CLOTH, 0.2), 2, 0.6)
    for i, colour in enumerate((RED, BLUE, WHITE, RED)):
        c.solid(ellipse(600, 120 - i * 10, 30, 10), colour, 3, 2.5)


@picture("rooms/p_2/chip_box.svg", 220, 140, open=False)
@picture("rooms/p_2/chip_box_open.svg", 220, 140, open=True)
def chip_box(c, open):
    """A shallow box of numbered chips, its lid off once the pairs are made and a card found in it."""
    c.shadow(110, 130, 100, 8)
    c.solid(rect(14, 40, 192, 84, 8), WALNUT, 6)
    c.solid(rect(26, 50, 168, 62, 4), CUSHION, 3, 2.5, sunken=True)
    for i, x in enumerate(range(52, 190, 46)):
        c.solid(circle(x, 72, 16), (RED, BLUE, YELLOW)[i], outline=2.5)
        c.solid(circle(x, 72, 8), WHITE, outline=1.5)
    if open:
        c.solid(rect(60, 90, 100, 30, 4), WHITE, 2, 2.5)
    else:
        c.solid(rect(8, 14, 204, 44, 8), light(WALNUT, 0.08), 5)
        c.symbol("diamond", 110, 36, 26, BRASS)


@picture("rooms/p_2/side_table.svg", 420, 320)
def side_table(c):
    """A small side table with a drawer."""
    c.shadow(210, 306, 190, 12)
    for x in (60, 360):
        c.solid(f"M{x - 16} 90H{x + 16}L{x + 10} 300H{x - 10}Z", MAHOGANY, 5, 3)
    c.solid(rect(20, 40, 380, 60, 8), MAHOGANY, 6)
    c.solid(rect(150, 58, 120, 30, 4), dark(MAHOGANY, 0.15), 3, 2.5, sunken=True)
    c.solid(circle(210, 73, 7), BRASS, outline=2)
    c.solid(rect(10, 26, 400, 22, 6), light(MAHOGANY, 0.08), 4)


@picture("rooms/p_2/drawer_open.svg", 180, 80)
def drawer_open(c):
    c.solid("M10 10H170L160 70H20Z", dark(MAHOGANY, 0.05), 5, 3)
    c.fill("M24 16H156L150 50H30Z", "#2b1a14")
    c.solid(circle(90, 60, 7), BRASS, outline=2)


@picture("rooms/p_2/game_box.svg", 260, 160, won=False)
@picture("rooms/p_2/game_box_won.svg", 260, 160, won=True)
def game_box(c, won):
    """A lacquered box game of fire and frost, its six wells dark; once won, all six glow."""
    c.shadow(130, 150, 120, 8)
    c.solid(rect(14, 40, 232, 100, 10), "#2b3550", 6)
    c.line(rect(24, 50, 212, 80, 6), BRASS, 3)
    for i in range(6):
        x, y = 54 + (i % 3) * 76, 74 + (i // 3) * 36
        c.solid(circle(x, y, 14), (YELLOW if i % 2 else SKY) if won else "#151a2a", outline=2.5)
    c.symbol("sun", 60, 24, 24, ORANGE)
    c.symbol("star", 200, 24, 24, SKY)


@picture("rooms/p_2/cabinet.svg", 300, 560, open=False)
@picture("rooms/p_2/cabinet_open.svg", 300, 560, open=True)
def cabinet(c, open):
    """A tall cue cabinet with a glazed door and a lock of three wheels; open, its cues show."""
    c.shadow(150, 548, 140, 12)
    c.solid(rect(20, 20, 260, 520, 8), PANEL, 7)
    c.solid(rect(10, 10, 280, 30, 6), light(PANEL, 0.08), 5)
    c.solid(rect(44, 56, 212, 360, 6), "#1b1310", 3, 3, sunken=True)
    if open:
        for x in range(70, 240, 36):
            c.tube(f"M{x} 80L{x + 4} 400", PINE, 10, 2.5)
        c.solid(rect(120, 300, 60, 40, 6), BRASS, 3, 2.5)
        c.solid(rect(236, 56, 36, 360, 4), light(PANEL, 0.05), 4)
    else:
        c.fill(rect(52, 64, 196, 344), "#cfe9ea", 0.15)
        c.line("M70 90L120 60M70 160L180 70", WHITE, 4, 0.4)
        c.line(rect(44, 56, 212, 360, 6), BRASS, 3)
    c.solid(rect(70, 440, 160, 70, 8), BRASS, 4, 3)
    for i, name in enumerate(WHEELS):
        x = 100 + i * 50
        c.solid(rect(x - 16, 458, 32, 40, 4), CREAM, 2, 2)
        suit(c, name, x, 448, 14)


@picture("rooms/p_2/lock_marks.svg", 700, 110)
def lock_marks(c):
    """The suits over the cabinet's three wheels."""
    c.solid(rect(10, 10, 680, 90, 12), BRASS, 4, 3)
    for i, name in enumerate(WHEELS):
        x = 350 + (i - 1) * 175
        c.solid(circle(x, 55, 36), CREAM, outline=3)
        suit(c, name, x, 55, 44)
