// Saving the printer between runs, its PNG pictures and its presets.

#include "sim/png_writer.h"
#include "sim/presets.h"
#include "sim/printer_state.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace tessaly::sim {
namespace {

PrinterState SampleState()
{
    PrinterState s = PrinterState::Factory();
    s.identity.model = "_ZMP-T5";
    s.identity.msrSetValue = 'P';
    s.switches[2] = "10001100";
    s.serialItems[1] = "9600";
    s.tearOff = 300;
    s.sentinels[1] = {"%", ""};
    s.bluetooth['d'] = "Shop \x01 printer";
    s.keyCodeImages.push_back({"AB", {9, 2, std::string("\xFF\x80\xAA\x00", 4)}});
    s.numberedImages.push_back({8, 1, "\xF0"});
    return s;
}

// Round trip through the text form: a false return here means SaveStateText wrote something that
// LoadStateText refuses. The checks then cover each section SampleState changed, down to the empty
// end text and the NUL kept inside the key-code image data.
TEST(PrinterStateText, SavedStateLoadsBackEqual)
{
    const PrinterState saved = SampleState();
    PrinterState loaded;
    ASSERT_TRUE(LoadStateText(SaveStateText(saved), loaded));
    EXPECT_EQ(loaded.identity.model, "_ZMP-T5");
    EXPECT_EQ(loaded.identity.msrSetValue, 'P');
    EXPECT_EQ(loaded.switches, saved.switches);
    EXPECT_EQ(loaded.serialItems, saved.serialItems);
    EXPECT_EQ(loaded.tearOff, 300);
    EXPECT_EQ(loaded.sentinels[1], (Sentinels{"%", ""}));
    EXPECT_EQ(loaded.bluetooth, saved.bluetooth);
    EXPECT_EQ(loaded.keyCodeImages, saved.keyCodeImages);
    EXPECT_EQ(loaded.numberedImages, saved.numberedImages);
}

// Each damaged text is a full good save with one bad line appended, so the good lines, including
// "tearoff 300", come first. The target must still hold tearOff 11 afterwards. A loader that
// applied lines as it read them, before reaching the bad one, would leave 300 there.
TEST(PrinterStateText, DamagedTextIsRefusedAndChangesNothing)
{
    const std::string good = SaveStateText(SampleState());
    const std::vector<std::string> damaged = {
        "",
        "not a state file\n",
        good + "switch 4 00000000\n",            // no switch 4
        good + "switch 1 0000000\n",             // seven digits
        good + "tearoff 70000\n",                // beyond 16 bits
        good + "keycode 4142 9 2 FF80AA\n",      // one data byte short
        good + "keycode 4142 9 2 FF80AA0\n",     // odd hex
        good + "sentinel 4 41 42\n",             // no track 4
        good + "colour red\n",                   // unknown line
        good + "tearoff 5 6\n",                  // trailing word
    };
    for (const std::string& text : damaged) {
        PrinterState target = PrinterState::Factory();
        target.tearOff = 11;
        // Only the last 40 characters go into the failure message, since the appended bad line is
        // at the end of the text.
        EXPECT_FALSE(LoadStateText(text, target)) << text.substr(text.size() > 40 ? text.size() - 40 : 0);
        EXPECT_EQ(target.tearOff, 11);
    }
}

TEST(PngWriter, PicturesBlackWhereThePrinterPrints)
{
    // Dots are packed most significant bit first. Row 0 is FF 80, so x = 0..8 are all dots. Row 1
    // is 40 00, and 0x40 is bit 6, so x = 1 is its only dot. The unused low 7 bits of each row's
    // second byte never reach the picture.
    const NvImage image{9, 2, std::string("\xFF\x80\x40\x00", 4)};
    const std::string png = EncodePng(image);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    ASSERT_EQ(decoded.width(), 9);
    ASSERT_EQ(decoded.height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 9; ++x) {
            // A pixel counts as black when its grey level is below the midpoint, so the test holds
            // for any dark or light shade the writer chooses.
            const bool black = qGray(decoded.pixel(x, y)) < 128;
            EXPECT_EQ(black, image.Dot(x, y)) << x << "," << y;
        }
    }
    // Row 1 has its only dot at x = 1.
    EXPECT_TRUE(image.Dot(1, 1));
}

TEST(PngWriter, LargeImageSpansSeveralStoredBlocks)
{
    // 832 dots make 104 bytes per row, so the raster is 72800 bytes. That is more than the 65535
    // bytes one stored deflate block can carry. Each 0x0F byte leaves its first four dots white
    // and its last four black, so x = 831 is black and x = 0 is white.
    NvImage image{832, 700, std::string(104 * 700, '\x0F')};
    const std::string png = EncodePng(image);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG"));
    EXPECT_EQ(decoded.size(), QSize(832, 700));
    EXPECT_LT(qGray(decoded.pixel(831, 699)), 128);
    EXPECT_GE(qGray(decoded.pixel(0, 699)), 128);
}

TEST(Presets, NamesAreUniqueAndFindable)
{
    std::set<std::string> names;
    // The set catches a name used twice. Find must return, for each listed name, a preset with the
    // same firmware text and the one manufacturer text checked here.
    for (const Preset& p : Presets::All()) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        Preset found;
        ASSERT_TRUE(Presets::Find(p.name, found));
        EXPECT_EQ(found.identity.firmware, p.identity.firmware);
        EXPECT_EQ(found.identity.manufacturer, "_QUORVEL");
    }
    Preset none;
    // A name that is not in the list makes Find return false.
    EXPECT_FALSE(Presets::Find("t9", none));
}

} // namespace
} // namespace tessaly::sim
