#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts the program's own font out of Noto Sans Mono CJK SC (fonts-noto-cjk): every character
# that a string literal of forms/ or toolkit/ holds, what the web page says of its own
# (scripts/page-characters.py), ASCII, and the full-width forms that the answer box folds,
# renamed so that it never stands in for an installed Noto face. The outputs are committed, so
# an ordinary build never runs this; run it again when a window shows a new character. Needs the
# packages that `TAVRIN_RENDER=1 scripts/setup.sh` installs. Running it twice gives the same bytes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/assets/font
python=/usr/bin/python3
noto=${NOTO:-/usr/share/fonts/opentype/noto} # NOTO= for the fonts unpacked elsewhere
family="Tavrin UI"
face_index=7 # Noto Sans Mono CJK SC in both collections

die() {
  echo "subset-font: $*" >&2
  exit 1
}

"$python" -c 'import fontTools.subset' 2>/dev/null || die "missing python3-fonttools; run TAVRIN_RENDER=1 scripts/setup.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The characters: the literals of the windows and the toolkit (captions, items, messages), the
# web page's own texts, then printable ASCII, the full-width row U+FF01..FF5E, the ideographic
# space and the look-alikes that are read as ASCII (～ 〜 ￣ ￥ ★ ☆).
"$python" - "$root" >"$tmp/text.txt" <<'PY'
import pathlib, re, subprocess, sys
root = pathlib.Path(sys.argv[1])
chars = set(subprocess.run([sys.executable, root / "scripts/page-characters.py"], check=True,
                           capture_output=True, text=True).stdout)
for path in sorted(p for d in ("forms", "toolkit") for p in (root / d).rglob("*") if p.suffix in (".cpp", ".h")):
    for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', path.read_text(encoding="utf-8")):
        chars.update(c for c in literal if ord(c) >= 0x80)
chars.update(chr(c) for c in range(0x20, 0x7F))
chars.update(chr(c) for c in range(0xFF01, 0xFF5F))
chars.update("\u3000\u301C\uFFE3\uFFE5\u2605\u2606")
sys.stdout.write("".join(sorted(chars)))
PY

for weight in Regular Bold; do
  src=$noto/NotoSansCJK-$weight.ttc
  [[ -f $src ]] || die "missing $src (fonts-noto-cjk)"
  "$python" -m fontTools.subset "$src" --font-number=$face_index \
    --text-file="$tmp/text.txt" --layout-features='*' --name-IDs='*' --notdef-outline \
    --output-file="$tmp/subset.otf"
  "$python" - "$tmp/subset.otf" "$out/TavrinUI-$weight.otf" "$family" "$weight" <<'PY'
import sys
from fontTools.ttLib import TTFont
source, target, family, weight = sys.argv[1:]
font = TTFont(source, recalcTimestamp=False)
names = font["name"]
# A family of its own: with an installed Noto beside it, the program still gets exactly this.
for record in list(names.names):
    if record.nameID in (16, 17, 21, 22):
        names.removeNames(nameID=record.nameID)
postscript = family.replace(" ", "") + "-" + weight
for name_id, value in ((1, family), (2, weight), (3, postscript), (4, f"{family} {weight}"), (6, postscript)):
    names.setName(value, name_id, 3, 1, 0x409)
    names.setName(value, name_id, 1, 0, 0)
if "CFF " in font:
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    for key in ("FullName", "FamilyName"):
        if hasattr(top, key):
            setattr(top, key, f"{family} {weight}" if key == "FullName" else family)
font["head"].modified = font["head"].created  # no time stamp: the same bytes each run
font.save(target)
PY
done
# The web site's fonts, cut from these.
"$root/scripts/subset-web-fonts.sh"
ls -l "$out"/TavrinUI-*.otf "$out"/TavrinUI-*.woff2
