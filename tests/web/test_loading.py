# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A first visit whose files do not come as they should, in a real Chromium: the fonts
missing.

    test_loading.py SITE_FOLDER [unittest arguments, e.g. MissingFonts]
"""

import sys
import unittest

from browser import Browser
from host import Host, missing

SITE = None


class Visit:
    """A fresh Chromium coming to a host that serves the site with `faults`."""

    def __init__(self, test, faults):
        self.host = Host(SITE, faults=faults)
        test.addCleanup(self.host.close)
        self.browser = Browser(self.host)
        test.addCleanup(self.browser.close)
        self.browser.driver.get(self.host.url)


class MissingFonts(unittest.TestCase):
    def test_the_page_works_in_another_font_without_an_error(self):
        visit = Visit(self, [(r"fonts/.*", missing)])
        b = visit.browser
        b.wait_for(lambda: b.question() is not None, "a question")
        b.js("return document.fonts.ready")
        uncaught = [m for m in b.console() if "Uncaught" in m]
        self.assertEqual(uncaught, [])


if __name__ == "__main__":
    SITE = sys.argv[1]
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
