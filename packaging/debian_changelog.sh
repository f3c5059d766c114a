#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the project's CHANGELOG.md as a Debian changelog, compressed as Debian packages ship
# it (gzip -9n, no name or time stamp, so the bytes depend on the text alone). Fails when the
# newest entry is not the version being built, or when a line is too long for a Debian
# changelog (80 columns).
# Usage: debian_changelog.sh CHANGELOG_MD VERSION MAINTAINER OUT_GZ
set -euo pipefail
changelog=$1 version=$2 maintainer=$3 out=$4

entries=0 first=''
text=$(
  flush() { [[ -n $date ]] && printf '\n -- %s  %s\n\n' "$maintainer" "$(date -u -R -d "$date 12:00")"; date=''; }
  date=''
  while IFS= read -r line; do
    if [[ $line =~ ^##\ ([0-9][0-9.]*)\ \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)$ ]]; then
      flush
      printf 'tavrin (%s) unstable; urgency=medium\n\n' "${BASH_REMATCH[1]}"
      date=${BASH_REMATCH[2]}
    elif [[ -n $date && $line =~ ^-\ (.*)$ ]]; then
      printf '  * %s\n' "${BASH_REMATCH[1]}"
    elif [[ -n $date && $line =~ ^\ \ +(.*)$ ]]; then
      printf '    %s\n' "${BASH_REMATCH[1]}"
    fi
  done <"$changelog"
  flush
)
first=$(sed -n '1s/^tavrin (\([^)]*\)).*/\1/p' <<<"$text")
[[ $first == "$version" ]] ||
  { echo "debian_changelog.sh: newest entry of $changelog is '$first', not $version" >&2; exit 1; }
long=$(awk 'length > 80 { print "  " $0 }' <<<"$text")
[[ -z $long ]] || { echo "debian_changelog.sh: lines over 80 columns in $changelog:" >&2; echo "$long" >&2; exit 1; }
printf '%s\n' "$text" | gzip -9n >"$out.tmp"
mv "$out.tmp" "$out"
