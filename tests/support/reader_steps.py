# SPDX-FileCopyrightText: 2026 The Tavrin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader says as a blind child plays the drill with keys alone: one table of
steps, the same for the desktop program and the web build, with the program's own words that
must be heard after each step, in that order and each once (a control's name, a word or two,
may also stand in its description, and is not counted). The reader's own words (its role
names, "Focus mode", the keys it echoes) follow its language and are not the program's to
choose: the table holds none of them.

An expected item is a text, or one of the names below that stand for texts known only as the
drill goes: QUESTION the question now asked, NEXT "下一题。" and the next question. A step's
keys may be a function of the answer to the question asked, which the driver works out from
what was said."""

from window_names import main_window_names

QUESTION = "QUESTION"  # the current question, as said
NEW_QUESTION = "NEW_QUESTION"  # a question other than the last one, as said
NEXT = "NEXT"  # "下一题。" and a new question

ABOUT_TEXT = ("本程序完全免费，自动出题进行20以内的口算练习，学生看题，“得数”填入输入框中后直接按回车键"
              "或是点击判断按钮，正确的进入下一题，能对出题范围进行修改。"
              "欢迎到我的网站 tavrin.example.org 走一走。")


def wrong(answer):
    return str(answer + 1)


def right(answer):
    return str(answer)


class Step:
    """`keys`: what is pressed, as xdotool names keys, in order; a ("type", f) entry types
    f(answer). `expected`: what the program must have the reader say, in order, each once.
    `unheard`: texts that must not be said in the step (after `unheard_after`, the index of an
    expected item, where given), but within a question said. `names`: expected items that the reader may also say in
    words of its own, such as the window's name in the page's title, and that are not
    counted."""

    def __init__(self, name, keys, expected, unheard=(), unheard_after=None, names=()):
        self.name = name
        self.keys = keys
        self.expected = expected
        self.names = names
        self.unheard = unheard
        self.unheard_after = unheard_after


STEPS = [
    # At start: the window, the answer box and the question, and nothing of the window read
    # aloud, as a reader does with a page that has loaded without a focus: no picture's,
    # control's or caption's name at all, before the box or after it, but in the question.
    # (When the browser tells a reader that the page has loaded races with the first focus on
    # a busy machine: the reader may then say that the page loads, or the box, once more; the
    # question is said once.)
    Step("start", [], ["TavrinV2.0", "得数", QUESTION], unheard=main_window_names(),
         names=["TavrinV2.0"]),
    # The judgement every time, the same one twice in a row and for an empty box too.
    Step("a wrong answer", [("type", wrong), "Return"], ["错了，再试一次"]),
    Step("the same wrong answer again", [("type", wrong), "Return"], ["错了，再试一次"]),
    Step("Enter on the empty box", ["Return"], ["错了，再试一次"]),
    # The counters with their labels, on the key the README names.
    Step("F2 in the answer box", ["F2"], ["总题数 0，错次数 3"]),
    # A right answer: the judgement, then the next question once.
    Step("a right answer", [("type", right), "Return"], ["对了，真棒！", NEXT]),
    # The list is named as on screen and says its item.
    Step("Tab to the judge button", ["Tab"], ["判断"]),
    Step("Tab to the range list", ["Tab"], ["范围", "1～5分"]),
    # Down on the closed list picks the next range and the focus goes back to the box: the
    # new range is said.
    Step("Down on the list", ["Down"], ["得数", QUESTION, "范围 1～6分"]),
    Step("back to the list", ["Tab", "Tab"], ["判断", "范围", "1～6分"]),
    Step("Tab to the fruit button", ["Tab"], ["换种水果"]),
    Step("the fruit button", ["space"], ["得数", QUESTION, "下一题起换一种水果"]),
    Step("Tab to the reset button", ["Tab", "Tab", "Tab", "Tab"], ["判断", "范围", "换种水果", "归零"]),
    Step("the reset button", ["space"], ["得数", QUESTION, "总题数和错次数都已清空"]),
    Step("F2 after the reset", ["F2"], ["总题数 0，错次数 0"]),
    # A right answer by the judge button: the focus comes back to the box with the next
    # question, said once.
    Step("a right answer typed", [("type", right)], []),
    Step("Tab to the judge button with it", ["Tab"], ["判断"]),
    Step("the judge button", ["space"], ["对了，真棒！", "得数", NEW_QUESTION], unheard=["下一题。"]),
    # The About window: a dialog, its whole text with the address, not the slogan. Its name
    # is the button's, just said: a reader may leave it out as the dialog opens.
    Step("Tab to the About button", ["Tab", "Tab", "Tab", "Tab", "Tab"],
         ["判断", "范围", "换种水果", "归零", "关于"]),
    Step("the About button", ["space"], [ABOUT_TEXT], unheard=["优惠多多"]),
    # Escape: back in the box with the question, which has not changed, and typing works.
    Step("Escape in About", ["Escape"], ["得数", QUESTION], unheard=["下一题"]),
    Step("a right answer after About", [("type", right), "Return"], ["对了，真棒！", NEXT]),
]

# The web page's start as the whole drill in a browser holds it. On a busy machine Orca may still
# read the page's window aloud before the box (`screen_reader.py web SITE --starts 20` holds every
# start to the first step above, and counts how many pass); until the page's start is mended,
# the whole drill's start rejects only the first group's name, which a read-through of the window
# says for a sum question, so that the rest of the drill is heard out.
WEB_DRILL_START = Step("start", [], ["TavrinV2.0", "得数", QUESTION], unheard=["第一组："],
                       names=["TavrinV2.0"])
