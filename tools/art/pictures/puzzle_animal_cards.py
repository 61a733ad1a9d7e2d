"""The lodge's card table: three pairs of places, each under the track of its animal, and a column
of spare places at the side; cards of the deer, the fox and the hare, one of them a double."""

from kit import *
from pictures.wing_m import BEAM, HIDE, LOG, TARTAN_GREEN

BAIZE = "#3f6b4a"
FOX, HARE, DEER = "#d9783a", "#a08a70", "#a8693c"
TRACKS = {"deer": "M-14-30q-14 26-10 54q14 6 18-6q2-30-8-48zM14-30q14 26 10 54q-14 6-18-6q-2-30 8-48z",
          "fox": "M0 4c-22 0-30 26-16 34q16 6 32 0c14-8 6-34-16-34z" + circle(-24, -14, 9) + circle(-8, -32, 9)
                 + circle(8, -32, 9) + circle(24, -14, 9),
          "hare": "M-22-40c-10 0-12 40-2 44c10 2 12-40 2-44zM22-40c-10 0-12 40-2 44c10 2 12-40 2-44z"
                  + ellipse(-10, 28, 9, 12) + ellipse(10, 40, 9, 12)}


@picture("puzzles/animal_cards/table.svg", 1100, 700)
def table(c):
    c.solid(rect(10, 10, 1080, 680, 30), BEAM, 10)
    c.solid(rect(40, 40, 1020, 620, 20), BAIZE, 6, 3, sunken=True)
    c.line(rect(56, 56, 988, 588, 16), light(BAIZE, 0.25), 3, 0.5)
    c.line("M820 70V630", light(BAIZE, 0.25), 4, 0.5)


@picture("puzzles/animal_cards/slot.svg", 150, 200)
def slot(c):
    c.fill(rect(8, 8, 134, 184, 14), dark(BAIZE, 0.25), 0.7)
    c.line(rect(8, 8, 134, 184, 14), light(BAIZE, 0.35), 4, 0.8)


@picture("puzzles/animal_cards/track_deer.svg", 100, 100, kind="deer")
@picture("puzzles/animal_cards/track_fox.svg", 100, 100, kind="fox")
@picture("puzzles/animal_cards/track_hare.svg", 100, 100, kind="hare")
def track(c, kind):
    with c.at(50, 50):
        c.fill(TRACKS[kind], dark(HIDE, 0.55))
        c.line(TRACKS[kind], light(BAIZE, 0.5), 2, 0.6)


def card_face(c):
    c.cast(rect(6, 6, 128, 178, 12), 5)
    c.solid(rect(6, 6, 128, 178, 12), "#f3e6c8", 4, 3)
    c.line(rect(16, 16, 108, 158, 8), dark(PARCHMENT, 0.3), 2.5)
    c.fill("M70 160l-8 10h16z", dark(PARCHMENT, 0.5))  # the foot of the card


@picture("puzzles/animal_cards/deer.svg", 140, 190)
def deer(c):
    card_face(c)
    with c.at(70, 100):
        c.tube("M-14-28C-24-50-40-56-44-76M-30-52C-44-54-50-50-56-44M14-28C24-50 40-56 44-76M30-52C44-54 50-50 56-44",
               dark(HIDE, 0.1), 7, 2.5)
        c.solid("M-22-30Q0-44 22-30L14 30Q0 44-14 30Z", DEER, 5, 3)
        c.solid("M-22-26L-40-36L-30-14ZM22-26L40-36L30-14Z", DEER, 3, 2.5)
        c.fill(circle(-9, -8, 4) + circle(9, -8, 4), INK)
        c.solid(ellipse(0, 28, 9, 7), INK, 2, 2)


@picture("puzzles/animal_cards/fox.svg", 140, 190)
def fox(c):
    card_face(c)
    with c.at(70, 96):
        c.solid("M-34-40L-14-20H14L34-40L34-4Q20 30 0 44Q-20 30-34-4Z", FOX, 5, 3)
        c.fill("M-34-4Q-20 30 0 44Q20 30 34-4Q14 6 0 0Q-14 6-34-4Z", WHITE)
        c.line("M-34-4Q-20 30 0 44Q20 30 34-4", INK, 3)
        c.fill(circle(-12, -6, 4) + circle(12, -6, 4), INK)
        c.solid(circle(0, 40, 6), INK, 2, 2)


@picture("puzzles/animal_cards/hare.svg", 140, 190)
def hare(c):
    card_face(c)
    with c.at(70, 110):
        c.solid("M-16-26C-30-60-24-82-14-84C-4-82-2-58-6-28Z", HARE, 4, 3)
        c.solid("M16-26C30-60 24-82 14-84C4-82 2-58 6-28Z", HARE, 4, 3)
        c.fill("M-13-34C-20-58-17-74-14-76C-10-70-10-54-10-34ZM13-34C20-58 17-74 14-76C10-70 10-54 10-34Z", ROSE)
        c.solid(ellipse(0, 4, 30, 32), HARE, 5, 3)
        c.fill(circle(-11, -2, 4) + circle(11, -2, 4), INK)
        c.solid("M-5 14H5L0 20Z", ROSE, 2, 2)
        c.line("M-8 24Q0 30 8 24", INK, 2.5)
