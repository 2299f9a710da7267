#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace tessaly {

// Loads a BMP file for the NV conversion and the preview.
//
// Only regular files are opened (a FIFO or a device would block or never
// end), the content must be a BMP (a PNG renamed .bmp is refused), an
// uncompressed bitmap must hold all the pixel rows its header promises (a
// truncated file is refused instead of showing as a partly black image), and
// Qt's image allocation limit stays in force, so that a header claiming an
// enormous size fails instead of exhausting memory. The image keeps the
// format Qt decoded it to (1-bit and 8-bit files stay indexed); nothing is
// converted here.
//
// The path is in the local 8-bit file-name encoding.
std::optional<QImage> LoadBmp(const std::string& path);

} // namespace tessaly
