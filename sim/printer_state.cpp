/*
 * Provides dot lookup in stored images, the factory configuration, and a line-based text form of
 * the printer state. SaveStateText writes a magic line, then one keyword line per item, with every
 * byte string as unspaced hex from PlainHex. LoadStateText reads the same keywords back through
 * FromPlainHex and the validity checks. It builds the result in a copy and assigns it to the
 * target only after every line has passed, so a bad line leaves the target untouched.
 */
#include "sim/printer_state.h"

#include "sim/command_log.h"

#include <algorithm>
#include <sstream>

namespace tessaly::sim {

namespace {

constexpr const char* kStateMagic = "tessaly-printer-sim-state 1";
constexpr std::size_t kMaxStateImageBytes = 1 << 20;

// An empty text becomes "-" because the loader splits lines on whitespace, where an empty field
// would vanish and shift the words after it.
std::string PlainHex(const std::string& bytes)
{
    if (bytes.empty())
        return "-";
    std::string hex = HexText(bytes);
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    return hex;
}

// Reverses PlainHex and also accepts lower-case digits; an odd length or any non-hex character
// fails. out is cleared first, so it never mixes old content with new.
bool FromPlainHex(const std::string& hex, std::string& out)
{
    out.clear();
    if (hex == "-")
        return true;
    if (hex.size() % 2 != 0)
        return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = nibble(hex[i]);
        const int lo = nibble(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
    }
    return true;
}

// Requires the data to hold exactly RowBytes times height bytes, so a loaded image is never read
// past its end: width 10 and height 3 need 2 × 3 = 6 bytes.
bool ValidImage(const NvImage& image)
{
    return image.width > 0 && image.width <= 0xFFFF && image.height > 0 && image.height <= 0xFFFF
        && image.data.size() == image.RowBytes() * static_cast<std::size_t>(image.height)
        && image.data.size() <= kMaxStateImageBytes;
}

// A switch value must be exactly eight '0' or '1' characters, the same form
// RestoreFactoryConfiguration writes.
bool ValidDigits(const std::string& s)
{
    return s.size() == 8 && std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == '1'; });
}

} // namespace

bool NvImage::Dot(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    // Each row starts at y × RowBytes, and dot x sits in byte x / 8 with the most significant bit
    // first: for x = 10 that is byte 1, shift 7 − 2 = 5.
    const std::size_t at = static_cast<std::size_t>(y) * RowBytes() + static_cast<std::size_t>(x / 8);
    // Data shorter than its dimensions claim reads as white instead of out of range.
    if (at >= data.size())
        return false;
    return (static_cast<unsigned char>(data[at]) >> (7 - x % 8)) & 1;
}

bool IsSwitchNumber(int number)
{
    return std::find(std::begin(kSwitchNumbers), std::end(kSwitchNumbers), number) != std::end(kSwitchNumbers);
}

void PrinterState::RestoreFactoryConfiguration()
{
    // Assigning whole maps drops any item not listed here, so after a restore only the factory
    // switches and items exist.
    switches = {{1, "00000100"}, {2, "00000000"}, {3, "00000001"}, {5, "00001111"},
                {6, "00001010"}, {7, "10000000"}, {8, "00000000"}, {116, "00000000"},
                {0x50, "00000001"}, {0x51, "00000000"}};
    serialItems = {{1, "115200"}, {2, "0"}, {3, "0"}, {4, "8"}};
    tearOff = 164;
    sentinels[0] = {"START1", "END1"};
    sentinels[1] = {"START2", "END2"};
    sentinels[2] = {"START3", "END3"};
    bluetooth = {{'c', "2"}, {'d', "ZMP-T7"}, {'k', "6193"}, {'s', "1"}};
    settingMode = false;
}

PrinterState PrinterState::Factory()
{
    PrinterState state;
    state.RestoreFactoryConfiguration();
    return state;
}

std::string SaveStateText(const PrinterState& s)
{
    std::ostringstream out;
    out << kStateMagic << "\n";
    out << "model " << PlainHex(s.identity.model) << "\n";
    out << "firmware " << PlainHex(s.identity.firmware) << "\n";
    out << "manufacturer " << PlainHex(s.identity.manufacturer) << "\n";
    out << "font " << PlainHex(s.identity.fontName) << "\n";
    // Cast to int because a uint8_t would stream as a raw character rather than as a number.
    out << "msr " << int(s.identity.msrSetValue) << "\n";
    // Maps iterate in ascending key order, so the same state always saves to the same text.
    for (const auto& [n, digits] : s.switches)
        out << "switch " << n << " " << digits << "\n";
    for (const auto& [n, text] : s.serialItems)
        out << "serial " << n << " " << PlainHex(text) << "\n";
    out << "tearoff " << s.tearOff << "\n";
    for (int t = 0; t < 3; ++t)
        out << "sentinel " << (t + 1) << " " << PlainHex(s.sentinels[t].start) << " "
            << PlainHex(s.sentinels[t].end) << "\n";
    for (const auto& [item, text] : s.bluetooth)
        out << "bluetooth " << item << " " << PlainHex(text) << "\n";
    for (const KeyCodeImage& k : s.keyCodeImages)
        out << "keycode " << PlainHex(k.keyCode) << " " << k.image.width << " " << k.image.height << " "
            << PlainHex(k.image.data) << "\n";
    for (const NvImage& image : s.numberedImages)
        out << "numbered " << image.width << " " << image.height << " " << PlainHex(image.data) << "\n";
    return out.str();
}

bool LoadStateText(const std::string& text, PrinterState& target)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kStateMagic)
        return false;
    // Starting from a copy of target keeps identity, tearOff, sentinels, printed and the firmware
    // fields as they were unless a line names them. The maps are reset to factory values and the
    // image lists emptied, so a file must list every image it keeps.
    PrinterState s = target;
    // Items the file does not name keep their factory values.
    const PrinterState factory = PrinterState::Factory();
    s.switches = factory.switches;
    s.serialItems = factory.serialItems;
    s.bluetooth = factory.bluetooth;
    s.keyCodeImages.clear();
    s.numberedImages.clear();
    s.settingMode = false;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        std::istringstream words(line);
        std::string key;
        words >> key;
        std::string a, b, c, rest;
        // The four identity texts share one parse; the nested conditional picks which member
        // receives the decoded value.
        if (key == "model" || key == "firmware" || key == "manufacturer" || key == "font") {
            words >> a;
            std::string value;
            if (!FromPlainHex(a, value))
                return false;
            (key == "model" ? s.identity.model
             : key == "firmware" ? s.identity.firmware
             : key == "manufacturer" ? s.identity.manufacturer
                                     : s.identity.fontName) = value;
        } else if (key == "msr") {
            int v = -1;
            words >> v;
            // !words catches a missing or non-numeric value, and the range keeps the value inside
            // a uint8_t.
            if (!words || v < 0 || v > 255)
                return false;
            s.identity.msrSetValue = static_cast<std::uint8_t>(v);
        } else if (key == "switch") {
            int n = 0;
            words >> n >> a;
            if (!words || !IsSwitchNumber(n) || !ValidDigits(a))
                return false;
            // A later line for the same switch overwrites an earlier one, whereas each image line
            // appends another image.
            s.switches[n] = a;
        } else if (key == "serial") {
            int n = 0;
            std::string value;
            words >> n >> a;
            if (!words || n < 1 || n > 4 || !FromPlainHex(a, value) || value.size() > 32)
                return false;
            s.serialItems[n] = value;
        } else if (key == "tearoff") {
            int v = -1;
            words >> v;
            if (!words || v < 0 || v > 0xFFFF)
                return false;
            s.tearOff = v;
        } else if (key == "sentinel") {
            int t = 0;
            Sentinels sentinels;
            words >> t >> a >> b;
            if (!words || t < 1 || t > 3 || !FromPlainHex(a, sentinels.start) || !FromPlainHex(b, sentinels.end))
                return false;
            s.sentinels[t - 1] = sentinels;
        } else if (key == "bluetooth") {
            std::string value;
            words >> a >> b;
            // The item must be one of the four characters the factory map holds, and its text at
            // most 100 bytes.
            if (!words || a.size() != 1 || std::string("cdks").find(a[0]) == std::string::npos
                || !FromPlainHex(b, value) || value.size() > 100)
                return false;
            s.bluetooth[a[0]] = value;
        } else if (key == "keycode") {
            KeyCodeImage k;
            // A width or height that is not positive or exceeds 65535 is caught by ValidImage, as
            // is data of the wrong size.
            words >> a >> k.image.width >> k.image.height >> b;
            if (!words || !FromPlainHex(a, k.keyCode) || k.keyCode.size() != 2 || !FromPlainHex(b, k.image.data)
                || !ValidImage(k.image))
                return false;
            s.keyCodeImages.push_back(k);
        } else if (key == "numbered") {
            NvImage image;
            words >> image.width >> image.height >> a;
            if (!words || !FromPlainHex(a, image.data) || !ValidImage(image))
                return false;
            s.numberedImages.push_back(image);
        } else {
            return false;
        }
        // Any word left after the expected ones fails the whole load.
        if (words >> rest)
            return false; // trailing words: not a line this saver writes
    }
    // Reached only when every line has parsed, which makes the load all-or-nothing.
    target = s;
    return true;
}

} // namespace tessaly::sim
