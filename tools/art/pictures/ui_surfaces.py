"""Panels, buttons, bars, tiles and slots: everything that text and icons sit on."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, circle, dark, light, rect

from .ui_style import ACCENT, DANGER, PAPER, WOOD, medallion, metal, ui

SHADOW = "#1c0f0c"
AMBER, DULL = "#f0b445", "#9a9088"


def corners(c, left, top, right, bottom):
    """Yields four times, with the origin in each corner and both axes pointing inwards."""
    for x, sx in ((left, 1), (right, -1)):
        for y, sy in ((top, 1), (bottom, -1)):
            with c.at(x, y, scale=(sx, sy)):
                yield


@ui("panel", 320, 320, border=(120, 120, 120, 120))
def panel(c):
    for grow in (0, 3, 6):
        c.fill(rect(8 - grow, 16 - grow, 304 + 2 * grow, 298 + 2 * grow, 40), SHADOW, 0.13)
    c.solid(rect(10, 8, 300, 298, 34), WOOD, 6, 5)
    c.line(rect(24, 22, 272, 269, 24), dark(WOOD, 0.3), 2, 0.6)
    c.flat(rect(36, 34, 248, 244, 18), metal(c, 34, 278, GOLD), 3)
    c.flat(rect(43, 41, 234, 230, 13), "#e6cd9a", 3)
    for inset, opacity in ((5, 0.4), (10, 0.5), (16, 1)):
        c.fill(rect(43 + inset, 43 + inset, 234 - 2 * inset, 229 - 2 * inset, 14), PAPER, opacity)
    plate = "M-3 34Q-3 -3 34 -3H84Q98 6 86 15Q72 14 68 27Q52 24 48 35Q46 46 35 48Q24 52 27 68"
    plate += "Q14 72 15 86Q6 98 -3 84Z"
    for _ in corners(c, 10, 8, 310, 306):
        c.flat(plate, c.linear(0, 0, 50, 50, light(GOLD, 0.35), BRASS, dark(BRASS, 0.15)))
        c.shine("M5 52V34Q5 5 34 5H52", 3, 0.55)
        c.screw(25, 25, 9, GOLD)
        c.fill(circle(68, 11, 3) + circle(11, 68, 3), dark(BRASS, 0.5))


@ui("ribbon", 520, 132, border=(130, 0, 130, 0))
def ribbon(c):
    for x, flip in ((0, False), (520, True)):
        with c.at(x, 0, flip=flip):
            c.flat("M6 36H108V124H6L34 80Z", dark(ACCENT, 0.28))
            c.line("M24 47H70M24 113H96", GOLD, 3, 0.8)
            c.flat("M66 100H108V124Z", dark(ACCENT, 0.65))
    c.fill(rect(110, 100, 300, 12), SHADOW, 0.22)
    c.flat(rect(66, 6, 388, 96, 9), c.linear(0, 6, 0, 102, light(ACCENT, 0.1), dark(ACCENT, 0.16)))
    c.line("M70 18H450M70 90H450", GOLD, 3.5)
    for x in (92, 428):
        c.symbol("diamond", x, 54, 26, GOLD, 2)


@ui("card", 160, 160, border=(44, 44, 44, 44), colour="#ead3a0")
@ui("card_dark", 160, 160, border=(44, 44, 44, 44), colour="#57382a")
def card(c, colour):
    c.fill(rect(3, 8, 154, 151, 24), WHITE, 0.5)
    c.flat(rect(3, 3, 154, 152, 24), dark(colour, 0.16), 3, dark(colour, 0.5))
    c.fill(rect(5, 12, 150, 141, 22), colour)


@ui("bubble", 180, 160, border=(50, 50, 50, 56))
def bubble(c):
    c.fill(rect(4, 14, 172, 145, 36), SHADOW, 0.25)
    c.flat(rect(4, 4, 172, 146, 34), "#e9d3a4")
    c.fill(rect(6, 6, 168, 134, 32), WHITE)


@ui("bubble_tail", 64, 48, pivot=(32, 16))
def bubble_tail(c):
    """Its pivot goes on the bubble's lower edge."""
    edge = "M2 6H12Q14 28 5 44Q40 36 52 6H62"
    c.fill(edge + "V1H2Z", "#e9d3a4")
    c.line(edge)


@ui("banner", 400, 120, border=(110, 0, 110, 0))
def banner(c):
    def plaque(inset):
        x, y = 40 + inset, 8 + inset
        return (
            f"M{x + 30} {y}H{370 - x}Q{374 - x} {y + 20} {400 - x} {y + 22}V{94 - y}"
            f"Q{374 - x} {96 - y} {370 - x} {116 - y}H{x + 30}Q{x + 26} {96 - y} {x} {94 - y}"
            f"V{y + 22}Q{x + 26} {y + 20} {x + 30} {y}Z"
        )

    for x in (40, 360):
        c.gear(x, 58, 36, 10, spokes=0)
    c.cast(plaque(0), 8)
    c.flat(plaque(0), metal(c, 8, 108, GOLD))
    c.flat(plaque(8), c.linear(0, 16, 0, 100, dark(WOOD, 0.45), dark(WOOD, 0.15)), 3)
    for x in (66, 334):
        c.rivet(x, 58, 6, GOLD)


@ui("pill", 140, 68, border=(34, 0, 34, 0))
def pill(c):
    c.flat(rect(3, 3, 134, 62, 31), metal(c, 3, 65, GOLD), 3.5)
    c.flat(rect(9, 9, 122, 50, 25), c.linear(0, 9, 0, 59, "#33201c", "#57382a"), 2.5)


@ui("button_primary", 200, 108, border=(50, 42, 50, 46), colour=ACCENT)
@ui("button_secondary", 200, 108, border=(50, 42, 50, 46), colour=AMBER)
@ui("button_danger", 200, 108, border=(50, 42, 50, 46), colour=DANGER)
@ui("button_disabled", 200, 108, border=(50, 42, 50, 46), colour=DULL, rim=k.LINEN)
def button(c, colour, rim=GOLD):
    c.fill(rect(3, 14, 194, 94, 36), SHADOW, 0.25)
    c.flat(rect(3, 3, 194, 98, 34), metal(c, 3, 101, rim))
    c.flat(rect(11, 10, 178, 83, 27), dark(colour, 0.32), 3)
    c.fill(rect(12.5, 11.5, 175, 72, 26), c.linear(0, 12, 0, 84, light(colour, 0.18), colour))
    c.fill(rect(22, 16, 156, 22, 14), c.linear(0, 16, 0, 38, (0, WHITE, 0.3), (1, WHITE, 0)))
    c.shine("M22 34Q25 21 40 20", 4.5, 0.7)


@ui("round_primary", 128, 128, colour=ACCENT)
@ui("round_secondary", 128, 128, colour=AMBER)
@ui("round_danger", 128, 128, colour=DANGER)
@ui("round_wood", 128, 128, colour=k.WALNUT)
@ui("round_disabled", 128, 128, colour=DULL)
def round_button(c, colour):
    c.fill(circle(64, 69, 59), SHADOW, 0.25)
    medallion(c, 64, 63, 58, colour)


@ui("round_gear", 256, 256)
def gear_button(c):
    c.cast(k.cog(128, 126, 120, 16), 7)
    c.solid(k.cog(128, 126, 120, 16), BRASS, 4, 5)
    medallion(c, 128, 126, 98, ACCENT)


@ui("badge", 60, 60, border=(29, 0, 29, 0), colour=DANGER)
@ui("badge_teal", 60, 60, border=(29, 0, 29, 0), colour=ACCENT)
def badge(c, colour):
    c.flat(rect(3, 3, 54, 54, 26), PAPER, 3.5)
    c.fill(rect(8, 8, 44, 44, 21), c.linear(0, 8, 0, 52, light(colour, 0.12), dark(colour, 0.15)))


@ui("rosette", 160, 160)
def rosette(c):
    c.solid(k.star(80, 80, 76, 16, 0.85), DANGER, 3)
    c.line(circle(80, 80, 55), GOLD, 3)


@ui("progress_track", 160, 56, border=(28, 0, 28, 0))
def progress_track(c):
    c.flat(rect(2, 2, 156, 52, 26), metal(c, 2, 54, GOLD), 3.5)
    c.flat(rect(8, 8, 144, 40, 20), c.linear(0, 8, 0, 48, "#281815", "#4d3226"), 2.5)


@ui("progress_fill", 140, 36, border=(18, 0, 18, 0))
@ui("progress_fill_long", 780, 36)
def progress_fill(c):
    paint = c.linear(0, 0, 0, 36, light(ACCENT, 0.45), light(ACCENT, 0.1), dark(ACCENT, 0.12))
    c.fill(rect(0, 0, c.width, 36, 18), paint)
    c.shine(f"M15 9H{c.width - 15}", 5, 0.45)


@ui("spinner", 160, 160)
def spinner(c):
    c.gear(80, 80, 76, 12, GOLD, outline=4)


@ui("ring", 160, 160)
def ring(c):
    c.line(circle(80, 80, 69), INK, 20)
    c.line(circle(80, 80, 69), "#5fd6c6", 13)
    c.line(circle(80, 80, 71), WHITE, 3, 0.5)


@ui("scroll_track", 96, 28, border=(14, 0, 14, 0))
@ui("scroll_track_vertical", 28, 96, border=(0, 14, 0, 14))
def scroll_track(c):
    c.flat(rect(2, 2, c.width - 4, c.height - 4, 12), "#b99a68", 3, "#7d5f3e")
    c.fill(rect(6, 8, c.width - 10, c.height - 12, 8), "#d3b784")


@ui("scroll_handle", 96, 28, border=(14, 0, 14, 0))
@ui("scroll_handle_vertical", 28, 96, border=(0, 14, 0, 14))
def scroll_handle(c):
    c.flat(rect(2, 2, c.width - 4, c.height - 4, 12), dark(ACCENT), 3)
    c.fill(rect(4, 4, c.width - 11, c.height - 11, 8.5), light(ACCENT, 0.1))


@ui("rule", 600, 24)
def rule(c):
    c.fill("M0 12L270 9V15ZM600 12L330 9V15Z", "#b08d55")
    c.fill(k.cog(300, 12, 12, 8) + circle(300, 12, 4), "#b08d55")
    c.fill(circle(278, 12, 3.5) + circle(322, 12, 3.5), "#b08d55")


def padlock(c, x, y, size, colour=GOLD):
    with c.at(x, y, scale=size / 100):
        c.tube("M-22 -4V-22A22 22 0 0 1 22 -22V-4", k.SILVER, 11, 5)
        c.solid(rect(-38, -8, 76, 58, 12), colour, 7, 5)
        c.symbol("keyhole", 0, 20, 34)


@ui("tile_locked", 160, 160, colour="#857a72", rim="#b5ab9d", seal="lock")
@ui("tile_active", 160, 160, colour=ACCENT)
@ui("tile_skipped", 160, 160, colour="#b9693c", seal="skip")
@ui("tile_completed", 160, 160, colour=k.WALNUT, seal="star")
def tile(c, colour, rim=GOLD, seal=None):
    c.fill(rect(8, 16, 144, 142, 30), SHADOW, 0.22)
    c.flat(rect(8, 8, 144, 144, 28), metal(c, 8, 152, rim))
    c.flat(rect(17, 17, 126, 126, 20), dark(colour, 0.32), 3)
    c.fill(rect(18.5, 18.5, 123, 114, 19), c.linear(0, 18, 0, 132, light(colour, 0.16), colour))
    c.fill(k.cog(80, 76, 52, 12), dark(colour), 0.3)
    c.shine("M27 46Q27 27 46 27", 4.5, 0.55)
    if seal == "lock":
        padlock(c, 130, 129, 52, BRASS)
    elif seal == "star":
        c.symbol("star", 129, 129, 54, GOLD, 3.5)
    elif seal == "skip":
        c.flat(circle(131, 131, 25), PAPER, 3.5)
        c.flat("M119 122L130 131L119 140ZM133 122L144 131L133 140Z", dark(colour), 3, dark(colour))


@ui("tile_frame", 184, 184, border=(56, 56, 56, 56))
@ui("slot_highlight", 168, 168, border=(56, 56, 56, 56))
def selection_frame(c):
    frame = rect(15, 15, c.width - 30, c.height - 30, 32)
    for width in (28, 23, 18):
        c.line(frame, "#ffc93c", width, 0.22)
    c.line(frame, INK, 12)
    c.line(frame, "#ffdf70", 7)
    c.line(frame, WHITE, 2.5)


@ui("inventory_bar", 190, 320, border=(60, 70, 60, 70))
def inventory_bar(c):
    c.fill(rect(1, 8, 188, 312, 38), SHADOW, 0.3)
    c.solid(rect(5, 4, 180, 310, 34), WOOD, 5)
    c.line(rect(17, 16, 156, 285, 24), INK, 8)
    c.line(rect(17, 16, 156, 285, 24), BRASS, 4)
    c.fill(rect(21, 20, 148, 277, 20), dark(WOOD, 0.38))
    for _ in corners(c, 5, 4, 185, 314):
        c.flat("M-1 32Q-1 -1 32 -1H50Q50 16 34 20Q32 32 20 34Q16 50 -1 50Z", GOLD, 3.5)
        c.screw(18, 18, 6)


@ui("slot", 140, 140, border=(40, 40, 40, 40), colour="#e3c996")
@ui("slot_selected", 140, 140, border=(40, 40, 40, 40), colour="#8fdccb")
def slot(c, colour):
    c.flat(rect(3, 3, 134, 134, 26), metal(c, 3, 137), 3.5)
    c.flat(rect(9, 9, 122, 122, 20), dark(colour, 0.22), 2.5)
    c.fill(rect(10.5, 17, 119, 112.5, 19), c.radial(70, 72, 74, light(colour, 0.7), colour))


@ui("slot_divider", 120, 12)
def slot_divider(c):
    c.fill("M4 6L50 4V8ZM116 6L70 4V8ZM60 0L67 6L60 12L53 6Z", BRASS)
