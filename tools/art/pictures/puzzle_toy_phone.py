"""The toy telephone: a yellow case with nine round buttons, its red handset on the cradle, the
round button that shows the order again, the marks that count the presses, and its bell ringing."""

from kit import *
from pictures.puzzle_mouse_path import start_over


@picture("puzzles/toy_phone/phone.svg", 1100, 700)
def phone(c):
    c.solid(rect(4, 4, 1092, 692, 30), SKY, 12)
    c.solid(rect(40, 60, 640, 580, 60), YELLOW, 8)
    c.solid(rect(90, 100, 540, 500, 40), light(YELLOW, 0.2), 5, 3, sunken=True)
    c.solid(rect(730, 140, 320, 480, 40), YELLOW, 8)
    c.solid(rect(770, 180, 240, 120, 30), dark(YELLOW, 0.3), 4, sunken=True)
    for x, y in ((60, 660), (660, 660)):
        c.solid(circle(x, y, 24), RED, 4, 3)


@picture("puzzles/toy_phone/button.svg", 120, 120)
def button(c):
    c.shadow(62, 104, 44, 8)
    c.solid(circle(60, 56, 48), WHITE, 6, 4)
    c.solid(circle(60, 56, 30), light(SKY, 0.2), 3, 2, sunken=True)


@picture("puzzles/toy_phone/button_lit.svg", 120, 120)
def button_lit(c):
    c.glow(60, 56, 60, 60, GOLD, 0.7)
    c.solid(circle(60, 56, 48), GOLD, 6, 4)
    c.solid(star(60, 56, 26), WHITE, 3, 2)


for count in range(5):
    @picture(f"puzzles/toy_phone/mark_{count}.svg", 90, 60)
    def mark(c, count=count):
        c.solid(rect(6, 6, 78, 48, 20), RED, 4, 3)
        for i in range(count):
            c.fill(circle(45 + (i - (count - 1) / 2) * 15, 30, 5.5), WHITE)


@picture("puzzles/toy_phone/handset.svg", 260, 120)
def handset(c):
    c.shadow(130, 108, 110, 8)
    c.solid("M20 40Q20 10 60 10H200Q240 10 240 40V70Q240 90 210 90Q190 90 190 70V60H70V70Q70 90 50 90Q20 90 20 70Z", RED, 7, 4)


@picture("puzzles/toy_phone/again.svg", 110, 110)
def again(c):
    start_over(c, BLUE)


@picture("puzzles/toy_phone/ringing.svg", 180, 120)
def ringing(c):
    c.solid("M60 96C60 50 70 20 90 18C110 20 120 50 120 96Z", GOLD, 5, 4)
    c.solid(rect(52, 92, 76, 14, 6), dark(GOLD, 0.1), 4, 3)
    c.line("M30 40Q20 60 30 80M150 40Q160 60 150 80M14 30Q0 60 14 90M166 30Q180 60 166 90", ORANGE, 5)
