"""Pitched instruments. Each takes a pitch and a length and returns a note that peaks near 1."""

import numpy as np

from dsp import curve, fade, harmonics, mix, modes, noise, timeline, uniform, unit

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The pitch of a note such as A4, F#5 or Bb3."""
    semitone = _SEMITONES[note[0]] + note[1:].count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def phrase(instrument, notes, step, seconds):
    """Evenly spaced notes, such as "C5 E5 G5", each `seconds` long."""
    return mix(*((index * step, 1, instrument(hertz(note), seconds))
                 for index, note in enumerate(notes.split())))


def music_box(pitch, seconds):
    tine = [(1, 1, 1), (1.002, 0.25, 0.9), (2, 0.12, 0.5), (3, 0.04, 0.3), (6.27, 0.13, 0.09)]
    return modes(pitch, 0.5 + 2 * seconds, tine, 0.002)


def celesta(pitch, seconds):
    plate = [(1, 1, 1), (2, 0.25, 0.45), (3, 0.05, 0.3), (4.01, 0.09, 0.15)]
    return modes(pitch, 0.5 + 2 * seconds, plate, 0.004)


def marimba(pitch, seconds):
    return modes(pitch, 0.25 + seconds, [(1, 1, 1), (3.98, 0.25, 0.28), (9.9, 0.04, 0.08)], 0.002)


def bell(pitch, seconds):
    partials = [(0.5, 0.25, 1), (1, 1, 0.9), (1.004, 0.35, 0.8), (2, 0.4, 0.6), (2.76, 0.25, 0.4),
                (4.07, 0.12, 0.25), (5.4, 0.07, 0.14)]
    return modes(pitch, seconds, partials, 0.002)


def _string(pitch, ring, damping):
    partials = [(n * (1 + 4e-5 * n * n), np.sin(0.23 * np.pi * n) / n ** 1.6, n ** -damping)
                for n in range(1, 15)]
    return modes(pitch, ring, partials, 0.004)


def harp(pitch, seconds):
    return _string(pitch, 1.2 + 1.5 * seconds, 0.8)


def pizzicato(pitch, seconds):
    return _string(pitch, 0.45 + 0.7 * seconds, 1.0)


def _sustained(pitch, seconds, levels, vibrato):
    time = timeline(seconds)
    wave = np.sin(2 * np.pi * uniform(4.6, 5.3) * time) * np.minimum(time / 0.6, 1)
    return unit(harmonics(pitch * (1 + vibrato * wave), levels))


def _blown(pitch, seconds, levels, vibrato, breath):
    seconds += 0.06  # Slurs into the next note.
    tone = _sustained(pitch, seconds, levels, vibrato) + breath * noise(seconds, 2 * pitch)
    return fade(tone * curve(seconds, 0.8, 1, 0.85, 0.65), 0.04, min(0.14, seconds / 2))


def flute(pitch, seconds):
    return _blown(pitch, seconds, [1, 0.22, 0.08, 0.02], 0.004, 0.05)


def clarinet(pitch, seconds):
    return _blown(pitch, seconds, [1, 0.05, 0.42, 0.06, 0.16, 0.03, 0.04], 0.002, 0.025)


def strings(pitch, seconds):
    seconds += 0.6  # Overlaps the next chord.
    levels = [0.72 ** n / n for n in range(1, 10)]
    section = sum(level * _sustained(pitch * detune, seconds, levels, 0.003)
                  for detune, level in ((0.997, 0.4), (1, 1), (1.004, 0.4)))
    return unit(fade(section, 0.5, 0.7))
