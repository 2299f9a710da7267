/*
 * Keeps a bounded, readable log of printer commands. Add stores each command with its bytes and
 * reply already rendered as capped hex, counts it in total_, and trims old entries through
 * KeepNewest. AddUnknown extends the last unknown-bytes entry while unknownBytes_ tracks the bytes
 * in that run, and any Add ends the run by zeroing the count. Names, Contains, Line and Text only
 * read the kept entries.
 */
#include "sim/command_log.h"

#include "sim/recent.h"

#include <algorithm>
#include <cstdio>

namespace tessaly::sim {

// Shows at most maxBytes bytes, each as two upper-case digits with single spaces between, and
// marks a cut with a trailing " ...". Four bytes with maxBytes 2 give "1D 49 ...".
std::string HexText(const std::string& bytes, std::size_t maxBytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    const std::size_t n = std::min(bytes.size(), maxBytes);
    out.reserve(n * 3 + 4);
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (i > 0)
            out += ' ';
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    if (n < bytes.size())
        out += " ...";
    return out;
}

void CommandLog::Add(std::uint64_t atMs, const std::string& name, const std::string& fields,
                     const std::string& bytes, const std::string& reply)
{
    // Zeroed before the push so that a normal command ends any run of unknown bytes; AddUnknown
    // sets the count again after calling Add.
    unknownBytes_ = 0;
    entries_.push_back({atMs, name, fields, HexText(bytes, kMaxHexBytes), HexText(reply, kMaxHexBytes)});
    ++total_;
    KeepNewest(entries_, kMaxEntries);
}

void CommandLog::AddUnknown(std::uint64_t atMs, const std::string& bytes, const std::string& why)
{
    if (unknownBytes_ > 0 && !entries_.empty() && entries_.back().name == "Unknown bytes"
        && entries_.back().fields == why) {
        LogEntry& last = entries_.back();
        // room is how many more bytes the run may still show within kMaxHexBytes. With 40 bytes
        // already in the run and 20 arriving, 8 are shown and " ..." is appended once.
        const std::size_t room = unknownBytes_ < kMaxHexBytes ? kMaxHexBytes - unknownBytes_ : 0;
        const std::string shown = bytes.substr(0, room);
        if (!shown.empty())
            last.hex += " " + HexText(shown);
        if (bytes.size() > room && last.hex.size() >= 4 && last.hex.compare(last.hex.size() - 4, 4, " ...") != 0)
            last.hex += " ...";
        unknownBytes_ += bytes.size();
        return;
    }
    Add(atMs, "Unknown bytes", why, bytes, std::string());
    unknownBytes_ = bytes.size();
}

std::vector<std::string> CommandLog::Names() const
{
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const LogEntry& e : entries_)
        names.push_back(e.name);
    return names;
}

bool CommandLog::Contains(const std::string& name) const
{
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.name == name; });
}

std::string CommandLog::Line(const LogEntry& e)
{
    char time[32];
    // The time is right-aligned in ten columns so that the lines of a Text dump line up.
    std::snprintf(time, sizeof time, "%10llu ms  ", static_cast<unsigned long long>(e.atMs));
    std::string line = time + e.name;
    if (!e.fields.empty())
        line += ": " + e.fields;
    line += "  [" + e.hex + "]";
    if (!e.reply.empty())
        line += "  -> [" + e.reply + "]";
    return line;
}

std::string CommandLog::Text() const
{
    std::string text;
    for (const LogEntry& e : entries_)
        text += Line(e) + "\n";
    return text;
}

} // namespace tessaly::sim
