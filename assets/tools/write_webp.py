#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the web site's sharper pictures: each render at twice and three times a picture's
size (NAME@2x.png, or the banner's NAME@2x.jpg) as NAME@2x.webp beside it.

Usage: write_webp.py PICTURES_FOLDER

Each is the smaller of WebP's lossless form, the render's own pixels, and its lossy form at
quality 90, which on a screen of two or three device pixels per pixel looks the same; the
banner, a JPEG already, is always lossy. Pillow writes the files; the same renders give the
same bytes.
"""

import glob
import io
import os
import sys

from PIL import Image

QUALITY = 90


def encoded(picture, **options):
    out = io.BytesIO()
    picture.save(out, "WEBP", method=6, **options)
    return out.getvalue()


def main():
    folder = sys.argv[1]
    renders = sorted(glob.glob(os.path.join(folder, "*@[23]x.png")) +
                     glob.glob(os.path.join(folder, "*@[23]x.jpg")))
    if not renders:
        sys.exit(f"write_webp: no renders in {folder}")
    for path in renders:
        picture = Image.open(path).convert("RGB")
        forms = [encoded(picture, quality=QUALITY)]
        if path.endswith(".png"):
            forms.append(encoded(picture, lossless=True, quality=100))
        with open(os.path.splitext(path)[0] + ".webp", "wb") as out:
            out.write(min(forms, key=len))


if __name__ == "__main__":
    main()
