#include "nv/bmp_loader.h"

#include "nv/bmp_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace tessaly {

namespace {

// The largest file read: no BMP larger than Qt's image allocation limit
// (1 GiB when that limit is off) decodes to an image the limit allows.
qint64 MaxFileBytes()
{
    const int limitMb = QImageReader::allocationLimit();
    return qint64(limitMb > 0 ? limitMb : 1024) << 20;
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
    // The size read is the size found here: a file that grows meanwhile
    // cannot make the read unbounded.
    const qint64 size = file.size();
    if (size > MaxFileBytes())
        return std::nullopt;
    return DecodeBmp(file.read(size));
}

} // namespace tessaly
