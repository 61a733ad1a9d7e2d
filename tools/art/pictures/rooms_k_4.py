"""The caretaker's sitting room: the fuse cupboard in the corner, a storage heater of energy cells,
a window whose sill holds a key frozen in a block of ice, and the drinks trolley with its bar.

Draw it with tools/art/draw.py rooms/k_4/ and commit both."""

from kit import *
from pictures import wing_k, wings


@picture("rooms/k_4/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "k")
    # A frosty window over the heater, with a deep sill.
    x, y = wings.px(-1.6, 3.0)
    c.cast(rect(x - 150, y, 300, 240, 6), 8)
    c.solid(rect(x - 150, y, 300, 240, 6), CREAM, 5, 3)
    c.fill(rect(x - 134, y + 16, 268, 208), c.linear(0, y, 0, y + 220, "#dceef4", "#b8d8e6"))
    c.fill("".join(f"M{x - 134 + i * 30} {y + 16}l14 30l14-30z" for i in range(9)), WHITE, 0.55)
    c.fill("".join(f"M{x - 134 + i * 30} {y + 224}l14-24l14 24z" for i in range(9)), WHITE, 0.55)
    c.line(f"M{x} {y + 16}V{y + 224}M{x - 134} {y + 120}H{x + 134}", CREAM, 10)
    c.solid(rect(x - 180, y + 236, 360, 22, 4), CREAM, 4, 3)
    # A framed print of the house over the armchair.
    px, py = wings.px(6.2, 2.6)
    c.cast(rect(px - 110, py, 220, 150, 4), 8)
    c.solid(rect(px - 110, py, 220, 150, 4), WALNUT, 5, 3)
    c.fill(rect(px - 94, py + 16, 188, 118), "#9fd0e6")
    c.fill(polygon([(px - 60, py + 134), (px - 60, py + 70), (px, py + 34), (px + 60, py + 70), (px + 60, py + 134)]), wing_k.MUSTARD)


@picture("rooms/k_4/fuse_cupboard.svg", 240, 340, open=False)
@picture("rooms/k_4/fuse_cupboard_open.svg", 240, 340, open=True, lit=False)
@picture("rooms/k_4/fuse_cupboard_lit.svg", 240, 340, open=True, lit=True)
def fuse_cupboard(c, open, lit=False):
    """A shallow cupboard high in the corner; open, the fuse box with its three lamps."""
    c.cast(rect(14, 10, 212, 320, 6), 8)
    c.solid(rect(14, 10, 212, 320, 6), light(wing_k.DADO_TEAL, 0.2), 6)
    if open:
        c.solid(rect(28, 24, 184, 292, 4), dark(wing_k.DADO_TEAL, 0.5), 3, 3, sunken=True)
        c.solid(rect(48, 80, 144, 180, 6), "#6f7a78", 4, 3)
        for i in range(3):
            colour = YELLOW if lit else dark(YELLOW, 0.5)
            if lit:
                c.glow(76 + i * 44, 110, 18, colour=LAMPLIGHT, opacity=0.8)
            c.solid(circle(76 + i * 44, 110, 10), colour, 2, 2)
            c.solid(rect(66 + i * 44, 150, 20, 80, 4), GLASS, 2, 2)
        c.solid("M226 12L238 4V338L226 328Z", light(wing_k.DADO_TEAL, 0.2), 3, 3)
    else:
        c.solid(circle(196, 170, 10), wing_k.CHROME, 3, 3)
        c.symbol("bolt", 120, 170, 60, wing_k.MUSTARD, 3)


@picture("rooms/k_4/heater.svg", 420, 240, warm=False)
@picture("rooms/k_4/heater_warm.svg", 420, 240, warm=True)
def heater(c, warm):
    """A storage heater of cream steel with a grille and its cells' window; warm, it glows orange."""
    c.shadow(210, 232, 200, 9)
    if warm:
        c.glow(210, 40, 200, 50, "#ffb36b", 0.8)
    c.solid(rect(14, 30, 392, 196, 10), wing_k.ENAMEL, 8)
    c.line("".join(f"M40 {y}H380" for y in range(52, 110, 12)), dark(wing_k.ENAMEL, 0.3), 4)
    c.solid(rect(150, 130, 120, 76, 6), "#3a3230", 4, 3, sunken=True)
    for i in range(3):
        c.solid(rect(166 + i * 32, 142, 24, 52, 4), ORANGE if warm else dark(GLASS, 0.3), 2, 2)
    for x in (320, 360):
        c.solid(circle(x, 166, 14), light(wing_k.ENAMEL, 0.1), 3, 3)


@picture("rooms/k_4/ice.svg", 160, 130, melted=False)
@picture("rooms/k_4/ice_melted.svg", 160, 130, melted=True)
def ice(c, melted):
    """A block of ice on the sill with a small key frozen in it; melted, a puddle."""
    if melted:
        c.fill(ellipse(80, 112, 70, 12), "#b8d8e6", 0.8)
        c.line(ellipse(80, 112, 70, 12), "#8fb8cc", 2)
        return
    c.shadow(80, 120, 68, 7)
    c.solid(polygon([(20, 36), (130, 20), (146, 108), (30, 118)]), "#d6f0f8", 6, 4, "#6fa0b8")
    with c.at(84, 70, turn=-20, scale=0.8):
        c.tube("M-30 0H20M8 0V14M16 0V10", IRON, 6)
        c.line(circle(-38, 0, 12), IRON, 6)
    c.fill(polygon([(30, 40), (80, 32), (60, 60)]), WHITE, 0.6)


@picture("rooms/k_4/trolley.svg", 320, 280, state="shut")
@picture("rooms/k_4/trolley_open.svg", 320, 280, state="open")
@picture("rooms/k_4/trolley_served.svg", 320, 280, state="served")
def trolley(c, state):
    """A drinks trolley with a locked glass door; open, its bottles; served, a tall pink glass."""
    c.shadow(160, 272, 150, 8)
    for x in (40, 280):
        c.solid(circle(x, 256, 16), EBONY, 3, 3)
    c.solid(rect(20, 40, 280, 200, 8), WALNUT, 8)
    c.solid(rect(10, 30, 300, 20, 6), wing_k.CHROME, 4, 3)
    c.solid(rect(36, 70, 248, 150, 6), dark(WALNUT, 0.45), 4, 3, sunken=True)
    for i, colour in enumerate((RED, GREEN, YELLOW, PLUM)):
        x = 70 + i * 56
        c.solid(f"M{x - 14} 210V130Q{x - 14} 110 {x - 6} 104V86H{x + 6}V104Q{x + 14} 110 {x + 14} 130V210Z", colour, 4, 3)
    if state == "shut":
        c.fill(rect(36, 70, 248, 150, 6), "#cfe3dc", 0.55)
        c.solid(rect(150, 136, 20, 30, 4), BRASS, 3, 3)
        c.fill(rect(156, 146, 8, 12, 2), INK)
    if state == "served":
        c.solid("M128 28L140 -2H180L192 28Z".replace("-2", "0"), "#e06b8b", 3, 3)
    c.line("M20 40L10 30M300 40L310 30", wing_k.CHROME, 4)
