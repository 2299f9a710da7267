// The checks that judge identification replies, on tables of replies.
#include "protocol/identity.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessaly;

namespace {

std::string Z(const std::string& text)
{
    return text + std::string(1, '\0');
}

} // namespace

TEST(ModelCheckTest, TableOfReplies)
{
    struct Case {
        std::string reply;
        int model;
    } cases[] = {
        {Z("_ZMP-T7"), ModelT7},
        {Z("_ZMP T7"), ModelT7},                 // the hyphen is not compared
        {Z("_ZMP-T7 extra text"), ModelT7},      // later characters are ignored
        {Z("junk_ZMP-T7"), ModelT7},             // '_' at position 4
        {Z("012345678901234_ZMP-T7"), ModelT7},  // '_' at position 15, the last searched
        {Z("0123456789012345_ZMP-T7"), 0},       // '_' at position 16
        {Z("ZMP-T7"), 0},                        // no '_'
        {Z("_ZMP-T5"), 0},
        {Z("_zmp-t7"), 0},
        {Z("_ZMP-T"), 0},                        // too short
        {std::string("ab\0_ZMP-T7", 10) + '\0', 0}, // the search stops at NUL
        {"", 0},
        {Z("_"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelCheck(c.reply), c.model) << c.reply;
}

TEST(VersionParserTest, TableOfReplies)
{
    struct Case {
        std::string reply;
        int model;
        int version;
    } cases[] = {
        // ZMP-T7: the trailing date MMDDYY read as YYMMDD.
        {Z("_ZMP-T7 V1.10 090216"), ModelT7, 160902},
        {Z("_ZMP-T7 V1.10 090116"), ModelT7, 101001},
        {Z("_ZMP-T7 V1.10 123115"), ModelT7, 101001},
        {Z("_ZMP-T7 V2.00 010120"), ModelT7, 160902},
        {Z("_T7"), ModelT7, 101001},                    // shorter than a date
        {Z("_ZMP-T7 V1.10 12AB15"), ModelT7, 101001},   // 1512AB reads as 1512
        // "_VER V" form: digits 6, 8, 9.
        {Z("_VER V1.23"), ModelT5, 1230},
        {Z("_VER V1.04"), ModelT6, 1040},
        {Z("_VER V1."), ModelT5, 10},                   // parsing stops at the missing digit
        // "_VER " form: (digits 11, 13, 14 + 1000) x 10, plus 1 for "TMS" at 6.
        {Z("_VER  XXXX 1.06"), ModelT5, 11060},
        {Z("_VER  TMS  1.06"), ModelT5, 11061},
        {Z("_VER "), ModelT5, 10000},
        // Plain form: (digits 2, 3, 5, 6 + 2000) x 10, plus 1 for "_B".
        {Z("_B21.05"), ModelT5, 41051},
        {Z("_A21.05"), ModelT5, 41050},
        {Z("_B01.02"), ModelT5, 21021},
        {Z("_A01.02"), ModelT5, 21020},
        {Z("_B"), ModelT5, 20001},
        // Any other model code: (digits 2, 3, 5, 6 + 10000) x 10.
        {Z("_A21.05"), 0, 121050},
        {Z(""), 0, 100000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionParser(c.reply, c.model), c.version) << c.reply << " model " << c.model;
}

TEST(ManufacturerCheckTest, TableOfReplies)
{
    struct Case {
        std::string reply;
        int status;
    } cases[] = {
        {Z("_QUORVEL"), 0},
        {Z("_QUORVELX"), 107}, // eight characters after the header
        {Z("_QUORVE"), 107},
        {Z("_quorvel"), 107},
        {Z("x_QUORVEL"), 107}, // the text after the header byte is "_QUORVEL"
        {Z("QUORVEL"), 107},   // no '_'
        {"_QUORVEL", 0},       // gathered without its NUL
        {"", 107},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ManufacturerCheck(c.reply), c.status) << c.reply;
}
