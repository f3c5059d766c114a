#!/usr/bin/env bash
# The windows look the same, pixel for pixel, on a machine that has only DejaVu as on one with
# every font of the build machine: font_independence.sh TEST_PROGRAM
set -euo pipefail
test_program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/full" "$work/dejavu" "$work/cache"
dejavu=/usr/share/fonts/truetype/dejavu
[[ -d $dejavu ]] || { echo "FAIL: no $dejavu (fonts-dejavu-core)"; exit 1; }
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$dejavu</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF

run() {
  QT_QPA_PLATFORM=offscreen TAVRIN_GRAB_DIR=$1 "$test_program" windowsDrawnAsTheyAre
}
run "$work/full"
FONTCONFIG_FILE=$work/fonts.conf run "$work/dejavu"
# What fontconfig offered in the second run: DejaVu and nothing else.
FONTCONFIG_FILE=$work/fonts.conf fc-list : family | sort -u
! FONTCONFIG_FILE=$work/fonts.conf fc-list : file | grep -v "^$dejavu/" | grep . ||
  { echo "FAIL: fontconfig offered more than DejaVu"; exit 1; }

status=0
for window in main about; do
  if cmp -s "$work/full/$window.png" "$work/dejavu/$window.png"; then
    echo "$window: the same pixels"
  else
    echo "FAIL: the $window window is drawn differently with only DejaVu installed"
    status=1
  fi
done
exit $status
