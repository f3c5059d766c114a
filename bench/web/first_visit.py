#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""First visit of the web site beside a floor page, in alternating runs of a fresh Chromium.

    first_visit.py SITE_FOLDER [RUNS]

The floor is plain HTML with the same 24 elements at the same places, the same pictures and
web fonts, and no program. Figures: the bytes a static server sends on a first visit (the
service worker and every file the page and the worker fetch; text, script and wasm
gzip-compressed as such a server sends them, pictures and fonts as they are), and the time
from navigation to the first question drawn: its elements on the page, the fonts and
pictures decoded, one frame. Then the site's first visit is weighed again on the screens of
SIZES, phones and tablets touched, once the page has fetched nothing new for a second.
"""

import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
from browser import Browser, SiteServer  # noqa: E402

# The 24 designed controls of the main window: left, top, width, height, and what they show.
FLOOR_ELEMENTS = [
    (0, 456, 608, 32, "label", "优惠多多,淘宝券可领多多"), (8, 8, 40, 64, "label", " ？"),
    (224, 111, 64, 40, "label", "总数"), (8, 72, 492, 32, "img", "brace.gif"),
    (368, 173, 80, 64, "button", "判断"), (456, 157, 72, 79, "img", ""),
    (96, 185, 112, 56, "label", "得数"), (264, 177, 72, 63, "input", ""),
    (216, 193, 40, 40, "label", "="), (112, 8, 28, 64, "img", "set-a-4.gif"),
    (8, 8, 28, 64, "img", "set-a-4.gif"), (-12, 352, 620, 104, "img", "banner.jpg"),
    (8, 262, 592, 88, "label", "一年级上册拆分20以内"), (-8, 0, 616, 155, "label", ""),
    (545, 286, 53, 24, "label", "0"), (484, 286, 70, 24, "label", "错次数："),
    (180, 313, 90, 30, "button", "换种水果"), (368, 313, 81, 29, "button", "关于"),
    (361, 286, 74, 24, "label", "总题数："), (425, 286, 53, 24, "label", "0"),
    (278, 313, 81, 29, "button", "归零"), (151, 286, 199, 24, "label", "提示：按回车或点判断"),
    (14, 286, 40, 24, "label", "范围"), (53, 286, 90, 20, "select", "1～5分"),
]

FLOOR_DRAWN = """
document.addEventListener("DOMContentLoaded", () => {
  const images = [...document.images].filter((i) => i.getAttribute("src"));
  Promise.all([document.fonts.ready, ...images.map((i) => i.decode())]).then(() =>
    requestAnimationFrame(() => { window.firstQuestion = performance.now(); }));
});
"""

SITE_DRAWN = """
new MutationObserver((changes, observer) => {
  if (!document.querySelector('[data-name^="图片框_数1图1#"]')) return;
  observer.disconnect();
  const images = [...document.querySelectorAll(".tv-picture img")].filter((i) => i.getAttribute("src"));
  Promise.all([document.fonts.ready, ...images.map((i) => i.decode().catch(() => 0))]).then(() =>
    requestAnimationFrame(() => { window.firstQuestion = performance.now(); }));
}).observe(document, { childList: true, subtree: true });
"""

SETTLE_SECONDS = 1.5

# The screens whose first visits are weighed: (width, height, device pixels per pixel, touch).
SIZES = [(604, 488, 1, False), (1280, 800, 1, False), (1280, 800, 2, False), (390, 844, 3, True),
         (768, 1024, 2, True)]

COMPRESSED = (".html", ".js", ".wasm", ".webmanifest", ".json", ".css", ".svg", ".txt")


def write_floor(folder):
    rows = []
    for z, (x, y, w, h, kind, content) in enumerate(FLOOR_ELEMENTS):
        style = f"left:{x}px;top:{y}px;width:{w}px;height:{h}px;z-index:{100 - z}"
        if kind == "img":
            src = f' src="pictures/{content}"' if content else ""
            rows.append(f'<img style="{style}"{src} alt="">')
        elif kind == "select":
            rows.append(f'<select style="{style}"><option>{content}</option></select>')
        elif kind == "input":
            rows.append(f'<input style="{style}" inputmode="numeric">')
        else:
            rows.append(f'<{"button" if kind == "button" else "div"} style="{style}">{content}'
                        f'</{"button" if kind == "button" else "div"}>')
    page = f"""<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8">
<title>floor</title><style>
@font-face {{ font-family: "Tavrin UI"; font-weight: 400; src: url(fonts/TavrinUI-Regular.woff2); }}
@font-face {{ font-family: "Tavrin UI"; font-weight: 700; src: url(fonts/TavrinUI-Bold.woff2); }}
body {{ margin: 0; font: 19px "Tavrin UI"; }} body > * {{ position: absolute; }}
div:first-of-type {{ font-weight: 700; }}
</style></head><body>{"".join(rows)}</body></html>"""
    with open(os.path.join(folder, "floor.html"), "w", encoding="utf-8") as out:
        out.write(page)


def sent_bytes(folder, paths):
    total = raw = 0
    for path in sorted(paths):
        if not os.path.isfile(os.path.join(folder, path)):
            continue  # a file the site does not have, such as a favicon.ico the browser guesses
        with open(os.path.join(folder, path), "rb") as file:
            data = file.read()
        raw += len(data)
        total += len(gzip.compress(data, 9)) if path.endswith(COMPRESSED) else len(data)
    return total, raw


def fetched(browser):
    return browser.js("return performance.getEntriesByType('resource').map((e) => e.name)")


def visit(server, folder, page, drawn, worker_files, size=None, whole=False):
    browser = Browser(server, **(size or {}))
    try:
        # A visitor's browser is already running: the page is timed once the freshly started
        # one has settled, not while it still competes with its own start-up for the CPU.
        time.sleep(SETTLE_SECONDS)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": drawn})
        browser.driver.get(server.url + page)
        ms = browser.wait_for(lambda: browser.js("return window.firstQuestion"), "first question")
        names = fetched(browser)
        # The sharper pictures the page fetches after the first question, for a later one
        # and for the worker to keep: until a second passes with nothing new.
        while whole:
            time.sleep(1)
            names, before = fetched(browser), names
            whole = len(names) != len(before)
        paths = {page or "index.html"} | set(worker_files)
        for name in names:
            url = urllib.parse.urlparse(name)
            if url.scheme.startswith("http"):
                paths.add(urllib.parse.unquote(url.path).lstrip("/") or "index.html")
        return ms, sent_bytes(folder, paths), sorted(paths)
    finally:
        browser.close()


def main():
    site, runs = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5
    folder = tempfile.mkdtemp(prefix="tavrin-bench-web-")
    try:
        shutil.copytree(site, folder, dirs_exist_ok=True)
        write_floor(folder)
        # The worker itself and the files it keeps on installing.
        with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as file:
            kept = re.findall(r"const (?:needed|wanted) = \[(.*?)\]", file.read())
        worker_files = ["service-worker.js"] + [p.strip(' "') for names in kept
                                                for p in names.split(",")]
        server = SiteServer(folder)
        times = {"site": [], "floor": []}
        sizes = {}
        for _ in range(runs):
            for name, page, drawn, extra in (("site", "", SITE_DRAWN, worker_files),
                                             ("floor", "floor.html", FLOOR_DRAWN, [])):
                ms, size, paths = visit(server, folder, page, drawn, extra)
                times[name].append(ms)
                sizes[name] = (size, paths)
        for name in ("site", "floor"):
            (sent, raw), paths = sizes[name]
            print(f"{name}: first visit {sent / 1024:.1f} KiB sent ({raw / 1024:.1f} KiB raw, "
                  f"{len(paths)} files); first question drawn, median of {runs}: "
                  f"{statistics.median(times[name]):.0f} ms {sorted(round(t) for t in times[name])}")
        ratio = statistics.median(times["site"]) / statistics.median(times["floor"])
        print(f"time ratio site/floor: {ratio:.2f}")
        print("site files:", " ".join(sizes["site"][1]))
        for width, height, density, touch in SIZES:
            size = dict(width=width, height=height, ratio=density, mobile=touch)
            _, (sent, raw), paths = visit(server, folder, "", SITE_DRAWN, worker_files, size, True)
            print(f"site at {width}x{height}, ratio {density}{', touch' if touch else ''}: "
                  f"{sent / 1000:.0f} kB ({sent / 1024:.1f} KiB) sent, {len(paths)} files")
        server.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
