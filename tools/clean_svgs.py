#!/usr/bin/env python3
"""Takes out of the pictures in content/pictures what changes nothing in how they are drawn.

The SVG files are the pictures' source: they are edited by hand (or in any vector editor) and
drawn as they are. Many were first written out by a drawing tool, which left attributes that say
only what is the default anyway and ids that nothing points at. This script removes those, and
touches nothing else (not the order of the attributes, not the layout of the lines):

- rx="0" / ry="0" on a <rect> when the other corner radius is absent or 0 too (a lone ry="5" with
  rx="0" is kept: without rx it would round the corners);
- opacity="1", fill-opacity="1", stroke-opacity="1" and stop-opacity="1" on any element;
- a gradient that nothing points at (no url(#NAME) and no href="#NAME" in the same file), and
  the id="NAME" of any other element that nothing points at.

Run it after bringing in pictures from a tool:  python3 tools/clean_svgs.py [FILE.svg ...]
(no arguments: every picture). It says how many files it changed; a second run changes none.
"""
import pathlib
import re
import sys

PICTURES = pathlib.Path(__file__).resolve().parent.parent / "content" / "pictures"

OPAQUE = re.compile(r'\s(?:opacity|fill-opacity|stroke-opacity|stop-opacity)="1"')
RECT = re.compile(r"<rect\b[^>]*>")
ID = re.compile(r'\sid="([^"]*)"')
GRADIENT = re.compile(r'<(linearGradient|radialGradient)\b[^>]*\sid="([^"]*)"[^>]*?(?:/>|>.*?</\1>)', re.S)


def clean_rect(tag):
    rx = re.search(r'\srx="([^"]*)"', tag)
    ry = re.search(r'\sry="([^"]*)"', tag)
    zero = lambda m: m is not None and float(m.group(1)) == 0
    if zero(rx) and (ry is None or zero(ry)):
        tag = tag.replace(rx.group(0), "", 1)
    if zero(ry) and (rx is None or zero(rx)):
        tag = tag.replace(ry.group(0), "", 1)
    return tag


def used(text, name):
    name = re.escape(name)
    return re.search(r"url\(\s*#" + name + r"\s*\)", text) or re.search(r'href="#' + name + '"', text)


def clean(text):
    text = OPAQUE.sub("", text)
    text = RECT.sub(lambda m: clean_rect(m.group(0)), text)
    text = GRADIENT.sub(lambda m: m.group(0) if used(text, m.group(2)) else "", text)
    text = ID.sub(lambda m: m.group(0) if used(text, m.group(1)) else "", text)
    # A line the removals left empty goes too.
    return re.sub(r"\n[ \t]+(?=\n)", "", text)


def main(args):
    files = [pathlib.Path(a) for a in args] or sorted(PICTURES.glob("*.svg"))
    changed = 0
    for f in files:
        before = f.read_text(encoding="utf-8")
        after = clean(before)
        if after != before:
            f.write_text(after, encoding="utf-8")
            changed += 1
    print(f"clean_svgs: {changed} of {len(files)} pictures changed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
