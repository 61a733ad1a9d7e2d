"""What the interface pictures share: their folder, their colours and a few ornaments."""

import kit as k
from kit import BRASS, GOLD, INK, WHITE, dark, light

ACCENT, DANGER, PAPER, WOOD = "#2f9c94", "#cf4f3e", "#f8ebcb", "#74472b"
NIGHT = "#1d2140"


def ui(name, width, height, border=None, pivot=None, **arguments):
    """Registers ui/art/<name>.svg. `pivot` is in pixels from the top left, like the drawing."""

    def register(draw):
        @k.picture(f"ui/art/{name}.svg", width, height)
        def described(c):
            if border:
                c.attributes["data-border"] = " ".join(map(str, border))
            if pivot:
                c.attributes["data-pivot"] = f"{pivot[0] / width:.4g} {1 - pivot[1] / height:.4g}"
            draw(c, **arguments)

        return draw

    return register


def metal(c, top, bottom, colour=BRASS):
    return c.linear(0, top, 0, bottom, light(colour, 0.55), colour, dark(colour, 0.22))


def emblem(c, fills=(), strokes=(), paint=WHITE, outline=5, drop=3, ink=INK):
    """Shapes and (shape, width) strokes merged under one outline, which is heavier below."""
    for shift, colour, grow in ((drop, ink, outline * 2), (0, ink, outline * 2), (0, paint, 0)):
        with c.at(0, shift):
            for shape in fills:
                c.flat(shape, colour, grow + 3, colour)
            for shape, width in strokes:
                c.line(shape, colour, width + grow)


def twinkle(c, x, y, size, colour=WHITE, opacity=1):
    with c.at(x, y, scale=size / 50):
        c.fill("M0 -50Q6 -6 50 0Q6 6 0 50Q-6 6 -50 0Q-6 -6 0 -50Z", colour, opacity)


def sector(x, y, radius, start, end):
    return f"{k.arc(x, y, radius, start, end)}L{x} {y}Z"


def medallion(c, x, y, radius, colour):
    """An enamelled disc in a brass bezel."""
    inner, ink = radius * 0.82, min(4, radius * 0.08)
    c.flat(k.circle(x, y, radius), metal(c, y - radius, y + radius, GOLD), ink)
    c.flat(k.circle(x, y, inner), dark(colour, 0.32), ink * 0.7)
    face = c.linear(0, y - inner, 0, y + inner, light(colour, 0.2), colour)
    c.fill(k.ellipse(x, y - inner * 0.06, inner * 0.94, inner * 0.9), face)
    c.shine(k.arc(x, y, inner * 0.8, 205, 255), radius * 0.07, 0.5)


def dial(c, x, y, radius, face=PAPER, rim=BRASS, hands=(-150, -30), ink=INK):
    """A clock face in its bezel."""
    pen = min(4, radius * 0.1)
    c.solid(k.circle(x, y, radius), rim, radius * 0.07, pen, ink)
    c.solid(k.circle(x, y, radius * 0.8), face, radius * 0.05, pen * 0.7, ink, sunken=True)
    for hour in range(12):
        reach = (0.6, 0.68) if hour % 3 else (0.54, 0.68)
        tick = k.polyline(k.polar(x, y, radius * r, hour * 30) for r in reach)
        c.line(tick, ink, radius * (0.03 if hour % 3 else 0.06))
    for angle, length in zip(hands, (0.42, 0.6)):
        with c.at(x, y, angle, radius * length / 100):
            c.fill("M-20 0L0 -7L58 -5L68 -14L104 0L68 14L58 5L0 7Z", ink)
    c.flat(k.circle(x, y, radius * 0.07), rim, pen * 0.5, ink)


def key(c, x, y, length, turn=0, colour=GOLD):
    """The latchkey, centred on (x, y), its bow to the left."""
    with c.at(x, y, turn, length / 200):
        c.solid("M52 4V38H65V28H76V38H90V4Z", colour, 3)
        c.solid(k.rect(-42, -8, 142, 16, 8), colour, 4)
        c.solid(k.rect(-30, -15, 12, 30, 5), colour, 3)
        c.solid(k.cog(-66, 0, 38, 8) + k.circle(-66, 0, 15), colour, 3)
        c.shine("M-8 -3H60", 3)
