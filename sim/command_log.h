#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::sim {

// One command as the printer understood it.
struct LogEntry {
    std::uint64_t atMs = 0;
    std::string name;   // "Read memory switch", "Unknown bytes", ...
    std::string fields; // decoded fields, "switch 1"
    std::string hex;    // the command's bytes, "1D 28 45 02 00 04 01"
    std::string reply;  // the reply's bytes in hex, "" when none
};

// The readable log of every command received. It keeps the most recent
// entries only (between kMaxEntries and twice that) and counts the older ones
// it let go; runs of unknown bytes are coalesced.
class CommandLog {
public:
    static constexpr std::size_t kMaxEntries = 10000;
    // Bytes shown in hex per entry; longer commands are shortened with "...".
    static constexpr std::size_t kMaxHexBytes = 48;

    void Add(std::uint64_t atMs, const std::string& name, const std::string& fields,
             const std::string& bytes, const std::string& reply);
    // Adds unknown bytes, joining them to the previous entry when it is an
    // unknown-bytes entry too.
    void AddUnknown(std::uint64_t atMs, const std::string& bytes, const std::string& why);
    const std::vector<LogEntry>& Entries() const { return entries_; }
    // Names of all entries, in order; handy in tests.
    std::vector<std::string> Names() const;
    bool Contains(const std::string& name) const;
    std::string Text() const;
    static std::string Line(const LogEntry& entry);
    // Entries written so far (also those no longer kept).
    std::size_t TotalAdded() const { return total_; }
    // Entries no longer kept.
    std::size_t Dropped() const { return total_ - entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    std::size_t total_ = 0;
    std::size_t unknownBytes_ = 0;
};

// "1D 49 43": bytes in upper-case hex, separated by spaces.
std::string HexText(const std::string& bytes, std::size_t maxBytes = SIZE_MAX);

} // namespace tessaly::sim
