#include "protocol/identity.h"

#include <cstddef>
#include <initializer_list>

namespace tessaly {

namespace {

// The reply up to (not including) its first NUL.
std::string TextOf(const std::string& reply)
{
    return reply.substr(0, reply.find('\0'));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The decimal value of the characters at the given positions, read in that
// order; reading stops at the first position that is not a digit (or lies
// beyond the text).
int DigitsAt(const std::string& s, std::initializer_list<std::size_t> positions)
{
    int value = 0;
    for (std::size_t p : positions) {
        if (p >= s.size() || !IsDigit(s[p]))
            break;
        value = value * 10 + (s[p] - '0');
    }
    return value;
}

int LeadingNumber(const std::string& s)
{
    int value = 0;
    for (char c : s) {
        if (!IsDigit(c))
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

constexpr std::size_t kModelSearchSpan = 16;
constexpr const char* kModelT7Name = "ZMP-T7";
constexpr const char* kManufacturer = "QUORVEL";
constexpr std::size_t kManufacturerLength = 7;
// ZMP-T7 firmware is dated MMDDYY; from 2 September 2016 on it carries the
// tear-off position.
constexpr int kT7DatedFrom = 160902;
constexpr int kT7Early = 101001;

} // namespace

int ModelCheck(const std::string& reply)
{
    const std::string text = TextOf(reply);
    const std::size_t at = text.find('_');
    if (at == std::string::npos || at >= kModelSearchSpan)
        return 0;
    // Offsets after the '_' and the characters of the name they must match;
    // the hyphen (offset 4) is not compared.
    static constexpr std::size_t kOffsets[] = {1, 2, 3, 5, 6};
    static constexpr std::size_t kNameAt[] = {0, 1, 2, 4, 5};
    for (std::size_t i = 0; i < 5; ++i) {
        const std::size_t p = at + kOffsets[i];
        if (p >= text.size() || text[p] != kModelT7Name[kNameAt[i]])
            return 0;
    }
    return ModelT7;
}

int VersionParser(const std::string& reply, int modelCode)
{
    const std::string s = TextOf(reply);
    if (modelCode == ModelT7) {
        // The last six characters ABCDEF (a date MMDDYY) read as EFABCD.
        const std::string last = s.size() >= 6 ? s.substr(s.size() - 6) : s;
        std::string reordered = last.size() == 6 ? last.substr(4, 2) + last.substr(0, 4) : last;
        return LeadingNumber(reordered) < kT7DatedFrom ? kT7Early : kT7DatedFrom;
    }
    if (modelCode == ModelT5 || modelCode == ModelT6) {
        if (s.rfind("_VER V", 0) == 0)
            return DigitsAt(s, {6, 8, 9}) * 10;
        if (s.rfind("_VER ", 0) == 0)
            return (DigitsAt(s, {11, 13, 14}) + 1000) * 10 + (s.size() >= 9 && s.compare(6, 3, "TMS") == 0 ? 1 : 0);
        return (DigitsAt(s, {2, 3, 5, 6}) + 2000) * 10 + (s.rfind("_B", 0) == 0 ? 1 : 0);
    }
    return (DigitsAt(s, {2, 3, 5, 6}) + 10000) * 10;
}

int ManufacturerCheck(const std::string& reply)
{
    const std::size_t at = reply.find('_');
    if (at == std::string::npos || reply.compare(at + 1, kManufacturerLength, kManufacturer) != 0)
        return 107;
    const std::string text = reply.empty() ? std::string() : TextOf(reply.substr(1));
    return text.size() == kManufacturerLength ? 0 : 107;
}

} // namespace tessaly
