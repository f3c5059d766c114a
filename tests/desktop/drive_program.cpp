// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into the real program (LD_PRELOAD) to use it as a child would under a
// real window system, where no test can reach in from outside: once the
// application object exists it waits for the main window, answers, opens and
// closes the About window and closes the main window, reporting each step on
// stderr as "drive: ..." and any fault as "drive: FAIL ...". With no input
// seat there is no keyboard: the answer is put in as an input method would and
// windows are closed as the compositor asks. TAVRIN_DRIVE=title (with a seat)
// types, presses keys and tries what a user could click in the caption bar;
// given the seat's X display in TAVRIN_SEAT_DISPLAY, it also presses real keys
// there, which reach the program through the compositor: the compositor's own
// maximise and fullscreen on both windows. TAVRIN_DRIVE=list (with that seat) only presses
// keys in the open range list and then on the main window: Return in the answer box and on
// the focused 关于, Escape in About and last on the main window, which closes it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMargins>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#if TAVRIN_X11
#include <xcb/xcb.h>
#endif
#include <functional>

namespace {

constexpr int kPatienceMs = 20000;

void Say(const QString& text) {
  std::fprintf(stderr, "drive: %s\n", qPrintable(text));
  std::fflush(stderr);
}

void Fail(const QString& text) {
  Say(QStringLiteral("FAIL ") + text);
}

// The window the X11 window manager is told `window` belongs over (WM_TRANSIENT_FOR);
// 0 without one, or off X11.
WId TransientFor(const QWidget& window) {
#if TAVRIN_X11
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return 0;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return 0;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                       XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  WId owner = 0;
  if (reply != nullptr && xcb_get_property_value_length(reply) == 4)
    owner = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
  std::free(reply);
  return owner;
#else
  (void)window;
  return 0;
#endif
}

QWidget* WindowTitled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  }
  return nullptr;
}

// Keeps the event loop running until `ready` holds; false after the patience ran out.
bool WaitFor(const std::function<bool()>& ready) {
  return QTest::qWaitFor(ready, kPatienceMs);
}

bool Exposed(QWidget* window) {
  return window != nullptr && window->windowHandle() != nullptr &&
         window->windowHandle()->isExposed();
}

// Runs xdotool on the display of the compositor's seat, whose keyboard and
// pointer the compositor passes on to the program; false without that seat.
bool Seat(const QStringList& arguments) {
  const QString display = qEnvironmentVariable("TAVRIN_SEAT_DISPLAY");
  if (display.isEmpty()) return false;
  QProcess xdotool;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  xdotool.setProcessEnvironment(environment);
  xdotool.start(QStringLiteral("xdotool"), arguments);
  // The program keeps running its events while the keys go out.
  if (!WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }) ||
      xdotool.exitCode() != 0) {
    Fail(QStringLiteral("xdotool %1").arg(arguments.join(' ')));
    return false;
  }
  return true;
}

// Presses and releases keys as the keyboard of the compositor's seat does.
bool SeatKeys(const QStringList& keys) {
  return Seat(QStringList{QStringLiteral("key")} + keys);
}

// The compositor's maximise and fullscreen (weston: Super+Shift+M and
// Super+Shift+F) give the window the size they ask for; the window must take it
// and stay whole, its form at the designed size, then go back. Where the window
// holds the answer box, typing still reaches it meanwhile.
void ResizedByTheCompositor(QWidget& window, const QString& keys, const QString& state,
                            QLineEdit* answer = nullptr) {
  const QSize designed = window.size();
  auto* client = window.findChild<QWidget*>(QStringLiteral("clientArea"));
  const QSize form = client->size();
  if (!SeatKeys({keys})) return;
  if (!WaitFor([&] { return window.size() != designed; })) {
    Fail(QStringLiteral("%1 was never %2").arg(window.windowTitle(), state));
    return;
  }
  if (client->size() != form || !window.rect().contains(client->geometry()))
    Fail(QStringLiteral("the form of %1 changed size when %2").arg(window.windowTitle(), state));
  if (answer != nullptr) {
    const QString before = answer->text();
    if (!SeatKeys({QStringLiteral("8")}) ||
        !WaitFor([&] { return answer->text() == before + QLatin1Char('8'); }) ||
        !SeatKeys({QStringLiteral("BackSpace")}) ||
        !WaitFor([&] { return answer->text() == before; }))
      Fail(QStringLiteral("typing went astray while %1").arg(state));
  }
  Say(QStringLiteral("%1 %2 to %3x%4")
          .arg(window.windowTitle(), state)
          .arg(window.width())
          .arg(window.height()));
  SeatKeys({keys});
  if (!WaitFor([&] { return window.size() == designed; }))
    Fail(QStringLiteral("%1 never came back from %2").arg(window.windowTitle(), state));
}

void ResizedByTheCompositor(QWidget& window, QLineEdit* answer = nullptr) {
  ResizedByTheCompositor(window, QStringLiteral("super+shift+m"), QStringLiteral("maximised"),
                         answer);
  ResizedByTheCompositor(window, QStringLiteral("super+shift+f"), QStringLiteral("fullscreen"),
                         answer);
}

// The range list opened from the seat's keyboard: Escape only closes it, and
// Down, Return only pick the next range; neither judges, counts or closes the
// window. Once it is closed, Return judges again and Escape closes the window,
// which ends the program.
void KeysInTheOpenList(QWidget& main) {
  const QPointer<QWidget> window(&main);
  // The window and its controls go away when a key closes it.
  const QPointer<QComboBox> combo = main.findChild<QComboBox*>(QStringLiteral("组合框_20以内范围"));
  auto* answer = main.findChild<QLineEdit*>(QStringLiteral("编辑框_数和"));
  // A label's name is its caption.
  auto* errors = main.findChild<QWidget*>(QStringLiteral("标签_错题数"));
  auto* solved = main.findChild<QWidget*>(QStringLiteral("标签_出题数量"));
  if (combo == nullptr || answer == nullptr || errors == nullptr || solved == nullptr) {
    Fail(QStringLiteral("the range list, the answer box or a counter is missing"));
    return;
  }
  const auto counters = [&] { return errors->accessibleName() + '/' + solved->accessibleName(); };
  const QString untouched = counters();
  // A compositor grants the list's grab only for the latest press or click:
  // the key is released once the list is open, as a hand would.
  const auto open = [&] {
    if (!WaitFor([&] { return combo->hasFocus(); })) {
      Fail(QStringLiteral("the range list never took the focus"));
      return false;
    }
    if (!Seat({QStringLiteral("keydown"), QStringLiteral("alt+Down")}) ||
        !WaitFor([&] { return combo->view()->isVisible(); })) {
      Fail(QStringLiteral("Alt+Down never opened the range list"));
      return false;
    }
    return Seat({QStringLiteral("keyup"), QStringLiteral("alt+Down")});
  };
  // The key that closed the list has been handled whole by then: what the
  // window would have made of it (a judgement, its closing) has happened.
  const auto closedBy = [&](const QString& key) {
    if (!SeatKeys({key}) || !WaitFor([&] { return combo.isNull() || !combo->view()->isVisible(); }))
      Fail(QStringLiteral("%1 left the range list open").arg(key));
    else if (combo.isNull() || !window->isVisible())
      Fail(QStringLiteral("%1 in the range list closed the window").arg(key));
    else if (counters() != untouched)
      Fail(QStringLiteral("%1 in the range list judged: counters %2, were %3")
               .arg(key, counters(), untouched));
    else
      return true;
    return false;
  };

  // The answer box has the focus; the range list is two tab stops on.
  if (!SeatKeys({QStringLiteral("Tab"), QStringLiteral("Tab")})) return;
  const int range = combo->currentIndex();
  if (!open() || !closedBy(QStringLiteral("Escape"))) return;
  if (combo->currentIndex() != range) Fail(QStringLiteral("Escape changed the range"));
  Say(QStringLiteral("Escape closed the open range list alone"));

  const bool last = range + 1 == combo->count();
  if (!open() || !SeatKeys({last ? QStringLiteral("Up") : QStringLiteral("Down")}) ||
      !closedBy(QStringLiteral("Return")))
    return;
  if (combo->currentIndex() != range + (last ? -1 : 1))
    Fail(QStringLiteral("Return picked range %1, not the highlighted %2")
             .arg(combo->currentIndex())
             .arg(range + (last ? -1 : 1)));
  Say(QStringLiteral("Return in the open range list picked %1 alone").arg(combo->currentText()));

  // Picking a range gives the answer box the focus back; an empty answer is a wrong one.
  if (!WaitFor([&] { return answer->hasFocus(); })) {
    Fail(QStringLiteral("the answer box never took the focus back"));
    return;
  }
  if (!SeatKeys({QStringLiteral("Return")}) || !WaitFor([&] { return counters() != untouched; })) {
    Fail(QStringLiteral("Return in the answer box no longer judges"));
    return;
  }
  Say(QStringLiteral("answered: Return judges again, counters %1").arg(counters()));

  // Return on a focused button presses it: on 关于 it opens About, whose own loop runs inside
  // the key's handling, so About is looked for by a timer; Escape closes it.
  const QPointer<QPushButton> about = main.findChild<QPushButton*>(QStringLiteral("按钮1"));
  if (about == nullptr || !SeatKeys({QStringLiteral("shift+Tab")}) ||
      !WaitFor([&] { return about->hasFocus(); })) {
    Fail(QStringLiteral("Shift+Tab from the answer box never reached 关于"));
    return;
  }
  bool aboutShown = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* shown = WindowTitled(QStringLiteral("关于"));
    if (!Exposed(shown)) return;
    poll.stop();
    aboutShown = true;
    Say(QStringLiteral("Return on 关于 opened About"));
    if (!WaitFor([&] { return shown->isActiveWindow(); }))
      Fail(QStringLiteral("the About window never became active"));
    SeatKeys({QStringLiteral("Escape")});
  });
  poll.start(50);
  if (!SeatKeys({QStringLiteral("Return")}) || !WaitFor([&] {
        return aboutShown && WindowTitled(QStringLiteral("关于")) == nullptr && answer->hasFocus();
      })) {
    poll.stop();
    Fail(QStringLiteral("Return on 关于 never opened About, or Escape never closed it"));
    return;
  }
  Say(QStringLiteral("About closed by Escape, the answer box focused"));
  if (!SeatKeys({QStringLiteral("Escape")}) ||
      !WaitFor([&] { return window.isNull() || !window->isVisible(); })) {
    Fail(QStringLiteral("Escape no longer closes the main window"));
    return;
  }
  Say(QStringLiteral("closed by Escape"));
}

// Clicks where Qt's own caption bar keeps maximise and minimise, and double-clicks
// the title: the window must stay as it is.
void TryTheCaptionBar(QWidget& main) {
  if (main.windowHandle()->frameMargins() != QMargins())
    Fail(QStringLiteral("Qt draws a frame of its own: %1 %2 %3 %4")
             .arg(main.windowHandle()->frameMargins().left())
             .arg(main.windowHandle()->frameMargins().top())
             .arg(main.windowHandle()->frameMargins().right())
             .arg(main.windowHandle()->frameMargins().bottom()));
  auto* bar = main.findChild<QWidget*>(QStringLiteral("titleBar"));
  if (bar == nullptr) {
    Fail(QStringLiteral("no caption bar"));
    return;
  }
  const int y = bar->height() / 2;
  for (const int fromRight : {40, 70, 100}) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - fromRight, y));
  }
  QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, y));
  QTest::qWait(500);
  if (!main.isVisible() || main.windowState() != Qt::WindowNoState)
    Fail(QStringLiteral("the caption bar changed the window's state"));
  Say(QStringLiteral("caption bar: %1 px, nothing changed").arg(bar->height()));
}

void Drive() {
  QWidget* main = nullptr;
  if (!WaitFor([&] { return Exposed(main = WindowTitled(QStringLiteral("TavrinV2.0"))); })) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      Say(QStringLiteral("top-level '%1' visible %2 exposed %3")
              .arg(widget->windowTitle())
              .arg(widget->isVisible())
              .arg(Exposed(widget)));
    }
    Fail(QStringLiteral("the main window never showed"));
    QCoreApplication::exit(3);
    return;
  }
  Say(QStringLiteral("main window shown %1x%2 flags %3")
          .arg(main->width())
          .arg(main->height())
          .arg(static_cast<int>(main->windowHandle()->flags()), 0, 16));
  if (qEnvironmentVariable("TAVRIN_DRIVE") == QLatin1String("list")) {
    if (!WaitFor([&] { return main->isActiveWindow(); }))
      Fail(QStringLiteral("the main window never became active"));
    const QPointer<QWidget> window(main);
    KeysInTheOpenList(*main);
    // A round that stopped short leaves the window open: no need to wait for the timeout.
    if (!window.isNull() && window->isVisible()) QCoreApplication::exit(3);
    return;
  }
  const bool title = qEnvironmentVariable("TAVRIN_DRIVE") == QLatin1String("title");
  if (title) {
    // With a seat the compositor gives the window the keyboard by itself.
    if (!WaitFor([&] { return main->isActiveWindow(); }))
      Fail(QStringLiteral("the main window never became active"));
    TryTheCaptionBar(*main);
    if (!qEnvironmentVariableIsEmpty("TAVRIN_SEAT_DISPLAY")) {
      ResizedByTheCompositor(*main, main->findChild<QLineEdit*>(QStringLiteral("编辑框_数和")));
    }
  }

  auto* answer = main->findChild<QLineEdit*>(QStringLiteral("编辑框_数和"));
  if (answer == nullptr) {
    Fail(QStringLiteral("no answer box"));
  } else {
    if (title) {
      QTest::keyClicks(answer, QStringLiteral("7"));
      QTest::keyClick(answer, Qt::Key_Return);
    } else {
      answer->setText(QStringLiteral("7"));
      QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("按钮_判断")), Qt::LeftButton);
    }
    QTest::qWait(1500);  // the mark shows for a second
    Say(QStringLiteral("answered"));
  }

  auto* about = main->findChild<QPushButton*>(QStringLiteral("按钮1"));
  // The About window runs its own loop inside the click: close it from a timer.
  QTimer::singleShot(0, main, [title] {
    QWidget* window = nullptr;
    if (!WaitFor([&] { return Exposed(window = WindowTitled(QStringLiteral("关于"))); })) {
      Fail(QStringLiteral("the About window never showed"));
      return;
    }
    Say(QStringLiteral("About window shown"));
    if (title && !qEnvironmentVariableIsEmpty("TAVRIN_SEAT_DISPLAY")) {
      if (!WaitFor([&] { return window->isActiveWindow(); }))
        Fail(QStringLiteral("the About window never became active"));
      ResizedByTheCompositor(*window);
    }
    if (qEnvironmentVariable("TAVRIN_DRIVE") == QLatin1String("centre")) {
      // A window manager frames the window after it is mapped.
      QTest::qWait(1500);
      for (QWidget* shown : {WindowTitled(QStringLiteral("TavrinV2.0")), window}) {
        const QRect frame = shown->frameGeometry();
        Say(QStringLiteral("frame of %1: %2 %3 %4 %5")
                .arg(shown->windowTitle())
                .arg(frame.x())
                .arg(frame.y())
                .arg(frame.width())
                .arg(frame.height()));
      }
      const QWidget* owner = WindowTitled(QStringLiteral("TavrinV2.0"));
      if (owner != nullptr && TransientFor(*window) != owner->winId())
        Fail(QStringLiteral("the About window is not transient for the main window"));
    }
    if (title)
      QTest::keyClick(window, Qt::Key_Escape);
    else
      window->close();
  });
  if (about != nullptr) QTest::mouseClick(about, Qt::LeftButton);
  Say(QStringLiteral("About window closed"));

  if (title) {
    auto* bar = main->findChild<QWidget*>(QStringLiteral("titleBar"));
    const QPoint close(bar->width() - 14, bar->height() / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, close);
    Say(QStringLiteral("closed by the caption bar's close button"));
  } else {
    main->close();
    Say(QStringLiteral("closed"));
  }
}

void Start() {
  QTimer::singleShot(0, Drive);
}

[[gnu::constructor]] void Install() {
  qAddPreRoutine(Start);
}

}  // namespace
