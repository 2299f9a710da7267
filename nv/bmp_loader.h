#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace tessaly {

// Loads a BMP file for the NV conversion and the preview.
//
// Only regular files are opened (a FIFO or a device would block or never
// end); the content is decoded by DecodeBmp (bmp_decoder.h): it must be a BMP (a PNG renamed .bmp is refused), an
// uncompressed bitmap must hold all the pixel rows its header promises (a
// truncated file is refused instead of showing as a partly black image), and
// Qt's image allocation limit stays in force, so that a header claiming an
// enormous size fails instead of exhausting memory. Palette files stay
// indexed where they can (1-bit as Mono, 4- and 8-bit as Indexed8); RLE files
// become RGB32 and direct-colour files RGB32 or ARGB32.
//
// The path is in the local 8-bit file-name encoding.
std::optional<QImage> LoadBmp(const std::string& path);

} // namespace tessaly
