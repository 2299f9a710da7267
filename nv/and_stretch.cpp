/*
 * Reads decoded bitmap rows as 0xRRGGBB values and scales them by ANDing every source pixel a
 * destination pixel covers. BitmapRows decides per image format whether a row is handed out as the
 * scan line itself (32-bit) or expanded into a reused buffer through a 256-entry palette.
 * AndStretch computes the column spans once, then for each requested row fetches its source rows,
 * ANDs them, and ANDs across each column span. Both return pointers into their own buffers that
 * the next Row call overwrites, and AndStretch holds a reference to a BitmapRows that holds one to
 * the QImage, so both must outlive it.
 */
#include "nv/and_stretch.h"

#include <algorithm>

namespace tessaly {

namespace {
constexpr std::uint32_t kRgbMask = 0xFFFFFF;
}

StretchSpan SpanOf(std::uint32_t d, std::uint32_t nSrc, std::uint32_t nDst)
{
    // 64-bit products cannot overflow; shrinking 10 to 4, d = 3 gives first 30 / 4 = 7 and next 40
    // / 4 = 10, so the span is [7, 10).
    const std::uint64_t first = std::uint64_t(d) * nSrc / nDst;
    const std::uint64_t next = (std::uint64_t(d) + 1) * nSrc / nDst;
    // When enlarging, next can equal first: 2 to 5 with d = 1 gives 0 and 0, so the span becomes
    // [0, 1).
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(std::max(first + 1, next))};
}

BitmapRows::BitmapRows(const QImage& image)
    : image_(image),
      width_(static_cast<std::uint32_t>(image.width())),
      height_(static_cast<std::uint32_t>(image.height())),
      indexed_(false),
      direct_(false)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8: {
        indexed_ = true;
        // Indices beyond the palette (a damaged file) read as black.
        palette_.assign(256, 0);
        const QList<QRgb> table = image.colorTable();
        for (qsizetype i = 0; i < table.size() && i < 256; ++i)
            palette_[static_cast<std::size_t>(i)] = table[i] & kRgbMask;
        break;
    }
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        // Colour bits as stored; the alpha byte is ignored, as GDI ignores it.
        direct_ = true;
        break;
    default:
        break;
    }
    // row_ is only written for formats that are not direct.
    row_.resize(width_);
}

const std::uint32_t* BitmapRows::Row(std::uint32_t y)
{
    const uchar* line = image_.constScanLine(static_cast<int>(y));
    if (direct_)
        return reinterpret_cast<const std::uint32_t*>(line);
    switch (image_.format()) {
    case QImage::Format_Mono:
        for (std::uint32_t x = 0; x < width_; ++x)
            row_[x] = palette_[(line[x >> 3] >> (7 - (x & 7))) & 1];
        break;
    case QImage::Format_MonoLSB:
        for (std::uint32_t x = 0; x < width_; ++x)
            row_[x] = palette_[(line[x >> 3] >> (x & 7)) & 1];
        break;
    case QImage::Format_Indexed8:
        for (std::uint32_t x = 0; x < width_; ++x)
            row_[x] = palette_[line[x]];
        break;
    default:
        // Formats the BMP decoder does not produce today: one pixel at a
        // time through Qt, still without a whole-image copy.
        for (std::uint32_t x = 0; x < width_; ++x)
            row_[x] = image_.pixel(static_cast<int>(x), static_cast<int>(y)) & kRgbMask;
        break;
    }
    return row_.data();
}

AndStretch::AndStretch(BitmapRows& source, std::uint32_t width, std::uint32_t height)
    : source_(source), width_(width), height_(height), columnsOneToOne_(width == source.Width())
{
    columns_.reserve(width_);
    for (std::uint32_t x = 0; x < width_; ++x)
        columns_.push_back(SpanOf(x, source_.Width(), width_));
    out_.resize(width_);
}

const std::uint32_t* AndStretch::Row(std::uint32_t d)
{
    const StretchSpan rows = SpanOf(d, source_.Height(), height_);
    // lastSpan_ starts as {0, 0}, which no real span equals because end is always above first, so
    // the first call always builds a row.
    if (rows.first == lastSpan_.first && rows.end == lastSpan_.end)
        return out_.data();
    lastSpan_ = rows;

    const std::uint32_t sourceWidth = source_.Width();
    // A one-row span uses the source row directly, without a copy.
    const std::uint32_t* merged = source_.Row(rows.first);
    if (rows.end - rows.first > 1) {
        // Rows are copied into rows_ because the next source_.Row call may overwrite the buffer
        // that merged points into.
        rows_.assign(merged, merged + sourceWidth);
        std::uint32_t* acc = rows_.data();
        for (std::uint32_t sy = rows.first + 1; sy < rows.end; ++sy) {
            const std::uint32_t* src = source_.Row(sy);
            for (std::uint32_t x = 0; x < sourceWidth; ++x)
                acc[x] &= src[x];
        }
        merged = acc;
    }
    if (columnsOneToOne_) {
        for (std::uint32_t x = 0; x < width_; ++x)
            out_[x] = merged[x] & kRgbMask;
        return out_.data();
    }
    for (std::uint32_t x = 0; x < width_; ++x) {
        const StretchSpan span = columns_[x];
        // A span [7, 10) ANDs merged[7], merged[8] and merged[9], so any 0 bit among them stays 0.
        std::uint32_t acc = merged[span.first];
        for (std::uint32_t s = span.first + 1; s < span.end; ++s)
            acc &= merged[s];
        out_[x] = acc & kRgbMask;
    }
    return out_.data();
}

} // namespace tessaly
