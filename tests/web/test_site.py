# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web site in a real Chromium, driven with real key, mouse and touch events.

    test_site.py SITE_FOLDER SCREENSHOT_FOLDER [unittest arguments, e.g. Desktop]
"""

import os
import re
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import Browser, SiteServer, MAKER_HOST
from host import Host, missing

SITE = SHOTS = None
MAIN_SELECTOR = '.tv-window[data-name="main"]'
ABOUT_SELECTOR = '.tv-window[data-name="about"]'
GREEN = (128, 224, 0)
WHITE = (255, 255, 255)
FACE = (240, 240, 240)


def setUpModule():
    global server
    server = SiteServer(SITE)


def tearDownModule():
    server.close()


class Page(unittest.TestCase):
    """One browser and one first visit per test."""
    size = dict(width=604, height=488, ratio=1, mobile=False)

    def setUp(self):
        self.browser = Browser(server, **self.size)
        self.addCleanup(self.browser.close)
        self.browser.open()

    def type_keys(self, *keys):
        ActionChains(self.browser.driver).send_keys(*keys).perform()

    def click(self, name):
        ActionChains(self.browser.driver).move_to_element(self.browser.control(name)).click().perform()

    def wait_mark_gone(self):
        self.browser.wait_for(lambda: not self.browser.mark_shown(), "mark cleared", timeout=3)

    def counters(self):
        return self.browser.text("标签_出题数量"), self.browser.text("标签_错题数")


class Desktop(Page):
    def test_start_up(self):
        b = self.browser
        box = b.js(f"const w = document.querySelector('{MAIN_SELECTOR} .tv-client');"
                   "const r = w.getBoundingClientRect(); return [w.offsetWidth, w.offsetHeight, r.width, r.height]")
        self.assertEqual(box, [604, 488, 604, 488])
        # The designed colours where nothing else is drawn over them.
        for what, (x, y), colour in [
            ("slogan strip", (4, 484), GREEN),
            ("question board", (590, 60), WHITE),
            ("window face", (20, 170), FACE),
        ]:
            with self.subTest(what):
                self.assertEqual(b.pixel(x, y), colour)
        # Every picture shown is drawn from the program's own bytes at this density: those of
        # one of the site's picture files at the designed size.
        files = sorted(n for n in os.listdir(os.path.join(SITE, "pictures")) if "@" not in n)
        pictures = b.wait_for(lambda: b.js("""
            const images = [...document.querySelectorAll('.tv-picture img[src]')];
            if (!images.every((i) => i.complete)) return null;
            return Promise.all(arguments[0].map((name) => fetch("pictures/" + name)
                .then((r) => r.arrayBuffer())
                .then((bytes) => btoa(String.fromCharCode(...new Uint8Array(bytes))))))
              .then((files) => images.map((i) => [i.parentElement.dataset.name,
                  i.src.startsWith("data:image/"), files.includes(i.src.split(",")[1]),
                  i.naturalWidth]));""", files), "the pictures loaded")
        self.assertIn("图片框2", [row[0] for row in pictures])  # the banner
        for name, is_image, from_a_file, width in pictures:
            with self.subTest(name):
                self.assertEqual((is_image, from_a_file), (True, True))
                self.assertGreater(width, 0)
        mode, a, b_ = b.question()
        self.assertTrue(2 <= a + b_ <= 5, (mode, a, b_))
        self.assertEqual(self.counters(), ("0", "0"))
        self.assertEqual(b.focused_name(), "编辑框_数和")
        self.assertEqual(b.driver.title, "TavrinV2.0")
        # Screen readers: the page's language, the question as the box's description.
        self.assertEqual(b.js("return document.documentElement.lang"), "zh-CN")
        description = b.js("const box = document.querySelector('[data-name=\"编辑框_数和\"]');"
                           "return document.getElementById(box.getAttribute('aria-describedby')).textContent")
        self.assertIn("题", description)
        b.screenshot(os.path.join(SHOTS, "desktop.png"))

    def test_answers(self):
        b = self.browser
        # (what is typed, mark spoken, counters after) for a wrong, then a right answer.
        cases = [
            ("wrong", lambda: "", "错了，再试一次", ("0", "1")),
            ("right", lambda: str(b.answer()), "对了，真棒！", ("1", "1")),
        ]
        for what, typed, spoken, counters in cases:
            with self.subTest(what):
                before = b.question()
                self.type_keys(typed(), Keys.ENTER)
                b.wait_for(b.mark_shown, "mark")
                self.assertEqual(b.notice("图片框_正误"), spoken)
                self.wait_mark_gone()
                self.assertEqual(self.counters(), counters)
                self.assertEqual(b.js("return document.querySelector('[data-name=\"编辑框_数和\"]').value"), "")
                self.assertEqual(b.focused_name(), "编辑框_数和")
                if what == "wrong":
                    self.assertEqual(b.question(), before)

    def test_enter_twice_during_the_mark_counts_once(self):
        b = self.browser
        self.type_keys(str(b.answer()), Keys.ENTER)
        b.wait_for(b.mark_shown, "mark")
        self.type_keys(Keys.ENTER)
        self.wait_mark_gone()
        time.sleep(1.3)
        self.assertEqual(self.counters(), ("1", "0"))
        self.assertFalse(b.mark_shown())

    def test_box_rules(self):
        b = self.browser
        # (keys, text shown) in the focused box: letters and full stops refused, two characters.
        for keys, shown in [("a.7", "7"), ("123", "12"), ("-", "-")]:
            with self.subTest(keys):
                b.js("document.querySelector('[data-name=\"编辑框_数和\"]').value = ''")
                self.type_keys(keys)
                self.assertEqual(b.js("return document.activeElement.value"), shown)
        # Clicking the judge button tidies 07 to 7 first, and judges it.
        b.js("document.querySelector('[data-name=\"编辑框_数和\"]').value = ''")
        self.type_keys("07")
        self.click("按钮_判断")
        b.wait_for(b.mark_shown, "mark")
        self.assertEqual(b.js("return document.querySelector('[data-name=\"编辑框_数和\"]').value"), "7")

    def compose(self, growing, committed):
        """An input method's composition, as it grows and as it is committed."""
        for text in growing:
            self.browser.driver.execute_cdp_cmd("Input.imeSetComposition", {
                "text": text, "selectionStart": len(text), "selectionEnd": len(text)})
        self.browser.driver.execute_cdp_cmd("Input.insertText", {"text": committed})

    def test_composed_text_keeps_to_the_box_rules(self):
        b = self.browser
        box_text = lambda: b.js("return document.activeElement.value")
        # (case, keys before, the composition as it grows, what it commits, keys after, text
        # left): each composition leaves what typing the committed text leaves.
        cases = [
            ("full-width digits", "", ["１", "１２"], "１２", "", ""),
            ("pinyin to a character", "", ["s", "sh", "shi"], "十", "", ""),
            ("full-width digit after a typed one", "1", ["３"], "３", "", "1"),
            ("digits an input method passes on", "", ["3"], "3", "", "3"),
            ("letters and digits, more than fit", "5", ["x1", "x1y"], "x1y", "", "51"),
            ("caret stays where the composition was", "7" + Keys.HOME, ["２"], "２", "1", "17"),
        ]
        for case, before, growing, committed, after, left in cases:
            with self.subTest(case):
                b.js("document.activeElement.value = ''")
                self.type_keys(before)
                self.compose(growing, committed)
                self.type_keys(after)
                composed = box_text()
                b.js("document.activeElement.value = ''")
                self.type_keys(before + committed + after)
                self.assertEqual((composed, box_text()), (left, left))
        self.assertEqual(b.focused_name(), "编辑框_数和")

    def test_tab_follows_the_screen(self):
        b = self.browser
        self.assertEqual(b.focused_name(), "编辑框_数和")
        seen = []
        for _ in range(5):
            ActionChains(b.driver).send_keys(Keys.TAB).perform()
            seen.append(b.focused_name())
        self.assertEqual(seen, ["按钮_判断", "组合框_20以内范围", "按钮2", "按钮_归零", "按钮1"])

    def test_drill_controls(self):
        b = self.browser
        self.type_keys("", Keys.ENTER)
        self.wait_mark_gone()
        with self.subTest("reset"):
            self.click("按钮_归零")
            self.assertEqual(self.counters(), ("", ""))
            self.assertEqual(b.focused_name(), "编辑框_数和")
        with self.subTest("change fruit"):
            names = lambda: b.js("return [...document.querySelectorAll('[data-name^=\"图片框_数1图\"][aria-label]')]"
                                 ".filter(e => e.style.display !== 'none').map(e => e.getAttribute('aria-label'))")
            before = names()
            self.click("按钮2")
            self.assertEqual(b.focused_name(), "编辑框_数和")
            self.assertEqual(names(), before)  # the new fruit shows from the next question
            self.type_keys(str(b.answer()), Keys.ENTER)
            self.wait_mark_gone()
            # The first picture of a group also tells the group and its size.
            fruits = {re.sub(r"^第[一二]组：\d+个", "", n).replace("被划掉的", "") for n in names()}
            self.assertTrue(fruits <= {"玉米", "香蕉", "胡萝卜", "黄瓜"}, names())
        with self.subTest("range"):
            Select(b.control("组合框_20以内范围")).select_by_visible_text("1～20分")
            self.assertEqual(b.focused_name(), "编辑框_数和")


class TwentyQuestions(Page):
    def test_twenty_right_answers_with_real_keys_in_range_20(self):
        b = self.browser
        Select(b.control("组合框_20以内范围")).select_by_visible_text("1～20分")
        totals = []
        for n in range(1, 21):
            mode, a, b_ = b.question()
            totals.append(a + b_)
            self.type_keys(str(b.answer()), Keys.ENTER)
            b.wait_for(b.mark_shown, "mark")
            self.wait_mark_gone()
            self.assertEqual(self.counters(), (str(n), "0"))
        self.assertTrue(all(2 <= t <= 20 for t in totals[1:]), totals)
        # The first question was drawn in range 5; twenty draws in range 20 all within 5
        # would be a range that did not change.
        self.assertGreater(max(totals[1:]), 5, totals)


class AboutAndBanner(Page):
    def test_about_is_modal_and_escape_closes_it(self):
        b = self.browser
        self.click("按钮1")
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        self.assertTrue(b.js(f"return document.querySelector('{MAIN_SELECTOR}').inert"))
        self.assertEqual(b.js(f"return document.querySelector('{ABOUT_SELECTOR}').getAttribute('role')"), "dialog")
        # A press on the main window's banner beside the dialog opens nothing.
        ActionChains(b.driver).move_to_element_with_offset(
            b.driver.find_element("css selector", "body"), -280, 180).click().perform()
        time.sleep(0.3)
        self.assertEqual(len(b.driver.window_handles), 1)
        b.screenshot(os.path.join(SHOTS, "about.png"))
        self.type_keys(Keys.ESCAPE)
        b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"), "About closed")
        self.assertFalse(b.js(f"return document.querySelector('{MAIN_SELECTOR}').inert"))
        self.assertEqual(b.focused_name(), "编辑框_数和")
        # Escape on the main window does nothing: the page cannot close itself.
        self.type_keys(Keys.ESCAPE)
        self.assertTrue(b.js(f"return !!document.querySelector('{MAIN_SELECTOR}')"))

    def test_about_looks_the_same_every_time_it_opens(self):
        b = self.browser
        shots = []
        for opening in range(3):
            self.click("按钮1")
            b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
            b.js("return document.fonts.ready")
            about = b.driver.find_element("css selector", ABOUT_SELECTOR)
            shots.append(about.screenshot_as_png)
            with open(os.path.join(SHOTS, f"about-{opening + 1}.png"), "wb") as shot:
                shot.write(shots[-1])
            self.type_keys(Keys.ESCAPE)
            b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"),
                       "About closed")
        for opening in (2, 3):
            with self.subTest(opening=opening):
                self.assertTrue(shots[opening - 1] == shots[0],
                                f"opening {opening} differs from the first (about-N.png)")

    def test_banners_open_the_makers_page_in_a_new_tab(self):
        b = self.browser
        page = b.driver.current_window_handle

        def about_banner():
            self.click("按钮1")
            b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
            ActionChains(b.driver).move_to_element(b.driver.find_element(
                "css selector", f'{ABOUT_SELECTOR} [data-name="图片框2"]')).click().perform()

        for where, press in [("main window", lambda: self.click("图片框2")),
                             ("About window", about_banner)]:
            with self.subTest(where):
                before = set(b.driver.window_handles)
                press()
                b.wait_for(lambda: len(b.driver.window_handles) > len(before), "a new tab")
                (tab,) = set(b.driver.window_handles) - before
                b.driver.switch_to.window(tab)
                b.wait_for(lambda: b.driver.current_url.startswith(f"http://{MAKER_HOST}/"),
                           "the maker's page")
                self.assertIsNone(b.js("return window.opener"))  # noopener
                b.driver.switch_to.window(page)


class Phone(Page):
    size = dict(width=390, height=844, ratio=3, mobile=True)

    def tap(self, element):
        r = self.browser.js("const r = arguments[0].getBoundingClientRect();"
                            "return [r.left + r.width / 2, r.top + r.height / 2]", element)
        actions = ActionBuilder(self.browser.driver, mouse=PointerInput(POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to_location(int(r[0]), int(r[1])).pointer_down().pointer_up()
        actions.perform()

    def client_rect(self):
        return self.browser.js(f"const r = document.querySelector('{MAIN_SELECTOR} .tv-client')"
                               ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]")

    def test_fits_and_taps_judge(self):
        b = self.browser
        rect = self.client_rect()
        self.assertGreaterEqual(rect[0], 0)
        self.assertGreaterEqual(rect[1], 0)
        self.assertLessEqual(rect[2], 390.5)
        self.assertLessEqual(rect[3], 844.5)
        self.assertAlmostEqual(rect[2] - rect[0], 390, delta=1)  # as wide as the phone
        self.assertEqual(b.js("return [document.scrollingElement.scrollHeight, innerHeight]")[0],
                         b.js("return innerHeight"))
        box = b.control("编辑框_数和")
        self.assertEqual([box.get_attribute("inputmode"), box.get_attribute("enterkeyhint")],
                         ["numeric", "done"])
        # Sharp pictures: the renders at twice the size for 3 device pixels at scale 0.65.
        self.assertRegex(b.js("return document.querySelector('[data-name=\"图片框2\"] img').src"),
                         r"pictures/banner@2x\.jpg$")
        b.screenshot(os.path.join(SHOTS, "phone.png"))
        self.tap(box)
        self.type_keys("")
        self.tap(b.control("按钮_判断"))
        b.wait_for(b.mark_shown, "mark after a tap")
        self.wait_mark_gone()
        self.assertEqual(self.counters(), ("0", "1"))
        self.tap(box)
        self.type_keys(str(b.answer()))
        self.tap(b.control("按钮_判断"))
        b.wait_for(b.mark_shown, "mark after a tap")
        self.wait_mark_gone()
        self.assertEqual(self.counters(), ("1", "1"))
        # Turned on its side: fitted again to the new height, centred.
        b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
        b.wait_for(lambda: abs(self.client_rect()[3] - self.client_rect()[1] - 390) < 1,
                   "the window fitted to the landscape height")
        left, top, right, bottom = self.client_rect()
        self.assertAlmostEqual(left, 844 - right, delta=1)
        self.assertGreaterEqual(top, -0.5)
        self.assertLessEqual(bottom, 390.5)


class StrictPolicy(unittest.TestCase):
    """The policy README.md gives a host to send: no script or style in the page itself, the
    program's code compiled only as WebAssembly."""
    policy = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
              "img-src 'self' data:; font-src 'self'")
    # Before the page's own script runs: every violation the page hears of.
    violations = """window.tavrinViolations = [];
        document.addEventListener("securitypolicyviolation", (e) => tavrinViolations.push(
            `${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber} ${e.sample}`));"""

    def test_plays_under_a_strict_content_security_policy(self):
        strict = SiteServer(SITE, headers={"Content-Security-Policy": self.policy})
        self.addCleanup(strict.close)
        b = Browser(strict)
        self.addCleanup(b.close)
        b.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                 {"source": self.violations})
        b.open()
        with self.subTest("the window as designed"):
            self.assertEqual(b.js(f"const r = document.querySelector('{MAIN_SELECTOR} .tv-client')"
                                  ".getBoundingClientRect(); return [r.width, r.height]"), [604, 488])
            self.assertEqual(b.js("const r = arguments[0].getBoundingClientRect();"
                                  "return [r.left, r.top, r.width, r.height]",
                                  b.control("按钮_判断")), [368, 173, 80, 64])
            self.assertEqual([b.pixel(4, 484), b.pixel(20, 170)], [GREEN, FACE])
            self.assertEqual(b.js("return getComputedStyle(document.body).marginTop"), "0px")
        with self.subTest("a wrong and a right answer"):
            for typed, counters in [(str(b.answer() + 1), ("0", "1")), (str(b.answer()), ("1", "1"))]:
                ActionChains(b.driver).send_keys(typed, Keys.ENTER).perform()
                b.wait_for(b.mark_shown, "mark")
                b.wait_for(lambda: not b.mark_shown(), "mark cleared", timeout=3)
                self.assertEqual((b.text("标签_出题数量"), b.text("标签_错题数")), counters)
        with self.subTest("About"):
            ActionChains(b.driver).move_to_element(b.control("按钮1")).click().perform()
            b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
            self.assertEqual(b.js(f"return getComputedStyle(document.querySelector("
                                  f"'{ABOUT_SELECTOR} .tv-title')).position"), "absolute")
            ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
            b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"),
                       "About closed")
        with self.subTest("offline use"):
            b.wait_for(lambda: b.js("return !!navigator.serviceWorker.controller"),
                       "a service worker in control", timeout=15)
        self.assertEqual(b.js("return tavrinViolations"), [])
        self.assertEqual([m for m in b.console() if "Content Security Policy" in m], [])


# Every file the page fetched from the host is in one of the site's caches.
ALL_KEPT = """
const files = performance.getEntriesByType("resource")
    .filter((e) => e.name.startsWith(location.origin) && e.responseStatus === 200)
    .map((e) => e.name);
return Promise.all(files.map((name) => caches.match(name))).then((kept) => kept.every(Boolean));
"""


class Offline(unittest.TestCase):
    """Visits after one visit with the host stopped for real: its port refuses connections."""

    def first_visit(self, faults=(), **size):
        host = Host(SITE, faults=faults)
        self.addCleanup(host.close)
        b = Browser(host, **size)
        self.addCleanup(b.close)
        b.open()
        b.wait_for(lambda: b.js("return !!navigator.serviceWorker.controller"),
                   "a service worker in control", timeout=15)
        b.wait_for(lambda: b.js(ALL_KEPT), "every file the page used kept", timeout=15)
        return host, b

    def errors(self, b):
        return [e["message"] for e in b.driver.get_log("browser") if e["level"] == "SEVERE"]

    def test_the_drill_with_the_host_stopped(self):
        cases = [
            # (what, size, faults on the first visit, whether the console must stay clean)
            ("the designed size, 1 device pixel per pixel", {}, [], True),
            ("twice the designed size, 2 device pixels per pixel",
             dict(width=1208, height=976, ratio=2), [], True),
            ("no manifest on the host", {}, [(r"manifest\.webmanifest", missing)], False),
            ("no 512-pixel icon on the host", {}, [(r"icons/icon-512\.png", missing)], False),
        ]
        for what, size, faults, clean in cases:
            with self.subTest(what):
                host, b = self.first_visit(faults, **size)
                first_errors = self.errors(b)
                host.close()
                b.driver.refresh()
                b.wait_for(lambda: b.question() is not None, "a question offline")
                ActionChains(b.driver).send_keys(str(b.answer()), Keys.ENTER).perform()
                b.wait_for(b.mark_shown, "mark offline")
                b.wait_for(lambda: not b.mark_shown(), "mark cleared", timeout=3)
                self.assertEqual((b.text("标签_出题数量"), b.text("标签_错题数")), ("1", "0"))
                # Every picture shown, each from the site's sharper renders where the screen
                # has more device pixels than the window's pixels.
                pictures = b.wait_for(lambda: b.js("""
                    const images = [...document.querySelectorAll('.tv-picture img[src]')]
                        .filter((i) => i.style.display !== "none");
                    return images.every((i) => i.complete) && images.map((i) =>
                        [i.parentElement.dataset.name, i.getAttribute("src").split(",")[0],
                         i.naturalWidth > 0]);"""), "the pictures loaded")
                sharper = size.get("ratio", 1) > 1
                for name, source, drawn in pictures:
                    self.assertTrue(drawn, name)
                    self.assertEqual(source.startswith("pictures/"), sharper, (name, source))
                if clean:
                    self.assertEqual((first_errors, self.errors(b)), ([], []))
            self.doCleanups()

    def test_the_licence_texts_open_as_themselves(self):
        host, b = self.first_visit()
        texts = [("LICENSES/GPL-3.0-or-later.txt", "GNU GENERAL PUBLIC LICENSE"),
                 ("LICENSES/OFL-1.1.txt", "SIL OPEN FONT LICENSE")]
        # No other address of the folder is the page.
        b.driver.get(host.url + "no-such-page.html")
        self.assertIn("404", b.js("return document.body.innerText"))
        for online in (True, False):
            if not online:
                host.close()
            for path, title in texts:
                with self.subTest(path, online=online):
                    b.driver.get(host.url + path)
                    self.assertIn(title, b.js("return document.body.innerText"))


class OtherWasmType(unittest.TestCase):
    def test_starts_when_the_server_sends_wasm_under_another_type(self):
        other = SiteServer(SITE, types={".wasm": "application/octet-stream"})
        self.addCleanup(other.close)
        b = Browser(other)
        self.addCleanup(b.close)
        b.open()
        ActionChains(b.driver).send_keys(str(b.answer()), Keys.ENTER).perform()
        b.wait_for(b.mark_shown, "mark")


if __name__ == "__main__":
    SITE, SHOTS = sys.argv[1], sys.argv[2]
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
