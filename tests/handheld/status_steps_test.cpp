// The handheld's settings transfer steps on virtual time against the virtual
// printer, over the handheld's serial link with its blocking reads: which
// commands go out under which firmware, the progress they reach and how a
// transfer ends.
#include "handheld/hand_status_steps.h"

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
#include <string>
#include <vector>

namespace tessaly {
namespace {

using test::Hex;
using Steps = HandStatusSteps;

using test::Join;
using test::RecordingView;

// Each test builds a Handheld, which wires one virtual clock to the virtual printer, the serial
// seam, the common util, the settings record, a virtual timer host and a recording view. It then
// drives HandStatusSteps either from Start through Run, or from a chosen family step through
// RunFrom, which fills in the version and MSR set value by hand. Both drain the virtual timers
// until idle, so the transfer has fully ended by the time they return. Results are checked as hex
// of the bytes the printer received after the serial probe byte, against command strings built by
// these helpers, and against the record, the printer's stored state and the view's progress lines
// and end report.
std::string ReadSwitch(const char* n) { return std::string("1D 28 45 02 00 04 ") + n; }
// Same prefix as ReadSwitch except the byte before the argument, 0C instead of 04; the tests pass
// addresses 01 to 04.
std::string ReadSerial(const char* a) { return std::string("1D 28 45 02 00 0C ") + a; }
// Built on the 08 4D 53 header, which both families share; the tests pass 31, 32 and 33, one per
// sentinel pair, and the mid-range tests expect these same bytes.
std::string ReadSentinels(const char* t) { return std::string("08 4D 53 02 00 34 ") + t; }
// The legacy family swaps the 1D 28 45 prefix for 08 5E 45 and keeps the remaining bytes of
// ReadSwitch.
std::string ReadSwitchLegacy(const char* n) { return std::string("08 5E 45 02 00 04 ") + n; }
std::string ReadSerialLegacy(const char* a) { return std::string("08 5E 45 02 00 0C ") + a; }
// The four identification queries in the order a read from Start sends them; RunFrom sets the
// version itself, so only the last two appear in its expectations.
const std::string kModel = "1D 49 43";
const std::string kVersion = "1D 49 41";
const std::string kFontName = "1D 49 45";
const std::string kMsrSetValue = "1B 4D 49";

// The handheld factory block, command by command.
const std::string kHandheldFactoryBlock = Join({
    "1D 28 45 03 00 01 49 4E",                      // begin setting
    "1D 28 45 0B 00 03 01 30 30 30 30 31 31 30 30", // switch 1 "00001100"
    "1D 28 45 0B 00 03 02 30 30 30 30 30 30 30 30",
    "1D 28 45 0B 00 03 03 32 32 32 32 30 30 30 31",
    "1D 28 45 0B 00 03 05 30 30 30 30 31 31 31 31",
    "1D 28 45 0B 00 03 06 30 30 30 30 31 30 31 30",
    "1D 28 45 0B 00 03 07 30 31 31 30 30 30 30 30", // switch 7 "01100000"
    "1D 28 45 0B 00 03 08 30 30 30 30 30 30 30 30",
    "1D 28 45 08 00 0B 01 31 31 35 32 30 30",       // 115200
    "1D 28 45 03 00 0B 02 30",
    "1D 28 45 03 00 0B 03 30",
    "1D 28 45 03 00 0B 04 38",
    "1D 28 45 04 00 02 4F 55 54",                   // end setting, no tear-off
    "08 4D 53 08 00 32 31 53 54 41 52 54 31", "08 4D 53 06 00 33 31 45 4E 44 31",
    "08 4D 53 08 00 32 32 53 54 41 52 54 32", "08 4D 53 06 00 33 32 45 4E 44 32",
    "08 4D 53 08 00 32 33 53 54 41 52 54 33", "08 4D 53 06 00 33 33 45 4E 44 33",
    "1F 1F 70 31 32 36 31 39 33 0D 5A 4D 50 2D 54 35 0D", // "ZMP-T5", no trailing zeros
});

// One handheld set-up: the main window's objects on the virtual printer,
// reached over a serial port opened as the handheld opens it.
struct Handheld {
    // The default preset is the one the standard read and write tests rely on; rows that need
    // another identity pass their own.
    explicit Handheld(const sim::Preset& preset = sim::Presets::T7From160902())
    {
        // The printer replies with this identity, so identification during Run finds what the
        // preset describes.
        printer.SetIdentity(preset.identity);
        util.link.HandheldPort = 1;
        util.ConnectionParams.portType = PortSerial;
        util.ConnectionParams.portName = "/dev/ttyS-printer";
        // This only applies the parameters; the port is opened later, by the steps or by RunFrom's
        // Connect, and that open leaves the probe byte at offset 0 of Received.
        util.ApplyConnectionParams();
    }
    // A fresh Steps object is made on each call, so a second Run, as in the factory default test,
    // replaces the first and reuses the same link and record.
    void Run(int mode)
    {
        // Constructing is not enough; Start schedules the first step, and RunUntilIdle advances
        // virtual time until no timer is left.
        steps = std::make_unique<Steps>(vmsm, mode, timers, view);
        steps->Start();
        timers.RunUntilIdle();
    }
    // A printer whose identity the test sets directly (no reply yields it):
    // connect as step 1000 or 2000 would and run from the family's step.
    void RunFrom(int timerId, int version)
    {
        // These two fields are what identification would otherwise fill from the printer's
        // replies; the MSR set value is copied from the preset so the mid-range gates see the
        // printer's own value.
        util.VersionNumber = version;
        util.MsrSetValue = printer.GetIdentity().msrSetValue;
        // ASSERT_EQ returns from this void method on failure, so a test whose connect fails stops
        // before any step runs.
        ASSERT_EQ(util.link.Connect(), 1);
        // Only the two write timer ids select ModeWrite; every other id, both read steps included,
        // runs as a read.
        const bool write = timerId == Steps::TimerWriteStandard || timerId == Steps::TimerWriteMidRange;
        steps = std::make_unique<Steps>(vmsm, write ? Steps::ModeWrite : Steps::ModeRead, timers, view);
        timers.Start(timerId, Steps::kStepDelayMs);
        timers.RunUntilIdle();
    }
    // Tests pass 1 to skip the probe byte, or a size captured earlier to see only the bytes sent
    // by a later Run.
    std::string SentSince(std::size_t from) const { return Hex(printer.Received().substr(from)); }
    // Requires exactly one end notification, so a transfer that reported its end twice fails here
    // as well.
    bool EndedOk() const { return view.ends == 1 && view.endedOk; }

    // Declaration order is construction order: each later member takes the clock or an earlier
    // member, so moving a line could hand one an unconstructed neighbour.
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonVmsm vmsm{&util, Edition::Handheld};
    test::VirtualTimerHost timers{clock};
    RecordingView view;
    std::unique_ptr<Steps> steps;
};

TEST(HandStatusSteps, StandardReadOfA160902PrinterSendsEveryQueryInOrder)
{
    Handheld h;
    // The stored tear-off position is read back into CuttingPosition, checked below as 300.
    h.printer.SetTearOff(300);
    h.Run(Steps::ModeRead);

    // The tear-off read follows switch 8, and switch 4 is never read; sentinels and Bluetooth
    // reads come last.
    EXPECT_EQ(h.SentSince(1), // after the probe byte 00 of the serial open
              Join({kModel, kVersion, kFontName, kMsrSetValue, ReadSwitch("01"), ReadSwitch("02"), ReadSwitch("03"),
                    ReadSwitch("05"), ReadSwitch("06"), ReadSwitch("07"), ReadSwitch("08"), "1D 28 45 02 00 21 00",
                    ReadSwitch("51"), ReadSerial("01"), ReadSerial("02"), ReadSerial("03"), ReadSerial("04"),
                    ReadSentinels("31"), ReadSentinels("32"), ReadSentinels("33"), ReadSwitch("50"), "1F 1F 69 63",
                    "1F 1F 69 64", "1F 1F 69 6B", "1F 1F 69 73"}));
    EXPECT_TRUE(h.EndedOk());
    EXPECT_EQ(h.steps->Message(), "");
    EXPECT_EQ(h.vmsm.CuttingPosition, 300);
    EXPECT_EQ(h.vmsm.StartSentinel[0], "START1");
    EXPECT_EQ(h.vmsm.BtDeviceName, "ZMP-T7");
    // 15 for identification, 84 for the reads, then the finish.
    ASSERT_EQ(h.view.lines.size(), 100u);
    // At these checked points line i reads i + 1 percent, and the finish line replaces a 100 %
    // status line.
    EXPECT_EQ(h.view.lines[0], "Get Status : 1 %");
    EXPECT_EQ(h.view.lines[98], "Get Status : 99 %");
    EXPECT_EQ(h.view.lines[99], "Completed..: 100 %");
}

TEST(HandStatusSteps, FirmwareGatesDecideWhatIsRead)
{
    struct Gate {
        const char* name;
        int version;
        std::vector<std::string> afterMsr; // every read after the MSR set value
    };
    // The four serial reads follow the switch reads in all three gates, so each row appends them.
    const std::vector<std::string> serial = {ReadSerial("01"), ReadSerial("02"), ReadSerial("03"), ReadSerial("04")};
    // The first list is taken by value, so nested calls chain without touching the shared vectors.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> sentinels = {ReadSentinels("31"), ReadSentinels("32"), ReadSentinels("33")};
    const std::vector<std::string> bluetooth = {ReadSwitch("50"), "1F 1F 69 63", "1F 1F 69 64", "1F 1F 69 6B",
                                                "1F 1F 69 73"};
    // No row expects the tear-off read that the 160902 read sends, and only 101001 reaches switch
    // 51, sentinels and Bluetooth.
    const Gate gates[] = {
        {"11060: no switch 7", 11060,
         with({ReadSwitch("01"), ReadSwitch("02"), ReadSwitch("03"), ReadSwitch("05"), ReadSwitch("06"),
               ReadSwitch("08")}, serial)},
        {"1030: no switch 3", 1030,
         with({ReadSwitch("01"), ReadSwitch("02"), ReadSwitch("05"), ReadSwitch("06"), ReadSwitch("07"),
               ReadSwitch("08")}, serial)},
        {"101001: switch 51, sentinels, Bluetooth, no tear-off", 101001,
         with(with(with({ReadSwitch("01"), ReadSwitch("02"), ReadSwitch("03"), ReadSwitch("05"), ReadSwitch("06"),
                         ReadSwitch("07"), ReadSwitch("08"), ReadSwitch("51")}, serial), sentinels), bluetooth)},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        // A fresh fixture per row keeps the received bytes and the view separate between gates.
        Handheld h;
        const std::size_t from = 1;
        // Starting at the standard read step skips the model and version queries, so the
        // expectation begins with the font name query.
        h.RunFrom(Steps::TimerReadStandard, g.version);
        EXPECT_EQ(h.SentSince(from), Join(with({kFontName, kMsrSetValue}, g.afterMsr)));
        EXPECT_TRUE(h.EndedOk());
    }
}

TEST(HandStatusSteps, MidRangeReadsWithTheLegacyFamily)
{
    struct Row {
        const char* name;
        sim::Preset preset;
        int version;
        bool switch7;
        bool sentinels;
    };
    // The first two rows share version 41051 and differ only in preset, so switch 7 depends on the
    // MSR set value and not on the version alone.
    const Row rows[] = {
        {"41051", sim::Presets::Legacy41051(), 41051, true, true},
        {"41051, MSR set value P: no switch 7", sim::Presets::Legacy41051MsrP(), 41051, false, true},
        {"21010: no sentinels", sim::Presets::LegacyBelow21021(), 21010, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The preset matters here because RunFrom copies its MSR set value into the util.
        Handheld h(r.preset);
        h.RunFrom(Steps::TimerReadMidRange, r.version);
        // Mid-range reads never include switch 51, the tear-off position or Bluetooth, and use
        // legacy commands for switches and serial settings.
        std::vector<std::string> expected = {kFontName,           kMsrSetValue,        ReadSwitchLegacy("01"),
                                             ReadSwitchLegacy("02"), ReadSwitchLegacy("03"), ReadSwitchLegacy("05"),
                                             ReadSwitchLegacy("06")};
        if (r.switch7)
            expected.push_back(ReadSwitchLegacy("07"));
        expected.push_back(ReadSwitchLegacy("08"));
        for (const char* a : {"01", "02", "03", "04"})
            expected.push_back(ReadSerialLegacy(a));
        // Sentinel reads use the shared 08 4D 53 command and appear only for 41051.
        if (r.sentinels)
            for (const char* t : {"31", "32", "33"})
                expected.push_back(ReadSentinels(t));
        EXPECT_EQ(h.SentSince(1), Join(expected));
        EXPECT_TRUE(h.EndedOk());
    }
}

// The record of a write, set by hand; the bytes below follow from it.
void FillRecord(CCommonVmsm& v)
{
    // Every expected byte in the write tests follows from these values, so changing one means
    // updating those strings.
    v.Density = 5;
    v.Speed = 1;
    v.LCharMode = 0;
    v.CodePage = 49;
    v.TimeOff = 30;
    v.TimeSave = 100;
    v.Msr = 2;
    v.Service = 1;
    v.BeepLowBat = 0;
    v.BeepPaper = 1;
    v.FontType = 2;
    v.Sentinel = 0;
    v.Baudrate = 9600;
    v.Parity = 0;
    v.Flowcontrol = 1;
    v.Databit = 8;
    // Written as 2C 01, low byte first: 0x2C + 0x01 × 256 = 44 + 256 = 300.
    v.CuttingPosition = 300;
    v.StartSentinel[0] = "%";
    v.EndSentinel[0] = "?";
    v.StartSentinel[1] = ";";
    v.EndSentinel[1] = "?";
    v.StartSentinel[2] = "+";
    v.EndSentinel[2] = "";
    // Shows up as the last digit of the RF interface switch 50 in the standard write.
    v.BleSupport = 1;
    v.BtEncryption = 1;
    v.BtConnMode = 1;
    v.BtPinCode = "1234";
    v.BtDeviceName = "T7";
    // Zero lets the standard write send the RF and Bluetooth commands; the tests that set 1 expect
    // no 1F 1F 70 command.
    v.SkipBtSetting = 0;
}

TEST(HandStatusSteps, StandardWriteSendsTheRecordAndTheTearOffPositionInsideTheSettingMode)
{
    Handheld h;
    h.util.VersionNumber = 160902;
    FillRecord(h.vmsm);
    h.Run(Steps::ModeWrite);

    // The tear-off command and the sentinel and Bluetooth writes all come before the end setting
    // command, which closes the set.
    EXPECT_EQ(h.SentSince(1), Join({
                                  "1D 28 45 03 00 01 49 4E",                      // begin setting
                                  "1D 28 45 0B 00 03 01 32 32 32 31 30 31 30 31", // switch 1
                                  "1D 28 45 0B 00 03 02 31 30 30 30 31 31 32 32", // switch 2: code page 49
                                  "1D 28 45 0B 00 03 03 32 32 32 32 32 32 32 32", // switch 3 unchanged
                                  "1D 28 45 0B 00 03 05 32 30 30 31 31 31 31 30", // switch 5: 30
                                  "1D 28 45 0B 00 03 06 30 31 31 30 30 31 30 30", // switch 6: 100
                                  "1D 28 45 0B 00 03 07 30 30 31 31 32 32 32 32", // switch 7: MSR 2
                                  "1D 28 45 0B 00 03 08 32 30 30 31 30 31 31 30", // switch 8
                                  "1D 28 45 06 00 0B 01 39 36 30 30",             // 9600
                                  "1D 28 45 0B 00 03 51 32 32 32 32 32 32 32 32", // switch 51 unchanged
                                  "1D 28 45 03 00 0B 02 30",                      // no parity
                                  "1D 28 45 03 00 0B 03 31",                      // flow control 1
                                  "1D 28 45 03 00 0B 04 38",                      // 8 data bits
                                  "1D 28 45 04 00 20 00 2C 01",                   // tear-off 300
                                  "08 4D 53 03 00 32 31 25", "08 4D 53 03 00 33 31 3F",
                                  "08 4D 53 03 00 32 32 3B", "08 4D 53 03 00 33 32 3F",
                                  "08 4D 53 03 00 32 33 2B", "08 4D 53 03 00 33 33 00",
                                  "1D 28 45 0B 00 03 50 30 30 30 30 30 30 30 31", // RF interface: BLE 1
                                  "1F 1F 70 31 32 31 32 33 34 0D 54 37 0D",       // Bluetooth
                                  "1D 28 45 04 00 02 4F 55 54",                   // end setting
                              }));
    EXPECT_TRUE(h.EndedOk());
    // The printer's own state is checked too, so the commands did more than arrive: the record's
    // PIN 1234 sits under item 'k' and the setting mode was left.
    EXPECT_EQ(h.printer.TearOff(), 300);
    EXPECT_EQ(h.printer.BluetoothItem('k'), "1234");
    EXPECT_FALSE(h.printer.InSettingMode());
    EXPECT_EQ(h.view.lines.back(), "Set Status : 100 %");
}

TEST(HandStatusSteps, WithoutBluetoothSettingTheBarMovesTwentyLess)
{
    // The two fixtures differ only in SkipBtSetting, so any difference in sent bytes or progress
    // comes from that flag.
    Handheld with;
    FillRecord(with.vmsm);
    Handheld without;
    FillRecord(without.vmsm);
    without.vmsm.SkipBtSetting = 1;
    for (Handheld* h : {&with, &without})
        h->RunFrom(Steps::TimerWriteStandard, 101001);
    // 1F 1F 70 begins the Bluetooth command, as in the standard write's expected bytes.
    EXPECT_NE(with.printer.Received().find("\x1F\x1F\x70"), std::string::npos);
    EXPECT_EQ(without.printer.Received().find("\x1F\x1F\x70"), std::string::npos);
    // Before the finish: begin and switches (32), interface 1 and switch 51
    // (8), interface 2-4 (12), sentinels (12), RF (20), Bluetooth (20), end.
    ASSERT_TRUE(with.EndedOk());
    EXPECT_EQ(with.view.lines.back(), "Set Status : 100 %");
    ASSERT_TRUE(without.EndedOk());
    // Still 100 lines, but the status lines stop at 88 % and the finish reports 89 %, not 100 %.
    ASSERT_EQ(without.view.lines.size(), 100u);
    EXPECT_EQ(without.view.lines[87], "Set Status : 88 %");
    EXPECT_EQ(without.view.lines[88], "Completed..: 89 %");
}

TEST(HandStatusSteps, MidRangeWriteWithMsrSetValuePSkipsSwitch7AndSendsNoRfSetting)
{
    Handheld h(sim::Presets::Legacy41051MsrP());
    FillRecord(h.vmsm);
    // With the flag set, the mid-range write sends neither RF nor Bluetooth commands.
    h.vmsm.SkipBtSetting = 1;
    // Version 35000 sits between the legacy rows' versions and still gets the sentinel writes.
    h.RunFrom(Steps::TimerWriteMidRange, 35000);
    // All seven switch records go out in one command after the begin; the serial settings follow
    // in one command too, not four.
    EXPECT_EQ(h.SentSince(1), Join({
                                  "08 5E 45 01 00 01",                   // begin
                                  "08 5E 45 39 00 03",                   // seven records follow
                                  "01 32 32 31 30 31 30 31",             // switch 1
                                  "31 30 30 30 31 31 32 32",             // switch 2: D1 in the first byte
                                  "03 32 32 32 32 32 32 32",             // switch 3
                                  "05 30 30 31 31 31 31 30",             // switch 5
                                  "30 31 31 30 30 31 30 30",             // switch 6
                                  "07 32 32 32 32 32 32 32",             // switch 7 left unchanged
                                  "08 30 30 31 30 31 31 32",             // switch 8
                                  "08 5E 45 08 00 0B 39 36 30 30 30 31 38", // serial: 9600, 0, 1, 8
                                  "08 4D 53 03 00 32 31 25", "08 4D 53 03 00 33 31 3F",
                                  "08 4D 53 03 00 32 32 3B", "08 4D 53 03 00 33 32 3F",
                                  "08 4D 53 03 00 32 33 2B", "08 4D 53 03 00 33 33 00",
                                  "08 5E 45 01 00 02",                   // end
                              }));
    EXPECT_TRUE(h.EndedOk());
}

// "Default" after the read that always comes first: the handheld block goes
// out to the printer the identification found, and is acknowledged.
TEST(HandStatusSteps, DefaultAfterTheReadSendsTheHandheldFactoryBlock)
{
    Handheld h;
    // The default needs the identification a read performs first, so the read runs on the same
    // fixture.
    h.Run(Steps::ModeRead);
    ASSERT_TRUE(h.EndedOk());
    // Switch 1 is changed on the printer, so restoring 00001100 can only come from the factory
    // block.
    ASSERT_TRUE(h.printer.SetSwitchValue(1, "00000000"));
    // Later bytes are compared from this offset, so the earlier read's traffic is excluded.
    const std::size_t before = h.printer.Received().size();
    // The view is reset because EndedOk counts end notifications and the read already sent one.
    h.view = RecordingView();
    const std::uint64_t start = h.clock.NowMs();
    h.Run(Steps::ModeFactoryDefault);

    EXPECT_EQ(h.SentSince(before), kHandheldFactoryBlock);
    EXPECT_TRUE(h.EndedOk());
    EXPECT_EQ(h.printer.SwitchValue(1), "00001100");
    // The block's final Bluetooth command carries ZMP-T5, which the printer now holds under item
    // 'd'.
    EXPECT_EQ(h.printer.BluetoothItem('d'), "ZMP-T5");
    EXPECT_EQ(h.view.lines.back(), "Set Status : 100 %");
    // 99 slow steps of 50 ms follow the acknowledgement.
    EXPECT_GE(h.clock.NowMs() - start, 99u * 50u);
}

// Each row cuts the connection a few bytes into one command; that command
// fails, its text is the message and the link is closed.
TEST(HandStatusSteps, AFailingOperationEndsCancelledWithItsText)
{
    struct Cut {
        int mode;
        // The probe byte counts, so a cut after 2 bytes lands inside the first model query.
        std::size_t afterBytes; // counted from the probe byte
        const char* message;
    };
    const Cut cuts[] = {
        {Steps::ModeRead, 2, "Printer Model name not matched...!!"},
        {Steps::ModeRead, 5, "Failed to get Printer version..!!"},
        {Steps::ModeRead, 8, "Failed to get Codepage..!!"},
        {Steps::ModeRead, 11, "Failed to get MSR Mode..!!"},
        {Steps::ModeRead, 15, "Failed to read SW1 data!"},
        {Steps::ModeRead, 57, "Failed to read SW6 data!"},   // switch 8
        {Steps::ModeRead, 64, "Failed to get tear off position!"},
        {Steps::ModeRead, 71, "Failed to read SW51 data!"},
        {Steps::ModeRead, 99, "Failed to read IFSW4 data!"},
        {Steps::ModeRead, 127, "Failed to read Bluetooth connection mode!!"}, // the BLE query
        {Steps::ModeRead, 146, "Failed to read Bluetooth encryption info..!!"},
        {Steps::ModeWrite, 3, "Failed to set Init command..!!"},
        {Steps::ModeWrite, 25, "Failed to set MSW2..!!"},
        {Steps::ModeWrite, 158, "Failed to set IFSW1 data!!!"}, // interface switch 4
        {Steps::ModeWrite, 166, "Failed to set tear off position!!!"},
        {Steps::ModeWrite, 223, "Failed to set RFInterface info!!!"},
        {Steps::ModeWrite, 238, "Failed to set Bluetooth info!!!"},
        {Steps::ModeWrite, 251, "Failed to write setting end cmd!!!"},
        {Steps::ModeFactoryDefault, 100, "Failed to set factory default!"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.message);
        Handheld h;
        // Every row gets a version and a record, so write rows have data to send and reach the
        // command each cut targets.
        h.util.VersionNumber = 160902;
        FillRecord(h.vmsm);
        h.printer.faults.dropAfterBytes = cut.afterBytes;
        h.Run(cut.mode);
        EXPECT_EQ(h.view.ends, 1);
        EXPECT_FALSE(h.view.endedOk);
        EXPECT_EQ(h.steps->Message(), cut.message);
        // After the failure no step may stay scheduled, and the link must be closed, not left open
        // for the next transfer.
        EXPECT_TRUE(h.timers.Idle());
        EXPECT_EQ(h.util.link.connected, 0);
    }
}

TEST(HandStatusSteps, SilentOrGarbledPrinterAndUnopenablePort)
{
    {
        Handheld h;
        // A printer that never replies fails the first query, so the model message appears even
        // for a correct printer.
        h.printer.faults.silent = true;
        h.Run(Steps::ModeRead);
        EXPECT_EQ(h.steps->Message(), "Printer Model name not matched...!!");
        EXPECT_EQ(h.util.link.connected, 0);
    }
    {
        Handheld h;
        // A reply with a wrong header byte counts as a failure of the first write command, begin
        // setting.
        h.printer.faults.wrongHeaderByte = 0x20;
        h.util.VersionNumber = 160902;
        h.Run(Steps::ModeWrite);
        EXPECT_EQ(h.steps->Message(), "Failed to set Init command..!!");
        EXPECT_EQ(h.util.link.connected, 0);
    }
    {
        Handheld h;
        h.printer.faults.silent = true;
        h.Run(Steps::ModeFactoryDefault);
        EXPECT_EQ(h.steps->Message(), "Failed to set factory default!");
        EXPECT_EQ(h.util.link.connected, 0);
    }
    {
        Handheld h;
        // When the port cannot be opened, the steps end before any progress, and not even the
        // probe byte reaches the printer.
        h.seam.refuseOpen = true;
        h.Run(Steps::ModeWrite);
        EXPECT_EQ(h.steps->Message(), "Port Open Error!!!");
        EXPECT_EQ(h.steps->Progress(), 0);
        EXPECT_EQ(h.printer.Received(), "");
    }
    {
        Handheld h;
        // ModeNone ends at once, not ok and with no message, and schedules nothing.
        h.Run(Steps::ModeNone);
        EXPECT_EQ(h.view.ends, 1);
        EXPECT_FALSE(h.view.endedOk);
        EXPECT_EQ(h.steps->Message(), "");
        EXPECT_TRUE(h.timers.Idle());
    }
}

TEST(HandStatusSteps, AnOpenLinkIsUsedWithoutReopening)
{
    Handheld h;
    // Connecting first makes the steps find the link open; the open count shows they did not open
    // it again.
    ASSERT_EQ(h.util.link.Connect(), 1);
    const int opens = h.seam.OpenCount();
    h.Run(Steps::ModeRead);
    EXPECT_TRUE(h.EndedOk());
    EXPECT_EQ(h.seam.OpenCount(), opens);
}

} // namespace
} // namespace tessaly
