# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A returning visitor and a new deployment, in a real Chromium: deployment A is visited, then
B is put in place as hosts really do it, and the visitor comes back. Every visit must show a
question from one build (the page, its script and its code alike), the visitor must be on B by
the second visit after B is whole on the host, and a deployment that is not whole yet must
leave the visitor on A.

    test_updates.py CMAKE SOURCE_DIR PROGRAM_DIR [unittest arguments]
"""

import os
import shutil
import sys
import tempfile
import time
import unittest

from browser import Browser
from deployments import RUNNING, WORKER, Builder, half_uploaded
from host import Host, date_files, filter_page

CMAKE = SOURCE = PROGRAM = None
DAY = 24 * 3600
STATE = """return navigator.serviceWorker.getRegistration().then((r) => caches.keys().then((keys) =>
    ({active: r.active && r.active.state, installing: r.installing && r.installing.state,
      waiting: r.waiting && r.waiting.state, caches: keys})));"""


def setUpModule():
    global work, a, b, b_picture
    work = tempfile.mkdtemp(prefix="tavrin-deployments-")
    builder = Builder(CMAKE, SOURCE, PROGRAM, work)
    a = builder.site("a", "A")
    b = builder.site("b", "B")
    # B with one sharper render changed and the same program: bytes after a WebP file's RIFF
    # chunk are ignored by its readers.
    with open(os.path.join(SOURCE, "assets", "pictures", "banner@2x.webp"), "rb") as file:
        banner = file.read()
    b_picture = builder.site("b-picture", "A", pictures={"banner@2x.webp": banner + b"B"})


def tearDownModule():
    shutil.rmtree(work, ignore_errors=True)


def copy(deployment, name, seconds_ago=None):
    """The deployment's files in a folder `name` of their own, made on the first call, dated
    as an unpacked archive keeps them when `seconds_ago` is given."""
    folder = os.path.join(work, name)
    if not os.path.isdir(folder):
        shutil.copytree(deployment.folder, folder)
        if seconds_ago is not None:
            date_files(folder, seconds_ago)
    return folder


class Visitor:
    def __init__(self, host, **size):
        self.host = host
        self.browser = Browser(host, **size)

    def close(self):
        self.browser.close()

    def visit(self, reload=False, hard=False, checked=True):
        """Comes to the site (or reloads it; `hard`: past the worker and the browser's cache,
        as Ctrl+Shift+R does) and waits for a question, then for the worker to rest, after a
        check for a new one where `checked`. What the page ran."""
        b = self.browser
        checks = self.host.worker_checks
        if hard:
            b.driver.execute_cdp_cmd("Page.reload", {"ignoreCache": True})
        elif reload:
            b.driver.refresh()
        else:
            b.driver.get(self.host.url)
        b.wait_for(lambda: b.question() is not None, "a question")
        running = b.js(RUNNING)
        self.rest(checks, checked=checked)
        return running

    def rest(self, checks, quiet=1.5, timeout=30, checked=True):
        """Waits for the browser's checks for a new worker since there were `checks` of them
        (for none where not `checked`), and for whatever they install: nothing installing or
        waiting and no new check for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        quiet_since, seen = None, checks
        while time.monotonic() < deadline:
            settled = self.browser.js(WORKER)[0]
            now = self.host.worker_checks
            if settled and (checks < now or not checked) and now == seen:
                quiet_since = quiet_since or time.monotonic()
                if time.monotonic() - quiet_since >= quiet:
                    return
            else:
                quiet_since = None
            seen = now
            time.sleep(0.1)
        raise AssertionError(f"the worker did not rest within {timeout} s: "
                             f"{self.browser.js(STATE)}")

    def versions(self):
        """The versions the worker's caches hold."""
        return sorted(key.split(" ")[-1] for key in self.browser.js(WORKER)[1])

    def fetched(self, path):
        return bytes(self.browser.js(
            "return fetch(arguments[0]).then((r) => r.arrayBuffer())"
            ".then((bytes) => [...new Uint8Array(bytes)])", path))


class Updates(unittest.TestCase):
    def check(self, what, headers, before, states, size=None):
        """Visits A (served from the folder `before` makes) once, then each state of `states`
        in turn: (how many visits, the host's folder, its faults, what each visit may run).
        `headers` are the host's throughout."""
        host = Host(before(), headers=headers)
        self.addCleanup(host.close)
        visitor = Visitor(host, **(size or {}))
        self.addCleanup(visitor.close)
        with self.subTest(what, visit="first"):
            self.assertEqual(visitor.visit(), [a.script, "A", "A"])
            self.assertEqual(visitor.versions(), [a.version])
        seen = []
        for visits, folder, faults, expected in states:
            host.deploy(folder(), faults)
            for n in range(visits):
                running = visitor.visit(reload=n % 2 == 1)
                seen.append(running)
                with self.subTest(what, visit=len(seen)):
                    self.assertIn(running, expected, f"visits so far: {seen}")
        return visitor

    def test_returning_visitor_ends_on_the_new_deployment(self):
        on_a = [[a.script, "A", "A"]]
        on_b = [[b.script, "B", "B"]]
        a_or_b = on_a + on_b
        cases = [
            # (what, headers, A's folder, states after A: (visits, folder, faults, what each
            # visit may run))
            ("scripts kept for 30 days", [(r".*\.js", {"Cache-Control": "max-age=2592000"})],
             lambda: a.folder,
             [(1, lambda: b.folder, [], a_or_b), (1, lambda: b.folder, [], on_b)]),
            # Both dated as archives keep them, B older than A: a revalidation of an address
            # both have hears it unchanged.
            ("files dated by the archive", [], lambda: copy(a, "a-dated", 60 * DAY),
             [(1, lambda: copy(b, "b-dated", 90 * DAY), [], a_or_b),
              (1, lambda: copy(b, "b-dated", 90 * DAY), [], on_b)]),
            ("an upload in name order, caught at the code", [], lambda: copy(a, "a-upload"),
             [(2, lambda: half_uploaded(a, b, r"tavrin\.\w+\.wasm", work), [], on_a),
              (1, lambda: b.folder, [], a_or_b), (1, lambda: b.folder, [], on_b)]),
            ("a filter's page in place of the code", [], lambda: a.folder,
             [(2, lambda: b.folder, [(r".*\.wasm", filter_page)], on_a),
              (1, lambda: b.folder, [], a_or_b), (1, lambda: b.folder, [], on_b)]),
        ]
        for what, headers, before, states in cases:
            visitor = self.check(what, headers, before, states)
            with self.subTest(what, check="the worker keeps B alone"):
                self.assertEqual(visitor.versions(), [b.version])
            self.doCleanups()

    def test_the_reload_after_a_hard_reload_shows_what_it_showed(self):
        host = Host(a.folder)
        self.addCleanup(host.close)
        visitor = Visitor(host)
        self.addCleanup(visitor.close)
        self.assertEqual(visitor.visit(), [a.script, "A", "A"])
        host.deploy(b.folder)
        on_b = [b.script, "B", "B"]
        # The browser checks for a new worker on its own now and then, not on every visit.
        checks = host.worker_checks
        self.assertEqual(visitor.visit(hard=True, checked=False), on_b)
        self.assertEqual(visitor.browser.js(
            "return performance.getEntriesByType('navigation')[0].workerStart"), 0,
            "the hard reload went through the worker")
        # The page's own check for one comes once it has loaded; what it installs is waited
        # for. Without a check the reload below shows what the worker has.
        deadline = time.monotonic() + 5
        while host.worker_checks == checks and time.monotonic() < deadline:
            time.sleep(0.1)
        visitor.rest(checks, checked=False)
        for n in range(2):
            with self.subTest(reload=n + 1):
                self.assertEqual(visitor.visit(reload=True, checked=False), on_b)
        self.assertEqual(visitor.versions(), [b.version])

    def test_a_changed_picture_alone_reaches_the_visitor(self):
        # On a screen of two device pixels per pixel the page shows the renders at twice the
        # designed size; B differs from A in one of them only.
        size = dict(ratio=2)
        states = [(1, lambda: b_picture.folder, [], [[a.script, "A", "A"]]),
                  (1, lambda: b_picture.folder, [], [[a.script, "A", "A"]])]
        visitor = self.check("a changed render", [], lambda: a.folder, states, size)
        self.assertEqual(visitor.versions(), [b_picture.version])
        with open(os.path.join(b_picture.folder, "pictures", "banner@2x.webp"), "rb") as file:
            self.assertEqual(visitor.fetched("pictures/banner@2x.webp"), file.read())


if __name__ == "__main__":
    CMAKE, SOURCE, PROGRAM = sys.argv[1:4]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
