"""The opening scene. Its own audio sources play these, so their names are not in the catalogue."""

from functools import partial

from clips import clip
from dsp import mix, uniform
from foley import click, creak, latch, metal, thud, vowel, whoosh
from instruments import celesta, harp, strings
from score import Score

intro = partial(clip, "intro")

FORMANTS = [(650, 1100), (450, 1750), (330, 2100), (480, 850), (350, 800)]  # a, e, i, o, u


def _murmur(pitch, phrases):
    """Wordless speech. A phrase is (syllables, how far its pitch has moved by the end)."""
    events = []
    start = 0
    for syllables, inflection in phrases:
        for index in range(syllables):
            length = uniform(0.1, 0.19) * (1.8 if index == syllables - 1 else 1)
            tone = pitch * inflection ** (index / syllables) * uniform(0.92, 1.12)
            first, second = FORMANTS[int(uniform(0, len(FORMANTS)))]
            events.append((start, uniform(0.65, 1), vowel(
                length, (tone, 1.05 * tone, 0.95 * tone), (280, first, 300), (1100, second))))
            start += length * 0.95
        start += 0.2
    return mix(*events)


@intro("voice_1", db=-3)
def greeting():
    """The clockmaker murmurs a greeting."""
    return _murmur(165, [(4, 0.85), (8, 1.1), (7, 0.8), (6, 0.8)])


@intro("voice_2", db=-3)
def challenge():
    """The clockmaker murmurs a question."""
    return _murmur(175, [(7, 0.85), (6, 1.3), (5, 0.85), (7, 1.35)])


@intro("door")
def front_door():
    """A great door unlatches and swings; it is over before the hit."""
    return mix((0, 1, latch(950)), (0.15, 0.5, creak(1.0, 290, 24, 70, 105, 50)),
               (0.3, 0.3, whoosh(0.9, 200, 600)))


@intro("hit", db=2, room=(1.3, 0.35))
def slam():
    """The door falls shut and locks."""
    return mix((0, 1, thud(85, 0.6)), (0, 0.25, metal(196, 1.2)), (0.35, 0.4, latch(1000)))


@intro("typing", db=-9, loop=2)
def typing():
    """Soft typewriter keys."""
    return mix(*((key / 12 + uniform(0.01, 0.04), uniform(0.4, 1), click(uniform(1200, 1700)))
                 for key in range(23)))


INVITATION = Score(92, 3, "Em C Am Bm Em C Am D")


@intro("melody", db=1, loop=INVITATION.seconds, room=(2.2, 0.45))
def invitation():
    """The menu's waltz, slow and in the minor."""
    return mix(
        INVITATION.tune(celesta, 0.6, """
            G4 B4 E5 | E5:1.5 D5:.5 C5 | A4 C5 E5 | F#5:2 D5 |
            G4 B4 E5 | G5:1.5 F#5:.5 E5 | C5 E5 A5 | F#5:2 -"""),
        INVITATION.accompany(harp, 0.32, "0 1:.5 2:.5 3"),
        INVITATION.accompany(strings, 0.07, "1+3:3"))
