"""The animal jigsaw: five round beds in a long board of the hall's ochre wood, which fill with the
animal pieces that the player brings: a koala, a spider, a snake, a bat and a kangaroo."""

from kit import *

BED = 200


@picture("puzzles/animal_jigsaw/board.svg", 1100, 700)
def board(c):
    c.solid(rect(4, 4, 1092, 692, 26), OCHRE, 12)
    c.grain(30, 30, 1040, 640, dark(OCHRE, 0.2), spacing=26, opacity=0.25)
    c.solid(rect(40, 215, 1020, 270, 40), dark(OCHRE, 0.25), 6, 4, sunken=True)
    for i in range(5):
        x = 150 + i * 200
        c.solid(circle(x, 350, 88), dark(WALNUT, 0.15), 5, 4, sunken=True)
    for x, y in ((50, 50), (1050, 50), (50, 650), (1050, 650)):
        c.screw(x, y, 10)


def disc(c, colour):
    c.solid(circle(100, 100, 86), light(colour, 0.55), 6, 4)


@picture("puzzles/animal_jigsaw/koala.svg", BED, BED)
def koala(c):
    disc(c, SAGE)
    for x in (52, 148):
        c.solid(circle(x, 70, 30), STONE, 0, 4)
        c.fill(circle(x, 70, 15), ROSE)
    c.solid(ellipse(100, 108, 54, 50), STONE, 0, 4)
    c.solid(ellipse(100, 116, 14, 20), EBONY, 0, 3)
    for x in (80, 120):
        c.fill(circle(x, 96, 6), INK)


@picture("puzzles/animal_jigsaw/spider.svg", BED, BED)
def spider(c):
    disc(c, PLUM)
    for side in (-1, 1):
        for k, lift in enumerate((-34, -12, 12, 34)):
            c.line(f"M{100 + side * 20} {104 + lift * 0.4}Q{100 + side * 56} {80 + lift}"
                   f" {100 + side * 74} {112 + lift}", INK, 6)
    c.solid(ellipse(100, 112, 30, 34), EBONY, 0, 4)
    c.solid(circle(100, 76, 20), EBONY, 0, 4)
    for x in (92, 108):
        c.fill(circle(x, 72, 5), WHITE)


@picture("puzzles/animal_jigsaw/snake.svg", BED, BED)
def snake(c):
    disc(c, YELLOW)
    c.tube("M40 140C60 100 90 170 110 130C130 90 160 140 150 80", GREEN, 26)
    c.solid(ellipse(148, 70, 22, 16), GREEN, 0, 4)
    c.fill(circle(154, 64, 4), INK)
    c.line("M168 72L184 68M184 68L190 62M184 68L190 74", RED, 3)


@picture("puzzles/animal_jigsaw/bat.svg", BED, BED)
def bat(c):
    disc(c, MIDNIGHT)
    c.solid("M100 96C80 70 50 60 22 76C36 86 34 104 40 118C54 106 70 110 80 124C86 110 94 104 100 104"
            "C106 104 114 110 120 124C130 110 146 106 160 118C166 104 164 86 178 76C150 60 120 70 100 96Z",
            IRON, 0, 4)
    c.solid(circle(100, 96, 20), IRON, 0, 4)
    c.fill("M86 82L90 64L98 78ZM114 82L110 64L102 78Z", IRON)
    for x in (93, 107):
        c.fill(circle(x, 94, 4), YELLOW)


@picture("puzzles/animal_jigsaw/kangoo.svg", BED, BED)
def kangoo(c):
    disc(c, ORANGE)
    c.line("M70 150C40 150 30 170 24 176", INK, 0)
    c.tube("M76 146C50 150 36 160 26 170", OAK, 18)
    c.solid(ellipse(100, 124, 34, 42), OAK, 0, 4)
    c.solid(ellipse(118, 70, 22, 18), OAK, 0, 4)
    c.solid("M108 58L104 30L118 52ZM122 56L126 28L132 54Z", OAK, 0, 3)
    c.solid(ellipse(98, 136, 14, 16), light(OAK, 0.35), 0, 3)
    c.fill(circle(124, 66, 4), INK)
    c.solid("M84 160L70 176H104L106 160Z", OAK, 0, 4)
