#include "nv/preview.h"

#include "nv/and_stretch.h"
#include "nv/bmp_loader.h"
#include "nv/nv_types.h"

#include <QColor>

#include <algorithm>
#include <cstdint>

namespace tessaly {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

void DrawEmptyBox(QImage& out)
{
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
}

// min(255, c + k), truncated, for each colour part.
QRgb Lighten(std::uint32_t rgb, double k)
{
    auto part = [k](std::uint32_t c) { return static_cast<int>(std::min(255.0, double(c) + k)); };
    return qRgb(part((rgb >> 16) & 0xFF), part((rgb >> 8) & 0xFF), part(rgb & 0xFF));
}

} // namespace

QImage RenderPreview(QSize box, const std::string& path, int slider)
{
    if (box.width() <= 0 || box.height() <= 0)
        return {};
    QImage out(box, QImage::Format_RGB32);
    DrawEmptyBox(out);
    if (path.empty())
        return out;
    const std::optional<QImage> image = LoadBmp(path);
    if (!image)
        return out;

    const auto B = static_cast<std::uint32_t>(box.width());
    const auto W = static_cast<std::uint32_t>(image->width());
    const auto H = static_cast<std::uint32_t>(image->height());
    const std::uint32_t pw = W < B ? static_cast<std::uint32_t>(double(B) * W / kFullPrintWidth) : B;
    const std::uint64_t ph = std::uint64_t(H) * pw / W;
    if (pw == 0 || ph == 0)
        return out;

    const double k = slider * 255 / 100.0;
    BitmapRows rows(*image);
    // The stretch is built for the full preview height; only the rows that
    // fall inside the box are computed.
    const auto stretchHeight = static_cast<std::uint32_t>(std::min<std::uint64_t>(ph, 0xFFFFFFFFu));
    AndStretch stretch(rows, pw, stretchHeight);
    const std::uint32_t visibleRows = std::min<std::uint32_t>(stretchHeight, static_cast<std::uint32_t>(box.height()));
    const std::uint32_t visibleCols = std::min(pw, B);
    for (std::uint32_t d = 0; d < visibleRows; ++d) {
        const std::uint32_t* colours = stretch.Row(d);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(static_cast<int>(d)));
        for (std::uint32_t x = 0; x < visibleCols; ++x)
            line[x] = Lighten(colours[x], k);
    }
    return out;
}

} // namespace tessaly
