#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tessaly::sim {

// What the printer tells about itself. Texts are sent as they stand
// (header byte included) followed by a NUL.
struct Identity {
    std::string model = "_ZMP-T7";           // GS I C
    std::string firmware = "_ZMP-T7 V1.10 090216"; // GS I A
    std::string manufacturer = "_QUORVEL";   // GS I B
    std::string fontName = "_KSC5601";       // GS I E
    std::uint8_t msrSetValue = '9';          // ESC M I: 37 80 v 00
};

// Start and end sentinel texts of one magnetic-stripe track.
struct Sentinels {
    std::string start;
    std::string end;
    bool operator==(const Sentinels&) const = default;
};

// One stored 1-bit raster image: rows top to bottom, ceil(width / 8) bytes a
// row, leftmost dot in bit 7, a 1 bit prints black.
struct NvImage {
    int width = 0;
    int height = 0;
    std::string data;
    std::size_t RowBytes() const { return static_cast<std::size_t>((width + 7) / 8); }
    bool Dot(int x, int y) const;
    bool operator==(const NvImage&) const = default;
};

struct KeyCodeImage {
    std::string keyCode; // two characters
    NvImage image;
    bool operator==(const KeyCodeImage&) const = default;
};

// One print command the printer carried out (or could not: found false).
struct PrintRecord {
    bool numbered = false;
    std::string keyCode; // key-code family
    int number = -1;     // numbered family
    int scaleX = 1;
    int scaleY = 1;
    bool found = false;
    bool operator==(const PrintRecord&) const = default;
};

// Everything the printer keeps between commands (and, in the program,
// between runs).
struct PrinterState {
    Identity identity;
    // Memory switches by number, eight '0'/'1' characters each.
    std::map<int, std::string> switches;
    // Serial items 1 baud rate, 2 parity, 3 flow control, 4 data bits.
    std::map<int, std::string> serialItems;
    int tearOff = 0;
    Sentinels sentinels[3];
    // Bluetooth items 'c' connection mode, 'd' device name, 'k' PIN code,
    // 's' encryption, as the characters the printer reports.
    std::map<char, std::string> bluetooth;
    bool settingMode = false;
    std::vector<KeyCodeImage> keyCodeImages;
    std::vector<NvImage> numberedImages;
    std::vector<PrintRecord> printed;
    bool firmwareMode = false;
    std::string firmware;

    // The factory configuration (what the factory block writes).
    static PrinterState Factory();
    // Restores configuration items to the factory values; identity, NV
    // images, printed list and firmware stay.
    void RestoreFactoryConfiguration();
};

// The switches the printer has, in the order it lists them.
inline constexpr int kSwitchNumbers[] = {1, 2, 3, 5, 6, 7, 8, 116, 0x50, 0x51};
bool IsSwitchNumber(int number);

// A saved state with a full NV area stays under 1 MiB; a state file larger
// than this is refused unread.
inline constexpr std::size_t kMaxStateFileBytes = 4u << 20;

// Plain-text form of the state, for saving between runs; the loader accepts
// what the saver writes and refuses anything malformed (returns false and
// leaves the target unchanged).
std::string SaveStateText(const PrinterState& state);
bool LoadStateText(const std::string& text, PrinterState& state);

} // namespace tessaly::sim
