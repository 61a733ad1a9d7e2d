"""The card room: a chimney breast, a wireless, a card table and a music box on the mantel.

Draw it with tools/art/draw.py rooms/d_3/ and commit both."""

from kit import *
from pictures import wings

# The evening's wireless programme: a station for each day, as the framed card lists them.
PROGRAMME = (("MON", "bell"), ("TUE", "star"), ("WED", "moon"), ("THU", "heart"), ("FRI", "sun"))
BAIZE = "#2f6a4a"
# The card that each portrait along the wall holds, left to right, and the order in which the
# matched pairs lie on the card table. The drawer's code in rooms/d_3/room.items.json is the
# portraits' numbers taken in the pairs' order: 2, 5, 7, 3.
PORTRAITS = (("star", 3), ("sun", 7), ("heart", 5), ("moon", 2))
PAIRS = ("moon", "heart", "sun", "star")
SUIT = {"star": BLUE, "sun": GOLD, "heart": RED, "moon": PLUM}


@picture("rooms/d_3/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.parlour_skin(c)
    # The chimney breast stands proud of the wall, papered in a plain panel with a gilt frame.
    left, right = wings.px(-8.6, 0)[0], wings.px(-3.4, 0)[0]
    c.fill(rect(left - 24, 70, right - left + 48, wings.FLOOR - 70), wings.GLOOM, 0.3)
    c.fill(rect(left, 70, right - left, 590), dark(wings.CLARET, 0.08))
    c.line(rect(left + 40, 120, right - left - 80, 300, 6), GOLD, 5, 0.7)
    with c.at((left + right) / 2, 270, scale=2.2):
        c.fill(wings.stamp(wings.FLEUR, [(0, 0)]), GOLD, 0.45)
    c.fill(rect(left, 660, right - left, wings.FLOOR - 660), dark(wings.PARLOUR_WOOD, 0.1))
    c.line(f"M{left} 70V{wings.FLOOR}M{right} 70V{wings.FLOOR}", dark(wings.PARLOUR_WOOD, 0.3), 8)
    # Sconces of brass hooks and a line of framed silhouettes along the rest of the wall.
    # Each holds a playing card tucked into its frame.
    for x, (symbol, number) in zip(range(1220, 1986, 255), PORTRAITS):
        c.cast(ellipse(x, 330, 56, 70), 6)
        c.solid(ellipse(x, 330, 56, 70), BRASS, 4, 3)
        c.flat(ellipse(x, 330, 42, 56), CREAM, 3)
        with c.at(x, 330):
            c.fill("M-16 40q0-30 8-40q-14-6-6-24q12-10 20 4q6 16-4 20q10 14 10 40z", INK, 0.8)
        with c.at(x + 58, 420, turn=8):
            c.solid(rect(-40, -54, 80, 108, 8), WHITE, 4, 3)
            c.symbol(symbol, 0, -18, 40, SUIT[symbol], 2)
            c.text(number, 0, 36, 44, INK, 5)
    wings.lighting(c)


@picture("rooms/d_3/wireless.svg", 260, 320)
def wireless(c):
    wood = "#8a5530"
    c.shadow(130, 312, 118, 10)
    c.solid(arch(20, 16, 220, 290, 90), wood, 8)
    c.grain(36, 60, 188, 236, wood, True)
    c.solid(arch(46, 46, 168, 150, 70), dark(wood, 0.35), 6, 3, sunken=True)
    c.line("".join(f"M{x} 70V190" for x in range(70, 200, 20)), dark(wood, 0.1), 6)
    c.solid(rect(56, 212, 148, 34, 8), CREAM, 4, 3, sunken=True)
    c.line("".join(f"M{x} 220v18" for x in range(70, 200, 30)), dark(CREAM, 0.5), 3)
    for x in (80, 180):
        c.solid(circle(x, 272, 15), dark(wood, 0.3), 4, 3)


@picture("rooms/d_3/wireless_on.svg", 260, 320)
def wireless_on(c):
    c.glow(130, 229, 90, 30, LAMPLIGHT, 0.9)
    c.fill(rect(56, 212, 148, 34, 8), LAMPLIGHT, 0.8)
    c.line("M130 214V244", RED, 4)
    for x, y in ((50, 30), (210, 10), (236, 60)):
        with c.at(x, y, scale=0.9):
            c.line("M0 24V0l16-6V18", INK, 4)
            c.fill(ellipse(-5, 24, 7, 5) + ellipse(11, 18, 7, 5), INK)


def frame(c, w, h):
    c.cast(rect(6, 6, w - 12, h - 12, 6), 8)
    c.solid(rect(6, 6, w - 12, h - 12, 6), GOLD, 6, 3)
    c.solid(rect(22, 22, w - 44, h - 44, 4), CREAM, 3, 3, sunken=True)


@picture("rooms/d_3/programme.svg", 240, 300)
def programme(c):
    frame(c, 240, 300)
    c.line("M50 52H190", INK, 4)
    for row, (day, sign) in enumerate(PROGRAMME):
        y = 86 + row * 44
        c.text(day, 86, y, 22, INK, 3.5)
        c.symbol(sign, 172, y, 32, dark(BRASS, 0.3), 2.5)


@picture("rooms/d_3/programme_big.svg", 600, 760)
def programme_big(c):
    frame(c, 600, 760)
    c.text("WIRELESS", 300, 96, 44, INK, 6)
    c.line("M90 140H510", INK, 5)
    for row, (day, sign) in enumerate(PROGRAMME):
        y = 220 + row * 112
        c.text(day, 200, y, 56, INK, 7)
        c.symbol(sign, 420, y, 82, dark(BRASS, 0.25), 3)


def calendar_block(c, day, crossed):
    c.shadow(80, 172, 64, 6)
    c.solid(rect(20, 20, 120, 148, 8), dark(wings.PARLOUR_WOOD, 0.1), 6)
    c.solid(rect(34, 34, 92, 118, 4), WHITE, 3, 3)
    c.fill(rect(34, 34, 92, 26, 4), RED)
    c.text(day, 80, 104, 30, INK, 4.5)
    if crossed:
        c.line("M42 132L118 70", dark(IRON, 0.2), 5, 0.8)


@picture("rooms/d_3/calendar.svg", 160, 180)
def calendar(c):
    calendar_block(c, "TUE", True)


@picture("rooms/d_3/calendar_today.svg", 160, 180)
def calendar_today(c):
    calendar_block(c, "WED", False)


@picture("rooms/d_3/music_box.svg", 200, 170)
def music_box(c):
    c.shadow(100, 160, 86, 8)
    c.solid(rect(22, 80, 156, 78, 8), "#5e3a5a", 6)
    c.solid(rect(16, 56, 168, 30, 8), light("#5e3a5a", 0.1), 5)
    c.line("M40 118H160", GOLD, 4)
    c.solid(circle(100, 118, 10), GOLD, 3, 2.5)


@picture("rooms/d_3/music_box_open.svg", 200, 170)
def music_box_open(c):
    c.shadow(100, 160, 86, 8)
    c.solid("M16 82L40 14H160L184 82Z", light("#5e3a5a", 0.1), 5)
    c.solid("M36 74L52 28H148L164 74Z", ROSE, 3, 3, sunken=True)
    c.solid(rect(22, 80, 156, 78, 8), "#5e3a5a", 6)
    c.line("M40 118H160", GOLD, 4)
    with c.at(100, 78):
        c.line("M0 0V-30M0-30L-16-44M0-30L16-46", INK, 4)
        c.solid(circle(0, -52, 8), CREAM, 2, 2.5)
        c.solid("M-18-10L0-34L18-10Z", ROSE, 2, 2.5)


@picture("rooms/d_3/deck.svg", 130, 130)
def deck(c):
    for i in range(3):
        with c.at(65 + i * 4, 66 - i * 4, -12):
            c.solid(rect(-30, -42, 60, 84, 8), WHITE, 3, 3)
            c.solid(rect(-24, -36, 48, 72, 5), RED, 2, 2)
            c.line("M-24-36L24 36M24-36L-24 36", light(RED, 0.3), 3)


@picture("rooms/d_3/card_table.svg", 380, 260, open_=False)
@picture("rooms/d_3/card_table_open.svg", 380, 260, open_=True)
def card_table(c, open_):
    wood = WALNUT
    c.shadow(190, 250, 170, 10)
    for x, lean in ((70, -14), (310, 14)):
        c.line(f"M{x} 110L{x + lean} 246", dark(wood, 0.3), 14)
    c.solid(ellipse(190, 100, 176, 60), wood, 8)
    c.solid(ellipse(190, 94, 156, 48), BAIZE, 4, 3)
    if open_:
        c.solid(rect(142, 146, 96, 40, 5), dark(wood, 0.15), 4, 3)
        c.fill(rect(150, 150, 80, 16, 3), dark(wood, 0.7))
        c.solid(circle(190, 176, 6), BRASS, outline=2)
    else:
        c.solid(rect(150, 146, 80, 26, 5), dark(wood, 0.15), 4, 3)
        c.solid(circle(190, 159, 6), BRASS, outline=2)


def cards_on_table(c, faces):
    for i in range(8):
        x, y = 110 + (i % 4) * 54, 78 + (i // 4) * 34
        with c.at(x, y, scale=(1, 0.55)):
            c.solid(rect(-20, -28, 40, 56, 5), WHITE, 2, 2.5)
            if faces:
                c.symbol(faces[i], 0, 0, 26, (RED, BLUE, GREEN, PLUM)[i // 2 % 4])
            else:
                c.solid(rect(-15, -23, 30, 46, 3), RED, 1, 2)


@picture("rooms/d_3/cards_dealt.svg", 380, 260)
def cards_dealt(c):
    cards_on_table(c, None)


@picture("rooms/d_3/cards_matched.svg", 380, 260)
def cards_matched(c):
    """The matched pairs gathered in a row across the baize, each pair fanned."""
    for i, symbol in enumerate(PAIRS):
        for lean in (-9, 9):
            with c.at(76 + i * 76 + lean * 0.7, 92, scale=(1, 0.66), turn=lean):
                c.solid(rect(-27, -38, 54, 76, 6), WHITE, 2, 2.5)
                c.symbol(symbol, 0, 0, 40, SUIT[symbol], 1.5)


@picture("rooms/d_3/card_today.svg", 120, 120)
def card_today(c):
    """The wireless's card asks for today's station: a leaf of the calendar, with a query."""
    c.solid(rect(24, 18, 72, 86, 6), WHITE, 3, 3)
    c.fill(rect(24, 18, 72, 18, 6), RED)
    c.text("?", 60, 70, 40, INK, 5)
