# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real Chromium through WebDriver against the built site, served on 127.0.0.1."""

import functools
import http.server
import io
import shutil
import tempfile
import threading
import time

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

MAKER_HOST = "tavrin.example.org"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extra_headers = {}

    def log_message(self, *args):
        pass

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()


class SiteServer:
    """Serves the site folder on a free port of 127.0.0.1 from a thread; `types` maps file
    endings to the media types sent instead of the usual ones, `headers` are sent with every
    response."""

    def __init__(self, folder, types=None, headers=None):
        handler_class = QuietHandler
        if types or headers:
            handler_class = type("SiteHandler", (QuietHandler,), {
                "extensions_map": {**QuietHandler.extensions_map, **(types or {})},
                "extra_headers": headers or {}})
        handler = functools.partial(handler_class, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One Chromium with a fresh profile. The maker's host resolves to the test server, so
    that the tab the banner opens loads."""

    def __init__(self, server, width=604, height=488, ratio=1, mobile=False):
        self.profile = tempfile.mkdtemp(prefix="tavrin-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", f"--user-data-dir={self.profile}",
                         f"--host-resolver-rules=MAP {MAKER_HOST} 127.0.0.1:{server.port}"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})
        if mobile:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 5})
        self.server = server

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    # The page.
    def open(self):
        self.driver.get(self.server.url)
        self.wait_for(lambda: self.question() is not None, "a first question")

    def wait_for(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"no {what} within {timeout} s; console: {self.console()}")

    def console(self):
        return [entry["message"] for entry in self.driver.get_log("browser")]

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def control(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'[data-name="{name}"]')

    def text(self, name):
        return self.js("return arguments[0].textContent", self.control(name))

    def focused_name(self):
        return self.js("return document.activeElement && document.activeElement.dataset.name")

    def question(self):
        """(mode, a, b) read off the page: the copies on screen and the brace."""
        return self.js("""
            const shown = (e) => e && getComputedStyle(e).display !== "none";
            const count = (t) => [...document.querySelectorAll(`[data-name^="${t}#"]`)]
                .filter(shown).length;
            const a = count("图片框_数1图1"), b = count("图片框_数1图2");
            if (!a || !b) return null;
            return [shown(document.querySelector('[data-name="图片框_大括号"]')) ? 1 : 0, a, b];
        """)

    def answer(self):
        mode, a, b = self.question()
        return a if mode else a + b

    def mark_shown(self):
        return self.js("""const img = document.querySelector('[data-name="图片框_正误"] img');
                          return img.style.display !== "none" && !!img.getAttribute("src");""")

    def notice(self, name):
        """What the program last told screen readers over the control, "" when withdrawn."""
        return self.js("""const c = document.querySelector(`[data-name="${arguments[0]}"]`);
                          const notice = c.closest(".tv-window")
                              .querySelector(`[data-notice-for="${c.dataset.c}"]`);
                          return notice ? notice.textContent : "";""", name)

    def pixel(self, x, y):
        """The colour at CSS pixel (x, y) of the viewport."""
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        ratio = shot.width / self.js("return innerWidth")
        return shot.getpixel((int(x * ratio), int(y * ratio)))

    def screenshot(self, path):
        self.driver.save_screenshot(path)
