#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

namespace tessaly {

// A readable record of every Write and Read of links, one line each:
// timestamp, the link's label, direction, hex bytes and printable text.
//
//   2026-12-13T06:01:02.345Z tcp:127.0.0.1:9100 -> 1D 49 43  |.IC|
//   2026-12-13T06:01:02.361Z tcp:127.0.0.1:9100 <- 5F 5A 4D 50 00  |_ZMP.|
//
// "->" marks bytes sent to the printer, "<-" bytes received from it; the
// text shows each byte from 0x20 to 0x7E as itself and every other as '.'.
// Thread-safe: several links (one per thread) may share one trace; each line
// is written whole and flushed at once, so a trace survives a crash.
class WireTrace {
public:
    ~WireTrace();
    WireTrace(const WireTrace&) = delete;
    WireTrace& operator=(const WireTrace&) = delete;

    // Opens (creates/truncates) the file; nullptr with error set on failure.
    static std::shared_ptr<WireTrace> Open(const std::string& path, std::string& error);
    // The trace every CDev constructed afterwards records to (nullptr: none).
    static void InstallProcessTrace(std::shared_ptr<WireTrace> trace);
    static std::shared_ptr<WireTrace> ProcessTrace();
    // Installs the process trace a program was asked for: the file given
    // on its command line (optionPath, when not empty), else the file that
    // the environment variable TESSALY_TRACE names (when set and not
    // empty). True when a trace was installed. A file that cannot be opened
    // leaves the program untraced, and message says which file and why;
    // otherwise message is empty.
    static bool InstallRequested(const std::string& optionPath, std::string& message);

    void Record(const std::string& label, bool sent, const void* data, std::size_t length);

    // One line as Record writes it, without the line end.
    static std::string FormatLine(const std::string& timestamp, const std::string& label, bool sent,
                                  const void* data, std::size_t length);

private:
    explicit WireTrace(std::FILE* file) : file_(file) {}

    std::mutex mutex_;
    std::FILE* file_;
};

// The environment variable that names a trace file for tessaly-desk and
// tessaly-hand.
inline constexpr const char* kTraceEnvironmentVariable = "TESSALY_TRACE";

} // namespace tessaly
