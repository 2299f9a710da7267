// PNG, JPEG and GIF files beside BMP: the kind follows the name, the content
// must hold it, transparency counts as white; and the preview cache, which
// must show what the preview shows while reading the file only when it
// changed.
#include "bmp_fixtures.h"
#include "fakes/temp_dir.h"
#include "nv/common_nv.h"
#include "nv/image_file.h"
#include "nv/preview.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <utime.h>

namespace tessaly {
namespace {

// A 4 x 2 picture: left half black, right half transparent (or white where
// the format has no transparency).
QImage HalfBlack()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, 0xFF000000);
    return image;
}

// Qt reads GIF but does not write it: a GIF89a of HalfBlack(), palette
// black and white, white transparent, written by hand. The LZW codes are 3
// bits wide (minimum code size 2: clear 4, end 5); a clear code after every
// two pixels keeps the table from growing.
std::string HalfBlackGif()
{
    const int pixels[] = {0, 0, 1, 1, 0, 0, 1, 1};
    std::vector<int> codes;
    for (int i = 0; i < 8; i += 2)
        codes.insert(codes.end(), {4, pixels[i], pixels[i + 1]});
    codes.push_back(5);
    std::string data;
    unsigned bits = 0;
    int count = 0;
    for (const int code : codes) {
        bits |= unsigned(code) << count;
        count += 3;
        while (count >= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    }
    if (count > 0)
        data += char(bits & 0xFF);
    std::string gif("GIF89a\x04\x00\x02\x00\x80\x00\x00", 13);
    gif += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);          // palette
    gif += std::string("\x21\xF9\x04\x01\x00\x00\x01\x00", 8);  // index 1 transparent
    gif += std::string("\x2C\x00\x00\x00\x00\x04\x00\x02\x00\x00", 10);
    gif += '\x02';
    gif += char(data.size());
    gif += data;
    gif += std::string("\x00\x3B", 2);
    return gif;
}

TEST(ImageFile, PngJpegAndGifConvertLikeTheBmpOfTheSamePicture)
{
    test::TempDir dir;
    test::WriteFile(dir.File("half.bmp"), test::Bmp24Bytes(4, 2, {0, 0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0xFFFFFF, 0xFFFFFF}));
    const QImage half = HalfBlack();
    ASSERT_TRUE(half.save(QString::fromStdString(dir.File("half.png")), "PNG"));
    test::WriteFile(dir.File("half.GIF"), HalfBlackGif());
    QImage opaque(4, 2, QImage::Format_RGB32); // JPEG has no transparency
    opaque.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            opaque.setPixel(x, y, 0xFF000000);
    ASSERT_TRUE(opaque.save(QString::fromStdString(dir.File("half.jpg")), "JPEG", 100));

    CCommonNv nv;
    for (const std::string name : {"half.bmp", "half.png", "half.jpg", "half.GIF"}) {
        SCOPED_TRACE(name);
        int error = 0;
        auto entry = nv.CreateImageEntry(1, dir.File(name), 0, error);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->size, 2u);
        ASSERT_EQ(nv.BuildNumberedItem(*entry), 0);
        // 01 xL xH yL yH 31, then one byte a row: two black dots.
        const std::vector<std::uint8_t> expected = {0x01, 4, 0, 2, 0, 0x31, 0xC0, 0xC0};
        EXPECT_EQ(nv.downloadItems.back()->bytes, expected);
    }
}

TEST(ImageFile, TheContentMustBeTheKindTheNameGives)
{
    test::TempDir dir;
    const QImage half = HalfBlack();
    ASSERT_TRUE(half.save(QString::fromStdString(dir.File("png.jpg")), "PNG"));
    ASSERT_TRUE(half.save(QString::fromStdString(dir.File("png.bmp")), "PNG"));
    test::WriteFile(dir.File("text.png"), "not a picture");
    for (const char* name : {"png.jpg", "png.bmp", "text.png", "missing.png"})
        EXPECT_FALSE(LoadImageFile(dir.File(name))) << name;
    EXPECT_FALSE(LoadImageFile(dir.Path())) << "a folder";
    EXPECT_STREQ(ImageFileFilter(), "Image Files (*.bmp *.png *.jpg *.jpeg *.gif);;BMP Files (*.bmp);;"
                                    "PNG Files (*.png);;JPEG Files (*.jpg *.jpeg);;GIF Files (*.gif)");
}

TEST(PreviewCache, ShowsWhatThePreviewShowsAndReadsTheFileOnlyWhenSomethingChanged)
{
    test::TempDir dir;
    const std::string path = dir.File("p.bmp");
    test::WriteFile(path, test::Bmp24Bytes(3, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x000000}));
    PreviewCache cache;
    const QSize box(900, 10);
    for (int slider : {0, 1, 33, 50, 99, 100})
        EXPECT_EQ(cache.Render(box, path, slider), RenderPreview(box, path, slider)) << slider;
    EXPECT_EQ(cache.Loads(), 1);

    cache.Render(QSize(500, 10), path, 0); // another box
    EXPECT_EQ(cache.Loads(), 2);

    // The file changes on disk: the next repaint reads it again.
    test::WriteSolidBmp24(path, 300, 20, 0xFF0000);
    utimbuf later{2000000000, 2000000000};
    ASSERT_EQ(::utime(path.c_str(), &later), 0);
    EXPECT_EQ(cache.Render(QSize(500, 10), path, 0).pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(cache.Loads(), 3);

    // Gone: the empty box, and back when the file is.
    QFile::remove(QString::fromStdString(path));
    EXPECT_EQ(cache.Render(QSize(500, 10), path, 0), RenderPreview(QSize(500, 10), "", 0));
    test::WriteSolidBmp24(path, 300, 20, 0x00FF00);
    EXPECT_EQ(cache.Render(QSize(500, 10), path, 0).pixel(1, 1), qRgb(0, 255, 0));
}

} // namespace
} // namespace tessaly
