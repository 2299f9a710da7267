// The colour preview: size rule, AND stretch, lightening and clipping.
#include "bmp_fixtures.h"
#include "fakes/temp_dir.h"
#include "nv/preview.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

constexpr QRgb kW = 0xFFFFFFFF;
constexpr QRgb kK = 0xFF000000;

TEST(Preview, EmptyBoxHasABlackBorder)
{
    for (const std::string& path : {std::string(), std::string("/nonexistent/x.bmp")}) {
        const QImage box = RenderPreview(QSize(6, 4), path, 0);
        ASSERT_EQ(box.size(), QSize(6, 4));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool edge = x == 0 || y == 0 || x == 5 || y == 3;
                EXPECT_EQ(box.pixel(x, y), edge ? kK : kW) << x << "," << y;
            }
        }
    }
}

TEST(Preview, NarrowImageIsScaledByBoxWidthOver832AndClipped)
{
    test::TempDir dir;
    test::WriteSolidBmp24(dir.File("tall.bmp"), 10, 30, 0x6496C8); // (100, 150, 200)
    // pw = 840 x 10 / 832 = 10 (10.09), ph = 30: clipped to the 20 rows of the box.
    // Slider 10: k = 25.5, so 100 -> 125, 150 -> 175, 200 -> 225.
    const QImage box = RenderPreview(QSize(840, 20), dir.File("tall.bmp"), 10);
    EXPECT_EQ(box.pixel(0, 0), qRgb(125, 175, 225)); // the image covers the border
    EXPECT_EQ(box.pixel(9, 19), qRgb(125, 175, 225));
    EXPECT_EQ(box.pixel(10, 10), kW);
    EXPECT_EQ(box.pixel(10, 19), kK);
    EXPECT_EQ(box.pixel(839, 10), kK);
    // Slider 100 whitens everything.
    EXPECT_EQ(RenderPreview(QSize(840, 20), dir.File("tall.bmp"), 100).pixel(5, 5), kW);
    // In a box narrower than 832 / 10 the image has no width left.
    EXPECT_EQ(RenderPreview(QSize(80, 20), dir.File("tall.bmp"), 0).pixel(1, 1), kW);
}

TEST(Preview, WideImageTakesTheBoxWidth)
{
    test::TempDir dir;
    test::WriteSolidBmp24(dir.File("wide.bmp"), 50, 40, 0x102030);
    // pw = 30, ph = 40 x 30 / 50 = 24: rows 24 to 28 white, row 29 the border.
    const QImage box = RenderPreview(QSize(30, 30), dir.File("wide.bmp"), 0);
    EXPECT_EQ(box.pixel(29, 23), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(box.pixel(15, 24), kW);
    EXPECT_EQ(box.pixel(15, 29), kK);
}

TEST(Preview, EnlargingRepeatsPixels)
{
    test::TempDir dir;
    test::WriteFile(dir.File("four.bmp"), test::Bmp24Bytes(2, 2, {0x110000, 0x220000, 0x330000, 0x440000}));
    // Box 1664 wide: pw = 1664 x 2 / 832 = 4, ph = 4; each pixel becomes 2 x 2.
    const QImage box = RenderPreview(QSize(1664, 10), dir.File("four.bmp"), 0);
    const QRgb expected[4][4] = {
        {qRgb(0x11, 0, 0), qRgb(0x11, 0, 0), qRgb(0x22, 0, 0), qRgb(0x22, 0, 0)},
        {qRgb(0x11, 0, 0), qRgb(0x11, 0, 0), qRgb(0x22, 0, 0), qRgb(0x22, 0, 0)},
        {qRgb(0x33, 0, 0), qRgb(0x33, 0, 0), qRgb(0x44, 0, 0), qRgb(0x44, 0, 0)},
        {qRgb(0x33, 0, 0), qRgb(0x33, 0, 0), qRgb(0x44, 0, 0), qRgb(0x44, 0, 0)},
    };
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(box.pixel(x, y), expected[y][x]) << x << "," << y;
    }
    EXPECT_EQ(box.pixel(4, 1), kW);
    EXPECT_EQ(box.pixel(1, 4), kW);
}

} // namespace
} // namespace tessaly
