#include "nv/image_file.h"

#include "nv/bmp_loader.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace tessaly {

namespace {

// The Qt image format that a file name asks for; nullptr for BMP.
const char* FormatOf(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "png";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "jpeg";
    if (suffix == QLatin1String("gif"))
        return "gif";
    return nullptr;
}

QImage OnWhite(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

std::optional<QImage> LoadImageFile(const std::string& path)
{
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    const char* format = FormatOf(name);
    if (format == nullptr)
        return LoadBmp(path);
    if (!QFileInfo(name).isFile())
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The reader keeps Qt's default allocation limit; the content must be
    // of the kind the name gives.
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    QImage image;
    if (!reader.read(&image) || image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    return OnWhite(image);
}

const char* ImageFileFilter()
{
    return "Image Files (*.bmp *.png *.jpg *.jpeg *.gif);;BMP Files (*.bmp);;PNG Files (*.png);;"
           "JPEG Files (*.jpg *.jpeg);;GIF Files (*.gif)";
}

} // namespace tessaly
