# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The toolkit's conformance table on the web binding, in a real Chromium: the page of
tests/toolkit/conformance runs one row per load, since a fatal error ends the program, and
names every row of the table when asked with ?list.

    test_conformance.py PAGE_FOLDER [unittest arguments]
"""

import sys
import unittest
import urllib.parse

from browser import Browser, SiteServer

FOLDER = None
PAGE = "conformance.html"


class Conformance(unittest.TestCase):
    def setUp(self):
        self.server = SiteServer(FOLDER)
        self.addCleanup(self.server.close)
        self.browser = Browser(self.server)
        self.addCleanup(self.browser.close)

    def result(self, query):
        """What the page left in window.tavrinConformance, or None when nothing came."""
        b = self.browser
        b.console()  # what earlier pages logged
        b.driver.get(f"{self.server.url}{PAGE}?{query}")
        try:
            return b.wait_for(lambda: b.js("return window.tavrinConformance || null"),
                              "result", timeout=10)
        except AssertionError:
            return None

    def test_every_row(self):
        listing = self.result("list")
        self.assertIsNotNone(listing, f"no row names; console: {self.browser.console()}")
        names = listing["rows"]
        self.assertTrue(names)
        differing = []
        for name in names:
            result = self.result("row=" + urllib.parse.quote(name))
            if result is None:
                outcome, expected = f"no outcome; console: {self.browser.console()}", "?"
                passed = False
            else:
                outcome, expected, passed = result["outcome"], result["expected"], result["passed"]
            print(f"{'PASS' if passed else 'FAIL'} {name}: {outcome}", flush=True)
            if not passed:
                differing.append(f"{name}\n    seen:     {outcome}\n    expected: {expected}")
        if differing:
            self.fail(f"{len(differing)} of {len(names)} rows differ:\n" + "\n".join(differing))


if __name__ == "__main__":
    FOLDER = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
