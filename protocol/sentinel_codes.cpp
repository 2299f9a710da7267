/*
 * Turns the six MSR sentinel codes a dialog collected into printer bytes and judges them:
 * hexadecimal entries are converted pair by pair, then each code is checked for length and byte
 * range, and the first failure text is returned.
 */
#include "protocol/sentinel_codes.h"

namespace tessaly {

namespace {

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> HexPairsToBytes(const std::string& text, bool unpairedDigitFails)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // Only the two ends are trimmed of every kind of white space; inside, only blanks are skipped,
    // so a tab between pairs is refused as a bad digit.
    while (begin < end && IsWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1]))
        --end;

    std::string bytes;
    for (std::size_t i = begin; i < end;) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // This is tested before the digits are judged, so any lone last character, hex or not,
        // decides the result: "0A 1" gives an empty string (or nothing with unpairedDigitFails),
        // not the byte 0A.
        if (i + 1 >= end) { // a digit without its partner
            if (unpairedDigitFails)
                return std::nullopt;
            return std::string();
        }
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return bytes;
}

const char* CheckSentinelCode(const std::string& code, bool isStartCode)
{
    // Only a start code must hold a byte; an empty end code passes, and an empty start code gets
    // the length text too.
    const std::size_t minLength = isStartCode ? 1 : 0;
    if (code.size() < minLength || code.size() > kMaxSentinelLength)
        return kSentinelLengthText;
    for (const char c : code) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7F)
            return kSentinelRangeText;
    }
    return nullptr;
}

const char* ConvertAndCheckSentinels(std::array<std::string, 3>& startCodes, std::array<std::string, 3>& endCodes,
                                     bool hexEntry, bool unpairedDigitFails)
{
    const std::array<std::string*, 6> order{&startCodes[0], &startCodes[1], &startCodes[2],
                                            &endCodes[0],   &endCodes[1],   &endCodes[2]};
    if (hexEntry) {
        // Each code is replaced in place, so when a later code fails the conversion, the codes
        // before it stay converted.
        for (std::string* code : order) {
            const auto bytes = HexPairsToBytes(*code, unpairedDigitFails);
            if (!bytes)
                return kInvalidHexText;
            *code = *bytes;
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        if (const char* failure = CheckSentinelCode(*order[i], i < 3))
            return failure;
    return nullptr;
}

} // namespace tessaly
