"""The list of clips, and the last step that gives them all one room and one loudness."""

import zlib
from dataclasses import dataclass
from typing import Callable

import numpy as np

import dsp

PEAK_DB = -3
ONE_SHOT_DB = -19  # Over the loudest 0.15 s.
LOOP_DB = -27  # Over the whole loop.

CLIPS = []


@dataclass
class Clip:
    folder: str
    name: str
    recipe: Callable
    db: float  # Relative to the usual loudness.
    loop: float  # Its length in seconds; 0 for a one-shot.
    room: tuple  # Ring time and wet level.

    @property
    def file(self):
        return f"{self.folder}/{self.name}.ogg"

    def loudness(self, signal):
        """How far the signal is above the usual loudness."""
        if self.loop:
            return dsp.loudness(signal) - LOOP_DB
        return dsp.loudness(signal, 0.15) - ONE_SHOT_DB

    def render(self):
        # Seeded by the recipe, so that adding a clip changes no other.
        dsp.seed(zlib.crc32(self.recipe.__name__.encode()))
        signal = dsp.reverberate(self.recipe(), *self.room)
        signal = dsp.wrap(signal, self.loop) if self.loop else _trim(signal)
        headroom = PEAK_DB - dsp.decibels(np.abs(signal).max())
        return signal * dsp.gain(min(self.db - self.loudness(signal), headroom))


def _trim(signal):
    audible = np.flatnonzero(np.abs(dsp.unit(signal)) > dsp.gain(-54))
    # The moment of silence in front holds the codec's pre-echo of a sharp attack.
    return np.pad(dsp.fade(signal[:audible[-1]], 0.0005, 0.03), (dsp.samples(0.006), 0))


def clip(folder, *names, db=0, loop=0, room=(0.45, 0.2)):
    """Makes the decorated recipe a clip under each name. Its docstring describes the sound."""
    def register(recipe):
        CLIPS.extend(Clip(folder, name, recipe, db, loop, room) for name in names)
        return recipe
    return register
