// BMP files decode to their true colours: channels of every width reach the
// full 0..255 range, OS/2 files with a short palette are read at their data
// offset, and pixels an RLE file does not set are white. Files of the BMP
// Suite are compared with the same picture in a plain encoding of the suite;
// every file is loaded and converted twice, so that pixels left to chance
// show as a difference.
#include "bmp_fixtures.h"
#include "fakes/temp_dir.h"
#include "nv/bmp_loader.h"
#include "nv/nv_types.h"
#include "nv/raster_conversion.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace tessaly {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// Loads the file twice and converts it twice to printer dots: both times must
// give the same picture and the same bytes. The picture comes back as ARGB32
// (nothing when the file does not load).
std::optional<QImage> LoadTwice(const std::string& path)
{
    const auto first = LoadBmp(path);
    const auto second = LoadBmp(path);
    if (!first || !second)
        return std::nullopt;
    const QImage a = first->convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(a == second->convertToFormat(QImage::Format_ARGB32)) << path << ": two loads differ";
    const auto dotsA = ConvertToRaster(*first, kFullPrintWidth, 0.0);
    const auto dotsB = ConvertToRaster(*second, kFullPrintWidth, 0.0);
    EXPECT_TRUE(dotsA && dotsB && dotsA->data == dotsB->data) << path << ": two conversions differ";
    return a;
}

std::string Argb(QRgb c)
{
    std::ostringstream s;
    s << std::hex << c;
    return s.str();
}

struct SamePicture {
    const char* file;      // "group/name" in the suite
    const char* reference; // the same picture in a plain encoding
    // Largest difference allowed per colour channel and for alpha (the
    // rounding of a narrow channel); -1: not compared (a dithered channel or
    // an alpha the reference lacks). Where the reference channel is 0 or 255
    // a compared channel must match exactly: the full range is reached.
    int colourTolerance;
    int alphaTolerance;
};

void PrintTo(const SamePicture& c, std::ostream* os)
{
    *os << c.file;
}

std::string Suite(const char* groupAndName)
{
    const std::filesystem::path p(groupAndName);
    return test::SuiteFile(p.parent_path().string(), p.filename().string());
}

class SuitePictureTest : public ::testing::TestWithParam<SamePicture> {};

TEST_P(SuitePictureTest, MatchesTheReferenceEncoding)
{
    const SamePicture& c = GetParam();
    if (!std::filesystem::exists(Suite(c.file)))
        GTEST_SKIP() << "BMP Suite not found at " << Suite(c.file);
    const auto image = LoadTwice(Suite(c.file));
    const auto reference = LoadTwice(Suite(c.reference));
    ASSERT_TRUE(image && reference) << c.file;
    ASSERT_EQ(image->size(), reference->size());

    int misses = 0;
    std::string first;
    for (int y = 0; y < image->height(); ++y) {
        for (int x = 0; x < image->width(); ++x) {
            const QRgb got = image->pixel(x, y);
            const QRgb want = reference->pixel(x, y);
            for (int shift : {24, 16, 8, 0}) {
                const int tolerance = shift == 24 ? c.alphaTolerance : c.colourTolerance;
                const int g = int(got >> shift & 0xFF);
                const int w = int(want >> shift & 0xFF);
                const bool extreme = w == 0 || w == 255;
                const bool alphaCompared = shift != 24 || tolerance >= 0;
                const bool wrong = alphaCompared && ((extreme && g != w) || (tolerance >= 0 && std::abs(g - w) > tolerance));
                if (wrong && misses++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Argb(got) + ", not " + Argb(want);
            }
        }
    }
    EXPECT_EQ(misses, 0) << c.file << ": first at " << first;
}

INSTANTIATE_TEST_SUITE_P(
    BmpSuite, SuitePictureTest,
    ::testing::Values(
        // 16 bits, 5-5-5 and 5-6-5, plain and with bit fields.
        SamePicture{"g/rgb16.bmp", "g/rgb24.bmp", 4, 0}, SamePicture{"g/rgb16bfdef.bmp", "g/rgb24.bmp", 4, 0},
        SamePicture{"g/rgb16-565.bmp", "g/rgb24.bmp", 4, 0}, SamePicture{"g/rgb16-565pal.bmp", "g/rgb24.bmp", 4, 0},
        SamePicture{"q/rgba16-5551.bmp", "g/rgb24.bmp", 4, -1},
        // Dithered 2-3-1 and 3-10-3 bits: black and white stay exact.
        SamePicture{"q/rgb16-231.bmp", "g/rgb24.bmp", -1, 0}, SamePicture{"q/rgb16-3103.bmp", "g/rgb24.bmp", -1, 0},
        // Channels wider than 8 bits, and alpha of 2 to 8 bits.
        SamePicture{"q/rgb32-111110.bmp", "g/rgb24.bmp", 1, 0}, SamePicture{"q/rgb32-7187.bmp", "g/rgb24.bmp", 1, 0},
        SamePicture{"q/rgba32-1010102.bmp", "q/rgba32-1.bmp", 0, 85},
        SamePicture{"q/rgba32-61754.bmp", "q/rgba32-1.bmp", 4, 8},
        SamePicture{"q/rgba32-81284.bmp", "q/rgba32-1.bmp", 0, 8},
        SamePicture{"q/rgba32abf.bmp", "q/rgba32-1.bmp", 0, 0},
        SamePicture{"q/rgba16-4444.bmp", "q/rgba32-1.bmp", 8, 8},
        SamePicture{"q/rgba16-1924.bmp", "q/rgba32-1.bmp", -1, 8},
        // OS/2 palette files, the full palette and a short one.
        SamePicture{"g/pal8os2.bmp", "g/pal8.bmp", 0, 0}, SamePicture{"q/pal8os2sp.bmp", "g/pal8.bmp", 0, 0},
        // RLE; the "trns" files skip the pixels that are white in the picture.
        SamePicture{"g/pal8rle.bmp", "g/pal8.bmp", 0, 0}, SamePicture{"g/pal4rle.bmp", "g/pal4.bmp", 0, 0},
        SamePicture{"q/pal8rletrns.bmp", "g/pal8.bmp", 0, 0}, SamePicture{"q/pal4rletrns.bmp", "g/pal4.bmp", 0, 0}),
    [](const ::testing::TestParamInfo<SamePicture>& info) {
        std::string name = std::filesystem::path(info.param.file).stem().string();
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        }
        return name;
    });

// The "cut" files end lines and the bitmap early: the pixels they leave are
// white, the others are the picture's.
TEST(BmpRle, PixelsLeftByAnEarlyEndAreWhite)
{
    for (const auto& [file, reference] : {std::pair{"q/pal8rlecut.bmp", "g/pal8.bmp"}, {"q/pal4rlecut.bmp", "g/pal4.bmp"}}) {
        if (!std::filesystem::exists(Suite(file)))
            GTEST_SKIP() << "BMP Suite not found";
        const auto image = LoadTwice(Suite(file));
        const auto picture = LoadTwice(Suite(reference));
        ASSERT_TRUE(image && picture) << file;
        ASSERT_EQ(image->size(), picture->size());
        int left = 0;
        int wrong = 0;
        for (int y = 0; y < image->height(); ++y) {
            for (int x = 0; x < image->width(); ++x) {
                const QRgb got = image->pixel(x, y);
                if (got == picture->pixel(x, y))
                    continue;
                ++(got == kWhite ? left : wrong);
            }
        }
        EXPECT_EQ(wrong, 0) << file;
        EXPECT_GT(left, 1000) << file << ": the early ends leave about 1300 pixels";
    }
}

// Hand-made RLE8 files of 4 x 3 pixels whose palette has no white, so that
// every white pixel is one the data did not set. Rows of `expected` run top
// to bottom: R red, K black, W white.
struct RleCase {
    const char* what;
    std::string data; // bottom row first
    const char* expected;
};

TEST(BmpRle, SkippedPixelsAreWhite)
{
    const std::string bottomRow("\x02\x01\x00\x00", 4); // two red, end of line
    const std::string middleRow("\x00\x02\x01\x00" "\x00\x03\x00\x01\x00\x00" "\x00\x00", 12); // skip 1; K R K
    const RleCase cases[] = {
        {"end of line, delta, early end of bitmap", bottomRow + middleRow + std::string("\x01\x01\x00\x01", 4),
         "RWWW" "WKRK" "RRWW"},
        {"data ends without an end of bitmap", bottomRow + middleRow + std::string("\x01\x01", 2), "RWWW" "WKRK" "RRWW"},
        {"delta up a row", std::string("\x02\x01\x00\x02\x01\x01\x01\x00\x00\x01", 10), "WWWW" "WWWK" "RRWW"},
    };
    test::TempDir dir;
    for (const RleCase& c : cases) {
        const std::string path = dir.File("rle.bmp");
        test::WriteFile(path, test::BmpRle8Bytes(4, 3, {0x000000, 0xFF0000}, c.data));
        const auto image = LoadTwice(path);
        ASSERT_TRUE(image) << c.what;
        std::string got;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                const QRgb p = image->pixel(x, y);
                got += p == kWhite ? 'W' : p == qRgb(255, 0, 0) ? 'R' : p == qRgb(0, 0, 0) ? 'K' : '?';
            }
        }
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// One pixel with known channel values in each bit-field layout.
struct ChannelCase {
    const char* what;
    int bits;
    std::array<std::uint32_t, 4> masks; // red, green, blue, alpha
    std::uint32_t pixel;
    QRgb expected;
};

TEST(BmpChannels, NarrowAndWideChannelsScaleToTheFullRange)
{
    const std::array<std::uint32_t, 4> rgb555{0x7C00, 0x03E0, 0x001F, 0};
    const std::array<std::uint32_t, 4> rgb565{0xF800, 0x07E0, 0x001F, 0};
    const ChannelCase cases[] = {
        {"5-5-5 white", 16, rgb555, 0x7FFF, 0xFFFFFFFF},
        {"5-5-5 middle", 16, rgb555, 0x4210, 0xFF848484},
        // 28 and 56 of 31 and 63: light, not a dark dot.
        {"5-6-5 light grey", 16, rgb565, 0xE71C, 0xFFE6E3E6},
        {"5-6-5 green 32", 16, rgb565, 0x0400, 0xFF008200},
        {"5-5-5-1 alpha", 16, {0x7C00, 0x03E0, 0x001F, 0x8000}, 0x801F, 0xFF0000FF},
        {"4-4-4-4", 16, {0x0F00, 0x00F0, 0x000F, 0xF000}, 0x8F0F, 0x88FF00FF},
        {"10-10-10-2 white", 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, 0xFFFFFFFF, 0xFFFFFFFF},
        {"10-10-10-2 middle", 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}, 0xA0080200, 0xAA808080},
        {"11-11-10 white", 32, {0xFFE00000, 0x001FFC00, 0x000003FF, 0}, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    test::TempDir dir;
    for (const ChannelCase& c : cases) {
        const std::string path = dir.File("bf.bmp");
        test::WriteFile(path, test::BmpBitfieldsBytes(c.bits, c.masks, {c.pixel, c.pixel}));
        const auto image = LoadTwice(path);
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(Argb(image->pixel(1, 0)), Argb(c.expected)) << c.what;
    }
}

} // namespace
} // namespace tessaly
