# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind child's drill as a real screen reader speaks it: Orca with speech on and no
synthesizer (orca_session.py), the program driven by keys alone on a virtual X display, and
after each step of reader_steps.py what Orca said checked against the program's words the
step expects, in order and each once. The answers come from the questions as they were said.

    screen_reader.py desktop PROGRAM      the desktop program
    screen_reader.py web SITE_FOLDER      the web build in Chromium, not headless, served on
                                          127.0.0.1
    ... --starts N                        only the first step, N times in a row, each on a
                                          new display and session, none tried again

Prints what Orca said, step by step. Exits 77 where a tool it needs is not installed."""

import json
import os
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import orca_session  # noqa: E402
from orca_session import Failure, OrcaSession  # noqa: E402
from reader_steps import NEW_QUESTION, NEXT, QUESTION, STEPS, WEB_DRILL_START  # noqa: E402

# A question as the drill says it, to its last "？": "一共几个？" or "“？”是几？".
QUESTION_PATTERN = re.compile(r"(?:加法题|拆分题)：.*?(?:一共几个？|“？”是几？)")
CHROMIUM = "/usr/bin/chromium"
# The exit code of a run that went wrong before the first step was over.
START_FAILED = 3
# A control's name, a word or two, may stand in its own description as well: only longer
# texts are counted.
SHORT = 4
# The option of one start of a --starts run.
START_ONLY = "--start-only"


def answer_to(question):
    """What the question asks for: the sum, or the covered group's size."""
    match = re.search(r"第一组(\d+)个.*第二组(\d+)个", question)
    if match:
        return int(match.group(1)) + int(match.group(2))
    match = re.search(r"第二组(\d+)个.*一共(\d+)个", question)
    if match:
        return int(match.group(2)) - int(match.group(1))
    raise Failure(f"no question in {question!r}")


def question_in(line):
    match = QUESTION_PATTERN.search(line)
    return match.group(0) if match else None


def without_questions(line):
    """The line less the questions said in it, whose fruits and groups are the drill's words,
    not the window's."""
    return QUESTION_PATTERN.sub("", line)


class Drill:
    def __init__(self, orca):
        self.orca = orca
        self.question = None
        self.transcript = []
        self.started = False  # the first step is over

    def match(self, step, lines):
        """The step's expected items as texts and the line each is said in, found in order
        (two items may share a line); None while one is missing."""
        at = 0
        texts = []
        places = []
        for item in step.expected:
            if item == QUESTION and self.question is not None:
                wanted = lambda line: self.question in line  # noqa: E731
            elif item == QUESTION or item == NEW_QUESTION:
                wanted = question_in
            elif item == NEXT:
                wanted = lambda line: "下一题。" in line and question_in(line)  # noqa: E731
            else:
                wanted = lambda line, text=item: text in line  # noqa: E731
            while at < len(lines) and not wanted(lines[at]):
                at += 1
            if at == len(lines):
                return None
            if item == NEXT:
                text = "下一题。" + question_in(lines[at])
            elif item in (QUESTION, NEW_QUESTION):
                text = question_in(lines[at])
            else:
                text = item
            texts.append(text)
            places.append(at)
        return texts, places

    def run(self, step):
        before = len(self.orca.said())
        answer = answer_to(self.question) if self.question else None
        for index, key in enumerate(step.keys):
            # A child waits for each key to be answered; a reader drops what a focus it has
            # not yet told of would say once the next one comes.
            if index > 0:
                self.orca.quiet(0.8)
            if isinstance(key, tuple):
                self.orca.type(key[1](answer))
            else:
                self.orca.key(key)
        deadline = time.monotonic() + 60
        found = None
        while found is None and time.monotonic() < deadline:
            found = self.match(step, self.orca.said()[before:])
            if found is None:
                time.sleep(0.2)
        # Whatever else the step has the reader say, doubled items among it.
        self.orca.quiet(2.0)
        lines = self.orca.said()[before:]
        self.transcript.append((step.name, lines))
        print(f"== {step.name}", flush=True)
        for line in lines:
            print(f"   {line}", flush=True)
        if found is None:
            raise Failure(f"{step.name}: expected {step.expected} in order")
        texts, places = found
        for text in texts:
            if len(text) <= SHORT or text in step.names:
                continue
            said = sum(text in line for line in lines)
            if said != 1:
                raise Failure(f"{step.name}: {text!r} said {said} times")
        start = places[step.unheard_after] + 1 if step.unheard_after is not None else 0
        for line in lines[start:]:
            heard = [text for text in step.unheard if text in without_questions(line)]
            if heard:
                raise Failure(f"{step.name}: {heard[0]!r} was said, in {line!r}")
        # The question asked from now on.
        for item, text in zip(step.expected, texts):
            if item in (QUESTION, NEXT, NEW_QUESTION):
                self.question = question_in(text)


def start_desktop(orca, program):
    return orca.spawn([program], "program.log")


def start_web(orca, site):
    sys.path.insert(0, os.path.join(HERE, "..", "web"))
    from browser import SiteServer
    server = SiteServer(site)
    profile = os.path.join(orca.work, "chromium")
    # The switches alone still let it offer a translation now and then, as an alert that
    # takes the window's first moments from the page.
    os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "zh-CN"}},
                  preferences)
    # Not headless: Chromium offers readers its pages on the accessibility bus only from a
    # window of its own. The page's language is the browser's, so that it offers no translation.
    arguments = [CHROMIUM, "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-dev-shm-usage", "--password-store=basic",
                 "--disable-features=Translate,TranslateUI", "--lang=zh-CN", "--accept-lang=zh-CN",
                 "--force-renderer-accessibility", f"--user-data-dir={profile}",
                 "--window-position=0,0", "--window-size=900,700", server.url]
    process = orca.spawn(arguments, "chromium.log",
                         env={**os.environ, "ACCESSIBILITY_ENABLED": "1"})
    return process, server


def starts_in_a_row(mode, target, count):
    """The first step alone, `count` times, each in a session of its own; all must pass."""
    passed = 0
    keep = os.environ.get("TAVRIN_KEEP")
    for number in range(1, count + 1):
        print(f"=== start {number} of {count}", flush=True)
        if keep:
            os.environ["TAVRIN_KEEP"] = os.path.join(keep, f"start-{number}")
        began = time.monotonic()
        code = orca_session.run_in_session([os.path.abspath(__file__), mode, target, START_ONLY])
        if code == orca_session.SKIP:
            return code
        passed += code == 0
        print(f"=== start {number}: {'passed' if code == 0 else 'FAILED'} "
              f"in {time.monotonic() - began:.0f} s", flush=True)
    print(f"{passed} of {count} starts passed", flush=True)
    return 0 if passed == count else 1


def main():
    mode, target = sys.argv[1], sys.argv[2]
    options = sys.argv[3:]
    extra = (CHROMIUM,) if mode == "web" else ()
    missing = orca_session.missing_tools(extra)
    if missing:
        print(f"SKIP: not installed: {', '.join(missing)}")
        return orca_session.SKIP
    if options[:1] == ["--starts"]:
        return starts_in_a_row(mode, target, int(options[1]))
    start_only = options == [START_ONLY]
    if "TAVRIN_WORK" not in os.environ:
        code = orca_session.run_in_session([os.path.abspath(__file__), *sys.argv[1:]])
        if code == START_FAILED:
            # Orca hears of a page's load and of its first focus in an order that a busy machine
            # may turn about; a start that went wrong is tried once more, and says so.
            print("The start went wrong; once more, on a new display and session.", flush=True)
            code = orca_session.run_in_session([os.path.abspath(__file__), *sys.argv[1:]])
        return 1 if code == START_FAILED else code
    server = None
    drill = None
    with OrcaSession() as orca:
        try:
            orca.start()
            if mode == "desktop":
                program = start_desktop(orca, target)
            else:
                program, server = start_web(orca, target)
            drill = Drill(orca)
            steps = STEPS
            if mode == "web" and not start_only:
                steps = [WEB_DRILL_START, *STEPS[1:]]
            for step in steps[:1] if start_only else steps:
                drill.run(step)
                drill.started = True
            if mode == "desktop" and not start_only:
                # Escape closes the main window, and the program ends well.
                orca.key("Escape")
                try:
                    code = program.wait(timeout=10)
                except Exception:
                    raise Failure("the program still runs 10 s after Escape")
                if code != 0:
                    raise Failure(f"the program ended with {code}")
        except Failure as failure:
            print(f"FAIL: {failure}", flush=True)
            return 1 if drill is not None and drill.started else START_FAILED
        finally:
            if server is not None:
                server.close()
    print("PASS", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
