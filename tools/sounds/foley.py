"""The noises that things make: wood, metal, paper, water, air and throats."""

import numpy as np

from dsp import (band, convolve, curve, fade, flutter, harmonics, mix, modes, noise, phase,
                 swept_noise, timeline, uniform, unit)


def puff(centre, ring, octaves=1.8):
    """A burst of noise that dies away."""
    decay = np.exp(-6.9 * timeline(ring) / ring)
    return unit(fade(noise(ring, centre, octaves) * decay, 0.001, ring / 10))


def _struck(pitch, ring, partials, contact):
    return unit(mix((0, 1, modes(pitch, ring, partials)),
                    (0, contact, puff(min(3 * pitch, 3500), 0.025))))


def wood(pitch, ring=0.12):
    partials = [(1, 1, 1), (1.58, 0.6, 0.7), (2.31, 0.5, 0.55), (3.4, 0.3, 0.4), (4.9, 0.15, 0.3)]
    return _struck(pitch, ring, partials, 0.5)


def metal(pitch, ring=0.3):
    partials = [(1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.55, 0.7), (2.56, 0.4, 0.5), (3.9, 0.2, 0.3)]
    return _struck(pitch, ring, partials, 0.5)


def glass(pitch, ring=0.6):
    return _struck(pitch, ring, [(1, 1, 1), (1.006, 0.4, 0.9), (2.32, 0.4, 0.5), (4.25, 0.15, 0.2)],
                   0.15)


def click(pitch):
    """A small brass catch in a wooden case."""
    return unit(mix((0, 1, metal(pitch, 0.045)), (0, 0.6, wood(pitch / 3.1, 0.06))))


def thud(pitch, ring=0.3):
    return unit(mix((0, 1, wood(pitch, ring)), (0, 0.7, puff(2.5 * pitch, ring * 0.7))))


def latch(pitch=1500):
    return mix((0, 0.5, click(1.3 * pitch)), (0.07, 1, click(pitch)),
               (0.07, 0.6, wood(pitch / 6, 0.14)))


def ratchet(count, step, first, last):
    """Even clicks whose pitch moves from `first` to `last`."""
    return mix(*((index * step, uniform(0.65, 1), click(pitch * uniform(0.97, 1.03)))
                 for index, pitch in enumerate(np.linspace(first, last, count))))


def scatter(count, seconds, low, high, voice, last=0.3):
    """Hits at random times and pitches, thinning to the level `last`."""
    starts = np.sort(np.append(uniform(0, seconds, count - 1), 0))
    return unit(mix(*((start, uniform(0.4, 1) * last ** (start / seconds),
                       voice(uniform(low, high))) for start in starts)))


def bounce(hit, gap, count):
    starts = np.cumsum([0] + [gap * 0.68 ** index for index in range(count - 1)])
    return mix(*((start, 0.62 ** index, hit) for index, start in enumerate(starts)))


def whoosh(seconds, *centres):
    return swept_noise(seconds, *centres, octaves=1.2) * curve(seconds, 0, 1, 0.45, 0)


def slide(seconds, *centres):
    """One rough surface dragged over another."""
    grain = swept_noise(seconds, *centres, octaves=1.9) * (0.45 + 0.55 * flutter(seconds, 70))
    return fade(grain, seconds * 0.2, seconds * 0.35)


def strokes(count, seconds, centre):
    """Rubbing to and fro."""
    ways = [(0.8 * centre, 1.2 * centre), (centre, 0.7 * centre)]
    return mix(*((index * seconds, uniform(0.7, 1), slide(seconds, *ways[index % 2]))
                 for index in range(count)))


def rustle(seconds, centre):
    crinkle = 0.15 + flutter(seconds, 90) ** 3
    return unit(noise(seconds, centre, 1.8) * crinkle * curve(seconds, 0, 1, 0.4, 0.8, 0))


def creak(seconds, body, *rates):
    """A hinge that sticks and slips `rates` times a second, ringing a panel pitched at `body`."""
    turns = phase(curve(seconds, *rates) * (0.93 + 0.14 * flutter(seconds, 30))) // (2 * np.pi)
    slips = np.diff(turns, prepend=0) * (0.4 + flutter(seconds, 14))
    return unit(convolve(fade(slips, seconds * 0.15, seconds * 0.4), wood(body, 0.04)))


def bubble(pitch, ring=0.09):
    time = timeline(ring)
    tone = np.sin(phase(pitch * (1 + 0.7 * time / ring))) * np.exp(-5 * time / ring)
    return fade(tone, 0.002, ring / 5)


def fire(seconds):
    flame = noise(seconds, 260, 2) * (0.5 + 0.5 * flutter(seconds, 12))
    crackle = scatter(int(16 * seconds), seconds - 0.1, 1200, 3500, lambda f: puff(f, 0.015))
    return mix((0, 0.5, fade(flame, 0.12, seconds / 2)), (0.05, 0.7, crackle))


def chirp(seconds, *pitches):
    return harmonics(curve(seconds, *pitches), [1, 0.06]) * curve(seconds, 0, 1, 0.7, 0)


def birdsong():
    calls = [(0.17 * index, 0.8, chirp(0.11, 2300, 3300, 2700)) for index in range(2)]
    trill = [(0.42 + 0.065 * index, 1 - 0.1 * index, chirp(0.05, 3400 - 70 * index, 2500))
             for index in range(6)]
    return mix(*calls, *trill, (0.92, 0.8, chirp(0.2, 2200, 2500, 3200)))


def vowel(seconds, pitches, first, second):
    """A throat: contours of its pitch and of its first and second formant."""
    pitch = curve(seconds, *pitches) * (0.99 + 0.02 * flutter(seconds, 35))
    low, high = band(curve(seconds, *first), 0.9), band(curve(seconds, *second), 0.5)
    count = int(5000 / max(pitches))
    levels = [(0.4 / n + low(n * pitch) + 0.6 * high(n * pitch)) / n ** 0.7
              for n in range(1, count + 1)]
    return unit(harmonics(pitch, levels) * curve(seconds, 0, 1, 0.9, 0.6, 0))
