"""The gloved hand that gives hints, and the marks that go with it."""

import kit as k
from kit import GOLD, INK, WHITE, circle

from .ui_style import ACCENT, ui


def hand(c, x, y, pressing=False, scale=1):
    """The fingertip lands on (x, y)."""
    bend = 14 if pressing else 0
    glove = (
        f"M-18 {18 + bend}A18 18 0 0 1 18 {18 + bend}V68C24 52 48 54 50 76C58 62 80 66 81 88"
        "C90 76 110 82 110 104V126C110 154 98 166 92 182H8C0 166 -22 152 -36 132L-54 106"
        "C-64 88 -42 74 -28 92L-18 106Z"
    )
    turn, size = (-33, 0.94) if pressing else (-26, 1)
    with c.at(x, y, turn, scale * size), c.at(0, -bend):
        c.cast(glove, 5 if pressing else 12)
        c.fill(glove, WHITE)
        c.fill("M110 104V126C110 154 98 166 92 182H8L0 170C60 176 98 156 99 88Z", "#e6d5b8")
        c.fill(f"M18 {18 + bend}V86H10V{18 + bend}Q10 {8 + bend} 6 {2 + bend}Z", "#e6d5b8")
        c.line(glove, INK, 5)
        c.line("M18 68V92M50 76V98M81 88V104M-18 106Q-14 118 -8 124", INK, 4)
        c.line("M28 128L32 156M52 128V156M76 130L71 156", "#c2ab88", 4)
        c.solid(k.rect(-2, 176, 104, 34, 10), ACCENT, 7, 5)
        c.rivet(78, 192, 7, GOLD)


@ui("hand_point", 240, 230, pivot=(34, 14), pressing=False)
@ui("hand_press", 240, 230, pivot=(34, 14), pressing=True)
def hint_hand(c, pressing):
    hand(c, 34, 14, pressing)


@ui("tap_ring", 160, 160)
def tap_ring(c):
    c.fill(circle(80, 80, 66), k.LAMPLIGHT, 0.2)
    for radius, width in ((68, 9), (42, 5)):
        c.line(circle(80, 80, radius), INK, width + 5, 0.55)
        c.line(circle(80, 80, radius), k.LAMPLIGHT, width)


@ui("edge_arrow", 160, 140)
def edge_arrow(c):
    shape = "M20 46H74V18Q76 6 87 14L146 62Q152 68 146 74L87 122Q76 130 74 118V90H20"
    shape += "Q10 90 10 80V56Q10 46 20 46Z"
    c.cast(shape, 8)
    c.solid(shape, GOLD, 9, 5)
    c.shine("M22 57H84V30", 5)
