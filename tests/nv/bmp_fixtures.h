#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::test {

// Writes small BMP files byte by byte, so that the conversion is tested on
// files whose every pixel the test chose. Pixels are 0xRRGGBB, rows top to
// bottom; the files are stored bottom-up as usual.
std::string Bmp24Bytes(int width, int height, const std::vector<std::uint32_t>& pixels);
// A 1-bit file: bits[y * width + x] picks palette entry 0 or 1.
std::string Bmp1Bytes(int width, int height, const std::vector<int>& bits, std::uint32_t colour0,
                      std::uint32_t colour1);
// An 8-bit palette file.
std::string Bmp8Bytes(int width, int height, const std::vector<std::uint8_t>& indices,
                      const std::vector<std::uint32_t>& palette);

// One row of 16- or 32-bit pixels with the given red, green, blue and alpha
// masks (a V4 header, BI_BITFIELDS).
std::string BmpBitfieldsBytes(int bits, const std::array<std::uint32_t, 4>& masks,
                              const std::vector<std::uint32_t>& pixels);
// An RLE8 file: the palette, then `data` as the compressed pixels.
std::string BmpRle8Bytes(int width, int height, const std::vector<std::uint32_t>& palette, const std::string& data);

// A file of the BMP Suite: group "g" (good), "q" (questionable) or "b" (bad).
// The suite is looked for in shared/bmpsuite beside the source tree or one
// of the folders above it.
std::string SuiteFile(const std::string& group, const std::string& name);

void WriteFile(const std::string& path, const std::string& bytes);
// A uniform 24-bit image of the given size and colour.
void WriteSolidBmp24(const std::string& path, int width, int height, std::uint32_t colour);

} // namespace tessaly::test
