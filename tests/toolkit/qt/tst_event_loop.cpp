// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"
#include "test_form.h"

#include "toolkit_testing/seams.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// -1 means the hook was not called.
int hookedMilliseconds = -1;

void RecordingWait(int milliseconds) {
  hookedMilliseconds = milliseconds;
}

}  // namespace

class EventLoopTest : public TestFormCase {
  Q_OBJECT

 private slots:
  // Wait keeps dispatching events: the 50 ms timer fires inside a 200 ms Wait, which still lasts
  // its full time.
  void waitDispatchesAndLastsItsTime() {
    bool fired = false;
    QTimer::singleShot(50, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    Wait(200);
    QVERIFY(clock.elapsed() >= 200);
    QVERIFY(fired);
  }

  // With a hook set, Wait only calls the hook: 5000 is recorded and the call returns in under a
  // second. Once cleared, the real wait runs again, and the hook stays untouched.
  void waitHookStandsInForTheWaitUntilCleared() {
    hookedMilliseconds = -1;
    SetWaitHook(RecordingWait);
    QElapsedTimer clock;
    clock.start();
    Wait(5000);
    QCOMPARE(hookedMilliseconds, 5000);
    QVERIFY(clock.elapsed() < 1000);

    SetWaitHook(nullptr);
    hookedMilliseconds = -1;
    clock.restart();
    Wait(100);
    QCOMPARE(hookedMilliseconds, -1);
    QVERIFY(clock.elapsed() >= 100);
  }

  // A wait whose time runs out while a modal window it opened is up ends
  // neither that window nor the wait: the wait returns once the window closes.
  void waitEndingInsideAModalWindowLeavesItOpen() {
    // At 0 ms Enter starts OnKey's 300 ms Wait. At 50 ms, inside that wait, the dialog opens
    // modally. At 550 ms, well after the wait's time is up, the dialog must still be loaded and is
    // destroyed there. LoadWindowModal returns only once it is closed.
    seen.waitOnEnter = true;
    bool dialogOpenPastTheWait = false;
    bool modalReturnedOnClosing = false;
    QTimer::singleShot(0, [] { QTest::keyClick(Control(kBox), Qt::Key_Return); });
    QTimer::singleShot(50, [&] {
      QTimer::singleShot(500, [&dialogOpenPastTheWait] {
        dialogOpenPastTheWait = IsWindowLoaded(kDialog);
        if (dialogOpenPastTheWait) DestroyControl(kDialogSelf);
      });
      LoadWindowModal(kDialogForm);
      modalReturnedOnClosing = !IsWindowLoaded(kDialog);
    });
    QTRY_VERIFY_WITH_TIMEOUT(seen.waitReturned, 5000);
    QTRY_VERIFY(dialogOpenPastTheWait);
    QVERIFY(modalReturnedOnClosing);
    QVERIFY(seen.loadedAfterWait);
  }

  // Enter starts the 300 ms wait and the window closes 100 ms in. RunMessageLoop returns 0 only
  // after the handler's Wait has returned and seen the window gone. The window raised
  // WillBeDestroyed once.
  void messageLoopEndsAfterAWaitingHandlerReturns() {
    seen.waitOnEnter = true;
    QTimer::singleShot(0, [] { QTest::keyClick(Control(kBox), Qt::Key_Return); });
    QTimer::singleShot(100, [] { Window()->close(); });
    QCOMPARE(RunMessageLoop(), 0);
    QVERIFY(seen.waitReturned);
    QVERIFY(!seen.loadedAfterWait);
    QCOMPARE(seen.willBeDestroyed, 1);
  }

  // With no window loaded, the loop has nothing to wait for and returns 0.
  void messageLoopWithoutWindowsReturnsAtOnce() {
    DestroyControl(kSelf);
    QCOMPARE(RunMessageLoop(), 0);
  }
};

TAVRIN_TEST_MAIN(EventLoopTest)
#include "tst_event_loop.moc"
