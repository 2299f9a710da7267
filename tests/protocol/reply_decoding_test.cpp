// How replies become fields of the record, and which replies are refused
// (with the status and the link's state afterwards). Replies are scripted.
#include "scripted_printer.h"

using namespace tessaly;
using namespace tessaly::test;

namespace {

using ReplyDecoding = ScriptedPrinter;
using PS = PrinterSettings;
using HandheldReplyDecoding = ScriptedHandheld;

} // namespace

TEST_F(ReplyDecoding, Switch1)
{
    Reply("37 21 30 30 30 31 30 31 30 31 00");
    ASSERT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(vmsm.Speed, 1);
    EXPECT_EQ(vmsm.LCharMode, 0);
    EXPECT_EQ(vmsm.Density, 5);
    Reply("37 21 31 31 31 30 31 30 31 30 00");
    ASSERT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(vmsm.Speed, 0);
    EXPECT_EQ(vmsm.LCharMode, 1);
    EXPECT_EQ(vmsm.Density, 2);
}

TEST_F(ReplyDecoding, Switch2SixthBitFromVersion21000)
{
    const char* reply = "37 21 31 30 30 30 31 31 30 30 00";
    util.VersionNumber = 41050;
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitchLegacy(2), StatusOk);
    EXPECT_EQ(vmsm.CodePage, 49);
    util.VersionNumber = 1230;
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitch(2), StatusOk);
    EXPECT_EQ(vmsm.CodePage, 17);
    util.VersionNumber = 20999;
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitch(2), StatusOk);
    EXPECT_EQ(vmsm.CodePage, 17);
}

TEST_F(ReplyDecoding, Switches5And6)
{
    Reply("37 21 31 31 31 30 30 31 30 30 00");
    ASSERT_EQ(vmsm.ReadSwitch(5), StatusOk);
    EXPECT_EQ(vmsm.TimeOff, 100); // D2..D8, D1 ignored
    Reply("37 21 31 31 30 30 31 30 30 30 00");
    ASSERT_EQ(vmsm.ReadSwitch(6), StatusOk);
    EXPECT_EQ(vmsm.TimeSave, 200);
}

TEST_F(ReplyDecoding, Switch7ByFamilyAndMsrSetValue)
{
    const char* v48 = "37 21 30 30 31 31 30 30 30 30 00";
    Reply(v48);
    ASSERT_EQ(vmsm.ReadSwitch(7), StatusOk);
    EXPECT_EQ(vmsm.Msr, 2);
    util.VersionNumber = 41050;
    util.MsrSetValue = '5';
    Reply(v48);
    ASSERT_EQ(vmsm.ReadSwitchLegacy(7), StatusOk);
    EXPECT_EQ(vmsm.Msr, 0);
    util.MsrSetValue = '9';
    Reply(v48);
    ASSERT_EQ(vmsm.ReadSwitchLegacy(7), StatusOk);
    EXPECT_EQ(vmsm.Msr, 2);
    util.MsrSetValue = '5';
    Reply("37 21 30 30 30 30 30 31 31 30 00");
    ASSERT_EQ(vmsm.ReadSwitchLegacy(7), StatusOk);
    EXPECT_EQ(vmsm.Msr, 6);
}

TEST_F(ReplyDecoding, Switch8ByFamily)
{
    const char* reply = "37 21 30 31 30 31 30 31 31 30 00";
    util.VersionNumber = 101001;
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitch(8), StatusOk);
    EXPECT_EQ(vmsm.Sentinel, 2);
    EXPECT_EQ(vmsm.Service, 1);
    EXPECT_EQ(vmsm.BeepLowBat, 0);
    EXPECT_EQ(vmsm.BeepPaper, 1);
    EXPECT_EQ(vmsm.FontType, 2);

    vmsm.Sentinel = 0;
    util.VersionNumber = 21020; // below the sentinel gate: Sentinel untouched
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitch(8), StatusOk);
    EXPECT_EQ(vmsm.Sentinel, 0);

    util.VersionNumber = 41050; // legacy: FontType is D7, Sentinel not read
    Reply(reply);
    ASSERT_EQ(vmsm.ReadSwitchLegacy(8), StatusOk);
    EXPECT_EQ(vmsm.FontType, 1);
    EXPECT_EQ(vmsm.Sentinel, 0);
}

TEST_F(ReplyDecoding, BleModeOnTheDesktop)
{
    Reply("37 21 30 30 30 30 30 30 30 31 00");
    ASSERT_EQ(vmsm.ReadSwitch(116), StatusOk);
    EXPECT_EQ(vmsm.BleMode, 1);
    Reply("37 21 31 31 31 31 31 31 31 30 00");
    ASSERT_EQ(vmsm.ReadSwitch(116), StatusOk);
    EXPECT_EQ(vmsm.BleMode, 0);
}

TEST_F(HandheldReplyDecoding, Switches116And51AreOnlyValidated)
{
    const PrinterSettings before = vmsm.Settings();
    Reply("37 21 31 31 31 31 31 31 31 31 00");
    ASSERT_EQ(vmsm.ReadSwitch(116), StatusOk);
    Reply("37 21 31 31 31 31 31 31 31 31 00");
    ASSERT_EQ(vmsm.ReadSwitch(0x51), StatusOk);
    EXPECT_EQ(vmsm.Settings(), before);
    EXPECT_EQ(Sent(), "1D 28 45 02 00 04 74 1D 28 45 02 00 04 51");
    Reply("37 22 31 31 31 31 31 31 31 31 00");
    EXPECT_EQ(vmsm.ReadSwitch(0x51), StatusUnexpectedReply);
    EXPECT_FALSE(Open());
}

TEST_F(ReplyDecoding, RefusedSwitchReplies)
{
    struct Case {
        const char* reply;
        int status;
        int legacyStatus;
    } cases[] = {
        {"37 21 30 30 30 30 30 30 30 00", StatusNoReply, StatusNoReply},                   // 10 bytes ending in 00
        {"37 22 30 30 30 30 30 30 30 30 00", StatusUnexpectedReply, StatusUnexpectedReply}, // wrong second byte
        {"38 21 30 30 30 30 30 30 30 30 00", StatusUnexpectedReply, StatusUnexpectedReply}, // wrong first byte
        // No NUL at the end: the standard read never completes it and asks
        // again until its resends are used up; the legacy read takes any
        // 11 bytes and refuses them.
        {"37 21 30 30 30 30 30 30 30 30 30", StatusNoReply, StatusUnexpectedReply},
        {"37 21 30 32 30 30 30 30 30 30 00", StatusUnexpectedReply, StatusUnexpectedReply}, // a data character not 0/1
        {"20 37 21 30 30 30 30 30 30 30 00", StatusUnexpectedReply, StatusUnexpectedReply}, // stray byte in front
    };
    for (const auto& c : cases) {
        const PrinterSettings before = vmsm.Settings();
        ASSERT_EQ(util.link.Connect(), 1);
        Reply(c.reply);
        EXPECT_EQ(vmsm.ReadSwitch(1), c.status) << c.reply;
        EXPECT_FALSE(Open()) << c.reply;
        EXPECT_EQ(vmsm.Settings(), before) << c.reply;
        os.ClearCalls();
        // The legacy read judges the same bytes alike.
        ASSERT_EQ(util.link.Connect(), 1);
        Reply(c.reply);
        EXPECT_EQ(vmsm.ReadSwitchLegacy(1), c.legacyStatus) << c.reply;
        EXPECT_FALSE(Open());
        // Let the rest of a short reply's wait run out.
        clock.AdvanceMs(3000);
        os.ClearCalls();
    }
}

// A stray byte in front of a switch reply fills the 11-byte reply without
// its NUL; the NUL that follows finds no room. The reads after it count as
// quiet, the third sends the command again, and the printer's new answer is
// taken whole.
TEST_F(ReplyDecoding, SwitchReadRecoversFromAStrayByte)
{
    Reply("20 37 21 30 30 30 31 30 31 30 31 00");
    // Write at 10 ms, 150 ms wait, reads at 160 (11 bytes), 170 (the NUL),
    // 180 and 190 (nothing); the command again at 200, then the answer.
    os.Deliver(200, Bytes("37 21 30 30 30 31 30 31 30 31 00"));
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusOk);
    EXPECT_EQ(vmsm.Density, 5);
    EXPECT_EQ(vmsm.Speed, 1);
    EXPECT_EQ(Sent(), "1D 28 45 02 00 04 01 1D 28 45 02 00 04 01");
    EXPECT_EQ(Reads(), 5);
    EXPECT_TRUE(Open());
}

TEST_F(ReplyDecoding, SerialItems)
{
    struct Case {
        int item;
        const char* reply;
        int status;
        int PrinterSettings::*field;
        int value;
    } cases[] = {
        {1, "37 33 31 1F 39 36 30 30 00", StatusOk, &PrinterSettings::Baudrate, 9600},
        {1, "37 33 31 1F 31 31 35 32 30 30 00", StatusOk, &PrinterSettings::Baudrate, 115200},
        {2, "37 33 32 1F 32 00", StatusOk, &PrinterSettings::Parity, 2},
        {3, "37 33 33 1F 30 00", StatusOk, &PrinterSettings::Flowcontrol, 0},
        {4, "37 33 34 1F 37 00", StatusOk, &PrinterSettings::Databit, 7},
        {2, "37 33 33 1F 32 00", StatusUnexpectedReply, nullptr, 0},       // another item's reply
        {4, "37 34 34 1F 37 00", StatusUnexpectedReply, nullptr, 0},       // wrong second byte
        {4, "37 33 34 37 00", StatusUnexpectedReply, nullptr, 0},          // no 1F
        {4, "37 33 34 1F 00", StatusUnexpectedReply, nullptr, 0},          // no value
        {1, "37 33 31 1F 31 31 35 32 30 30 30 30 00", StatusNoReply, nullptr, 0}, // more than 11 bytes
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        const PrinterSettings before = vmsm.Settings();
        Reply(c.reply);
        EXPECT_EQ(vmsm.ReadSerialItem(c.item), c.status) << c.reply;
        if (c.field) {
            EXPECT_EQ(vmsm.*c.field, c.value) << c.reply;
            EXPECT_TRUE(Open());
        } else {
            EXPECT_EQ(vmsm.Settings(), before) << c.reply;
            EXPECT_FALSE(Open()) << c.reply;
        }
        clock.AdvanceMs(1000);
    }
}

// The tear-off reply is six bytes, zero position bytes included, with or
// without a NUL behind them; the NUL goes with the reply and is not left for
// the next read.
TEST_F(ReplyDecoding, TearOffPosition)
{
    struct Case {
        const char* reply;
        int status;
        int position;
    } cases[] = {
        {"37 35 30 1F 00 00", StatusOk, 0},
        {"37 35 30 1F 00 00 00", StatusOk, 0},
        {"37 35 30 1F FF 00", StatusOk, 255},
        {"37 35 30 1F FF 00 00", StatusOk, 255},
        {"37 35 30 1F 00 01", StatusOk, 256},
        {"37 35 30 1F 00 01 00", StatusOk, 256},
        {"37 35 30 1F 2C 01", StatusOk, 300},
        {"37 35 30 1F 2C 01 00", StatusOk, 300},
        {"37 35 30 1F 80 02", StatusOk, 640},
        {"37 35 30 1F 80 02 00", StatusOk, 640},
        {"37 35 30 1F A4 00", StatusOk, 164},
        {"37 35 30 1F FF FF 00", StatusOk, 65535},
        {"37 35 30 1F A4", StatusUnexpectedReply, -1}, // one position byte never comes
        {"37 35 31 1F A4 00", StatusUnexpectedReply, -1},
        {"37 21 30 1F A4 00", StatusUnexpectedReply, -1},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        vmsm.CuttingPosition = -1;
        Reply(c.reply);
        EXPECT_EQ(vmsm.ReadTearOff(), c.status) << c.reply;
        EXPECT_EQ(vmsm.CuttingPosition, c.position) << c.reply;
        EXPECT_EQ(Open(), c.status == StatusOk) << c.reply;
        if (c.status == StatusOk) {
            Reply("37 33 31 1F 39 36 30 30 00");
            EXPECT_EQ(vmsm.ReadSerialItem(1), StatusOk) << c.reply;
        }
        clock.AdvanceMs(1000);
    }
}

// A field decoded from a reply must lie inside the range that loading from
// the store allows; a reply that would put one outside is refused (109, link
// closed) and the whole record stays as it was. Each pair of rows is the
// last value inside the range and the first outside it.
TEST_F(ReplyDecoding, DecodedFieldBoundaries)
{
    using Read = std::function<int(CCommonVmsm&)>;
    const Read switch7 = [](CCommonVmsm& v) { return v.ReadSwitch(7); };
    const Read legacy7 = [](CCommonVmsm& v) { return v.ReadSwitchLegacy(7); };
    const Read switch8 = [](CCommonVmsm& v) { return v.ReadSwitch(8); };
    const auto serial = [](int item) { return Read([item](CCommonVmsm& v) { return v.ReadSerialItem(item); }); };
    const auto legacySerial = [](int item) {
        return Read([item](CCommonVmsm& v) { return v.ReadSerialItemLegacy(item); });
    };
    const auto bluetooth = [](char item) { return Read([item](CCommonVmsm& v) { return v.QueryBluetooth(item); }); };
    struct Case {
        const char* what;
        Read read;
        int version;
        const char* reply;
        int PrinterSettings::*field;
        int value; // -100: refused
    } cases[] = {
        {"Msr 0", switch7, 160902, "37 21 30 30 30 31 30 30 30 30 00", &PS::Msr, 0},
        {"Msr -1", switch7, 160902, "37 21 30 30 30 30 31 31 31 31 00", &PS::Msr, -100},
        {"Msr 14", switch7, 160902, "37 21 31 31 31 31 31 31 31 31 00", &PS::Msr, 14},
        {"legacy Msr 14", legacy7, 41050, "37 21 31 31 31 31 31 31 31 30 00", &PS::Msr, 14},
        {"legacy Msr 15", legacy7, 41050, "37 21 30 30 30 30 31 31 31 31 00", &PS::Msr, -100},
        {"Sentinel 2", switch8, 101001, "37 21 30 31 30 30 30 30 30 30 00", &PS::Sentinel, 2},
        {"Sentinel 3", switch8, 101001, "37 21 30 31 31 30 30 30 30 30 00", &PS::Sentinel, -100},
        {"FontType 2", switch8, 101001, "37 21 30 30 30 30 30 30 31 30 00", &PS::FontType, 2},
        {"FontType 3", switch8, 101001, "37 21 30 30 30 30 30 30 31 31 00", &PS::FontType, -100},
        {"Parity 2", serial(2), 160902, "37 33 32 1F 32 00", &PS::Parity, 2},
        {"Parity 3", serial(2), 160902, "37 33 32 1F 33 00", &PS::Parity, -100},
        {"Parity 9", legacySerial(2), 41050, "37 33 32 1F 39 00", &PS::Parity, -100},
        {"Databit 7", serial(4), 160902, "37 33 34 1F 37 00", &PS::Databit, 7},
        {"Databit 6", serial(4), 160902, "37 33 34 1F 36 00", &PS::Databit, -100},
        {"Databit 0", legacySerial(4), 41050, "37 33 34 1F 30 00", &PS::Databit, -100},
        {"Databit 9", serial(4), 160902, "37 33 34 1F 39 00", &PS::Databit, -100},
        {"Flowcontrol 9", serial(3), 160902, "37 33 33 1F 39 00", &PS::Flowcontrol, 9},
        {"Baudrate 1200", legacySerial(1), 41050, "37 33 31 1F 31 32 30 30 00", &PS::Baudrate, 1200},
        {"Baudrate 115200", serial(1), 160902, "37 33 31 1F 31 31 35 32 30 30 00", &PS::Baudrate, 115200},
        {"Baudrate 999999", serial(1), 160902, "37 33 31 1F 39 39 39 39 39 39 00", &PS::Baudrate, -100},
        {"Baudrate 2401", serial(1), 160902, "37 33 31 1F 32 34 30 31 00", &PS::Baudrate, -100},
        {"Baudrate 0", serial(1), 160902, "37 33 31 1F 30 00", &PS::Baudrate, -100},
        {"BtEncryption 1", bluetooth('s'), 160902, "37 42 73 31 00", &PS::BtEncryption, 1},
        {"BtEncryption 2", bluetooth('s'), 160902, "37 42 73 32 00", &PS::BtEncryption, -100},
        {"BtConnMode 2", bluetooth('c'), 160902, "37 42 63 33 00", &PS::BtConnMode, 2},
        {"BtConnMode 3", bluetooth('c'), 160902, "37 42 63 34 00", &PS::BtConnMode, -100},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        util.VersionNumber = c.version;
        util.MsrSetValue = '5';
        // A record that differs from every value above in the fields read.
        vmsm.Settings() = PrinterSettings{};
        vmsm.Msr = 5;
        vmsm.Sentinel = 1;
        vmsm.FontType = 1;
        vmsm.BtConnMode = 1;
        const PrinterSettings before = vmsm.Settings();
        Reply(c.reply);
        const int status = c.read(vmsm);
        if (c.value == -100) {
            EXPECT_EQ(status, StatusUnexpectedReply) << c.what;
            EXPECT_EQ(vmsm.Settings(), before) << c.what;
            EXPECT_FALSE(Open()) << c.what;
        } else {
            EXPECT_EQ(status, StatusOk) << c.what;
            EXPECT_EQ(vmsm.*c.field, c.value) << c.what;
            EXPECT_TRUE(Open()) << c.what;
        }
        clock.AdvanceMs(3000);
        os.ClearCalls();
    }
}

TEST_F(ReplyDecoding, BleCapability)
{
    util.VersionNumber = 100990;
    EXPECT_EQ(vmsm.QueryBle(), StatusMismatch);
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(Open());

    util.VersionNumber = 101000;
    struct Case {
        const char* reply;
        int status;
        int support;
    } cases[] = {
        {"37 21 30 30 30 30 30 30 31 30 00", StatusOk, 2},
        {"37 21 30 30 30 30 30 30 31 31 00", StatusOk, 2},
        {"37 21 30 30 30 30 30 30 30 31 00", StatusOk, 1},
        {"37 21 30 30 30 30 30 30 30 30 00", StatusOk, 0},
        {"55 37 21 30 30 30 30 30 30 30 31 00", StatusOk, 1}, // realigned on 37 21
        {"37 21 30 30 30 30 30 30 00", StatusBadBleReply, 9}, // D7 missing
        {"36 21 30 30 30 30 30 30 31 30 00", StatusBadBleReply, 9},
        {"37 22 30 30 30 30 30 30 31 30 00", StatusBadBleReply, 9}, // not a switch reply
        {"37 81 30 30 30 30 30 30 31 30 00", StatusBadBleReply, 9}, // a sentinel reply
        {"", StatusBadBleReply, 9},                           // nothing came
    };
    for (const auto& c : cases) {
        vmsm.BleSupport = 9;
        if (*c.reply)
            Reply(c.reply);
        EXPECT_EQ(vmsm.QueryBle(), c.status) << c.reply;
        EXPECT_EQ(vmsm.BleSupport, c.support) << c.reply;
        EXPECT_TRUE(Open()) << c.reply;
    }
}

TEST_F(ReplyDecoding, BluetoothItems)
{
    struct Case {
        char item;
        const char* reply;
        int status;
    } cases[] = {
        {'c', "37 42 63 32 00", StatusOk},
        {'d', "37 42 64 5A 4D 50 2D 54 37 00", StatusOk},
        {'k', "37 42 6B 36 31 39 33 00", StatusOk},
        {'s', "37 42 73 31 00", StatusOk},
        {'c', "37 42 78 31 00", StatusUnexpectedReply}, // unknown letter
        {'c', "37 42 63 00", StatusUnexpectedReply},    // no mode digit
        {'c', "37 43 63 31 00", StatusNoReply},         // wrong header
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        Reply(c.reply);
        EXPECT_EQ(vmsm.QueryBluetooth(c.item), c.status) << c.reply;
        EXPECT_EQ(Open(), c.status == StatusOk) << c.reply;
    }
    EXPECT_EQ(vmsm.BtConnMode, 1);
    EXPECT_EQ(vmsm.BtDeviceName, "ZMP-T7");
    EXPECT_EQ(vmsm.BtPinCode, "6193");
    EXPECT_EQ(vmsm.BtEncryption, 1);
}

TEST_F(ReplyDecoding, Sentinels)
{
    Reply("20 37 81 31 41 1F 42 00");
    ASSERT_EQ(vmsm.ReadSentinels(1), StatusOk);
    EXPECT_EQ(vmsm.StartSentinel[0], "A");
    EXPECT_EQ(vmsm.EndSentinel[0], "B");

    Reply("37 81 32 25 41 1F 3F 00");
    ASSERT_EQ(vmsm.ReadSentinels(2), StatusOk);
    EXPECT_EQ(vmsm.StartSentinel[1], "%A");
    EXPECT_EQ(vmsm.EndSentinel[1], "?");

    // Texts longer than the printer's 10 characters are cut.
    Reply("37 81 33 31 32 33 34 35 36 37 38 39 30 31 32 1F 00");
    ASSERT_EQ(vmsm.ReadSentinels(3), StatusOk);
    EXPECT_EQ(vmsm.StartSentinel[2], "1234567890");
    EXPECT_EQ(vmsm.EndSentinel[2], "");

    // Neither 37, nor 81, nor the track digit: refused, texts kept.
    Reply("41 42 43 44 00");
    EXPECT_EQ(vmsm.ReadSentinels(1), StatusUnexpectedReply);
    EXPECT_EQ(vmsm.StartSentinel[0], "A");
    EXPECT_FALSE(Open());
}

// A sentinel reply is this track's only when its header, its tag and its
// track digit are all right: each one wrong on its own refuses it.
TEST_F(ReplyDecoding, SentinelReplyWithOnePartWrong)
{
    struct Case {
        const char* what;
        const char* reply;
    } cases[] = {
        {"header", "38 81 31 41 1F 42 00"},
        {"tag", "37 21 31 41 1F 42 00"},     // a switch reply
        {"track", "37 81 32 41 1F 42 00"},   // track 2's reply
        {"switch reply", "37 21 30 30 30 31 30 31 30 31 00"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        vmsm.StartSentinel[0] = "%";
        vmsm.EndSentinel[0] = "?";
        Reply(c.reply);
        EXPECT_EQ(vmsm.ReadSentinels(1), StatusUnexpectedReply) << c.what;
        EXPECT_EQ(vmsm.StartSentinel[0], "%") << c.what;
        EXPECT_EQ(vmsm.EndSentinel[0], "?") << c.what;
        EXPECT_FALSE(Open()) << c.what;
        clock.AdvanceMs(3000);
    }
}

// The identification replies, and the notice of the setting mode that may
// stand in front of the model text.
TEST_F(ReplyDecoding, ModelStep)
{
    struct Case {
        const char* replies[2];
        int status;
        const char* name;
    } cases[] = {
        {{"5F 5A 4D 50 2D 54 37 00", ""}, StatusOk, "ZMP-T7"},
        // The model text is there for the one further read (the first read
        // ends at 20 ms).
        {{"37 20 00", "5F 5A 4D 50 2D 54 37 00"}, StatusOk, "ZMP-T7"},
        {{"37 20 00 5F 5A 4D 50 2D 54 37 00", ""}, StatusOk, "ZMP-T7"},
        {{"5F 5A 4D 50 2D 54 35 00", ""}, StatusMismatch, ""},
        {{"5A 4D 50 2D 54 37 00", ""}, StatusMismatch, ""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        util.ModelName = "old";
        Reply(c.replies[0]);
        if (*c.replies[1])
            os.Deliver(clock.NowMs() + 20, Bytes(c.replies[1]));
        EXPECT_EQ(util.CheckPrinter(IdStepModel), c.status) << c.replies[0];
        EXPECT_EQ(util.ModelName, c.name);
        EXPECT_EQ(util.ModelCode, c.status == StatusOk ? ModelT7 : 0);
        EXPECT_EQ(Open(), c.status == StatusOk);
        clock.AdvanceMs(1000);
    }
}

// After a left-over notice 37 20 00 the step reads exactly once more and
// judges what that read brings, without asking again: a model text that is
// not there yet is no reply.
TEST_F(ReplyDecoding, ModelStepReadsOnceAfterTheNotice)
{
    // What the further read brings is judged as it stands.
    Reply("37 20 00");
    os.Deliver(clock.NowMs() + 20, Bytes("5F 5A 4D 50 2D 54"));
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusMismatch);
    EXPECT_EQ(Reads(), 2);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(Open());

    // A model text that is not there yet for that read is no reply.
    ASSERT_EQ(util.link.Connect(), 1);
    clock.AdvanceMs(1000);
    os.ClearCalls();
    const std::size_t before = os.Written().size();
    const std::uint64_t start = clock.NowMs();
    Reply("37 20 00");
    os.Deliver(clock.NowMs() + 60, Bytes("5F 5A 4D 50 2D 54 37 00"));
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusNoReply);
    EXPECT_EQ(Hex(os.Written().substr(before)), "1D 49 43");
    EXPECT_EQ(Reads(), 2);
    EXPECT_FALSE(Open());
    EXPECT_EQ(clock.NowMs() - start, 30u); // write, read, read: 10 ms each
}

TEST_F(ReplyDecoding, MsrSetValueStep)
{
    struct Case {
        const char* reply;
        int status;
        std::uint8_t value;
    } cases[] = {
        {"37 80 50 00", StatusOk, 'P'},
        {"37 80 39 00", StatusOk, '9'},
        {"36 80 50 00", StatusUnexpectedReply, '9'},
        {"37 81 50 00", StatusUnexpectedReply, '9'},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(util.link.Connect(), 1);
        Reply(c.reply);
        EXPECT_EQ(util.CheckPrinter(IdStepMsrSetValue), c.status) << c.reply;
        EXPECT_EQ(util.MsrSetValue, c.value);
        EXPECT_EQ(Open(), c.status == StatusOk);
    }
}

TEST_F(ReplyDecoding, VersionStepTakesAPartialText)
{
    util.ModelCode = ModelT5;
    Reply("5F 42 32 31 2E 30 35"); // no NUL ever
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.FirmwareText, "B21.05");
    EXPECT_EQ(util.VersionNumber, 41051);
    EXPECT_GE(clock.NowMs(), 3000u);
    EXPECT_TRUE(Open());
}

// The version text fills a 40-byte buffer: each read asks at most for the
// room left, and the text has ended only when the last byte gathered is NUL.
TEST_F(ReplyDecoding, VersionStepFillsItsBuffer)
{
    util.ModelCode = ModelT5;
    // A NUL followed by more bytes in the same read does not end it; the
    // text is taken up to its NUL when the three seconds are over.
    Reply("5F 42 32 31 2E 30 35 00 58 59");
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.FirmwareText, "B21.05");
    EXPECT_EQ(util.VersionNumber, 41051);
    EXPECT_EQ(clock.NowMs(), 3020u); // write, then reads until more than 3000 ms have passed
    EXPECT_TRUE(Open());

    // 30 bytes, then 15 more: the second read takes only the 10 that fit.
    os.ClearCalls();
    Reply(Hex(std::string("_") + std::string(29, 'A')));
    os.Deliver(clock.NowMs() + 30, Bytes(Hex(std::string(14, 'B'))) + std::string(1, '\0'));
    EXPECT_EQ(util.CheckPrinter(IdStepVersion), StatusOk);
    EXPECT_EQ(util.FirmwareText, std::string(29, 'A') + std::string(10, 'B'));
    const std::string calls = os.CallText();
    EXPECT_NE(calls.find("read 30"), std::string::npos) << calls;
    EXPECT_NE(calls.find("read 10"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("read 15"), std::string::npos) << calls;
}

TEST_F(ReplyDecoding, ManufacturerStep)
{
    Reply("5F 51 55 4F 52 56 45 4C 00");
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusOk);
    EXPECT_TRUE(Open());
    Reply("5F 51 55 4F 52 56 45 4C 58 00");
    EXPECT_EQ(util.CheckPrinter(IdStepManufacturer), StatusMismatch);
    EXPECT_FALSE(Open());
}

TEST_F(ReplyDecoding, FontNameKeepsItsHeader)
{
    Reply("5F 4B 53 43 35 36 30 31 00");
    EXPECT_EQ(util.CheckPrinter(IdStepFontName), StatusOk);
    EXPECT_EQ(util.FontName, "_KSC5601");
}

// A 37 20 00 that is there before the factory block goes out (a late answer
// to an earlier begin command) is not the printer's acknowledgement.
TEST_F(ReplyDecoding, FactoryDefaultTakesNoLeftOverAcknowledgement)
{
    os.Deliver(clock.NowMs(), Bytes("37 20 00"));
    EXPECT_EQ(vmsm.FactoryDefault(), StatusNoReply);
    EXPECT_FALSE(Open());

    ASSERT_EQ(util.link.Connect(), 1);
    os.Deliver(clock.NowMs(), Bytes("37 20 00"));
    os.Deliver(clock.NowMs() + 400, Bytes("37 20 00"));
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    EXPECT_TRUE(Open());
}
