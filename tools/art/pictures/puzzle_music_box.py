"""The music box: a lid with three number drums, each turned up and down by the keys beside it,
and a brass plate engraved with the tune's number in Roman figures."""

from kit import *


@picture("puzzles/music_box/lid.svg", 1100, 700)
def lid(c):
    c.solid(rect(4, 4, 1092, 692, 30), ROSE, 12)
    c.solid(rect(40, 40, 1020, 620, 24), dark(ROSE, 0.3), 6, sunken=True)
    c.solid(rect(120, 130, 860, 280, 20), dark(MAHOGANY, 0.2), 6, sunken=True)
    for x in (250, 550, 850):
        c.solid(rect(x - 70, 175, 140, 190, 14), dark(IRON, 0.4), 5, 3, sunken=True)
    c.solid(rect(300, 460, 500, 150, 18), BRASS, 8)
    c.solid(rect(320, 480, 460, 110, 12), light(BRASS, 0.2), 3, 3)
    for x, y in ((335, 495), (765, 495), (335, 575), (765, 575)):
        c.screw(x, y, 8)


for _digit in range(10):
    def _drum(c, digit):
        c.solid(rect(6, 6, 108, 158, 12), CREAM, 4, 3)
        c.text(str(digit), 60, 86, 86, MAHOGANY, 11)
    picture(f"puzzles/music_box/digit_{_digit}.svg", 120, 170, digit=_digit)(_drum)


def _key(c, turn):
    c.solid(circle(60, 60, 50), GOLD, 7)
    c.symbol("triangle", 60, 62, 50, dark(MAHOGANY, 0.1), 0, turn)


@picture("puzzles/music_box/up.svg", 120, 120)
def up(c):
    _key(c, 0)


@picture("puzzles/music_box/down.svg", 120, 120)
def down(c):
    _key(c, 180)


_ROMAN = {1: "I", 2: "II", 3: "III", 4: "IV", 5: "V", 6: "VI", 7: "VII", 8: "VIII", 9: "IX"}
for _digit, _roman in _ROMAN.items():
    picture(f"puzzles/music_box/roman_{_digit}.svg", 150, 90, roman=_roman)(
        lambda c, roman: c.text(roman, 75, 45, 50, dark(BRASS, 0.6), 9))


@picture("puzzles/music_box/done.svg", 120, 120)
def done(c):
    c.solid(circle(60, 60, 48), GREEN, 5)
    c.line("M36 62L54 80L86 42", WHITE, 12)
