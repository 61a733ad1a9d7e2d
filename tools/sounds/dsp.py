"""Building blocks. A signal is a mono numpy array at RATE; times are seconds, pitches hertz."""

import numpy as np

RATE = 44100

_random = np.random.RandomState(0)  # Unlike the newer generators, the same in every numpy release.
seed = _random.seed
uniform = _random.uniform


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(db):
    return 10 ** (db / 20)


def decibels(level):
    return 20 * np.log10(max(level, 1e-9))


def unit(signal):
    return signal / np.abs(signal).max()


def curve(seconds, *values):
    """Eases through evenly spaced values: an envelope or a pitch contour."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    eased = np.floor(position) + np.sin(position % 1 * np.pi / 2) ** 2
    return np.interp(eased, range(len(values)), values)


def fade(signal, attack, release):
    faded = signal.copy()
    faded[:samples(attack)] *= curve(attack, 0, 1)
    faded[len(faded) - samples(release):] *= curve(release, 1, 0)
    return faded


def mix(*events):
    """Sums (start, level, signal) events."""
    result = np.zeros(max(samples(start) + len(signal) for start, _, signal in events))
    for start, level, signal in events:
        result[samples(start):samples(start) + len(signal)] += level * signal
    return result


def wrap(signal, seconds):
    """Folds whatever rings past the end onto the start, which makes a seamless loop."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def equalise(signal, response):
    """Applies a gain per frequency. Circular: right for noise, loops and ends that are silent."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def band(centre, octaves):
    return lambda frequencies: np.exp(-2 * (np.log2(frequencies / centre) / octaves) ** 2)


def noise(seconds, centre, octaves=1.5):
    """A band of noise that peaks near 1."""
    coloured = equalise(_random.standard_normal(samples(seconds)), band(centre, octaves))
    return coloured / (3 * coloured.std())


def swept_noise(seconds, *centres, octaves=1.0):
    """Noise whose band glides through the centres, by cross-fading fixed bands."""
    path = curve(seconds, *np.log2(centres))
    step = 0.25
    return sum(
        noise(seconds, 2 ** centre, octaves)
        * np.sqrt(np.clip(1 - np.abs(path - centre) / step, 0, 1))
        for centre in np.arange(path.min(), path.max() + step, step))


def flutter(seconds, rate):
    """A random wobble between 0 and 1 that turns about `rate` times a second."""
    return curve(seconds, *uniform(0, 1, int(seconds * rate) + 2))


def phase(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def harmonics(pitches, levels):
    angle = phase(pitches)
    return sum(level * np.sin(number * angle) for number, level in enumerate(levels, 1))


def modes(pitch, ring, partials, attack=0.001):
    """A struck body. A partial is (pitch ratio, level, share of `ring` it takes to fall 60 dB)."""
    time = timeline(ring)
    signal = sum(
        level * np.sin(2 * np.pi * pitch * ratio * time) * np.exp(-6.9 * time / (ring * share))
        for ratio, level, share in partials if pitch * ratio < 12000)
    return unit(fade(signal, attack, ring / 10))


def convolve(signal, response):
    length = len(signal) + len(response) - 1
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]


def reverberate(signal, ring, wet):
    """Puts the signal in a panelled room, where the highs die away first."""
    time = timeline(ring)
    response = sum(
        level * noise(ring, centre, 2.2) * np.exp(-6.9 * time / (ring * share))
        for centre, level, share in ((350, 0.6, 1), (1200, 1, 0.85), (3500, 0.9, 0.5)))
    response = fade(response, 0.012, 0.05)
    return mix((0, 1, signal), (0.008, wet, convolve(signal, response / np.linalg.norm(response))))


def loudness(signal, window=None):
    """Level in dB, weighted roughly as the ear does: overall, or of the loudest `window`."""
    def ear(frequencies):
        presence = 1 + 0.6 / (1 + (1500 / frequencies) ** 2)
        return presence * frequencies / np.hypot(frequencies, 120)

    power = equalise(signal, ear) ** 2
    if window is None:
        return decibels(np.sqrt(power.mean()))
    width = samples(window)
    energy = np.cumsum(np.pad(power, width))
    return decibels(np.sqrt((energy[width:] - energy[:-width]).max() / width))
