# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A first visit whose files do not come as they should, in a real Chromium: the program's
script or code missing, failing, cut off or a filter's page; either slow; the fonts missing.

    test_loading.py SITE_FOLDER [unittest arguments, e.g. LoadFaults]
"""

import os
import sys
import unittest

from fontTools.ttLib import TTFont

from browser import Browser
from host import Host, cut_off, filter_page, missing, server_error, slow

SITE = None
SCRIPT = r"tavrin\.\w+\.js"
CODE = r"tavrin\.\w+\.wasm"

# Every note put in the window's place, as [its role, its text, when after the navigation
# began in seconds, [the text, font family and weight of each paragraph and button]],
# recorded by the page itself: WebDriver answers no script while a page still loads its
# scripts.
RECORD_NOTES = """
window.tavrinNotes = [];
new MutationObserver((changes) => {
  for (const change of changes) {
    for (const node of change.addedNodes) {
      const role = node.getAttribute && node.getAttribute("role");
      if (role === "alert" || role === "status") {
        const fonts = [...node.querySelectorAll("p, button")].map((e) => {
          const style = getComputedStyle(e);
          return [e.textContent, style.fontFamily, style.fontWeight];
        });
        window.tavrinNotes.push([role, node.textContent, performance.now() / 1000, fonts]);
      }
    }
  }
}).observe(document, { childList: true, subtree: true });
"""
# The note showing now, or None: [its role, its text].
NOTE = """
const note = document.querySelector('body > [role="alert"], body > [role="status"]');
return note && [note.getAttribute("role"), note.textContent];
"""


class Visit:
    """A fresh Chromium coming to a host that serves the site with `faults` and `headers`."""

    def __init__(self, test, faults, headers=()):
        self.host = Host(SITE, faults=faults, headers=headers)
        test.addCleanup(self.host.close)
        self.browser = Browser(self.host)
        test.addCleanup(self.browser.close)
        self.browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                            {"source": RECORD_NOTES})
        self.browser.driver.get(self.host.url)

    def notes(self, role, timeout=10):
        """Every note of `role` the page showed, waited for, as RECORD_NOTES keeps them."""
        b = self.browser
        return b.wait_for(lambda: [n for n in b.js("return window.tavrinNotes") if n[0] == role],
                          f"a note of role {role}", timeout=timeout)

    def note(self, role, timeout=10):
        """The first note of `role` the page showed: [its text, when it showed]."""
        return self.notes(role, timeout)[0][1:3]

    def started(self):
        return self.browser.js("return !!document.querySelector('.tv-stage')")

    def assert_note_in_the_program_font(self, test, role):
        """The first note of `role` is drawn in the program's regular face and the notes' face,
        which between them have every character of it (a device may have no Chinese font of its
        own), and the notes' face is fetched for it."""
        cmap = {}
        for face in ("Regular", "Notes"):
            cmap.update(TTFont(os.path.join(SITE, "fonts", f"TavrinUI-{face}.woff2")).getBestCmap())
        for text, family, weight in self.notes(role)[0][3]:
            test.assertEqual(family.replace('"', "").split(", ")[:2],
                             ["Tavrin UI", "Tavrin UI Notes"], text)
            test.assertEqual(weight, "400", text)
            test.assertEqual(sorted({c for c in text if c.strip() and ord(c) not in cmap}), [],
                             text)
        b = self.browser
        b.wait_for(lambda: b.js("return [...document.fonts].some((f) => f.status === 'loaded' &&"
                                " f.family.replace(/\"/g, '') === 'Tavrin UI Notes')"),
                   "the notes' face loaded")


class LoadFaults(unittest.TestCase):
    def test_a_program_file_that_does_not_come_says_so(self):
        faults = [("missing", missing), ("server error", server_error),
                  ("cut off half-way", cut_off), ("a filter's page", filter_page)]
        for file, pattern in [("script", SCRIPT), ("code", CODE)]:
            for what, fault in faults:
                with self.subTest(file=file, fault=what):
                    visit = Visit(self, [(pattern, fault)])
                    text, when = visit.note("alert")
                    self.assertLess(when, 5)
                    self.assertIn("没有加载成功", text)
                    self.assertIn("刷新", text)  # what to try
                    self.assertIn("管理这个网站的人", text)  # whom to ask
                    self.assertFalse(visit.started())
                    visit.assert_note_in_the_program_font(self, "alert")
                self.doCleanups()

    def test_once_the_host_is_mended_the_first_reload_starts(self):
        # A first visit meets a filter's page in the file's place, which the browser keeps as
        # the filter says, under a host's rule of 30 days for the files; then the host sends
        # the file again. The browser's reload, or the note's 刷新, starts the program at once.
        month = [(r".*\.(js|wasm)", {"Cache-Control": "max-age=2592000"})]
        refresh = 'body > [role="alert"] button'
        for file, pattern in [("script", SCRIPT), ("code", CODE)]:
            for how in ("reload", "刷新"):
                with self.subTest(file=file, how=how):
                    visit = Visit(self, [(pattern, filter_page)], headers=month)
                    visit.note("alert")
                    visit.host.deploy(SITE, faults=[])
                    b = visit.browser
                    if how == "reload":
                        b.driver.refresh()
                    else:
                        b.driver.find_element("css selector", refresh).click()
                    b.wait_for(lambda: b.question() is not None, "a question", timeout=15)
                    self.assertEqual([n for n in b.js("return window.tavrinNotes")
                                      if n[0] == "alert"], [])
                self.doCleanups()

    def test_a_slow_program_file_shows_it_is_loading(self):
        for file, pattern in [("script", SCRIPT), ("code", CODE)]:
            with self.subTest(file=file):
                visit = Visit(self, [(pattern, slow(4))])
                text, when = visit.note("status")
                visit.assert_note_in_the_program_font(self, "status")
                self.assertIn("正在加载", text)
                self.assertLess(when, 2.5)
                b = visit.browser
                b.wait_for(lambda: b.question() is not None, "a question", timeout=15)
                self.assertIsNone(b.js(NOTE))
            self.doCleanups()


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
