/*
 * Writes the WireTrace log lines and keeps the single process-wide trace. InstallRequested chooses
 * a path from the command line or the environment, opens it through Open, and stores it in a
 * mutex-guarded static slot. ProcessTrace hands out shared copies of that slot, so a trace stays
 * open while any holder remains, even after it is replaced. Record formats a line through
 * FormatLine without a lock, then writes and flushes it under the object's own mutex.
 */
#include "link/wire_trace.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace tessaly {

namespace {

std::mutex& ProcessTraceMutex()
{
    // A function-local static is built on first use, so the mutex exists before any caller locks
    // it.
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<WireTrace>& ProcessTraceSlot()
{
    static std::shared_ptr<WireTrace> trace;
    return trace;
}

// The wall-clock time in UTC, with milliseconds: 2026-12-13T06:01:02.345Z.
std::string Timestamp()
{
    const auto now = std::chrono::system_clock::now();
    // One millisecond count drives both parts: ms / 1000 gives the second for the date, ms % 1000
    // the fraction; 1234 ms gives second 1 and ".234".
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm utc{};
    // gmtime_r fills the caller's tm, so threads tracing at once do not share a static result.
    gmtime_r(&seconds, &utc);
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // The fraction is appended at n, the length strftime wrote; 19 characters plus 5 fit in 40.
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(ms % 1000));
    return text;
}

} // namespace

WireTrace::~WireTrace()
{
    std::fclose(file_);
}

std::shared_ptr<WireTrace> WireTrace::Open(const std::string& path, std::string& error)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot open the trace file '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // new is used because the constructor is private, out of reach of make_shared.
    return std::shared_ptr<WireTrace>(new WireTrace(file));
}

void WireTrace::InstallProcessTrace(std::shared_ptr<WireTrace> trace)
{
    std::lock_guard<std::mutex> lock(ProcessTraceMutex());
    // Replacing the slot drops only its own reference; holders of the old trace keep it open.
    ProcessTraceSlot() = std::move(trace);
}

std::shared_ptr<WireTrace> WireTrace::ProcessTrace()
{
    std::lock_guard<std::mutex> lock(ProcessTraceMutex());
    return ProcessTraceSlot();
}

bool WireTrace::InstallRequested(const std::string& optionPath, std::string& message)
{
    message.clear();
    const char* variable = std::getenv(kTraceEnvironmentVariable);
    // A non-empty option path wins over the variable; an empty variable counts as unset.
    const std::string path = !optionPath.empty() ? optionPath : variable ? variable : "";
    if (path.empty())
        return false;
    std::string error;
    std::shared_ptr<WireTrace> trace = Open(path, error);
    if (!trace) {
        message = error + "; running without a trace";
        return false;
    }
    InstallProcessTrace(std::move(trace));
    return true;
}

std::string WireTrace::FormatLine(const std::string& timestamp, const std::string& label, bool sent,
                                  const void* data, std::size_t length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::string line = timestamp + ' ' + label + (sent ? " -> " : " <- ");
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0)
            line += ' ';
        // High nibble first: byte 0x4D gives "4D", and its text column shows 'M'.
        line += kHex[bytes[i] >> 4];
        line += kHex[bytes[i] & 0x0F];
        text += bytes[i] >= 0x20 && bytes[i] <= 0x7E ? static_cast<char>(bytes[i]) : '.';
    }
    return line + "  |" + text + '|';
}

void WireTrace::Record(const std::string& label, bool sent, const void* data, std::size_t length)
{
    // An empty transfer writes no line.
    if (length == 0)
        return;
    // The timestamp is taken before the lock, so lines from different threads can appear slightly
    // out of timestamp order.
    const std::string line = FormatLine(Timestamp(), label, sent, data, length) + '\n';
    std::lock_guard<std::mutex> lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

} // namespace tessaly
