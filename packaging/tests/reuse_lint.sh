#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every file of the source tree states its copyright and licence (REUSE).
# Exits 77 (skipped) where reuse is not installed.
# Usage: reuse_lint.sh SOURCE_DIR
set -euo pipefail
command -v reuse >/dev/null || { echo "SKIP: reuse is not installed"; exit 77; }
reuse --root "$1" lint
