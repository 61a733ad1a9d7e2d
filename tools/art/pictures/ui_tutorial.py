"""The tutorial's three illustrations: asking for a hint, using an item, skipping a puzzle."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, circle, dark, rect

from .ui_hand import hand, tap_ring
from .ui_house import room, wall_clock
from .ui_rewards import token
from .ui_style import DANGER, PAPER, WOOD, key, metal, twinkle, ui
from .ui_surfaces import slot

WIDE, HIGH = 640, 400


def frame(c):
    c.flat(rect(2, 2, WIDE - 4, HIGH - 4) + rect(16, 16, WIDE - 32, HIGH - 32, 14), WOOD)
    c.line(rect(16, 16, WIDE - 32, HIGH - 32, 14), INK, 10)
    c.line(rect(16, 16, WIDE - 32, HIGH - 32, 14), metal(c, 0, HIGH, GOLD), 5)


def trail(c, shape):
    for x, y in k.flatten(shape)[0][1:-1:2]:
        c.flat(circle(x, y, 6), k.LAMPLIGHT, 2.5)


def tap(c, x, y, size):
    with c.at(x - 80 * size, y - 80 * size, scale=size):
        tap_ring(c)


@ui("tutorial_1", WIDE, HIGH)
def ask_for_a_hint(c):
    room(c, 330)
    wall_clock(c, 92, 118, 0.66, k.MAHOGANY)
    c.shadow(256, 358, 116, 14)
    for x in (182, 314):
        c.solid(f"M{x} 290h18l-4 68h-10Z", k.OAK)
    c.solid(rect(172, 226, 170, 72, 4), k.OAK)
    c.solid(rect(190, 242, 134, 40, 4), k.PINE, 4, 3)
    c.rivet(257, 262, 8, GOLD)
    c.solid(rect(158, 212, 198, 18, 6), k.PINE)
    c.glow(256, 186, 110, opacity=0.8)
    key(c, 256, 186, 120, -8)
    twinkle(c, 300, 150, 16)
    trail(c, "M420 110Q320 56 268 144")
    c.glow(480, 140, 140, opacity=0.7)
    token(c, 480, 140, 72, "hint")
    hand(c, 500, 186, scale=0.66)
    frame(c)


@ui("tutorial_2", WIDE, HIGH)
def use_an_item(c):
    room(c, 330, "#7c4a62")
    c.shadow(180, 352, 140, 16)
    c.solid(rect(64, 150, 232, 130, 44), k.OAK, 9)
    c.line("M72 190H288", dark(k.OAK), 3)
    c.solid(rect(64, 232, 232, 118, 6), k.OAK, 9)
    c.grain(76, 250, 208, 90, k.OAK)
    for x in (96, 242):
        c.solid(rect(x, 146, 22, 206, 4), BRASS, 4, 3)
    c.solid(rect(58, 222, 244, 20, 5), BRASS, 4)
    c.solid(rect(152, 204, 56, 68, 14), GOLD, 5)
    c.symbol("keyhole", 180, 238, 36)
    tap(c, 180, 238, 0.85)
    c.solid(rect(500, 0, 140, HIGH), dark(WOOD, 0.3), 4)
    for i, colour in enumerate(("#8fdccb", "#e3c996", "#e3c996")):
        with c.at(510, 36 + i * 112, scale=0.75):
            slot(c, colour)
    c.gear(562, 200, 32, 9, k.COPPER)
    trail(c, "M560 90Q480 50 410 116")
    key(c, 340, 156, 150, 150)
    hand(c, 368, 156, True, 0.62)
    frame(c)


@ui("tutorial_3", WIDE, HIGH)
def skip_a_puzzle(c):
    room(c, 330, "#48608c")
    c.cast(rect(56, 56, 288, 288, 18), 12)
    c.solid(rect(56, 56, 288, 288, 18), k.OAK, 8)
    c.solid(rect(74, 74, 252, 252, 8), dark(WOOD, 0.4), 6, sunken=True)
    for place, number in enumerate("31672 584"):
        x, y = 80 + place % 3 * 81, 80 + place // 3 * 81
        if number != " ":
            c.solid(rect(x, y, 78, 78, 10), PAPER, 6, 3)
            c.text(number, x + 37, y + 37, 38, DANGER if int(number) % 2 else INK, 7)
    c.glow(480, 140, 140, colour=WHITE, opacity=0.5)
    token(c, 480, 140, 72, "skip")
    hand(c, 500, 186, scale=0.66)
    frame(c)
