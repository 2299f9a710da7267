/*
 * Builds a PNG image from an NvImage entirely in memory and can write it to a file. EncodePng
 * turns each row into a filter-0 scanline and wraps all scanlines in a zlib stream of stored
 * deflate blocks closed by an Adler-32. It then frames the header, data and end chunks with Chunk,
 * which adds each chunk's big-endian length and CRC-32.
 */
#include "sim/png_writer.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace tessaly::sim {

namespace {

std::uint32_t Crc32(const std::string& bytes)
{
    // The standard reflected CRC-32 table that PNG requires, built once on the first call.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes)
{
    std::uint32_t a = 1, b = 0;
    for (char ch : bytes) {
        // 65521 is the modulus the zlib standard fixes for Adler-32; a starts at 1, so an empty
        // input yields 1.
        a = (a + static_cast<std::uint8_t>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBe32(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts only the data, while the CRC covers the four type bytes plus the data.
    PutBe32(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBe32(out, Crc32(body));
}

} // namespace

std::string EncodePng(const NvImage& image)
{
    const std::size_t rowBytes = image.RowBytes();
    // Scanlines: filter byte 0, then the row with its bits inverted (PNG
    // greyscale 0 is black, a printer's 1 bit is black).
    std::string raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const std::size_t at = static_cast<std::size_t>(y) * rowBytes + i;
            // Bytes past the end of a short data string count as unprinted: 0 inverts to 0xFF,
            // which is white.
            const std::uint8_t b = at < image.data.size() ? static_cast<std::uint8_t>(image.data[at]) : 0;
            raw += static_cast<char>(~b);
        }
    }
    std::string z = "\x78\x01";
    std::size_t at = 0;
    // A stored block holds at most 65535 bytes, so 70000 raw bytes become blocks of 65535 and
    // 4465. The do-while emits one empty final block even when raw is empty. Each block header is
    // the final-block flag, then the length and its one's complement, both little-endian.
    do {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    // The Adler-32 is taken over the uncompressed scanlines and, unlike the block lengths, is
    // stored big-endian.
    PutBe32(z, Adler32(raw));

    std::string ihdr;
    PutBe32(ihdr, static_cast<std::uint32_t>(image.width));
    PutBe32(ihdr, static_cast<std::uint32_t>(image.height));
    ihdr += std::string("\x01\x00\x00\x00\x00", 5); // depth 1, greyscale, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1A\n", 8);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", std::string());
    return png;
}

bool WritePngFile(const std::string& path, const NvImage& image)
{
    // The file is opened before encoding, so an unopenable path returns false without building the
    // image; the stream's state after the write reports a failed write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const std::string png = EncodePng(image);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

} // namespace tessaly::sim
