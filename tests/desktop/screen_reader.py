#!/usr/bin/python3
"""What a screen reader learns of the running program over AT-SPI.

Walks the accessible tree of the program (started by screen_reader.sh): the main window is a
frame, the answer box's description holds the question, the fruit pictures have names; gives a
wrong answer through the accessibility interfaces alone and waits for the mark to be announced
as an alert; opens the About window and finds it as a dialog.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

FRUITS = {"玉米", "香蕉", "胡萝卜", "黄瓜"}
failures = []


def check(condition, message):
    print(("ok: " if condition else "FAIL: ") + message, flush=True)
    if not condition:
        failures.append(message)


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find_program(name, patience=30):
    deadline = time.time() + patience
    while time.time() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        time.sleep(0.5)
    return None


def windows(app):
    return [app.get_child_at_index(i) for i in range(app.get_child_count())]


def main():
    app = find_program(sys.argv[1])
    check(app is not None, "the program is on the accessibility bus")
    if app is None:
        return 1

    frames = [w for w in windows(app) if w.get_role() == Atspi.Role.FRAME]
    check([w.get_name() for w in frames] == ["TavrinV2.0"], "the main window is a frame named TavrinV2.0")
    main_window = frames[0] if frames else windows(app)[0]
    nodes = list(walk(main_window))

    answer = next((n for n in nodes if n.get_role() == Atspi.Role.TEXT and n.get_description()), None)
    question = answer.get_description() if answer else ""
    print("answer box description:", question)
    check("第二组" in question and ("一共几个" in question or "是几" in question),
          "the answer box's description holds the question")

    named = [(n.get_name(), n.get_role_name()) for n in nodes
             if (n.get_name() or "").replace("被划掉的", "") in FRUITS]
    print("fruit pictures:", " ".join(f"{name} ({role})" for name, role in named))
    check(len(named) >= 2 and all(role == "image" for _, role in named),
          "the fruit pictures are images with names")

    announcements = []

    def on_event(event):
        source = event.source
        if event.detail1 == 1 and source is not None and source.get_role() == Atspi.Role.ALERT:
            announcements.append(source.get_name())

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:state-changed:showing")

    # A wrong answer, typed and judged through the accessibility interfaces.
    Atspi.EditableText.set_text_contents(answer, "99")
    judge = next(n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == "判断")
    Atspi.Action.do_action(judge, 0)

    loop = GLib.MainLoop()
    GLib.timeout_add(4000, loop.quit)
    GLib.timeout_add(100, lambda: (loop.quit() if announcements else True))
    loop.run()
    print("announced:", announcements)
    check(any("错" in text for text in announcements), "the wrong mark is announced as an alert")

    # The About window is modal: its button answers only once it is closed, so press it from
    # a process of its own and look for the dialog meanwhile.
    presser = subprocess.Popen([sys.executable, __file__, "--press", sys.argv[1], "关于"])
    dialog = None
    deadline = time.time() + 15
    while dialog is None and time.time() < deadline:
        time.sleep(0.5)
        dialog = next((w for w in windows(app) if w.get_role() == Atspi.Role.DIALOG), None)
    check(dialog is not None and dialog.get_name() == "关于", "the About window is a dialog named 关于")
    presser.kill()
    return 1 if failures else 0


def press(program, name):
    app = find_program(program)
    for node in walk(app.get_child_at_index(0)):
        if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == name:
            Atspi.Action.do_action(node, 0)
            return 0
    return 1


if __name__ == "__main__":
    if sys.argv[1] == "--press":
        sys.exit(press(sys.argv[2], sys.argv[3]))
    sys.exit(main())
