/*
 * Converts the local-encoded path to a QString, refuses empty names and anything that is not a
 * regular file, then hands the opened file to DecodeBmp.
 */
#include "nv/bmp_loader.h"

#include "nv/bmp_decoder.h"

#include <QFile>
#include <QFileInfo>

namespace tessaly {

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
    return DecodeBmp(file);
}

} // namespace tessaly
