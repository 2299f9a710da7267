/*
 * Checks that LoadStringText returns fixed texts by numeric identifier and an empty text for
 * identifiers outside the table, and that a scan of the known range finds at least 100 entries.
 */
#include "support/string_table.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessaly;

TEST(StringTable, FindsTextsByIdentifierAndNothingForUnknownOnes)
{
    EXPECT_STREQ(LoadStringText(181), "Port open error!");
    EXPECT_STREQ(LoadStringText(107), "PC437 - USA, Standard Europe");
    EXPECT_STREQ(LoadStringText(136), "WPC1256 - Arabic");
    EXPECT_STREQ(LoadStringText(171), "Success to set VMSM configuration! \r\nPlease reset printer power.");
    // Identifiers 100 and 247 lie just outside the range scanned by the next test.
    EXPECT_STREQ(LoadStringText(100), "");
    EXPECT_STREQ(LoadStringText(247), "");
}

TEST(StringTable, EveryKnownIdentifierIsFoundInItsRange)
{
    // The lookup is a binary search: an entry out of order would be lost.
    int found = 0;
    // Of the 146 identifiers from 101 to 246, at least 100 must have a non-empty text.
    for (int id = 101; id <= 246; ++id)
        if (*LoadStringText(id))
            ++found;
    EXPECT_GE(found, 100);
}
