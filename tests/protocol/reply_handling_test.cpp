// Reply handling against the virtual printer on virtual time: complete,
// late, split, garbage-prefixed, wrong-header and absent replies; the reads,
// writes and resends each pattern makes; the status and the link's state
// afterwards.
#include "sequences.h"
#include "sim_printer.h"

#include <functional>

using namespace tessaly;
using namespace tessaly::test;

namespace {

using ReplyHandling = SimPrinter;

class HandheldReplyHandling : public SimPrinter {
protected:
    HandheldReplyHandling() : SimPrinter(Edition::Handheld) {}
};

struct Op {
    const char* name;
    std::function<int(CCommonUtil&, CCommonVmsm&)> run;
};

int Step(CCommonUtil& u, int step)
{
    return u.CheckPrinter(step);
}

} // namespace

TEST_F(ReplyHandling, IdentifiesTheDefaultPrinter)
{
    Connect();
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.CheckPrinter(IdStepFontName), StatusOk);
    EXPECT_EQ(util.CheckPrinter(IdStepMsrSetValue), StatusOk);
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusOk);
    EXPECT_EQ(util.ModelCode, ModelT7);
    EXPECT_EQ(util.ModelName, "ZMP-T7");
    EXPECT_EQ(util.FirmwareText, "ZMP-T7 V1.10 090216");
    EXPECT_EQ(util.VersionNumber, 160902);
    EXPECT_EQ(util.FontName, "_KSC5601");
    EXPECT_EQ(util.MsrSetValue, '9');
    EXPECT_TRUE(Open());
}

TEST_F(ReplyHandling, VersionOfEveryPreset)
{
    for (const sim::Preset& preset : sim::Presets::All()) {
        Use(preset);
        Connect();
        util.ModelCode = ModelT5;
        if (preset.identity.model == "_ZMP-T7") {
            ASSERT_EQ(util.CheckPrinter(IdStepModel), StatusOk) << preset.name;
        }
        ASSERT_EQ(util.CheckPrinter(IdStepVersion), StatusOk) << preset.name;
        EXPECT_EQ(util.VersionNumber, preset.version) << preset.name;
        util.link.Close();
    }
}

// A silent printer: each operation's reads, writes, time, status and link.
TEST_F(ReplyHandling, SilentPrinter)
{
    struct Case {
        Op op;
        int status;
        bool open;
        int reads;
        int writes;
        std::uint64_t ms;
    } cases[] = {
        // 12 empty reads, the command sent 11 times: 230 ms.
        {{"model", [](auto& u, auto&) { return Step(u, IdStepModel); }}, StatusNoReply, false, 12, 11, 230},
        {{"manufacturer", [](auto& u, auto&) { return Step(u, IdStepManufacturer); }}, StatusNoReply, false, 12, 11, 230},
        // The same after the 100 ms first wait; a missing font name is no failure.
        {{"font name", [](auto& u, auto&) { return Step(u, IdStepFontName); }}, StatusOk, true, 12, 11, 330},
        // Reads without asking again until more than three seconds have
        // passed: the 301st read ends 3010 ms after the write.
        {{"version", [](auto& u, auto&) { return Step(u, IdStepVersion); }}, StatusNoReply, false, 301, 1, 3020},
        // Ten attempts, each rewriting and waiting 500 ms.
        {{"msr set value", [](auto& u, auto&) { return Step(u, IdStepMsrSetValue); }}, StatusNoReply, false, 10, 11, 5410},
        // Pattern 1 and 2: the 150 ms wait, then the counted resends.
        {{"switch", [](auto&, auto& v) { return v.ReadSwitch(1); }}, StatusNoReply, false, 12, 11, 380},
        {{"serial item", [](auto&, auto& v) { return v.ReadSerialItem(1); }}, StatusNoReply, false, 12, 11, 380},
        {{"tear-off", [](auto&, auto& v) { return v.ReadTearOff(); }}, StatusUnexpectedReply, false, 12, 11, 380},
        // Pattern 3: two seconds after the 150 ms wait, a read every 20 ms.
        {{"legacy switch", [](auto&, auto& v) { return v.ReadSwitchLegacy(1); }}, StatusNoReply, false, 100, 1, 2160},
        {{"legacy serial", [](auto&, auto& v) { return v.ReadSerialItemLegacy(1); }}, StatusNoReply, false, 100, 1, 2160},
        // Pattern 4: two seconds after the 10 ms wait.
        {{"ble", [](auto&, auto& v) { return v.QueryBle(); }}, StatusBadBleReply, true, 100, 1, 2020},
        {{"sentinels", [](auto&, auto& v) { return v.ReadSentinels(1); }}, StatusNoReply, false, 100, 1, 2020},
        // The identification loop with the 100 ms first wait.
        {{"bluetooth", [](auto&, auto& v) { return v.QueryBluetooth('c'); }}, StatusNoReply, false, 12, 11, 330},
        // Begin: a read and a rewrite, ten times.
        {{"begin", [](auto&, auto& v) { return v.BeginSetting(); }}, StatusNoReply, false, 10, 11, 360},
        {{"begin legacy", [](auto&, auto& v) { return v.BeginSettingLegacy(); }}, StatusNoReply, false, 100, 1, 2160},
        {{"factory default", [](auto&, auto& v) { return v.FactoryDefault(); }}, StatusNoReply, false, 250, 1, 5310},
    };
    util.VersionNumber = 160902;
    printer.faults.silent = true;
    for (const auto& c : cases) {
        Connect();
        const std::uint64_t ms = Timed([&] { EXPECT_EQ(c.op.run(util, vmsm), c.status) << c.op.name; });
        EXPECT_EQ(Open(), c.open) << c.op.name;
        EXPECT_EQ(counting.reads, c.reads) << c.op.name;
        EXPECT_EQ(counting.writes, c.writes) << c.op.name;
        EXPECT_EQ(ms, c.ms) << c.op.name;
        if (Open())
            util.link.Close();
    }
    EXPECT_EQ(util.FontName, "");
    EXPECT_EQ(util.ModelCode, ModelT5); // no model step completed
    EXPECT_EQ(util.VersionNumber, 160902);
}

// A reply that is late but comes within the two quiet reads needs no
// resend; a later one is answered after resends (the printer then answers
// each copy, the step takes the first answer and reads and drops the
// answers to the other two copies as they come).
TEST_F(ReplyHandling, LateReplies)
{
    Connect();
    printer.faults.replyDelayMs = 15;
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    EXPECT_EQ(counting.writes, 1);
    EXPECT_EQ(counting.reads, 3);

    printer.faults.replyDelayMs = 45;
    Connect();
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusOk);
    EXPECT_EQ(counting.writes, 3);
    EXPECT_EQ(counting.reads, 5 + 2);
    EXPECT_EQ(printer.PendingOutput(), 0u);
    EXPECT_TRUE(Open());

    // The switch read waits 150 ms before its first read.
    printer.faults.replyDelayMs = 170;
    util.link.Close();
    Connect();
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(counting.writes, 1);
    EXPECT_EQ(counting.reads, 3);

    // The version step waits up to three seconds without asking again.
    printer.faults.replyDelayMs = 2500;
    util.link.Close();
    Connect();
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.VersionNumber, 160902);
    EXPECT_EQ(counting.writes, 1);
}

// ---------------------------------------------------------------- late answers

namespace {

// Every field a read can fill, the printer's identity included, as
// "name=value" texts in a fixed order.
std::vector<std::string> Fields(const CCommonUtil& u, const PrinterSettings& s)
{
    std::vector<std::string> f = {
        "ModelName=" + u.ModelName, "VersionNumber=" + std::to_string(u.VersionNumber),
        "FontName=" + u.FontName, "MsrSetValue=" + std::to_string(u.MsrSetValue),
        "Density=" + std::to_string(s.Density), "Speed=" + std::to_string(s.Speed),
        "LCharMode=" + std::to_string(s.LCharMode), "CodePage=" + std::to_string(s.CodePage),
        "TimeOff=" + std::to_string(s.TimeOff), "TimeSave=" + std::to_string(s.TimeSave),
        "Msr=" + std::to_string(s.Msr), "Service=" + std::to_string(s.Service),
        "BeepLowBat=" + std::to_string(s.BeepLowBat), "BeepPaper=" + std::to_string(s.BeepPaper),
        "FontType=" + std::to_string(s.FontType), "Sentinel=" + std::to_string(s.Sentinel),
        "BleMode=" + std::to_string(s.BleMode), "CuttingPosition=" + std::to_string(s.CuttingPosition),
        "Baudrate=" + std::to_string(s.Baudrate), "Parity=" + std::to_string(s.Parity),
        "Flowcontrol=" + std::to_string(s.Flowcontrol), "Databit=" + std::to_string(s.Databit),
        "BleSupport=" + std::to_string(s.BleSupport), "BtConnMode=" + std::to_string(s.BtConnMode),
        "BtDeviceName=" + s.BtDeviceName, "BtPinCode=" + s.BtPinCode,
        "BtEncryption=" + std::to_string(s.BtEncryption),
    };
    for (int t = 0; t < PrinterSettings::kTracks; ++t)
        f.push_back("Sentinels" + std::to_string(t + 1) + "=" + s.StartSentinel[t] + "|" + s.EndSentinel[t]);
    return f;
}

using ReadOp = std::pair<std::string, std::function<int(CCommonUtil&, CCommonVmsm&)>>;

// The reads of the settings runner, one by one, by family.
std::vector<ReadOp> ReadsOf(ProtocolFamily family)
{
    std::vector<ReadOp> ops;
    const auto add = [&](std::string name, std::function<int(CCommonUtil&, CCommonVmsm&)> run) {
        ops.emplace_back(std::move(name), std::move(run));
    };
    const auto step = [&](const char* name, int id) { add(name, [id](auto& u, auto&) { return u.CheckPrinter(id); }); };
    if (family == ProtocolFamily::Standard) {
        step("model", IdStepModel);
        step("version", IdStepVersion);
        for (int n : {1, 2, 3, 5, 6, 7, 8, kSwitchBle})
            add("switch " + std::to_string(n), [n](auto&, auto& v) { return v.ReadSwitch(n); });
        add("tear-off", [](auto&, auto& v) { return v.ReadTearOff(); });
        for (int item = 1; item <= 4; ++item)
            add("serial " + std::to_string(item), [item](auto&, auto& v) { return v.ReadSerialItem(item); });
    } else {
        step("version", IdStepVersion);
        step("font name", IdStepFontName);
        step("msr set value", IdStepMsrSetValue);
        for (int n : {1, 2, 3, 5, 6, 7, 8})
            add("legacy switch " + std::to_string(n), [n](auto&, auto& v) { return v.ReadSwitchLegacy(n); });
        for (int item = 1; item <= 4; ++item)
            add("legacy serial " + std::to_string(item), [item](auto&, auto& v) { return v.ReadSerialItemLegacy(item); });
    }
    for (int track = 1; track <= 3; ++track)
        add("sentinels " + std::to_string(track), [track](auto&, auto& v) { return v.ReadSentinels(track); });
    if (family == ProtocolFamily::Standard) {
        add("ble", [](auto&, auto& v) { return v.QueryBle(); });
        for (char item : {'c', 'd', 'k', 's'})
            add(std::string("bluetooth ") + item, [item](auto&, auto& v) { return v.QueryBluetooth(item); });
    }
    add("manufacturer", [](auto& u, auto&) { return u.CheckPrinter(IdStepManufacturer); });
    return ops;
}

} // namespace

// A printer on a slow link answers every read late, after the read has
// started to send its command again, and then answers each copy. Whatever
// the delay, every read gives the printer's own values or fails (and then
// changes nothing); none gives the values of another read's answer. A read
// that fails closes the link and the next one connects again, as a user
// would. The printer's switches all differ, so that one switch's answer
// taken for another gives values of its own.
TEST_F(ReplyHandling, LateAnswersAreNeverTakenForAnotherRead)
{
    struct Printer {
        sim::Preset preset;
        ProtocolFamily family;
    } printers[] = {{sim::Presets::T7From160902(), ProtocolFamily::Standard},
                    {sim::Presets::Legacy41051(), ProtocolFamily::Legacy}};
    for (const Printer& p : printers) {
        Use(p.preset);
        const std::pair<int, const char*> switches[] = {{1, "00010101"}, {2, "10001100"}, {3, "00000001"},
                                                        {5, "01100100"}, {6, "11001000"}, {7, "10100000"},
                                                        {8, "01011010"}, {kSwitchBle, "00000001"}};
        for (const auto& [n, value] : switches)
            ASSERT_TRUE(printer.SetSwitchValue(n, value));
        const char* serial[] = {"19200", "2", "0", "7"};
        for (int item = 1; item <= 4; ++item)
            printer.SetSerialItem(item, serial[item - 1]);
        printer.SetTearOff(300);
        printer.SetSentinels(1, {"%", "?"});
        printer.SetSentinels(2, {";", "+"});
        printer.SetSentinels(3, {"!", "#"});
        printer.SetBluetoothItem('c', "3");

        // What the printer holds: the first run, without delay.
        std::vector<std::string> want;
        for (std::uint32_t delay : {0u, 0u, 200u, 400u, 600u}) {
            const bool reference = want.empty();
            printer.faults.replyDelayMs = delay;
            CCommonUtil u(clock, counting, &resolver);
            u.ConnectionParams = util.ConnectionParams;
            u.ApplyConnectionParams();
            // The model code an earlier identification found, so that the
            // version is parsed by the printer's rules even when the model
            // step fails.
            u.ModelCode = p.family == ProtocolFamily::Standard ? ModelT7 : ModelT5;
            CCommonVmsm v(&u);
            int failures = 0;
            for (const auto& [name, run] : ReadsOf(p.family)) {
                if (u.link.connected == 0) {
                    ASSERT_EQ(u.link.Connect(), 1);
                }
                const std::vector<std::string> before = Fields(u, v);
                const int status = run(u, v);
                const std::vector<std::string> after = Fields(u, v);
                if (status != StatusOk) {
                    ++failures;
                    EXPECT_EQ(after, before) << p.preset.name << ", " << delay << " ms: " << name << " failed";
                    continue;
                }
                if (reference)
                    continue;
                for (std::size_t i = 0; i < after.size(); ++i)
                    EXPECT_TRUE(after[i] == before[i] || after[i] == want[i])
                        << p.preset.name << ", " << delay << " ms: " << name << " gave " << after[i]
                        << ", the printer holds " << want[i];
            }
            if (reference)
                want = Fields(u, v);
            if (delay <= 200) {
                EXPECT_EQ(failures, 0) << p.preset.name << ", " << delay << " ms";
            }
            u.link.Close();
        }
    }
}

// Replies cut into pieces: put together by the identification steps and the
// counted patterns, also across a quiet read between two pieces.
TEST_F(ReplyHandling, SplitReplies)
{
    printer.faults.splitPieceBytes = 3;
    printer.faults.splitGapMs = 5;
    Connect();
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    EXPECT_EQ(util.ModelName, "ZMP-T7");
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.VersionNumber, 160902);
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusOk);
    // 37 80 v 00 arrives during the step's 200 ms first wait.
    EXPECT_EQ(util.CheckPrinter(IdStepMsrSetValue), StatusOk);
    EXPECT_EQ(util.MsrSetValue, '9');

    // A switch reply in pieces 15 ms apart, the first due at the first read:
    // 4 bytes, a quiet read, 4 bytes, 3 bytes.
    printer.faults.splitPieceBytes = 4;
    printer.faults.splitGapMs = 15;
    printer.faults.replyDelayMs = 150;
    ASSERT_TRUE(printer.SetSwitchValue(1, "00010101"));
    Connect();
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(vmsm.Density, 5);
    EXPECT_EQ(vmsm.Speed, 1);
    EXPECT_EQ(counting.writes, 1);
    EXPECT_EQ(vmsm.ReadSerialItem(1), StatusOk);
    EXPECT_EQ(vmsm.ReadSwitchLegacy(1), StatusOk);
    util.VersionNumber = 160902;
    EXPECT_EQ(vmsm.ReadSentinels(1), StatusOk);
    EXPECT_EQ(vmsm.QueryBle(), StatusOk);
    EXPECT_TRUE(Open());
}

// The Bluetooth queries take only a reply that comes in one read: pieces
// count as empty reads, and what ends the loop is the last piece alone.
TEST_F(ReplyHandling, SplitBluetoothReplyIsNotPutTogether)
{
    printer.SetBluetoothItem('c', "2");
    printer.faults.splitPieceBytes = 2;
    printer.faults.splitGapMs = 30;
    printer.faults.replyDelayMs = 100; // the first piece comes with the first read
    Connect();
    EXPECT_EQ(vmsm.QueryBluetooth('c'), StatusNoReply);
    EXPECT_FALSE(Open());
    printer.faults.splitPieceBytes = 0;
    Connect();
    EXPECT_EQ(vmsm.QueryBluetooth('c'), StatusOk);
    EXPECT_EQ(vmsm.BtConnMode, 1);
}

// A reply that begins and never ends is bounded like a silent printer: the
// quiet reads after its first piece count against the same budget.
TEST_F(ReplyHandling, ReplyThatNeverEnds)
{
    printer.faults.splitPieceBytes = 3;
    printer.faults.splitGapMs = 1000000;
    Connect();
    const std::uint64_t ms = Timed([&] { EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusNoReply); });
    EXPECT_FALSE(Open());
    EXPECT_EQ(counting.reads, 13); // the piece, then 12 quiet reads
    EXPECT_EQ(counting.writes, 11);
    EXPECT_EQ(ms, 240u);

    Connect();
    EXPECT_EQ(vmsm.ReadSerialItem(1), StatusNoReply);
    EXPECT_EQ(counting.writes, 11);
    EXPECT_FALSE(Open());
    Connect();
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusNoReply);
    EXPECT_FALSE(Open());
}

TEST_F(ReplyHandling, GarbageInFrontOfReplies)
{
    printer.faults.leadingGarbage = std::string("\x20", 1);
    printer.SetSentinels(1, {"%", "?"});
    Connect();
    // The model check finds the '_' further on.
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    EXPECT_EQ(util.ModelName, "ZMP-T7");
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.VersionNumber, 160902);
    // The resynchronising pattern realigns on 37 81 and 37 21.
    EXPECT_EQ(vmsm.ReadSentinels(1), StatusOk);
    EXPECT_EQ(vmsm.StartSentinel[0], "%");
    EXPECT_EQ(vmsm.EndSentinel[0], "?");
    EXPECT_EQ(vmsm.QueryBle(), StatusOk);
    // The switch reply must start with 37 21: with the stray byte in front
    // of every answer the 11 bytes never end in NUL, and after ten resends
    // there is no reply.
    counting.writes = 0;
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusNoReply);
    EXPECT_EQ(counting.writes, 11);
    EXPECT_FALSE(Open());
    // "_" + "QUORVEL" after a stray byte is 8 characters after the header.
    Connect();
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusMismatch);
    EXPECT_FALSE(Open());
}

TEST_F(ReplyHandling, WrongHeaderByte)
{
    struct Case {
        Op op;
        int status;
        bool open;
    } cases[] = {
        {{"model", [](auto& u, auto&) { return Step(u, IdStepModel); }}, StatusMismatch, false},
        {{"msr set value", [](auto& u, auto&) { return Step(u, IdStepMsrSetValue); }}, StatusUnexpectedReply, false},
        {{"switch", [](auto&, auto& v) { return v.ReadSwitch(1); }}, StatusUnexpectedReply, false},
        {{"legacy switch", [](auto&, auto& v) { return v.ReadSwitchLegacy(1); }}, StatusUnexpectedReply, false},
        {{"serial item", [](auto&, auto& v) { return v.ReadSerialItem(1); }}, StatusUnexpectedReply, false},
        {{"legacy serial", [](auto&, auto& v) { return v.ReadSerialItemLegacy(1); }}, StatusUnexpectedReply, false},
        {{"tear-off", [](auto&, auto& v) { return v.ReadTearOff(); }}, StatusUnexpectedReply, false},
        {{"ble", [](auto&, auto& v) { return v.QueryBle(); }}, StatusBadBleReply, true},
        {{"bluetooth", [](auto&, auto& v) { return v.QueryBluetooth('c'); }}, StatusNoReply, false},
        {{"begin", [](auto&, auto& v) { return v.BeginSetting(); }}, StatusUnexpectedReply, false},
        {{"begin legacy", [](auto&, auto& v) { return v.BeginSettingLegacy(); }}, StatusNoReply, false},
    };
    util.VersionNumber = 160902;
    printer.faults.wrongHeaderByte = 0x38;
    for (const auto& c : cases) {
        Connect();
        const PrinterSettings before = vmsm.Settings();
        EXPECT_EQ(c.op.run(util, vmsm), c.status) << c.op.name;
        EXPECT_EQ(Open(), c.open) << c.op.name;
        EXPECT_EQ(vmsm.Settings(), before) << c.op.name;
        if (Open())
            util.link.Close();
        clock.AdvanceMs(10000);
    }
}

// A failure in the middle of a write leaves the link closed; the next
// operation reports "not connected" until the owner connects again.
TEST_F(ReplyHandling, DroppedConnection)
{
    Connect();
    printer.faults.dropAfterBytes = 20;
    Use(sim::Presets::T7From160902());
    EXPECT_EQ(vmsm.BeginSetting(), StatusOk);
    EXPECT_EQ(vmsm.WriteSwitch(1), StatusWriteFailed);
    EXPECT_FALSE(Open());
    EXPECT_EQ(vmsm.WriteSwitch(2), StatusNotConnected);
}

// ---------------------------------------------------------------- round trips

TEST_F(ReplyHandling, StandardRecordRoundTrip)
{
    Use(sim::Presets::T7From160902());
    Connect();
    ASSERT_EQ(ReadEverything(util, vmsm).failed, "");
    vmsm.Density = 6; vmsm.Speed = 1; vmsm.LCharMode = 1; vmsm.CodePage = 49; vmsm.TimeOff = 100;
    vmsm.TimeSave = 200; vmsm.Msr = 9; vmsm.Service = 1; vmsm.BeepLowBat = 1; vmsm.BeepPaper = 0;
    vmsm.FontType = 2; vmsm.Sentinel = 1; vmsm.BleMode = 1; vmsm.CuttingPosition = 300;
    vmsm.Baudrate = 19200; vmsm.Parity = 2; vmsm.Flowcontrol = 0; vmsm.Databit = 7;
    vmsm.StartSentinel[0] = "%"; vmsm.EndSentinel[0] = "?"; vmsm.StartSentinel[1] = ";";
    vmsm.EndSentinel[1] = ""; vmsm.StartSentinel[2] = "ABCDEFGHIJ"; vmsm.EndSentinel[2] = "Z";
    vmsm.BtEncryption = 0; vmsm.BtConnMode = 2; vmsm.BtPinCode = "0000"; vmsm.BtDeviceName = "Till 4";
    ASSERT_EQ(WriteEverything(util, vmsm).failed, "");
    EXPECT_FALSE(printer.InSettingMode());
    util.link.Close();

    CCommonVmsm again(&util);
    Connect();
    ASSERT_EQ(ReadEverything(util, again).failed, "");
    PrinterSettings want = vmsm.Settings();
    want.BleSupport = again.BleSupport; // reported by the printer, not written
    EXPECT_EQ(again.Settings(), want);
}

TEST_F(ReplyHandling, LegacyRecordRoundTrip)
{
    for (const sim::Preset& preset : {sim::Presets::Legacy41051(), sim::Presets::Legacy41051MsrP(),
                                      sim::Presets::Legacy21021()}) {
        Use(preset);
        CCommonVmsm first(&util);
        Connect();
        // The model check takes only a ZMP-T7, whose version is never a
        // legacy one: these printers are identified by their version alone.
        ASSERT_EQ(ReadEverything(util, first, false).failed, "") << preset.name;
        ASSERT_EQ(ProtocolFamilyOf(util.VersionNumber), ProtocolFamily::Legacy);
        const int msrBefore = first.Msr;
        first.Density = 3; first.Speed = 1; first.LCharMode = 0; first.CodePage = 50; first.TimeOff = 70;
        first.TimeSave = 129; first.Msr = 5; first.Service = 1; first.BeepLowBat = 0; first.BeepPaper = 1;
        first.FontType = 1; first.Baudrate = 4800; first.Parity = 1; first.Flowcontrol = 1; first.Databit = 8;
        first.StartSentinel[0] = "S1"; first.EndSentinel[0] = "E1";
        first.SkipBtSetting = 1;
        ASSERT_EQ(WriteEverything(util, first).failed, "") << preset.name;
        util.link.Close();

        CCommonVmsm again(&util);
        Connect();
        ASSERT_EQ(ReadEverything(util, again, false).failed, "") << preset.name;
        EXPECT_EQ(again.Density, 3);
        EXPECT_EQ(again.Speed, 1);
        EXPECT_EQ(again.CodePage, 50) << preset.name; // bit 4 travels in the first record byte
        EXPECT_EQ(again.TimeOff, 70);
        EXPECT_EQ(again.TimeSave, 129) << preset.name; // bit 7 likewise
        EXPECT_EQ(again.Msr, preset.identity.msrSetValue == 'P' ? msrBefore : 5) << preset.name;
        EXPECT_EQ(again.Service, 1);
        EXPECT_EQ(again.BeepPaper, 1);
        EXPECT_EQ(again.FontType, 1);
        EXPECT_EQ(again.Baudrate, 4800);
        EXPECT_EQ(again.Parity, 1);
        EXPECT_EQ(again.StartSentinel[0], "S1") << preset.name;
        EXPECT_EQ(again.EndSentinel[0], "E1");
        util.link.Close();
    }
}

TEST_F(ReplyHandling, FactoryDefaultRestoresTheFactoryState)
{
    Connect();
    util.VersionNumber = 160902;
    ASSERT_EQ(vmsm.BeginSetting(), StatusOk);
    vmsm.Density = 1; vmsm.CuttingPosition = 5; vmsm.Baudrate = 9600;
    ASSERT_EQ(vmsm.WriteSwitch(1), StatusOk);
    ASSERT_EQ(vmsm.WriteTearOff(), StatusOk);
    ASSERT_EQ(vmsm.WriteSerialItem(1), StatusOk);
    ASSERT_EQ(vmsm.EndSetting(), StatusOk);
    ASSERT_NE(printer.State().switches, sim::PrinterState::Factory().switches);

    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    const sim::PrinterState factory = sim::PrinterState::Factory();
    EXPECT_EQ(printer.State().switches, factory.switches);
    EXPECT_EQ(printer.State().serialItems, factory.serialItems);
    EXPECT_EQ(printer.State().tearOff, 164);
    EXPECT_EQ(printer.SentinelsOf(2), (sim::Sentinels{"START2", "END2"}));
    EXPECT_EQ(printer.BluetoothItem('d'), "ZMP-T7");
    EXPECT_TRUE(Open());
}

// ---------------------------------------------------------------- handheld

// The handheld's blocking reads: an empty read of a 100-byte buffer waits
// about two seconds, and the font-name step waits 300 ms first.
TEST_F(HandheldReplyHandling, SilentPrinterOnBlockingReads)
{
    ConnectHandheld();
    printer.faults.silent = true;
    std::uint64_t ms = Timed([&] { EXPECT_EQ(util.CheckPrinter(IdStepFontName), StatusOk); });
    EXPECT_EQ(ms, 11u * 10u + 300u + 12u * (100u * 10u + 1000u + 10u));
    EXPECT_EQ(counting.writes, 11);
    // The model step (30-byte buffer), then the handheld's closing waits.
    ms = Timed([&] { EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusNoReply); });
    EXPECT_EQ(ms, 11u * 10u + 12u * (30u * 10u + 1000u + 10u) + 1000u + 200u);
    EXPECT_FALSE(Open());
}

TEST_F(HandheldReplyHandling, ReadsAndWritesOnBlockingReads)
{
    Use(sim::Presets::T7From160902());
    ConnectHandheld();
    ASSERT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    ASSERT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.VersionNumber, 160902);
    const PrinterSettings before = vmsm.Settings();
    ASSERT_TRUE(printer.SetSwitchValue(116, "00000001"));
    EXPECT_EQ(vmsm.ReadSwitch(116), StatusOk);
    EXPECT_EQ(vmsm.ReadSwitch(0x51), StatusOk);
    EXPECT_EQ(vmsm.Settings(), before);
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(vmsm.QueryBle(), StatusOk);
    EXPECT_EQ(vmsm.QueryBluetooth('d'), StatusOk);
    EXPECT_EQ(vmsm.BtDeviceName, printer.BluetoothItem('d'));

    ASSERT_EQ(vmsm.BeginSetting(), StatusOk);
    vmsm.BleSupport = 2;
    EXPECT_EQ(vmsm.WriteSwitch(0x51), StatusOk);
    EXPECT_EQ(vmsm.WriteBleSwitch(), StatusOk);
    EXPECT_EQ(vmsm.EndSetting(), StatusOk);
    EXPECT_EQ(printer.SwitchValue(0x50).substr(6), "10");
    EXPECT_TRUE(Open());
}

TEST_F(HandheldReplyHandling, FactoryDefaultSendsTheHandheldBlockWhateverModelWasFound)
{
    ConnectHandheld();
    const std::size_t before = printer.Received().size();
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    const std::size_t block = printer.Received().size() - before;
    EXPECT_EQ(printer.SwitchValue(1), "00001100");
    EXPECT_EQ(printer.BluetoothItem('d'), "ZMP-T5");

    // After a model step found a ZMP-T7 (the read that always comes first)
    // the same block goes out and is acknowledged.
    ASSERT_TRUE(printer.SetSwitchValue(1, "00000000"));
    ASSERT_EQ(util.CheckPrinter(IdStepModel), StatusOk);
    const std::size_t received = printer.Received().size();
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    EXPECT_EQ(printer.Received().size(), received + block);
    EXPECT_EQ(printer.SwitchValue(1), "00001100");
    EXPECT_TRUE(Open());
}
