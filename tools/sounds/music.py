"""The songs, and the air of the house that lies under them."""

from functools import partial

from clips import clip
from dsp import curve, mix, noise
from foley import birdsong, creak, whoosh, wood
from instruments import celesta, clarinet, flute, harp, marimba, music_box, pizzicato, strings
from score import Score

music = partial(clip, "music", room=(1.9, 0.38))


def escapement(pitch, _seconds):
    return wood(pitch, 0.05)


WALTZ = Score(108, 3, "G Em C D G Bm Am D7  G Em C Cm G D7 G G7  C D Bm Em Am G Am D7")


@music("Menu_Song_1", db=5, loop=WALTZ.seconds)  # The menu plays it at 0.6.
def waltz():
    """A music-box waltz in G."""
    return mix(
        WALTZ.tune(music_box, 0.8, """
            B4 D5 G5 | G5:1.5 F#5:.5 E5 | C5 E5 A5 | A5:1.5 G5:.5 F#5 |
            G5 B5 G5 | F#5:2 D5 | E5 C5:.5 D5:.5 E5 | D5:2 - |
            B4 D5 G5 | B5:1.5 A5:.5 G5 | E5 G5 C6 | C6:1.5 G5:.5 Eb5 |
            D5 G5 B5 | A5:1.5 G5:.5 F#5 | G5:3 | - D5 F5"""),
        WALTZ.tune(flute, 0.36, """
            E5:2 G5 | F#5:2 A5 | F#5:1.5 E5:.5 D5 | E5:2 B4 |
            C5 E5 A5 | G5:1.5 D5:.5 B4 | C5 B4 A4 | A4:2 -""", first_bar=16),
        WALTZ.tune(clarinet, 0.16, "D4:3 | E4:3 | G4:3 | G4:2 Eb4 | D4:3 | C4:3 | B3:3",
                   first_bar=8),
        WALTZ.tune(music_box, 0.3, "- B5 G5 | -:3 | - D6 B5 | -:3 | - D6:.5 C6:.5 A5",
                   first_bar=19),
        WALTZ.accompany(pizzicato, 0.55, "0:2 -"),
        WALTZ.accompany(harp, 0.17, "- 2+3+4 2+3"),
        WALTZ.accompany(strings, 0.04, "1+3:3"),
        WALTZ.tune(escapement, 0.06, "|".join(["- D6 A5"] * 24)))


WORKBENCH = Score(80, 4, "F Am Bb C F Dm Gm C  Bb C Am Dm Gm F Gm C7")


@music("song_001", loop=WORKBENCH.seconds)
def workbench():
    """Unhurried marimba and harp in F."""
    return mix(
        WORKBENCH.tune(marimba, 0.7, """
            A4 C5:.5 A4:.5 F5:2 | E5 C5 A4:2 | D5 F5:.5 D5:.5 Bb4 D5 | C5:3 - |
            A4 C5:.5 F5:.5 A5:2 | F5 E5:.5 D5:.5 A4:2 | Bb4 D5 G5 F5 | E5:3 -"""),
        WORKBENCH.tune(celesta, 0.5, """
            F5:1.5 G5:.5 F5 D5 | E5:1.5 F5:.5 G5:2 | A5 E5 C5 E5 | D5:3 - |
            Bb4 D5 G5:2 | A5:1.5 G5:.5 F5 C5 | D5:2 Bb4:2 | G4:3 -""", first_bar=8),
        WORKBENCH.accompany(harp, 0.24, "-:.5 1:.5 2:.5 3:.5 4 3"),
        WORKBENCH.accompany(pizzicato, 0.45, "0:3 -"),
        WORKBENCH.accompany(strings, 0.045, "1+3:4"),
        WORKBENCH.tune(escapement, 0.045, "|".join(["C6 G5 C6 G5"] * 16)))


CORRIDOR = Score(84, 4, "Dm Dm Gm A Dm F Gm A7  Bb F Gm Dm Bb Gm A A7")


@music("song_002", loop=CORRIDOR.seconds)
def corridor():
    """A curious clarinet on tiptoe over plucked strings, in D minor."""
    return mix(
        CORRIDOR.tune(clarinet, 0.3, """
            D4:.5 -:.5 F4:.5 -:.5 A4:1.5 G4:.5 | F4:.5 E4:.5 D4:2 - |
            G4:.5 -:.5 Bb4:.5 -:.5 D5 Bb4 | A4:3 - | D4:.5 -:.5 F4:.5 -:.5 A4 D5 |
            C5:1.5 Bb4:.5 A4:2 | Bb4 A4:.5 G4:.5 D4 G4 | E4:3 -"""),
        CORRIDOR.tune(music_box, 0.5, """
            D5 F5 Bb5:2 | A5:1.5 G5:.5 F5 C5 | D5 G5 Bb5 G5 | A5:3 - |
            F5 D5:.5 F5:.5 Bb5 A5 | G5:2 D5:2 | E5 C#5 E5 A5 | G5 E5 C#5 -""", first_bar=8),
        CORRIDOR.tune(music_box, 0.25, "-:2 E5:.5 A5:.5 C#6", first_bar=3),
        CORRIDOR.tune(clarinet, 0.13, "D4:4 | Bb3:4 | C#4:4 | E4:3 -", first_bar=12),
        CORRIDOR.accompany(pizzicato, 0.5, "0 - 1 -"),
        CORRIDOR.accompany(pizzicato, 0.2, "- 2+3 - 2+4:.5 3:.5"),
        CORRIDOR.accompany(strings, 0.035, "1+2:4"),
        CORRIDOR.tune(escapement, 0.045, "|".join(["D6 A5 D6 A5:.5 A5:.5"] * 16)))


ATTIC = Score(126, 6, "C G Am Em F C Dm G  Am E F C Dm Am F G7")


@music("song_003", loop=ATTIC.seconds)
def attic():
    """A rocking lullaby in C for celesta, flute and harp."""
    return mix(
        ATTIC.tune(celesta, 0.55, """
            E5:2 G5 C6:3 | B5:2 A5 G5:3 | A5:2 E5 C5:2 D5 | E5:5 - |
            F5:2 A5 C6:2 A5 | G5:2 E5 C5:3 | D5:2 E5 F5:2 A5 | G5:5 -"""),
        ATTIC.tune(flute, 0.26, """
            C5:3 E5:2 C5 | B4:3 G#4:2 B4 | A4:2 C5 F5:3 | E5:5 - |
            F5:2 E5 D5:3 | E5:2 D5 C5:3 | A4:3 C5:2 E5 | D5:5 -""", first_bar=8),
        ATTIC.tune(music_box, 0.22, "-:3 G5 C6 E6 | -:6 | -:3 A5 C6 E6 | -:6 | -:3 B5 G5 F5",
                   first_bar=11),
        ATTIC.accompany(harp, 0.4, "0:3 -:3"),
        ATTIC.accompany(harp, 0.22, "- 1 2 4 3 2"),
        ATTIC.accompany(strings, 0.05, "1+3:6"),
        ATTIC.tune(escapement, 0.04, "|".join(["C6:3 G5:3"] * 16)))


AMBIENCE_SECONDS = 37  # Unlike any song's, so the two never line up the same way twice.


@music("Environment_Gameplay", db=-17, loop=AMBIENCE_SECONDS)
def house():
    """Still air, a draught, settling timber and a far bird. No beat, to suit every song."""
    # Overlapping swells, the last of which wraps round to the start.
    span = AMBIENCE_SECONDS / 4
    air = [(span * n, 0.2, noise(2 * span, 220, 2.4) * curve(2 * span, 0, 1, 0) ** 0.5)
           for n in range(4)]
    return mix(*air,
               (3, 0.35, whoosh(9, 320, 620, 380)), (20, 0.28, whoosh(11, 300, 520, 700, 340)),
               (13, 0.07, birdsong()), (31, 0.045, birdsong()),
               (8.5, 0.2, creak(0.9, 260, 14, 34, 20)), (25, 0.16, creak(0.6, 330, 30, 16)))
