"""A small notation for songs.

A tune is bars between "|", a note being `pitch` (one beat) or `pitch:beats`, with "-" for a rest.
An accompaniment is one such bar, repeated under every chord, with the numbers 0 to 4 for pitches:
the chord's notes from the bass upwards.
"""

from dsp import mix, uniform
from instruments import hertz

CHORDS = {
    "A": "A2 E3 A3 C#4 E4",
    "A7": "A2 E3 G3 C#4 E4",
    "Am": "A2 E3 A3 C4 E4",
    "Bb": "Bb2 F3 Bb3 D4 F4",
    "Bm": "B2 F#3 B3 D4 F#4",
    "C": "C3 G3 C4 E4 G4",
    "C7": "C3 G3 Bb3 E4 G4",
    "Cm": "C3 G3 C4 Eb4 G4",
    "D": "D3 F#3 A3 D4 F#4",
    "D7": "D3 F#3 A3 C4 F#4",
    "Dm": "D3 F3 A3 D4 F4",
    "E": "E2 E3 G#3 B3 E4",
    "Em": "E2 E3 G3 B3 E4",
    "F": "F2 F3 A3 C4 F4",
    "G": "G2 D3 B3 D4 G4",
    "G7": "G2 D3 B3 D4 F4",
    "Gm": "G2 D3 Bb3 D4 G4",
}


class Score:
    def __init__(self, tempo, beats, chords):
        self.beat = 60 / tempo
        self.beats = beats
        self.chords = [CHORDS[name].split() for name in chords.split()]
        self.seconds = len(self.chords) * beats * self.beat

    def tune(self, instrument, level, bars, first_bar=0):
        return self._play(instrument, level, bars.split("|"), first_bar, lambda _, note: note)

    def accompany(self, instrument, level, pattern):
        return self._play(instrument, level, [pattern] * len(self.chords), 0,
                          lambda bar, degree: self.chords[bar][int(degree)])

    def _play(self, instrument, level, bars, first_bar, spell):
        """One voice as an event for `mix`, played with a slightly uneven hand."""
        events = []
        for bar, text in enumerate(bars, first_bar):
            beat = 0
            for token in text.split():
                notes, _, length = token.partition(":")
                length = float(length or 1)
                if notes != "-":
                    start = (bar * self.beats + beat) * self.beat
                    accent = 1 if beat == 0 else 0.82
                    events += [(start + uniform(0.02, 0.032), accent * uniform(0.88, 1),
                                instrument(hertz(spell(bar, note)), length * self.beat))
                               for note in notes.split("+")]
                beat += length
            if beat != self.beats or bar >= len(self.chords):
                raise ValueError(f"bar {bar + 1} does not fit the score: {text.strip()}")
        return 0, level, mix(*events)
