#include "nv/bmp_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace tessaly {

namespace {

// Bytes of the file header ("BM", file size, two reserved words, offset of
// the pixel data) and the largest part of an information header looked at.
constexpr qint64 kFileHeaderBytes = 14;
constexpr qint64 kHeaderPeekBytes = kFileHeaderBytes + 40;

// Header sizes of the OS/2 1.x and OS/2 2.x information headers; in the
// latter, compression 3 and 4 mean Huffman and RLE24, not bit fields.
constexpr std::uint32_t kOs2V1HeaderSize = 12;
constexpr std::uint32_t kOs2V2HeaderSize = 64;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

std::uint32_t U16(const QByteArray& b, int at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8;
}

std::uint32_t U32(const QByteArray& b, int at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

// True unless the header describes uncompressed rows that the file is too
// short to hold. Compressed (RLE) data has no size that could be checked
// beforehand; the decoder bounds those itself.
bool PixelRowsPresent(const QByteArray& head, qint64 fileSize)
{
    if (head.size() < kFileHeaderBytes + 4)
        return true; // too short for any header: the decoder refuses it
    const std::uint64_t dataOffset = U32(head, 10);
    const std::uint32_t headerSize = U32(head, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    if (headerSize == kOs2V1HeaderSize) {
        if (head.size() < 26)
            return true;
        width = std::int16_t(U16(head, 18));
        height = std::int16_t(U16(head, 20));
        bitCount = U16(head, 24);
    } else {
        if (head.size() < 34 || headerSize < 20)
            return true;
        width = std::int32_t(U32(head, 18));
        height = std::int32_t(U32(head, 22));
        bitCount = U16(head, 28);
        compression = U32(head, 30);
        const bool bitfields = headerSize != kOs2V2HeaderSize
                               && (compression == kBiBitfields || compression == kBiAlphaBitfields);
        if (compression != kBiRgb && !bitfields)
            return true;
    }
    if (width <= 0 || bitCount == 0 || bitCount > 32)
        return true; // the decoder rejects these
    const std::uint64_t stride = ((std::uint64_t(width) * bitCount + 31) / 32) * 4;
    const std::uint64_t needed = dataOffset + stride * std::uint64_t(std::llabs(height));
    return needed <= std::uint64_t(fileSize);
}

} // namespace

std::optional<QImage> LoadBmp(const std::string& path)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (name.isEmpty())
        return std::nullopt;
    const QFileInfo info(name);
    if (!info.isFile())
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(kHeaderPeekBytes);
    if (!PixelRowsPresent(head, file.size()) || !file.seek(0))
        return std::nullopt;

    // The reader keeps Qt's default allocation limit.
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return image;
}

} // namespace tessaly
