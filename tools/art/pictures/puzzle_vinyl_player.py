"""The record player: a walnut sideboard with a rack of three records on its left and a gramophone
deck on its right, whose platter turns a record once one is set on it. Each record's label bears
its own emblem and colour, and the brass badge on the deck shows the emblem of the record that it
wants."""

from kit import *

RECORDS = {"sun": GOLD, "moon": SKY, "star": COPPER}


@picture("puzzles/vinyl_player/sideboard.svg", 1100, 700)
def sideboard(c):
    c.solid(rect(4, 4, 1092, 692, 28), WALNUT, 12)
    c.grain(24, 24, 1052, 652, dark(WALNUT, 0.2), spacing=22, opacity=0.3)
    c.solid(rect(50, 40, 250, 620, 20), dark(WALNUT, 0.35), 6, 4, sunken=True)
    for y in (150, 350, 550):
        c.solid(circle(160, y, 90), dark(WALNUT, 0.55), 4, 3, sunken=True)
        c.line(circle(160, y, 70), dark(WALNUT, 0.25), 3, 0.6)
    c.solid(rect(360, 60, 700, 580, 30), MAHOGANY, 10)
    c.line(rect(378, 78, 664, 544, 22), dark(MAHOGANY, 0.3), 3)
    c.solid(circle(690, 340, 228), dark(IRON, 0.2), 8, 4)
    c.line(circle(690, 340, 200), IRON, 3, 0.7)
    c.line(circle(690, 340, 150), IRON, 3, 0.5)
    c.solid(circle(690, 340, 14), SILVER, 4, 3)
    # The tonearm, resting beside the platter.
    c.solid(circle(975, 140, 40), STEEL, 6, 4)
    c.tube("M975 140L985 470L930 560", SILVER, 16)
    c.solid(rect(900, 540, 60, 40, 8), dark(STEEL, 0.2), 4, 3)
    c.solid(rect(410, 520, 120, 90, 14), BRASS, 6, 4)
    c.line(rect(422, 532, 96, 66, 8), dark(BRASS, 0.3), 3)


def disc(c, x, y, radius):
    c.shadow(x, y + radius - 6, radius * 0.8, 8)
    c.solid(circle(x, y, radius), dark(EBONY, 0.4), 6, 4)
    for groove in (0.88, 0.76, 0.64):
        c.line(circle(x, y, radius * groove), dark(IRON, 0.1), 2, 0.8)
    c.line(arc(x, y, radius * 0.82, 200, 250), WHITE, 4, 0.35)


def label(c, x, y, radius, art):
    c.solid(circle(x, y, radius), RECORDS[art], 3, 3)
    c.symbol(art, x, y, radius * 1.15, dark(RECORDS[art], 0.45), 3)
    c.solid(circle(x, y, 5), INK)


@picture("puzzles/vinyl_player/record.svg", 180, 180)
def record(c):
    disc(c, 90, 90, 82)


for _art in RECORDS:
    @picture(f"puzzles/vinyl_player/label_{_art}.svg", 80, 80)
    def record_label(c, art=_art):
        label(c, 40, 40, 32, art)

    @picture(f"puzzles/vinyl_player/playing_{_art}.svg", 400, 400)
    def playing(c, art=_art):
        disc(c, 200, 200, 190)
        label(c, 200, 200, 70, art)

    @picture(f"puzzles/vinyl_player/badge_{_art}.svg", 80, 60)
    def badge(c, art=_art):
        c.symbol(art, 40, 30, 46, dark(BRASS, 0.45), 3)
