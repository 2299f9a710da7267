#pragma once

#include <QImage>

#include <optional>
#include <string>

namespace tessaly {

// Loads an image file for the NV conversion and the preview. The kind
// follows the file name: ".png", ".jpg"/".jpeg" and ".gif" (any case) are
// decoded by Qt as that kind and must hold it; every other name is a BMP
// (LoadBmp, with its checks). Only regular files are opened and Qt's
// allocation limit stays in force. Transparent pixels count as white: an
// image with transparency is laid onto white. The path is in the local
// 8-bit file-name encoding.
std::optional<QImage> LoadImageFile(const std::string& path);

// The file-dialog filter of the images LoadImageFile takes: first all of
// them, then each kind.
const char* ImageFileFilter();

} // namespace tessaly
