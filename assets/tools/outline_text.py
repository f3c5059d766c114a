#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns every <text> of an SVG drawing into a <path> of the font's own outlines.

The rendered pictures and the installed scalable icon then never depend on the fonts of
the machine that draws them. Usage: outline_text.py IN.svg OUT.svg [NAME=VALUE ...]
where each NAME=VALUE replaces the placeholder @NAME@ in the text of the drawing. A <text>
holds plain characters only (no <tspan>); it takes x, y, font-family, font-weight,
font-size, text-anchor, letter-spacing and textLength, on itself or on an enclosing element.
"""

import sys
import xml.etree.ElementTree as ET

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTCollection

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"

# (family, weight) -> (font file, face index); the files come with Debian's font packages.
FONTS = {
    ("Noto Sans CJK SC", "bold"): ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2),
    ("Noto Sans CJK SC", "normal"): ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2),
    ("AR PL UKai CN", "normal"): ("/usr/share/fonts/truetype/arphic/ukai.ttc", 0),
}

# Attributes that describe the lettering itself; everything else is carried over to the path.
TEXT_ONLY = {"x", "y", "font-family", "font-size", "font-weight", "text-anchor", "letter-spacing",
             "textLength", "lengthAdjust", "data-fit-width"}
INHERITED = ("font-family", "font-size", "font-weight", "text-anchor", "letter-spacing")

_faces = {}


def Face(family, weight):
    key = (family, "bold" if weight in ("bold", "700", "800", "900") else "normal")
    if key not in FONTS:
        sys.exit(f"outline_text: no font for {key}")
    if key not in _faces:
        path, index = FONTS[key]
        _faces[key] = TTCollection(path).fonts[index]
    return _faces[key]


def Number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def Outline(text, attrs):
    face = Face(attrs.get("font-family", "Noto Sans CJK SC"), attrs.get("font-weight", "normal"))
    size = float(attrs.get("font-size", "16"))
    scale = size / face["head"].unitsPerEm
    spacing = float(attrs.get("letter-spacing", "0"))
    cmap = face.getBestCmap()
    glyphs = face.getGlyphSet()
    hmtx = face["hmtx"]

    placed = []
    pen_x = 0.0
    for ch in text:
        name = cmap.get(ord(ch))
        if name is None:
            sys.exit(f"outline_text: font has no glyph for {ch!r}")
        placed.append((name, pen_x))
        pen_x += hmtx[name][0] * scale + spacing
    natural = pen_x - spacing if placed else 0.0

    # textLength stretches or squeezes the line to the length; data-fit-width (ours) only
    # squeezes, so a longer substituted text still fits its place.
    stretch = 1.0
    if "textLength" in attrs and natural > 0:
        stretch = float(attrs["textLength"]) / natural
    elif "data-fit-width" in attrs and natural > float(attrs["data-fit-width"]):
        stretch = float(attrs["data-fit-width"]) / natural
    width = natural * stretch
    x = float(attrs.get("x", "0"))
    anchor = attrs.get("text-anchor", "start")
    if anchor == "middle":
        x -= width / 2
    elif anchor == "end":
        x -= width
    y = float(attrs.get("y", "0"))

    pen = SVGPathPen(glyphs, ntos=Number)
    for name, offset in placed:
        transform = (scale * stretch, 0, 0, -scale, x + offset * stretch, y)
        glyphs[name].draw(TransformPen(pen, transform))
    return pen.getCommands()


def Convert(tree, values):
    parents = {child: parent for parent in tree.iter() for child in parent}

    def Inherited(node):
        attrs = {}
        chain = []
        while node is not None:
            chain.append(node)
            node = parents.get(node)
        for ancestor in reversed(chain):
            for name in INHERITED:
                if name in ancestor.attrib:
                    attrs[name] = ancestor.attrib[name]
        return attrs

    for node in list(tree.iter(f"{{{SVG}}}text")):
        if len(node):
            sys.exit("outline_text: <text> with child elements is not supported")
        text = node.text or ""
        for name, value in values.items():
            text = text.replace(f"@{name}@", value)
        attrs = Inherited(node)
        attrs.update(node.attrib)
        path = ET.Element(f"{{{SVG}}}path")
        for name, value in node.attrib.items():
            if name not in TEXT_ONLY:
                path.set(name, value)
        path.set("d", Outline(text.strip(), attrs))
        parent = parents[node]
        index = list(parent).index(node)
        parent.remove(node)
        path.tail = node.tail
        parent.insert(index, path)
    for node in list(tree.iter()):
        for name in ("font-family", "font-size", "font-weight", "text-anchor", "letter-spacing"):
            node.attrib.pop(name, None)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    values = dict(arg.split("=", 1) for arg in sys.argv[3:])
    ET.register_namespace("", SVG)
    ET.register_namespace("xlink", XLINK)
    tree = ET.parse(sys.argv[1])
    Convert(tree.getroot(), values)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
