"""What only room t_2 has: the winding room, with the great movement whose three weights hang
against a ruled board, the strongbox whose keys take the weights' signs from the lowest to the
highest, as its rule shows, the fuse box and the
arrow panel that the switchboard wakes, and the chute that lets the key fall."""

from kit import *
from pictures import wings, wing_t

SIGNS = (("sun", GOLD), ("moon", SILVER), ("star", "#f2e2a0"))
# Where each weight hangs on the board, in the board's numbers: sun four, moon seven, star two. The
# strongbox takes their signs from the lowest to the highest: star, sun, moon.
HEIGHTS = (4, 7, 2)


@picture("rooms/t_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.room_backdrop(c, "t")
    wing_t.glazed_bay(c, 2380, width=290, seed=3)
    wing_t.glazed_bay(c, 2700, width=260, seed=4)
    # The shelf of the strongbox.
    x, y = wings.px(-9.2, -0.55)
    wings.block(c, rect(x - 190, y, 380, 26), wing_t.WALNUT_DEEP, 5)
    for dx in (-150, 150):
        c.solid(f"M{x + dx - 10} {y + 26}h20l-8 80h-4Z", wing_t.WALNUT_DEEP, outline=3)
    wing_t.regulator(c, *wings.px(7.0, -3.1), 5)


def weight(c, x, y, sign, colour):
    c.line(f"M{x} 300V{y - 40}", dark(wing_t.SANCTUM_BRASS, 0.3), 5)
    for link in range(306, int(y) - 40, 16):
        c.line(ellipse(x, link, 4, 7), dark(wing_t.SANCTUM_BRASS, 0.45), 2)
    c.solid(f"M{x - 8} {y - 44}h16v10h-16Z", wing_t.SANCTUM_BRASS, outline=2)
    c.solid(rect(x - 30, y - 34, 60, 120, 12), dark(wing_t.SANCTUM_BRASS, 0.1), 6)
    c.solid(circle(x, y + 26, 22), wing_t.CEILING, outline=2.5)
    c.symbol(sign, x, y + 26, 30, colour, 2)
    # The pointer on the weight's side, which reads the board.
    c.solid(f"M{x + 30} {y + 26}l22-8v16Z", INK, outline=0)


def movement_picture(c, wound):
    """The great movement on its walnut frame, its weights before a board ruled from 0 to 9."""
    c.cast(rect(20, 20, 500, 760, 12), 12)
    wings.block(c, rect(20, 20, 500, 760, 12), wing_t.WALNUT_DEEP, 8)
    c.fill(rect(40, 40, 460, 250, 6), "#23170f")
    wings.gear_train(c, 120, 150, (80, 46, 60, 34), INK, 26)
    c.solid(circle(400, 110, 50), wing_t.SANCTUM_BRASS, 5)
    c.solid(circle(400, 110, 38), CREAM, 2, 2.5)
    c.line("M400 110L400 80M400 110L420 124", INK, 4)
    # The little door on the frame's side, shut until the movement runs.
    if wound:
        c.fill(rect(440, 220, 56, 56, 4), "#120b07")
        c.solid("M440 220L416 230V286L440 276Z", wing_t.WALNUT_PALE, outline=3)
    else:
        c.solid(rect(440, 220, 56, 56, 4), wing_t.WALNUT_PALE, 3, 3)
        c.solid(circle(486, 248, 5), wing_t.SANCTUM_BRASS, outline=2)
    # The ruled board.
    top, step = 330, 42
    c.solid(rect(60, top - 10, 420, 440, 6), CREAM, 3, 3)
    for n in range(10):
        y = top + 400 - n * step - 10
        c.line(f"M80 {y}H460", dark(CREAM, 0.35), 2)
        c.text(str(n), 100, y, 22, dark(wing_t.WALNUT_DEEP, 0.2))
    for k, ((sign, colour), height) in enumerate(zip(SIGNS, HEIGHTS)):
        x = 190 + k * 110
        y = top - 30 if wound else top + 400 - height * step - 10 - 26
        weight(c, x, y, sign, colour)
    c.solid(rect(60, 290, 420, 30, 4), wing_t.WALNUT_PALE, 4)


@picture("rooms/t_2/movement.svg", 540, 800)
def movement(c):
    movement_picture(c, False)


@picture("rooms/t_2/movement_wound.svg", 540, 800)
def movement_wound(c):
    movement_picture(c, True)


def strongbox_picture(c, open_):
    c.shadow(150, 200, 130, 12)
    if open_:
        c.solid("M30 70L10 10H290L270 70Z", dark(STEEL, 0.1), 5)
        c.fill(rect(36, 76, 228, 40), "#1a1410")
    c.solid(rect(20, 70, 260, 130, 10), IRON, 8)
    c.tube("M20 110H280", dark(IRON, 0.2), 10, 2)
    if not open_:
        c.solid(rect(70, 82, 160, 70, 8), wing_t.SANCTUM_BRASS, 5)
        for i in range(10):
            c.solid(circle(88 + (i % 5) * 31, 102 + (i // 5) * 30, 10), CREAM, outline=2.5)
    for x in (36, 264):
        c.rivet(x, 86, 5, SILVER)
        c.rivet(x, 184, 5, SILVER)


@picture("rooms/t_2/strongbox.svg", 300, 220)
def strongbox(c):
    strongbox_picture(c, False)


@picture("rooms/t_2/strongbox_open.svg", 300, 220)
def strongbox_open(c):
    strongbox_picture(c, True)


@picture("rooms/t_2/strongbox_front.svg", 1000, 590)
def strongbox_front(c):
    """The strongbox's front as its close-up shows it, behind the keys: iron, riveted, with the
    brass plate that the room shows on it, bare of any mark."""
    c.keys_front(IRON, wing_t.SANCTUM_BRASS, fasten=lambda x, y: c.rivet(x, y, 9, SILVER))


@picture("rooms/t_2/wheel_signs.svg", 560, 120)
def wheel_signs(c):
    """Over the strongbox's keys, its rule: the weights go in from the lowest hanging to the highest."""
    c.solid(rect(6, 6, 548, 108, 14), dark(wing_t.SANCTUM_BRASS, 0.1), 5)
    for i in range(3):
        x, y = 110 + 150 * i, 74 - 20 * i
        c.line(f"M{x} 12V{y - 20}", dark(wing_t.SANCTUM_BRASS, 0.5), 4)
        c.solid(rect(x - 20, y - 20, 40, 44, 6), wing_t.CEILING, 3, 2.5)
    c.tube("M90 100H470", INK, 6, 2)
    c.solid("M466 88L490 100L466 112Z", INK, 2)


def fuse_box_picture(c, fused, lit):
    c.cast(rect(20, 20, 260, 300, 10), 10)
    c.solid(rect(20, 20, 260, 300, 10), dark(STEEL, 0.25), 8)
    c.solid(rect(44, 44, 212, 150, 6), "#2c3036", 4, 3, sunken=True)
    for k in range(5):
        x = 74 + k * 38
        c.solid(rect(x - 8, 120, 16, 56, 4), dark(STEEL, 0.5), outline=2)
        c.solid(circle(x, 116 if lit and k < 2 else 176, 11), RED if k < 2 else INK, outline=2.5)
    for k in range(4):
        c.solid(circle(84 + k * 44, 70, 14), GOLD if lit and k in (0, 2) else dark(GLASS, 0.5), outline=2.5)
    # The fuse holder under the levers.
    c.solid(rect(100, 222, 100, 62, 8), dark(STEEL, 0.4), 4, 3, sunken=True)
    if fused:
        c.solid(rect(112, 240, 76, 26, 10), GLASS, outline=3)
        c.solid(rect(104, 240, 14, 26, 3), wing_t.SANCTUM_BRASS, outline=2.5)
        c.solid(rect(182, 240, 14, 26, 3), wing_t.SANCTUM_BRASS, outline=2.5)


@picture("rooms/t_2/fuse_box.svg", 300, 340)
def fuse_box(c):
    fuse_box_picture(c, False, False)


@picture("rooms/t_2/fuse_box_fused.svg", 300, 340)
def fuse_box_fused(c):
    fuse_box_picture(c, True, False)


@picture("rooms/t_2/fuse_box_lit.svg", 300, 340)
def fuse_box_lit(c):
    fuse_box_picture(c, True, True)


def arrow_panel_picture(c, state):
    """The arrow panel on the wall, dark, lit, or with every button red."""
    c.cast(rect(10, 10, 340, 230, 12), 10)
    c.solid(rect(10, 10, 340, 230, 12), wing_t.WALNUT_DEEP, 7)
    c.solid(rect(24, 24, 312, 202, 8), wing_t.SANCTUM_BRASS if state != "dark" else dark(wing_t.SANCTUM_BRASS, 0.45), 4)
    face = {"dark": dark("#f3ead2", 0.55), "lit": "#f3ead2", "done": "#b8453c"}[state]
    for col in range(4):
        for row in range(3):
            x, y = 60 + col * 56, 62 + row * 56
            c.solid(circle(x, y, 20), face, 3 if state == "done" else 5, 2.5, sunken=state == "done")
    c.solid(circle(300, 180, 22), BRASS if state != "dark" else dark(BRASS, 0.45), 4, 2.5)
    c.fill(circle(300, 80, 12), GOLD if state != "dark" else dark(GLASS, 0.6))
    c.line(circle(300, 80, 12), INK, 2.5)


@picture("rooms/t_2/arrow_panel.svg", 360, 250)
def arrow_panel(c):
    arrow_panel_picture(c, "dark")


@picture("rooms/t_2/arrow_panel_lit.svg", 360, 250)
def arrow_panel_lit(c):
    arrow_panel_picture(c, "lit")


@picture("rooms/t_2/arrow_panel_done.svg", 360, 250)
def arrow_panel_done(c):
    arrow_panel_picture(c, "done")


def chute_picture(c, open_):
    c.solid("M40 10H120V70L100 100H60L40 70Z", wing_t.SANCTUM_BRASS, 6)
    c.solid(rect(56, 60, 48, 30, 6), "#1a110b" if open_ else dark(wing_t.SANCTUM_BRASS, 0.3), outline=3, sunken=True)
    if not open_:
        c.line("M60 75H100", INK, 3)


@picture("rooms/t_2/chute.svg", 160, 120)
def chute(c):
    chute_picture(c, False)


@picture("rooms/t_2/chute_open.svg", 160, 120)
def chute_open(c):
    chute_picture(c, True)
