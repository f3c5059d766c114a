#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lighthouse's mobile profile on the web site, served compressed as the README tells a host.

    lighthouse.py SITE_FOLDER [RUNS]

Lighthouse (bench/web/lighthouse/, installed by TAVRIN_LIGHTHOUSE=1 scripts/setup.sh) drives
Debian's Chromium with its default mobile profile and throttling, RUNS times (3 by default),
against the site on 127.0.0.1 with .html, .js, .wasm, .webmanifest and .txt sent gzip-compressed.
Prints each run's scores and timings, their medians, and the audits of accessibility and best
practices that did not pass in every run.
"""

import functools
import gzip
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
LIGHTHOUSE = os.path.join(HERE, "lighthouse", "node_modules", ".bin", "lighthouse")
COMPRESSED = (".html", ".js", ".wasm", ".webmanifest", ".txt")
CATEGORIES = ("performance", "accessibility", "best-practices")
TIMINGS = (("first-contentful-paint", "FCP", "ms"), ("largest-contentful-paint", "LCP", "ms"),
           ("total-blocking-time", "TBT", "ms"), ("cumulative-layout-shift", "CLS", ""),
           ("speed-index", "SI", "ms"))


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    """A static host that sends text, script and code gzip-compressed to a browser that takes it."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".webp": "image/webp", ".woff2": "font/woff2"}

    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if (not path.endswith(COMPRESSED) or "gzip" not in self.headers.get("Accept-Encoding", "")
                or not os.path.isfile(path)):
            return super().do_GET()
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), 6)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def run(url, out):
    subprocess.run([LIGHTHOUSE, url, "--quiet", "--output=json", f"--output-path={out}",
                    f"--only-categories={','.join(CATEGORIES)}",
                    "--chrome-flags=--headless=new --no-sandbox --disable-gpu"],
                   check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
    with open(out, encoding="utf-8") as file:
        return json.load(file)


def main():
    site, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 3
    if not os.path.exists(LIGHTHOUSE):
        sys.exit(f"lighthouse.py: no {LIGHTHOUSE}; run TAVRIN_LIGHTHOUSE=1 scripts/setup.sh")
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(CompressingHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    scores, timings, failing = [], [], {}
    with tempfile.TemporaryDirectory(prefix="tavrin-lighthouse-") as folder:
        for n in range(runs):
            report = run(url, os.path.join(folder, f"run-{n}.json"))
            scores.append([round(report["categories"][c]["score"] * 100) for c in CATEGORIES])
            timings.append([report["audits"][a]["numericValue"] for a, _, _ in TIMINGS])
            print(f"run {n + 1}: " + ", ".join(f"{c} {s}" for c, s in zip(CATEGORIES, scores[-1])) +
                  "; " + ", ".join(f"{name} {value:.0f}{unit}" if unit else f"{name} {value:.3f}"
                                   for (_, name, unit), value in zip(TIMINGS, timings[-1])))
            for category in CATEGORIES[1:]:
                for ref in report["categories"][category]["auditRefs"]:
                    audit = report["audits"][ref["id"]]
                    if ref["weight"] > 0 and audit["score"] is not None and audit["score"] < 1:
                        failing[(category, ref["id"])] = audit["title"]
    server.shutdown()
    medians = [statistics.median(column) for column in zip(*scores)]
    print(f"median of {runs}: " + ", ".join(f"{c} {m:.0f}" for c, m in zip(CATEGORIES, medians)) +
          "; " + ", ".join(f"{name} {statistics.median(column):.0f}{unit}" if unit else
                           f"{name} {statistics.median(column):.3f}"
                           for (_, name, unit), column in zip(TIMINGS, zip(*timings))))
    for (category, audit), title in sorted(failing.items()):
        print(f"not passed ({category}): {audit}: {title}")


if __name__ == "__main__":
    main()
