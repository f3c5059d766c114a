#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the drawings of assets/art into the picture files that the program embeds, the
# hicolor icon set and the contact sheet. The outputs are committed, so an ordinary build never
# runs this. Needs the packages that `TAVRIN_RENDER=1 scripts/setup.sh` installs.
# Running it twice gives the same bytes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
assets=$root/assets
art=$assets/art
tools=$assets/tools
pictures=$assets/pictures
icons=$assets/icons/hicolor
python=/usr/bin/python3
# The stand-in some machines put first on PATH only serves viewers; take ImageMagick's own.
convert=/usr/bin/convert
sheet_font=/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc

die() {
  echo "render-assets: $*" >&2
  exit 1
}

for tool in rsvg-convert "$convert" "$python"; do
  command -v "$tool" >/dev/null || die "missing $tool; run TAVRIN_RENDER=1 scripts/setup.sh"
done
"$python" -c 'import fontTools' 2>/dev/null || die "missing python3-fonttools; run TAVRIN_RENDER=1 scripts/setup.sh"
"$python" -c 'import PIL' 2>/dev/null || die "missing python3-pil; run TAVRIN_RENDER=1 scripts/setup.sh"
[[ -f $sheet_font ]] || die "missing $sheet_font (fonts-noto-cjk)"

# The banner shows the same address that the program opens.
# CMake owns it: `cmake --build build --target render-assets` passes it in.
address=${TAVRIN_MAKER_ADDRESS:-}
[[ -n $address ]] || die "no TAVRIN_MAKER_ADDRESS; run it as: cmake --build build --target render-assets"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$pictures"

# outline NAME: art/NAME.svg with its lettering turned into outlines, as $tmp/NAME.svg.
outline() {
  "$python" "$tools/outline_text.py" "$art/$1.svg" "$tmp/$1.svg" "MAKER_ADDRESS=$address"
}

# flat NAME WIDTH HEIGHT: $tmp/NAME.svg drawn on white, as $tmp/NAME.png and raw $tmp/NAME.rgb.
flat() {
  rsvg-convert -w "$2" -h "$3" -b white "$tmp/$1.svg" -o "$tmp/$1.png"
  raw "$1"
}

raw() {
  "$convert" "$tmp/$1.png" -background white -flatten -depth 8 "rgb:$tmp/$1.rgb"
}

# png IN OUT: a PNG without time stamps, so that a new render changes no bytes.
png() {
  "$convert" "$1" -strip -depth 8 -define png:exclude-chunks=date,time "$2"
}

# The sharper renders that high-density screens draw from: twice and three times the size of
# the picture, in full colour, named with the scale before the extension (NAME@2x.png).
scales=(2 3)

# sharp NAME WIDTH HEIGHT [OUT]: $tmp/NAME.svg drawn on white at each scale, as
# pictures/OUT@Nx.png (OUT defaults to NAME) and $tmp/OUT@Nx.png.
sharp() {
  local out=${4:-$1} s
  for s in "${scales[@]}"; do
    rsvg-convert -w $(($2 * s)) -h $(($3 * s)) -b white "$tmp/$1.svg" -o "$tmp/$out@${s}x.png"
    png "$tmp/$out@${s}x.png" "$pictures/$out@${s}x.png"
  done
}

fruits=(corn banana carrot cucumber)
outline cross
rsvg-convert -w 54 -h 100 "$tmp/cross.svg" -o "$tmp/cross.png"
for s in "${scales[@]}"; do
  rsvg-convert -w $((54 * s)) -h $((100 * s)) "$tmp/cross.svg" -o "$tmp/cross@${s}x.png"
done
for k in 1 2 3 4; do
  outline "${fruits[k - 1]}"
  flat "${fruits[k - 1]}" 54 100
  mv "$tmp/${fruits[k - 1]}.png" "$tmp/set-a-$k.png"
  mv "$tmp/${fruits[k - 1]}.rgb" "$tmp/set-a-$k.rgb"
  # The crossed fruit is the plain one with the stroke laid over it, so the two differ only
  # under the stroke.
  "$convert" "$tmp/set-a-$k.png" "$tmp/cross.png" -composite "$tmp/set-b-$k.png"
  raw "set-b-$k"
  "$python" "$tools/write_gif.py" 256 \
    "$tmp/set-a-$k.rgb,54,100,$pictures/set-a-$k.gif" \
    "$tmp/set-b-$k.rgb,54,100,$pictures/set-b-$k.gif"
  sharp "${fruits[k - 1]}" 54 100 "set-a-$k"
  for s in "${scales[@]}"; do
    "$convert" "$tmp/set-a-$k@${s}x.png" "$tmp/cross@${s}x.png" -composite "$tmp/set-b-$k@${s}x.png"
    png "$tmp/set-b-$k@${s}x.png" "$pictures/set-b-$k@${s}x.png"
  done
done

outline mark-right
flat mark-right 147 180
"$python" "$tools/write_gif.py" 256 "$tmp/mark-right.rgb,147,180,$pictures/mark-right.gif"
sharp mark-right 147 180

outline mark-wrong
flat mark-wrong 147 180
"$python" "$tools/write_gif.py" 128 "$tmp/mark-wrong.rgb,147,180,$pictures/mark-wrong.gif"
sharp mark-wrong 147 180

outline brace
flat brace 482 41
"$python" "$tools/write_gif.py" 256 "$tmp/brace.rgb,482,41,$pictures/brace.gif"
sharp brace 482 41
# The web site draws the brace from the drawing itself, crisp at whatever width a question
# squeezes it to.
cp "$tmp/brace.svg" "$pictures/brace.svg"

outline banner
flat banner 450 100
"$convert" "$tmp/banner.png" -background white -flatten -strip -type TrueColor \
  -sampling-factor 1x1 -quality 92 "$pictures/banner.jpg"
for s in "${scales[@]}"; do
  rsvg-convert -w $((450 * s)) -h $((100 * s)) -b white "$tmp/banner.svg" -o "$tmp/banner@${s}x.png"
  "$convert" "$tmp/banner@${s}x.png" -background white -flatten -strip -type TrueColor \
    -sampling-factor 1x1 -quality 92 "$pictures/banner@${s}x.jpg"
done

# The web site's sharper pictures, as WebP beside the renders.
"$python" "$tools/write_webp.py" "$pictures"

outline icon
mkdir -p "$icons/scalable/apps"
cp "$tmp/icon.svg" "$icons/scalable/apps/org.example.tavrin.svg"
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "$icons/${n}x$n/apps"
  rsvg-convert -w "$n" -h "$n" "$tmp/icon.svg" -o "$tmp/icon-$n.png"
  png "$tmp/icon-$n.png" "$icons/${n}x$n/apps/org.example.tavrin.png"
done
# The web site's install icons, in a palette: the browser fetches them on a first visit.
mkdir -p "$assets/icons/web"
for n in 192 512; do
  rsvg-convert -w "$n" -h "$n" "$tmp/icon.svg" -o "$tmp/icon-$n.png"
  "$convert" "$tmp/icon-$n.png" -strip -colors 256 -define png:exclude-chunks=date,time \
    "PNG8:$assets/icons/web/icon-$n.png"
done

# The contact sheet: every picture as the windows stretch it, and that enlarged four times.
# shown IN WIDTHxHEIGHT OUT [BACKDROP]: IN stretched to the box, over the box's backdrop.
shown() {
  "$convert" "$1" -filter Triangle -resize "$2!" -background "${4:-white}" -flatten "$3"
}
tile() {
  local name=$1 caption=$2
  "$convert" "$tmp/$name.png" -size 12x1 xc:'#f0f0f0' \( "$tmp/$name.png" -filter point -scale 400% \) \
    -background '#f0f0f0' -gravity north +append \
    -gravity northwest -splice 0x22 -font "$sheet_font" -pointsize 13 -fill '#333' \
    -annotate +0+3 "$caption" -bordercolor '#f0f0f0' -border 10 "$tmp/tile-$name.png"
}
row() {
  local out=$1
  shift
  "$convert" "$@" -background '#f0f0f0' -gravity north +append "$out"
}

names=()
for k in 1 2 3 4; do
  shown "$pictures/set-a-$k.gif" 28x64 "$tmp/show-a-$k.png"
  shown "$pictures/set-b-$k.gif" 28x64 "$tmp/show-b-$k.png"
  "$convert" "$tmp/show-a-$k.png" "$tmp/show-b-$k.png" -background white -splice 4x0 +append \
    "$tmp/show-fruit-$k.png"
  tile "show-fruit-$k" "${fruits[k - 1]}: set A, set B, 28 x 64"
  names+=("$tmp/tile-show-fruit-$k.png")
done
row "$tmp/row-fruits.png" "${names[@]}"

shown "$pictures/mark-right.gif" 72x79 "$tmp/show-mark-right.png"
shown "$pictures/mark-wrong.gif" 72x79 "$tmp/show-mark-wrong.png"
tile show-mark-right "MarkRight, 72 x 79"
tile show-mark-wrong "MarkWrong, 72 x 79"
shown "$icons/48x48/apps/org.example.tavrin.png" 48x48 "$tmp/show-icon.png" '#f0f0f0'
tile show-icon "icon, 48 x 48"
shown "$icons/16x16/apps/org.example.tavrin.png" 16x16 "$tmp/show-icon-16.png" '#f0f0f0'
tile show-icon-16 "icon, 16 x 16"
row "$tmp/row-marks.png" "$tmp/tile-show-mark-right.png" "$tmp/tile-show-mark-wrong.png" \
  "$tmp/tile-show-icon.png" "$tmp/tile-show-icon-16.png"

shown "$pictures/brace.gif" 78x32 "$tmp/show-brace-78.png"
tile show-brace-78 "BracePicture, 78 x 32"
shown "$pictures/brace.gif" 159x32 "$tmp/show-brace-159.png"
tile show-brace-159 "BracePicture, 159 x 32 (five fruits)"
row "$tmp/row-brace-narrow.png" "$tmp/tile-show-brace-78.png" "$tmp/tile-show-brace-159.png"
shown "$pictures/brace.gif" 564x32 "$tmp/show-brace-564.png"
tile show-brace-564 "BracePicture, 564 x 32"

shown "$pictures/banner.jpg" 620x104 "$tmp/show-banner-620.png"
tile show-banner-620 "BannerPicture, 620 x 104 (main window)"
shown "$pictures/banner.jpg" 443x95 "$tmp/show-banner-443.png"
tile show-banner-443 "BannerPicture, 443 x 95 (About window)"

"$convert" "$tmp/row-fruits.png" "$tmp/row-marks.png" "$tmp/row-brace-narrow.png" \
  "$tmp/tile-show-brace-564.png" "$tmp/tile-show-banner-620.png" "$tmp/tile-show-banner-443.png" \
  -background '#f0f0f0' -gravity northwest -append "$tmp/contact-sheet.png"
png "$tmp/contact-sheet.png" "$assets/contact-sheet.png"

echo "render-assets: done, address $address"
