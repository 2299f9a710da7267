#pragma once

#include <QImage>
#include <QSize>

#include <string>

namespace tessaly {

// The colour preview of the NV image manager for a box of the given size:
// white with a one-pixel black border; when path names a loadable bitmap
// (W x H), the bitmap scaled with the AND stretch to pw x ph, where pw is
// box width x W / 832 for a bitmap narrower than the box and the box width
// otherwise, and ph = H x pw / W, every colour part c lightened to
// min(255, c + slider x 255 / 100), drawn at the top-left corner and clipped
// to the box. An empty path, or a file that no longer loads, shows the empty
// box. Only the visible rows are computed.
QImage RenderPreview(QSize box, const std::string& path, int slider);

} // namespace tessaly
