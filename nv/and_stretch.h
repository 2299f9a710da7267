#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace tessaly {

// The source span [first, end) that destination index d of nDst covers when
// nSrc source pixels are stretched to nDst: first = floor(d x nSrc / nDst),
// end = max(first + 1, floor((d + 1) x nSrc / nDst)). Shrinking makes the
// spans a partition of the source; enlarging repeats source pixels.
struct StretchSpan {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
};
StretchSpan SpanOf(std::uint32_t d, std::uint32_t nSrc, std::uint32_t nDst);

// Reads the rows of a decoded bitmap as 0xRRGGBB values, one row at a time,
// through the palette for indexed images, so that a 1-bit or 8-bit image is
// never expanded to 32 bits as a whole.
class BitmapRows {
public:
    explicit BitmapRows(const QImage& image);
    std::uint32_t Width() const { return width_; }
    std::uint32_t Height() const { return height_; }
    // The colours of row y; the pointer stays valid until the next call.
    // The bits above 0xFFFFFF are not cleared (callers mask).
    const std::uint32_t* Row(std::uint32_t y);
    // True for palette images (1-bit and 8-bit); Palette() then holds 256
    // colours, 0xRRGGBB, the entries beyond the file's palette black.
    bool Indexed() const { return indexed_; }
    const std::vector<std::uint32_t>& Palette() const { return palette_; }
    const QImage& Image() const { return image_; }

private:
    const QImage& image_;
    std::uint32_t width_;
    std::uint32_t height_;
    bool indexed_;
    bool direct_;
    std::vector<std::uint32_t> palette_; // 256 entries, unused ones black
    std::vector<std::uint32_t> row_;
};

// GDI's BLACKONWHITE stretch, row by row: a destination pixel is the bitwise
// AND of the 0xRRGGBB values of every source pixel in its span rectangle, so
// shrinking keeps dark detail and enlarging repeats pixels. A destination
// row first ANDs its source rows at full width (a plain loop the compiler
// vectorises), then ANDs across each column span; consecutive destination
// rows with the same source span reuse the row already made.
class AndStretch {
public:
    AndStretch(BitmapRows& source, std::uint32_t width, std::uint32_t height);
    std::uint32_t Width() const { return width_; }
    std::uint32_t Height() const { return height_; }
    // Destination row d (0xRRGGBB, masked); valid until the next call.
    const std::uint32_t* Row(std::uint32_t d);

private:
    BitmapRows& source_;
    std::uint32_t width_;
    std::uint32_t height_;
    bool columnsOneToOne_;
    std::vector<StretchSpan> columns_;
    std::vector<std::uint32_t> rows_; // the source rows of one span, ANDed
    std::vector<std::uint32_t> out_;
    StretchSpan lastSpan_{0, 0};
};

} // namespace tessaly
