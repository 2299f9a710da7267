// The BMP-to-raster conversion: item layouts, entry sizes, the dark test,
// the brightness mask, the AND stretch and the handheld's differences, on
// BMP files the tests write pixel by pixel.
#include "bmp_fixtures.h"
#include "fakes/recording_seam.h"
#include "fakes/temp_dir.h"
#include "nv/and_stretch.h"
#include "nv/bmp_loader.h"
#include "nv/common_nv.h"
#include "nv/raster_conversion.h"
#include "protocol/common_util.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tessaly {
namespace {

using test::Bytes;
using test::Hex;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

std::string ItemHex(const NvDownloadItem& item, std::size_t count)
{
    return Hex(std::string(item.bytes.begin(), item.bytes.begin() + static_cast<long>(std::min(count, item.bytes.size()))));
}

std::string DataHex(const NvRasterImage& raster)
{
    return Hex(std::string(raster.data.begin(), raster.data.end()));
}

class ConversionTest : public ::testing::Test {
protected:
    std::unique_ptr<NvImageEntry> Entry(const std::string& name, std::uint32_t brightness = 0)
    {
        int error = 0;
        auto entry = nv.CreateImageEntry(1, dir.File(name), brightness, error);
        EXPECT_TRUE(entry) << name;
        return entry;
    }

    test::TempDir dir;
    CCommonNv nv;
};

TEST_F(ConversionTest, HundredByFiftyGivesTheListedKeyCodeAndNumberedItems)
{
    test::WriteSolidBmp24(dir.File("logo.bmp"), 100, 50, kBlack);
    auto entry = Entry("logo.bmp");
    EXPECT_EQ(entry->size, 650u);
    EXPECT_EQ(entry->title, "logo.bmp");
    EXPECT_EQ(entry->number, 1);

    ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "AB"), 0);
    ASSERT_EQ(nv.BuildNumberedItem(*entry), 0);
    ASSERT_EQ(nv.downloadItems.size(), 2u);
    const NvDownloadItem& keyCode = *nv.downloadItems[0];
    EXPECT_EQ(keyCode.Length(), 16u + 650u);
    EXPECT_EQ(keyCode.name, "logo.bmp");
    // GS ( L, p = 661, m 30, fn 67, one tone, "AB", one colour, 100 x 50, colour 1,
    // then the first row: 96 black dots, then 4 more in the top nibble.
    EXPECT_EQ(ItemHex(keyCode, 29), "1D 28 4C 95 02 30 43 30 41 42 01 64 00 32 00 31 "
                                    "FF FF FF FF FF FF FF FF FF FF FF FF F0");
    const NvDownloadItem& numbered = *nv.downloadItems[1];
    EXPECT_EQ(numbered.Length(), 6u + 650u);
    EXPECT_EQ(ItemHex(numbered, 19), "01 64 00 32 00 31 FF FF FF FF FF FF FF FF FF FF FF FF F0");
    EXPECT_EQ(Hex(std::string(numbered.bytes.end() - 13, numbered.bytes.end())),
              "FF FF FF FF FF FF FF FF FF FF FF FF F0");
}

TEST_F(ConversionTest, ThousandByFiveHundredIsScaledTo832By416)
{
    test::WriteSolidBmp24(dir.File("wide.bmp"), 1000, 500, kWhite);
    auto entry = Entry("wide.bmp");
    EXPECT_EQ(entry->size, 52000u); // 104 x 500: the file's height counts
    ASSERT_EQ(nv.BuildKeyCodeItem(*entry, "10"), 0);
    const NvDownloadItem& item = *nv.downloadItems[0];
    EXPECT_EQ(item.Length(), 16u + 43264u);
    // p = 43275 = A9 0B, width 832 = 03 40, height 416 = 01 A0; white prints nothing.
    EXPECT_EQ(ItemHex(item, 18), "1D 28 4C 0B A9 30 43 30 31 30 01 40 03 A0 01 31 00 00");
}

TEST_F(ConversionTest, RowWidthsEightAndNine)
{
    struct Case {
        int width;
        const char* hex;
    } cases[] = {{8, "FF FF"}, {9, "FF 80 FF 80"}, {1, "80 80"}, {16, "FF FF FF FF"}};
    for (const Case& c : cases) {
        test::WriteSolidBmp24(dir.File("w.bmp"), c.width, 2, kBlack);
        auto image = LoadBmp(dir.File("w.bmp"));
        ASSERT_TRUE(image);
        auto raster = ConvertToRaster(*image, kFullPrintWidth, 0.0);
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->width, c.width);
        EXPECT_EQ(DataHex(*raster), c.hex) << "width " << c.width;
    }
}

TEST_F(ConversionTest, DarkTestLimitIs225)
{
    EXPECT_EQ(IsDarkPixel(0xE2E2E2), 0); // (226, 226, 226)
    EXPECT_EQ(IsDarkPixel(0xE1FFFF), 1); // (225, 255, 255)
    EXPECT_EQ(IsDarkPixel(0xFFE1FF), 1);
    EXPECT_EQ(IsDarkPixel(0xFFFFE1), 1);
    EXPECT_EQ(IsDarkPixel(0xFFFFFF), 0);
    EXPECT_EQ(IsDarkPixel(0x000000), 1);

    // The same colours in a file: dots 2, 3 and 4 print.
    test::WriteFile(dir.File("c.bmp"), test::Bmp24Bytes(5, 1, {0xE2E2E2, 0xE1FFFF, 0xFFE1FF, 0xFFFFE1, 0xFFFFE2}));
    auto raster = ConvertToRaster(*LoadBmp(dir.File("c.bmp")), kFullPrintWidth, 0.0);
    ASSERT_TRUE(raster);
    EXPECT_EQ(DataHex(*raster), "70");
}

// An 8 x 4 black image shows the mask of each threshold twice per row.
TEST_F(ConversionTest, BrightnessMaskThinsDarkAreas)
{
    test::WriteSolidBmp24(dir.File("black.bmp"), 8, 4, kBlack);
    struct Case {
        std::uint32_t brightness;
        const char* rows;
    } cases[] = {
        {0, "FF FF FF FF"},
        {6, "FF FF FF FF"},   // t = 0.96: nothing changes
        {7, "FF EE FF FF"},   // t = 1.12: the 1 goes
        {25, "FF EE FF AA"},  // t = 4: 1, 2 and 3 go
        {26, "FF AA FF AA"},  // t = 4.16: 4 goes too
        {50, "FF 88 FF 00"},  // t = 8: 9 of 16 left
        {100, "88 00 00 00"}, // t = 16: only the 16
        {101, "00 00 00 00"},
    };
    for (NvEdition edition : {NvEdition::Desktop, NvEdition::Handheld}) {
        for (const Case& c : cases) {
            CCommonNv editionNv(edition);
            int error = 0;
            auto entry = editionNv.CreateImageEntry(1, dir.File("black.bmp"), c.brightness, error);
            ASSERT_TRUE(entry);
            ASSERT_EQ(editionNv.BuildNumberedItem(*entry), 0);
            const auto& bytes = editionNv.downloadItems[0]->bytes;
            EXPECT_EQ(Hex(std::string(bytes.begin() + 6, bytes.end())), c.rows)
                << "brightness " << c.brightness << (edition == NvEdition::Handheld ? " handheld" : " desktop");
        }
    }
    EXPECT_DOUBLE_EQ(MaskThreshold(26, NvEdition::Desktop), 4.16);
    EXPECT_DOUBLE_EQ(MaskThreshold(26, NvEdition::Handheld), 26 * 0.16);
}

TEST(StretchSpan, PartitionsWhenShrinkingRepeatsWhenEnlarging)
{
    // 5 -> 2: {0, 1} and {2, 3, 4}; 5 -> 3: {0}, {1, 2}, {3, 4}.
    EXPECT_EQ(SpanOf(0, 5, 2).first, 0u);
    EXPECT_EQ(SpanOf(0, 5, 2).end, 2u);
    EXPECT_EQ(SpanOf(1, 5, 2).first, 2u);
    EXPECT_EQ(SpanOf(1, 5, 2).end, 5u);
    EXPECT_EQ(SpanOf(0, 5, 3).end, 1u);
    EXPECT_EQ(SpanOf(1, 5, 3).first, 1u);
    EXPECT_EQ(SpanOf(1, 5, 3).end, 3u);
    // 2 -> 5: 0 0 0 1 1, each one pixel wide.
    const std::uint32_t expected[] = {0, 0, 0, 1, 1};
    for (std::uint32_t d = 0; d < 5; ++d) {
        EXPECT_EQ(SpanOf(d, 2, 5).first, expected[d]);
        EXPECT_EQ(SpanOf(d, 2, 5).end, expected[d] + 1);
    }
}

// Two light colours whose AND is dark: E3 & FC = E0 (224). An averaging
// scaler would keep them light; the AND stretch must print them.
constexpr std::uint32_t kLightA = 0xE3FFFF;
constexpr std::uint32_t kLightB = 0xFCFFFF;
const std::vector<std::uint32_t> kShrinkPixels = {
    kLightA, kLightB, kWhite, kWhite,  kWhite,  //
    kWhite,  kWhite,  kWhite, kWhite,  kBlack,  //
    kWhite,  kWhite,  kLightA, kWhite, kWhite,  //
    kWhite,  kWhite,  kWhite, kWhite,  kWhite,  //
    kWhite,  kWhite,  kWhite, kLightA, kWhite,  //
};

TEST_F(ConversionTest, ShrinkingAndsTheMergedPixels)
{
    test::WriteFile(dir.File("s.bmp"), test::Bmp24Bytes(5, 5, kShrinkPixels));
    const QImage image = *LoadBmp(dir.File("s.bmp"));
    // To 2 x 2: the top-left block ANDs to E0FFFF (dark), the top-right block
    // holds the black dot, the bottom blocks stay light.
    auto two = ConvertToRaster(image, 2, 0.0);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->width, 2);
    EXPECT_EQ(two->height, 2);
    EXPECT_EQ(DataHex(*two), "C0 00");
    // To 3 x 3 the two light colours fall into different dots: only the
    // black dot (rows 1-2, columns 3-4) prints.
    auto three = ConvertToRaster(image, 3, 0.0);
    ASSERT_TRUE(three);
    EXPECT_EQ(DataHex(*three), "00 20 00");
}

TEST(AndStretch, ColoursOfShrinkingAndEnlarging)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xFF112233);
    image.setPixel(1, 0, 0xFF445566);
    image.setPixel(0, 1, 0xFF778899);
    image.setPixel(1, 1, 0xFFAABBCC);
    BitmapRows rows(image);
    AndStretch up(rows, 5, 3);
    const std::uint32_t expected[3][5] = {
        {0x112233, 0x112233, 0x112233, 0x445566, 0x445566},
        {0x112233, 0x112233, 0x112233, 0x445566, 0x445566},
        {0x778899, 0x778899, 0x778899, 0xAABBCC, 0xAABBCC},
    };
    for (std::uint32_t y = 0; y < 3; ++y) {
        const std::uint32_t* row = up.Row(y);
        for (std::uint32_t x = 0; x < 5; ++x)
            EXPECT_EQ(row[x], expected[y][x]) << x << "," << y;
    }
    AndStretch down(rows, 1, 1);
    EXPECT_EQ(down.Row(0)[0], 0x112233u & 0x445566u & 0x778899u & 0xAABBCCu);
}

TEST_F(ConversionTest, IndexedFilesReadThroughTheirPalette)
{
    // 1-bit, palette 0 = white, 1 = dark red; with its entries swapped the
    // same bits print the other way round.
    const std::vector<int> bits = {1, 0, 1, 1, 0, 0, 0, 0, 1, 0};
    test::WriteFile(dir.File("p1.bmp"), test::Bmp1Bytes(10, 1, bits, kWhite, 0x800000));
    test::WriteFile(dir.File("p1inv.bmp"), test::Bmp1Bytes(10, 1, bits, 0x800000, kWhite));
    EXPECT_EQ(DataHex(*ConvertToRaster(*LoadBmp(dir.File("p1.bmp")), kFullPrintWidth, 0.0)), "B0 80");
    EXPECT_EQ(DataHex(*ConvertToRaster(*LoadBmp(dir.File("p1inv.bmp")), kFullPrintWidth, 0.0)), "4F 40");
    // Two rows of it (the second white), shrunk 10 x 2 -> 5 x 1: each dot
    // ANDs a pair of columns of both rows, so any dark pixel prints.
    std::vector<int> twoRows = bits;
    twoRows.resize(20, 0);
    test::WriteFile(dir.File("p1x2.bmp"), test::Bmp1Bytes(10, 2, twoRows, kWhite, 0x800000));
    auto shrunk = ConvertToRaster(*LoadBmp(dir.File("p1x2.bmp")), 5, 0.0);
    ASSERT_TRUE(shrunk);
    EXPECT_EQ(shrunk->height, 1);
    EXPECT_EQ(DataHex(*shrunk), "C8");
    // 8-bit with three colours.
    test::WriteFile(dir.File("p8.bmp"), test::Bmp8Bytes(4, 1, {0, 1, 2, 1}, {kWhite, 0xE1FFFF, 0xE2E2E2}));
    EXPECT_EQ(DataHex(*ConvertToRaster(*LoadBmp(dir.File("p8.bmp")), kFullPrintWidth, 0.0)), "50");
}

TEST_F(ConversionTest, OneBitMaskAndPaddingOnTheUnscaledPath)
{
    // 12 x 4 all dark through palette entry 1, brightness 50: the mask of
    // t = 8 in both bytes of each row, the last four bits of a row clear.
    test::WriteFile(dir.File("m.bmp"), test::Bmp1Bytes(12, 4, std::vector<int>(48, 1), kWhite, kBlack));
    auto raster = ConvertToRaster(*LoadBmp(dir.File("m.bmp")), kFullPrintWidth, 8.0);
    ASSERT_TRUE(raster);
    EXPECT_EQ(DataHex(*raster), "FF F0 88 80 FF F0 00 00");
}

TEST_F(ConversionTest, KeyCodeDataAbove65524BytesIsRefused)
{
    // 832 x 630 = 65520 data bytes: p = 65531 (FB FF), the largest that fits.
    test::WriteSolidBmp24(dir.File("fits.bmp"), 832, 630, kWhite);
    auto fits = Entry("fits.bmp");
    ASSERT_EQ(nv.BuildKeyCodeItem(*fits, "10"), 0);
    EXPECT_EQ(ItemHex(*nv.downloadItems[0], 16), "1D 28 4C FB FF 30 43 30 31 30 01 40 03 76 02 31");
    // One row more is 65624 bytes: no item, a reason for the manager.
    test::WriteSolidBmp24(dir.File("big.bmp"), 832, 631, kWhite);
    auto big = Entry("big.bmp");
    EXPECT_EQ(nv.BuildKeyCodeItem(*big, "11"), kNvTooLargeForKeyCode);
    EXPECT_EQ(nv.downloadItems.size(), 1u);
    EXPECT_STRNE(NvBuildFailureText(kNvTooLargeForKeyCode), "");
    // The numbered family has no such bound.
    EXPECT_EQ(nv.BuildNumberedItem(*big), 0);
    EXPECT_EQ(nv.downloadItems[1]->Length(), 6u + 65624u);
}

TEST_F(ConversionTest, ImagesThatScaleToNoRowsAreRefused)
{
    test::WriteSolidBmp24(dir.File("flat.bmp"), 2000, 2, kBlack); // 832 x 2 / 2000 = 0 rows
    auto entry = Entry("flat.bmp");
    EXPECT_EQ(entry->size, 208u);
    EXPECT_EQ(nv.BuildKeyCodeItem(*entry, "10"), kNvNotScalable);
    EXPECT_EQ(nv.BuildNumberedItem(*entry), kNvNotScalable);
    EXPECT_TRUE(nv.downloadItems.empty());
}

// The handheld counts each image at the width its item is built with:
// key-code items keep the full 832 dots, numbered items are 384 wide. The
// printer's model (a ModelT7 prints 576 dots) does not change what is built,
// so it does not change what is counted.
TEST_F(ConversionTest, HandheldCountsEachImageAtTheWidthItsItemIsBuiltWith)
{
    test::WriteSolidBmp24(dir.File("h.bmp"), 1000, 10, kBlack);
    VirtualClock clock;
    test::RecordingSeam seam(clock);
    CCommonUtil util(clock, seam);
    CCommonNv hand(NvEdition::Handheld);
    int error = 0;
    struct Case {
        const char* name;
        int model;
        int version;
        std::uint32_t size;
    };
    const Case cases[] = {
        {"unbound (key-code family)", -1, 0, 1040},        // 104 x 10
        {"default model, key-code family", 0, 160902, 1040},
        {"ModelT7, key-code family", ModelT7, 160902, 1040},
        {"ModelT7, numbered family", ModelT7, 21021, 480}, // 48 x 10
        {"default model, numbered family", 0, 100999, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.model >= 0) {
            hand.Bind(util);
            util.ModelCode = c.model;
            util.VersionNumber = c.version;
        }
        EXPECT_EQ(hand.CreateImageEntry(1, dir.File("h.bmp"), 0, error)->size, c.size);
    }
    // Numbered items are 384 dots wide (384 x 10 / 1000 = 3 rows), key-code
    // items keep 832 (8 rows); a build takes the size of its own width.
    auto entry = hand.CreateImageEntry(1, dir.File("h.bmp"), 0, error);
    ASSERT_EQ(hand.BuildNumberedItem(*entry), 0);
    EXPECT_EQ(entry->size, 480u);
    ASSERT_EQ(hand.BuildKeyCodeItem(*entry, "10"), 0);
    EXPECT_EQ(entry->size, 1040u);
    EXPECT_EQ(ItemHex(*hand.downloadItems[0], 6), "01 80 01 03 00 31");
    EXPECT_EQ(hand.downloadItems[0]->Length(), 6u + 48u * 3u);
    EXPECT_EQ(ItemHex(*hand.downloadItems[1], 16), "1D 28 4C 4B 03 30 43 30 31 30 01 40 03 08 00 31");
    // The desktop counts 832 whatever the model.
    EXPECT_EQ(nv.CreateImageEntry(1, dir.File("h.bmp"), 0, error)->size, 1040u);
}

TEST_F(ConversionTest, TitleIsTheNameAfterTheLastSeparator)
{
    test::WriteSolidBmp24(dir.File("a\\b\\logo.bmp"), 4, 4, kWhite); // a Linux name holding backslashes
    EXPECT_EQ(Entry("a\\b\\logo.bmp")->title, "logo.bmp");
    EXPECT_EQ(Entry("a\\b\\logo.bmp")->path, dir.File("a\\b\\logo.bmp"));
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    test::WriteSolidBmp24("plain.bmp", 4, 4, kWhite);
    int error = 0;
    auto plain = nv.CreateImageEntry(7, "plain.bmp", 42, error);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->title, "plain.bmp");
    EXPECT_EQ(plain->number, 7);
    EXPECT_EQ(plain->brightness, 42u);
}

// The file is read again when the download items are built. A file that has
// changed is converted as it is now and its entry takes the new size; one
// that no longer loads, or that outgrew the NV area, stops the build with
// nothing appended, so the manager can stop the download before sending.
TEST_F(ConversionTest, FileThatChangesOrGoesBeforeTheDownload)
{
    test::WriteSolidBmp24(dir.File("a.bmp"), 100, 50, kBlack);
    auto added = Entry("a.bmp");
    ASSERT_EQ(nv.AddImage(added), 0);
    NvImageEntry& entry = *nv.images[0];
    EXPECT_EQ(entry.size, 650u);

    test::WriteSolidBmp24(dir.File("a.bmp"), 200, 10, kBlack);
    ASSERT_EQ(nv.BuildKeyCodeItem(entry, "10"), 0);
    EXPECT_EQ(entry.size, 250u);
    EXPECT_EQ(ItemHex(*nv.downloadItems[0], 16), "1D 28 4C 05 01 30 43 30 31 30 01 C8 00 0A 00 31");

    test::WriteFile(dir.File("a.bmp"), "no longer a bitmap");
    EXPECT_EQ(nv.BuildKeyCodeItem(entry, "11"), kNvFileNotLoadable);
    std::filesystem::remove(dir.File("a.bmp"));
    EXPECT_EQ(nv.BuildNumberedItem(entry), kNvFileNotLoadable);
    EXPECT_EQ(nv.downloadItems.size(), 1u);
    EXPECT_EQ(entry.size, 250u);
    EXPECT_STRNE(NvBuildFailureText(kNvFileNotLoadable), "");

    // A second image grows so that the list no longer fits: 401, the entry
    // keeps the size it was added with.
    test::WriteSolidBmp24(dir.File("big.bmp"), 832, 2400, kWhite); // 249600 bytes
    test::WriteSolidBmp24(dir.File("a.bmp"), 100, 50, kBlack);
    auto big = Entry("big.bmp");
    ASSERT_EQ(nv.AddImage(big), 0);
    EXPECT_EQ(nv.TotalImageBytes(), 250u + 249600u);
    test::WriteSolidBmp24(dir.File("a.bmp"), 832, 200, kBlack); // 20800 bytes
    EXPECT_EQ(nv.BuildNumberedItem(entry), 401);
    EXPECT_EQ(entry.size, 250u);
    EXPECT_EQ(nv.downloadItems.size(), 1u);
}

// The 1-bit file's byte-wise path and the per-pixel path agree on every
// dot, whatever the palette and the threshold.
TEST(OneBitPath, AgreesWithThePerPixelPath)
{
    QImage mono(37, 9, QImage::Format_Mono);
    std::uint32_t seed = 12345;
    for (int y = 0; y < mono.height(); ++y) {
        for (int x = 0; x < mono.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            mono.setPixel(x, y, (seed >> 16) & 1);
        }
    }
    const QList<QList<QRgb>> palettes = {{qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                         {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                         {qRgb(10, 10, 10), qRgb(225, 255, 255)},
                                         {qRgb(230, 230, 230), qRgb(250, 250, 250)}};
    for (const auto& palette : palettes) {
        mono.setColorTable(palette);
        const QImage rgb = mono.convertToFormat(QImage::Format_RGB32);
        for (double t : {0.0, 1.12, 4.0, 8.0, 16.0}) {
            auto fast = ConvertToRaster(mono, kFullPrintWidth, t);
            auto slow = ConvertToRaster(rgb, kFullPrintWidth, t);
            ASSERT_TRUE(fast && slow);
            EXPECT_EQ(fast->data, slow->data) << "threshold " << t;
        }
    }
}

} // namespace
} // namespace tessaly
