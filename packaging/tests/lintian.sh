#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on the built package with every tag shown; fails on any error or warning.
# Information and pedantic tags are printed but pass (the README says which remain and why).
# Exits 77 (skipped) where lintian is not installed.
# Usage: lintian.sh DEB_DIR
set -euo pipefail
debDir=$1

command -v lintian >/dev/null || { echo "SKIP: lintian is not installed"; exit 77; }
debs=("$debDir"/tavrin_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: no package in $debDir" >&2; exit 1; }
rc=0
lintian --fail-on error,warning -EviIL +pedantic --color never "${debs[0]}" || rc=$?
[[ $rc -eq 0 ]] || { echo "FAIL: lintian reported errors or warnings (exit $rc)" >&2; exit 1; }
echo "lintian ${debs[0]##*/}: no error, no warning"
