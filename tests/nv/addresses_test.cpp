// The key codes of automatic addressing and the rule for a key code given
// by hand, shared by the NV image manager and the command-line tool.
#include "nv/nv_addresses.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

std::vector<std::string> Take(NvAutoAddresses& addresses, int n)
{
    std::vector<std::string> codes;
    for (int i = 0; i < n; ++i)
        codes.push_back(addresses.Next());
    return codes;
}

TEST(NvAutoAddresses, CountFromTenInTensPassingOverCodesThePrinterHolds)
{
    NvAutoAddresses fresh({});
    EXPECT_EQ(Take(fresh, 12), (std::vector<std::string>{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19",
                                                          "20", "21"}));
    NvAutoAddresses taken({"10", "12", "19", "20", "AB"});
    EXPECT_EQ(Take(taken, 9), (std::vector<std::string>{"11", "13", "14", "15", "16", "17", "18", "21", "22"}));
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
