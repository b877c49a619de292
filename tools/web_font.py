#!/usr/bin/python3
"""The Chinese font the browser build carries: Debian's wqy-microhei cut down to the
characters the game can show, every character of the shipped data folder, of the game's
own source (its texts are string literals there) and printable ASCII, so the page loads a
fraction of the whole font. Uses fontTools (Debian's python3-fonttools).

  tools/web_font.py OUT.ttf [--font FONT] [--root REPO]
      writes the cut-down font; fails, naming the characters and where they are used,
      when the font has no glyph for one of them
  tools/web_font.py --check [--font FONT] [--root REPO]
      the same into a folder of its own, which it removes again (the test run's check)
"""
import argparse
import os
import sys
import tempfile
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

DEFAULT_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
# Where the texts the game can show are: the data folder as shipped, and the folders whose
# code builds the screens (the browser build links these and no others).
DATA_FOLDER = "assets/data"
SOURCE_FOLDERS = ("engine", "data", "services", "board", "units", "skills", "flow", "meta",
                  "items", "modes", "scene", "render", "web")
SOURCE_SUFFIXES = (".cpp", ".h")
ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# Line breaks, tabs, byte-order marks and the like draw nothing.
UNSHOWN = ("Cc", "Cf", "Cs", "Co", "Cn", "Zl", "Zp")


def text_files(root):
    """(path, text) of every file the game's texts may come from."""
    for top, suffixes in ((DATA_FOLDER, None), *((folder, SOURCE_SUFFIXES) for folder in SOURCE_FOLDERS)):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if suffixes and not name.endswith(suffixes):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    yield os.path.relpath(path, root), f.read()


def shown_characters(root):
    """Every character the game can show -> the first file that uses it."""
    used = {c: "printable ASCII" for c in ASCII}
    for path, text in text_files(root):
        for c in text:
            if c not in used and unicodedata.category(c) not in UNSHOWN:
                used[c] = path
    return used


def cut_font(font_path, characters, out_path):
    options = subset.Options()
    options.font_number = 0  # the sans face of the collection
    options.hinting = False  # FreeType's own hinting draws the game's sizes as well
    options.layout_features = []  # SDL_ttf lays text out without them
    options.name_IDs = ["*"]  # the font's names and its licence notice stay in it
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font editor's time stamps
    font = subset.load_font(font_path, options)
    cutter = subset.Subsetter(options)
    cutter.populate(text="".join(characters))
    cutter.subset(font)
    subset.save_font(font, out_path, options)


def missing_characters(out_path, used):
    cmap = TTFont(out_path).getBestCmap()
    return sorted((c for c in used if ord(c) not in cmap), key=ord)


def build(font_path, root, out_path):
    used = shown_characters(root)
    cut_font(font_path, used, out_path)
    missing = missing_characters(out_path, used)
    for c in missing:
        print(f"{used[c]}: U+{ord(c):04X} {c!r} has no glyph in {font_path}", file=sys.stderr)
    if missing:
        return 1
    print(f"web font: {len(used)} characters, {os.path.getsize(out_path)} bytes in {out_path}")
    return 0


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("out", nargs="?", help="the font to write")
    parser.add_argument("--check", action="store_true", help="cut the font into a passing folder and check it")
    parser.add_argument("--font", default=DEFAULT_FONT)
    parser.add_argument("--root", default=here)
    args = parser.parse_args()
    if args.check == bool(args.out):
        parser.error("give either OUT.ttf or --check")
    if args.out:
        return build(args.font, args.root, args.out)
    with tempfile.TemporaryDirectory() as folder:
        return build(args.font, args.root, os.path.join(folder, "font.ttf"))


if __name__ == "__main__":
    sys.exit(main())
