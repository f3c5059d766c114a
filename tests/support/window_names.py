# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every name a reader can say of the main window, read from the program's own tables, so
that a caption or a spoken name changed there is listened for here too: the controls' and
labels' captions, the names and descriptions given for readers, the range list's items, the
fruits the pictures are named after and the groups' first pictures. Captions of digits and
signs alone ("0", "=", " ？") are left out: they stand in too many of a reader's own lines."""

import os
import re

SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
# The answer box's own name, also the caption of the label before it: a reader says it with
# the box.
BOX = "得数"

# Row openings and the texts after them, as the tables write them.
CAPTION = re.compile(r'LookRow\{Id\(C::\w+\),\s*"([^"]*)"')
SPOKEN = re.compile(r'\{MainControl::\w+,\s*"([^"]*)",\s*"([^"]*)"\}')
ITEM = re.compile(r'ComboItemRow\{kCombo,\s*"([^"]*)"')
FRUIT = re.compile(r'(?:case \d+|default):\s*return "([^"]+)";')
GROUP = re.compile(r'"(第[一二]组：)"')
WORDS = re.compile(r"[^\d\W]")


def read(path):
    with open(os.path.join(SOURCE, path), encoding="utf-8") as source:
        return source.read()


def main_window_names():
    form = read("forms/main_form.cpp")
    spoken = read("drill/spoken.cpp")
    found = [CAPTION.findall(form), ITEM.findall(form),
             SPOKEN.findall(read("forms/main_spoken_names.cpp")), FRUIT.findall(spoken),
             GROUP.findall(spoken)]
    # A table no longer written as read here would leave the list short without a word.
    if not all(found):
        raise RuntimeError("a table of the main window is no longer written as window_names.py "
                           "reads it")
    captions, items, spoken_rows, fruits, groups = found
    names = captions + items + [text for row in spoken_rows for text in row] + fruits + groups
    kept = []
    for name in (name.strip() for name in names):
        if name and name != BOX and WORDS.search(name) and name not in kept:
            kept.append(name)
    return kept
