#include "bench/wait_probe.h"

#include <QElapsedTimer>

// The names the linker gives the wrapped `void Wait(int)`.
extern "C" void __real__Z4Waiti(int milliseconds);
extern "C" void __wrap__Z4Waiti(int milliseconds);

namespace {

std::int64_t nanoseconds = 0;
int calls = 0;

}  // namespace

extern "C" void __wrap__Z4Waiti(int) {
  QElapsedTimer clock;
  clock.start();
  __real__Z4Waiti(0);
  nanoseconds += clock.nsecsElapsed();
  ++calls;
}

std::int64_t NanosecondsInWait() {
  return nanoseconds;
}

int WaitCalls() {
  return calls;
}

void RealWait(int milliseconds) {
  __real__Z4Waiti(milliseconds);
}
