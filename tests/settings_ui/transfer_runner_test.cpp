// The settings transfer runner's steps on virtual time against the virtual
// printer: which commands go out under which firmware, the progress they
// reach and how a sequence ends.
#include "settings_ui/vmsm_transfer_steps.h"

#include "fakes/recording_seam.h"
#include "fakes/recording_view.h"
#include "fakes/virtual_timer_host.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace tessaly {
namespace {

using test::Hex;
using Steps = VmsmTransferSteps;

using test::Join;
using test::RecordingView;

// The commands of a standard-family read, as the printer receives them.
const std::string kModel = "1D 49 43";
const std::string kVersion = "1D 49 41";
// Each helper appends its one hex byte to a fixed prefix, so ReadSwitch("74") gives "1D 28 45 02
// 00 04 74". The Legacy variants differ only in the prefix, and ReadSentinels takes the track
// byte.
std::string ReadSwitch(const char* n) { return std::string("1D 28 45 02 00 04 ") + n; }
std::string ReadSerial(const char* a) { return std::string("1D 28 45 02 00 0C ") + a; }
std::string ReadSentinels(const char* t) { return std::string("08 4D 53 02 00 34 ") + t; }
std::string ReadSwitchLegacy(const char* n) { return std::string("08 5E 45 02 00 04 ") + n; }
std::string ReadSerialLegacy(const char* a) { return std::string("08 5E 45 02 00 0C ") + a; }
const std::string kReadTearOff = "1D 28 45 02 00 21 00";
const std::string kQueryBle = "1D 28 45 02 00 04 50";
// A Bluetooth-capable read sends these four queries after kQueryBle, in this order, as the
// expected sequences below build them.
const std::vector<std::string> kQueryBluetooth = {"1F 1F 69 63", "1F 1F 69 64", "1F 1F 69 6B", "1F 1F 69 73"};

// Wires a virtual printer to the code under test through a seam, all on one virtual clock, so
// delays cost no real time and every byte sent is recorded.
class TransferRunner : public ::testing::Test {
protected:
    // Every fixture test starts with a USB port and the T7From160902 identity; tests that need
    // another printer call SetIdentity before running.
    TransferRunner()
    {
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        printer.SetIdentity(sim::Presets::T7From160902().identity);
    }

    // The steps object reads and writes the fixture's vmsm record and reports to view, so checks
    // on vmsm and view after a run see its results.
    void MakeSteps(int mode) { steps = std::make_unique<Steps>(vmsm, mode, timers, view); }
    // A whole run from the dialog's start.
    void Run(int mode)
    {
        MakeSteps(mode);
        // Start begins the run; later steps run as RunUntilIdle fires timers in virtual time until
        // none is pending.
        steps->Start();
        timers.RunUntilIdle();
    }
    // A printer whose identity the test gives directly (no identification
    // yields it): connect as step 1000 or 2000 would, then run from the
    // family's step.
    void RunFrom(int timerId, int version)
    {
        util.VersionNumber = version;
        // MsrSetValue is copied from the preset identity, so family branches that look at it, such
        // as skipping switch 7 for 'P', see the value identification would have set.
        util.MsrSetValue = printer.GetIdentity().msrSetValue;
        ASSERT_EQ(util.link.Connect(), 1);
        // Only the two write timers imply a write; every other step id, such as TimerReadLegacy,
        // runs as a read.
        MakeSteps(timerId == Steps::TimerWriteStandard || timerId == Steps::TimerWriteLegacy ? Steps::ModeWrite
                                                                                              : Steps::ModeRead);
        // Starting the step's timer directly skips identification, so the printer receives only
        // the family's own commands.
        timers.Start(timerId, Steps::kStepDelayMs);
        timers.RunUntilIdle();
    }
    // Runs a write up to the moment the finish is due; the progress then.
    int WriteProgressBeforeFinish(int version)
    {
        util.VersionNumber = version;
        MakeSteps(Steps::ModeWrite);
        steps->Start();
        // RunNext fires one timer at a time. The loop stops as soon as the finish timer is
        // pending, before it fires, or when nothing is left, so Progress shows what the operations
        // alone reached.
        while (!timers.IsRunning(Steps::TimerFinish) && timers.RunNext()) {
        }
        return steps->Progress();
    }
    std::string Sent() const { return Hex(printer.Received()); }
    std::vector<std::string> LogNames() const { return printer.Log().Names(); }
    int Count(const std::string& name) const
    {
        int n = 0;
        // A bool adds as 0 or 1, so n counts the entries with exactly that name.
        for (const auto& e : printer.Log().Entries())
            n += e.name == name;
        return n;
    }
    // The switch numbers of the memory-switch commands, in order.
    std::vector<std::string> SwitchFields(const std::string& name) const
    {
        std::vector<std::string> fields;
        for (const auto& e : printer.Log().Entries())
            if (e.name == name)
                fields.push_back(e.fields.substr(0, e.fields.find(' ', 7)));
        return fields;
    }
    // Checking ends == 1 also proves that the end was reported exactly once.
    bool EndedOk() const { return view.ends == 1 && view.endedOk; }
    bool EndedCancelled() const { return view.ends == 1 && !view.endedOk; }

    // Members are built in declaration order and each takes the ones above it, so the clock must
    // stay first; moving a member below its user would hand over an unconstructed object.
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonVmsm vmsm{&util};
    test::VirtualTimerHost timers{clock};
    RecordingView view;
    std::unique_ptr<Steps> steps;
};

TEST_F(TransferRunner, StandardReadOfA160902PrinterSendsEveryQueryInOrderAndEndsOk)
{
    // The read starts from identification, which sets VersionNumber from the printer's answer,
    // checked as 160902 below.
    Run(Steps::ModeRead);

    std::vector<std::string> expected = {kModel,          kVersion,        ReadSwitch("01"), ReadSwitch("02"),
                                         ReadSwitch("03"), ReadSwitch("05"), ReadSwitch("06"), ReadSwitch("07"),
                                         ReadSwitch("08"), ReadSwitch("74"), kReadTearOff,     ReadSerial("01"),
                                         ReadSerial("02"), ReadSerial("03"), ReadSerial("04"), ReadSentinels("31"),
                                         ReadSentinels("32"), ReadSentinels("33"), kQueryBle};
    // With Bluetooth firmware, the four Bluetooth queries follow the BLE query.
    expected.insert(expected.end(), kQueryBluetooth.begin(), kQueryBluetooth.end());
    EXPECT_EQ(Sent(), Join(expected));
    EXPECT_EQ(util.VersionNumber, 160902);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(steps->Message(), "");
    EXPECT_EQ(steps->Progress(), 100);

    // The bar fills before the last reads: the finish adds nothing.
    ASSERT_FALSE(view.lines.empty());
    EXPECT_EQ(view.lines.back(), "Get status : 100 %");
    EXPECT_NE(std::find(view.lines.begin(), view.lines.end(), "Get status : 37 %"), view.lines.end());
    // One progress notification per percent from 1 to 100, with no repeats, gaps or values past
    // 100.
    EXPECT_EQ(view.progresses, [] {
        std::vector<int> p(100);
        std::iota(p.begin(), p.end(), 1);
        return p;
    }());

    // What the printer reported is in the record.
    EXPECT_EQ(vmsm.CuttingPosition, 164);
    EXPECT_EQ(vmsm.StartSentinel[0], "START1");
    EXPECT_EQ(vmsm.BtPinCode, "6193");
    EXPECT_EQ(vmsm.BtDeviceName, "ZMP-T7");

    // The first switch read waits for the printer to settle: the step timer
    // (100 ms), four progress steps (2 ms each) and 500 ms after the version.
    const auto& log = printer.Log().Entries();
    ASSERT_GE(log.size(), 3u);
    // log[1] is the version query and log[2] the first switch read, so at least 100 + 4 × 2 + 500
    // = 608 ms of virtual time lie between them.
    EXPECT_GE(log[2].atMs - log[1].atMs, 100u + 8u + 500u);
}

// Each row uses fresh objects so that the logs and clocks of earlier rows do not mix. Each row
// starts the standard read timer directly, with the row's version already set.
TEST_F(TransferRunner, FirmwareGatesDecideWhatIsRead)
{
    struct Gate {
        const char* name;
        int version;
        std::vector<std::string> switches; // read, in order
        bool tearOff;
        bool sentinels;
        bool bluetooth;
    };
    const std::vector<std::string> all = {"01", "02", "03", "05", "06", "07", "08", "74"};
    const Gate gates[] = {
        {"11060: no switch 7", 11060, {"01", "02", "03", "05", "06", "08", "74"}, false, false, false},
        {"1039: no switch 3", 1039, {"01", "02", "05", "06", "07", "08", "74"}, false, false, false},
        {"1040: switch 3", 1040, all, false, false, false},
        {"101000: Bluetooth", 101000, all, false, true, true},
        {"160901: no tear-off", 160901, all, false, true, true},
        {"160902: tear-off", 160902, all, true, true, true},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        VirtualClock c;
        sim::VirtualPrinter p{c};
        sim::SimSeam s{c, p};
        CCommonUtil u{c, s};
        CCommonVmsm v{&u};
        test::VirtualTimerHost t{c};
        RecordingView rv;
        u.link.portType = PortUsb;
        u.link.portName = "/dev/usb/lp0";
        u.VersionNumber = g.version;
        ASSERT_EQ(u.link.Connect(), 1);
        Steps st(v, Steps::ModeRead, t, rv);
        t.Start(Steps::TimerReadStandard, Steps::kStepDelayMs);
        t.RunUntilIdle();

        // The expected sequence is built in the order the read runs: switches, tear-off, the four
        // serial items, sentinels, then the BLE and Bluetooth queries.
        std::vector<std::string> expected;
        for (const auto& n : g.switches)
            expected.push_back(ReadSwitch(n.c_str()));
        if (g.tearOff)
            expected.push_back(kReadTearOff);
        for (const char* a : {"01", "02", "03", "04"})
            expected.push_back(ReadSerial(a));
        if (g.sentinels)
            for (const char* tr : {"31", "32", "33"})
                expected.push_back(ReadSentinels(tr));
        if (g.bluetooth) {
            expected.push_back(kQueryBle);
            expected.insert(expected.end(), kQueryBluetooth.begin(), kQueryBluetooth.end());
        }
        EXPECT_EQ(Hex(p.Received()), Join(expected));
        // ends == 1 shows that the run finished once for each version.
        EXPECT_EQ(rv.ends, 1);
        EXPECT_TRUE(rv.endedOk);
    }
}

// At 100999 the read opens with the legacy family's two queries and uses the legacy prefixes for
// switches and serial items. Its sentinel reads use the same command as the standard read, and no
// tear-off or Bluetooth query is sent.
TEST_F(TransferRunner, Version100999ReadsWithTheLegacyFamilyAndItsSentinels)
{
    printer.SetIdentity(sim::Presets::Legacy41051().identity);
    RunFrom(Steps::TimerReadLegacy, 100999);
    EXPECT_EQ(Sent(), Join({"1D 49 45", "1B 4D 49", ReadSwitchLegacy("01"), ReadSwitchLegacy("02"),
                            ReadSwitchLegacy("03"), ReadSwitchLegacy("05"), ReadSwitchLegacy("06"),
                            ReadSwitchLegacy("07"), ReadSwitchLegacy("08"), ReadSerialLegacy("01"),
                            ReadSerialLegacy("02"), ReadSerialLegacy("03"), ReadSerialLegacy("04"),
                            ReadSentinels("31"), ReadSentinels("32"), ReadSentinels("33")}));
    EXPECT_TRUE(EndedOk());
    // 12 operations and the closing step of 4 each.
    EXPECT_EQ(steps->Progress(), 100);
}

TEST_F(TransferRunner, LegacyPrinterWithMsrSetValuePSkipsSwitch7)
{
    printer.SetIdentity(sim::Presets::Legacy41051MsrP().identity);
    RunFrom(Steps::TimerReadLegacy, 41051);
    // RunFrom copied 'P' from the preset, and the switch list below lacks 07 while every other
    // switch is read.
    EXPECT_EQ(util.MsrSetValue, 'P');
    EXPECT_EQ(Sent(), Join({"1D 49 45", "1B 4D 49", ReadSwitchLegacy("01"), ReadSwitchLegacy("02"),
                            ReadSwitchLegacy("03"), ReadSwitchLegacy("05"), ReadSwitchLegacy("06"),
                            ReadSwitchLegacy("08"), ReadSerialLegacy("01"), ReadSerialLegacy("02"),
                            ReadSerialLegacy("03"), ReadSerialLegacy("04"), ReadSentinels("31"),
                            ReadSentinels("32"), ReadSentinels("33")}));
    EXPECT_TRUE(EndedOk());
}

TEST_F(TransferRunner, Version21010ReadEndsRightAfterTheLastSerialItem)
{
    printer.SetIdentity(sim::Presets::LegacyBelow21021().identity);
    RunFrom(Steps::TimerReadLegacy, 21010);
    // At this version nothing follows the fourth serial item: there are no sentinel reads.
    EXPECT_EQ(Sent(), Join({"1D 49 45", "1B 4D 49", ReadSwitchLegacy("01"), ReadSwitchLegacy("02"),
                            ReadSwitchLegacy("03"), ReadSwitchLegacy("05"), ReadSwitchLegacy("06"),
                            ReadSwitchLegacy("07"), ReadSwitchLegacy("08"), ReadSerialLegacy("01"),
                            ReadSerialLegacy("02"), ReadSerialLegacy("03"), ReadSerialLegacy("04")}));
    EXPECT_TRUE(EndedOk());
    // Thirteen operations of 4 each, then the finish fills the bar.
    ASSERT_EQ(view.lines.size(), 100u);
    EXPECT_EQ(view.lines[51], "Get status : 52 %");
    EXPECT_EQ(view.lines[52], "Completed....: 53 %");
    EXPECT_EQ(view.lines.back(), "Completed....: 100 %");
}

// Each row cuts the connection two bytes into one command of a 160902 read;
// that command fails and its text is the message.
TEST_F(TransferRunner, AFailingOperationEndsCancelledWithItsText)
{
    struct Cut {
        std::size_t afterBytes;
        const char* message;
        int progress;
    };
    // Byte counts run through the read: the model and version queries take 3 bytes each and each
    // switch read takes 7. So 22 lands in switch 03 (bytes 21 to 27) and 50 lands in switch 08
    // (bytes 49 to 55). Progress is where the bar stood when that command failed.
    const Cut cuts[] = {
        {1, "Printer model is not matched!", 5},
        {5, "Failed to get printer version!", 10},
        {8, "Failed to read SW1 data!", 19},
        {22, "Failed to read SW3 data!", 27},
        {50, "Failed to read SW6 data!", 43},  // switch 8
        {57, "Failed to read SW6 data!", 43},  // switch 116
        {64, "Failed to get tear off position!", 43},
        {92, "Failed to read IFSW4 data!", 67},
        {113, "Failed to read track3 sentinal code!", 79},
        {120, "Failed to set sentinal character of track3!", 83}, // the BLE query
        {139, "Failed to read Bluetooth encryption infomation!", 99},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.message);
        VirtualClock c;
        sim::VirtualPrinter p{c};
        sim::SimSeam s{c, p};
        CCommonUtil u{c, s};
        CCommonVmsm v{&u};
        test::VirtualTimerHost t{c};
        RecordingView rv;
        p.SetIdentity(sim::Presets::T7From160902().identity);
        p.faults.dropAfterBytes = cut.afterBytes;
        u.link.portType = PortUsb;
        u.link.portName = "/dev/usb/lp0";
        Steps st(v, Steps::ModeRead, t, rv);
        st.Start();
        t.RunUntilIdle();
        EXPECT_EQ(rv.ends, 1);
        EXPECT_FALSE(rv.endedOk);
        EXPECT_EQ(st.Message(), cut.message);
        EXPECT_EQ(st.Progress(), cut.progress);
        EXPECT_EQ(st.FailedStatus(), StatusWriteFailed); // the command did not go out whole
        // No timer stays pending after a failure, so no later step runs.
        EXPECT_TRUE(t.Idle());
        EXPECT_EQ(u.link.connected, 0); // the failed exchange closed the link
    }
}

TEST_F(TransferRunner, TheFailedStatusTellsASilentPrinterFromOneThatAnswered)
{
    struct Case {
        bool silent;
        int status;
        int messageId;
    };
    // A silent printer fails with StatusNoReply and message id 183 and ends cancelled. A printer
    // that answers ends ok, with StatusOk and id 0 when nothing failed.
    for (const Case& c : {Case{true, StatusNoReply, 183}, Case{false, StatusOk, 0}}) {
        VirtualClock clock;
        sim::VirtualPrinter p{clock};
        sim::SimSeam s{clock, p};
        CCommonUtil u{clock, s};
        CCommonVmsm v{&u};
        test::VirtualTimerHost t{clock};
        RecordingView rv;
        p.SetIdentity(sim::Presets::T7From160902().identity);
        p.faults.silent = c.silent;
        u.link.portType = PortUsb;
        u.link.portName = "/dev/usb/lp0";
        Steps st(v, Steps::ModeRead, t, rv);
        st.Start();
        t.RunUntilIdle();
        EXPECT_EQ(rv.endedOk, !c.silent);
        EXPECT_EQ(st.FailedStatus(), c.status);
        EXPECT_EQ(st.MessageId(), c.messageId);
    }
}

TEST_F(TransferRunner, AnOpenLinkIsUsedWithoutReconnecting)
{
    // Opening the link before Run and comparing OpenCount shows that the first step used the
    // existing connection.
    ASSERT_EQ(util.link.Connect(), 1);
    const int opens = seam.OpenCount();
    Run(Steps::ModeRead);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(seam.OpenCount(), opens);

    // A closed link is opened by the first step; a port that cannot be
    // opened ends the run with "Port open error!".
    VirtualClock c;
    sim::VirtualPrinter p{c};
    sim::SimSeam s{c, p};
    // With the seam refusing to open the port, the write stops at its first step with progress 0,
    // and no byte reaches the printer.
    s.refuseOpen = true;
    CCommonUtil u{c, s};
    u.link.portType = PortUsb;
    u.link.portName = "/dev/usb/lp0";
    CCommonVmsm v{&u};
    test::VirtualTimerHost t{c};
    RecordingView rv;
    Steps st(v, Steps::ModeWrite, t, rv);
    st.Start();
    t.RunUntilIdle();
    EXPECT_EQ(st.Message(), "Port open error!");
    EXPECT_EQ(st.Progress(), 0);
    EXPECT_EQ(p.Received(), "");
}

TEST_F(TransferRunner, ModeZeroEndsCancelledAtOnce)
{
    // ModeNone ends inside Start itself, so the checks run without firing any timer.
    MakeSteps(Steps::ModeNone);
    steps->Start();
    EXPECT_TRUE(EndedCancelled());
    EXPECT_TRUE(timers.Idle());
    EXPECT_EQ(steps->Message(), "");
}

// The standard write of a 160902 printer, every byte written down by hand
// from the record below.
TEST_F(TransferRunner, StandardWriteSendsTheWholeRecordInsideTheSettingMode)
{
    // Each field below maps to bytes in the expected sequence, as the notes beside that sequence
    // show.
    util.VersionNumber = 160902;
    vmsm.Density = 5;
    vmsm.Speed = 1;
    vmsm.LCharMode = 0;
    vmsm.CodePage = 49;
    vmsm.TimeOff = 30;
    vmsm.TimeSave = 100;
    vmsm.Msr = 2;
    vmsm.Service = 1;
    vmsm.BeepLowBat = 0;
    vmsm.BeepPaper = 1;
    vmsm.FontType = 2;
    vmsm.Sentinel = 0;
    vmsm.BleMode = 1;
    vmsm.Baudrate = 9600;
    vmsm.Parity = 0;
    vmsm.Flowcontrol = 1;
    vmsm.Databit = 8;
    vmsm.CuttingPosition = 164;
    vmsm.StartSentinel[0] = "%";
    vmsm.EndSentinel[0] = "?";
    vmsm.StartSentinel[1] = ";";
    vmsm.EndSentinel[1] = "?";
    vmsm.StartSentinel[2] = "+";
    // An empty end sentinel goes out as a 00 byte, the last byte of the track 3 end command.
    vmsm.EndSentinel[2] = "";
    vmsm.BtEncryption = 1;
    vmsm.BtConnMode = 1;
    vmsm.BtPinCode = "1234";
    vmsm.BtDeviceName = "T7";
    // With SkipBtSetting 0, the Bluetooth command goes out last, after the setting mode has ended.
    vmsm.SkipBtSetting = 0;
    Run(Steps::ModeWrite);

    EXPECT_EQ(Sent(), Join({
                          "1D 28 45 03 00 01 49 4E",                         // begin setting "IN"
                          "1D 28 45 0B 00 03 01 32 32 32 31 30 31 30 31",    // switch 1
                          "1D 28 45 0B 00 03 02 31 30 30 30 31 31 32 32",    // switch 2: code page 49
                          "1D 28 45 0B 00 03 03 32 32 32 32 32 32 32 32",    // switch 3 unchanged
                          "1D 28 45 0B 00 03 05 32 30 30 31 31 31 31 30",    // switch 5: 30
                          "1D 28 45 0B 00 03 06 30 31 31 30 30 31 30 30",    // switch 6: 100
                          "1D 28 45 0B 00 03 07 30 30 31 31 32 32 32 32",    // switch 7: MSR 2
                          "1D 28 45 0B 00 03 08 32 30 30 31 30 31 31 30",    // switch 8
                          "1D 28 45 0B 00 03 74 30 30 30 30 30 30 30 31",    // switch 116: BLE on
                          "1D 28 45 06 00 0B 01 39 36 30 30",                // 9600
                          "1D 28 45 03 00 0B 02 30",                         // no parity
                          "1D 28 45 03 00 0B 03 31",                         // flow control 1
                          "1D 28 45 03 00 0B 04 38",                         // 8 data bits
                          "1D 28 45 04 00 20 00 A4 00",                      // tear-off 164
                          "08 4D 53 03 00 32 31 25", "08 4D 53 03 00 33 31 3F", // track 1
                          "08 4D 53 03 00 32 32 3B", "08 4D 53 03 00 33 32 3F", // track 2
                          "08 4D 53 03 00 32 33 2B", "08 4D 53 03 00 33 33 00", // track 3, empty end
                          "1D 28 45 04 00 02 4F 55 54",                      // end setting "OUT"
                          "1F 1F 70 31 32 31 32 33 34 0D 54 37 0D",          // Bluetooth
                      }));
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(view.lines.back(), "Set status : 100 %");
    // The printer's stored values show that the write took effect, and InSettingMode being false
    // shows that the end command closed the mode.
    EXPECT_EQ(printer.SwitchValue(2), "10001100");
    EXPECT_EQ(printer.TearOff(), 164);
    EXPECT_FALSE(printer.InSettingMode());
}

// Entries are matched by name, so the rows check which settings were written, not the bytes that
// carried them.
TEST_F(TransferRunner, FirmwareGatesDecideWhatIsWritten)
{
    struct Gate {
        const char* name;
        int version;
        std::vector<std::string> switches;
        bool tearOff;
        int sentinelWrites;
    };
    const Gate gates[] = {
        {"1039", 1039, {"switch 1", "switch 2", "switch 5", "switch 6", "switch 7", "switch 8", "switch 116"}, false, 0},
        {"11060", 11060, {"switch 1", "switch 2", "switch 3", "switch 5", "switch 6", "switch 8", "switch 116"}, false, 0},
        {"160901", 160901, {"switch 1", "switch 2", "switch 3", "switch 5", "switch 6", "switch 7", "switch 8", "switch 116"}, false, 6},
        {"160902", 160902, {"switch 1", "switch 2", "switch 3", "switch 5", "switch 6", "switch 7", "switch 8", "switch 116"}, true, 6},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        VirtualClock c;
        sim::VirtualPrinter p{c};
        sim::SimSeam s{c, p};
        CCommonUtil u{c, s};
        CCommonVmsm v{&u};
        test::VirtualTimerHost t{c};
        RecordingView rv;
        u.link.portType = PortUsb;
        u.link.portName = "/dev/usb/lp0";
        u.VersionNumber = g.version;
        Steps st(v, Steps::ModeWrite, t, rv);
        st.Start();
        t.RunUntilIdle();
        std::vector<std::string> switches;
        int tearOffs = 0, sentinels = 0, bluetooth = 0;
        for (const auto& e : p.Log().Entries()) {
            if (e.name == "Write memory switch")
                switches.push_back(e.fields.substr(0, e.fields.find(' ', 7)));
            // Each test adds a bool, so each entry counts under at most one of these names.
            tearOffs += e.name == "Write tear-off position";
            sentinels += e.name == "Write start sentinel" || e.name == "Write end sentinel";
            bluetooth += e.name == "Write Bluetooth";
        }
        EXPECT_EQ(switches, g.switches);
        EXPECT_EQ(tearOffs, g.tearOff ? 1 : 0);
        EXPECT_EQ(sentinels, g.sentinelWrites);
        // Each version writes Bluetooth once with the default record.
        EXPECT_EQ(bluetooth, 1);
        EXPECT_TRUE(rv.endedOk);
    }
}

TEST_F(TransferRunner, LegacyWriteWithMsrSetValuePSkipsSwitch7AndStillWritesTheSerialSettings)
{
    printer.SetIdentity(sim::Presets::Legacy41051MsrP().identity);
    util.VersionNumber = 41051;
    util.MsrSetValue = 'P';
    vmsm.Baudrate = 9600;
    vmsm.SkipBtSetting = 1;
    vmsm.Msr = 0;
    const std::string switch7Before = printer.SwitchValue(7);
    Run(Steps::ModeWrite);
    EXPECT_TRUE(EndedOk());
    const std::string sent = Sent();
    // rfind from position 0 can only match at the start, so this checks the first command.
    EXPECT_EQ(sent.rfind("08 5E 45 01 00 01 ", 0), 0u) << sent; // begin setting (legacy)
    // Switch 7 is not written: the command's place for it carries the
    // record that leaves the switch unchanged, whatever the record's Msr.
    EXPECT_NE(sent.find("07 32 32 32 32 32 32 32"), std::string::npos) << sent;
    // Switch 7's stored value is the same after the write as before it.
    EXPECT_EQ(printer.SwitchValue(7), switch7Before);
    // Serial items: 9600, no parity, flow control 1, 8 data bits.
    EXPECT_NE(sent.find("08 5E 45 08 00 0B 39 36 30 30 30 31 38"), std::string::npos) << sent;
    EXPECT_NE(sent.find("08 5E 45 01 00 02"), std::string::npos); // end setting (legacy)
    // The stored serial item 1 shows that 9600 arrived.
    EXPECT_EQ(printer.SerialItem(1), "9600");
    // SkipBtSetting 1 leaves out the Bluetooth write.
    EXPECT_EQ(Count("Write Bluetooth"), 0);
}

TEST_F(TransferRunner, Version101000WritesWithTheStandardFamilyAnd100999WithTheLegacyOne)
{
    struct Row {
        int version;
        const char* begins; // the first command
        int progressBeforeFinish;
    };
    // With SkipBtSetting: 101000 has the extra Bluetooth-firmware step of 4
    // (81); the legacy write moves 7 per operation (96).
    const Row rows[] = {{101000, "1D 28 45 03 00 01 49 4E", 81}, {100999, "08 5E 45 01 00 01", 96}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.version);
        VirtualClock c;
        sim::VirtualPrinter p{c};
        sim::SimSeam s{c, p};
        CCommonUtil u{c, s};
        CCommonVmsm v{&u};
        test::VirtualTimerHost t{c};
        RecordingView rv;
        u.link.portType = PortUsb;
        u.link.portName = "/dev/usb/lp0";
        u.VersionNumber = r.version;
        // Both rows set the same MsrSetValue and SkipBtSetting, so only the version decides the
        // family.
        u.MsrSetValue = '9';
        v.SkipBtSetting = 1;
        Steps st(v, Steps::ModeWrite, t, rv);
        st.Start();
        // This stops with the finish pending, so Progress holds only what the operations reached.
        while (!t.IsRunning(Steps::TimerFinish) && t.RunNext()) {
        }
        EXPECT_EQ(st.Progress(), r.progressBeforeFinish);
        const std::string sent = Hex(p.Received());
        // The first command tells which family wrote.
        EXPECT_EQ(sent.rfind(r.begins, 0), 0u) << sent;
        t.RunUntilIdle();
        EXPECT_TRUE(rv.endedOk);
    }
}

TEST_F(TransferRunner, Version21010WritesNoSentinels)
{
    printer.SetIdentity(sim::Presets::LegacyBelow21021().identity);
    util.VersionNumber = 21010;
    Run(Steps::ModeWrite);
    EXPECT_TRUE(EndedOk());
    // This version writes no sentinel, yet it still writes Bluetooth once and the serial items in
    // one legacy command.
    EXPECT_EQ(Count("Write start sentinel") + Count("Write end sentinel"), 0);
    EXPECT_EQ(Count("Write Bluetooth"), 1);
    EXPECT_EQ(Count("Write serial items (legacy)"), 1);
}

TEST_F(TransferRunner, SkipBtSettingLeavesBluetoothAloneAndMovesTheBar20StepsLess)
{
    vmsm.SkipBtSetting = 0;
    // WriteProgressBeforeFinish uses the fixture's objects, so Count below reads this write's log.
    const int withBluetooth = WriteProgressBeforeFinish(1039);
    EXPECT_EQ(withBluetooth, 81);
    EXPECT_EQ(Count("Write Bluetooth"), 1);
    // The first run is finished before its end is checked.
    timers.RunUntilIdle();
    EXPECT_TRUE(EndedOk());

    VirtualClock c;
    sim::VirtualPrinter p{c};
    sim::SimSeam s{c, p};
    CCommonUtil u{c, s};
    CCommonVmsm v{&u};
    test::VirtualTimerHost t{c};
    RecordingView rv;
    u.link.portType = PortUsb;
    u.link.portName = "/dev/usb/lp0";
    u.VersionNumber = 1039;
    // The same version with SkipBtSetting set, on fresh objects so the counts start from zero.
    v.SkipBtSetting = 1;
    Steps st(v, Steps::ModeWrite, t, rv);
    st.Start();
    while (!t.IsRunning(Steps::TimerFinish) && t.RunNext()) {
    }
    // 81 - 20 = 61: skipping Bluetooth removes 20 percent from the operations, and the finish's
    // "Completed" lines fill the rest.
    EXPECT_EQ(st.Progress(), withBluetooth - 20);
    t.RunUntilIdle();
    EXPECT_TRUE(rv.endedOk);
    EXPECT_EQ(rv.lines.back(), "Completed....: 100 %");
    for (const auto& e : p.Log().Entries()) {
        EXPECT_NE(e.name, "Write Bluetooth");
        // Skipping also leaves switch 116 unwritten, as no entry's fields name it.
        EXPECT_EQ(e.fields.find("switch 116"), std::string::npos);
    }
}

TEST_F(TransferRunner, BluetoothWriteFailureEndsCancelledAlthoughTheFinishWasDue)
{
    // A 1039 write of the default record sends 159 bytes before the
    // Bluetooth command: begin 8, seven switches of 15, serial items 13 + 3 x 8,
    // end 9. The connection drops two bytes into the Bluetooth command.
    util.VersionNumber = 1039;
    printer.faults.dropAfterBytes = 161;
    Run(Steps::ModeWrite);
    EXPECT_TRUE(EndedCancelled());
    EXPECT_EQ(steps->Message(), "Failed to set Bluetooth infomation!");
    // 61 is where the bar stands before the Bluetooth step, the same value the skipped write
    // reaches in the test above.
    EXPECT_EQ(steps->Progress(), 61);
    EXPECT_TRUE(timers.Idle()); // the finish that was due never runs
    // End setting mode is logged once, because the mode was closed before the failing command.
    EXPECT_EQ(Count("End setting mode"), 1);
}

TEST_F(TransferRunner, FactoryDefaultSendsTheFactoryBlockAndNothingElse)
{
    // Non-default switch 1 and tear-off values are set first, so the values read back afterwards
    // can only come from the factory block.
    printer.SetSwitchValue(1, "00000111");
    printer.SetTearOff(300);
    Run(Steps::ModeFactoryDefault);
    EXPECT_TRUE(EndedOk());
    EXPECT_EQ(steps->Progress(), 100);
    const std::string sent = Sent();
    // The run must start with the standard begin-setting command, followed by a switch 1 write.
    EXPECT_EQ(sent.rfind("1D 28 45 03 00 01 49 4E 1D 28 45 0B 00 03 01 30 30 30 30 30 31 30 30", 0), 0u);
    // The block ends with a command carrying the same three-byte prefix as the Bluetooth write
    // above, followed by three zero bytes.
    const std::string tail = "1F 1F 70 31 32 36 31 39 33 0D 5A 4D 50 2D 54 37 0D 00 00 00";
    ASSERT_GE(sent.size(), tail.size());
    EXPECT_EQ(sent.substr(sent.size() - tail.size()), tail);
    EXPECT_EQ(printer.SwitchValue(1), "00000100");
    // Tear-off 164 and switch 1 "00000100" come from the block, replacing 300 and "00000111".
    EXPECT_EQ(printer.TearOff(), 164);
    // lines[4] reads 5 %, so the bar moves one percent per line from the first line.
    EXPECT_EQ(view.lines[4], "Set status : 5 %");
    EXPECT_EQ(view.lines.back(), "Set status : 100 %");
    // 99 slow steps of 50 ms after the block.
    EXPECT_GE(clock.TotalSleptMs(), 95u * 50u);
}

} // namespace
} // namespace tessaly
