#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the characters beyond ASCII that the web page draws of its own, apart from the
program's windows: the string literals of its scripts (what it says while the program loads
or when it cannot) and its text outside tags (the note without scripts); not its title, which
the browser draws. subset-font.sh and subset-web-fonts.sh put them in the program's font."""

import pathlib
import re
import sys

site = pathlib.Path(__file__).resolve().parent.parent / "app" / "web" / "site"
text = ""
for script in sorted(site.glob("*.js*")):
    text += "".join(re.findall(r'"((?:[^"\\\n]|\\.)*)"', script.read_text(encoding="utf-8")))
page = (site / "index.html.in").read_text(encoding="utf-8")
page = re.sub(r"<!--.*?-->|<title>.*?</title>|<[^>]*>", "", page, flags=re.S)
sys.stdout.write("".join(sorted({c for c in text + page if ord(c) >= 0x80})))
