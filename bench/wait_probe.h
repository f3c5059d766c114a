#pragma once

#include <cstdint>

// The benchmark is linked with the toolkit's Wait wrapped (ld --wrap): a wait
// dispatches the pending events once and returns, and the time spent inside it
// is added up, so that a judgement can be timed without its one-second pause.
std::int64_t NanosecondsInWait();
int WaitCalls();

// The toolkit's own Wait, pause included.
void RealWait(int milliseconds);
