#!/usr/bin/env python3
"""Writes the pictures of tools/art/pictures/ into content/, and contact sheets to look at."""

import argparse
import importlib
import subprocess
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

import kit

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / "content"


def write_sheet(paths, sheet, cell):
    with tempfile.TemporaryDirectory() as folder:
        tiles = []
        for i, path in enumerate(paths):
            tile = f"{folder}/{i}.png"
            subprocess.run(["rsvg-convert", "-o", tile, CONTENT / path], check=True)
            tiles += ["-label", path.removesuffix(".svg"), tile]
        layout = ["-geometry", f"{cell}>+8+8", "-background", "#b9ab98", "-depth", "8"]
        font = subprocess.check_output(["fc-match", "--format=%{file}", "sans"], text=True)
        subprocess.run(["montage", "-font", font, *tiles, *layout, sheet], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("prefixes", nargs="*", metavar="PREFIX", help="such as props/door")
    parser.add_argument("--sheet", metavar="PNG", help="also write a contact sheet")
    parser.add_argument("--cell", default="360x360", help="a picture's room on the sheet")
    options = parser.parse_intermixed_args()

    for module in sorted((HERE / "pictures").glob("*.py")):
        importlib.import_module(f"pictures.{module.stem}")
    paths = sorted(p for p in kit.PICTURES if p.startswith(tuple(options.prefixes) or ""))
    if not paths:
        parser.error("no picture matches")
    for path in paths:
        (CONTENT / path).parent.mkdir(parents=True, exist_ok=True)
        (CONTENT / path).write_text(kit.PICTURES[path]())
    if options.sheet:
        write_sheet(paths, options.sheet, options.cell)
    print(f"drew {len(paths)} pictures")


if __name__ == "__main__":
    main()
