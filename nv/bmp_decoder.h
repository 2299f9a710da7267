#pragma once

#include <QIODevice>
#include <QImage>

#include <optional>

namespace tessaly {

// Decodes the BMP file on an open, random-access device (a file, a buffer)
// from its start.
//
// The encodings whose true colours Qt's reader does not give are decoded
// here; the others (1, 4 and 8 bits with a Windows header, 24 bits) go to
// Qt's reader:
// - 16 and 32 bits, plain or with bit fields (alpha included): every channel
//   is scaled to the full 0..255 range whatever its width, so the brightest
//   5-bit value is 255 and 10- or 11-bit channels keep their colour. The
//   image is ARGB32 when the file has an alpha mask, RGB32 otherwise.
// - OS/2 1.x palette files (1, 4, 8 bits): the palette holds as many
//   entries as fit before the pixel data, and the pixels are read at the
//   header's data offset. 1-bit files become Mono, the others Indexed8.
// - RLE4 and RLE8: every pixel the data does not set (skipped by a delta,
//   left by an end of line, or after an early end of the bitmap or of the
//   file) is white. The image is RGB32.
// Palette indices beyond the file's palette read as black. These files are
// read into memory whole (bounded by the allocation limit below); Qt's reader
// streams the others from the device.
//
// Uncompressed rows must all be present in the file; the image must stay
// inside Qt's image allocation limit. A file that breaks either, or that is
// not a BMP, gives nothing.
std::optional<QImage> DecodeBmp(QIODevice& device);

} // namespace tessaly
