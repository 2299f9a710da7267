// The key codes of automatic addressing and the rule for a key code given
// by hand, shared by the NV image manager and the command-line tool.
#include "nv/nv_addresses.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

std::vector<std::string> Take(NvDownloadAddresses& addresses, int n)
{
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i)
        codes.push_back(addresses.NextAutomatic().value_or("<none>"));
    return codes;
}

TEST(NvDownloadAddresses, CountFromTenInTensPassingOverCodesInUse)
{
    NvDownloadAddresses fresh({});
    EXPECT_EQ(Take(fresh, 12), (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                                                          "20", "21"}));
    NvDownloadAddresses taken({"10", "12", "19", "20", "AB"});
    taken.Take("13"); // given by hand to an earlier image
    EXPECT_EQ(Take(taken, 8), (std::vector<std::string>{"11", "14", "15", "16", "17", "18", "21", "22"}));
    EXPECT_TRUE(taken.InUse("22"));
}

TEST(NvDownloadAddresses, StopAfterTheLastPrintableFirstCharacter)
{
    // Every code from "10" to "~9" but "~7" and "~9" is in use.
    std::vector<std::string> held;
    for (char first = '1'; first <= '~'; ++first)
        for (char second = '0'; second <= '9'; ++second)
            if (first != '~' || (second != '7' && second != '9'))
                held.push_back({first, second});
    NvDownloadAddresses addresses(held);
    EXPECT_EQ(Take(addresses, 4), (std::vector<std::string>{"~7", "~9", "<none>", "<none>"}));
}

TEST(NvAddress, IsTwoPrintableAsciiCharacters)
{
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"10", true},  {"AB", true},           {" ~", true},  {"", false},
        {"1", false},  {"100", false},          {"\x1F" "A", false}, {"A\x7F", false},
        {std::string("A\0", 2), false},        {"\xC3\xBC", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNvAddress(c.text), c.valid) << c.text;
}

} // namespace
} // namespace tessaly
