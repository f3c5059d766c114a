# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A real screen reader on a virtual X display of the test's own: Orca in a D-Bus session of its
own, with speech on and no synthesizer (Debian's speech-dispatcher has only its dummy module
here), so that everything Orca would say, live regions included, goes to its debug file. Keys
go to the focused window through the X server, as from a keyboard, so that Orca sees them too.

    with OrcaSession() as orca:   # in a process that run_in_session() started
        orca.start(); ...; orca.key("Tab"); orca.await_said(...)
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOOLS = ("orca", "Xvfb", "xauth", "xdotool", "dbus-run-session", "script", "pgrep")
SKIP = 77


def missing_tools(extra=()):
    return [tool for tool in (*TOOLS, *extra) if shutil.which(tool) is None]


def run_in_session(argv, size="1024x768"):
    """Outside the session: a scratch folder, a private Xvfb and the environment Orca needs;
    then argv again inside `dbus-run-session`, with TAVRIN_WORK set. Returns its exit code."""
    work = tempfile.mkdtemp(prefix="tavrin-reader-")
    xvfb = None
    try:
        for folder in ("home", "runtime", "bin"):
            os.makedirs(os.path.join(work, folder), mode=0o700)
        # The maker's page goes to a stand-in browser that records it.
        opener = os.path.join(work, "bin", "xdg-open")
        with open(opener, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$*\" >>'{work}/opened'\n")
        os.chmod(opener, 0o755)
        authority = os.path.join(work, "Xauthority")
        open(authority, "w").close()
        cookie = os.urandom(16).hex()
        environment = {**os.environ, "XAUTHORITY": authority}
        subprocess.run(["xauth", "-q", "add", ":0", ".", cookie], env=environment, check=True)
        read, write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-auth", authority, "-screen", "0", f"{size}x24",
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            print("FAIL: Xvfb reported no display", flush=True)
            return 1
        display = f":{number}"
        subprocess.run(["xauth", "-q", "add", display, ".", cookie], env=environment, check=True)
        home = os.path.join(work, "home")
        environment.update({
            "DISPLAY": display, "TAVRIN_WORK": work, "HOME": home,
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "PATH": os.path.join(work, "bin") + os.pathsep + os.environ.get("PATH", ""),
            "BROWSER": "true", "ASAN_OPTIONS": "detect_leaks=0", "PYTHONUNBUFFERED": "1",
        })
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE",
                     "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SPEECHD_ADDRESS"):
            environment.pop(name, None)
        return subprocess.run(["dbus-run-session", "--", sys.executable, *argv],
                              env=environment, stdin=subprocess.DEVNULL).returncode
    finally:
        if xvfb is not None:
            xvfb.terminate()
            xvfb.wait()
        keep = os.environ.get("TAVRIN_KEEP")
        if keep:
            # Orca's debug file and the logs, for a look afterwards.
            os.makedirs(keep, exist_ok=True)
            for name in os.listdir(work):
                path = os.path.join(work, name)
                if os.path.isfile(path):
                    shutil.copy2(path, keep)
        shutil.rmtree(work, ignore_errors=True)


class Failure(Exception):
    pass


# A spoken line of Orca's debug file: the text between the quotes, then its voice, or the
# end of the line where it names none (what it reads of a page as it loads).
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?(?:\{|\r?$)", re.DOTALL | re.MULTILINE)


class OrcaSession:
    """Orca, and the processes a test starts beside it, ended on the way out."""

    def __init__(self):
        self.work = os.environ["TAVRIN_WORK"]
        self.log = os.path.join(self.work, "orca.debug")
        self.processes = []
        self.orca = None
        self.heard = 0  # lines already matched by await_said

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()

    def stop(self):
        # Orca may be deep in a call that ignores SIGTERM; it has nothing to save. Orca is ended
        # first, so that script(1), its parent, reaps it: a dead Orca left unreaped still counts
        # as running, and the next Orca would refuse to start.
        if self.orca is not None:
            try:
                os.kill(self.orca, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.orca = None
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []

    def spawn(self, argv, log_name, **options):
        log = open(os.path.join(self.work, log_name), "wb")
        process = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=log,
                                   stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def start(self):
        """Orca, once no other Orca of this user runs (one of another test may still be ending,
        or run beside this one on a machine the test shares), and once it says it has
        started."""
        uid = str(os.getuid())

        def other_orca():
            return subprocess.run(["pgrep", "-u", uid, "-x", "orca"],
                                  stdout=subprocess.DEVNULL).returncode == 0
        self.wait_for(lambda: not other_orca(), "no other Orca of this user", 240)
        # Orca leaves its debug file to Python's buffer, which holds back its last lines for as
        # long as it is idle; written to a terminal it goes out line by line, and script(1)
        # keeps what the terminal shows.
        prefs = os.path.join(self.work, "orca")
        script = self.spawn(["script", "-qfec",
                             f"exec orca --user-prefs '{prefs}' --debug-file=/dev/tty", self.log],
                            "script.log")

        def orca_pid():
            found = subprocess.run(["pgrep", "-P", str(script.pid), "-x", "orca"],
                                   capture_output=True, text=True).stdout.split()
            return int(found[0]) if found else None
        self.orca = self.wait_for(orca_pid, "Orca's process", 60)
        self.wait_for(lambda: "Startup complete" in self.debug_text()
                      or "already running" in self.debug_text(), "Orca's start", 60)
        if "Startup complete" not in self.debug_text():
            raise Failure("Orca did not start: another Orca is running")

    def debug_text(self):
        try:
            with open(self.log, "rb") as log:
                return log.read().decode("utf-8", errors="replace")
        except FileNotFoundError:
            return ""

    def said(self):
        """Every line Orca has spoken so far, without its voice settings."""
        return [match.group(1) for match in SPOKEN.finditer(self.debug_text())]

    @staticmethod
    def wait_for(condition, what, seconds=60):
        deadline = time.monotonic() + seconds
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {seconds} s")
            time.sleep(0.1)

    def quiet(self, seconds=1.5, longest=30):
        """Returns once Orca has said nothing new for `seconds`, and the lines said since the
        last call to `heard_since`."""
        deadline = time.monotonic() + longest
        count = len(self.said())
        calm_since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.said())
            if now != count:
                count = now
                calm_since = time.monotonic()
            elif time.monotonic() - calm_since >= seconds:
                break

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)
