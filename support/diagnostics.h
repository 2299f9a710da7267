#pragma once

#include "support/clock.h"

namespace tessaly {

// Trace formats of the link: the port label ("COM" or "ETH") and the data.
inline constexpr const char* kTraceSendFormat = "[%s][==>] %s\r\n";
inline constexpr const char* kTraceReceiveFormat = "[%s][<==] %s\r\n\r\n";

// The wait that every trace point costs. It paces the reply polling loops of
// the protocol: each Write waits this long before the bytes leave, each Read
// after the bytes arrived.
inline constexpr std::uint32_t kTraceWaitMs = 10;

// The link's trace point. It keeps its formats but writes nothing; it only
// waits kTraceWaitMs on the given clock.
[[gnu::format(printf, 3, 4)]] void TraceHook(Clock& clock, int level, const char* format, ...);

// The protocol's log point. It writes nothing and does not wait.
[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);

} // namespace tessaly
