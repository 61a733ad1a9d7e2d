"""The toy parlour of the games room: a booth of tin figures that wants a token, and whose plate
shows each figure with the sign on its chest; the prize ticket that the won booth gives, punched
over three of the plate's figures; a bookcase whose three right books, the signs that show through
the ticket's holes, open it; and a club chair whose cushion hides the token.

Draw it with tools/art/draw.py rooms/p_3/ and commit both."""

from kit import *
from pictures import wing_p, wings
from pictures.puzzle_arcade import AWNING, BOOTH, FIGURES, figure
from pictures.puzzle_pulled_books import BOOKS
from pictures.wing_p import CUSHION, LAMP_LIGHT, PANEL, SHADE

# The won booth's ticket is punched over these figures of the plate, whose signs are on the three
# right books.
PRIZES = ("duck", "cat", "bear")
TICKET = "#f2b8c0"
SIGNS = {kind: sign for kind, _, sign in FIGURES}
RIGHT = [sign in {SIGNS[kind] for kind in PRIZES} for _, _, sign in BOOKS]


@picture("rooms/p_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wing_p.skin(c)
    for x in (1250, 1830):
        c.glow(x, 300, 160, 120, LAMP_LIGHT, 0.3)
        c.solid(rect(x - 10, 300, 20, 60, 5), BRASS, 3, 2.5)
        c.solid(f"M{x - 44} 310C{x - 40} 270 {x + 40} 270 {x + 44} 310Z", SHADE, 4, 2.5)
    # A frieze of playing-card suits under the picture rail.
    for i, x in enumerate(range(60, wings.WIDTH, 120)):
        c.symbol(("heart", "diamond", "star", "circle")[i % 4], x, 156, 22, dark(BRASS, 0.15))
    wings.lighting(c, LAMP_LIGHT, 0.18)


def booth(c, state):
    """A standing shooting booth: a striped awning, a marquee, a window on the tin figures and a coin
    slot; dark until it takes a token, and lit with its marquee and a shower of stars once won."""
    c.shadow(180, 588, 170, 14)
    c.solid(rect(30, 90, 300, 500, 10), BOOTH, 7)
    for i, x in enumerate(range(20, 340, 40)):
        c.solid(f"M{x} 70H{x + 40}V110Q{x + 20} 130 {x} 110Z", AWNING if i % 2 else RED, 3, 2.5)
    c.solid(rect(40, 14, 280, 60, 10), PANEL, 5)
    lit = state != "off"
    c.solid(rect(52, 24, 256, 40, 6), YELLOW if lit else dark(YELLOW, 0.55), 3, 2.5)
    c.solid(rect(60, 150, 240, 220, 10), "#26335c" if lit else "#151a2a", 4, 3, sunken=True)
    if state == "won":
        for x, y, size in ((100, 200, 40), (180, 250, 56), (260, 196, 40), (130, 320, 30), (236, 318, 30)):
            c.symbol("star", x, y, size, GOLD, 2)
        for x in range(70, 300, 28):
            c.solid(circle(x, 44, 7), RED, outline=2)
    elif lit:
        for x in (110, 180, 250):
            c.solid(circle(x, 300, 20), dark(STEEL, 0.2), outline=2.5)
    c.solid(rect(40, 380, 280, 40, 6), PANEL, 5)
    # The plate of the booth's figures, each with the sign on its chest, as the close-up shows it.
    c.solid(rect(56, 384, 248, 32, 4), CREAM, 2, 2)
    for i, (kind, colour, _) in enumerate(FIGURES):
        with c.at(66 + i * 48, 386, scale=0.24):
            figure(c, kind, colour, None)
    c.solid(rect(130, 450, 100, 80, 8), dark(BOOTH, 0.25), 4, 3)
    c.solid(rect(158, 466, 44, 24, 4), BRASS, 3, 2.5)
    c.fill(rect(170, 472, 20, 12), INK)


@picture("rooms/p_3/roster.svg", 900, 360)
def roster(c):
    """The booth's plate close to: its five tin figures, each with the sign on its chest."""
    c.cast(rect(10, 10, 880, 340, 14))
    c.solid(rect(10, 10, 880, 340, 14), CREAM, 5)
    c.line(rect(26, 26, 848, 308, 8), dark(CREAM, 0.35), 3)
    for i, (kind, colour, sign) in enumerate(FIGURES):
        with c.at(40 + i * 168, 50, scale=1.9):
            figure(c, kind, colour, sign)


def badge_window(i):
    """Where the badge of the plate's figure `i` lies in the plate's close-up picture, and its radius."""
    return 40 + i * 168 + 55 * 1.9, 50 + 84 * 1.9, 16 * 1.9


@picture("rooms/p_3/roster_ticket.svg", 900, 360)
def roster_ticket(c):
    """The plate with the prize ticket laid over it: only the badges under its holes show."""
    roster(c)
    holes = [badge_window(i) for i, (kind, _, _) in enumerate(FIGURES) if kind in PRIZES]
    card = rect(8, 12, 890, 336, 10) + "".join(circle(x, y, r + 10) for x, y, r in holes)
    c.cast(card, 6)
    c.solid(card, TICKET, 5)
    for x, y, r in holes:
        c.line(circle(x, y, r + 10), dark(TICKET, 0.35), 4)
    c.line(rect(40, 40, 820, 280, 8), dark(TICKET, 0.2), 3, 0.7)


@picture("rooms/p_3/ticket.svg", 180, 90)
def ticket(c):
    """The booth's prize ticket: a pink card punched with three holes among five places."""
    holes = [kind in PRIZES for kind, _, _ in FIGURES]
    card = rect(8, 14, 164, 62, 6) + "".join(circle(26 + i * 32, 45, 9) for i, hole in enumerate(holes) if hole)
    c.shadow(90, 82, 70, 6)
    c.solid(card, TICKET, 3, 2.5)
    for i, hole in enumerate(holes):
        if not hole:
            c.line(circle(26 + i * 32, 45, 9), dark(TICKET, 0.25), 2, 0.7)


@picture("rooms/p_3/booth.svg", 360, 600, state="off")
@picture("rooms/p_3/booth_lit.svg", 360, 600, state="lit")
@picture("rooms/p_3/booth_won.svg", 360, 600, state="won")
def booth_picture(c, state):
    booth(c, state)


def bookcase(c, open):
    """A glazed bookcase with the eight books on its shelf; open, it has swung aside on a niche."""
    c.shadow(220, 608, 200, 12)
    if open:
        c.solid(rect(40, 30, 360, 570, 6), "#24140f", 3, 3, sunken=True)
        c.solid(rect(120, 250, 200, 24, 4), PANEL, 4, 2.5)
        c.glow(220, 200, 120, 90, LAMP_LIGHT, 0.35)
        c.solid("M400 20L440 40V600L400 610Z", PANEL, 5)
        return
    c.solid(rect(20, 20, 400, 580, 8), PANEL, 7)
    c.solid(rect(10, 10, 420, 30, 6), light(PANEL, 0.08), 5)
    for shelf in (0, 1):
        top = 70 + shelf * 260
        c.solid(rect(50, top, 340, 220, 4), "#24140f", 3, 3, sunken=True)
        if shelf == 0:
            for i, (colour, bands, sign) in enumerate(BOOKS):
                x = 64 + i * 40
                c.solid(rect(x, top + 40, 34, 176, 4), colour, 3, 2.5)
                for b in range(bands):
                    c.line(f"M{x + 4} {top + 60 + b * 10}H{x + 30}", GOLD, 3)
                c.symbol(sign, x + 17, top + 130, 20, CREAM)
        else:
            for x, colour in ((70, CUSHION), (150, BRICK), (240, OCHRE)):
                c.solid(rect(x, top + 150, 70, 66, 6), colour, 3, 2.5)
            c.solid(circle(340, top + 190, 24), RED, outline=3)
        c.solid(rect(40, top + 216, 360, 18, 4), light(PANEL, 0.1), 4, 2.5)
    c.fill(rect(54, 74, 332, 480), "#cfe9ea", 0.08)


@picture("rooms/p_3/bookcase.svg", 440, 620, open=False)
@picture("rooms/p_3/bookcase_open.svg", 440, 620, open=True)
def bookcase_picture(c, open):
    bookcase(c, open)


@picture("rooms/p_3/cushion.svg", 260, 120)
def cushion(c):
    """A plump buttoned cushion of green velvet."""
    c.shadow(130, 108, 110, 10)
    c.solid("M20 60C20 20 60 14 130 14C200 14 240 20 240 60C240 100 200 106 130 106C60 106 20 100 20 60Z", SHADE, 6)
    c.solid(circle(130, 60, 8), dark(SHADE, 0.4), outline=2)
    for x in (20, 240):
        c.solid(circle(x, 60, 10), BRASS, outline=2)


@picture("rooms/p_3/token.svg", 90, 90)
def token(c):
    """A brass token with a figure's star struck in it."""
    c.cast(circle(45, 45, 34), 5)
    c.solid(circle(45, 45, 34), BRASS, 5, 3)
    c.line(circle(45, 45, 26), dark(BRASS, 0.35), 3)
    c.symbol("star", 45, 46, 30, RED)


def rack(c, sorted_):
    """A little table with a rack of six glass tubes of marbles, mixed, or sorted four of a kind."""
    c.shadow(160, 300, 140, 10)
    for x in (60, 260):
        c.solid(f"M{x - 10} 170H{x + 10}L{x + 6} 296H{x - 6}Z", MAHOGANY, 4, 3)
    c.solid(rect(30, 156, 260, 24, 6), MAHOGANY, 5)
    c.solid(rect(40, 140, 240, 18, 4), WALNUT, 4, 2.5)
    kinds = (RED, BLUE, YELLOW, GREEN)
    mixed = ((RED, BLUE, YELLOW, GREEN), (GREEN, RED, BLUE, YELLOW), (YELLOW, GREEN, RED, BLUE), (BLUE, YELLOW, GREEN, RED))
    for i in range(6):
        x = 60 + i * 40
        c.solid(rect(x - 14, 30, 28, 112, 12), "#cfe9ea", 2, 2.5)
        if i < 4:
            for j in range(4):
                colour = kinds[i] if sorted_ else mixed[i][j]
                c.solid(circle(x, 128 - j * 26, 11), colour, outline=2)
        c.fill(rect(x - 8, 36, 5, 96), WHITE, 0.4)


@picture("rooms/p_3/rack.svg", 320, 310, sorted_=False)
@picture("rooms/p_3/rack_sorted.svg", 320, 310, sorted_=True)
def rack_picture(c, sorted_):
    rack(c, sorted_)


@picture("rooms/p_3/slot_cover.svg", 80, 50)
def slot_cover(c):
    """A brass shutter over the booth's coin slot, held shut until the marbles are sorted."""
    c.solid(rect(6, 6, 68, 38, 5), dark(BRASS, 0.1), 3, 2.5)
    c.line("M16 18H64M16 26H64M16 34H64", dark(BRASS, 0.45), 2.5)
