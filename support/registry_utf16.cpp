/*
 * Converts text between UTF-8 and UTF-16 little-endian byte strings, carries such text in and out
 * of REG_SZ values of a RegistryStore, and builds the path of the handheld's store file. Decoding
 * goes one code point at a time through NextCodePoint, and encoding goes through AppendUnit and
 * AppendUtf8. Because bad input is replaced, both converters always run to the end of their input.
 * The register readers and writers convert only at the edge, so the store holds raw UTF-16 bytes
 * while callers deal in UTF-8 strings.
 */
#include "support/registry_utf16.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace tessaly {

namespace {

// U+FFFD, the Unicode replacement character, is what both directions emit for an undecodable UTF-8
// sequence or an unpaired surrogate.
constexpr char32_t kReplacement = 0xFFFD;
// The reader's buffer is never smaller than this (six characters).
constexpr std::size_t kMinReadBuffer = 12;

// Writes one 16-bit code unit as two bytes, low byte first, which is what makes the output
// little-endian; e.g. 0x00E9 becomes the bytes E9 00.
void AppendUnit(std::string& out, std::uint16_t unit)
{
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// Picks the UTF-8 length from the value's range; e.g. U+00E9 is below 0x800, so it takes the
// two-byte form C3 A9. Callers pass at most 0x10FFFF, the largest value a 16-bit unit or a
// recombined surrogate pair can give.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// One code point from s at i (advancing i); U+FFFD for a malformed,
// overlong or surrogate sequence, which consumes one byte.
char32_t NextCodePoint(const std::string& s, std::size_t& i)
{
    // Reads bytes as unsigned so the mask tests below see 0x80 to 0xFF rather than negative chars.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t c = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // Each lead form sets how many continuation bytes follow, the payload bits the lead itself
        // carries, and the smallest value that length may encode; that minimum is what later
        // rejects overlong forms such as C0 80.
        extra = 1, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, min = 0x10000;
    } else {
        // A stray continuation byte (10xxxxxx) or a lead of 0xF8 and above lands here.
        ++i;
        return kReplacement;
    }
    // The sequence needs bytes i+1 to i+extra, so i+extra must be a valid index; a sequence cut
    // off at the end of s yields one U+FFFD, and decoding resumes at the next byte.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        // Only the lead byte is consumed here, so the byte that broke the sequence is decoded
        // afresh on the next call rather than swallowed.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms, values past the Unicode range and UTF-16 surrogate halves; e.g. ED
    // A0 80 decodes to 0xD800 and so becomes U+FFFD.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

} // namespace

std::string HandheldStorePath()
{
    // Keeps the folder of RegistryStore::DefaultPath() and replaces only its file name, so a
    // change to where the default store lives moves this file with it.
    return (std::filesystem::path(RegistryStore::DefaultPath()).parent_path() / "registry-hand.db").string();
}

std::string Utf8ToUtf16Le(const std::string& utf8)
{
    std::string out;
    // Two output bytes per input byte covers every case: a 1- to 3-byte sequence gives 2 bytes, a
    // 4-byte one gives 4, and each replaced byte gives 2.
    out.reserve(utf8.size() * 2);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        // Code points above U+FFFF become a surrogate pair. With v = c - 0x10000, the high unit
        // carries the top ten bits of v and the low unit the bottom ten; e.g. U+1F600 gives v =
        // 0xF600 and the units D83D DE00.
        if (c >= 0x10000) {
            const char32_t v = c - 0x10000;
            AppendUnit(out, static_cast<std::uint16_t>(0xD800 | (v >> 10)));
            AppendUnit(out, static_cast<std::uint16_t>(0xDC00 | (v & 0x3FF)));
        } else {
            AppendUnit(out, static_cast<std::uint16_t>(c));
        }
    }
    return out;
}

std::string Utf16LeToUtf8(const std::string& utf16)
{
    std::string out;
    // Only whole byte pairs count, so an odd trailing byte is not decoded.
    const std::size_t units = utf16.size() / 2;
    const auto unit = [&](std::size_t k) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(utf16[2 * k])
                                          | (static_cast<unsigned char>(utf16[2 * k + 1]) << 8));
    };
    for (std::size_t k = 0; k < units; ++k) {
        const std::uint16_t u = unit(k);
        // A high surrogate directly followed by a low one is recombined and both units are
        // consumed, reversing the split in Utf8ToUtf16Le: D83D DE00 gives back U+1F600.
        if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (unit(k + 1) - 0xDC00)));
            ++k;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A lone low surrogate, or a high surrogate with no low one after it, becomes U+FFFD
            // and consumes only that unit.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

int RegReadWideString(RegistryStore& store, const std::string& key, const std::string& name, std::string& target)
{
    if (!store.KeyExists(key))
        return 0;
    const auto value = store.QueryValue(key, name);
    if (!value || value->type != RegSz)
        return 0;
    if (value->data.empty()) {
        target.clear();
        return 0;
    }
    std::string buffer = value->data;
    // Pads with at least two zero bytes up to the 12-byte minimum, then to an even length; e.g. 5
    // stored bytes become 12, so the fifth byte pairs with a zero as the low half of its unit.
    buffer.resize(std::max(buffer.size() + 2, kMinReadBuffer), '\0');
    if (buffer.size() % 2)
        buffer.push_back('\0');
    std::size_t end = 0;
    // Steps over whole 2-byte units until a 00 00 unit, which the padding always provides.
    // Stepping by two keeps the zero high byte of one unit and the zero low byte of the next from
    // being mistaken for a terminator.
    while (end + 1 < buffer.size() && (buffer[end] != '\0' || buffer[end + 1] != '\0'))
        end += 2;
    target = Utf16LeToUtf8(buffer.substr(0, end));
    return 1;
}

int RegWriteWideString(RegistryStore& store, const std::string& key, const std::string& name,
                       const std::string& text)
{
    // Maps SetValue's result to the same 1/0 convention as the reader. An empty text stores a
    // REG_SZ of size 0, which RegReadWideString reads back as "" with a 0 result.
    return store.SetValue(key, name, RegValue{RegSz, Utf8ToUtf16Le(text)}) ? 1 : 0;
}

} // namespace tessaly
