#include "support/diagnostics.h"

namespace tessaly {

void TraceHook(Clock& clock, int /*level*/, const char* /*format*/, ...)
{
    clock.SleepMs(kTraceWaitMs);
}

void DebugLog(const char* /*format*/, ...) {}

} // namespace tessaly
