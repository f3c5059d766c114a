# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web site in a real browser, driven with real key, mouse and touch events.

    test_site.py SITE_FOLDER SCREENSHOT_FOLDER ENGINE [unittest arguments, e.g. Desktop]

ENGINE is chromium, webkit (on the X display in $DISPLAY) or firefox. Every engine runs the
same groups of cases but for those that need Chromium's DevTools (Phone, Composition,
OfflineAfterOneVisit) and Readers, which one engine is enough for: tests/web/CMakeLists.txt lists
them for Chromium alone. ForcedColours and FontMinimum run in Chromium and Firefox, which can be
told to force a theme's colours and to draw no text below a size.
"""

import io
import os
import re
import sys
import time
import unittest

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from fontTools.ttLib import TTFont
from PIL import Image, ImageChops, ImageDraw, ImageStat

from browser import Browser, SiteServer, MAKER_HOST
from host import Host, missing, slow

SITE = SHOTS = ENGINE = None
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
        self.browser = Browser(server, ENGINE, **self.size)
        self.addCleanup(self.browser.close)
        self.browser.open()

    def type_keys(self, *keys):
        ActionChains(self.browser.driver).send_keys(*keys).perform()

    def click(self, name):
        ActionChains(self.browser.driver).move_to_element(self.browser.control(name)).click().perform()

    def wait_mark_gone(self):
        self.browser.wait_for(lambda: not self.browser.mark_shown(), "mark cleared", timeout=3)

    def counters(self):
        return self.counters_of(self.browser)

    @staticmethod
    def counters_of(b):
        return b.text("标签_出题数量"), b.text("标签_错题数")


class Desktop(Page):
    def test_start_up(self):
        b = self.browser
        box = b.js(f"const w = document.querySelector('{MAIN_SELECTOR} .tv-client');"
                   "const r = w.getBoundingClientRect(); return [w.offsetWidth, w.offsetHeight, r.width, r.height]")
        self.assertEqual(box, [604, 488, 604, 488])
        # A mouse gets no number pad; the box asks a tablet for its number keyboard.
        self.assertEqual(b.js("return document.querySelectorAll('.tv-pad').length"), 0)
        self.assertEqual(b.control("编辑框_数和").get_attribute("inputmode"), "numeric")
        settled(b)
        # The designed colours where nothing else is drawn over them.
        for what, (x, y), colour in [
            ("slogan strip", (4, 484), GREEN),
            ("question board", (590, 60), WHITE),
            ("window face", (20, 170), FACE),
        ]:
            with self.subTest(what):
                self.assertEqual(b.pixel(x, y), colour)
        # Every picture shown is drawn at this density from the site's file of its designed
        # size, or from its drawing, whole.
        folder = os.path.join(SITE, "pictures")
        widths = {"pictures/" + n: designed_width(os.path.join(folder, n))
                  for n in os.listdir(folder) if "@" not in n}
        pictures = b.wait_for(lambda: b.js("""
            const images = [...document.querySelectorAll('.tv-picture img[src]')];
            return images.every((i) => i.complete) && images.map((i) =>
                [i.parentElement.dataset.name, i.getAttribute("src"), i.naturalWidth]);"""),
            "the pictures loaded")
        self.assertIn("图片框2", [row[0] for row in pictures])  # the banner
        for name, source, width in pictures:
            with self.subTest(name):
                self.assertIn(source, widths)
                if source.endswith(".svg"):
                    # A drawing has no pixels of its own: WebKit gives it, now and then, the
                    # width it is drawn at.
                    self.assertGreater(width, 0, source)
                else:
                    self.assertEqual(width, widths[source], source)
        mode, a, b_ = b.question()
        self.assertTrue(2 <= a + b_ <= 5, (mode, a, b_))
        self.assertEqual(self.counters(), ("0", "0"))
        b.wait_for(lambda: b.focused_name() == "编辑框_数和", "the focus in the answer box")
        self.assertEqual(b.driver.title, "TavrinV2.0")
        # Screen readers: the page's language, the question as the box's description.
        self.assertEqual(b.js("return document.documentElement.lang"), "zh-CN")
        description = b.js("const box = document.querySelector('[data-name=\"编辑框_数和\"]');"
                           "return document.getElementById(box.getAttribute('aria-describedby')).textContent")
        self.assertIn("题", description)
        b.screenshot(os.path.join(SHOTS, "desktop.png"))

    def test_every_character_drawn_is_in_its_face(self):
        b = self.browser
        b.driver.get(server.url + "?pad=on")  # the number pad's keys too
        b.wait_for(lambda: b.question() is not None, "a first question")
        self.click("按钮1")
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        drawn = b.js("""
            const faces = {400: "", 700: ""};
            const walk = document.createTreeWalker(document.querySelector(".tv-stage"), NodeFilter.SHOW_TEXT);
            for (let node = walk.nextNode(); node; node = walk.nextNode()) {
              const style = getComputedStyle(node.parentElement);
              if (!style.fontFamily.includes("Tavrin UI") || style.display === "none") continue;
              faces[+style.fontWeight >= 600 ? 700 : 400] += node.textContent;
            }
            return faces;""")
        # The web's cut of the program's font holds every character the page draws that the
        # font itself has (the close button's ✕ never was in it).
        font = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "font")
        for weight, name in (("400", "Regular"), ("700", "Bold")):
            with self.subTest(name):
                cmap = TTFont(os.path.join(SITE, "fonts", f"TavrinUI-{name}.woff2")).getBestCmap()
                whole = TTFont(os.path.join(font, f"TavrinUI-{name}.otf")).getBestCmap()
                missing_here = sorted({c for c in drawn[weight]
                                       if c.strip() and ord(c) in whole and ord(c) not in cmap})
                self.assertTrue(drawn[weight].strip())
                self.assertEqual(missing_here, [])
        # What the page says of its own is all in the regular face and the notes' face: here
        # the note for a browser without scripts, in test_loading.py the notes while the
        # program loads or cannot.
        with self.subTest("the note without scripts"):
            family, text = b.js("const note = document.querySelector('noscript');"
                                "return [getComputedStyle(note).fontFamily, note.textContent]")
            self.assertEqual(family.replace('"', "").split(", ")[:2],
                             ["Tavrin UI", "Tavrin UI Notes"])
            cmap = {}
            for face in ("Regular", "Notes"):
                cmap.update(TTFont(os.path.join(SITE, "fonts", f"TavrinUI-{face}.woff2"))
                            .getBestCmap())
            self.assertEqual(sorted({c for c in text if c.strip() and ord(c) not in cmap}), [])

    def test_every_sharper_render_is_read(self):
        # Denser screens get the renders as WebP, which this engine must read whole.
        b = self.browser
        folder = os.path.join(SITE, "pictures")
        names = sorted(n for n in os.listdir(folder) if "@" in n)
        self.assertTrue(names and all(n.endswith(".webp") for n in names), names)
        widths = b.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Promise.all(arguments[0].map((name) => {
              const image = new Image();
              image.src = "pictures/" + name;
              return image.decode().then(() => image.naturalWidth, () => 0);
            })).then(done);""", names)
        self.assertEqual(dict(zip(names, widths)),
                         {n: Image.open(os.path.join(folder, n)).width for n in names})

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

    def test_tab_follows_the_screen(self):
        b = self.browser
        b.wait_for(lambda: b.focused_name() == "编辑框_数和", "the focus in the answer box")
        seen = []
        for _ in range(5):
            ActionChains(b.driver).send_keys(Keys.TAB).perform()
            seen.append(b.focused_name())
        self.assertEqual(seen, ["按钮_判断", "组合框_20以内范围", "按钮2", "按钮_归零", "按钮1"])

    def test_return_and_keypad_enter_press_the_focused_button(self):
        b = self.browser
        about_open = lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')")

        def press(name, key):
            # Each of them gives the box the focus back when it is done.
            b.wait_for(lambda: b.focused_name() == "编辑框_数和", "the focus in the box")
            b.js("arguments[0].focus()", b.control(name))
            self.type_keys(key)

        for key, what in [(Keys.RETURN, "Return"), (Keys.ENTER, "keypad Enter")]:
            with self.subTest(what):
                press("按钮_判断", key)  # the empty box: a wrong answer
                b.wait_for(b.mark_shown, "mark")
                self.wait_mark_gone()
                self.assertEqual(self.counters()[1], "1")
                press("按钮2", key)  # shows nothing until the next question but the focus
                b.wait_for(lambda: b.focused_name() == "编辑框_数和", "换种水果 pressed")
                press("按钮1", key)
                b.wait_for(about_open, "About")
                self.type_keys(Keys.ESCAPE)
                b.wait_for(lambda: not about_open(), "About closed")
                self.assertEqual(b.focused_name(), "编辑框_数和")
                press("按钮_归零", key)
                b.wait_for(lambda: self.counters() == ("", ""), "the counters emptied")

    def test_keys_typed_before_the_focus_lands_reach_the_box(self):
        # The window shows at once, its focus once the page has loaded, which a slow file
        # holds back: what a child types meanwhile is typed into the answer box.
        for what, keys, after in [
            ("a right answer", lambda b: (str(b.answer()), Keys.ENTER), ("1", "0")),
            ("Enter alone, judged as on the box", lambda b: (Keys.ENTER,), ("0", "1")),
            ("Tab, from the box on", lambda b: (Keys.TAB,), "按钮_判断"),
        ]:
            with self.subTest(what):
                host = Host(SITE, faults=[(r"offline\..*\.js", slow(3))])
                self.addCleanup(host.close)
                b = Browser(host, ENGINE, page_load="none")
                self.addCleanup(b.close)
                b.open()
                self.assertIsNone(b.focused_name(), "the focus came before the page loaded")
                ActionChains(b.driver).send_keys(*keys(b)).perform()
                if isinstance(after, str):
                    b.wait_for(lambda: b.focused_name() == after, after)
                    continue
                b.wait_for(b.mark_shown, "mark")
                b.wait_for(lambda: not b.mark_shown(), "mark cleared", timeout=3)
                self.assertEqual(self.counters_of(b), after)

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
            # The list's new item reaches the program a turn after the list has it.
            b.wait_for(lambda: b.focused_name() == "编辑框_数和", "the focus back in the box")


AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "axe", "node_modules", "axe-core",
                   "axe.min.js")
# The page in the order a reader walks it, top to bottom and left to right, the first group's
# pictures before the second's (the templates are hidden and read by no one).
READING_ORDER = ["标签_遮住数1图片1", "标签_遮住数1图片", "图片框_数1图1", "图片框_数1图2", "图片框_大括号",
                 "标签_总数", "标签4", "标签3", "编辑框_数和", "按钮_判断", "图片框_正误",
                 "分组框_20以内分开关", "标签2", "组合框_20以内范围", "标签6", "标签1", "标签_出题数量",
                 "标签5", "标签_错题数", "按钮2", "按钮_归零", "按钮1", "图片框2", "标签7"]


class Readers(Page):
    """What screen readers find in the page; what they say is tests/support/screen_reader.py's."""

    def test_the_page_follows_the_screen(self):
        b = self.browser
        names = b.js(f"return [...document.querySelectorAll('{MAIN_SELECTOR} [data-name]')]"
                     ".map((e) => e.dataset.name).filter((n) => !n.includes('#'))")
        self.assertEqual(names, READING_ORDER)
        self.assertEqual(b.js("return [...document.querySelectorAll('[tabindex]')]"
                              ".filter((e) => e.tabIndex > 0).length"), 0)
        self.assertEqual(b.js("return [...document.querySelectorAll('[role=main]')]"
                              ".map((e) => e.getAttribute('aria-label'))"), ["TavrinV2.0"])
        # The first group's pictures, under the cover in a brace question, and the empty mark box
        # are hidden from readers; the second group's are named.
        pictures = b.js("""return [...document.querySelectorAll('[data-name^="图片框_数1图"][data-name*="#"]')]
            .filter((e) => e.style.display !== 'none')
            .map((e) => [e.dataset.name.split('#')[0], e.getAttribute('aria-hidden'),
                         e.getAttribute('aria-label')]);""")
        mode = b.question()[0]
        for template, hidden, name in pictures:
            with self.subTest(template=template):
                covered = mode == 1 and template == "图片框_数1图1"
                self.assertEqual((hidden, name is None), ("true", True) if covered else (None, False))
        self.assertEqual(b.js("return document.querySelector('[data-name=\"图片框_正误\"]')"
                              ".getAttribute('aria-hidden')"), "true")

    def test_no_serious_fault_that_axe_finds(self):
        """axe-core on the main window, then on About."""
        b = self.browser
        with open(AXE, encoding="utf-8") as script:
            b.js(script.read())
        faults = {}
        for window in ("main", "About"):
            if window == "About":
                self.click("按钮1")
                b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"),
                           "About")
            violations = b.driver.execute_async_script("""
                const done = arguments[arguments.length - 1];
                axe.run(document, {resultTypes: ["violations"]}).then(
                    (r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.length])),
                    (e) => done([["axe failed: " + e, "critical", 0]]));""")
            print(f"axe, {window}: {violations}", flush=True)
            faults[window] = [v for v in violations if v[1] in ("serious", "critical")]
        self.assertEqual(faults, {"main": [], "About": []})


class Composition(Page):
    """What an input method composes, sent through Chromium's DevTools input events, which the
    other engines' drivers do not offer."""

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
        # The main window takes no input from the start; readers lose it a frame later.
        b.wait_for(lambda: b.js(f"return document.querySelector('{MAIN_SELECTOR}').inert"),
                   "the main window inert", timeout=1)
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

    def test_about_keeps_the_focus(self):
        b = self.browser
        self.click("按钮1")
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        where = lambda: b.js(f"""const about = document.querySelector('{ABOUT_SELECTOR}');
            const e = document.activeElement;
            return about.contains(e) ? "About" : e && (e.dataset.name || e.tagName);""")
        b.wait_for(lambda: where() == "About", "the focus in About")
        tab = lambda: self.type_keys(Keys.TAB)
        back = lambda: ActionChains(b.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
            .key_up(Keys.SHIFT).perform()
        # Past the last stop and back past the first, more than About has stops either way.
        for what, press in [("Tab", tab)] * 3 + [("Shift+Tab", back)] * 4 + [("Tab", tab)]:
            press()
            self.assertEqual(where(), "About", f"after {what}")
        # Digits typed in About reach no box; Escape still closes it.
        self.type_keys("5")
        self.type_keys(Keys.ESCAPE)
        b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"), "About closed")
        self.assertEqual(b.focused_name(), "编辑框_数和")
        self.assertEqual(b.js("return document.activeElement.value"), "")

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
    """A phone's finger, through Chromium's touch emulation: the number pad shows, each of its
    keys a finger's size."""
    size = dict(width=390, height=844, ratio=3, mobile=True)

    def tap(self, element, times=1):
        r = self.browser.js("const r = arguments[0].getBoundingClientRect();"
                            "return [r.left + r.width / 2, r.top + r.height / 2]", element)
        actions = ActionBuilder(self.browser.driver, mouse=PointerInput(POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to_location(int(r[0]), int(r[1]))
        for _ in range(times):
            actions.pointer_action.pointer_down().pointer_up()
        actions.perform()

    def key(self, name):
        return self.browser.driver.find_element("css selector", f'.tv-key[aria-label="{name}"]')

    def test_the_banner_render_fetched_early_is_the_one_drawn(self):
        # (screen, viewport and ratio, touch): the file the page fetches before the program
        # starts, the banner's designed size or a render of it, is the one the program draws
        # the banner from.
        cases = [("the designed size", 604, 488, 1, False), ("a laptop", 1280, 800, 1, False),
                 ("a sharp laptop", 1280, 800, 2, False), ("a phone", 390, 844, 3, True),
                 ("a phone on its side", 844, 390, 3, True), ("a tablet", 768, 1024, 2, True),
                 ("a tablet on its side", 1024, 768, 2, True)]
        for what, width, height, ratio, touch in cases:
            with self.subTest(what):
                b = Browser(server, ENGINE, width=width, height=height, ratio=ratio, mobile=touch)
                self.addCleanup(b.close)
                b.open()
                settled(b)
                early, drawn = b.js("""
                    const link = document.querySelector('link[rel=preload][as=image]');
                    const banner = document.querySelector('.tv-window[data-name="main"] [data-name="图片框2"] img');
                    return [link && link.href, banner.src];""")
                self.assertEqual(early, drawn)
                b.close()

    def tap_keys(self, *names):
        for name in names:
            self.tap(self.key(name))

    def box_text(self):
        return self.browser.js("return document.querySelector('[data-name=\"编辑框_数和\"]').value")

    def rect(self, selector):
        return self.browser.js(f"const r = document.querySelector('{selector}')"
                               ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]")

    def client_rect(self):
        return self.rect(f"{MAIN_SELECTOR} .tv-client")

    def assert_window_and_pad_whole(self, width, height):
        b = self.browser
        for what, (left, top, right, bottom) in [("window", self.client_rect()),
                                                 ("pad", self.rect(".tv-pad"))]:
            with self.subTest(what):
                self.assertGreaterEqual(left, -0.5)
                self.assertGreaterEqual(top, -0.5)
                self.assertLessEqual(right, width + 0.5)
                self.assertLessEqual(bottom, height + 0.5)
        self.assertEqual(b.js("return [document.scrollingElement.scrollWidth,"
                              " document.scrollingElement.scrollHeight]"), [width, height])
        sizes = b.js("return [...document.querySelectorAll('.tv-key')]"
                     ".map((k) => [k.getAttribute('aria-label'), k.getBoundingClientRect().width,"
                     " k.getBoundingClientRect().height])")
        self.assertEqual([name for name, _, _ in sizes],
                         ["1", "2", "3", "4", "5", "6", "7", "8", "9", "删除", "0", "判断"])
        for name, w, h in sizes:
            with self.subTest(key=name):
                self.assertGreaterEqual(min(w, h), 48)

    def test_the_pad_types_and_judges(self):
        b = self.browser
        self.assert_window_and_pad_whole(390, 844)
        (pad_top,) = b.js("return [document.querySelector('.tv-pad').getBoundingClientRect().top]")
        self.assertGreater(pad_top, self.client_rect()[3])  # below the window
        box = b.control("编辑框_数和")
        # The pad stands in for the system keyboard, which the box no longer asks for.
        self.assertEqual(box.get_attribute("inputmode"), "none")
        self.assertEqual(b.js("return document.querySelectorAll('.tv-key:not([tabindex=\"-1\"])').length"), 0)
        b.screenshot(os.path.join(SHOTS, "phone-pad.png"))
        # (keys tapped, text left): the box's own rules, the box keeping the focus throughout.
        for keys, left in [(("0", "7"), "07"), (("1", "2", "3"), "12"), (("4", "删除"), ""),
                           (("5", "6", "删除", "删除", "删除"), "")]:
            with self.subTest(keys=keys):
                b.js("document.querySelector('[data-name=\"编辑框_数和\"]').value = ''")
                self.tap_keys(*keys)
                self.assertEqual(self.box_text(), left)
                self.assertEqual(b.focused_name(), "编辑框_数和")
        with self.subTest("wrong, then right"):
            self.tap_keys("判断")
            b.wait_for(b.mark_shown, "mark after a tap")
            self.wait_mark_gone()
            self.assertEqual(self.counters(), ("0", "1"))
            self.tap_keys(*str(b.answer()), "判断")
            b.wait_for(b.mark_shown, "mark after a tap")
            self.wait_mark_gone()
            self.assertEqual(self.counters(), ("1", "1"))
        with self.subTest("a double tap on the judge key during the mark counts once"):
            self.tap_keys(*str(b.answer()))
            self.tap(self.key("判断"), times=2)
            b.wait_for(b.mark_shown, "mark after a tap")
            self.tap(self.key("判断"))
            self.wait_mark_gone()
            time.sleep(1.3)
            self.assertEqual(self.counters(), ("2", "1"))
        with self.subTest("About blocks the pad"):
            self.tap(b.control("按钮1"))
            b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
            b.js("document.querySelector('[data-name=\"编辑框_数和\"]').value = ''")
            self.tap_keys("3")
            self.assertEqual(self.box_text(), "")
            self.tap(b.driver.find_element("css selector", f"{ABOUT_SELECTOR} [data-close]"))
            b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"),
                       "About closed")
            self.tap_keys("3")
            self.assertEqual(self.box_text(), "3")
        # A hardware keyboard still types into the box.
        self.type_keys("1")
        self.assertEqual(self.box_text(), "31")

    def assert_box_describes_the_question(self):
        """The question on screen is the answer box's description, which a reader who comes back
        to the box hears, although the box kept the focus all along; the same question was said
        as the next one."""
        b = self.browser
        mode, a, b_ = b.question()
        described = b.js("""const box = document.querySelector('[data-name="编辑框_数和"]');
            const holder = document.getElementById(box.getAttribute("aria-describedby"));
            return holder ? holder.textContent : box.getAttribute("aria-description");""")
        kind, parts = (("拆分题", [f"第二组{b_}个", f"一共{a + b_}个"]) if mode else
                       ("加法题", [f"第一组{a}个", f"第二组{b_}个"]))
        self.assertTrue(described and described.startswith(kind), (described, mode, a, b_))
        for part in parts:
            self.assertIn(part, described, (mode, a, b_))
        self.assertEqual(b.notice("编辑框_数和"), "下一题。" + described)

    def test_twenty_answers_tapped_upright_and_on_a_tablet_on_its_side(self):
        b = self.browser
        Select(b.control("组合框_20以内范围")).select_by_visible_text("1～20分")
        solved = 0
        for width, height, ratio in [(390, 844, 3), (1024, 768, 2)]:
            with self.subTest(width=width, height=height):
                b.set_screen(width, height, ratio, mobile=True)
                b.wait_for(lambda: b.js("return innerWidth") == width, "the new viewport")
                b.wait_for(lambda: self.rect(".tv-pad")[2] <= width + 0.5, "the pad fitted")
                self.assert_window_and_pad_whole(width, height)
                for _ in range(20):
                    self.tap_keys(*str(b.answer()), "判断")
                    b.wait_for(b.mark_shown, "mark")
                    self.wait_mark_gone()
                    solved += 1
                    self.assertEqual(self.counters(), (str(solved), "0"))
                    self.assert_box_describes_the_question()
                b.screenshot(os.path.join(SHOTS, f"pad-{width}x{height}.png"))
        # On its side the pad stands beside the window.
        self.assertGreater(self.rect(".tv-pad")[0], self.client_rect()[2])

    # How far a press at the control's centre can move across and down and still reach it.
    HIT_EXTENT = """
        const owner = (e) => e && (e.closest("[data-c]") || e.closest("[data-close]"));
        return arguments[0].map((selector) => {
          const control = document.querySelector(selector), r = control.getBoundingClientRect();
          const x = r.left + r.width / 2, y = r.top + r.height / 2;
          const run = (dx, dy) => {
            let n = 0;
            while (n < 100 && owner(document.elementFromPoint(x + dx * n, y + dy * n)) === control) n += 0.25;
            return n;
          };
          return [selector, run(-1, 0) + run(1, 0), run(0, -1) + run(0, 1)];
        });"""

    def assert_touch_targets(self, window, selectors):
        """Each control takes a press from at least 24 × 24 CSS pixels, and the window looks as
        it would without the larger targets."""
        b = self.browser
        for selector, across, down in b.js(self.HIT_EXTENT, selectors):
            with self.subTest(selector):
                self.assertGreaterEqual(min(across, down), 24, (across, down))
        b.js("document.querySelector('[data-name=\"编辑框_数和\"]').style.caretColor = 'transparent'")
        element = b.driver.find_element("css selector", window)
        shots = []
        for _ in range(2):
            shots.append(Image.open(io.BytesIO(element.screenshot_as_png)).convert("RGB"))
            b.js("document.documentElement.classList.toggle('tv-touch')")
        # The list's text is smoothed a shade differently in its taller box; a line or a
        # border one device pixel off would be far more than this.
        largest = max(high for _, high in ImageChops.difference(*shots).getextrema())
        self.assertLessEqual(largest, 16, f"{window} looks different with its touch targets")

    def test_every_small_control_takes_a_finger(self):
        b = self.browser
        b.set_screen(360, 640, 2, mobile=True)
        b.wait_for(lambda: b.js("return innerWidth") == 360, "the new viewport")
        settled(b)
        self.assert_touch_targets(f"{MAIN_SELECTOR} .tv-client", [
            f'{MAIN_SELECTOR} [data-name="{name}"]'
            for name in ("组合框_20以内范围", "按钮2", "按钮_归零", "按钮1", "图片框2", "按钮_判断",
                         "编辑框_数和")])
        self.tap(b.control("按钮1"))
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        settled(b)
        self.assert_touch_targets(ABOUT_SELECTOR, [
            f'{ABOUT_SELECTOR} [data-name="图片框2"]', f'{ABOUT_SELECTOR} [data-name="透明标签1"]',
            f"{ABOUT_SELECTOR} [data-close]"])

    def test_without_the_pad_the_box_asks_for_a_number_keyboard(self):
        b = self.browser
        b.driver.get(server.url + "?pad=off")
        b.wait_for(lambda: b.question() is not None, "a first question")
        self.assertEqual(b.js("return document.querySelectorAll('.tv-pad').length"), 0)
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
                         r"pictures/banner@2x\.webp$")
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
        b.set_screen(844, 390, 3, mobile=True)
        b.wait_for(lambda: abs(self.client_rect()[3] - self.client_rect()[1] - 390) < 1,
                   "the window fitted to the landscape height")
        left, top, right, bottom = self.client_rect()
        self.assertAlmostEqual(left, 844 - right, delta=1)
        self.assertGreaterEqual(top, -0.5)
        self.assertLessEqual(bottom, 390.5)


class StrictPolicy(unittest.TestCase):
    """The policy README.md gives a host to send: no script or style in the page itself, the
    program's code compiled only as WebAssembly. Every engine posts what it refuses to the
    report address the test adds."""
    policy = ("default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
              "img-src 'self' data:; font-src 'self'")

    def test_plays_under_a_strict_content_security_policy(self):
        strict = SiteServer(SITE, headers={
            "Content-Security-Policy": self.policy + "; report-uri /csp-report"})
        self.addCleanup(strict.close)
        b = Browser(strict, ENGINE)
        self.addCleanup(b.close)
        b.open()
        with self.subTest("the window as designed"):
            self.assertEqual(b.js(f"const r = document.querySelector('{MAIN_SELECTOR} .tv-client')"
                                  ".getBoundingClientRect(); return [r.width, r.height]"), [604, 488])
            self.assertEqual(b.js("const r = arguments[0].getBoundingClientRect();"
                                  "return [r.left, r.top, r.width, r.height]",
                                  b.control("按钮_判断")), [368, 173, 80, 64])
            # An engine may draw a picture a moment after the first question is on the page.
            b.wait_for(lambda: [b.pixel(4, 484), b.pixel(20, 170)] == [GREEN, FACE],
                       "the banner's green and the window's face")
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
        # Reports are posted as the browser finds time.
        time.sleep(1)
        self.assertEqual(strict.reports, [])


# Every file the page fetched from the host is in one of the site's caches.
ALL_KEPT = """
const files = performance.getEntriesByType("resource")
    .filter((e) => e.name.startsWith(location.origin) && e.responseStatus === 200)
    .map((e) => e.name);
return Promise.all(files.map((name) => caches.match(name))).then((kept) => kept.every(Boolean));
"""


class OfflineAfterOneVisit(unittest.TestCase):
    """Visits after one visit with the host stopped for real: its port refuses connections.
    Chromium's alone: two device pixels per pixel are set through its DevTools, and the console
    read by level from its log."""

    def first_visit(self, faults=(), **size):
        host = Host(SITE, faults=faults)
        self.addCleanup(host.close)
        b = Browser(host, **size)
        self.addCleanup(b.close)
        b.open()
        b.wait_for(lambda: b.js("return !!navigator.serviceWorker.controller"),
                   "a service worker in control", timeout=15)
        b.wait_for(lambda: b.js(ALL_KEPT), "every file the page used kept", timeout=15)
        # The renders of the banner's scale that later questions draw are fetched once the
        # page's own pictures are in: every one of them kept too.
        banner = b.js("return document.querySelector('.tv-window[data-name=\"main\"] "
                      "[data-name=\"图片框2\"] img').getAttribute('src')")
        scale = re.search(r"@(\d)x\.", banner)
        if scale:
            renders = ["pictures/" + name for name in os.listdir(os.path.join(SITE, "pictures"))
                       if name.endswith(f"@{scale.group(1)}x.webp")]
            b.wait_for(lambda: b.js("return Promise.all(arguments[0].map((name) => "
                                    "caches.match(name))).then((kept) => kept.every(Boolean))",
                                    renders), "every render of the scale kept", timeout=15)
        return host, b

    def errors(self, b):
        return [e["message"] for e in b.driver.get_log("browser") if e["level"] == "SEVERE"]

    def test_the_drill_with_the_host_stopped(self):
        cases = [
            # (what, size, device pixels per pixel offline where they change, faults on the
            # first visit, whether the console must stay clean)
            ("the designed size, 1 device pixel per pixel", {}, None, [], True),
            ("twice the designed size, 2 device pixels per pixel",
             dict(width=1208, height=976, ratio=2), None, [], True),
            # No render of that density was kept: the pictures' designed size stands in.
            ("1 device pixel per pixel, then 2 offline", {}, 2, [], False),
            ("no manifest on the host", {}, None, [(r"manifest\.webmanifest", missing)], False),
            ("no 512-pixel icon on the host", {}, None, [(r"icons/icon-512\.png", missing)],
             False),
        ]
        for what, size, ratio_offline, faults, clean in cases:
            with self.subTest(what):
                host, b = self.first_visit(faults, **size)
                first_errors = self.errors(b)
                host.close()
                if ratio_offline:
                    b.set_screen(604, 488, ratio_offline, mobile=False)
                b.driver.refresh()
                b.wait_for(lambda: b.question() is not None, "a question offline")
                ActionChains(b.driver).send_keys(str(b.answer()), Keys.ENTER).perform()
                b.wait_for(b.mark_shown, "mark offline")
                # Drawn from a file: the program's own bytes are a stand-in of one pixel.
                b.wait_for(lambda: b.js("return document.querySelector("
                                        "'[data-name=\"图片框_正误\"] img').naturalWidth > 1"),
                           "the mark drawn offline")
                b.wait_for(lambda: not b.mark_shown(), "mark cleared", timeout=3)
                self.assertEqual(Page.counters_of(b), ("1", "0"))
                # Every picture shown, each from the site's files: the sharper renders where the
                # screen has more device pixels than the window's pixels, a drawing at any.
                pictures = b.wait_for(lambda: b.js("""
                    const images = [...document.querySelectorAll('.tv-picture img[src]')]
                        .filter((i) => i.style.display !== "none");
                    return images.every((i) => i.complete) && images.map((i) =>
                        [i.parentElement.dataset.name, i.getAttribute("src").split(",")[0],
                         i.naturalWidth > 1]);"""), "the pictures loaded")
                sharper = size.get("ratio", 1) > 1
                for name, source, drawn in pictures:
                    self.assertTrue(drawn, name)
                    self.assertTrue(source.startswith("pictures/"), (name, source))
                    if not source.endswith(".svg"):
                        self.assertEqual("@" in source, sharper, (name, source))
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


def reload_page(b, what):
    """Reloads the page and waits for a question. The page reloads itself, as the browser's
    reload button does: Marionette's Refresh is a forced reload, which passes the service
    worker by."""
    b.js("window.beforeReload = true; setTimeout(() => location.reload())")

    def reloaded():
        try:
            return not b.js("return !!window.beforeReload") and b.question() is not None
        except WebDriverException:  # between the two pages
            return False

    b.wait_for(reloaded, f"a question {what}")


def reload_and_answer(test, b, what):
    """After a reload without the site's server: the page comes back from the service worker
    and a right answer still counts."""
    reload_page(b, what)
    ActionChains(b.driver).send_keys(str(b.answer()), Keys.ENTER).perform()
    b.wait_for(b.mark_shown, f"mark {what}")
    b.wait_for(lambda: not b.mark_shown(), "mark cleared", timeout=3)
    test.assertEqual((b.text("标签_出题数量"), b.text("标签_错题数")), ("1", "0"))


def wait_for_the_worker(b):
    # The first visit installs the worker, which takes the page over once it is active.
    b.wait_for(lambda: b.js("return !!navigator.serviceWorker.controller"),
               "a service worker in control", timeout=15)


class Offline(unittest.TestCase):
    def test_reload_with_the_server_gone(self):
        own = SiteServer(SITE)
        self.addCleanup(own.close)
        b = Browser(own, ENGINE)
        self.addCleanup(b.close)
        b.open()
        wait_for_the_worker(b)
        own.close()
        reload_and_answer(self, b, "with the server gone")


# The bottom of the main window's question board, which a new visit draws at random.
QUESTION_BOARD_BOTTOM = 155
# How far a pixel may lie from the same pixel on another visit, and how many may lie further:
# Chromium's scaled banner now and then comes a level off in one column, and WebKit's range
# list arrow, two gradients, a pixel wider. Text in another font, or a page without its style
# sheet, is thousands of pixels off.
PICTURE_NOISE = 4
STRAY_PIXELS = 16
# The page's own style sheet's rules and the program's faces with their state.
STYLE_AND_FACES = """
return [[...document.styleSheets].filter((s) => s.href && s.href.endsWith("/tavrin.css"))
            .map((s) => s.cssRules.length),
        [...document.fonts].filter((f) => f.family.replace(/"/g, "") === "Tavrin UI")
            .map((f) => f.weight + " " + f.status).sort()];"""


class ReturnVisits(unittest.TestCase):
    """A return visit with the service worker in control, and one with the host stopped and
    nothing in the browser's own cache (the host sends every file as no-store), look exactly as
    the first: the page's style sheet applied, both faces of the program's font loaded, the
    main window and About over it the same pixels but for the question board."""

    def look(self, b, visit):
        """The style sheet's rules and the faces, then screenshots of the main window and of
        About, the question board blacked out where About does not cover it."""
        style = b.js(STYLE_AND_FACES)
        b.js("arguments[0].style.caretColor = 'transparent'", b.control("编辑框_数和"))
        # The pointer at rest on a label, away from the buttons' hover.
        ActionChains(b.driver).move_to_element(b.control("标签2")).perform()
        settled(b)
        shots = {"main": b.shot()}
        ActionChains(b.driver).move_to_element(b.control("按钮1")).click().perform()
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        settled(b)
        shots["about"] = b.shot()
        about = b.js(f"const r = document.querySelector('{ABOUT_SELECTOR}')"
                     ".getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]")
        ActionChains(b.driver).send_keys(Keys.ESCAPE).perform()
        b.wait_for(lambda: b.js(f"return !document.querySelector('{ABOUT_SELECTOR}')"),
                   "About closed")
        for window, shot in shots.items():
            shot.save(os.path.join(SHOTS, f"{ENGINE}-{visit}-{window}.png"))
            board = Image.new("RGB", (shot.width, QUESTION_BOARD_BOTTOM))
            if window == "about":
                box = tuple(round(v) for v in about)
                board.paste(shot.crop(box), (box[0], box[1]))
            shot.paste(board.crop((0, 0, shot.width, QUESTION_BOARD_BOTTOM)), (0, 0))
        return style, shots

    def test_return_visits_look_as_the_first(self):
        host = Host(SITE, headers=[(r".*", {"Cache-Control": "no-store"})])
        self.addCleanup(host.close)
        b = Browser(host, ENGINE)
        self.addCleanup(b.close)
        b.open()
        wait_for_the_worker(b)
        b.wait_for(lambda: b.js(ALL_KEPT), "every file the page used kept", timeout=15)
        first_style, first_shots = self.look(b, "first")
        (rules,), faces = first_style
        self.assertGreater(rules, 0)
        self.assertEqual(faces, ["400 loaded", "700 loaded"])
        for visit in ("worker", "offline"):
            if visit == "offline":
                host.close()
            reload_page(b, f"on the {visit} visit")
            style, shots = self.look(b, visit)
            with self.subTest(visit, check="style sheet and faces"):
                self.assertEqual(style, first_style)
            for window, shot in shots.items():
                difference = ImageChops.difference(shot, first_shots[window])
                off = [divmod(i, shot.width)[::-1] for i, p in enumerate(difference.getdata())
                       if max(p) > PICTURE_NOISE]
                with self.subTest(visit, window=window):
                    self.assertLessEqual(len(off), STRAY_PIXELS,
                                         f"at {off[:4]}…: see {ENGINE}-{visit}-{window}.png "
                                         f"beside {ENGINE}-first-{window}.png")


class OtherWasmType(unittest.TestCase):
    def test_starts_when_the_server_sends_wasm_under_another_type(self):
        other = SiteServer(SITE, types={".wasm": "application/octet-stream"})
        self.addCleanup(other.close)
        b = Browser(other, ENGINE)
        self.addCleanup(b.close)
        b.open()
        ActionChains(b.driver).send_keys(str(b.answer()), Keys.ENTER).perform()
        b.wait_for(b.mark_shown, "mark")


# Where each control of a window lies in the viewport, the window itself as "window" and a
# modal window's caption bar as "caption".
REGIONS = """
const w = document.querySelector(`.tv-window[data-name="${arguments[0]}"]`);
const box = (e) => { const r = e.getBoundingClientRect();
                     return [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)]; };
const regions = Object.fromEntries([...w.querySelectorAll(".tv-c")]
    .filter((e) => getComputedStyle(e).display !== "none").map((e) => [e.dataset.name, box(e)]));
regions.window = box(w.querySelector(".tv-client"));
const caption = w.querySelector(".tv-title");
if (caption) regions.caption = box(caption);
return regions;"""

# The lines a word-wrapped label's text is broken into, read character by character.
WRAPPED_LINES = """
const text = document.querySelector(arguments[0]).firstChild;
const lines = [];
let top = null;
for (let i = 0; i < text.length; i++) {
  const range = document.createRange();
  range.setStart(text, i);
  range.setEnd(text, i + 1);
  // A character that begins a line may also be given a box of no width at the end of the
  // line before it.
  const r = [...range.getClientRects()].filter((box) => box.width > 0).pop();
  if (!r) continue;
  if (top === null || Math.abs(r.top - top) > r.height / 2) { lines.push(""); top = r.top; }
  lines[lines.length - 1] += text.data[i];
}
return lines.map((line) => line.trimEnd());"""

BUTTONS = ("按钮_判断", "按钮2", "按钮_归零", "按钮1")
BUTTON_FACE, BUTTON_BORDER = (239, 239, 239), (173, 173, 173)
LIST_BORDER = (122, 122, 122)
# The answer box's sunken edge, outer and inner ring, top and left, then bottom and right.
EDGE_TOP_LEFT, EDGE_BOTTOM_RIGHT = ((160, 160, 160), (105, 105, 105)), ((255, 255, 255), (227, 227, 227))
# The question board at the main window's top, whose pictures are drawn at random.
SCENE = "标签_遮住数1图片1"
# How far the mean colour of a control's box may lie from Chromium's, in any channel: what
# font smoothing leaves (WebKitGTK draws glyphs lighter and half-width ones on whole pixels:
# up to 8 off) but not a face of another colour (WebKitGTK's own grey button faces were 25 to
# 35 off). Smaller faults, a border gone or a face a shade off, are the control checks' part.
MEAN_TOLERANCE = 12


def designed_width(path):
    """The width of a picture file, a drawing's (SVG) as its root element gives it."""
    with open(path, "rb") as file:
        if path.endswith(".svg"):
            return int(re.search(rb'<svg[^>]*\swidth="(\d+)"', file.read())[1])
        return Image.open(file).width


def settled(b):
    """Waits for the fonts, the pictures decoded and two frames, so that the window is drawn as
    it stands: WebKit may paint a picture some frames after the page has it."""
    b.js("return document.fonts.ready"
         ".then(() => Promise.all([...document.images].filter((i) => i.src)"
         "    .map((i) => i.decode().catch(() => {}))))"
         ".then(() => new Promise((done) =>"
         " requestAnimationFrame(() => requestAnimationFrame(done))))")


def dark_rows(shot, box):
    """The rows of box (left, top, right, bottom) holding any pixel darker than mid grey."""
    left, top, right, bottom = box
    return [y for y in range(top, bottom)
            if any(sum(shot.getpixel((x, y))) < 3 * 128 for x in range(left, right))]


class Look(Page):
    """The controls as the page sets them, whatever the engine's own look, and the main window
    and About as Chromium draws them."""

    def regions(self, b, window):
        return b.js(REGIONS, window)

    def test_controls_drawn_as_the_page_sets_them(self):
        b = self.browser
        settled(b)
        shot, regions = b.shot(), self.regions(b, "main")
        for name in BUTTONS:
            left, top, right, bottom = regions[name]
            face = shot.crop((left + 1, top + 1, right - 1, bottom - 1))
            with self.subTest(name):
                self.assertEqual(max(face.getcolors(face.width * face.height))[1], BUTTON_FACE)
                middle = ((left + right) // 2, (top + bottom) // 2)
                # The middle of each side and each corner, square.
                for point in [(middle[0], top), (middle[0], bottom - 1), (left, middle[1]),
                              (right - 1, middle[1]), (left, top), (right - 1, top),
                              (left, bottom - 1), (right - 1, bottom - 1)]:
                    self.assertEqual(shot.getpixel(point), BUTTON_BORDER, point)
                self.assertLessEqual(min(sum(p) for p in face.getdata()), 3 * 40, "caption not black")
        left, top, right, bottom = regions["组合框_20以内范围"]
        with self.subTest("range list"):
            # The label before it covers its leftmost column, as designed.
            for point in [(left + 40, top), (left + 40, bottom - 1), (right - 1, top + 10),
                          (left + 1, top), (right - 1, top), (left + 1, bottom - 1),
                          (right - 1, bottom - 1)]:
                self.assertEqual(shot.getpixel(point), LIST_BORDER, point)
            self.assertEqual(shot.getpixel((left + 70, top + 3)), WHITE)
            self.assertTrue(dark_rows(shot, (right - 14, top + 1, right - 1, bottom - 1)), "no arrow")
        # Its text, as tall as the list but for two pixels, sits inside it, clear of the lower
        # border: for the first item and for the widest.
        for item in ("1～5分", "1～20分"):
            with self.subTest("range list text", item=item):
                Select(b.control("组合框_20以内范围")).select_by_visible_text(item)
                settled(b)
                rows = dark_rows(b.shot(), (left + 1, top + 1, right - 15, bottom - 1))
                self.assertTrue(rows, "no text")
                self.assertLessEqual(rows[-1], bottom - 3, f"text rows {rows[0] - top}..{rows[-1] - top} of 0..19")
        left, top, right, bottom = regions["编辑框_数和"]
        with self.subTest("answer box"):
            # Away from the middle, where the caret may cross the edge.
            self.assertEqual(shot.getpixel((left + 6, top + 6)), WHITE)
            for (outer, inner), points in [
                    (EDGE_TOP_LEFT, [((left + 10, top), (left + 10, top + 1)),
                                     ((left, top + 10), (left + 1, top + 10))]),
                    (EDGE_BOTTOM_RIGHT, [((left + 10, bottom - 1), (left + 10, bottom - 2)),
                                         ((right - 1, top + 10), (right - 2, top + 10))])]:
                for outer_point, inner_point in points:
                    self.assertEqual(shot.getpixel(outer_point), outer, outer_point)
                    self.assertEqual(shot.getpixel(inner_point), inner, inner_point)

    def test_a_brace_drawn_narrow_is_as_sharp_as_a_render_of_that_size(self):
        """The brace in its box, at the width its question gives it and at the 78 pixels of a
        1 + 1 question, a sixth of its file's width: within a few shades of its sharpest render
        scaled down to the size drawn, where a bitmap that WebKit scales down comes out blurred
        and faded (a mean 17 off)."""
        b = self.browser
        for _ in range(30):
            if b.question()[0] == 1:
                break
            self.type_keys(str(b.answer()), Keys.ENTER)
            b.wait_for(b.mark_shown, "mark")
            self.wait_mark_gone()
        else:
            self.fail("no brace question in thirty")
        brace = f'{MAIN_SELECTOR} [data-name="图片框_大括号"]'
        sharpest = Image.open(os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                           "pictures", "brace@3x.png")).convert("RGB")
        # The box's width is the program's; a 1 + 1 question is one in 32, so it is set here.
        for what, width in [("as its question draws it", None), ("a 1 + 1 question's", 78)]:
            with self.subTest(what):
                if width:
                    b.js(f"document.querySelector('{brace}').style.width = '{width}px'")
                settled(b)
                box = [round(v) for v in b.js(f"""const r = document.querySelector('{brace} img')
                    .getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];""")]
                drawn = b.shot().crop(box)
                expected = sharpest.resize(drawn.size, Image.BOX)
                for picture, name in [(drawn, "drawn"), (expected, "expected")]:
                    picture.resize((drawn.width * 4, drawn.height * 4), Image.NEAREST).save(
                        os.path.join(SHOTS, f"{ENGINE}-brace-{drawn.width}-{name}.png"))
                off = max(ImageStat.Stat(ImageChops.difference(drawn, expected)).mean)
                self.assertLessEqual(off, 4, f"a mean {off:.1f} off; see {ENGINE}-brace-"
                                             f"{drawn.width}-drawn.png beside -expected.png")

    def windows(self, b):
        """Screenshots of the main window and of About over it, the boxes of their controls,
        and the lines of About's text."""
        # The caret blinks on its own time.
        b.js("arguments[0].style.caretColor = 'transparent'", b.control("编辑框_数和"))
        settled(b)
        main = (b.shot(), self.regions(b, "main"))
        ActionChains(b.driver).move_to_element(b.control("按钮1")).click().perform()
        b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"), "About")
        settled(b)
        about = (b.shot(), self.regions(b, "about"))
        lines = b.js(WRAPPED_LINES, f'{ABOUT_SELECTOR} [data-name="标签1"] > span')
        return {"main": main, "about": about}, lines

    def test_main_window_and_about_as_in_chromium(self):
        own, own_lines = self.windows(self.browser)
        chromium = Browser(server, "chromium")
        self.addCleanup(chromium.close)
        chromium.open()
        reference, reference_lines = self.windows(chromium)
        self.assertEqual(own_lines, reference_lines, "About's text breaks its lines otherwise")
        for window in ("main", "about"):
            (shot, _), (model, regions) = own[window], reference[window]
            shot.save(os.path.join(SHOTS, f"{ENGINE}-{window}.png"))
            difference = ImageChops.difference(shot, model)
            difference.point(lambda v: min(255, 4 * v)).save(
                os.path.join(SHOTS, f"{ENGINE}-{window}-difference.png"))
            if window == "main":
                scene_bottom = regions.pop(SCENE)[3]
                left, top, right, bottom = regions.pop("window")
                regions = {name: box for name, box in regions.items() if box[1] >= scene_bottom}
                regions["window"] = [left, scene_bottom, right, bottom]
            for name, box in sorted(regions.items()):
                box = (max(box[0], 0), max(box[1], 0), min(box[2], shot.width), min(box[3], shot.height))
                mean = max(abs(a - b) for a, b in zip(ImageStat.Stat(shot.crop(box)).mean,
                                                      ImageStat.Stat(model.crop(box)).mean))
                differing = sum(1 for p in difference.crop(box).getdata() if max(p) > 64)
                print(f"{ENGINE} {window} {name}: mean colour {mean:.2f} off, "
                      f"{differing} of {(box[2] - box[0]) * (box[3] - box[1])} pixels over 64 off",
                      flush=True)
                with self.subTest(window=window, control=name):
                    self.assertLessEqual(mean, MEAN_TOLERANCE,
                                         f"see {ENGINE}-{window}.png beside chromium-{window}.png")


# The theme's colours of a high contrast: Chromium's through its DevTools' emulated media,
# Firefox's by its preference to use the user's colours on every page, given here.
FORCED_FIREFOX_PREFS = {
    "light": {"browser.display.document_color_use": 2, "browser.display.use_system_colors": False,
              "browser.display.foreground_color": "#000000",
              "browser.display.background_color": "#ffffff", "ui.systemUsesDarkTheme": 0},
    "dark": {"browser.display.document_color_use": 2, "browser.display.use_system_colors": False,
             "browser.display.foreground_color": "#ffffff",
             "browser.display.background_color": "#000000", "ui.systemUsesDarkTheme": 1},
}

# Colours as the page resolves them: under forced colours, the theme's.
RESOLVED_COLOURS = """
const probe = document.createElement("span");
document.body.appendChild(probe);
const colours = arguments[0].map((name) => {
  probe.style.color = name;
  return getComputedStyle(probe).color.match(/[\\d.]+/g).slice(0, 3).map(Number);
});
probe.remove();
return colours;"""

# A control's padding box in the viewport, inside the transparent band a finger presses.
PADDING_BOX = """
const r = arguments[0].getBoundingClientRect(), scale = r.width / arguments[0].offsetWidth;
const left = r.left + arguments[0].clientLeft * scale, top = r.top + arguments[0].clientTop * scale;
return [left, top, left + arguments[0].clientWidth * scale, top + arguments[0].clientHeight * scale]
    .map(Math.round);"""


class ForcedColours(unittest.TestCase):
    """A high-contrast theme, light and dark, with the number pad and the touch bands: every
    control keeps an edge in the theme's colours, and no band shows."""
    # The window and its pad below it at scale 1.
    size = dict(width=604, height=888)

    def forced(self, scheme):
        prefs = FORCED_FIREFOX_PREFS[scheme] if ENGINE == "firefox" else None
        b = Browser(server, ENGINE, prefs=prefs, **self.size)
        self.addCleanup(b.close)
        if ENGINE == "chromium":
            b.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
                {"name": "forced-colors", "value": "active"},
                {"name": "prefers-color-scheme", "value": scheme}]})
        b.driver.get(server.url + "?pad=on")
        b.wait_for(lambda: b.question() is not None, "a first question")
        self.assertTrue(b.js("return matchMedia('(forced-colors: active)').matches"))
        # The page has settled once the box has the focus; a press before may be refused.
        b.wait_for(lambda: b.focused_name() == "编辑框_数和", "the focus in the answer box")
        settled(b)
        return b

    def assert_no_band_shows(self, b, selector, shot_name):
        """The window looks the same with the bands a finger presses and without them, but for
        the inside of the answer box, where the theme draws the caret in its own colour, and
        it blinks."""
        element = b.driver.find_element("css selector", selector)
        caret = b.js("if (!arguments[1].contains(arguments[0])) return null;"
                     "const box = arguments[0].getBoundingClientRect(),"
                     " w = arguments[1].getBoundingClientRect();"
                     "return [box.left - w.left + 2, box.top - w.top + 2,"
                     " box.right - w.left - 3, box.bottom - w.top - 3].map(Math.round)",
                     b.control("编辑框_数和"), element)
        shots = []
        for _ in range(2):
            settled(b)
            shot = Image.open(io.BytesIO(element.screenshot_as_png)).convert("RGB")
            if caret:
                ImageDraw.Draw(shot).rectangle(caret, fill=(128, 128, 128))
            shots.append(shot)
            b.js("document.documentElement.classList.toggle('tv-touch')")
        shots[0].save(os.path.join(SHOTS, shot_name))
        difference = ImageChops.difference(*shots)
        # The list's text is smoothed a shade differently in its taller box; a band is a bar
        # of the theme's text colour, over what is drawn or across the background.
        largest = max(high for _, high in difference.getextrema())
        self.assertLessEqual(largest, 64, f"a band shows in {shot_name} (where it differs: "
                                          f"{difference.getbbox()})")

    def test_every_edge_drawn_and_no_band_shows(self):
        for scheme in ("light", "dark"):
            with self.subTest(scheme):
                b = self.forced(scheme)
                text, canvas = b.js(RESOLVED_COLOURS, ["CanvasText", "Canvas"])
                self.assertNotEqual(text, canvas)
                near = lambda point: max(abs(a - c) for a, c in zip(shot.getpixel(point), text)) <= 24
                shot = b.shot()
                left, top, right, bottom = b.js(REGIONS, "main")["编辑框_数和"]
                # Each side of the answer box, away from the middle, where the caret lies.
                for point in [(left + 10, top), (left, top + 10), (left + 10, bottom - 1),
                              (right - 1, top + 10)]:
                    self.assertTrue(near(point), f"answer box edge at {point}: "
                                                 f"{shot.getpixel(point)}, text {text}")
                left, top, right, bottom = b.js(PADDING_BOX, b.control("组合框_20以内范围"))
                # The label before it covers its leftmost column, as designed.
                for point in [(left + 40, top), (left + 40, bottom - 1), (right - 1, top + 10)]:
                    self.assertTrue(near(point), f"list outline at {point}: "
                                                 f"{shot.getpixel(point)}, text {text}")
                arrow = [(x, y) for x in range(right - 14, right - 2)
                         for y in range(top + 2, bottom - 2) if near((x, y))]
                self.assertGreaterEqual(len(arrow), 4, "no arrow on the list")
                self.assert_no_band_shows(b, f"{MAIN_SELECTOR} .tv-client", f"forced-{scheme}-main.png")
                b.js("document.documentElement.classList.add('tv-touch')")
                ActionChains(b.driver).move_to_element(b.control("按钮1")).click().perform()
                b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"),
                           "About")
                b.screenshot(os.path.join(SHOTS, f"forced-{scheme}-page.png"))
                self.assert_no_band_shows(b, ABOUT_SELECTOR, f"forced-{scheme}-about.png")
            self.doCleanups()


# Each visible control's text as the page draws it: how far, in designed pixels, it reaches
# out of the control, and the size its font is drawn at in the viewport, from its computed
# size, the zoom it is drawn at and the window's scale. A list's text is measured in its font,
# as no range reaches it; a line's box is taller than its font, whose em box is what counts.
CAPTIONS = """
const measure = document.createElement("canvas").getContext("2d");
const window_ = document.querySelector(arguments[0]);
const client = window_.querySelector(".tv-client");
const scale = client.getBoundingClientRect().width / parseFloat(client.style.width);
const zoom = (e) => (e.currentCSSZoom || 1) / (window_.currentCSSZoom || 1);
return [...window_.querySelectorAll(".tv-c:not(.tv-picture), .tv-title")]
    .filter((c) => getComputedStyle(c).display !== "none").map((c) => {
  const holder = c.matches(".tv-group") ? c.querySelector(".tv-legend")
      : c.matches(".tv-combo, .tv-edit") ? c : c.querySelector("span") || c;
  const style = getComputedStyle(holder);
  const drawn = parseFloat(style.fontSize) * zoom(holder) * scale;
  const box = c.getBoundingClientRect();
  if (c.matches(".tv-combo, .tv-edit")) {
    const text = c.matches(".tv-combo") ? c.selectedOptions[0].text : c.value;
    measure.font = style.font;
    const room = c.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const out = Math.max(0, measure.measureText(text).width - room,
                         parseFloat(style.fontSize) - c.clientHeight);
    return [c.dataset.name, text, out * zoom(c), drawn];
  }
  const range = document.createRange();
  range.selectNodeContents(holder);
  let out = 0;
  for (const r of range.getClientRects()) {
    if (r.width === 0) continue;
    const middle = (r.top + r.bottom) / 2;
    out = Math.max(out, box.left - r.left, r.right - box.right, box.top - (middle - drawn / 2),
                   middle + drawn / 2 - box.bottom);
  }
  return [c.dataset.name || "caption bar", range.toString(), out / scale, drawn];
});"""


# A minimum font size of 24 pixels, for the page's language, as each engine's profile takes it.
FONT_MINIMUM_PREFS = {"chromium": {"webkit.webprefs.minimum_font_size": 24},
                      "firefox": {"font.minimum-size.zh-CN": 24}}

# The size a font of one pixel is drawn at, from the widths of a line at it and at 100 pixels:
# Firefox's computed style tells the size asked for.
DRAWN_AT_ONE_PIXEL = """
const width = (size) => {
  const probe = document.createElement("span");
  probe.style.cssText = `font-size: ${size}px; position: absolute; white-space: nowrap`;
  probe.textContent = "MMMMMMMMMM";
  document.body.appendChild(probe);
  const width = probe.getBoundingClientRect().width;
  probe.remove();
  return width;
};
return Math.round(width(1) / width(100) * 100);"""


class FontMinimum(unittest.TestCase):
    """A browser that draws no text smaller than 24 pixels: the windows grow until their
    smallest caption is that large, and no caption is cut further than at the designed size
    (where a full-width colon's blank half may stand out of its label), the page scrolling where
    it must."""

    def captions(self, b):
        """The main window's captions and About's, by window and control."""
        captions = {}
        for window, selector in (("main", MAIN_SELECTOR), ("about", ABOUT_SELECTOR)):
            if window == "about":
                b.js("arguments[0].click()", b.control("按钮1"))
                b.wait_for(lambda: b.js(f"return !!document.querySelector('{ABOUT_SELECTOR}')"),
                           "About")
            settled(b)
            b.screenshot(os.path.join(SHOTS, f"font-minimum-{window}.png"))
            captions[window] = {name: (text, out, drawn)
                                for name, text, out, drawn in b.js(CAPTIONS, selector)
                                if text.strip()}
        return captions

    def test_every_caption_whole_at_a_minimum_of_24(self):
        designed = Browser(server, ENGINE)
        self.addCleanup(designed.close)
        designed.open()
        reference = self.captions(designed)
        b = Browser(server, ENGINE, prefs=FONT_MINIMUM_PREFS[ENGINE])
        self.addCleanup(b.close)
        b.open()
        self.assertEqual(b.js(DRAWN_AT_ONE_PIXEL), 24, "the setting did not take")
        captions = self.captions(b)
        self.assertEqual({name: captions["main"].get(name, ("",))[0] for name in self.NAMED},
                         self.NAMED)
        for window, controls in captions.items():
            # The question board's labels show with a question of their kind, drawn at random.
            for name in controls.keys() & reference[window].keys():
                text, out, drawn = controls[name]
                with self.subTest(window=window, control=name, text=text):
                    self.assertLessEqual(out, reference[window][name][1] + 0.5, "cut")
                    self.assertGreaterEqual(drawn, 23.5)

    # The captions a minimum of 24 cut when the windows were only scaled.
    NAMED = {"标签2": "范围", "标签6": "提示：按回车或点判断", "按钮2": "换种水果"}


if __name__ == "__main__":
    SITE, SHOTS, ENGINE = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(SHOTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
