#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the compressed manual page as man does and checks that groff has nothing to warn
# about, that the page names the version and the options, and that its web-page section says
# what this build does.
# Usage: man_page.sh TAVRIN_6_GZ VERSION MAKER_ADDRESS OPENS_MAKER_PAGE(0|1)
set -euo pipefail
page=$1 version=$2 maker=$3 opens=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
  fail "man -l $page"
[[ -z $warnings ]] || fail "groff warns: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | col -b
# Wide and on one line, so that no phrase looked for is broken or hyphenated.
text=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -l "$page" 2>/dev/null | col -b | tr -s ' \n\t' ' ')

for want in "tavrin $version" "tavrin [-h|--help] [-v|--version]" "--help" "--version" \
  "-platform" "Escape" "$maker"; do
  grep -qF -- "$want" <<<"$text" || fail "the page does not say '$want'"
done
if [[ $opens == 1 ]]; then
  grep -qF "hand the maker's page" <<<"$text" || fail "the page does not say that it opens $maker"
else
  grep -qF "never opens the maker's page" <<<"$text" || fail "the page does not say that this build never opens it"
fi
