// The NV runner's steps on virtual time against the virtual printer: the
// bytes every operation sends in both command families, the progress it
// reaches, its waits, how it fails and how a cancel is taken.
#include "nv/nv_operation_steps.h"

#include "fakes/recording_seam.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "virtual_nv_printer.h"
#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using test::Hex;
using Steps = NvOperationSteps;

// Fake view that records every progress value, status caption and end call, so the tests can check
// both the final state and the path the run took to reach it.
class RecordingView final : public NvRunView {
public:
    // With no clock, each caption's time is recorded as 0. The fixture passes its virtual clock,
    // so gaps between captions are in virtual milliseconds.
    explicit RecordingView(VirtualClock* clock = nullptr) : clock_(clock) {}
    void ShowProgress(int progress) override { progresses.push_back(progress); }
    void ShowStatus(const std::string& text) override
    {
        statuses.push_back(text);
        statusTimes.push_back(clock_ ? clock_->NowMs() : 0);
    }
    void EndRun(bool ok) override
    {
        // EndRun calls are counted as well as stored, so EndedOk and EndedCancelled can require
        // exactly one end per run.
        ++ends;
        endedOk = ok;
    }
    std::vector<int> progresses;
    std::vector<std::string> statuses;
    std::vector<std::uint64_t> statusTimes;
    int ends = 0;
    bool endedOk = false;

private:
    VirtualClock* clock_;
};

// Hand-written commands.
const std::string kManufacturer = "1D 49 42";
// Hex texts here are compared with Sent(), which gives the bytes as space-separated two-digit hex.
const std::string kListKeyCodes = "1D 28 4C 04 00 30 40 4B 43";
const std::string kAck = "06";
const std::string kCan = "18";
const std::string kClearKeyCodes = "1D 28 4C 05 00 30 41 43 4C 52";
const std::string kClearNumbered = "08 5E 4C 01 00 41";

// An item from hex text.
std::unique_ptr<NvDownloadItem> Item(const std::string& name, const std::string& hex)
{
    // Reads the hex text in groups of three characters ("AA "). The i + 1 < size check still takes
    // a last pair with no trailing space. For "1D 49", the loop reads at 0 and 3 and stops at 6.
    auto item = std::make_unique<NvDownloadItem>();
    item->name = name;
    // Expects single spaces between pairs; any other spacing shifts every later pair.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 3)
        item->bytes.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return item;
}

// An item of the given length whose bytes are all 00 (the steps send bytes,
// they do not look into them).
std::unique_ptr<NvDownloadItem> Filler(const std::string& name, std::size_t length)
{
    // A zero-filled item lets a test set its length exactly, so the progress and piece arithmetic
    // can be checked.
    auto item = std::make_unique<NvDownloadItem>();
    item->name = name;
    item->bytes.assign(length, 0);
    return item;
}

// Fixture that puts the runner, a virtual timer host and a recording view on top of the virtual
// printer base, which supplies util, nv, printer, seam and clock.
class NvRunner : public ::testing::Test, public test::VirtualNvPrinter {
public:
    // The link open and the manufacturer confirmed, as after a first run.
    void AlreadyChecked()
    {
        // Connect returns 1 on success. Setting printerChecked afterwards makes Start skip the
        // manufacturer query, so no bytes go out before the operation itself.
        ASSERT_EQ(util.link.Connect(), 1);
        nv.printerChecked = 1;
    }
    void Make(int operation)
    {
        steps.reset(); // the timers serve one runner at a time
        steps = std::make_unique<Steps>(nv, operation, timers, view);
        // downloadList holds raw pointers into items, so items must outlive steps; both are
        // fixture members, and items is never cleared between runs.
        for (const auto& item : items)
            steps->downloadList.push_back(item.get());
    }
    // keyCode and selectedIndex are set after Make and before Start, because Start may go straight
    // into the operation that reads them.
    void Run(int operation, const std::string& keyCode = {}, int index = 0)
    {
        Make(operation);
        steps->keyCode = keyCode;
        steps->selectedIndex = index;
        steps->Start();
        timers.RunUntilIdle();
    }
    // The bytes sent since the last call.
    std::string Sent()
    {
        // Only bytes after seen_ are returned, so a call also drains the log. A bare Sent() before
        // a case discards whatever earlier cases sent.
        const std::string all = printer.Received().substr(seen_);
        seen_ = printer.Received().size();
        return Hex(all);
    }
    bool EndedOk() const { return view.ends == 1 && view.endedOk; }
    bool EndedCancelled() const { return view.ends == 1 && !view.endedOk; }
    // Runs timers until the given one is the next to fire.
    void RunUntilDue(int id)
    {
        // Stops when the given timer is pending, or when no timer is left. In the second case the
        // run has ended and the timer never became due.
        while (!timers.IsRunning(id) && timers.RunNext()) {
        }
    }
    void StartNumberedDownloadOfTwo();
    // Each code gets the same one-byte 8 x 1 image; only the codes matter to the list tests.
    void StoreKeyCodes(const std::vector<std::string>& codes)
    {
        for (const auto& code : codes)
            printer.DefineKeyCodeImage(code, sim::NvImage{8, 1, std::string(1, '\x80')});
    }

    // Timers and view share the fixture's virtual clock, so the waits the runner schedules advance
    // NowMs.
    test::VirtualTimerHost timers{clock};
    RecordingView view{&clock};
    std::unique_ptr<Steps> steps;
    std::vector<std::unique_ptr<NvDownloadItem>> items;
    // Offset into printer.Received() up to which Sent() has already reported.
    std::size_t seen_ = 0;
};

// ---- Start and reading the key codes ----------------------------------------

TEST_F(NvRunner, FirstRunConnectsConfirmsTheManufacturerAndReadsSeveralBlocks)
{
    // With two codes per block, three codes need two list blocks, and the runner acknowledges each
    // one.
    printer.SetKeyCodesPerBlock(2);
    StoreKeyCodes({"10", "11", "12"});
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
    // Two blocks ("A" then "@"), each acknowledged.
    EXPECT_EQ(Sent(), kManufacturer + " " + kListKeyCodes + " " + kAck + " " + kAck);
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"10", "11", "12"}));
    EXPECT_EQ(nv.printerChecked, 1u);
    EXPECT_EQ(util.link.connected, 1); // left open for the manager
    // 5 connect + 5 + 5 around the check + 20 read, then the bar fills.
    ASSERT_GE(view.progresses.size(), 35u);
    EXPECT_EQ(view.progresses[34], 35);
    EXPECT_EQ(view.progresses.back(), 100);
    EXPECT_EQ(steps->Progress(), 100);
}

// Start adds progress only for the stages it performs. No link and no check gives 5 + 10 + 20 =
// 35, a link only gives 10 + 20 = 30, and both give the read's 20.
TEST_F(NvRunner, ReadingWhenThePrinterHoldsNothingSucceedsAndTheStartAddsOnlyWhatItDid)
{
    struct Case {
        bool connected;
        bool checked;
        int progressBeforeFinish;
    };
    for (const Case c : {Case{false, false, 35}, Case{true, false, 30}, Case{true, true, 20}}) {
        SCOPED_TRACE(c.progressBeforeFinish);
        // The link may still be open from the previous case, because a successful read leaves it
        // connected.
        if (util.link.connected)
            util.link.Close();
        if (c.connected) {
            ASSERT_EQ(util.link.Connect(), 1);
        }
        nv.printerChecked = c.checked ? 1 : 0;
        // A stale entry proves that an empty reply clears the list rather than leaving it alone.
        nv.keyCodes = {"99"};
        // A fresh view per case keeps the ends count at one per run.
        view = RecordingView{&clock};
        Make(NvReadKeyCodes);
        steps->Start();
        RunUntilDue(Steps::TimerFinish);
        EXPECT_EQ(steps->Progress(), c.progressBeforeFinish);
        timers.RunUntilIdle();
        EXPECT_TRUE(EndedOk());
        EXPECT_TRUE(nv.keyCodes.empty()); // 37 72 40 00: the list is emptied
        // The manufacturer query goes out only when the printer has not yet been checked.
        EXPECT_EQ(Sent(), (c.checked ? "" : kManufacturer + " ") + kListKeyCodes + " " + kAck);
    }
}

TEST_F(NvRunner, AStartWithLinkAndCheckInPlaceOnlyStartsTheOperation)
{
    AlreadyChecked();
    Make(NvReadKeyCodes);
    steps->Start();
    // The first timer only starts the operation. Its timer id equals the operation code, and no
    // progress or bytes come before it fires.
    ASSERT_TRUE(timers.RunNext()); // timer 1
    EXPECT_EQ(steps->Progress(), 0);
    EXPECT_TRUE(timers.IsRunning(NvReadKeyCodes));
    EXPECT_EQ(Sent(), "");
}

// Each case restores the link, seam, faults, printer identity, check flag and view, and drains the
// sent bytes, so earlier cases cannot leak into the next.
TEST_F(NvRunner, FailuresOfTheStartAndOfTheListEndCancelledWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void(NvRunner&)> arrange;
        const char* message;
        const char* sent;
        int connected;
    };
    const Case cases[] = {
        {"no port", [](NvRunner& t) { t.seam.refuseOpen = true; }, "Port open error!", "", 0},
        {"other maker", [](NvRunner& t) { t.printer.SetManufacturerText("_ACME"); },
         "Printer model is not matched!", "1D 49 42", 0},
        // A list reply with a wrong header: CAN, link closed.
        {"bad list", [](NvRunner& t) {
             t.AlreadyChecked();
             t.printer.faults.wrongHeaderByte = 0x38;
         }, "Failed to read NV image address!", "1D 28 4C 04 00 30 40 4B 43 18", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (util.link.connected)
            util.link.Close();
        seam.refuseOpen = false;
        printer.faults = {};
        // The identity comes back from the preset because the "other maker" case changes the
        // manufacturer text.
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        nv.printerChecked = 0;
        view = RecordingView{&clock};
        Sent();
        c.arrange(*this);
        Run(NvReadKeyCodes);
        EXPECT_TRUE(EndedCancelled());
        EXPECT_EQ(steps->Message(), c.message);
        EXPECT_EQ(Sent(), c.sent);
        // All three failures leave the link closed; a failure with no port never opened it.
        EXPECT_EQ(util.link.connected, c.connected);
        // No timer is left pending after a failed run.
        EXPECT_TRUE(timers.Idle());
    }
}

TEST_F(NvRunner, APrinterThatStopsAnsweringDuringTheListEndsWithTheLinkClosedAndTheNextRunReconnects)
{
    AlreadyChecked();
    // The printer reads input but sends no replies.
    printer.faults.silent = true;
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), "Failed to read NV image address!");
    EXPECT_EQ(util.link.connected, 0);
    // Ten resends after the third empty read, then CAN.
    EXPECT_EQ(printer.Log().Names().back(), "CAN");

    printer.faults = {};
    StoreKeyCodes({"AB"});
    view = RecordingView{&clock};
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(nv.keyCodes, std::vector<std::string>{"AB"});
    // Two opens: the failed run closed the link, so the second Start connects again.
    EXPECT_EQ(seam.OpenCount(), 2);
}

// ---- Key-code family operations ---------------------------------------------

TEST_F(NvRunner, KeyCodeDeletePrintAndClearSendTheirCommandsAndReadTheListAgain)
{
    struct Case {
        int operation;
        const char* code;
        std::string sent;
        std::vector<std::string> left;
        int progressBeforeFinish;
        const char* status;
    };
    // Both delete operations end by reading the list again, so the list command and its ACK follow
    // the delete bytes.
    const std::string relist = " " + kListKeyCodes + " " + kAck;
    const Case cases[] = {
        {NvDeleteOne, "10", "1D 28 4C 04 00 30 42 31 30" + relist, {"11"}, 45, "Delete selected NV image..."},
        {NvDeleteAll, "", kClearKeyCodes + relist, {}, 45, "Delete all NV image..."},
        {NvPrintOne, "11", "1D 28 4C 06 00 30 45 31 31 01 01", {"10", "11"}, 104, "Print selected NV image..."},
        {NvPrintAll, "", "1D 28 4C 06 00 30 45 31 30 01 01 1D 28 4C 06 00 30 45 31 31 01 01", {"10", "11"}, 85,
         "Print all NV image..."},
    };
    AlreadyChecked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // Factory state empties the printer's store before the two codes are defined again, so a
        // delete in one case does not affect the next.
        printer.RestoreFactoryState();
        StoreKeyCodes({"10", "11"});
        // Print-all walks nv.keyCodes, not the printer's store, so the list must match what was
        // stored.
        nv.keyCodes = {"10", "11"};
        view = RecordingView{&clock};
        Make(c.operation);
        steps->keyCode = c.code;
        steps->Start();
        RunUntilDue(Steps::TimerFinish);
        EXPECT_EQ(steps->Progress(), c.progressBeforeFinish);
        timers.RunUntilIdle();
        EXPECT_TRUE(EndedOk());
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(nv.keyCodes, c.left);
        EXPECT_EQ(view.statuses.back(), c.status);
        // Progress is filled to 100 at the end unless it already went past; print-one reaches 104
        // and stays there.
        EXPECT_EQ(steps->Progress(), c.progressBeforeFinish > 100 ? c.progressBeforeFinish : 100);
    }
}

TEST_F(NvRunner, DeletingOneWaitsFiftyMillisecondsPerStepAndDeletingAllAHundred)
{
    AlreadyChecked();
    StoreKeyCodes({"10"});
    for (const auto& [operation, pauseMs] : {std::pair{NvDeleteOne, 50}, std::pair{NvDeleteAll, 100}}) {
        Make(operation);
        steps->keyCode = "10";
        steps->Start();
        // The operation's own timer has the operation code as its id.
        RunUntilDue(operation);
        const std::uint64_t start = clock.NowMs();
        ASSERT_TRUE(timers.RunNext());
        // 100 ms to the timer, 5 steps of 2 ms, the command's write with the
        // link's 10 ms trace wait, 20 steps at the pause.
        EXPECT_EQ(clock.NowMs() - start, 100u + 5u * 2u + 10u + 20u * std::uint64_t(pauseMs));
        // Finishing the run leaves the timers idle before the next Make.
        timers.RunUntilIdle();
    }
}

// With no key codes, print-all fails after only the 5 start steps and writes nothing.
TEST_F(NvRunner, PrintAllWithAnEmptyKeyCodeListFailsWithTheWriteMessage)
{
    AlreadyChecked();
    nv.keyCodes.clear();
    Run(NvPrintAll);
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), " Failed to write data!\r\nPlease check your printer.");
    EXPECT_EQ(steps->Progress(), 5);
    EXPECT_EQ(Sent(), "");
}

// Two define commands: an 8 x 1 image under "10" and a 16 x 2 one under "11".
const char* const kDefine10 = "1D 28 4C 0C 00 30 43 30 31 30 01 08 00 01 00 31 80";
// 20 bytes, against the 17 of kDefine10.
const char* const kDefine11 = "1D 28 4C 0F 00 30 43 30 31 31 01 10 00 02 00 31 F0 0F 0F F0";

TEST_F(NvRunner, KeyCodeDownloadSendsEachItemASecondApartAndThePrinterKeepsThem)
{
    AlreadyChecked();
    items.push_back(Item("a.bmp", kDefine10));
    items.push_back(Item("b.png", kDefine11));
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    // In the key-code family, items are a second apart.
    EXPECT_EQ(steps->Interval(), 1000);
    // Total is the sum of the item lengths: 17 + 20 = 37.
    EXPECT_EQ(steps->Total(), 37u);
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), std::string(kDefine10) + " " + kDefine11);
    // Item 1 (17 of 37 bytes): the write with the link's 10 ms trace wait,
    // 32 steps of 2 ms, then the interval.
    ASSERT_EQ(view.statuses[0], "a.bmp Downloading...");
    ASSERT_EQ(view.statuses[1], "b.png Downloading...");
    // An item's share of the 70 download steps is 70 x bytes / total, rounded down: 70 x 17 / 37 =
    // 32. The gap is 10 + 64 + 1000 = 1074 ms.
    EXPECT_EQ(view.statusTimes[1] - view.statusTimes[0], 10u + 32u * 2u + 1000u);
    EXPECT_EQ(printer.KeyCodes(), (std::vector<std::string>{"10", "11"}));
    EXPECT_EQ(printer.ImageByKeyCode("11")->data, std::string("\xF0\x0F\x0F\xF0", 4));
    EXPECT_NE(std::find(view.statuses.begin(), view.statuses.end(), "Finish download..."), view.statuses.end());
}

TEST_F(NvRunner, ItemsOfSixHundredAndFourHundredBytesAddFortyTwoAndTwentyEightSteps)
{
    AlreadyChecked();
    items.push_back(Filler("a", 600));
    items.push_back(Filler("b", 400));
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    std::vector<int> after;
    // Collects the progress after each item until the finish timer is pending.
    while (timers.RunNext() && !timers.IsRunning(Steps::TimerFinish))
        after.push_back(steps->Progress());
    ASSERT_EQ(after.size(), 2u);
    // 70 x 600 / 1000 = 42 and 70 x 400 / 1000 = 28, after the 5 start steps.
    EXPECT_EQ(after[0], 5 + 42);
    EXPECT_EQ(after[1], 5 + 42 + 28);
}

TEST_F(NvRunner, AnItemLongerThanOnePieceGoesOutOnePiecePerEventWithTheBarMoving)
{
    AlreadyChecked();
    // 832 dots x 50 rows: 5200 data bytes, p = 5211 (5B 14).
    std::string hex = "1D 28 4C 5B 14 30 43 30 31 30 01 40 03 32 00 31";
    for (int i = 0; i < 5200; ++i)
        hex += i % 2 ? " 00" : " FF";
    items.push_back(Item("wide.bmp", hex));
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    // Pieces are 4096 bytes, and each timer event sends one.
    ASSERT_TRUE(timers.RunNext()); // the first 4096 bytes
    EXPECT_EQ(printer.Received().size(), 4096u);
    EXPECT_TRUE(timers.IsRunning(Steps::TimerNextPiece));
    // Progress moves inside an item in proportion to the bytes sent: 5 + 286720 / 5216 = 5 + 54 =
    // 59.
    EXPECT_EQ(steps->Progress(), 5 + 70 * 4096 / 5216);
    // 5216 - 4096 = 1120 bytes, after which the item's full 70 steps are counted.
    ASSERT_TRUE(timers.RunNext()); // the remaining 1120
    EXPECT_EQ(steps->Progress(), 5 + 70);
    EXPECT_TRUE(timers.IsRunning(Steps::TimerNextItem));
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), hex);
    ASSERT_NE(printer.ImageByKeyCode("10"), nullptr);
    EXPECT_EQ(printer.ImageByKeyCode("10")->height, 50);
}

TEST_F(NvRunner, APrinterDroppingTheConnectionMidDownloadEndsWithTheWriteMessageAndTheLinkClosed)
{
    AlreadyChecked();
    // kDefine10 is 17 bytes, so the connection drops three bytes into the second item.
    printer.faults.dropAfterBytes = 20;
    items.push_back(Item("a.bmp", kDefine10));
    items.push_back(Item("b.bmp", kDefine11));
    Run(NvDownload);
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), " Failed to write data!\r\nPlease check your printer.");
    EXPECT_EQ(util.link.connected, 0);
    EXPECT_TRUE(timers.Idle());
}

// ---- Cancel -------------------------------------------------------------------

TEST_F(NvRunner, KeyCodeCancelBetweenItemsStopsAtOnceAndDuringAnItemAfterItsLastPiece)
{
    AlreadyChecked();
    // At 4096 bytes a piece, 9000 bytes go out in three pieces: 4096, 4096 and 808.
    items.push_back(Filler("big", 9000));
    items.push_back(Item("b.bmp", kDefine11));
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    ASSERT_TRUE(timers.RunNext()); // first piece of "big"
    // false means the cancel is deferred; the runner finishes the current item first.
    EXPECT_FALSE(steps->RequestCancel());
    EXPECT_TRUE(steps->CancelPending());
    EXPECT_EQ(view.statuses.back(), "Stopping once the printer has the whole download...");
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), "Download process is stoped...");
    // The item in progress is completed and the next one is never started.
    EXPECT_EQ(printer.Received().size(), 9000u); // all of "big", nothing of "b.bmp"

    // Between two items the cancel is taken at once.
    view = RecordingView{&clock};
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    // Runs until the next-item timer is pending with progress past 5, meaning the first item is
    // done and the second not yet started.
    while (timers.RunNext() && !(timers.IsRunning(Steps::TimerNextItem) && steps->Progress() > 5)) {
    }
    // true means the cancel took effect at once: the run has ended and no timer is left.
    EXPECT_TRUE(steps->RequestCancel());
    EXPECT_TRUE(steps->Ended());
    EXPECT_TRUE(timers.Idle());
    EXPECT_EQ(view.ends, 0); // the window ends itself
}

// ---- Numbered family ----------------------------------------------------------

TEST_F(NvRunner, NumberedReadTakesTheStoredCountAndDeleteOneIsNotSupported)
{
    UseNumbered();
    AlreadyChecked();
    // The numbered family gets its image count from the settings store.
    ASSERT_EQ(RegWriteDword(kNvKey, kNvCountValue, 3), 1);
    Run(NvReadKeyCodes);
    EXPECT_TRUE(EndedOk());
    // Indices become two-digit codes from 00 up to the count minus one.
    EXPECT_EQ(nv.keyCodes, (std::vector<std::string>{"00", "01", "02"}));
    EXPECT_EQ(Sent(), ""); // the printer cannot list its images

    view = RecordingView{&clock};
    Run(NvDeleteOne, "01");
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), " Not supported operation!");
    // The failure comes after the start's 5 steps, before anything is sent.
    EXPECT_EQ(steps->Progress(), 5);
    EXPECT_EQ(Sent(), "");
}

TEST_F(NvRunner, NumberedClearPrintOneAndPrintAllSendTheirCommands)
{
    UseNumbered();
    AlreadyChecked();
    ASSERT_EQ(RegWriteDword(kNvKey, kNvCountValue, 2), 1);

    // Print-all in this family prints one image for each index below nv.imageCount.
    nv.imageCount = 2;
    Run(NvPrintAll);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), "08 5E 4C 04 00 45 00 01 01 08 5E 4C 04 00 45 01 01 01");

    view = RecordingView{&clock};
    // Print-one in this family picks the image by selectedIndex; the key code is left empty.
    Run(NvPrintOne, "", 1);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), "08 5E 4C 04 00 45 01 01 01");

    view = RecordingView{&clock};
    nv.keyCodes = {"00", "01"};
    Run(NvDeleteAll);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), kClearNumbered);
    EXPECT_TRUE(nv.keyCodes.empty());
    // The 99 start value shows that the read really stored 0 after the clear.
    std::uint32_t count = 99;
    EXPECT_EQ(RegReadDword(kNvKey, kNvCountValue, count), 1);
    EXPECT_EQ(count, 0u);
}

// Two numbered items: 8 x 1 and 16 x 2.
const char* const kNumbered0 = "01 08 00 01 00 31 80";
const char* const kNumbered1 = "01 10 00 02 00 31 F0 0F 0F F0";

// Shared start for the two numbered-download tests; it returns before any timer runs.
void NvRunner::StartNumberedDownloadOfTwo()
{
    UseNumbered();
    AlreadyChecked();
    items.push_back(Item("a.bmp", kNumbered0));
    items.push_back(Item("b.bmp", kNumbered1));
    Make(NvDownload);
    steps->Start();
}

TEST_F(NvRunner, NumberedDownloadAnnouncesTheTotalAndSendsTheItemsATenthOfASecondApart)
{
    StartNumberedDownloadOfTwo();
    RunUntilDue(Steps::TimerNextItem);
    // In the numbered family, items are a tenth of a second apart.
    EXPECT_EQ(steps->Interval(), 100);
    // total 17 + 2 = 19 (13 00 00 00), 43, two items.
    EXPECT_EQ(Sent(), "08 5E 37 13 00 00 00 43 02");
    timers.RunUntilIdle();
    // The 7-byte item of 17: its write (10 ms trace wait), 28 steps of
    // 2 ms, then the interval.
    ASSERT_EQ(view.statuses[0], "a.bmp Downloading...");
    ASSERT_EQ(view.statuses[1], "b.bmp Downloading...");
    // 70 x 7 / 17 = 28 steps, so the gap is 10 + 56 + 100 = 166 ms.
    EXPECT_EQ(view.statusTimes[1] - view.statusTimes[0], 10u + 28u * 2u + 100u);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), std::string(kNumbered0) + " " + kNumbered1);
    ASSERT_EQ(printer.NumberedImages().size(), 2u);
    EXPECT_EQ(printer.NumberedImages()[1].width, 16);
}

TEST_F(NvRunner, ANumberedItemLongerThanOnePieceGoesOutInPiecesAfterTheDownloadCommand)
{
    UseNumbered();
    AlreadyChecked();
    // 832 dots x 50 rows: 5200 data bytes, the item 5206, p = 5208 (58 14 00 00).
    std::string hex = "01 40 03 32 00 31";
    for (int i = 0; i < 5200; ++i)
        hex += i % 3 ? " 00" : " 81";
    items.push_back(Item("wide.bmp", hex));
    Make(NvDownload);
    steps->Start();
    RunUntilDue(Steps::TimerNextItem);
    EXPECT_EQ(Sent(), "08 5E 37 58 14 00 00 43 01");
    ASSERT_TRUE(timers.RunNext());
    EXPECT_TRUE(timers.IsRunning(Steps::TimerNextPiece));
    // A cancel is deferred while the download command is open, even during its first item.
    EXPECT_FALSE(steps->RequestCancel()); // inside the download command
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), hex);
    ASSERT_EQ(printer.NumberedImages().size(), 1u);
    EXPECT_EQ(printer.NumberedImages()[0].height, 50);
}

TEST_F(NvRunner, NumberedCancelWaitsForTheLastItemAndEndsOkBecauseThePrinterHasEverything)
{
    StartNumberedDownloadOfTwo();
    // Runs up to the operation timer, whose event sends the download command.
    RunUntilDue(NvDownload);
    ASSERT_TRUE(timers.RunNext()); // the download command is out
    EXPECT_FALSE(steps->RequestCancel());
    ASSERT_TRUE(timers.RunNext()); // first item
    EXPECT_FALSE(steps->RequestCancel()); // between items, still inside the command
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(Sent(), "08 5E 37 13 00 00 00 43 02 " + std::string(kNumbered0) + " " + kNumbered1);
    EXPECT_EQ(printer.NumberedImages().size(), 2u);
    // After the cancel, the captions say that the run is stopping.
    for (const auto& status : view.statuses) {
        if (status.find("Downloading") != std::string::npos) {
            EXPECT_EQ(status, "a.bmp Downloading...");
        }
    }
}

TEST_F(NvRunner, AnUnknownOperationEndsCancelledAtOnce)
{
    // 1006 matches no operation, so Start ends the run at once with the stop message and leaves no
    // timer.
    Run(1006);
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), "Download process is stoped...");
    EXPECT_TRUE(timers.Idle());
}

} // namespace
} // namespace tessaly
