#!/usr/bin/python3
"""Synthesises the game's sounds into content/sounds/. Needs python3-numpy and vorbis-tools."""

import argparse
import re
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np

import dsp
import effects, interface, intro, music  # Importing a module registers its clips.
from clips import CLIPS

ROOT = Path(__file__).resolve().parents[2]
OUTPUT = ROOT / "content/sounds"
CATALOGUE = ROOT / "src/game/shell/sound/sound_items.inc"

README = """\
# Sounds

`tools/sounds/make_sounds.py` writes every clip here, and this page. To add a sound, give it a
recipe in `tools/sounds/effects.py` under a name from `src/game/shell/sound/sound_items.inc` and run
the script with that name. A catalogue name without a clip is silence.

The clips are balanced against each other: play them at volume 1.
"""
HEADINGS = {"effects": "Rooms and puzzles", "ui": "Interface", "music": "Music", "intro": "Intro"}


def encode(clip):
    path = OUTPUT / clip.file
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(clip.render() * 32767).astype("<i2").tobytes()
    # Left to itself, the encoder picks a random serial number and the file changes on every run.
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={dsp.RATE}",
                    "--quality=4", "--serial=1", "-o", path, "-"], input=pcm, check=True)


def decode(clip):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", OUTPUT / clip.file],
                         stdout=subprocess.PIPE, check=True).stdout
    return np.frombuffer(pcm, "<i2") / 32768


def faults(clip):
    """What a listener would object to in the encoded file."""
    signal = decode(clip)
    if dsp.decibels(np.abs(signal).max()) > -1:
        yield "is close to clipping"
    excess = clip.loudness(signal) - clip.db
    if abs(excess) > 3:
        yield f"is {excess:+.1f} dB from its loudness"
    if clip.loop:
        nearby = np.abs(np.diff([signal[:200], signal[-200:]])).max()
        if len(signal) != dsp.samples(clip.loop) or abs(signal[0] - signal[-1]) > nearby + 0.002:
            yield "does not loop cleanly"
    elif max(abs(signal[0]), abs(signal[-1])) > 0.01:
        yield "starts or ends with a click"


def naming_faults():
    catalogue = set(re.findall(r"^SOUND_ITEM\((\w+)\)", CATALOGUE.read_text(), re.MULTILINE))
    names = [clip.name for clip in CLIPS]
    for clip in CLIPS:
        if clip.folder != "intro" and clip.name not in catalogue:
            yield f"{clip.file} is not in the catalogue"
        if names.count(clip.name) > 1:
            yield f"{clip.file} shares its name with another clip"
    for path in sorted(set(OUTPUT.glob("*/*.ogg")) - {OUTPUT / clip.file for clip in CLIPS}):
        yield f"{path.relative_to(OUTPUT)} has no recipe"


def readme():
    text = README
    for folder, heading in HEADINGS.items():
        text += f"\n## {heading} (`{folder}/`)\n\n| name | seconds | sounds like |\n|---|---|---|\n"
        for clip in CLIPS:
            if clip.folder == folder:
                length = f"{len(decode(clip)) / dsp.RATE:.1f}{', loops' if clip.loop else ''}"
                text += f"| `{clip.name}` | {length} | {clip.recipe.__doc__} |\n"
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="the clips to make (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the existing files")
    options = parser.parse_args()
    if unknown := set(options.names) - {clip.name for clip in CLIPS}:
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")
    chosen = [clip for clip in CLIPS if not options.names or clip.name in options.names]

    if not options.check:
        with ProcessPoolExecutor() as pool:
            list(pool.map(encode, chosen))
        (OUTPUT / "README.md").write_text(readme())
    found = [*naming_faults(), *(f"{clip.file} {f}" for clip in chosen for f in faults(clip))]
    sys.exit("\n".join(found) or 0)


if __name__ == "__main__":
    main()
