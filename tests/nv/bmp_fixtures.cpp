/*
 * Builds BMP files in memory byte by byte and writes them to disk for the tests. Each builder
 * first calls Headers for the 14-byte file header and the information header. It then adds a
 * palette through PutPalette when the format has one, then the pixel rows. Rows come from
 * top-to-bottom input but are written from the last row to the first, each padded to the Stride
 * length. SuiteFile finds the BMP Suite folder by walking up from a start folder, and WriteFile
 * throws when the bytes cannot be written.
 */
#include "bmp_fixtures.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tessaly::test {

namespace {

// Appends the low 16 bits of v, low byte first; higher bits are dropped, so 0x12345 gives 45 23.
void Put16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first through Put16, so 2835 (0x0B13) gives 13 0B 00 00.
void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// File header and an information header: 40 bytes, or 108 (V4) when
// `masks` are given, which the header then holds (compression BI_BITFIELDS).
std::string Headers(int width, int height, int bits, std::uint32_t paletteEntries, std::uint32_t dataBytes,
                    std::uint32_t compression = 0, const std::uint32_t* masks = nullptr)
{
    const std::uint32_t headerSize = masks ? 108 : 40;
    // Pixel data starts after the file header, the information header and 4 bytes per palette
    // entry: an 8-bit file with three colours and a 40-byte header starts at 14 + 40 + 12 = 66.
    const std::uint32_t offset = 14 + headerSize + paletteEntries * 4;
    std::string out = "BM";
    // Whole file size: every header and palette byte, then the pixel bytes.
    Put32(out, offset + dataBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, headerSize);
    Put32(out, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom-up, which the builders' reversed loops
    // produce.
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bits));
    Put32(out, compression);
    Put32(out, dataBytes);
    Put32(out, 2835);
    Put32(out, 2835);
    // Colours used equals the palette written; important colours stays 0.
    Put32(out, paletteEntries);
    Put32(out, 0);
    if (masks) {
        for (int i = 0; i < 4; ++i)
            Put32(out, masks[i]);
        // After the four masks, zero bytes fill the V4 header up to its 108 bytes, so the pixel
        // data lands exactly at offset.
        out.resize(14 + headerSize, '\0'); // colour space and gamma: unused
    }
    return out;
}

std::uint32_t Stride(int width, int bits)
{
    // Rounds the bits of a row up to whole 32-bit words: width 5 at 24 bits is (120 + 31) / 32 = 4
    // words, so 16 bytes; width 9 at 1 bit is 1 word, so 4 bytes.
    return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4;
}

void PutPalette(std::string& out, const std::vector<std::uint32_t>& palette)
{
    for (std::uint32_t c : palette) {
        out += static_cast<char>(c & 0xFF);         // blue
        out += static_cast<char>((c >> 8) & 0xFF);  // green
        out += static_cast<char>((c >> 16) & 0xFF); // red
        // Each entry takes four bytes, the last one a zero reserved byte, matching the 4 bytes per
        // entry in Headers.
        out += '\0';
    }
}

} // namespace

std::string Bmp24Bytes(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    const std::uint32_t stride = Stride(width, 24);
    std::string out = Headers(width, height, 24, 0, stride * height);
    for (int y = height - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            // pixels is row-major and must hold width * height entries; nothing here checks its
            // size.
            const std::uint32_t c = pixels[static_cast<std::size_t>(y * width + x)];
            row += static_cast<char>(c & 0xFF);
            row += static_cast<char>((c >> 8) & 0xFF);
            row += static_cast<char>((c >> 16) & 0xFF);
        }
        // Pads the row with zeros up to the 4-byte boundary.
        row.resize(stride, '\0');
        out += row;
    }
    return out;
}

std::string Bmp1Bytes(int width, int height, const std::vector<int>& bits, std::uint32_t colour0,
                      std::uint32_t colour1)
{
    const std::uint32_t stride = Stride(width, 1);
    std::string out = Headers(width, height, 1, 2, stride * height);
    PutPalette(out, {colour0, colour1});
    for (int y = height - 1; y >= 0; --y) {
        // The row starts all zero, so every unset bit selects palette entry 0.
        std::string row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (bits[static_cast<std::size_t>(y * width + x)])
                row[static_cast<std::size_t>(x / 8)] = static_cast<char>(row[static_cast<std::size_t>(x / 8)] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

std::string Bmp8Bytes(int width, int height, const std::vector<std::uint8_t>& indices,
                      const std::vector<std::uint32_t>& palette)
{
    const std::uint32_t stride = Stride(width, 8);
    std::string out = Headers(width, height, 8, static_cast<std::uint32_t>(palette.size()), stride * height);
    PutPalette(out, palette);
    for (int y = height - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<char>(indices[static_cast<std::size_t>(y * width + x)]);
        out += row;
    }
    return out;
}

std::string BmpBitfieldsBytes(int bits, const std::array<std::uint32_t, 4>& masks,
                              const std::vector<std::uint32_t>& pixels)
{
    // One row whose width is the number of pixels given.
    const int width = static_cast<int>(pixels.size());
    const std::uint32_t stride = Stride(width, bits);
    std::string out = Headers(width, 1, bits, 0, stride, 3, masks.data()); // BI_BITFIELDS
    std::string row;
    for (std::uint32_t p : pixels)
        bits == 16 ? Put16(row, p) : Put32(row, p);
    row.resize(stride, '\0');
    return out + row;
}

std::string BmpRle8Bytes(int width, int height, const std::vector<std::uint32_t>& palette, const std::string& data)
{
    // The image size field is the length of data as given; data gets no row padding, and the
    // caller supplies every run and end marker.
    std::string out = Headers(width, height, 8, static_cast<std::uint32_t>(palette.size()),
                              static_cast<std::uint32_t>(data.size()), 1); // BI_RLE8
    PutPalette(out, palette);
    return out + data;
}

std::string SuiteFile(const std::string& group, const std::string& name)
{
    namespace fs = std::filesystem;
    const char* root = std::getenv("TESSALY_SOURCE_DIR");
    // Starts from the folder named by TESSALY_SOURCE_DIR if set, otherwise the current folder.
    fs::path dir = fs::absolute(root ? fs::path(root) : fs::current_path());
    for (; !dir.empty(); dir = dir.parent_path()) {
        const fs::path suite = dir / "shared" / "bmpsuite";
        if (fs::is_directory(suite))
            return (suite / group / name).string();
        // The root's parent is the root itself, so without this check the loop would never end.
        if (dir == dir.root_path())
            break;
    }
    // Fallback when no folder was found; it is returned whether or not it exists.
    return (fs::path("/work/shared/bmpsuite") / group / name).string();
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    // Truncates any earlier content; binary mode keeps the bytes unchanged.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream state after the write covers both a failed open and a failed write.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void WriteSolidBmp24(const std::string& path, int width, int height, std::uint32_t colour)
{
    // The pixel count is computed in size_t before the vector is built.
    WriteFile(path, Bmp24Bytes(width, height, std::vector<std::uint32_t>(std::size_t(width) * height, colour)));
}

} // namespace tessaly::test
