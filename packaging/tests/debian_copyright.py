#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""debian/copyright says of every file of the tree what REUSE says: the same licence.

Usage: debian_copyright.py SOURCE_DIR
Exits 77 where reuse is missing.
"""
import fnmatch
import re
import shutil
import subprocess
import sys

# Debian's short names where they differ from SPDX's.
DEBIAN_TO_SPDX = {"GPL-3+": "GPL-3.0-or-later"}


def debian_licences(path):
    """[(patterns, licence)] of the Files paragraphs, in order: the last match wins."""
    paragraphs = []
    for paragraph in re.split(r"\n\s*\n", open(path, encoding="utf-8").read()):
        fields = dict(re.findall(r"^([A-Za-z-]+):[ \t]*(.*(?:\n[ \t].*)*)", paragraph, re.M))
        if "Files" in fields:
            licence = fields["License"].split("\n")[0].strip()
            paragraphs.append((fields["Files"].split(), DEBIAN_TO_SPDX.get(licence, licence)))
    return paragraphs


def reuse_licences(source):
    """{path: licence expression} as reuse reads the tree (headers and .reuse/dep5)."""
    spdx = subprocess.run(["reuse", "--root", source, "spdx"], check=True, capture_output=True,
                          text=True).stdout
    found = {}
    for name, body in re.findall(r"^FileName: \./(.*)\n((?:(?!FileName:).*\n)*)", spdx, re.M):
        licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.*)$", body, re.M)))
        found[name] = " AND ".join(licences)
    return found


def main():
    source = sys.argv[1]
    if shutil.which("reuse") is None:
        print("SKIP: reuse is not installed")
        return 77
    paragraphs = debian_licences(f"{source}/debian/copyright")
    wrong = []
    for name, licence in sorted(reuse_licences(source).items()):
        # In debian/copyright a * matches across slashes too, as fnmatch's does.
        said = [lic for patterns, lic in paragraphs if any(fnmatch.fnmatchcase(name, p) for p in patterns)]
        if not said:
            wrong.append(f"{name}: REUSE {licence}, debian/copyright nothing")
        elif said[-1] != licence:
            wrong.append(f"{name}: REUSE {licence}, debian/copyright {said[-1]}")
    for line in wrong:
        print(line)
    if wrong:
        print(f"FAIL: debian/copyright disagrees with REUSE on {len(wrong)} files")
        return 1
    print("debian/copyright agrees with REUSE on every file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
