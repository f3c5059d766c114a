// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/test_main.h"

#include <QEvent>
#include <QMetaEnum>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// The event's type name comes from Qt's meta-enum; a type value with no key there, such as a
// registered custom type, reads as "user".
void FailCurrentTest(const QEvent* event, const char* what) {
  const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
  const std::string message =
      std::string("a handler of a ") + (type != nullptr ? type : "user") + " event threw: " + what;
  if (QTest::currentTestFunction() == nullptr) {
    // Outside any test function there is no test to fail.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
  }
  // qFail records the failure against the running function; control then comes back to notify,
  // which reports the event unhandled.
  QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

}  // namespace

bool TestApplication::notify(QObject* receiver, QEvent* event) {
  try {
    // A std::exception keeps its what() text in the message; anything else gets a fixed
    // description.
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    FailCurrentTest(event, error.what());
  } catch (...) {
    FailCurrentTest(event, "something that is no std::exception");
  }
  return false;
}
