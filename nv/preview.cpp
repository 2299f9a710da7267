/*
 * Builds the NV image manager's colour preview. Render draws a framed white box, loads the file,
 * scales only the visible part with the AND stretch and lightens it by the slider. PreviewCache
 * keeps that scaled, unlightened part with the path, box and file stamp it came from, so a slider
 * change only redoes the lightening pass. RenderPreview uses a throwaway cache and so decodes the
 * file on every call.
 */
#include "nv/preview.h"

#include "nv/and_stretch.h"
#include "nv/image_file.h"
#include "nv/nv_types.h"

#include <QColor>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaly {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// White box with a one-pixel black frame; the image drawn later at the top-left corner covers the
// frame's top and left edges wherever it reaches them.
QImage EmptyBox(QSize box)
{
    QImage out(box, QImage::Format_RGB32);
    out.fill(kWhite);
    const int w = out.width();
    const int h = out.height();
    for (int x = 0; x < w; ++x) {
        out.setPixel(x, 0, kBlack);
        out.setPixel(x, h - 1, kBlack);
    }
    for (int y = 0; y < h; ++y) {
        out.setPixel(0, y, kBlack);
        out.setPixel(w - 1, y, kBlack);
    }
    return out;
}

// The image scaled to the preview size, only the part inside the box, as
// 0xRRGGBB colours; null when no pixel shows.
QImage ScaleForBox(QSize box, const QImage& image)
{
    const auto B = static_cast<std::uint32_t>(box.width());
    const auto W = static_cast<std::uint32_t>(image.width());
    const auto H = static_cast<std::uint32_t>(image.height());
    // Example: a 208 x 100 image in a 400-wide box gives pw = 400 x 208 / 832 = 100 and ph = 100 x
    // 100 / 208 = 48; a 416 x 300 image in a 200-wide box takes the box width, pw = 200, ph = 144.
    const std::uint32_t pw = W < B ? static_cast<std::uint32_t>(double(B) * W / kFullPrintWidth) : B;
    const std::uint64_t ph = std::uint64_t(H) * pw / W;
    if (pw == 0 || ph == 0)
        return {};

    BitmapRows rows(image);
    // The stretch is built for the full preview height; only the rows that
    // fall inside the box are computed.
    const auto stretchHeight = static_cast<std::uint32_t>(std::min<std::uint64_t>(ph, 0xFFFFFFFFu));
    AndStretch stretch(rows, pw, stretchHeight);
    const std::uint32_t visibleRows = std::min<std::uint32_t>(stretchHeight, static_cast<std::uint32_t>(box.height()));
    const std::uint32_t visibleCols = std::min(pw, B);
    QImage scaled(static_cast<int>(visibleCols), static_cast<int>(visibleRows), QImage::Format_RGB32);
    for (std::uint32_t d = 0; d < visibleRows; ++d) {
        const std::uint32_t* colours = stretch.Row(d);
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(static_cast<int>(d)));
        std::copy(colours, colours + visibleCols, line);
    }
    return scaled;
}

// Lightens every colour part c to min(255, c + slider x 255 / 100),
// truncated, and draws the result at the box's top-left corner.
void DrawLightened(QImage& out, const QImage& scaled, int slider)
{
    // The int product slider x 255 is formed before the division, so slider 20 gives k = 51: a
    // part of 100 becomes 151 and 210 is held at 255. The table spares per-pixel arithmetic.
    const double k = slider * 255 / 100.0;
    std::array<std::uint32_t, 256> lighter{};
    for (std::uint32_t c = 0; c < 256; ++c)
        lighter[c] = static_cast<std::uint32_t>(std::min(255.0, double(c) + k));
    for (int y = 0; y < scaled.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb c = in[x];
            line[x] = 0xFF000000u | lighter[(c >> 16) & 0xFF] << 16 | lighter[(c >> 8) & 0xFF] << 8 | lighter[c & 0xFF];
        }
    }
}

} // namespace

QImage RenderPreview(QSize box, const std::string& path, int slider)
{
    PreviewCache once;
    return once.Render(box, path, slider);
}

PreviewCache::FileStamp PreviewCache::StampOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return {std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, std::int64_t(st.st_size),
            std::uint64_t(st.st_ino)};
}

void PreviewCache::Clear()
{
    valid_ = false;
    scaled_ = QImage();
    path_.clear();
}

QImage PreviewCache::Render(QSize box, const std::string& path, int slider)
{
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    QImage out = EmptyBox(box);
    if (path.empty())
        return out;
    // A path that cannot be stat'ed gets the default stamp, so a missing file stays cached as
    // missing until the path or the box changes.
    const FileStamp stamp = StampOf(path);
    if (!valid_ || path != path_ || box != box_ || !(stamp == stamp_)) {
        path_ = path;
        box_ = box;
        stamp_ = stamp;
        // Marked valid before loading, so a file that fails to load is cached as nothing to show
        // rather than retried on every slider move; loads_ counts the attempt either way.
        valid_ = true;
        ++loads_;
        const std::optional<QImage> image = LoadImageFile(path);
        scaled_ = image ? ScaleForBox(box, *image) : QImage();
    }
    if (!scaled_.isNull())
        DrawLightened(out, scaled_, slider);
    return out;
}

} // namespace tessaly
