#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// The printer's NV image area: the sizes of all images of the list together
// may not exceed it.
inline constexpr std::uint32_t kNvCapacityBytes = 262144;
// The full print width in dots; wider bitmaps are scaled down to it.
inline constexpr std::uint32_t kFullPrintWidth = 832;
// The handheld's numbered items are 384 dots wide at most; its key-code
// items keep the full print width. Each image is counted at the width its
// item is built with.
inline constexpr std::uint32_t kHandheldWidth = 384;
// The key-code define command carries p = data length + 11 in 16 bits, so one
// image can hold at most 65535 - 11 data bytes (630 rows at 832 dots).
inline constexpr std::uint32_t kMaxKeyCodeDataBytes = 0xFFFF - 11;
static_assert(kMaxKeyCodeDataBytes == 65524);

// Which program the NV layer works for. The handheld limits widths
// differently and computes the brightness threshold as b x 0.16.
enum class NvEdition { Desktop, Handheld };

// One image of the user's list.
struct NvImageEntry {
    std::uint8_t number = 0;     // 1-based position in the image list
    std::uint32_t size = 0;      // raster bytes counted against the NV area
    std::string title;           // the file name after the last backslash
    std::string path;            // the full file path
    std::uint32_t brightness = 0; // 0 to 100
};

// One block ready for download: a key-code define command or a numbered
// image, in the layout of the printer's command family.
struct NvDownloadItem {
    std::string name; // the entry's title
    std::vector<std::uint8_t> bytes;
    std::uint32_t Length() const { return static_cast<std::uint32_t>(bytes.size()); }
};

// A 1-bit raster as the printer stores it: rows top to bottom, each
// ceil(width / 8) bytes, leftmost dot in bit 7, 1 prints black, unused low
// bits of a row's last byte 0.
struct NvRasterImage {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::vector<std::uint8_t> data;

    static std::uint32_t RowBytes(std::uint32_t width) { return (width + 7) / 8; }
};

} // namespace tessaly
