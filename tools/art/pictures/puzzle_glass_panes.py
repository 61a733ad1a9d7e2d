"""The leaded window: eight panes of clear glass, each marked with the number of leads that it
wants, the leads laid over them by a bead of solder, and the tints and pips that each lead gives."""

from kit import *
from pictures.puzzle_sokoban import reset_button

# In world units, as in puzzles/glass_panes/board.json.
JOINTS = {"P00": (-4.3, -2.1), "P01": (-2.1, -2.1), "P02": (0.1, -2.1), "P03": (2.3, -2.1),
          "P10": (-3.2, -0.2), "P11": (-1.0, -0.2), "P12": (1.2, -0.2),
          "P20": (-2.1, 1.7), "P21": (0.1, 1.7)}
# Each pane by its corners, whether it points up, and the leads that it wants.
PANES = ((("P00", "P01", "P10"), True, 1), (("P01", "P10", "P11"), False, 1),
         (("P01", "P02", "P11"), True, 2), (("P02", "P11", "P12"), False, 2),
         (("P02", "P03", "P12"), True, 3), (("P10", "P11", "P20"), True, 2),
         (("P11", "P20", "P21"), False, 1), (("P11", "P12", "P21"), True, 0))
WIDTH, HEIGHT = 220, 190  # a pane's picture
AMBER = "#e0a23a"


def px(x, y):
    return 550 + 100 * x, 350 - 100 * y


def pane_corners(up, inset=0):
    if up:
        return [(inset * 1.7, HEIGHT - inset), (WIDTH - inset * 1.7, HEIGHT - inset), (WIDTH / 2, inset * 2)]
    return [(inset * 1.7, inset), (WIDTH - inset * 1.7, inset), (WIDTH / 2, HEIGHT - inset * 2)]


def pip(up, k):
    """Where the kth pip of a pane lies, in its picture."""
    return WIDTH / 2 + (k - 2) * 36, 150 if up else 40


def number_at(up):
    return WIDTH / 2, 100 if up else 88


@picture("puzzles/glass_panes/window.svg", 1100, 700)
def window(c):
    c.solid(rect(4, 4, 1092, 692, 24), WALNUT, 10)
    c.grain(20, 20, 1060, 660, WALNUT)
    c.solid(rect(40, 40, 760, 620, 14), dark(MIDNIGHT, 0.2), 6, sunken=True)
    for corners, up, wants in PANES:
        xs = [px(*JOINTS[p])[0] for p in corners]
        ys = [px(*JOINTS[p])[1] for p in corners]
        left, top = min(xs), min(ys)
        with c.at(left, top):
            c.fill(polygon(pane_corners(up, 4)), GLASS, 0.85)
            c.fill(polygon(pane_corners(up, 16)), WHITE, 0.25)
            for k in range(1, 4):
                c.line(circle(*pip(up, k), 13), dark(STEEL, 0.3), 3, 0.6)
            c.text(str(wants), *number_at(up), 44, MIDNIGHT, 7)
    # Faint guides where the leads may be laid.
    guides = ""
    for corners, _, _ in PANES:
        points = [px(*JOINTS[p]) for p in corners]
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            guides += f"M{x1:g} {y1:g}L{x2:g} {y2:g}"
    c.line(guides, dark(STEEL, 0.2), 2, 0.35)
    # The rule on a card: a pane that wants two has two leads along it.
    c.solid(rect(850, 90, 210, 330, 16), PARCHMENT, 6)
    with c.at(845, 175, scale=1):
        c.fill(polygon(pane_corners(True, 4)), GLASS)
        corners = pane_corners(True, 4)
        c.tube(f"M{corners[0][0]:g} {corners[0][1]:g}L{corners[1][0]:g} {corners[1][1]:g}"
               f"L{corners[2][0]:g} {corners[2][1]:g}", dark(IRON, 0.3), 12, 2)
        c.fill(polygon(pane_corners(True, 4)), AMBER, 0.5)
        for k in (1, 2):
            c.solid(circle(*pip(True, k), 13), CREAM, 2, 2)
        c.line(circle(*pip(True, 3), 13), dark(STEEL, 0.3), 3, 0.6)
        c.text("2", *number_at(True), 44, MIDNIGHT, 7)


@picture("puzzles/glass_panes/joint.svg", 70, 70)
def joint(c):
    c.solid(circle(35, 35, 20), dark(IRON, 0.2), 4, 3)
    c.fill(circle(29, 29, 6), WHITE, 0.5)


@picture("puzzles/glass_panes/lead.svg", 26, 100)
def lead(c):
    c.fill(rect(1, 0, 24, 100, 10), INK)
    c.fill(rect(5, 2, 16, 96, 8), dark(IRON, 0.1))
    c.fill(rect(8, 6, 5, 88, 2), SILVER, 0.9)


@picture("puzzles/glass_panes/bead.svg", 90, 90)
def bead(c):
    c.glow(45, 45, 45, colour=LAMPLIGHT, opacity=0.8)
    c.solid(circle(45, 45, 24), SILVER, 6, 4)
    c.fill(circle(37, 37, 7), WHITE, 0.9)


def pane_layer(c, up, k, over):
    c.fill(polygon(pane_corners(up, 6)), RED if over else AMBER, 0.3 if over else 0.33)
    x, y = pip(up, k)
    if over:
        c.symbol("cross", x, y, 30, RED, 2, turn=45)
    else:
        c.solid(circle(x, y, 13), CREAM, 2, 2)


for _up in (True, False):
    for _k in (1, 2, 3):
        for _over in (False, True):
            _name = f"{'over' if _over else 'pane'}_{'up' if _up else 'down'}_{_k}"
            picture(f"puzzles/glass_panes/{_name}.svg", WIDTH, HEIGHT, up=_up, k=_k, over=_over)(pane_layer)


picture("puzzles/glass_panes/reset.svg", 110, 110)(reset_button)
