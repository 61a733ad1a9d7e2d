"""Icons, 128 px square. The plain ones are cream, so that they read on every button."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, arc, circle, dark, light, rect

from .ui_style import ACCENT, DANGER, PAPER, dial, emblem, sector, twinkle, ui
from .ui_surfaces import padlock

SPEAKER = "M-44 -14H-26L-2 -36V36L-26 14H-44Z"
NOTES = [k.ellipse(-24, 29, 14, 11), k.ellipse(20, 20, 14, 11), "M-15 -30L33 -41V-24L-15 -13Z"]
STEMS = [("M-13 28V-26M31 19V-36", 8)]
WAVES = [(arc(0, 36, r, -135, -45), 11) for r in (34, 62)]
CHEVRON = [("M-14 -34L20 0L-14 34", 20)]

# Name: filled shapes, (stroke, width) pairs, and the options of plain_icon. The origin is central.
PLAIN = {
    "play": (["M-24 -38L40 0L-24 38Z"], [("M-24 -38L40 0L-24 38Z", 9)], {}),
    "pause": ([rect(-32, -37, 21, 74, 6), rect(11, -37, 21, 74, 6)], [], {}),
    "settings": ([k.cog(0, 0, 47, 8) + circle(0, 0, 17)], [], {}),
    "home": (
        ["M-31 -2L0 -30L31 -2V38H11V10H-11V38H-31Z", rect(20, -38, 11, 24)],
        [("M-43 0L0 -38L43 0", 12)],
        {},
    ),
    "restart": (["M8 -14L43 -10L39 -45Z"], [(arc(0, 3, 35, 20, 310), 16)], {}),
    "close": ([], [("M-29 -29L29 29M29 -29L-29 29", 21)], {}),
    "check": ([], [("M-36 2L-12 27L36 -27", 21)], {}),
    "plus": ([], [("M-34 0H34M0 -34V34", 22)], {}),
    "back": (["M-44 -12L-12 -40V16Z"], [("M-14 -12H12A24 24 0 0 1 12 36H-8", 17)], {}),
    "arrow_right": ([], CHEVRON, {}),
    "arrow_down": ([], CHEVRON, {"turn": 90}),
    "arrow_left": ([], CHEVRON, {"turn": 180}),
    "arrow_up": ([], CHEVRON, {"turn": 270}),
    "sound_on": ([SPEAKER], [(arc(0, 0, r, -42, 42), 9) for r in (22, 43)], {}),
    "sound_off": ([SPEAKER], [("M18 -13L44 13M44 -13L18 13", 10)], {}),
    "music_on": (NOTES, STEMS, {}),
    "music_off": (NOTES, STEMS, {"struck": True}),
    "info": ([circle(0, -35, 10)], [("M-12 -7H1V35M-14 36H16", 16)], {}),
    "help": ([circle(0, 39, 8)], [("M-23 -20C-22 -48 26 -46 24 -19C22 -3 0 -4 0 13", 17)], {}),
    "skip": (["M-42 -29L-6 0L-42 29Z", "M-6 -29L30 0L-6 29Z"], [("M38 -27V27", 12)], {}),
    "download": (["M-26 -10H26L0 18Z"], [("M0 -38V-8", 19), ("M-38 20V39H38V20", 11)], {}),
    "no_connection": ([circle(0, 32, 9)], WAVES, {"struck": True}),
    "more_games": (
        [rect(x, y, 31, 31, 7) for x, y in ((-39, -39), (8, -39), (-39, 8))],
        [("M9 24H39M24 9V39", 11)],
        {},
    ),
    "levels": ([rect(x, y, 17, 17, 3) for x in (-39, -8, 23) for y in (-39, -8, 23)], [], {}),
    "exit_close_up": (
        [],
        [(circle(-9, -9, 32), 11), ("M20 20L39 39", 17), ("M-20 -9H2", 9)],
        {},
    ),
    "quit": ([], [(arc(0, 5, 36, -48, 228), 14), ("M0 -41V-2", 15)], {}),
}


def cream(c):
    return c.linear(0, -40, 0, 44, WHITE, WHITE, "#ecd3a0")


def strike(c):
    emblem(c, strokes=[("M-39 -39L39 39", 10)], paint=DANGER, outline=4, drop=1)


def icon(name, **arguments):
    """Registers an icon that is drawn about its centre."""

    def register(draw):
        @ui(f"icon_{name}", 128, 128)
        def centred(c):
            with c.at(64, 63):
                draw(c, **arguments)

        return draw

    return register


def plain_icon(c, fills, strokes, turn=0, struck=False):
    if turn:
        with c.at(0, 3, turn):
            emblem(c, fills, strokes, INK, drop=0)
    with c.at(turn=turn):
        emblem(c, fills, strokes, WHITE if strokes is CHEVRON else cream(c), drop=0 if turn else 3)
    if struck:
        strike(c)


for _name, (_fills, _strokes, _options) in PLAIN.items():
    icon(_name, fills=_fills, strokes=_strokes, **_options)(plain_icon)


@icon("globe")
def globe(c):
    emblem(c, [circle(0, 0, 44)], paint=cream(c))
    c.line(k.ellipse(0, 0, 21, 46) + "M-46 0H46M-36 -28Q0 -16 36 -28M-36 28Q0 16 36 28", INK, 4.5)


@icon("film")
def film(c):
    emblem(c, [rect(-45, -37, 90, 74, 7)], paint=cream(c))
    c.fill("".join(rect(x, y, 9, 10, 2) for x in (-40, 31) for y in (-31, -14, 4, 21)), INK)
    c.flat(rect(-23, -28, 46, 56, 4), ACCENT, 4)
    c.flat("M-8 -12L12 0L-8 12Z", WHITE, 3, WHITE)


@icon("privacy")
def shield(c):
    shape = "M0 -47Q18 -34 39 -34C42 10 28 34 0 48C-28 34 -42 10 -39 -34Q-18 -34 0 -47Z"
    emblem(c, [shape], paint=cream(c))
    with c.at(scale=0.76):
        c.solid(shape, ACCENT, 7)
    c.symbol("keyhole", 0, -1, 36, WHITE)


@icon("star", colour=GOLD)
@icon("star_empty", colour="#b8a587")
def star(c, colour):
    c.solid(k.star(0, 5, 56, waist=0.54), colour, 7, 6)
    c.shine("M-28 -6L-12 -10L-2 -28", 5)


@icon("heart")
def heart(c):
    c.symbol("heart", 0, 0, 116, DANGER, 5)
    c.shine("M-33 -10Q-33 -24 -21 -25", 5)


@icon("trophy")
def trophy(c):
    c.tube("M-28 -32H-46Q-48 -2 -20 2M28 -32H46Q48 -2 20 2", BRASS, 7, 4.5)
    c.solid("M-7 10H7Q6 28 20 36H-20Q-6 28 -7 10Z", BRASS, 4, 5)
    c.solid("M-32 -46H32C34 -4 20 17 0 17S-34 -4 -32 -46Z", GOLD, 8, 5)
    c.solid(rect(-29, 35, 58, 17, 4), k.WALNUT, 4, 5)
    c.symbol("star", 0, -19, 30, WHITE)


@icon("leaderboard")
def podium(c):
    for x, top, colour in ((-50, 8, k.SILVER), (16, 20, k.COPPER), (-18, -10, GOLD)):
        c.solid(rect(x, top, 35, 48 - top, 4), colour, 5, 5)
    c.text("1", -1, 17, 26, weight=5)
    c.symbol("star", 0, -36, 38, WHITE, 4)


@icon("shop")
def shop(c):
    c.solid(rect(-40, -14, 80, 60, 4), PAPER, 5, 5)
    c.flat(rect(10, 12, 19, 34, 2), k.WALNUT)
    c.flat(rect(-29, 12, 29, 20, 2), k.SKY)
    for i in range(5):
        top, low = -38 + i * 15.2, -50 + i * 20
        stripe = f"M{top} -42h15.2L{low + 20} -10a10 11 0 0 1 -20 0Z"
        c.flat(stripe, WHITE if i % 2 else DANGER, 4)


@icon("gift")
def gift(c):
    c.solid(rect(-37, -4, 74, 53, 5), DANGER, 7, 5)
    for flip in (False, True):
        with c.at(flip=flip):
            c.solid("M0 -24C-8 -58 -42 -52 -33 -32Q-26 -22 0 -24Z", GOLD, 4, 5)
    c.solid(rect(-45, -23, 90, 23, 5), light(DANGER, 0.1), 5, 5)
    c.solid(rect(-9, -23, 18, 72), GOLD, 3, 4)


@icon("video")
def clapperboard(c):
    c.solid(rect(-44, -12, 88, 58, 7), PAPER, 6, 5)
    c.flat("M-9 3L17 17L-9 31Z", DANGER, 4)
    with c.at(-44, -13, -14):
        c.flat(rect(0, -20, 88, 19, 4), WHITE, 5)
        c.fill("".join(f"M{x} -20h14l-9 19h-14Z" for x in (18, 45, 72)), INK)


@icon("hint")
def bulb(c):
    c.solid(rect(-14, 24, 28, 26, 8), k.STEEL, 4, 5)
    c.line("M-13 38H13", INK, 3)
    c.solid("M-17 27C-17 12 -36 4 -36 -17A36 35 0 0 1 36 -17C36 4 17 12 17 27Z", "#ffdd55", 7, 5)
    c.line("M-6 25L-12 -8L-5 -2L0 -10L5 -2L12 -8L6 25", "#c9772a", 3.5)
    c.shine(arc(0, -17, 25, 190, 250), 6, 0.9)


@icon("lock")
def lock(c):
    padlock(c, 0, 0, 102)


@icon("clock")
def clock(c):
    c.tube(circle(0, -47, 8), GOLD, 4, 3.5)
    dial(c, 0, 8, 47, WHITE, GOLD)


@icon("no_ads")
def no_ads(c):
    c.flat(circle(0, 0, 46), WHITE)
    c.text("AD", 0, 0, 34, weight=7.5, spacing=9)
    emblem(c, strokes=[(circle(0, 0, 46), 9)], paint=DANGER, outline=3.5, drop=2)
    c.line("M-32 -32L32 32", DANGER, 8)


@icon("wheel")
def wheel(c):
    c.solid(circle(0, 4, 50), GOLD, 3, 5)
    for i in range(8):
        c.flat(sector(0, 4, 40, i * 45, i * 45 + 45), (ACCENT, WHITE, DANGER, WHITE)[i % 4], 2.5)
    c.rivet(0, 4, 10, GOLD)
    c.flat("M-12 -55H12L0 -28Z", DANGER)


@icon("magnifier")
def magnifier(c):
    c.tube("M18 18L42 42", k.OAK, 15, 5)
    c.solid(circle(-11, -11, 39), GOLD, 3, 5)
    c.solid(circle(-11, -11, 28), k.GLASS, 4, 3.5, sunken=True)
    twinkle(c, -17, -16, 15)


@icon("warning")
def warning(c):
    c.solid("M-9 -43Q0 -56 9 -43L51 30Q57 44 42 44H-42Q-57 44 -51 30Z", GOLD, 7, 5)
    c.line("M0 -19V10M0 28v.1", dark(INK), 11)
