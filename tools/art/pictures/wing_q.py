"""The counting-house office: ledger-green paper ruled like a ledger's page over oak panelling,
pigeonholes and a clerk's high desk, brown linoleum and the pool of a green-shaded lamp. Its rooms
each have a backdrop of their own, built on `skin`; this module also draws the office's door and
the furniture that its rooms share."""

from kit import *
from pictures import doors, wings
from pictures.wings import FLOOR, WIDTH, block, fade, stamp

LEDGER, RULING, MARGIN = "#a9c2a0", "#8eaa86", "#b0574a"
PANEL = OAK
LINO, LINO_DARK = "#7a5038", "#5e3b29"
SHADE, SHADE_DARK = "#2f7a4e", "#1f5236"
DADO = 560  # the top of the panelling, in pixels


def ledger_paper(c, bottom=DADO):
    """Pale green paper ruled in fine lines, with a red double margin every so often, as a ledger's
    columns are."""
    c.fill(rect(0, 0, WIDTH, bottom), LEDGER)
    c.line("".join(f"M0 {y}H{WIDTH}" for y in range(120, bottom, 34)), RULING, 2, 0.8)
    c.line("".join(f"M{x} 100V{bottom}M{x + 8} 100V{bottom}" for x in range(260, WIDTH, 620)), MARGIN, 2, 0.45)
    c.line("".join(f"M{x} 100V{bottom}" for x in range(420, WIDTH, 620)), RULING, 3, 0.7)


def cornice(c):
    wings.moulding(c, 60, PANEL, 22, 14, 10)
    c.fill(rect(0, 0, WIDTH, 60), dark(LEDGER, 0.35))


def linoleum(c):
    """Brown linoleum in broad squares, a little mottled, with a darker border at the skirting."""
    wings.flagstones(c, LINO, 250, 5)
    c.fill(rect(0, FLOOR, WIDTH, 18), LINO_DARK, 0.8)
    dots = [(c.random.uniform(0, WIDTH), c.random.uniform(FLOOR + 30, wings.HEIGHT)) for _ in range(260)]
    c.fill(stamp("a4 2 0 1 0 8 0a4 2 0 1 0-8 0z", dots), light(LINO, 0.12), 0.5)


def skin(c):
    ledger_paper(c)
    cornice(c)
    fade(c, 96, 300, 0.22)
    wings.wainscot(c, DADO, PANEL, 300)
    wings.moulding(c, DADO - 16, dark(PANEL, 0.1), 18, 10)
    block(c, rect(-20, FLOOR - 34, WIDTH + 40, 34), dark(PANEL, 0.3), 6)
    linoleum(c)
    for x in (900, 2100):
        c.glow(x, 700, 520, 340, "#e6f0c8", 0.12)


def pigeonholes(c, x, y, columns=5, rows=4, cell=(74, 58), papers=None):
    """A case of small pigeonholes hung on the wall, with rolled and folded papers in some.
    `papers` picks the holes that hold something, by index; by default a scatter."""
    w, h = cell
    width, height = columns * w + 24, rows * h + 24
    c.cast(rect(x, y, width, height, 6), 10)
    c.solid(rect(x, y, width, height, 6), WALNUT, 6)
    chosen = papers if papers is not None else [i for i in range(columns * rows) if (i * 7) % 5 < 2]
    for i in range(columns * rows):
        u, v = x + 12 + (i % columns) * w, y + 12 + (i // columns) * h
        c.solid(rect(u + 3, v + 3, w - 6, h - 6, 2), dark(WALNUT, 0.5), 3, 2, sunken=True)
        if i in chosen:
            if i % 2:
                c.solid(rect(u + 10, v + h - 26, w - 20, 18, 3), PARCHMENT, 2, 2)
                c.line(f"M{u + 16} {v + h - 17}H{u + w - 16}", dark(PARCHMENT, 0.3), 2)
            else:
                c.solid(ellipse(u + w / 2, v + h - 18, w / 2 - 10, 10), CREAM, 2, 2)
                c.fill(circle(u + 16, v + h - 18, 6), dark(CREAM, 0.25))


def green_lamp(c, x, y, scale=1.0, lit=True):
    """A brass desk lamp with a green glass shade; (x, y) is its foot."""
    with c.at(x, y, scale=scale):
        if lit:
            c.glow(0, -40, 220, 90, "#f0f4c8", 0.45)
        c.shadow(0, 4, 70, 10)
        c.solid(ellipse(0, -8, 62, 14), BRASS, 4)
        c.tube("M0-12V-112", BRASS, 12, 3)
        c.tube("M-40-118H40", BRASS, 6, 2.5)
        shade = "M-84-116Q-84-158-40-164H40Q84-158 84-116Z"
        c.solid(shade, SHADE, 6)
        c.fill("M-84-116H84L78-126H-78Z", light(SHADE, 0.25))
        c.shine("M-58-144Q-20-156 30-154", 5, 0.5)
        c.solid(circle(44, -50, 6), BRASS, 2, 2)
        c.line("M44-44V-20", BRASS, 3)
        if lit:
            c.fill("M-76-116H76L96-60H-96Z", "#f6f7cf", 0.3)


def high_desk(c, x, top=560, width=520):
    """The clerk's high standing desk: a sloped lid on four tall legs, with a foot rail."""
    floor = FLOOR + 60
    for dx in (30, width - 50):
        c.solid(rect(x + dx, top + 60, 22, floor - top - 60, 4), dark(PANEL, 0.25), 4, 3)
    block(c, rect(x + 24, floor - 110, width - 46, 16, 4), dark(PANEL, 0.3), 3)
    c.solid(rect(x, top + 10, width, 70, 6), PANEL, 6)
    c.grain(x + 8, top + 18, width - 16, 54, PANEL)
    c.solid(f"M{x - 10} {top + 14}L{x + 20} {top - 36}H{x + width - 20}L{x + width + 10} {top + 14}Z", light(PANEL, 0.06), 5)
    c.line(f"M{x + 20} {top - 36}H{x + width - 20}", dark(PANEL, 0.4), 3)


@doors.frame("office")
def office_frame(c):
    c.shadow(244, 744, 232, 14)
    c.cast(doors.SQUARE, 14)
    doors.way_out(c, doors.SQUARE)
    doors.threshold(c, LINO_DARK)
    # Oak architraves with a ledger-ruled transom board above.
    for x in (34, 402):
        c.solid(rect(x, 96, 44, 646, 4), PANEL, 6)
        c.grain(x + 6, 104, 32, 630, PANEL, True, 10, 0.3)
    c.solid(rect(24, 40, 432, 74, 6), dark(PANEL, 0.1), 7)
    c.solid(rect(110, 54, 260, 44, 4), LEDGER, 4, 3, sunken=True)
    c.line("M122 68H358M122 84H358", RULING, 2)
    c.line("M150 58V94M158 58V94", MARGIN, 2, 0.6)


@doors.leaf("office")
def office_leaf(c):
    c.solid(rect(0, 0, 320, 620), PANEL, 8)
    c.grain(10, 12, 300, 596, PANEL, True, 12, 0.28)
    # A frosted pane lettered with the counting house's sums, and a panel below.
    c.solid(rect(34, 40, 252, 270, 5), dark(PANEL, 0.2), 5, 3, sunken=True)
    c.fill(rect(48, 54, 224, 242, 3), c.linear(0, 54, 0, 296, "#eef4e6", "#cfdcc6"))
    c.line(rect(48, 54, 224, 242, 3), INK, 3)
    c.line("M80 120H240M80 150H240", SHADE_DARK, 3, 0.55)
    c.text("OFFICE", 160, 200, 34, SHADE_DARK, 5)
    c.line("M90 236H230", BRASS, 5, 0.8)
    doors.raised_panel(c, doors.inset_rect(34, 352, 252, 230), PANEL, (60, 376, 200, 180))
    doors.ironmongery(c, BRASS, hinges=(80, 500))
