#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts the web site's fonts (assets/font/TavrinUI-*.woff2) out of the program's own
# (TavrinUI-*.otf): only what a page draws, which a first visit fetches. The regular face gets
# every character of the string literals of forms/ and toolkit/ but the names said to screen
# readers and printable ASCII; the bold face the literals drawn in bold in the forms, the
# toolkit's and ASCII. The notes face, regular, has the rest of what the page says of its own
# (scripts/page-characters.py: while the program loads, when it cannot, without scripts), which
# a browser fetches only for a page that shows a note. No layout feature is kept: the page sets its text
# horizontally and in Simplified Chinese, for which the font's features change no glyph. The
# outputs are committed; subset-font.sh runs this after cutting the font. Needs
# python3-fonttools. Running it twice gives the same bytes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
"${PYTHON:-/usr/bin/python3}" - "$root" <<'PY'
import pathlib, re, subprocess, sys
from fontTools import subset
from fontTools.ttLib import TTFont

root = pathlib.Path(sys.argv[1])
literal = r'"((?:[^"\\\n]|\\.)*)"'


def sources(*folders):
    return sorted(p for d in folders for p in (root / d).rglob("*")
                  if p.suffix in (".cpp", ".h") and "spoken" not in p.name)


def characters(paths, pattern=literal):
    return {c for path in paths for text in re.findall(pattern, path.read_text(encoding="utf-8"))
            for c in text if ord(c) >= 0x80}


ascii_ = {chr(c) for c in range(0x20, 0x7F)}
toolkit = characters(sources("toolkit"))
regular = characters(sources("forms")) | toolkit | ascii_
page = set(subprocess.run([sys.executable, root / "scripts/page-characters.py"], check=True,
                          capture_output=True, text=True).stdout)
# Each face: the program's face it is cut from, and its characters.
faces = {
    "Regular": ("Regular", regular),
    # A look row's text is followed by its font: {height, weight, ...}.
    "Bold": ("Bold", characters(sources("forms"), literal + r",\s*\{\s*\d+,\s*700") | toolkit
             | ascii_),
    "Notes": ("Regular", page - regular),
}
for name, (weight, text) in faces.items():
    font = TTFont(root / f"assets/font/TavrinUI-{weight}.otf", recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(text)))
    subsetter.subset(font)
    font.flavor = "woff2"
    target = root / f"assets/font/TavrinUI-{name}.woff2"
    font.save(target)
    print(f"subset-web-fonts: {target.name}, {len(text)} characters, {target.stat().st_size} bytes")
PY
