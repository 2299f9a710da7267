#pragma once

#include "nv/nv_types.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

// 1 when the red, green or blue part of a 0xRRGGBB colour is 225 or less;
// 0 only when all three are 226 or more.
int IsDarkPixel(std::uint32_t rgb);

// Raster bytes an image of W x H pixels is counted with: ceil(min(W, limit)
// / 8) x H. H stays the file's height even when the width is limited.
std::uint32_t EntrySizeFor(std::uint32_t width, std::uint32_t height, std::uint32_t widthLimit);

// The brightness threshold t: a dot whose mask value is below t never
// prints. The desktop computes b x 16 / 100, the handheld b x 0.16; 0 (or
// less) means no mask at all.
double MaskThreshold(std::uint32_t brightness, NvEdition edition);

// The 4 x 4 ordered mask, indexed [y mod 4][x mod 4].
inline constexpr int kBrightnessMask[4][4] = {
    {16, 12, 13, 9},
    {8, 4, 5, 1},
    {14, 10, 15, 11},
    {6, 2, 7, 3},
};

// Why a bitmap gives no raster.
enum class RasterFault {
    None,
    // The scaled height is 0 (a very wide, very flat image) or above the
    // 65535 rows that the width and height fields can carry.
    HeightOutOfRange,
};

// Target size of the conversion: w = min(W, limit), h = w x H / W
// (truncated).
struct RasterSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};
RasterSize TargetSize(std::uint32_t width, std::uint32_t height, std::uint32_t widthLimit);

// Scales the image to the target size with the AND stretch, applies the
// brightness mask with threshold t (t <= 0: every dot enabled) and the dark
// test, and packs the dots into printer rows.
std::optional<NvRasterImage> ConvertToRaster(const QImage& image, std::uint32_t widthLimit, double threshold,
                                             RasterFault* fault = nullptr);

// Item layouts. Key-code family: the GS ( L function 67 define command,
// 16 header bytes and the data. Numbered family: 6 header bytes and the
// data. The key-code layout needs data of at most kMaxKeyCodeDataBytes (an
// empty result otherwise). Both take the raster's buffer and put the header
// in front of the data in place (ConvertToRaster leaves room for it), so
// that a large image is never held twice.
std::vector<std::uint8_t> KeyCodeItemBytes(NvRasterImage raster, std::uint8_t k1, std::uint8_t k2);
std::vector<std::uint8_t> NumberedItemBytes(NvRasterImage raster);
// Room for the longest item header.
inline constexpr std::size_t kItemHeaderRoom = 16;

} // namespace tessaly
