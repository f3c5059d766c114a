#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the copyright and licence notices of the code that Qt's source bundles, as its
qt_attribution.json files list them, for shipping beside the DLLs built from it."""
import json
import pathlib
import sys


def Entries(path):
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    src = pathlib.Path(sys.argv[1])
    seen = set()
    for path in sorted(src.glob("src/**/qt_attribution.json")):
        for entry in Entries(path):
            name = entry.get("Name", path.parent.name)
            if name in seen:
                continue
            seen.add(name)
            print("=" * 72)
            print(f"{name} ({path.parent.relative_to(src)})")
            print(f"Licence: {entry.get('License', 'see below')}")
            copyright_text = entry.get("Copyright", "")
            if isinstance(copyright_text, list):
                copyright_text = "\n".join(copyright_text)
            if copyright_text:
                print(copyright_text)
            files = entry.get("LicenseFile", entry.get("LicenseFiles", []))
            for name_of_file in [files] if isinstance(files, str) else files:
                licence = path.parent / name_of_file
                if licence.is_file():
                    print()
                    print(licence.read_text(encoding="utf-8", errors="replace").rstrip())
            print()


if __name__ == "__main__":
    main()
