// The NV commands of both families, byte for byte, on a scripted link: what
// goes out, what comes back, when the link closes, and the virtual time the
// key-code list takes.
#include "fakes/recording_seam.h"
#include "fakes/temp_dir.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using test::Bytes;
using test::Hex;

// The key-code list request; expected strings append the ACK (06) or CAN (18) bytes the command
// sends after it.
constexpr const char* kListRequest = "1D 28 4C 04 00 30 40 4B 43";

// Each test gets its own registry file, a USB link connected through the recording seam and nv
// bound to that link. Fields are built in declaration order: the seam needs the clock, and util
// needs both.
class NvCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh registry per test, so a Count written by one test cannot reach another.
        RegistryStore::ResetDefault(dir.File("registry.db"));
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        ASSERT_EQ(util.link.Connect(), 1);
        nv.Bind(util);
        // Drops the calls made while connecting, so WriteSizes shows only the test's own writes.
        seam.ClearCalls();
        // Origin for the tests that check virtual time.
        start = clock.NowMs();
    }

    std::string Sent() const { return Hex(seam.Written()); }
    // Sizes of the single write calls.
    std::vector<std::size_t> WriteSizes() const
    {
        std::vector<std::size_t> sizes;
        for (const auto& call : seam.Calls()) {
            const auto at = call.find(" write ");
            if (at != std::string::npos)
                sizes.push_back((call.size() - at - 7 + 1) / 3);
        }
        return sizes;
    }
    bool Open() const { return util.link.connected == 1; }

    test::TempDir dir;
    VirtualClock clock;
    test::RecordingSeam seam{clock};
    CCommonUtil util{clock, seam};
    CCommonNv nv;
    std::uint64_t start = 0;
};

// Each command must return 0, write exactly these bytes in a single write call, and leave the link
// open. In the GS ( L commands the two bytes after 4C count what follows: "30 42 41 42" makes 04
// 00. The numbered download carries its size little-endian, so 1000 is EA 03 00 00.
TEST_F(NvCommandTest, SimpleCommandsOfBothFamilies)
{
    struct Case {
        const char* what;
        std::function<int(CCommonNv&)> run;
        const char* hex;
    } cases[] = {
        {"delete all (key code)", [](CCommonNv& n) { return n.DeleteAllImages(); }, "1D 28 4C 05 00 30 41 43 4C 52"},
        {"delete one", [](CCommonNv& n) { return n.DeleteKeyCode("AB"); }, "1D 28 4C 04 00 30 42 41 42"},
        {"print one", [](CCommonNv& n) { return n.PrintKeyCode("10"); }, "1D 28 4C 06 00 30 45 31 30 01 01"},
        {"delete all (numbered)", [](CCommonNv& n) { return n.DeleteAllNumbered(); }, "08 5E 4C 01 00 41"},
        {"begin download", [](CCommonNv& n) { return n.BeginNumberedDownload(2, 1000); },
         "08 5E 37 EA 03 00 00 43 02"},
        {"begin download, large", [](CCommonNv& n) { return n.BeginNumberedDownload(255, 0x0001FFFE); },
         "08 5E 37 00 00 02 00 43 FF"},
        {"print number", [](CCommonNv& n) { return n.PrintNumber(5); }, "08 5E 4C 04 00 45 05 01 01"},
    };
    for (const Case& c : cases) {
        seam.ClearCalls();
        // Each case is compared only against the bytes written after this point, so earlier cases
        // do not show in its check.
        const std::size_t before = seam.Written().size();
        EXPECT_EQ(c.run(nv), 0) << c.what;
        EXPECT_EQ(Hex(seam.Written().substr(before)), c.hex) << c.what;
        EXPECT_EQ(WriteSizes().size(), 1u) << c.what;
        EXPECT_TRUE(Open()) << c.what;
    }
}

TEST_F(NvCommandTest, PrintAllSendsOneCommandPerImage)
{
    nv.keyCodes = {"10", "A0"};
    EXPECT_EQ(nv.PrintAllKeyCodes(), 0);
    EXPECT_EQ(Sent(), "1D 28 4C 06 00 30 45 31 30 01 01 1D 28 4C 06 00 30 45 41 30 01 01");

    seam.ClearCalls();
    // With a count set, the numbers 0 to imageCount - 1 are printed, one 9-byte command each.
    nv.imageCount = 3;
    const std::size_t before = seam.Written().size();
    EXPECT_EQ(nv.PrintAllNumbers(), 0);
    EXPECT_EQ(Hex(seam.Written().substr(before)),
              "08 5E 4C 04 00 45 00 01 01 08 5E 4C 04 00 45 01 01 01 08 5E 4C 04 00 45 02 01 01");
}

// A count of 0 prints numbers 0 to 77: 78 commands of 9 bytes, the last starting at byte 77 * 9
// and carrying 4D (77).
TEST_F(NvCommandTest, PrintAllNumbersWithoutCountPrints0To77)
{
    nv.imageCount = 0;
    EXPECT_EQ(nv.PrintAllNumbers(), 0);
    EXPECT_EQ(WriteSizes(), std::vector<std::size_t>(78, 9));
    EXPECT_EQ(Hex(seam.Written().substr(0, 9)), "08 5E 4C 04 00 45 00 01 01");
    EXPECT_EQ(Hex(seam.Written().substr(77 * 9)), "08 5E 4C 04 00 45 4D 01 01");
}

TEST_F(NvCommandTest, PrintAllKeyCodesWithAnEmptyListSendsNothing)
{
    // An empty list returns 400 and writes nothing.
    EXPECT_EQ(nv.PrintAllKeyCodes(), 400);
    EXPECT_EQ(Sent(), "");
}

TEST_F(NvCommandTest, ShortKeyCodeIsRefusedBeforeSending)
{
    // Codes shorter than two characters return 402 before any byte goes out, and the link stays
    // open.
    EXPECT_EQ(nv.DeleteKeyCode("1"), 402);
    EXPECT_EQ(nv.PrintKeyCode(""), 402);
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(Open());
}

TEST_F(NvCommandTest, ClosedLinkSendsNothing)
{
    util.link.Close();
    seam.ClearCalls();
    nv.keyCodes = {"10"};
    // Every command with an open check returns 101 on a closed link and writes nothing.
    EXPECT_EQ(nv.ReadKeyCodeList(), 101);
    EXPECT_EQ(nv.DeleteAllImages(), 101);
    EXPECT_EQ(nv.DeleteKeyCode("1"), 101); // the open check comes first
    EXPECT_EQ(nv.PrintKeyCode("10"), 101);
    EXPECT_EQ(nv.PrintAllKeyCodes(), 101);
    EXPECT_EQ(nv.ReadStoredCount(), 101);
    EXPECT_EQ(nv.DeleteAllNumbered(), 101);
    EXPECT_EQ(nv.BeginNumberedDownload(1, 10), 101);
    EXPECT_EQ(nv.PrintAllNumbers(), 101);
    EXPECT_EQ(seam.Written(), "");
    // PrintNumber and SendItem have no open check: their write fails.
    EXPECT_EQ(nv.PrintNumber(0), 300);
    NvDownloadItem item;
    item.bytes.assign(10, 0x55);
    EXPECT_EQ(nv.SendItem(item), 300);

    // With no bound link, even the commands lacking an open check return 101.
    CCommonNv unbound;
    EXPECT_EQ(unbound.DeleteAllImages(), 101);
    EXPECT_EQ(unbound.PrintNumber(1), 101);
    EXPECT_EQ(unbound.SendItem(item), 101);
}

TEST_F(NvCommandTest, ShortWriteClosesTheLink)
{
    // Each write fails short, which returns 300 and closes the link; the test reconnects before
    // the next command.
    seam.stalled = true; // the printer takes nothing
    EXPECT_EQ(nv.DeleteAllImages(), 300);
    EXPECT_FALSE(Open());
    ASSERT_EQ(util.link.Connect(), 1);
    EXPECT_EQ(nv.ReadKeyCodeList(), 300);
    EXPECT_FALSE(Open());
    ASSERT_EQ(util.link.Connect(), 1);
    nv.imageCount = 5;
    EXPECT_EQ(nv.PrintAllNumbers(), 300);
    EXPECT_FALSE(Open());
}

// Items go out in pieces of at most 4096 bytes: 9000 gives 4096, 4096 and 808, and an empty item
// makes no write but still returns 0.
TEST_F(NvCommandTest, SendItemGoesOutIn4096BytePieces)
{
    struct Case {
        std::size_t length;
        std::vector<std::size_t> writes;
    } cases[] = {
        {4096, {4096}}, {4097, {4096, 1}}, {9000, {4096, 4096, 808}}, {0, {}}, {100, {100}},
    };
    for (const Case& c : cases) {
        seam.ClearCalls();
        const std::size_t before = seam.Written().size();
        NvDownloadItem item;
        for (std::size_t i = 0; i < c.length; ++i)
            item.bytes.push_back(static_cast<std::uint8_t>(i * 7));
        EXPECT_EQ(nv.SendItem(item), 0);
        EXPECT_EQ(WriteSizes(), c.writes) << c.length;
        EXPECT_EQ(seam.Written().substr(before), std::string(item.bytes.begin(), item.bytes.end()));
    }
    seam.stalled = true;
    NvDownloadItem item;
    item.bytes.assign(5000, 1);
    // A stalled write part way through a long item returns 300 and closes the link.
    EXPECT_EQ(nv.SendItem(item), 300);
    EXPECT_FALSE(Open());
}

// ---- The key-code list ----------------------------------------------------------

TEST_F(NvCommandTest, KeyCodeListOfOneBlock)
{
    // The list is preset, so the check shows it is replaced, not appended to.
    nv.keyCodes = {"ZZ"};
    // Reply: 37 72, then 40 for the last block (41 when more follow), then two characters per
    // code, then NUL; "31 30 31 31 41 42" gives 10, 11 and AB.
    seam.Deliver(0, Bytes("37 72 40 31 30 31 31 41 42 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "11", "AB"}));
    // One ACK (06) per block received.
    EXPECT_EQ(Sent(), std::string(kListRequest) + " 06");
    EXPECT_TRUE(Open());
    // Request 10 ms, the 150 ms wait, one read 10 ms, ACK 10 ms.
    EXPECT_EQ(clock.NowMs() - start, 180u);
}

TEST_F(NvCommandTest, KeyCodeListOfTwoBlocks)
{
    nv.keyCodes = {"ZZ"};
    // The second block comes after the ACK of the first (at 180 ms).
    seam.Deliver(0, Bytes("37 72 41 31 30 31 31 00"));
    // Delivered at 200 ms, after the first block's ACK at 180 ms, so the second read finds it; the
    // list gets a second ACK.
    seam.Deliver(200, Bytes("37 72 40 32 30 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "11", "20"}));
    EXPECT_EQ(Sent(), std::string(kListRequest) + " 06 06");
}

TEST_F(NvCommandTest, KeyCodeListWithLeadingBytes)
{
    // Bytes before the 37 72 header are skipped.
    seam.Deliver(0, Bytes("41 42 20 37 72 40 31 30 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10"}));
}

TEST_F(NvCommandTest, KeyCodeListInPieces)
{
    // Bytes of one block over three reads, and a lone last character that
    // makes no code.
    seam.Deliver(0, Bytes("37 72"));
    seam.Deliver(165, Bytes("40 31"));
    // Across the three pieces the characters are 1, 0, 9: "10" is kept and the lone "9" is
    // dropped.
    seam.Deliver(175, Bytes("30 39 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 0);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10"}));
}

TEST_F(NvCommandTest, EmptyPrinterEmptiesTheListAndKeepsTheLink)
{
    nv.keyCodes = {"10"};
    // Header only: the list is emptied, 400 is returned, an ACK still goes out and the link stays
    // open.
    seam.Deliver(0, Bytes("37 72 40 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 400);
    EXPECT_TRUE(nv.keyCodes.empty());
    EXPECT_EQ(Sent(), std::string(kListRequest) + " 06");
    EXPECT_TRUE(Open());
}

// Each malformed reply returns 109, sends CAN (18), closes the link and clears the list.
TEST_F(NvCommandTest, RejectedRepliesSendCanAndCloseTheLink)
{
    struct Case {
        const char* what;
        std::string reply;
    } cases[] = {
        {"short reply", Bytes("37 72 00")},
        {"wrong second byte", Bytes("37 71 40 31 30 00")},
        {"NUL before the header", Bytes("41 00 37 72 40 31 30 00")},
        {"longer than 1024 bytes", std::string(1100, 'A') + '\0'},
    };
    for (const Case& c : cases) {
        // The previous case closed the link, so each case reconnects first.
        ASSERT_EQ(util.link.Connect(), 1);
        const std::size_t before = seam.Written().size();
        nv.keyCodes = {"10"};
        // Delivered at the current virtual time, since earlier cases moved the clock on.
        seam.Deliver(clock.NowMs(), c.reply);
        EXPECT_EQ(nv.ReadKeyCodeList(), 109) << c.what;
        EXPECT_EQ(Hex(seam.Written().substr(before)), std::string(kListRequest) + " 18") << c.what;
        EXPECT_FALSE(Open()) << c.what;
        EXPECT_TRUE(nv.keyCodes.empty()) << c.what; // the earlier list is gone too
        // Drop what a rejected reply left unread.
        std::string rest(2048, '\0');
        // Drains unread bytes so the next case's reply is not mixed with them.
        seam.ReadDevice(0, rest.data(), rest.size());
    }
}

// A list that fails after some accepted blocks keeps none of their codes.
TEST_F(NvCommandTest, KeyCodeListThatFailsLaterLeavesNoCodes)
{
    // The list becomes empty even though the first block was accepted and ACKed.
    nv.keyCodes = {"ZZ"};
    seam.Deliver(0, Bytes("37 72 41 31 30 31 31 00"));
    seam.Deliver(200, Bytes("37 71 40 32 30 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 109);
    EXPECT_TRUE(nv.keyCodes.empty());
    EXPECT_EQ(Sent(), std::string(kListRequest) + " 06 18");
    EXPECT_FALSE(Open());
}

TEST_F(NvCommandTest, SilentPrinterIsAskedElevenTimes)
{
    // No reply: the request goes out once and is resent ten times, then CAN ends the read with
    // 109.
    EXPECT_EQ(nv.ReadKeyCodeList(), 109);
    std::string expected = kListRequest;
    for (int i = 0; i < 10; ++i)
        expected += std::string(" ") + kListRequest;
    EXPECT_EQ(Sent(), expected + " 18");
    EXPECT_FALSE(Open());
    // 10 + 150, twelve reads of 10 ms, ten resends of 10 ms, CAN 10 ms.
    EXPECT_EQ(clock.NowMs() - start, 390u);
}

TEST_F(NvCommandTest, PrinterThatAnnouncesBlocksForEverIsStopped)
{
    // Each block announces another (41) and arrives 180 ms apart, one round of the read, so only
    // the reader can end the exchange; it ends with 109 and CAN as the last byte sent.
    for (int i = 0; i < 150; ++i)
        seam.Deliver(std::uint64_t(i) * 180, Bytes("37 72 41 31 30 00"));
    EXPECT_EQ(nv.ReadKeyCodeList(), 109);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Hex(seam.Written().substr(seam.Written().size() - 1)), "18");
}

// ---- The numbered family's count -------------------------------------------------------

TEST_F(NvCommandTest, StoredCountGivesNumberedCodes)
{
    ASSERT_EQ(RegWriteDword(kNvKey, "Count", 12), 1);
    // The count comes from the registry, and the codes are its numbers in decimal with at least
    // two digits: 12 gives 00 to 11.
    EXPECT_EQ(nv.ReadStoredCount(), 0);
    EXPECT_EQ(nv.imageCount, 12);
    ASSERT_EQ(nv.keyCodes.size(), 12u);
    EXPECT_EQ(nv.keyCodes.front(), "00");
    EXPECT_EQ(nv.keyCodes[9], "09");
    EXPECT_EQ(nv.keyCodes.back(), "11");
    EXPECT_EQ(Sent(), ""); // nothing goes to the printer

    nv.keyCodes = {"x1"};
    ASSERT_EQ(RegDeleteValue(kNvKey, "Count"), 1);
    // With no stored count, 400 is returned and the list is left as it was.
    EXPECT_EQ(nv.ReadStoredCount(), 400);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"x1"}));

    // A count no download can have written (n is one byte) is damage.
    ASSERT_EQ(RegWriteDword(kNvKey, "Count", 100000000), 1);
    EXPECT_EQ(nv.ReadStoredCount(), 400);
    // The damaged count also resets imageCount to 0.
    EXPECT_EQ(nv.imageCount, 0);
    ASSERT_EQ(RegWriteDword(kNvKey, "Count", 255), 1);
    // 255 is accepted, and its last code takes three digits.
    EXPECT_EQ(nv.ReadStoredCount(), 0);
    EXPECT_EQ(nv.keyCodes.back(), "254");
}

TEST_F(NvCommandTest, DeleteAllNumberedClearsTheCount)
{
    ASSERT_EQ(RegWriteDword(kNvKey, "Count", 4), 1);
    nv.imageCount = 4;
    EXPECT_EQ(nv.DeleteAllNumbered(), 0);
    EXPECT_EQ(nv.imageCount, 0);
    // Preset to a non-zero value, so the read shows that 0 was written, not left untouched.
    std::uint32_t count = 99;
    EXPECT_EQ(RegReadDword(kNvKey, "Count", count), 1);
    EXPECT_EQ(count, 0u);
}

TEST_F(NvCommandTest, NumberedDownloadOfMoreThan255ImagesIsRefused)
{
    // 256 images are refused with kNvTooManyImages before any byte goes out.
    EXPECT_EQ(nv.BeginNumberedDownload(256, 1000), kNvTooManyImages);
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(Open());
}

TEST(NvFamily, VersionRanges)
{
    const struct {
        int version;
        bool numbered;
    } cases[] = {{0, false}, {20999, false}, {21000, true}, {41051, true}, {100999, true}, {101000, false},
                 {160902, false}, {-5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(UsesNumberedNvCommands(c.version), c.numbered) << c.version;
}

// ---- The image list -------------------------------------------------------------------

std::unique_ptr<NvImageEntry> SizedEntry(std::uint32_t size, const std::string& title = "x.bmp")
{
    // Only size and title are set; every other field keeps its default.
    auto entry = std::make_unique<NvImageEntry>();
    entry->size = size;
    entry->title = title;
    return entry;
}

TEST(NvImageList, CapacityIsExactly262144Bytes)
{
    CCommonNv nv;
    auto a = SizedEntry(262000);
    auto b = SizedEntry(144);
    // 262000 + 144 = 262144 is accepted, and each accepted entry is moved out of the caller's
    // pointer.
    EXPECT_EQ(nv.AddImage(a), 0);
    EXPECT_FALSE(a);
    EXPECT_EQ(nv.AddImage(b), 0);
    EXPECT_EQ(nv.TotalImageBytes(), 262144u);
    auto one = SizedEntry(1);
    // One byte over returns 401 and leaves the entry with the caller.
    EXPECT_EQ(nv.AddImage(one), 401);
    ASSERT_TRUE(one); // still the caller's
    EXPECT_EQ(nv.images.size(), 2u);

    CCommonNv other;
    auto c = SizedEntry(262000);
    auto d = SizedEntry(145);
    EXPECT_EQ(other.AddImage(c), 0);
    // 262000 + 145 = 262145 is refused, and the total stays at the first entry's size.
    EXPECT_EQ(other.AddImage(d), 401);
    EXPECT_EQ(other.TotalImageBytes(), 262000u);
}

TEST(NvImageList, RemoveRenumbers)
{
    CCommonNv nv;
    for (int i = 1; i <= 3; ++i) {
        auto e = SizedEntry(10, "img" + std::to_string(i));
        e->number = static_cast<std::uint8_t>(i);
        ASSERT_EQ(nv.AddImage(e), 0);
    }
    // Removing number 2 drops img2 and renumbers the rest from 1, so img3 becomes 2.
    nv.RemoveImage(2);
    ASSERT_EQ(nv.images.size(), 2u);
    EXPECT_EQ(nv.images[0]->number, 1);
    EXPECT_EQ(nv.images[0]->title, "img1");
    EXPECT_EQ(nv.images[1]->number, 2);
    EXPECT_EQ(nv.images[1]->title, "img3");
    nv.RemoveImage(9); // no such entry: only renumbers
    EXPECT_EQ(nv.images.size(), 2u);
    // Clearing the list also brings the byte total back to 0.
    nv.RemoveAllImages();
    EXPECT_TRUE(nv.images.empty());
    EXPECT_EQ(nv.TotalImageBytes(), 0u);
}

} // namespace
} // namespace tessaly
