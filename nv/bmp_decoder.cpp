#include "nv/bmp_decoder.h"

#include <QImageReader>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tessaly {

namespace {

// Bytes of the file header ("BM", file size, two reserved words, offset of
// the pixel data).
constexpr std::size_t kFileHeaderBytes = 14;
// Bytes that hold every header field looked at, the channel masks included.
constexpr qint64 kHeaderPeekBytes = 70;

// Sizes of the OS/2 1.x and OS/2 2.x information headers and of the smallest
// Windows one. In OS/2 2.x, compression 3 and 4 mean Huffman and RLE24, not
// bit fields.
constexpr std::uint32_t kOs2V1HeaderSize = 12;
constexpr std::uint32_t kOs2V2HeaderSize = 64;
constexpr std::uint32_t kWindowsHeaderSize = 40;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// The red, green, blue and alpha masks stand right after a 40-byte header;
// the larger headers hold them at the same place.
constexpr std::size_t kMaskOffset = kFileHeaderBytes + kWindowsHeaderSize;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Little-endian reads from bytes of the file; callers check Has() first.
class FileBytes {
public:
    explicit FileBytes(const QByteArray& bytes)
        : data_(reinterpret_cast<const std::uint8_t*>(bytes.constData())), size_(std::size_t(bytes.size()))
    {
    }
    std::size_t Size() const { return size_; }
    bool Has(std::uint64_t at, std::uint64_t count) const { return at <= size_ && count <= size_ - at; }
    const std::uint8_t* At(std::size_t at) const { return data_ + at; }
    std::uint32_t U8(std::size_t at) const { return data_[at]; }
    std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | U16(at + 2) << 16; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

struct Header {
    bool parsed = false; // false: too short to tell; Qt's reader refuses it
    std::uint64_t dataOffset = 0;
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: the rows are stored top-down
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t colorsUsed = 0;

    std::uint64_t Rows() const { return std::uint64_t(std::llabs(height)); }
    std::uint64_t Stride() const { return ((std::uint64_t(width) * bitCount + 31) / 32) * 4; }
    // The file row that holds image row y.
    std::uint64_t FileRow(std::uint64_t y) const { return height < 0 ? y : Rows() - 1 - y; }
};

Header ReadHeader(const FileBytes& b)
{
    Header h;
    if (!b.Has(0, kFileHeaderBytes + 4))
        return h;
    h.dataOffset = b.U32(10);
    h.headerSize = b.U32(14);
    if (h.headerSize == kOs2V1HeaderSize) {
        if (!b.Has(0, 26))
            return h;
        h.width = std::int16_t(b.U16(18));
        h.height = std::int16_t(b.U16(20));
        h.bitCount = b.U16(24);
    } else {
        if (h.headerSize < 20 || !b.Has(0, 34))
            return h;
        h.width = std::int32_t(b.U32(18));
        h.height = std::int32_t(b.U32(22));
        h.bitCount = b.U16(28);
        h.compression = b.U32(30);
        if (h.headerSize >= 36 && b.Has(46, 4))
            h.colorsUsed = b.U32(46);
    }
    h.parsed = true;
    return h;
}

bool WindowsHeader(const Header& h)
{
    return h.headerSize >= kWindowsHeaderSize && h.headerSize != kOs2V2HeaderSize;
}

bool Uncompressed(const Header& h)
{
    return h.compression == kBiRgb
           || (WindowsHeader(h) && (h.compression == kBiBitfields || h.compression == kBiAlphaBitfields));
}

// False when the header describes uncompressed rows that the file is too
// short to hold (a truncated file would otherwise show as partly black).
// Compressed data has no size that could be checked beforehand; the decoders
// bound those themselves.
bool PixelRowsPresent(const Header& h, std::uint64_t fileSize)
{
    if (!h.parsed || !Uncompressed(h) || h.width <= 0 || h.bitCount == 0 || h.bitCount > 32)
        return true; // the decoders reject these
    return h.dataOffset <= fileSize && h.Stride() * h.Rows() <= fileSize - h.dataOffset;
}

// A new image of the given size, or nothing when it would break Qt's image
// allocation limit (which a header claiming an enormous size must not get
// around by taking this path instead of Qt's reader).
std::optional<QImage> NewImage(const Header& h, QImage::Format format, int depth)
{
    if (h.width < 1 || h.height == 0 || h.width > 0x7FFFFFFF || h.Rows() > 0x7FFFFFFF)
        return std::nullopt;
    const std::uint64_t bytes = ((std::uint64_t(h.width) * std::uint64_t(depth) + 31) / 32) * 4 * h.Rows();
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb > 0 && bytes > std::uint64_t(limitMb) << 20)
        return std::nullopt;
    QImage image(static_cast<int>(h.width), static_cast<int>(h.Rows()), format);
    if (image.isNull())
        return std::nullopt;
    return image;
}

// The palette between the information header and the pixel data: as many of
// the declared entries as fit before the data (an OS/2 1.x file gives no
// count and may hold fewer than 2^bits entries). The table always has 2^bits
// entries; those the file does not give are black.
std::optional<QList<QRgb>> ReadPalette(const Header& h, QIODevice& device, std::size_t entryBytes,
                                       std::uint32_t declared)
{
    const std::uint64_t start = kFileHeaderBytes + h.headerSize;
    if (h.dataOffset < start || h.dataOffset > std::uint64_t(device.size()))
        return std::nullopt;
    const std::uint32_t full = 1u << h.bitCount;
    const std::uint64_t count = std::min<std::uint64_t>({declared == 0 ? full : declared, full,
                                                         (h.dataOffset - start) / entryBytes});
    if (!device.seek(qint64(start)))
        return std::nullopt;
    const QByteArray bytes = device.read(qint64(count * entryBytes));
    if (std::uint64_t(bytes.size()) != count * entryBytes)
        return std::nullopt;
    const FileBytes b(bytes);
    QList<QRgb> table(full, kBlack);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t at = i * entryBytes;
        table[qsizetype(i)] = qRgb(int(b.U8(at + 2)), int(b.U8(at + 1)), int(b.U8(at)));
    }
    return table;
}

// Reads the uncompressed rows one at a time in file order, so that only one
// row of the file is held at once. False when the file ends early (it may
// have changed since its size was checked).
template <typename PutRow>
bool ForEachRow(const Header& h, QIODevice& device, PutRow putRow)
{
    const std::uint64_t stride = h.Stride();
    if (!device.seek(qint64(h.dataOffset)))
        return false;
    QByteArray row(qsizetype(stride), Qt::Uninitialized);
    for (std::uint64_t r = 0; r < h.Rows(); ++r) {
        if (device.read(row.data(), qint64(stride)) != qint64(stride))
            return false;
        // File row r holds image row FileRow(r) (the mapping is its own inverse).
        putRow(reinterpret_cast<const std::uint8_t*>(row.constData()), static_cast<int>(h.FileRow(r)));
    }
    return true;
}

// OS/2 1.x, 1, 4 or 8 bits: three-byte palette entries, rows at the data
// offset.
std::optional<QImage> DecodeOs2Palette(const Header& h, QIODevice& device)
{
    const auto palette = ReadPalette(h, device, 3, 0);
    if (!palette)
        return std::nullopt;
    const bool mono = h.bitCount == 1;
    auto image = NewImage(h, mono ? QImage::Format_Mono : QImage::Format_Indexed8, mono ? 1 : 8);
    if (!image)
        return std::nullopt;
    image->setColorTable(*palette);
    const auto width = static_cast<std::size_t>(h.width);
    const bool complete = ForEachRow(h, device, [&](const std::uint8_t* src, int y) {
        uchar* dst = image->scanLine(y);
        if (h.bitCount == 4) {
            for (std::size_t x = 0; x < width; ++x)
                dst[x] = (x & 1) ? src[x / 2] & 0x0F : src[x / 2] >> 4;
        } else {
            std::memcpy(dst, src, mono ? (width + 7) / 8 : width);
        }
    });
    return complete ? image : std::nullopt;
}

// One channel of a 16- or 32-bit pixel, scaled from its own width to 0..255
// with rounding (a narrow channel's top value becomes 255; a wide one is
// brought down without losing its top bits). A table gives the value already
// in its byte of the ARGB colour; a channel wider than 16 bits is looked up
// by its top 16 bits.
class Channel {
public:
    // `place`: the bit where the value goes in the colour; `absent`: the
    // value of a channel without mask.
    Channel(std::uint32_t mask, int place, std::uint32_t absent)
        : mask_(mask)
    {
        const int low = mask == 0 ? 0 : std::countr_zero(mask);
        const std::uint32_t run = mask >> low;
        valid_ = (run & (run + 1)) == 0;
        const int drop = std::max(0, static_cast<int>(std::bit_width(run)) - 16);
        shift_ = low + drop;
        const std::uint32_t max = run >> drop;
        table_.resize(std::size_t(max) + 1);
        for (std::uint32_t v = 0; v <= max; ++v) {
            const std::uint32_t value = max == 0 ? absent : std::uint32_t((std::uint64_t(v) * 255 + max / 2) / max);
            table_[v] = value << place;
        }
    }
    // A mask whose bits are not one run describes no channel.
    bool Valid() const { return valid_; }
    bool Present() const { return mask_ != 0; }
    std::uint32_t Of(std::uint32_t pixel) const { return table_[(pixel & mask_) >> shift_]; }

private:
    std::uint32_t mask_;
    int shift_ = 0;
    bool valid_ = true;
    std::vector<std::uint32_t> table_;
};

// One row of a 16-bit (Bytes 2) or 32-bit (Bytes 4) file into the image.
template <int Bytes>
void DirectRow(const std::uint8_t* src, std::size_t width, const Channel (&channels)[4], QRgb* dst)
{
    for (std::size_t x = 0; x < width; ++x, src += Bytes) {
        std::uint32_t pixel = std::uint32_t(src[0]) | std::uint32_t(src[1]) << 8;
        if constexpr (Bytes == 4)
            pixel |= std::uint32_t(src[2]) << 16 | std::uint32_t(src[3]) << 24;
        dst[x] = channels[0].Of(pixel) | channels[1].Of(pixel) | channels[2].Of(pixel) | channels[3].Of(pixel);
    }
}

// 16 or 32 bits, plain (5-5-5 or 8-8-8, the fourth byte ignored) or with
// bit fields.
std::optional<QImage> DecodeDirect(const Header& h, const FileBytes& head, QIODevice& device)
{
    std::uint32_t masks[4] = {0, 0, 0, 0};
    if (h.compression == kBiRgb) {
        if (h.bitCount == 16) {
            masks[0] = 0x7C00;
            masks[1] = 0x03E0;
            masks[2] = 0x001F;
        } else {
            masks[0] = 0xFF0000;
            masks[1] = 0x00FF00;
            masks[2] = 0x0000FF;
        }
    } else {
        const bool alpha = h.compression == kBiAlphaBitfields || h.headerSize >= kWindowsHeaderSize + 16;
        const std::size_t count = alpha ? 4 : 3;
        if (!head.Has(kMaskOffset, 4 * count))
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i)
            masks[i] = head.U32(kMaskOffset + 4 * i);
    }
    const Channel channels[4] = {{masks[0], 16, 0}, {masks[1], 8, 0}, {masks[2], 0, 0}, {masks[3], 24, 255}};
    for (const Channel& c : channels) {
        if (!c.Valid())
            return std::nullopt;
    }
    if (h.dataOffset < kFileHeaderBytes + h.headerSize)
        return std::nullopt;

    auto image = NewImage(h, channels[3].Present() ? QImage::Format_ARGB32 : QImage::Format_RGB32, 32);
    if (!image)
        return std::nullopt;
    const auto width = static_cast<std::size_t>(h.width);
    const bool complete = ForEachRow(h, device, [&](const std::uint8_t* src, int y) {
        auto* dst = reinterpret_cast<QRgb*>(image->scanLine(y));
        if (h.bitCount == 16)
            DirectRow<2>(src, width, channels, dst);
        else
            DirectRow<4>(src, width, channels, dst);
    });
    return complete ? image : std::nullopt;
}

// Where the next RLE pixel goes. Rows count from the bottom of the picture
// (RLE files are stored bottom-up); pixels outside the picture are dropped.
class RleCanvas {
public:
    explicit RleCanvas(QImage& image)
        : image_(image), width_(std::uint64_t(image.width())), height_(std::uint64_t(image.height()))
    {
        Locate();
    }
    bool Done() const { return y_ >= height_; }
    void Put(QRgb colour)
    {
        if (line_ && x_ < width_)
            line_[x_] = colour;
        ++x_;
    }
    void EndOfLine()
    {
        x_ = 0;
        ++y_;
        Locate();
    }
    void Move(std::uint32_t dx, std::uint32_t dy)
    {
        x_ += dx;
        y_ += dy;
        Locate();
    }

private:
    void Locate() { line_ = Done() ? nullptr : reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(height_ - 1 - y_))); }

    QImage& image_;
    std::uint64_t width_;
    std::uint64_t height_;
    std::uint64_t x_ = 0;
    std::uint64_t y_ = 0;
    QRgb* line_ = nullptr;
};

// The compressed data, from the data offset to the end of the file: no more
// than Qt's image allocation limit (1 GiB when that limit is off), as such
// data would not describe an image the limit allows. The size read is the
// size found first, so a file that grows meanwhile cannot make the read
// unbounded.
std::optional<QByteArray> ReadData(const Header& h, QIODevice& device)
{
    const int limitMb = QImageReader::allocationLimit();
    const qint64 size = device.size() - qint64(h.dataOffset);
    if (size > qint64(limitMb > 0 ? limitMb : 1024) << 20 || !device.seek(qint64(h.dataOffset)))
        return std::nullopt;
    return device.read(size);
}

// RLE8 or RLE4 into an RGB32 image that starts white, so that every pixel the
// data skips or never reaches is white. Each step takes at least two bytes,
// so the work is bounded by the file's size.
std::optional<QImage> DecodeRle(const Header& h, QIODevice& device)
{
    if (h.height < 0)
        return std::nullopt; // RLE rows are always stored bottom-up
    const auto palette = ReadPalette(h, device, 4, h.colorsUsed);
    if (!palette)
        return std::nullopt;
    const auto data = ReadData(h, device);
    if (!data)
        return std::nullopt;
    const FileBytes b(*data);
    auto image = NewImage(h, QImage::Format_RGB32, 32);
    if (!image)
        return std::nullopt;
    image->fill(kWhite);

    const bool rle4 = h.compression == kBiRle4;
    const auto colour = [&](std::uint32_t index) { return (*palette)[qsizetype(index)]; };
    RleCanvas canvas(*image);
    std::size_t pos = 0;
    while (!canvas.Done() && b.Has(pos, 2)) {
        const std::uint32_t count = b.U8(pos);
        const std::uint32_t code = b.U8(pos + 1);
        pos += 2;
        if (count > 0) { // a run of one index (RLE4: two alternating)
            for (std::uint32_t i = 0; i < count; ++i)
                canvas.Put(colour(rle4 ? ((i & 1) ? code & 0x0F : code >> 4) : code));
        } else if (code == 0) {
            canvas.EndOfLine();
        } else if (code == 1) {
            break; // end of the bitmap
        } else if (code == 2) {
            if (!b.Has(pos, 2))
                break;
            canvas.Move(b.U8(pos), b.U8(pos + 1));
            pos += 2;
        } else { // `code` indices as they are, padded to a whole word
            const std::size_t bytes = rle4 ? (code + 1) / 2 : code;
            const std::size_t present = std::min(bytes, b.Size() - pos);
            const std::size_t pixels = std::min<std::size_t>(code, rle4 ? present * 2 : present);
            const std::uint8_t* src = b.At(pos);
            for (std::size_t i = 0; i < pixels; ++i)
                canvas.Put(colour(rle4 ? ((i & 1) ? src[i / 2] & 0x0F : src[i / 2] >> 4) : src[i]));
            pos += bytes + (bytes & 1);
        }
    }
    return image;
}

enum class Decoder { Qt, Direct, Os2Palette, Rle };

Decoder DecoderFor(const Header& h)
{
    if (!h.parsed)
        return Decoder::Qt;
    if (h.headerSize == kOs2V1HeaderSize)
        return (h.bitCount == 1 || h.bitCount == 4 || h.bitCount == 8) ? Decoder::Os2Palette : Decoder::Qt;
    if (WindowsHeader(h) && (h.bitCount == 16 || h.bitCount == 32)
        && (h.compression == kBiRgb || h.compression == kBiBitfields || h.compression == kBiAlphaBitfields))
        return Decoder::Direct;
    if ((h.compression == kBiRle8 && h.bitCount == 8) || (h.compression == kBiRle4 && h.bitCount == 4))
        return Decoder::Rle;
    return Decoder::Qt;
}

std::optional<QImage> DecodeWithQt(QIODevice& device)
{
    // The reader keeps Qt's default allocation limit.
    QImageReader reader(&device, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image))
        return std::nullopt;
    return image;
}

} // namespace

std::optional<QImage> DecodeBmp(QIODevice& device)
{
    const QByteArray headBytes = device.peek(kHeaderPeekBytes);
    const FileBytes head(headBytes);
    if (!head.Has(0, 2) || head.U8(0) != 'B' || head.U8(1) != 'M')
        return std::nullopt;
    const Header header = ReadHeader(head);
    if (!PixelRowsPresent(header, std::uint64_t(std::max<qint64>(device.size(), 0))))
        return std::nullopt;
    std::optional<QImage> image;
    switch (DecoderFor(header)) {
    case Decoder::Direct:
        image = DecodeDirect(header, head, device);
        break;
    case Decoder::Os2Palette:
        image = DecodeOs2Palette(header, device);
        break;
    case Decoder::Rle:
        image = DecodeRle(header, device);
        break;
    case Decoder::Qt:
        image = DecodeWithQt(device);
        break;
    }
    if (!image || image->isNull() || image->width() < 1 || image->height() < 1)
        return std::nullopt;
    return image;
}

} // namespace tessaly
