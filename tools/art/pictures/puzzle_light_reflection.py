"""The lantern and mirrors: a dark bench with brass posts, a lantern and two mirrors that a tap
turns from one post to the next, and the crystal at the end of the light's way."""

from kit import *


@picture("puzzles/light_reflection/bench.svg", 1100, 700)
def bench(c):
    c.solid(rect(4, 4, 1092, 692, 20), dark(MIDNIGHT, 0.35), 10, sunken=True)
    c.grain(24, 24, 1052, 652, dark(MIDNIGHT, 0.1), spacing=34, opacity=0.3)
    # The sockets that the lantern, the mirrors and the crystal stand in.
    for x, y in ((130, 550), (390, 150), (710, 530), (980, 160)):
        c.solid(circle(x, y, 84), dark(IRON, 0.3), 6, sunken=True)
    for corner in ((40, 40), (1060, 40), (40, 660), (1060, 660)):
        c.screw(*corner, 13)


@picture("puzzles/light_reflection/lantern.svg", 150, 150)
def lantern(c):
    c.cast(circle(75, 80, 58), 6)
    c.solid(circle(75, 80, 58), BRASS, 8)
    c.solid(circle(75, 80, 36), dark(BRASS, 0.3), 5, sunken=True)
    c.glow(75, 80, 34, 34, LAMPLIGHT, 0.9)
    c.solid(circle(75, 80, 16), YELLOW, 3)
    # The lens, pointing the way that the light goes.
    c.solid("M52 34L75 4L98 34Z", LAMPLIGHT, 4)
    c.shine(arc(75, 80, 48, 200, 250), 5)


@picture("puzzles/light_reflection/mirror.svg", 150, 150)
def mirror(c):
    c.cast(circle(75, 75, 60), 6)
    c.solid(circle(75, 75, 60), COPPER, 8)
    c.solid(rect(27, 62, 96, 26, 8), SILVER, 5)
    c.line("M38 70H112", WHITE, 4, 0.8)
    # The arrow shows where the mirror sends the light.
    c.solid("M58 40L75 8L92 40Z", WHITE, 4)
    c.solid(circle(75, 108, 10), dark(COPPER), 3)


@picture("puzzles/light_reflection/post.svg", 80, 80)
def post(c):
    c.shadow(40, 62, 30, 8)
    c.solid(circle(40, 40, 26), BRASS, 6)
    c.solid(circle(40, 40, 11), dark(BRASS, 0.35), 3, sunken=True)


@picture("puzzles/light_reflection/crystal.svg", 130, 160)
def crystal(c):
    c.shadow(65, 140, 50, 12)
    c.solid("M65 6L118 60L86 150H44L12 60Z", GLASS, 8)
    c.line("M12 60H118M65 6L44 150M65 6L86 150", light(SKY, 0.2), 3)
    c.shine("M38 40L58 18", 5)


@picture("puzzles/light_reflection/glow.svg", 220, 220)
def glow(c):
    c.glow(110, 110, 108, 108, YELLOW, 1)
    c.line(circle(110, 110, 80), LAMPLIGHT, 10, 0.9)


@picture("puzzles/light_reflection/beam.svg", 70, 470)
def beam(c):
    c.fill(polygon([(22, 470), (48, 470), (62, 0), (8, 0)]), LAMPLIGHT, 0.55)
    c.fill(polygon([(30, 470), (40, 470), (44, 0), (26, 0)]), WHITE, 0.6)
