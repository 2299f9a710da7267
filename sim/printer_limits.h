#pragma once

// Shared by the virtual printer's parsing files: limits of the printer and
// the texts of its command log.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tessaly::sim::detail {

// Bytes of the printer's replies and of the host's answers to them.
inline constexpr char kReplyHeader = 0x37;
inline constexpr char kAck = 0x06;
inline constexpr char kCan = 0x18;
// The NV image area.
inline constexpr std::size_t kNvCapacityBytes = 262144;
// Known commands with small parameters; a larger length is refused.
inline constexpr std::size_t kMaxSmallParams = 64;
// A numbered define larger than this is refused (the NV area is 256 KiB).
inline constexpr std::uint64_t kMaxNumberedDefineBytes = 1 << 20;
inline constexpr std::size_t kMaxSentinelText = 10;
inline constexpr std::size_t kMaxBluetoothWrite = 100;
// Firmware bytes kept, at most.
inline constexpr std::size_t kMaxRecordedBytes = 64u << 20;

inline std::string Format(const char* format, int a, int b = 0, int c = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// A text in quotes, with bytes outside printable ASCII as \xNN.
inline std::string Printable(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out + "\"";
}

} // namespace tessaly::sim::detail
