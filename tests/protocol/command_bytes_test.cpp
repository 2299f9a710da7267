// Every command of the protocol, byte for byte, against hand-written hex.
// The printer's side is scripted; each test says what the printer answers.
#include "scripted_printer.h"

using namespace tessaly;
using namespace tessaly::test;

namespace {

using CommandBytes = ScriptedPrinter;
using HandheldCommandBytes = ScriptedHandheld;

// A switch-read reply shared by most read cases below; those cases compare only the status and the
// bytes sent, so its content is matched against no field.
const char* kSwitchReply = "37 21 30 30 30 30 30 30 30 30 00";

} // namespace

// Each identification step writes one fixed three-byte command and reads the reply queued before
// it; the loop checks each step's bytes on their own, and the final check covers the whole stream.
TEST_F(CommandBytes, IdentificationCommands)
{
    // step is the value given to CheckPrinter, reply is queued for the printer to answer, and sent
    // is the hex the step must write.
    struct Case {
        int step;
        const char* reply;
        const char* sent;
    } cases[] = {
        {IdStepFontName, "5F 4B 53 00", "1D 49 45"},
        {IdStepModel, "5F 5A 4D 50 2D 54 37 00", "1D 49 43"},
        {IdStepVersion, "5F 41 30 31 2E 30 32 00", "1D 49 41"},
        {IdStepMsrSetValue, "37 80 39 00", "1B 4D 49"},
        {IdStepManufacturer, "5F 51 55 4F 52 56 45 4C 00", "1D 49 42"},
    };
    for (const auto& c : cases) {
        // Taking the written length before the call lets the comparison see only this step's
        // bytes, since the output buffer keeps everything the test has sent.
        const std::size_t before = os.Written().size();
        Reply(c.reply);
        EXPECT_EQ(util.CheckPrinter(c.step), StatusOk) << c.step;
        EXPECT_EQ(Hex(os.Written().substr(before)), c.sent) << c.step;
    }
    // Steps 5 and -1 lie outside the table yet still return StatusOk; the Sent() check below holds
    // only the five table commands, so these steps write nothing.
    EXPECT_EQ(util.CheckPrinter(5), StatusOk);
    EXPECT_EQ(util.CheckPrinter(-1), StatusOk);
    EXPECT_EQ(Sent(), "1D 49 45 1D 49 43 1D 49 41 1B 4D 49 1D 49 42");
}

// The families differ in their head: standard reads start 1D 28 45, legacy reads 08 5E 45,
// Bluetooth queries 1F 1F 69 followed by the query letter, and sentinel reads 08 4D 53. A switch
// number goes out as one byte, so switch 116 is sent as 74.
TEST_F(CommandBytes, ReadCommandsOfBothFamilies)
{
    util.VersionNumber = 160902;
    struct Case {
        // One lambda per case, so each read runs only after the loop has queued its reply.
        std::function<int()> op;
        const char* reply;
        const char* sent;
    } cases[] = {
        {[&] { return vmsm.ReadSwitch(1); }, kSwitchReply, "1D 28 45 02 00 04 01"},
        {[&] { return vmsm.ReadSwitch(2); }, kSwitchReply, "1D 28 45 02 00 04 02"},
        {[&] { return vmsm.ReadSwitch(3); }, kSwitchReply, "1D 28 45 02 00 04 03"},
        {[&] { return vmsm.ReadSwitch(5); }, kSwitchReply, "1D 28 45 02 00 04 05"},
        {[&] { return vmsm.ReadSwitch(6); }, kSwitchReply, "1D 28 45 02 00 04 06"},
        {[&] { return vmsm.ReadSwitch(7); }, "37 21 30 30 31 31 30 30 30 30 00", "1D 28 45 02 00 04 07"},
        {[&] { return vmsm.ReadSwitch(8); }, kSwitchReply, "1D 28 45 02 00 04 08"},
        {[&] { return vmsm.ReadSwitch(116); }, kSwitchReply, "1D 28 45 02 00 04 74"},
        {[&] { return vmsm.ReadSerialItem(1); }, "37 33 31 1F 39 36 30 30 00", "1D 28 45 02 00 0C 01"},
        {[&] { return vmsm.ReadSerialItem(2); }, "37 33 32 1F 30 00", "1D 28 45 02 00 0C 02"},
        {[&] { return vmsm.ReadSerialItem(3); }, "37 33 33 1F 31 00", "1D 28 45 02 00 0C 03"},
        {[&] { return vmsm.ReadSerialItem(4); }, "37 33 34 1F 38 00", "1D 28 45 02 00 0C 04"},
        {[&] { return vmsm.ReadTearOff(); }, "37 35 30 1F A4 00", "1D 28 45 02 00 21 00"},
        {[&] { return vmsm.QueryBle(); }, "37 21 30 30 30 30 30 30 30 31 00", "1D 28 45 02 00 04 50"},
        {[&] { return vmsm.ReadSwitchLegacy(1); }, kSwitchReply, "08 5E 45 02 00 04 01"},
        {[&] { return vmsm.ReadSwitchLegacy(8); }, kSwitchReply, "08 5E 45 02 00 04 08"},
        {[&] { return vmsm.ReadSerialItemLegacy(1); }, "37 33 31 1F 31 32 30 30 00", "08 5E 45 02 00 0C 01"},
        {[&] { return vmsm.ReadSerialItemLegacy(4); }, "37 33 34 1F 37 00", "08 5E 45 02 00 0C 04"},
        {[&] { return vmsm.QueryBluetooth('c'); }, "37 42 63 32 00", "1F 1F 69 63"},
        {[&] { return vmsm.QueryBluetooth('d'); }, "37 42 64 41 42 00", "1F 1F 69 64"},
        {[&] { return vmsm.QueryBluetooth('k'); }, "37 42 6B 31 32 00", "1F 1F 69 6B"},
        {[&] { return vmsm.QueryBluetooth('s'); }, "37 42 73 31 00", "1F 1F 69 73"},
        {[&] { return vmsm.ReadSentinels(1); }, "37 81 31 25 1F 3F 00", "08 4D 53 02 00 34 31"},
        {[&] { return vmsm.ReadSentinels(3); }, "37 81 33 25 1F 3F 00", "08 4D 53 02 00 34 33"},
    };
    for (const auto& c : cases) {
        const std::size_t before = os.Written().size();
        Reply(c.reply);
        EXPECT_EQ(c.op(), StatusOk) << c.sent;
        EXPECT_EQ(Hex(os.Written().substr(before)), c.sent);
        // After every successful read the link stays open, so the next case needs no reconnect.
        EXPECT_TRUE(Open());
    }
}

// Only the begin commands read an answer: one reply is queued per begin/end pair and both ends
// still return StatusOk. The little-endian length after each head counts the bytes that follow: 03
// 00 covers 01 49 4E, 04 00 covers 02 4F 55 54, and 01 00 the single legacy byte.
TEST_F(CommandBytes, SettingModeCommands)
{
    Reply("37 20 00");
    EXPECT_EQ(vmsm.BeginSetting(), StatusOk);
    EXPECT_EQ(vmsm.EndSetting(), StatusOk);
    Reply("37 20 00");
    EXPECT_EQ(vmsm.BeginSettingLegacy(), StatusOk);
    EXPECT_EQ(vmsm.EndSettingLegacy(), StatusOk);
    EXPECT_EQ(Sent(), "1D 28 45 03 00 01 49 4E"
                      " 1D 28 45 04 00 02 4F 55 54"
                      " 08 5E 45 01 00 01"
                      " 08 5E 45 01 00 02");
}

// Only a read of exactly three bytes ending in 00 is the printer's answer to
// the begin command; three other bytes in the last of the ten reads are no
// answer at all.
TEST_F(CommandBytes, BeginSettingTakesOnlyAThreeByteAnswerEndingInNul)
{
    // Write (10 ms), 150 ms wait, then read and rewrite 20 ms apart: the
    // tenth read comes at 340 ms.
    os.Deliver(340, Bytes("41 42 43"));
    // With no proper answer the call gives up after ten reads; the command is written once and
    // again after each of the ten reads, hence eleven writes.
    EXPECT_EQ(vmsm.BeginSetting(), StatusNoReply);
    EXPECT_EQ(Reads(), 10);
    EXPECT_EQ(Writes(), 11);
    // A missing answer closes the link, so the second half must connect again before it can send.
    EXPECT_FALSE(Open());

    // Three bytes ending in 00 that are not 37 20 00: the wrong answer.
    ASSERT_EQ(util.link.Connect(), 1);
    // Three bytes ending in 00 that are not 37 20 00 count as a reply, so the status is
    // StatusUnexpectedReply rather than StatusNoReply, and the link is closed as well.
    Reply("37 21 00");
    EXPECT_EQ(vmsm.BeginSetting(), StatusUnexpectedReply);
    EXPECT_FALSE(Open());
}

// The timed collections: the legacy reads, the BLE query and the sentinel
// read pause 10 ms after every read, the one that completes the reply too;
// the acknowledgements of the legacy begin and of the factory default are
// read 10 ms apart and end with the read that completes them.
TEST_F(CommandBytes, TimedCollectionsPauseAfterEveryRead)
{
    util.VersionNumber = 160902;
    struct Case {
        const char* what;
        std::function<int()> op;
        const char* reply;
        // ms is the virtual time the call must take from its start to its return, made up of the
        // steps named in the comment above each group.
        std::uint64_t ms;
    } cases[] = {
        // write 10, wait 150, read 10, pause 10
        {"legacy switch", [&] { return vmsm.ReadSwitchLegacy(1); }, kSwitchReply, 180},
        {"legacy serial", [&] { return vmsm.ReadSerialItemLegacy(4); }, "37 33 34 1F 38 00", 180},
        // write 10, wait 10, read 10, pause 10
        {"ble", [&] { return vmsm.QueryBle(); }, "37 21 30 30 30 30 30 30 30 31 00", 40},
        {"sentinels", [&] { return vmsm.ReadSentinels(1); }, "37 81 31 25 1F 3F 00", 40},
        // write 10, wait 150, read 10
        {"legacy begin", [&] { return vmsm.BeginSettingLegacy(); }, "37 20 00", 170},
    };
    for (const auto& c : cases) {
        Reply(c.reply);
        // The clock keeps running across cases, so each case measures from its own start. For
        // example, the legacy switch read takes 10 + 150 + 10 + 10 = 180 ms.
        const std::uint64_t start = clock.NowMs();
        EXPECT_EQ(c.op(), StatusOk) << c.what;
        EXPECT_EQ(clock.NowMs() - start, c.ms) << c.what;
        // One read each: the queued reply is complete on the first read, so the pause after that
        // read is the only wait left.
        EXPECT_EQ(Reads(), 1) << c.what;
        // Clearing the call log resets the read count for the next case.
        os.ClearCalls();
    }
}

// Each switch's characters: '0'/'1' set or clear a bit, '2' leaves it.
TEST_F(CommandBytes, StandardSwitchCharacters)
{
    // value is the nine bytes after the head 1D 28 45 0B 00 03: the switch number, then eight
    // characters, each 30, 31 or 32. Power-off and power-save go out highest bit first: power-off
    // 100 is 1100100, giving 32 then 31 31 30 30 31 30 30. Code page goes out lowest bit first: 49
    // is 110001, giving 31 30 30 30 31 31, with six bits at version 160902 and five at 1230.
    struct Case {
        const char* what;
        std::function<void()> set;
        int n;
        const char* value; // the 9 bytes after the head
    } cases[] = {
        {"density 5, speed 1", [&] { vmsm.Density = 5; vmsm.Speed = 1; vmsm.LCharMode = 0; }, 1,
         "01 32 32 32 31 30 31 30 31"},
        {"density 2, double-byte", [&] { vmsm.Density = 2; vmsm.Speed = 0; vmsm.LCharMode = 1; }, 1,
         "01 32 32 32 30 31 30 31 30"},
        {"code page 49, 6 bits", [&] { vmsm.CodePage = 49; util.VersionNumber = 160902; }, 2,
         "02 31 30 30 30 31 31 32 32"},
        {"code page 49, 5 bits", [&] { vmsm.CodePage = 49; util.VersionNumber = 1230; }, 2,
         "02 31 30 30 30 31 32 32 32"},
        {"switch 3 unchanged", [] {}, 3, "03 32 32 32 32 32 32 32 32"},
        {"power-off 100", [&] { vmsm.TimeOff = 100; }, 5, "05 32 31 31 30 30 31 30 30"},
        {"power-off 5", [&] { vmsm.TimeOff = 5; }, 5, "05 32 30 30 30 30 31 30 31"},
        {"power-save 200", [&] { vmsm.TimeSave = 200; }, 6, "06 31 31 30 30 31 30 30 30"},
        {"power-save 10", [&] { vmsm.TimeSave = 10; }, 6, "06 30 30 30 30 31 30 31 30"},
        {"msr 2", [&] { vmsm.Msr = 2; }, 7, "07 30 30 31 31 32 32 32 32"},
        {"msr 14", [&] { vmsm.Msr = 14; }, 7, "07 31 31 31 31 32 32 32 32"},
        {"msr 15 kept to 8 bits", [&] { vmsm.Msr = 15; }, 7, "07 30 30 30 30 32 32 32 32"},
        {"switch 8, three fonts, sentinel 1",
         [&] {
             // At version 160902 only the first of switch 8's characters stays 32; the other seven
             // are written.
             util.VersionNumber = 160902;
             vmsm.Service = 1; vmsm.BeepLowBat = 0; vmsm.BeepPaper = 1; vmsm.FontType = 2; vmsm.Sentinel = 1;
         },
         8, "08 32 30 31 31 30 31 31 30"},
        {"switch 8, font 1, sentinel 2",
         [&] {
             // At 101000 switch 8 likewise leaves only its first character at 32.
             util.VersionNumber = 101000;
             vmsm.Service = 0; vmsm.BeepLowBat = 1; vmsm.BeepPaper = 0; vmsm.FontType = 1; vmsm.Sentinel = 2;
         },
         8, "08 32 31 30 30 31 30 30 31"},
        {"switch 8, two fonts, no sentinel",
         [&] {
             // At 11061 the first three characters and the last stay 32. This holds even with
             // Sentinel set, so fewer of switch 8's characters are written.
             util.VersionNumber = 11061;
             vmsm.Service = 1; vmsm.BeepLowBat = 1; vmsm.BeepPaper = 1; vmsm.FontType = 1; vmsm.Sentinel = 2;
         },
         8, "08 32 32 32 31 31 31 31 32"},
        {"ble on", [&] { vmsm.BleMode = 1; }, 116, "74 30 30 30 30 30 30 30 31"},
        {"ble off", [&] { vmsm.BleMode = 0; }, 116, "74 30 30 30 30 30 30 30 30"},
    };
    // Settings carry over from case to case; each set() assigns only what its expected value
    // needs.
    for (const auto& c : cases) {
        c.set();
        const std::size_t before = os.Written().size();
        const std::uint64_t start = clock.NowMs();
        // For switch 7 the MSR value fills the first four characters and the last four stay 32:
        // Msr 2 gives 0011, 14 gives 1111 and 15 gives 0000.
        EXPECT_EQ(vmsm.WriteSwitch(c.n), StatusOk) << c.what;
        EXPECT_EQ(Hex(os.Written().substr(before)), std::string("1D 28 45 0B 00 03 ") + c.value) << c.what;
        // Head (10 ms trace), 500 ms pause, value (10 ms trace).
        EXPECT_EQ(clock.NowMs() - start, 520u) << c.what;
    }
}

// Desktop writes refuse 0, 4, 9, 0x50, 0x51 and 300 with StatusMismatch. The legacy call gets 116
// in place of 0x51, so 116 is refused there too. A refusal writes nothing and keeps the link open.
TEST_F(CommandBytes, SwitchesOutsideTheDesktopTableAreRefused)
{
    for (int n : {0, 4, 9, 0x50, 0x51, 300}) {
        EXPECT_EQ(vmsm.WriteSwitch(n), StatusMismatch) << n;
        EXPECT_EQ(vmsm.WriteSwitchLegacy(n == 0x51 ? 116 : n), StatusMismatch) << n;
    }
    EXPECT_EQ(Sent(), "");
    EXPECT_TRUE(Open());
}

// The length field counts 0B, the item number and the value's digits: 9600 gives 06, 57600 gives
// 07 and 115200 gives 08. A rate of 1200 goes out as 115200's digits, as the fifth case shows.
TEST_F(CommandBytes, SerialItems)
{
    struct Case {
        std::function<void()> set;
        int item;
        const char* sent;
    } cases[] = {
        {[&] { vmsm.Baudrate = 9600; }, 1, "1D 28 45 06 00 0B 01 39 36 30 30"},
        {[&] { vmsm.Baudrate = 2400; }, 1, "1D 28 45 06 00 0B 01 32 34 30 30"},
        {[&] { vmsm.Baudrate = 57600; }, 1, "1D 28 45 07 00 0B 01 35 37 36 30 30"},
        {[&] { vmsm.Baudrate = 115200; }, 1, "1D 28 45 08 00 0B 01 31 31 35 32 30 30"},
        {[&] { vmsm.Baudrate = 1200; }, 1, "1D 28 45 08 00 0B 01 31 31 35 32 30 30"},
        {[&] { vmsm.Parity = 2; }, 2, "1D 28 45 03 00 0B 02 32"},
        {[&] { vmsm.Flowcontrol = 1; }, 3, "1D 28 45 03 00 0B 03 31"},
        {[&] { vmsm.Databit = 7; }, 4, "1D 28 45 03 00 0B 04 37"},
    };
    for (const auto& c : cases) {
        c.set();
        const std::size_t before = os.Written().size();
        const int writesBefore = Writes();
        EXPECT_EQ(vmsm.WriteSerialItem(c.item), StatusOk);
        EXPECT_EQ(Hex(os.Written().substr(before)), c.sent);
        EXPECT_EQ(Writes() - writesBefore, 2); // the 7-byte head, then the value
    }
    // Item 5 is outside the four serial items and is refused.
    EXPECT_EQ(vmsm.WriteSerialItem(5), StatusMismatch);
}

// The position goes out as two bytes, low byte first: 164 is A4 00 and 0x1234 is 34 12. Each write
// costs 10 ms plus a 500 ms pause, so the two writes end at 1020 ms.
TEST_F(CommandBytes, TearOffPositionAndItsPause)
{
    vmsm.CuttingPosition = 164;
    EXPECT_EQ(vmsm.WriteTearOff(), StatusOk);
    vmsm.CuttingPosition = 0x1234;
    EXPECT_EQ(vmsm.WriteTearOff(), StatusOk);
    EXPECT_EQ(Sent(), "1D 28 45 04 00 20 00 A4 00 1D 28 45 04 00 20 00 34 12");
    EXPECT_EQ(clock.NowMs(), 2u * (10 + 500));
}

// Seven legacy writes build one command. Its six-byte head carries the length 39 00, which is 57:
// the 03 byte plus seven eight-byte records, 1 + 7 × 8, so 62 bytes in all. The records for
// switches 2 and 6 carry a character in place of their number byte.
TEST_F(CommandBytes, LegacySwitchCommandWithSevenRecords)
{
    util.VersionNumber = 41050;
    // MSR set value '5' selects the lower-nibble form of switch 7, whose last four characters
    // carry Msr 6 as 0110.
    util.MsrSetValue = '5';
    vmsm.Density = 5; vmsm.Speed = 1; vmsm.LCharMode = 0;
    vmsm.CodePage = 49;
    vmsm.TimeOff = 5;
    vmsm.TimeSave = 10;
    vmsm.Msr = 6;
    vmsm.Service = 1; vmsm.BeepLowBat = 1; vmsm.BeepPaper = 0; vmsm.FontType = 1; vmsm.Sentinel = 2;
    for (int n : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(vmsm.WriteSwitchLegacy(n), StatusOk) << n;
    EXPECT_EQ(Sent(), "08 5E 45 39 00 03"
                      " 01 32 32 31 30 31 30 31"   // switch 1
                      " 31 30 30 30 31 31 32 32"   // switch 2: D1 '1' (bit 4 of 49) in the first byte
                      " 03 32 32 32 32 32 32 32"   // switch 3
                      " 05 30 30 30 30 31 30 31"   // switch 5
                      " 30 30 30 30 31 30 31 30"   // switch 6: D1 '0' in the first byte
                      " 07 32 32 32 30 31 31 30"   // switch 7, lower nibble (MSR set value '5')
                      " 08 31 30 31 31 30 31 32"); // switch 8
    EXPECT_EQ(os.Written().size(), 6u + 56u);
}

// The upper-nibble form needs MSR set value '9' and a high enough version. At 41050, switch 7 goes
// out as eight characters, Msr 2 as 0011 followed by four 32, with no number byte. At 11060, or
// with '8', it goes out as the 07 record, with Msr 2 as 0010 in its last four characters. No
// switch 1 is written here, and the output holds no head.
TEST_F(CommandBytes, LegacySwitch7UpperNibbleForm)
{
    util.MsrSetValue = '9';
    vmsm.Msr = 2;
    util.VersionNumber = 41050;
    EXPECT_EQ(vmsm.WriteSwitchLegacy(7), StatusOk);
    util.VersionNumber = 11060; // below the upper-nibble form
    EXPECT_EQ(vmsm.WriteSwitchLegacy(7), StatusOk);
    util.VersionNumber = 41050;
    util.MsrSetValue = '8';
    EXPECT_EQ(vmsm.WriteSwitchLegacy(7), StatusOk);
    EXPECT_EQ(Sent(), "30 30 31 31 32 32 32 32"
                      " 07 32 32 32 30 30 31 30"
                      " 07 32 32 32 30 30 31 30");
}

// Switch 7 skipped (MSR set value 'P'): its place in the command is filled
// with a record that leaves it unchanged, so the command has the 56 record
// bytes its header announces and the end command is not swallowed.
TEST_F(CommandBytes, LegacySwitchCommandWithSwitch7Skipped)
{
    util.VersionNumber = 41050;
    // Switch 7 is left out of the loop; its filled record lands between switch 6's record and
    // switch 8's.
    util.MsrSetValue = 'P';
    vmsm.Density = 4; vmsm.Speed = 0; vmsm.LCharMode = 0;
    vmsm.CodePage = 0; vmsm.TimeOff = 0; vmsm.TimeSave = 0;
    vmsm.Service = 0; vmsm.BeepLowBat = 0; vmsm.BeepPaper = 0; vmsm.FontType = 0; vmsm.Sentinel = 0;
    for (int n : {1, 2, 3, 5, 6, 8})
        EXPECT_EQ(vmsm.WriteSwitchLegacy(n), StatusOk) << n;
    EXPECT_EQ(vmsm.WriteSerialLegacy(), StatusOk);
    EXPECT_EQ(vmsm.EndSettingLegacy(), StatusOk);
    EXPECT_EQ(Sent(), "08 5E 45 39 00 03"
                      " 01 32 32 30 30 31 30 30"
                      " 30 30 30 30 30 30 32 32"
                      " 03 32 32 32 32 32 32 32"
                      " 05 30 30 30 30 30 30 30"
                      " 30 30 30 30 30 30 30 30"
                      " 07 32 32 32 32 32 32 32"   // filled in for the skipped switch 7
                      " 08 30 30 30 30 30 30 32"
                      " 08 5E 45 0A 00 0B 31 31 35 32 30 30 30 31 38"
                      " 08 5E 45 01 00 02");
}

// The end command fills every record after the last one written with an all-32 record that keeps
// its number byte. After switch 1 that is six records, 48 bytes, before the six-byte end.
TEST_F(CommandBytes, LegacyEndFillsRecordsStillMissing)
{
    util.VersionNumber = 41050;
    EXPECT_EQ(vmsm.WriteSwitchLegacy(1), StatusOk);
    os.ClearCalls();
    // before is taken after ClearCalls, so the comparison holds whether or not clearing also drops
    // the written bytes.
    const std::size_t before = os.Written().size();
    EXPECT_EQ(vmsm.EndSettingLegacy(), StatusOk);
    EXPECT_EQ(Hex(os.Written().substr(before)), "02 32 32 32 32 32 32 32"
                                                " 03 32 32 32 32 32 32 32"
                                                " 05 32 32 32 32 32 32 32"
                                                " 06 32 32 32 32 32 32 32"
                                                " 07 32 32 32 32 32 32 32"
                                                " 08 32 32 32 32 32 32 32"
                                                " 08 5E 45 01 00 02");
    // Without a switch command open, end is just the end command.
    EXPECT_EQ(vmsm.EndSettingLegacy(), StatusOk);
    EXPECT_EQ(Hex(os.Written().substr(os.Written().size() - 6)), "08 5E 45 01 00 02");
    // 48 fill bytes plus two six-byte end commands: the second end sends nothing but the end
    // command.
    EXPECT_EQ(os.Written().size() - before, 48u + 6u + 6u);
}

// Each case is one write: the head 08 5E 45, a length, 0B, the rate's digits, then one digit each
// for parity, flow control and data bits. The length counts from 0B: for 1200 it is 1 + 4 + 3 = 8
// and for 19200 it is 9. A rate the family lacks goes out as 115200, giving 0A.
TEST_F(CommandBytes, LegacySerialSettings)
{
    struct Case {
        int baud, parity, flow, data;
        const char* sent;
    } cases[] = {
        {2400, 0, 1, 8, "08 5E 45 0A 00 0B 31 31 35 32 30 30 30 31 38"}, // 2400 is not a legacy rate
        {1200, 2, 0, 7, "08 5E 45 08 00 0B 31 32 30 30 32 30 37"},
        {19200, 1, 1, 8, "08 5E 45 09 00 0B 31 39 32 30 30 31 31 38"},
    };
    for (const auto& c : cases) {
        vmsm.Baudrate = c.baud; vmsm.Parity = c.parity; vmsm.Flowcontrol = c.flow; vmsm.Databit = c.data;
        const std::size_t before = os.Written().size();
        const int writesBefore = Writes();
        EXPECT_EQ(vmsm.WriteSerialLegacy(), StatusOk);
        EXPECT_EQ(Hex(os.Written().substr(before)), c.sent);
        EXPECT_EQ(Writes() - writesBefore, 1);
    }
}

// Each command is 08 4D 53, a length, 32 for a start or 33 for an end sentinel, the track digit,
// then the text. An empty start on track 1 goes out with no text (length 02), while an empty end
// on track 2 goes out as one 00 byte (length 03). The twelve-character start is cut to ten, so its
// length is 0C.
TEST_F(CommandBytes, Sentinels)
{
    vmsm.StartSentinel[0] = "";
    vmsm.EndSentinel[0] = "?";
    vmsm.StartSentinel[1] = "%";
    vmsm.EndSentinel[1] = "";
    vmsm.StartSentinel[2] = "ABCDEFGHIJKL"; // cut to 10
    vmsm.EndSentinel[2] = "END3";
    EXPECT_EQ(vmsm.WriteSentinels(1), StatusOk);
    EXPECT_EQ(vmsm.WriteSentinels(2), StatusOk);
    EXPECT_EQ(vmsm.WriteSentinels(3), StatusOk);
    EXPECT_EQ(Sent(), "08 4D 53 02 00 32 31"
                      " 08 4D 53 03 00 33 31 3F"
                      " 08 4D 53 03 00 32 32 25"
                      " 08 4D 53 03 00 33 32 00"
                      " 08 4D 53 0C 00 32 33 41 42 43 44 45 46 47 48 49 4A"
                      " 08 4D 53 06 00 33 33 45 4E 44 33");
    // Track 1 takes three writes and tracks 2 and 3 take four each.
    EXPECT_EQ(Writes(), 3 + 4 + 4);
    // Tracks 0, 4 and -1 are refused by both the write and the read without writing anything, so
    // the count stays at 11.
    for (int track : {0, 4, -1}) {
        EXPECT_EQ(vmsm.WriteSentinels(track), StatusMismatch);
        EXPECT_EQ(vmsm.ReadSentinels(track), StatusMismatch);
    }
    EXPECT_EQ(Writes(), 11);
    EXPECT_TRUE(Open());
}

TEST_F(CommandBytes, Bluetooth)
{
    // The command is one write: 1F 1F 70, encryption 1 as 31, connection mode 2 as 33, the PIN's
    // digits and 0D, then the name and 0D.
    vmsm.BtEncryption = 1;
    vmsm.BtConnMode = 2;
    vmsm.BtPinCode = "6193";
    vmsm.BtDeviceName = "ZMP-T7";
    EXPECT_EQ(vmsm.WriteBluetooth(), StatusOk);
    EXPECT_EQ(Sent(), "1F 1F 70 31 33 36 31 39 33 0D 5A 4D 50 2D 54 37 0D");
    // More than the printer's 100 bytes: refused, nothing sent, link open.
    vmsm.BtDeviceName = std::string(90, 'N');
    EXPECT_EQ(vmsm.WriteBluetooth(), StatusMismatch);
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(Open());
}

// The desktop factory block, command by command, three zero bytes, then the
// acknowledgement 37 20 00.
TEST_F(CommandBytes, FactoryDefaultDesktop)
{
    // The acknowledgement comes at 400 ms, after the 10 ms block write and the 300 ms wait, so it
    // is found by one of the reads that follow.
    os.Deliver(400, Bytes("37 20 00"));
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    // The whole factory block, sentinel and Bluetooth commands included, goes out in a single
    // write of 260 bytes.
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Sent(), "1D 28 45 03 00 01 49 4E"
                      " 1D 28 45 0B 00 03 01 30 30 30 30 30 31 30 30"
                      " 1D 28 45 0B 00 03 02 30 30 30 30 30 30 30 30"
                      " 1D 28 45 0B 00 03 03 32 32 32 32 30 30 30 31"
                      " 1D 28 45 0B 00 03 05 30 30 30 30 31 31 31 31"
                      " 1D 28 45 0B 00 03 06 30 30 30 30 31 30 31 30"
                      " 1D 28 45 0B 00 03 07 31 30 30 30 30 30 30 30"
                      " 1D 28 45 0B 00 03 08 30 30 30 30 30 30 30 30"
                      " 1D 28 45 08 00 0B 01 31 31 35 32 30 30"
                      " 1D 28 45 03 00 0B 02 30"
                      " 1D 28 45 03 00 0B 03 30"
                      " 1D 28 45 03 00 0B 04 38"
                      " 1D 28 45 04 00 20 00 A4 00"
                      " 1D 28 45 04 00 02 4F 55 54"
                      " 08 4D 53 08 00 32 31 53 54 41 52 54 31"
                      " 08 4D 53 06 00 33 31 45 4E 44 31"
                      " 08 4D 53 08 00 32 32 53 54 41 52 54 32"
                      " 08 4D 53 06 00 33 32 45 4E 44 32"
                      " 08 4D 53 08 00 32 33 53 54 41 52 54 33"
                      " 08 4D 53 06 00 33 33 45 4E 44 33"
                      " 1F 1F 70 31 32 36 31 39 33 0D 5A 4D 50 2D 54 37 0D"
                      " 00 00 00");
    EXPECT_EQ(os.Written().size(), 260u);
    EXPECT_TRUE(Open());
}

TEST_F(CommandBytes, FactoryDefaultWithoutAcknowledgement)
{
    // With nothing delivered, the reads go on until 5000 ms have passed after the wait; the call
    // then returns StatusNoReply and closes the link. The bounds below allow up to 30 ms beyond
    // that limit.
    EXPECT_EQ(vmsm.FactoryDefault(), StatusNoReply);
    EXPECT_FALSE(Open());
    // The block (10 ms), the 300 ms wait, then reads 10 ms apart (each 10 ms
    // in the trace point) until 5000 ms have passed.
    EXPECT_GE(clock.NowMs(), 10u + 300u + 5000u);
    EXPECT_LT(clock.NowMs(), 10u + 300u + 5000u + 30u);
}

TEST_F(CommandBytes, EveryOperationNeedsAnOpenLink)
{
    // With the link closed, every operation, identification steps included, returns
    // StatusNotConnected without touching the OS fake, so no call is logged.
    util.link.Close();
    os.ClearCalls();
    util.VersionNumber = 160902;
    const std::function<int()> ops[] = {
        [&] { return util.CheckPrinter(0); }, [&] { return util.CheckPrinter(1); },
        [&] { return util.CheckPrinter(2); }, [&] { return util.CheckPrinter(3); },
        [&] { return util.CheckPrinter(4); }, [&] { return vmsm.ReadSwitch(1); },
        [&] { return vmsm.ReadSerialItem(1); }, [&] { return vmsm.ReadTearOff(); },
        [&] { return vmsm.QueryBle(); }, [&] { return vmsm.ReadSwitchLegacy(1); },
        [&] { return vmsm.ReadSerialItemLegacy(1); }, [&] { return vmsm.QueryBluetooth('c'); },
        [&] { return vmsm.ReadSentinels(1); }, [&] { return vmsm.BeginSetting(); },
        [&] { return vmsm.WriteSwitch(1); }, [&] { return vmsm.WriteSerialItem(1); },
        [&] { return vmsm.WriteTearOff(); }, [&] { return vmsm.EndSetting(); },
        [&] { return vmsm.BeginSettingLegacy(); }, [&] { return vmsm.WriteSwitchLegacy(1); },
        [&] { return vmsm.WriteSerialLegacy(); }, [&] { return vmsm.EndSettingLegacy(); },
        [&] { return vmsm.WriteSentinels(1); }, [&] { return vmsm.WriteBluetooth(); },
        [&] { return vmsm.FactoryDefault(); }, [&] { return vmsm.WriteBleSwitch(); },
    };
    for (const auto& op : ops)
        EXPECT_EQ(op(), StatusNotConnected);
    EXPECT_TRUE(os.Calls().empty()) << os.CallText();
    // A default-constructed CCommonVmsm, bound to no util, also reports StatusNotConnected.
    CCommonVmsm unbound;
    EXPECT_EQ(unbound.ReadSwitch(1), StatusNotConnected);
}

TEST_F(CommandBytes, AWriteThatDoesNotGoOutClosesTheLink)
{
    // A write that fails gives StatusWriteFailed and closes the link, whether it is a setting
    // write, an identification step or a read. The link is reconnected before each call, so the
    // failure comes from the write alone.
    os.failing.insert("write");
    EXPECT_EQ(vmsm.WriteSwitch(1), StatusWriteFailed);
    EXPECT_FALSE(Open());
    ASSERT_EQ(util.link.Connect(), 1);
    EXPECT_EQ(util.CheckPrinter(IdStepModel), StatusWriteFailed);
    EXPECT_FALSE(Open());
    ASSERT_EQ(util.link.Connect(), 1);
    EXPECT_EQ(vmsm.ReadSwitch(1), StatusWriteFailed);
    EXPECT_FALSE(Open());
}

// ---------------------------------------------------------------- handheld

TEST_F(HandheldCommandBytes, Switch51AndNoSwitch116)
{
    // The handheld table takes switch 0x51, which the desktop refuses, and refuses 116; only the
    // 0x51 command is written.
    EXPECT_EQ(vmsm.WriteSwitch(0x51), StatusOk);
    EXPECT_EQ(vmsm.WriteSwitch(116), StatusMismatch);
    EXPECT_EQ(Sent(), "1D 28 45 0B 00 03 51 32 32 32 32 32 32 32 32");
}

// BLE support goes into the last two characters of switch 0x50 in binary: 0 gives 00, 1 gives 01
// and 2 gives 10.
TEST_F(HandheldCommandBytes, BleSwitch)
{
    struct Case {
        int support;
        const char* sent;
    } cases[] = {
        {0, "1D 28 45 0B 00 03 50 30 30 30 30 30 30 30 30"},
        {1, "1D 28 45 0B 00 03 50 30 30 30 30 30 30 30 31"},
        {2, "1D 28 45 0B 00 03 50 30 30 30 30 30 30 31 30"},
    };
    util.VersionNumber = 101000;
    for (const auto& c : cases) {
        vmsm.BleSupport = c.support;
        const std::size_t before = os.Written().size();
        const std::uint64_t start = clock.NowMs();
        EXPECT_EQ(vmsm.WriteBleSwitch(), StatusOk);
        EXPECT_EQ(Hex(os.Written().substr(before)), c.sent);
        EXPECT_EQ(clock.NowMs() - start, 20u); // no pause between head and value
    }
    // 101000 is accepted and 100999 is refused, and the refusal leaves the link open.
    util.VersionNumber = 100999;
    EXPECT_EQ(vmsm.WriteBleSwitch(), StatusMismatch);
    EXPECT_TRUE(Open());
}

TEST_F(HandheldCommandBytes, FactoryBlockForTheT5)
{
    // The handheld fixture's model code is the T5.
    ASSERT_EQ(util.ModelCode, ModelT5);
    os.Deliver(400, Bytes("37 20 00"));
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    // The handheld block differs from the desktop's in switches 1 and 7 and in the name, and it
    // has no tear-off command and no trailing zero bytes.
    EXPECT_EQ(Sent(), "1D 28 45 03 00 01 49 4E"
                      " 1D 28 45 0B 00 03 01 30 30 30 30 31 31 30 30"
                      " 1D 28 45 0B 00 03 02 30 30 30 30 30 30 30 30"
                      " 1D 28 45 0B 00 03 03 32 32 32 32 30 30 30 31"
                      " 1D 28 45 0B 00 03 05 30 30 30 30 31 31 31 31"
                      " 1D 28 45 0B 00 03 06 30 30 30 30 31 30 31 30"
                      " 1D 28 45 0B 00 03 07 30 31 31 30 30 30 30 30"
                      " 1D 28 45 0B 00 03 08 30 30 30 30 30 30 30 30"
                      " 1D 28 45 08 00 0B 01 31 31 35 32 30 30"
                      " 1D 28 45 03 00 0B 02 30"
                      " 1D 28 45 03 00 0B 03 30"
                      " 1D 28 45 03 00 0B 04 38"
                      " 1D 28 45 04 00 02 4F 55 54"
                      " 08 4D 53 08 00 32 31 53 54 41 52 54 31"
                      " 08 4D 53 06 00 33 31 45 4E 44 31"
                      " 08 4D 53 08 00 32 32 53 54 41 52 54 32"
                      " 08 4D 53 06 00 33 32 45 4E 44 32"
                      " 08 4D 53 08 00 32 33 53 54 41 52 54 33"
                      " 08 4D 53 06 00 33 33 45 4E 44 33"
                      " 1F 1F 70 31 32 36 31 39 33 0D 5A 4D 50 2D 54 35 0D");
    // 248 is the desktop's 260 less the nine-byte tear-off command and the three zero bytes.
    EXPECT_EQ(os.Written().size(), 248u);
}

// The model step always comes first and finds the ZMP-T7: the same block
// goes out to it.
TEST_F(HandheldCommandBytes, TheSameFactoryBlockForTheT7TheModelStepFinds)
{
    // The model code is set to the T7, yet the block stays the handheld one of 248 bytes.
    util.ModelCode = ModelT7;
    os.Deliver(400, Bytes("37 20 00"));
    EXPECT_EQ(vmsm.FactoryDefault(), StatusOk);
    EXPECT_EQ(os.Written().size(), 248u);
    // The 23 characters are the first eight bytes in hex: 8 × 2 digits and 7 spaces.
    EXPECT_EQ(Sent().substr(0, 23), "1D 28 45 03 00 01 49 4E");
}
