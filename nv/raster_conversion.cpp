#include "nv/raster_conversion.h"

#include "nv/and_stretch.h"

#include <algorithm>

namespace tessaly {

namespace {

// The dark test's limit: a colour part above it is light.
constexpr std::uint32_t kDarkLimit = 225;
// Wire size of the width and height fields.
constexpr std::uint32_t kMaxRasterSide = 0xFFFF;

// Bits of one packed byte that the mask leaves able to print in row y: the
// pattern of four columns, twice (a byte starts at a multiple of 8 columns).
std::uint8_t EnabledByte(const bool enabled[4][4], std::uint32_t y)
{
    std::uint8_t nibble = 0;
    for (int k = 0; k < 4; ++k) {
        if (enabled[y % 4][k])
            nibble |= static_cast<std::uint8_t>(0x8 >> k);
    }
    return static_cast<std::uint8_t>(nibble << 4 | nibble);
}

// The bits of a row's last byte that carry dots.
std::uint8_t LastByteMask(std::uint32_t width)
{
    const std::uint32_t used = width % 8;
    return used == 0 ? 0xFF : static_cast<std::uint8_t>(0xFF << (8 - used));
}

// A 1-bit image that is not scaled: the dots come straight from the packed
// source bytes (Qt's Mono layout is the printer's: leftmost dot in bit 7),
// each bit chosen by whether its palette colour is dark.
void PackMonoUnscaled(const QImage& image, const std::vector<std::uint32_t>& palette, const bool enabled[4][4],
                      NvRasterImage& raster)
{
    const bool dark0 = IsDarkPixel(palette[0]) != 0;
    const bool dark1 = IsDarkPixel(palette[1]) != 0;
    const std::uint32_t rowBytes = NvRasterImage::RowBytes(raster.width);
    const std::uint8_t tail = LastByteMask(raster.width);
    for (std::uint32_t y = 0; y < raster.height; ++y) {
        const uchar* line = image.constScanLine(static_cast<int>(y));
        const std::uint8_t allowed = EnabledByte(enabled, y);
        std::uint8_t* out = raster.data.data() + std::size_t(y) * rowBytes;
        for (std::uint32_t i = 0; i < rowBytes; ++i) {
            const std::uint8_t bits = line[i];
            const std::uint8_t dark = static_cast<std::uint8_t>((dark1 ? bits : 0) | (dark0 ? ~bits : 0));
            out[i] = dark & allowed;
        }
        out[rowBytes - 1] &= tail;
    }
}

void PackRow(const std::uint32_t* colours, std::uint32_t width, const bool enabledRow[4], std::uint8_t* out)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        if (enabledRow[x & 3] && IsDarkPixel(colours[x]))
            out[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
    }
}

void PutLittleEndian16(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

} // namespace

int IsDarkPixel(std::uint32_t rgb)
{
    const std::uint32_t r = (rgb >> 16) & 0xFF;
    const std::uint32_t g = (rgb >> 8) & 0xFF;
    const std::uint32_t b = rgb & 0xFF;
    return (r <= kDarkLimit || g <= kDarkLimit || b <= kDarkLimit) ? 1 : 0;
}

std::uint32_t EntrySizeFor(std::uint32_t width, std::uint32_t height, std::uint32_t widthLimit)
{
    const std::uint64_t size = std::uint64_t(NvRasterImage::RowBytes(std::min(width, widthLimit))) * height;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFFu));
}

double MaskThreshold(std::uint32_t brightness, NvEdition edition)
{
    if (brightness == 0)
        return 0.0;
    return edition == NvEdition::Handheld ? brightness * 0.16 : brightness * 16 / 100.0;
}

RasterSize TargetSize(std::uint32_t width, std::uint32_t height, std::uint32_t widthLimit)
{
    if (width == 0)
        return {};
    const std::uint32_t w = std::min(width, widthLimit);
    const std::uint64_t h = std::uint64_t(w) * height / width;
    return {w, static_cast<std::uint32_t>(std::min<std::uint64_t>(h, 0xFFFFFFFFu))};
}

std::optional<NvRasterImage> ConvertToRaster(const QImage& image, std::uint32_t widthLimit, double threshold,
                                             RasterFault* fault)
{
    if (fault)
        *fault = RasterFault::None;
    const auto W = static_cast<std::uint32_t>(image.width());
    const auto H = static_cast<std::uint32_t>(image.height());
    const RasterSize size = TargetSize(W, H, widthLimit);
    if (size.width == 0 || size.height == 0 || size.width > kMaxRasterSide || size.height > kMaxRasterSide) {
        if (fault)
            *fault = RasterFault::HeightOutOfRange;
        return std::nullopt;
    }

    bool enabled[4][4];
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            enabled[y][x] = threshold <= 0.0 || kBrightnessMask[y][x] >= threshold;
    }

    NvRasterImage raster;
    raster.width = static_cast<std::uint16_t>(size.width);
    raster.height = static_cast<std::uint16_t>(size.height);
    const std::uint32_t rowBytes = NvRasterImage::RowBytes(size.width);
    raster.data.reserve(std::size_t(rowBytes) * size.height + kItemHeaderRoom);
    raster.data.assign(std::size_t(rowBytes) * size.height, 0);

    BitmapRows rows(image);
    const bool unscaled = size.width == W && size.height == H;
    if (unscaled && image.format() == QImage::Format_Mono) {
        PackMonoUnscaled(image, rows.Palette(), enabled, raster);
        return raster;
    }
    AndStretch stretch(rows, size.width, size.height);
    for (std::uint32_t d = 0; d < size.height; ++d)
        PackRow(stretch.Row(d), size.width, enabled[d % 4], raster.data.data() + std::size_t(d) * rowBytes);
    return raster;
}

std::vector<std::uint8_t> KeyCodeItemBytes(NvRasterImage raster, std::uint8_t k1, std::uint8_t k2)
{
    if (raster.data.size() > kMaxKeyCodeDataBytes)
        return {}; // p would not fit its 16 bits; never build a corrupt command
    const auto p = static_cast<std::uint32_t>(raster.data.size() + 11);
    std::vector<std::uint8_t> header = {0x1D, 0x28, 0x4C}; // GS ( L
    PutLittleEndian16(header, p);
    header.insert(header.end(), {0x30, 0x43, 0x30, k1, k2, 0x01}); // m, fn 67, a = one tone, kc1 kc2, b = 1 colour
    PutLittleEndian16(header, raster.width);
    PutLittleEndian16(header, raster.height);
    header.push_back(0x31); // c = colour 1
    static_assert(kItemHeaderRoom == 16);
    raster.data.insert(raster.data.begin(), header.begin(), header.end());
    return std::move(raster.data);
}

std::vector<std::uint8_t> NumberedItemBytes(NvRasterImage raster)
{
    std::vector<std::uint8_t> header = {0x01}; // one colour
    PutLittleEndian16(header, raster.width);
    PutLittleEndian16(header, raster.height);
    header.push_back(0x31); // colour 1
    raster.data.insert(raster.data.begin(), header.begin(), header.end());
    return std::move(raster.data);
}

} // namespace tessaly
