"""The kitchen: copper pipes along the ceiling to the boiler's gauges, and the row of service bells.

Draw it with tools/art/draw.py rooms/f_2/ and commit both."""

from kit import *
from pictures import wings


@picture("rooms/f_2/backdrop.svg", wings.WIDTH, wings.HEIGHT)
def backdrop(c):
    wings.kitchen_skin(c)
    wings.plaster_bricks(c, ((330, 330), (1010, 440), (1930, 300), (2620, 410)))
    main = "M70 925V190q0-46 46-46H1130q24 0 24-24V110M2930 925V190q0-46-46-46H1870q-24 0-24-24V110"
    collars = [(x, 144, 0) for x in (260, 620, 980, 2020, 2380, 2740)]
    collars += [(x, y, 90) for x in (70, 2930) for y in (330, 690, 922)] + [(1154, 108, 90), (1846, 108, 90)]
    wings.pipe(c, main, COPPER, 24, collars)
    wings.gauge(c, 800, 144, 38, 300)
    wings.gauge(c, 2560, 144, 38, 210)
    for x in (440, 2200):
        c.line(f"M{x - 28} 144h56M{x} 116v56", dark(RED, 0.4), 6)
        c.tube(circle(x, 144, 30), dark(RED, 0.1), 7, 2.5, dark(RED, 0.65))
        c.rivet(x, 144, 8, BRASS, WALNUT)
    for x in range(1270, 1740, 110):
        wings.service_bell(c, x, 88)
    wings.lighting(c, corners=0.3)
