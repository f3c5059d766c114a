#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes still GIF89a pictures from raw 8-bit RGB pixels, sharing one palette.

Usage: write_gif.py COLOURS IN.rgb,WIDTH,HEIGHT,OUT.gif [...]

Every output gets a global palette of exactly COLOURS entries (a power of two), one image,
no extension blocks at all (so no looping and no transparent colour) and pure white as the
background colour. All inputs are quantised together, without dithering, so a pixel that is
the same in two inputs gets the same palette entry in both outputs. Pillow writes the files.
"""

import sys

from PIL import Image

WHITE = (255, 255, 255)
# A colour that covers at least this share of all pixels is a flat fill of the drawing and keeps
# its exact value; the edges between fills share the rest of the palette.
FLAT_SHARE = 0.004
REFINE_ROUNDS = 6


def Distance(a, b):
    return (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 + (a[2] - b[2]) ** 2


def Nearest(colour, palette):
    best = 0
    best_distance = Distance(colour, palette[0])
    for index in range(1, len(palette)):
        d = Distance(colour, palette[index])
        if d < best_distance:
            best, best_distance = index, d
    return best


def Mean(colours, counts):
    total = sum(counts[c] for c in colours)
    return tuple(round(sum(c[i] * counts[c] for c in colours) / total) for i in range(3))


def MedianCut(colours, counts, boxes_wanted):
    boxes = [sorted(colours)]
    while len(boxes) < boxes_wanted:
        best = None
        for index, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[i] for c in box) - min(c[i] for c in box) for i in range(3)]
            axis = max(range(3), key=lambda i: spans[i])
            weight = spans[axis] * sum(counts[c] for c in box) ** 0.5
            if best is None or weight > best[0]:
                best = (weight, index, axis)
        if best is None:
            break
        _, index, axis = best
        box = sorted(boxes.pop(index), key=lambda c: (c[axis], c))
        half = sum(counts[c] for c in box) / 2
        running = 0
        cut = 1
        for cut in range(1, len(box)):
            running += counts[box[cut - 1]]
            if running >= half:
                break
        boxes[index:index] = [box[:cut], box[cut:]]
    return [Mean(box, counts) for box in boxes]


def Palette(counts, size):
    colours = sorted(counts)
    if len(colours) <= size:
        return colours
    total = sum(counts.values())
    fixed = {WHITE}
    for colour in sorted(colours, key=lambda c: (-counts[c], c)):
        if len(fixed) >= size // 2 or counts[colour] < total * FLAT_SHARE:
            break
        fixed.add(colour)
    rest = [c for c in colours if c not in fixed]
    free = MedianCut(rest, counts, size - len(fixed))
    fixed = sorted(fixed)
    for _ in range(REFINE_ROUNDS):
        palette = fixed + free
        groups = [[] for _ in free]
        for colour in rest:
            index = Nearest(colour, palette)
            if index >= len(fixed):
                groups[index - len(fixed)].append(colour)
        free = [Mean(g, counts) if g else free[i] for i, g in enumerate(groups)]
    return fixed + free


def Write(target, width, height, palette, indices, colours):
    """One still image with a global palette of exactly COLOURS entries, not interlaced."""
    image = Image.frombytes("P", (width, height), bytes(indices))
    entries = list(palette) + [(0, 0, 0)] * (colours - len(palette))
    image.putpalette([value for entry in entries for value in entry])
    # Pillow writes GIF87a unless the image came from a GIF89a file or carries an extension;
    # the version mark asks for GIF89a without adding any extension block.
    image.info["version"] = b"89a"
    background = entries.index(WHITE) if WHITE in entries else 0
    # No palette optimisation: it would drop unused entries and shrink the palette.
    image.save(target, "GIF", optimize=False, interlace=False, background=background)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    colours = int(sys.argv[1])
    if colours < 2 or colours > 256 or colours & (colours - 1):
        sys.exit("write_gif: the palette size must be a power of two from 2 to 256")
    jobs = []
    counts = {}
    for job in sys.argv[2:]:
        source, width, height, target = job.split(",")
        width, height = int(width), int(height)
        raw = open(source, "rb").read()
        if len(raw) != width * height * 3:
            sys.exit(f"write_gif: {source} is not {width} x {height} RGB")
        rgb = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
        for colour in rgb:
            counts[colour] = counts.get(colour, 0) + 1
        jobs.append((rgb, width, height, target))
    palette = sorted(Palette(counts, colours), reverse=True)
    # Each colour goes to its exact nearest entry: Pillow's own mapping looks colours up in
    # coarse cells and would move some edge pixels to a farther entry.
    lookup = {colour: Nearest(colour, palette) for colour in sorted(counts)}
    for rgb, width, height, target in jobs:
        Write(target, width, height, palette, [lookup[colour] for colour in rgb], colours)


if __name__ == "__main__":
    main()
