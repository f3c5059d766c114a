# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real browser through WebDriver against the built site, served on 127.0.0.1: Chromium
(chromedriver), WebKitGTK (WebKitWebDriver and its MiniBrowser, on the X display in $DISPLAY)
or Firefox ESR (its own Marionette server, spoken to in place of a WebDriver server)."""

import functools
import http.server
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

import urllib3
from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.remote_connection import RemoteConnection
from selenium.webdriver.webkitgtk.service import Service as WebKitService

MAKER_HOST = "tavrin.example.org"
ENGINES = ("chromium", "webkit", "firefox")
MINIBROWSER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "minibrowser.sh")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extra_headers = {}
    reports = None

    def do_POST(self):
        # A browser's report of what a Content-Security-Policy refused, kept for the test.
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.reports is None or not self.path.startswith("/csp-report"):
            self.send_error(405)
            return
        self.reports.append(body.decode(errors="replace"))
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def parse_request(self):
        # As the proxy of WebKit and Firefox the server is asked for whole addresses; the
        # maker's host gets the site, as Chromium's host mapping gives it.
        if not super().parse_request():
            return False
        if self.path.startswith("http://"):
            self.path = urllib.parse.urlsplit(self.path)._replace(scheme="", netloc="").geturl() or "/"
        return True


class SiteServer:
    """Serves the site folder on a free port of 127.0.0.1 from a thread; `types` maps file
    endings to the media types sent instead of the usual ones, `headers` are sent with every
    response. What browsers post to /csp-report lands in `reports`."""

    def __init__(self, folder, types=None, headers=None):
        self.reports = []
        handler_class = type("SiteHandler", (QuietHandler,), {
            "extensions_map": {**QuietHandler.extensions_map, **(types or {})},
            "extra_headers": headers or {}, "reports": self.reports})
        handler = functools.partial(handler_class, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.port = self.httpd.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


# Marionette names the WebDriver commands itself and takes their parameters as WebDriver
# does, but for the few that _marionette_parameters adapts.
MARIONETTE_COMMANDS = {
    Command.NEW_SESSION: "WebDriver:NewSession",
    Command.QUIT: "Marionette:Quit",
    Command.GET: "WebDriver:Navigate",
    Command.GET_CURRENT_URL: "WebDriver:GetCurrentURL",
    Command.GET_TITLE: "WebDriver:GetTitle",
    Command.REFRESH: "WebDriver:Refresh",
    Command.W3C_EXECUTE_SCRIPT: "WebDriver:ExecuteScript",
    Command.W3C_EXECUTE_SCRIPT_ASYNC: "WebDriver:ExecuteAsyncScript",
    Command.FIND_ELEMENT: "WebDriver:FindElement",
    Command.FIND_ELEMENTS: "WebDriver:FindElements",
    Command.FIND_CHILD_ELEMENT: "WebDriver:FindElement",
    Command.FIND_CHILD_ELEMENTS: "WebDriver:FindElements",
    Command.W3C_GET_ACTIVE_ELEMENT: "WebDriver:GetActiveElement",
    Command.CLICK_ELEMENT: "WebDriver:ElementClick",
    Command.GET_ELEMENT_TEXT: "WebDriver:GetElementText",
    Command.GET_ELEMENT_TAG_NAME: "WebDriver:GetElementTagName",
    Command.GET_ELEMENT_RECT: "WebDriver:GetElementRect",
    Command.GET_ELEMENT_ATTRIBUTE: "WebDriver:GetElementAttribute",
    Command.GET_ELEMENT_PROPERTY: "WebDriver:GetElementProperty",
    Command.IS_ELEMENT_SELECTED: "WebDriver:IsElementSelected",
    Command.IS_ELEMENT_ENABLED: "WebDriver:IsElementEnabled",
    Command.W3C_ACTIONS: "WebDriver:PerformActions",
    Command.W3C_CLEAR_ACTIONS: "WebDriver:ReleaseActions",
    Command.SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.ELEMENT_SCREENSHOT: "WebDriver:TakeScreenshot",
    Command.W3C_GET_CURRENT_WINDOW_HANDLE: "WebDriver:GetWindowHandle",
    Command.W3C_GET_WINDOW_HANDLES: "WebDriver:GetWindowHandles",
    Command.SWITCH_TO_WINDOW: "WebDriver:SwitchToWindow",
    Command.CLOSE: "WebDriver:CloseWindow",
    Command.GET_WINDOW_RECT: "WebDriver:GetWindowRect",
    Command.SET_WINDOW_RECT: "WebDriver:SetWindowRect",
    Command.SET_TIMEOUTS: "WebDriver:SetTimeouts",
}


def _marionette_parameters(command, params):
    params = {k: v for k, v in params.items() if k != "sessionId"}
    if command == Command.NEW_SESSION:
        return params["capabilities"]["alwaysMatch"]
    if command in (Command.FIND_CHILD_ELEMENT, Command.FIND_CHILD_ELEMENTS):
        params["element"] = params.pop("id")
    if command in (Command.SCREENSHOT, Command.ELEMENT_SCREENSHOT):
        params["full"] = False  # the viewport, or the element, as WebDriver takes it
    if command == Command.QUIT:
        return {"flags": ["eForceQuit"]}
    return params


class MarionetteConnection(RemoteConnection):
    """Selenium's commands sent to Firefox's Marionette server over its socket: packets of
    `length:json`, a command as [0, id, name, parameters], its answer as [1, id, error, body]."""

    def __init__(self, port):
        self._socket = socket.create_connection(("127.0.0.1", port), timeout=120)
        self._stream = self._socket.makefile("rb")
        self._next_id = 0
        self._read()  # the server's greeting

    def _read(self):
        length = b""
        while not length.endswith(b":"):
            byte = self._stream.read(1)
            if not byte:
                raise WebDriverException("Marionette closed the connection")
            length += byte
        return json.loads(self._stream.read(int(length[:-1])))

    def execute(self, command, params):
        name = MARIONETTE_COMMANDS.get(command)
        if name is None:
            raise WebDriverException(f"no Marionette command for selenium's {command}")
        self._next_id += 1
        packet = json.dumps([0, self._next_id, name, _marionette_parameters(command, params)])
        data = packet.encode()
        self._socket.sendall(str(len(data)).encode() + b":" + data)
        while True:
            kind, message_id, error, body = self._read()
            if kind == 1 and message_id == self._next_id:
                break
        if error:
            return {"status": 500, "value": json.dumps({"value": error})}
        # Some commands answer with their result itself rather than within "value".
        if not isinstance(body, dict) or "value" not in body:
            body = {"value": body}
        return body

    def close(self):
        self._stream.close()
        self._socket.close()


class WebKitConnection(RemoteConnection):
    """WebKitWebDriver's commands, none waiting longer than a minute, so that a browser that
    stops answering fails the test rather than hangs it."""

    _timeout = 60


class Browser:
    """One browser of `engine` with a fresh profile, its viewport `width` × `height` CSS
    pixels. The maker's host reaches the test server, so that the tab the banner opens loads.
    Device pixels per pixel other than 1 and a phone's touch are set through Chromium's
    DevTools, which the other engines' drivers do not offer."""

    def __init__(self, server, engine="chromium", width=604, height=488, ratio=1, mobile=False,
                 page_load="normal", prefs=None):
        """page_load: the WebDriver page load strategy; "none" returns from a visit at once,
        before the page's load event. prefs: the browser's preferences by their dotted names,
        written into the fresh profile before it starts (Chromium and Firefox)."""
        if engine not in ENGINES:
            raise ValueError(f"unknown engine {engine!r}; one of {', '.join(ENGINES)}")
        if engine != "chromium" and (ratio != 1 or mobile):
            raise ValueError(f"{engine}: device metrics and touch emulation are Chromium's DevTools calls")
        self.engine = engine
        self.server = server
        self.profile = tempfile.mkdtemp(prefix=f"tavrin-{engine}-")
        self.log = os.path.join(self.profile, "browser.log")
        self.log_read = 0
        self.process = None
        self.service = None
        self.driver = None
        self.page_load = page_load
        self.prefs = prefs or {}
        if self.prefs and engine == "webkit":
            raise ValueError("webkit: MiniBrowser takes no preferences from a profile")
        try:
            getattr(self, f"_start_{engine}")(width, height, ratio, mobile)
        except BaseException:
            self.close()
            raise

    def _start_chromium(self, width, height, ratio, mobile):
        options = webdriver.ChromeOptions()
        options.page_load_strategy = self.page_load
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", f"--user-data-dir={self.profile}",
                         f"--host-resolver-rules=MAP {MAKER_HOST} 127.0.0.1:{self.server.port}"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if self.prefs:
            # Chromium reads them from the profile's Preferences, nested by their names' parts.
            nested = {}
            for name, value in self.prefs.items():
                *path, last = name.split(".")
                level = nested
                for part in path:
                    level = level.setdefault(part, {})
                level[last] = value
            os.makedirs(os.path.join(self.profile, "Default"), exist_ok=True)
            with open(os.path.join(self.profile, "Default", "Preferences"), "w") as file:
                json.dump(nested, file)
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.set_screen(width, height, ratio, mobile)
        if mobile:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 5})

    def _proxy(self):
        """Every address but this machine's own goes to the test server: the maker's host, and
        whatever else the browser would ask for on its own."""
        through = f"127.0.0.1:{self.server.port}"
        return {"proxyType": "manual", "httpProxy": through, "sslProxy": through,
                "noProxy": ["127.0.0.1", "localhost"]}

    def _start_webkit(self, width, height, ratio, mobile):
        if not os.environ.get("DISPLAY"):
            raise RuntimeError("WebKitGTK needs an X display in $DISPLAY (tests/web/on_display.sh)")
        options = webdriver.WebKitGTKOptions()
        options.page_load_strategy = self.page_load
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        options.add_argument("--enable-write-console-messages-to-stdout=true")
        options.set_capability("proxy", self._proxy())
        # A home of its own, empty: MiniBrowser keeps data there even in automation mode, and
        # MiniBrowsers started one after another on one home soon stopped starting at all.
        home = os.path.join(self.profile, "home")
        environment = {**os.environ, "HOME": home, "XDG_CACHE_HOME": os.path.join(home, "cache"),
                       "XDG_DATA_HOME": os.path.join(home, "data"),
                       "XDG_CONFIG_HOME": os.path.join(home, "config")}
        # minibrowser.sh ends the driver when MiniBrowser crashes as it starts; another try
        # starts both afresh. Each try that fails says so.
        for attempt in range(1, 6):
            self.service = WebKitService("/usr/bin/WebKitWebDriver", log_path=self.log,
                                         env=environment)
            self.service.start()
            try:
                self.driver = webdriver.Remote(
                    command_executor=WebKitConnection(self.service.service_url), options=options)
                break
            except (WebDriverException, urllib3.exceptions.HTTPError, OSError) as fault:
                self._stop_service()
                print(f"webkit: no session on try {attempt}: {type(fault).__name__}; log: "
                      f"{self.console()[-3:]}", file=sys.stderr, flush=True)
        else:
            raise RuntimeError("webkit: no session in five tries")
        self._fit_window(width, height)

    def _stop_service(self):
        """Ends the driver, also one whose browser died and took its shutdown call with it."""
        try:
            self.service.stop()
        except OSError:
            process = getattr(self.service, "process", None)
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        self.service = None

    def _start_firefox(self, width, height, ratio, mobile):
        # Marionette on a free port it writes into the profile; the page's console to the log.
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            prefs.write('user_pref("marionette.port", 0);\n'
                        'user_pref("devtools.console.stdout.content", true);\n')
            for name, value in self.prefs.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                ["/usr/bin/firefox-esr", "--headless", "--marionette", "--no-remote",
                 "--profile", self.profile, "about:blank"],
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        port_file = os.path.join(self.profile, "MarionetteActivePort")
        deadline = time.monotonic() + 60
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"Firefox started no Marionette server; log: {self.console()}")
            time.sleep(0.05)
        connection = MarionetteConnection(int(open(port_file).read()))
        options = webdriver.FirefoxOptions()
        options.page_load_strategy = self.page_load
        options.set_capability("proxy", self._proxy())
        self.driver = webdriver.Remote(command_executor=connection, options=options)
        self._fit_window(width, height)

    def _fit_window(self, width, height):
        """Sizes the window so that its viewport is width × height, whatever the browser's own
        bars take. A window without a window manager takes its new size a moment later, and on
        a busy machine a request is now and then lost: asked again until the viewport agrees."""
        deadline = time.monotonic() + 10
        while True:
            inner = self.js("return [innerWidth, innerHeight]")
            if inner == [width, height]:
                return
            if time.monotonic() > deadline:
                raise RuntimeError(f"{self.engine}: the viewport stays {inner}, not {[width, height]}")
            outer = self.driver.get_window_rect()
            self.driver.set_window_rect(width=outer["width"] + width - inner[0],
                                        height=outer["height"] + height - inner[1])
            time.sleep(0.2)

    def close(self):
        if self.driver is not None:
            try:
                self.driver.quit()
            except (WebDriverException, OSError, urllib3.exceptions.HTTPError):
                pass
        if self.service is not None:
            self._stop_service()
        if self.process is not None:
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def set_screen(self, width, height, ratio, mobile):
        """Chromium's alone: the viewport, device pixels per pixel and whether it is a phone's
        or a tablet's, from now on."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})

    # The page.
    def open(self):
        self.driver.get(self.server.url)

        def asked():
            try:
                return self.question() is not None
            except WebDriverException:
                # Without a page load waited for, the script may meet the page going away.
                if self.page_load != "none":
                    raise
                return False

        self.wait_for(asked, "a first question")

    def wait_for(self, condition, what, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"no {what} within {timeout} s; console: {self.console()}")

    def console(self):
        """What the page logged since the last call: Chromium's browser log; the lines of the
        browser's own output for the others, which write the page's console there."""
        if self.engine == "chromium":
            return [entry["message"] for entry in self.driver.get_log("browser")]
        try:
            with open(self.log, "rb") as log:
                log.seek(self.log_read)
                text = log.read()
        except OSError:
            return []
        self.log_read += len(text)
        return text.decode(errors="replace").splitlines()[-40:]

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

    def shot(self):
        """The viewport as an RGB picture, one pixel per device pixel."""
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def pixel(self, x, y):
        """The colour at CSS pixel (x, y) of the viewport."""
        shot = self.shot()
        ratio = shot.width / self.js("return innerWidth")
        return shot.getpixel((int(x * ratio), int(y * ratio)))

    def screenshot(self, path):
        self.driver.save_screenshot(path)
