// The handheld's NV progress steps on virtual time against the virtual
// printer, over the handheld's serial link: the desktop's NV steps on a
// handheld NV object, with the handheld's start (model and firmware
// version), captions and messages. Byte-exact for the list, download
// (key-code and numbered), print and delete, with items built at the
// handheld's widths and brightness threshold.
#include "handheld/hand_nv_texts.h"
#include "nv/common_nv.h"
#include "nv/nv_operation_steps.h"

#include "../nv/bmp_fixtures.h"
#include "fakes/recording_seam.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "protocol/common_util.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using test::Hex;
using Steps = NvOperationSteps;

class RecordingNvView final : public NvRunView {
public:
    void ShowProgress(int progress) override { progresses.push_back(progress); }
    void ShowStatus(const std::string& text) override
    {
        if (statuses.empty() || statuses.back() != text)
            statuses.push_back(text); // each caption once, in the order shown
    }
    void EndRun(bool ok) override
    {
        ++ends;
        endedOk = ok;
    }
    std::vector<int> progresses;
    std::vector<std::string> statuses;
    int ends = 0;
    bool endedOk = false;
};

const std::string kProbe = "00"; // a COM port is probed with one byte when it opens
const std::string kModel = "1D 49 43";
const std::string kVersion = "1D 49 41";
const std::string kListKeyCodes = "1D 28 4C 04 00 30 40 4B 43";
const std::string kAck = "06";
const std::string kWriteFailed = " Failed to write data!\r\nPlease Check your printer!";
const std::string kDownloadWriteFailed = "Failed to write data!\r\nPlease Check your printer!";
constexpr std::uint32_t kBlack = 0x000000;

// " FF" n times.
std::string Repeat(const char* byte, std::size_t n)
{
    std::string hex;
    for (std::size_t i = 0; i < n; ++i)
        hex += std::string(" ") + byte;
    return hex;
}

// The handheld main window's objects on the virtual printer, reached over a
// serial port opened as the handheld opens it.
class HandNvRunner : public ::testing::Test {
public:
    HandNvRunner()
    {
        RegistryStore::ResetDefault(dir.File("registry-hand.db"));
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        util.link.HandheldPort = 1;
        util.ConnectionParams.portType = PortSerial;
        util.ConnectionParams.portName = "/dev/ttyS-printer";
        util.ApplyConnectionParams();
        nv.Bind(util);
    }
    ~HandNvRunner() override { RegistryStore::ResetDefault(RegistryStore::DefaultPath()); }

    // The handheld identifies only ZMP-T7 printers; one whose firmware is
    // dated 2005-01-01 has the version 50101, in the numbered family.
    void UseNumbered()
    {
        printer.SetFirmwareText("_ZMP-T7 V1.00 010105");
        util.VersionNumber = 50101;
    }
    // The link open and the printer identified, as after the first run.
    void AlreadyChecked()
    {
        ASSERT_EQ(util.link.Connect(), 1);
        nv.printerChecked = 1;
        Sent(); // the serial port's probe byte
    }
    void Make(int operation)
    {
        steps.reset();
        view = RecordingNvView{};
        steps = std::make_unique<Steps>(nv, operation, timers, view, HandNvRunText);
        for (const auto& item : nv.downloadItems)
            steps->downloadList.push_back(item.get());
    }
    void Run(int operation, const std::string& address = {}, int line = 0)
    {
        Make(operation);
        steps->keyCode = address;
        steps->selectedIndex = line;
        steps->Start();
        timers.RunUntilIdle();
    }
    std::string Sent()
    {
        const std::string all = printer.Received().substr(seen_);
        seen_ = printer.Received().size();
        return Hex(all);
    }
    bool EndedOk() const { return view.ends == 1 && view.endedOk; }
    bool EndedCancelled() const { return view.ends == 1 && !view.endedOk; }
    void StoreKeyCodes(const std::vector<std::string>& codes)
    {
        for (const auto& code : codes)
            printer.DefineKeyCodeImage(code, sim::NvImage{8, 1, std::string(1, '\x80')});
    }
    // An image file added to the list as the manager adds it.
    NvImageEntry& AddImage(const char* name, int width, int height, std::uint32_t brightness = 0)
    {
        const std::string path = dir.File(name);
        test::WriteSolidBmp24(path, width, height, kBlack);
        int error = 0;
        auto entry = nv.CreateImageEntry(static_cast<int>(nv.images.size()) + 1, path, brightness, error);
        EXPECT_TRUE(entry);
        EXPECT_EQ(nv.AddImage(entry), 0);
        return *nv.images.back();
    }

    test::TempDir dir;
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonNv nv{NvEdition::Handheld};
    test::VirtualTimerHost timers{clock};
    RecordingNvView view;
    std::unique_ptr<Steps> steps;
    std::size_t seen_ = 0;
};

// ---- Start and the address list ---------------------------------------------

TEST_F(HandNvRunner, FirstRunChecksModelAndVersionThenReadsTheAddresses)
{
    StoreKeyCodes({"10", "AB"});
    util.VersionNumber = 0;
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), kProbe + " " + kModel + " " + kVersion + " " + kListKeyCodes + " " + kAck);
    EXPECT_EQ(util.VersionNumber, 160902); // read here, it decides the family
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "AB"}));
    EXPECT_EQ(nv.printerChecked, 1u);
    EXPECT_EQ(util.link.connected, 1);
    EXPECT_EQ(view.statuses, (std::vector<std::string>{"Open Port..", "Check Printer...", "Get NV Address"}));
    // 5 + 5 + 5 + 20, then the bar fills.
    ASSERT_GE(view.progresses.size(), 35u);
    EXPECT_EQ(view.progresses[34], 35);
    EXPECT_EQ(view.progresses.back(), 100);

    // A second operation while the manager stays open: no port, no checks.
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), kListKeyCodes + " " + kAck);
    EXPECT_EQ(view.progresses[19], 20);
}

TEST_F(HandNvRunner, FailuresOfTheStartAndOfTheListEndCancelledWithTheHandheldsMessages)
{
    struct Case {
        const char* name;
        std::function<void(HandNvRunner&)> arrange;
        const char* message;
        std::string sent;
    };
    const Case cases[] = {
        {"no port", [](HandNvRunner& t) { t.seam.refuseOpen = true; }, "Port Open Error!!!", ""},
        {"unknown model", [](HandNvRunner& t) { t.printer.SetModelText("OTHER-1"); },
         "Printer Model name not matched...!!", kProbe + " " + kModel},
        // The line drops while the version question goes out.
        {"no version", [](HandNvRunner& t) { t.printer.faults.dropAfterBytes = 7; },
         "Failed to get Printer version..!!", kProbe + " " + kModel + " " + kVersion},
        {"silent during the list", [](HandNvRunner& t) {
             t.AlreadyChecked();
             t.printer.faults.silent = true;
         }, "Failed to read NV Image address!", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (util.link.connected)
            util.link.Close();
        seam.refuseOpen = false;
        printer.faults = {};
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        nv.printerChecked = 0;
        Sent();
        c.arrange(*this);
        Run(NvReadKeyCodes);
        EXPECT_TRUE(EndedCancelled());
        EXPECT_EQ(steps->Message(), c.message);
        if (!c.sent.empty()) {
            EXPECT_EQ(Sent().substr(0, c.sent.size()), c.sent);
        }
        EXPECT_EQ(util.link.connected, 0); // closed: the next run connects again
        EXPECT_TRUE(timers.Idle());
    }
    // The printer answers again: the next run reconnects and succeeds.
    printer.faults = {};
    nv.printerChecked = 0;
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
}

// ---- Print and delete -----------------------------------------------------------

TEST_F(HandNvRunner, KeyCodePrintAndDeleteSendTheirCommandsAndDeletesReadTheListAgain)
{
    struct Case {
        int operation;
        const char* address;
        std::string sent;
        std::vector<std::string> statuses;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {NvPrintOne, "AB", "1D 28 4C 06 00 30 45 41 42 01 01", {"Print selected NV Image"}, {"10", "AB"}},
        {NvPrintAll, "", "1D 28 4C 06 00 30 45 31 30 01 01 1D 28 4C 06 00 30 45 41 42 01 01",
         {"Print All NV image"}, {"10", "AB"}},
        {NvDeleteOne, "10", "1D 28 4C 04 00 30 42 31 30 " + kListKeyCodes + " " + kAck,
         {"Delete Selected NV Image", "Get NV Address"}, {"AB"}},
        {NvDeleteAll, "", "1D 28 4C 05 00 30 41 43 4C 52 " + kListKeyCodes + " " + kAck,
         {"Delete all NV Image", "Get NV Address"}, {}},
    };
    AlreadyChecked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        StoreKeyCodes({"10", "AB"});
        nv.keyCodes = {"10", "AB"};
        Sent();
        Run(c.operation, c.address);
        EXPECT_TRUE(EndedOk());
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(view.statuses, c.statuses);
        EXPECT_EQ(printer.KeyCodes(), c.left);
        EXPECT_GE(view.progresses.back(), 100); // 5 + 99 when printing one
    }
    // A write the printer drops: the message with its leading blank.
    printer.faults.dropAfterBytes = 3;
    Run(NvPrintOne, "AB");
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), kWriteFailed);
    EXPECT_EQ(util.link.connected, 0);
}

TEST_F(HandNvRunner, NumberedRemoveOfOneAddressMovesFiveStepsAndIsNotSupported)
{
    UseNumbered();
    AlreadyChecked();
    Run(NvDeleteOne, "00");
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), " Not supported operation!");
    EXPECT_EQ(steps->Progress(), 5);
    EXPECT_EQ(Sent(), "");

    // Clear, print one by its line, print all by the count.
    Run(NvDeleteAll);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), "08 5E 4C 01 00 41");
    Run(NvPrintOne, "01", 1);
    EXPECT_EQ(Sent(), "08 5E 4C 04 00 45 01 01 01");
    nv.imageCount = 2;
    Run(NvPrintAll);
    EXPECT_EQ(Sent(), "08 5E 4C 04 00 45 00 01 01 08 5E 4C 04 00 45 01 01 01");
}

// ---- Download -----------------------------------------------------------------

// Key-code items keep the full 832 dots; the brightness mask uses b x 0.16.
TEST_F(HandNvRunner, KeyCodeDownloadSendsItemsBuiltAtFullWidthWithTheHandheldMask)
{
    AlreadyChecked();
    NvImageEntry& wide = AddImage("wide.bmp", 1000, 10);
    NvImageEntry& small = AddImage("small.bmp", 8, 4, 26);
    EXPECT_EQ(wide.size, 104u * 10u); // counted at 832 dots, as it is built
    ASSERT_EQ(nv.BuildKeyCodeItem(wide, "10"), 0);
    ASSERT_EQ(nv.BuildKeyCodeItem(small, "1A"), 0);
    Make(NvDownload);
    steps->Start();
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    // 832 x 8 (832 x 10 / 1000 rows), p = 832 + 11 = 03 4B; then 8 x 4 with
    // t = 26 x 0.16 = 4.16: rows FF AA FF AA, p = 4 + 11.
    EXPECT_EQ(Sent(), "1D 28 4C 4B 03 30 43 30 31 30 01 40 03 08 00 31" + Repeat("FF", 832) +
                          " 1D 28 4C 0F 00 30 43 30 31 41 01 08 00 04 00 31 FF AA FF AA");
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"10", "1A"}));
    EXPECT_EQ(view.statuses, (std::vector<std::string>{"Download Start....", "wide.bmp Downloading...",
                                                       "small.bmp Downloading...", "Finish Downloading...."}));
}

TEST_F(HandNvRunner, NumberedDownloadAnnouncesTheTotalAndSendsItemsAt384Dots)
{
    UseNumbered();
    AlreadyChecked();
    NvImageEntry& wide = AddImage("wide.bmp", 1000, 10);
    EXPECT_EQ(wide.size, 48u * 10u); // counted at 384 dots, as it is built
    NvImageEntry& small = AddImage("small.bmp", 8, 4, 26);
    ASSERT_EQ(nv.BuildNumberedItem(wide), 0);
    ASSERT_EQ(nv.BuildNumberedItem(small), 0);
    Make(NvDownload);
    steps->Start();
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    // 384 x 3 rows (6 + 144 bytes) and 8 x 4 (6 + 4): total 160, p = 162.
    EXPECT_EQ(Sent(), "08 5E 37 A2 00 00 00 43 02 01 80 01 03 00 31" + Repeat("FF", 144) +
                          " 01 08 00 04 00 31 FF AA FF AA");
    ASSERT_EQ(printer.NumberedImages().size(), 2u);
    EXPECT_EQ(printer.NumberedImages()[0].width, 384);
}

TEST_F(HandNvRunner, ItemsBuiltForTheOtherFamilyAreNotSentAfterThePrinterIsIdentifiedAgain)
{
    AddImage("a.bmp", 8, 4);
    ASSERT_EQ(nv.BuildNumberedItem(*nv.images[0]), 0);
    Make(NvDownload);
    steps->itemsNumbered = true; // built for a numbered printer; a ZMP-T7 answers
    steps->Start();
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), "The printer uses other NV commands than the images were prepared for.\r\n"
                                "Nothing was sent; please download again.");
    EXPECT_EQ(Sent(), kProbe + " " + kModel + " " + kVersion);
}

TEST_F(HandNvRunner, AnItemOfAHundredBytesOutOfThreeHundredAdvancesTheBarByTwentyThree)
{
    AlreadyChecked();
    for (std::size_t length : {100u, 200u}) {
        auto item = std::make_unique<NvDownloadItem>();
        item->name = "i";
        item->bytes.assign(length, 0);
        nv.downloadItems.push_back(std::move(item));
    }
    Make(NvDownload);
    steps->Start();
    while (!timers.IsRunning(Steps::TimerNextItem) && timers.RunNext()) {
    }
    ASSERT_TRUE(timers.RunNext());
    EXPECT_EQ(steps->Progress(), 5 + 23);
}

TEST_F(HandNvRunner, AnItemGoesOutOneFourKilobytePiecePerEvent)
{
    AlreadyChecked();
    auto item = std::make_unique<NvDownloadItem>();
    item->name = "big";
    item->bytes.assign(9000, 0);
    nv.downloadItems.push_back(std::move(item));
    Make(NvDownload);
    steps->Start();
    while (!timers.IsRunning(Steps::TimerNextItem) && timers.RunNext()) {
    }
    const std::size_t before = printer.Received().size();
    std::vector<std::size_t> sizes;
    while (timers.RunNext() && !timers.IsRunning(Steps::TimerFinish))
        sizes.push_back(printer.Received().size() - before);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{4096, 8192, 9000}));
}

TEST_F(HandNvRunner, NumberedCancelWaitsFromTheDownloadCommandToTheLastItem)
{
    UseNumbered();
    AlreadyChecked();
    AddImage("a.bmp", 8, 4);
    AddImage("b.bmp", 8, 4);
    ASSERT_EQ(nv.BuildNumberedItem(*nv.images[0]), 0);
    ASSERT_EQ(nv.BuildNumberedItem(*nv.images[1]), 0);
    Make(NvDownload);
    steps->Start();
    while (!timers.IsRunning(Steps::TimerNextItem) && timers.RunNext()) {
    }
    // The download command has gone out: the printer takes what follows as
    // image data, so a cancel waits for the last item.
    EXPECT_FALSE(steps->RequestCancel());
    EXPECT_EQ(view.statuses.back(), "Stopping once the printer has the whole download...");
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(printer.NumberedImages().size(), 2u);
}

TEST_F(HandNvRunner, APrinterDroppingTheConnectionMidDownloadEndsWithTheDownloadMessage)
{
    AlreadyChecked();
    AddImage("a.bmp", 200, 100);
    ASSERT_EQ(nv.BuildKeyCodeItem(*nv.images[0], "10"), 0);
    printer.faults.dropAfterBytes = 1000;
    Make(NvDownload);
    steps->Start();
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), kDownloadWriteFailed); // without the leading blank
    EXPECT_EQ(util.link.connected, 0);
    EXPECT_TRUE(timers.Idle());
}

} // namespace
} // namespace tessaly
