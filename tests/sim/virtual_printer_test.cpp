// The virtual printer against concrete command and reply bytes, written by
// hand from the command descriptions.

#include "fakes/recording_seam.h"
#include "sim/virtual_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaly::sim {
namespace {

using test::Bytes;
using test::Hex;

// The clock starts at 1000 ms, so due times in the fault tests read as 1000 plus the delay, for
// example 1250 and 1040.
class PrinterTest : public ::testing::Test {
protected:
    // Sends the bytes and returns, in hex, everything due at once.
    std::string Send(const std::string& hex)
    {
        printer.Receive(Bytes(hex));
        // Transmit(SIZE_MAX) takes every reply byte that is due at the current virtual time. A
        // reply held back by a fault stays queued, so Send returns "" for it and a later Transmit
        // picks it up.
        return Hex(printer.Transmit(SIZE_MAX));
    }
    std::string Ascii(const std::string& text) { return Hex(text); }

    VirtualClock clock{1000};
    VirtualPrinter printer{clock};
};

// ---- Identification ------------------------------------------------------

TEST_F(PrinterTest, IdentificationRepliesCarryHeaderTextAndNul)
{
    // Each identification reply is the stored text followed by one NUL. The third command byte
    // chooses the text: 43 is the model, 42 the text that Presets checks as the manufacturer, 41
    // the firmware and 45 the font.
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D 50 2D 54 37 00"); // "_ZMP-T7"
    EXPECT_EQ(Send("1D 49 42"), "5F 51 55 4F 52 56 45 4C 00"); // "_QUORVEL"
    printer.SetFirmwareText("_VER V1.23");
    EXPECT_EQ(Send("1D 49 41"), "5F 56 45 52 20 56 31 2E 32 33 00");
    printer.SetFontName("_KSC");
    EXPECT_EQ(Send("1D 49 45"), "5F 4B 53 43 00");
    printer.SetMsrSetValue(0x50);
    EXPECT_EQ(Send("1B 4D 49"), "37 80 50 00");
}

TEST_F(PrinterTest, SeveralCommandsInOneWriteAreAnsweredInOrder)
{
    printer.SetMsrSetValue('5');
    // The two replies are joined in command order. Each reply's own NUL is the only thing between
    // them.
    EXPECT_EQ(Send("1B 4D 49 1D 49 42"), "37 80 35 00 5F 51 55 4F 52 56 45 4C 00");
}

// ---- Memory switches, standard family ----------------------------------------

TEST_F(PrinterTest, SwitchReadAnswersElevenBytes)
{
    ASSERT_TRUE(printer.SetSwitchValue(1, "00010101"));
    // Length 02 00 is little-endian and counts the function byte 04 and the switch number. The
    // reply is 37 21, the eight switch characters as ASCII digits and a NUL: 11 bytes in all.
    EXPECT_EQ(Send("1D 28 45 02 00 04 01"), "37 21 30 30 30 31 30 31 30 31 00");
    // The BLE capability switch 'P' and switch 0x51 answer the same way.
    ASSERT_TRUE(printer.SetSwitchValue(0x50, "00000010"));
    EXPECT_EQ(Send("1D 28 45 02 00 04 50"), "37 21 30 30 30 30 30 30 31 30 00");
    // Switch 0x51 was never set but is answered with zeros, so it exists with an all-zero default.
    EXPECT_EQ(Send("1D 28 45 02 00 04 51"), "37 21 30 30 30 30 30 30 30 30 00");
    ASSERT_TRUE(printer.SetSwitchValue(116, "00000001"));
    EXPECT_EQ(Send("1D 28 45 02 00 04 74"), "37 21 30 30 30 30 30 30 30 31 00");
}

TEST_F(PrinterTest, SwitchThePrinterDoesNotHaveGetsNoReply)
{
    // A read of switch 4, which does not exist, is logged but gets no reply. Its seven bytes are
    // still consumed, so the identification command after it is parsed from its first byte.
    EXPECT_EQ(Send("1D 28 45 02 00 04 04"), "");
    EXPECT_TRUE(printer.Log().Contains("Read memory switch"));
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D 50 2D 54 37 00"); // still in step
}

TEST_F(PrinterTest, SwitchWriteInSettingModeSetsOnesAndZerosAndKeepsTwos)
{
    // This is the begin-setting-mode command. Its acknowledgement, 37 20 00, is the only reply a
    // setting session gives. The factory value of switch 1 is 00000100.
    EXPECT_EQ(Send("1D 28 45 03 00 01 49 4E"), "37 20 00");
    EXPECT_TRUE(printer.InSettingMode());
    ASSERT_EQ(printer.SwitchValue(1), "00000100");
    // Density 5, speed 1: 01 '2' '2' '2' '1' '0' '1' '0' '1'
    EXPECT_EQ(Send("1D 28 45 0B 00 03 01 32 32 32 31 30 31 30 31"), "");
    // Starting from 00000100, the digits 2 2 2 1 0 1 0 1 keep the first three characters and set
    // the last five, giving 000 then 10101, that is 00010101. The write itself is not answered.
    EXPECT_EQ(printer.SwitchValue(1), "00010101");
    EXPECT_EQ(Send("1D 28 45 02 00 04 01"), "37 21 30 30 30 31 30 31 30 31 00");
    // Function 02 with the text that follows ends setting mode. No reply comes back.
    EXPECT_EQ(Send("1D 28 45 04 00 02 4F 55 54"), "");
    EXPECT_FALSE(printer.InSettingMode());
}

TEST_F(PrinterTest, SwitchWriteMayArriveAsTwoWritesHalfASecondApart)
{
    Send("1D 28 45 03 00 01 49 4E");
    printer.Transmit(SIZE_MAX);
    // The head announces 0B 00 but nine bytes follow the function byte.
    EXPECT_EQ(Send("1D 28 45 0B 00 03"), "");
    clock.AdvanceMs(500);
    // The printer takes the 9 bytes it needs after the function byte and ignores the announced 11.
    // The 500 ms gap does not drop the waiting head, so the stale-input limit is at least 500 ms.
    EXPECT_EQ(Send("02 31 30 30 30 31 31 32 32"), "");
    EXPECT_EQ(printer.SwitchValue(2), "10001100");
    // The next command is read from the right place.
    EXPECT_EQ(Send("1D 28 45 02 00 04 02"), "37 21 31 30 30 30 31 31 30 30 00");
}

TEST_F(PrinterTest, SwitchWriteOutsideSettingModeOrWithBadCharactersChangesNothing)
{
    // Setting mode is not on yet, so this write is parsed but ignored.
    Send("1D 28 45 0B 00 03 01 31 31 31 31 31 31 31 31");
    EXPECT_EQ(printer.SwitchValue(1), "00000100");
    Send("1D 28 45 03 00 01 49 4E");
    // One bad character makes the printer refuse the whole record, not just that digit; switch 1
    // keeps its value.
    Send("1D 28 45 0B 00 03 01 31 31 33 31 31 31 31 31"); // '3' is not a switch character
    EXPECT_EQ(printer.SwitchValue(1), "00000100");
    Send("1D 28 45 03 00 01 49 58"); // "IX" is not the begin command
    EXPECT_TRUE(printer.Log().Contains("Malformed begin setting mode"));
}

// ---- Serial items, tear-off, sentinels, Bluetooth ---------------------------

TEST_F(PrinterTest, SerialItemsReadAndWrite)
{
    // The reply is 37 33, the item number as an ASCII digit, the 1F separator, the value text and
    // a NUL. The factory values here are 115200 for item 1 and 8 for item 4.
    EXPECT_EQ(Send("1D 28 45 02 00 0C 01"), "37 33 31 1F 31 31 35 32 30 30 00"); // 115200
    EXPECT_EQ(Send("1D 28 45 02 00 0C 04"), "37 33 34 1F 38 00");                // 8
    Send("1D 28 45 03 00 01 49 4E");
    printer.Transmit(SIZE_MAX);
    // Head and value as two writes.
    Send("1D 28 45 06 00 0B 01");
    Send("39 36 30 30");
    EXPECT_EQ(Send("1D 28 45 02 00 0C 01"), "37 33 31 1F 39 36 30 30 00");
    Send("1D 28 45 03 00 0B 02 32");
    EXPECT_EQ(printer.SerialItem(2), "2");
    // Item 5 does not exist: the read is consumed but not answered.
    EXPECT_EQ(Send("1D 28 45 02 00 0C 05"), ""); // no item 5
}

TEST_F(PrinterTest, TearOffPositionReplyEndsWithNul)
{
    // After 37 35 30 1F comes the 16-bit position, low byte first, so A4 00 is 164. A NUL follows
    // it.
    EXPECT_EQ(Send("1D 28 45 02 00 21 00"), "37 35 30 1F A4 00 00"); // 164
    Send("1D 28 45 03 00 01 49 4E");
    printer.Transmit(SIZE_MAX);
    // Function 20, a 00 byte, then 2C 01, which is 0x012C, that is 300.
    Send("1D 28 45 04 00 20 00 2C 01");
    EXPECT_EQ(printer.TearOff(), 300);
    EXPECT_EQ(Send("1D 28 45 02 00 21 00"), "37 35 30 1F 2C 01 00");
}

TEST_F(PrinterTest, SentinelsReadAndWrite)
{
    printer.SetSentinels(1, {"A", "B"});
    // After 08 4D 53 and the length, the byte '4' reads a track's sentinels, '2' writes the start
    // text and '3' the end text. The next byte is the track digit. The reply is 37 81, the track,
    // the start text, 1F, the end text and a NUL.
    EXPECT_EQ(Send("08 4D 53 02 00 34 31"), "37 81 31 41 1F 42 00");
    // Start text "%" for track 2, and an empty end text sent as one NUL.
    EXPECT_EQ(Send("08 4D 53 03 00 32 32 25"), "");
    // When the only byte after the track is a NUL, the end text is stored as empty.
    EXPECT_EQ(Send("08 4D 53 03 00 33 32 00"), "");
    EXPECT_EQ(printer.SentinelsOf(2), (Sentinels{"%", ""}));
    // With an empty end text, the NUL comes straight after the 1F separator.
    EXPECT_EQ(Send("08 4D 53 02 00 34 32"), "37 81 32 25 1F 00");
    // An empty start text: the head alone.
    Send("08 4D 53 02 00 32 33");
    EXPECT_EQ(printer.SentinelsOf(3).start, "");
    // Track 4 does not exist.
    EXPECT_EQ(Send("08 4D 53 02 00 34 34"), "");
}

TEST_F(PrinterTest, BluetoothItemsQueryAndWrite)
{
    // A query is 1F 1F 69 and the item letter. The reply is 37 42, the same letter, its value and
    // a NUL.
    EXPECT_EQ(Send("1F 1F 69 63"), "37 42 63 32 00"); // connection mode '2'
    // After 1F 1F 70, the first byte becomes item 's' and the second item 'c', as the queries
    // below show. Then come the PIN and the name, each ended by 0D: 1234 goes to 'k' and PRN to
    // 'd'.
    Send("1F 1F 70 30 31 31 32 33 34 0D 50 52 4E 0D"); // e '0', m '1', PIN 1234, name PRN
    EXPECT_EQ(Send("1F 1F 69 73"), "37 42 73 30 00");
    EXPECT_EQ(Send("1F 1F 69 63"), "37 42 63 31 00");
    EXPECT_EQ(Send("1F 1F 69 6B"), "37 42 6B 31 32 33 34 00");
    EXPECT_EQ(Send("1F 1F 69 64"), "37 42 64 50 52 4E 00");
    // An item letter the printer lacks gets no reply.
    EXPECT_EQ(Send("1F 1F 69 78"), ""); // no item 'x'
}

TEST_F(PrinterTest, BluetoothWriteWithoutItsEndIsSkippedAfterAHundredBytes)
{
    std::string hex = "1F 1F 70 30 31";
    for (int i = 0; i < 120; ++i)
        hex += " 41";
    Send(hex);
    // None of the 120 bytes ends the write with 0D. The printer abandons it after 100 bytes, so
    // nothing of it is applied and the PIN keeps its factory value. The identification command
    // after it is still answered.
    EXPECT_EQ(printer.BluetoothItem('k'), "6193");
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D 50 2D 54 37 00");
}

TEST_F(PrinterTest, FactoryBlockRestoresTheFactoryStateAndAcknowledgesOnce)
{
    printer.SetSwitchValue(1, "11111111");
    printer.SetSwitchValue(3, "11110000");
    printer.SetTearOff(7);
    printer.SetSentinels(2, {"X", "Y"});
    printer.SetBluetoothItem('d', "OLD");
    // The block is one session: begin, seven switch writes, four serial items, tear-off and end.
    // Then come three sentinel pairs, one Bluetooth write and three NULs.
    const std::string block =
        "1D 28 45 03 00 01 49 4E "
        "1D 28 45 0B 00 03 01 30 30 30 30 30 31 30 30 "
        "1D 28 45 0B 00 03 02 30 30 30 30 30 30 30 30 "
        "1D 28 45 0B 00 03 03 32 32 32 32 30 30 30 31 "
        "1D 28 45 0B 00 03 05 30 30 30 30 31 31 31 31 "
        "1D 28 45 0B 00 03 06 30 30 30 30 31 30 31 30 "
        "1D 28 45 0B 00 03 07 31 30 30 30 30 30 30 30 "
        "1D 28 45 0B 00 03 08 30 30 30 30 30 30 30 30 "
        "1D 28 45 08 00 0B 01 31 31 35 32 30 30 "
        "1D 28 45 03 00 0B 02 30 "
        "1D 28 45 03 00 0B 03 30 "
        "1D 28 45 03 00 0B 04 38 "
        "1D 28 45 04 00 20 00 A4 00 "
        "1D 28 45 04 00 02 4F 55 54 "
        "08 4D 53 08 00 32 31 53 54 41 52 54 31 08 4D 53 06 00 33 31 45 4E 44 31 "
        "08 4D 53 08 00 32 32 53 54 41 52 54 32 08 4D 53 06 00 33 32 45 4E 44 32 "
        "08 4D 53 08 00 32 33 53 54 41 52 54 33 08 4D 53 06 00 33 33 45 4E 44 33 "
        "1F 1F 70 31 32 36 31 39 33 0D 5A 4D 50 2D 54 37 0D "
        "00 00 00";
    // Of all the commands in the block, only the begin-setting-mode one produces output.
    EXPECT_EQ(Send(block), "37 20 00");
    EXPECT_EQ(printer.SwitchValue(1), "00000100");
    // Switch 3 was 11110000. The digits 2 2 2 2 0 0 0 1 keep the first four characters and set the
    // last four, giving 11110001.
    EXPECT_EQ(printer.SwitchValue(3), "11110001"); // '2' kept D1..D4
    EXPECT_EQ(printer.SwitchValue(7), "10000000");
    EXPECT_EQ(printer.SerialItem(1), "115200");
    EXPECT_EQ(printer.SerialItem(4), "8");
    EXPECT_EQ(printer.TearOff(), 164);
    EXPECT_EQ(printer.SentinelsOf(2), (Sentinels{"START2", "END2"}));
    EXPECT_EQ(printer.BluetoothItem('d'), "ZMP-T7");
    EXPECT_EQ(printer.BluetoothItem('k'), "6193");
    EXPECT_EQ(printer.BluetoothItem('s'), "1");
    EXPECT_EQ(printer.BluetoothItem('c'), "2");
    EXPECT_FALSE(printer.InSettingMode());
}

// ---- Legacy family ----------------------------------------------------------

TEST_F(PrinterTest, LegacyReadsAndSettingMode)
{
    printer.SetSwitchValue(2, "10001100");
    // The legacy prefix 08 5E 45 uses the same length, function and switch layout as 1D 28 45, and
    // gets the same replies.
    EXPECT_EQ(Send("08 5E 45 02 00 04 02"), "37 21 31 30 30 30 31 31 30 30 00");
    EXPECT_EQ(Send("08 5E 45 02 00 0C 03"), "37 33 33 1F 30 00");
    // In the legacy family, function 01 with no data begins setting mode and function 02 ends it.
    EXPECT_EQ(Send("08 5E 45 01 00 01"), "37 20 00");
    EXPECT_TRUE(printer.InSettingMode());
    EXPECT_EQ(Send("08 5E 45 01 00 02"), "");
    EXPECT_FALSE(printer.InSettingMode());
}

TEST_F(PrinterTest, LegacyMultiRecordSwitchWriteTakesSevenRecords)
{
    Send("08 5E 45 01 00 01");
    printer.Transmit(SIZE_MAX);
    printer.SetSwitchValue(6, "11111111");
    // Length 39 00 is 57: the function byte plus seven records of 8 bytes each.
    Send("08 5E 45 39 00 03");
    Send("01 32 32 31 30 31 30 31");             // switch 1: D2..D8
    Send("31 30 30 30 31 31 32 32");             // switch 2: first byte is D1 '1'
    Send("03 32 32 32 32 32 32 32");             // switch 3 unchanged
    Send("05 30 31 31 31 31 30 30");             // switch 5
    Send("30 30 30 30 30 30 30 31");             // switch 6: D1 '0'
    Send("07 32 32 32 30 30 31 30");             // switch 7, lower nibble
    Send("08 32 32 31 30 31 31 32");             // switch 8
    // Records that start with a switch number set positions 1..7 of the text and keep position 0.
    // For example, switch 1 goes from 00000100 with 2 2 1 0 1 0 1 to 00010101. The records for
    // switches 2 and 6 start with a digit character instead, which sets position 0. So switch 6
    // goes from 11111111 to 0 then 0000001, that is 00000001.
    EXPECT_EQ(printer.SwitchValue(1), "00010101");
    EXPECT_EQ(printer.SwitchValue(2), "10001100");
    EXPECT_EQ(printer.SwitchValue(3), "00000001");
    EXPECT_EQ(printer.SwitchValue(5), "00111100");
    EXPECT_EQ(printer.SwitchValue(6), "00000001");
    EXPECT_EQ(printer.SwitchValue(7), "10000010");
    EXPECT_EQ(printer.SwitchValue(8), "00010110");
    // After seven records the command is over: a record-like write is not
    // taken as an eighth record.
    Send("01 31 31 31 31 31 31 31");
    // After seven records the command is over. A write shaped like a record is no longer taken as
    // one, and switch 1 keeps its value.
    EXPECT_EQ(printer.SwitchValue(1), "00010101");
}

TEST_F(PrinterTest, LegacySwitchWriteShortOfARecordEndsAtTheNextCommand)
{
    Send("08 5E 45 01 00 01");
    printer.Transmit(SIZE_MAX);
    Send("08 5E 45 39 00 03");
    for (const char* record : {"01 32 32 32 32 32 32 31", "02 32 32 32 32 32 32 31", "03 32 32 32 32 32 32 32",
                               "05 32 32 32 32 32 32 31", "06 32 32 32 32 32 32 31", "08 32 32 32 32 32 32 31"})
        Send(record); // switch 7 skipped
    // Then the serial write: 9600, parity 0, flow 1, data bits 8.
    Send("08 5E 45 08 00 0B 39 36 30 30 30 31 38");
    Send("08 5E 45 01 00 02");
    // The record starting 08 set switch 8 even though switch 7's record never came. From all
    // zeros, 2 2 2 2 2 2 1 gives 00000001.
    EXPECT_EQ(printer.SwitchValue(8), "00000001");
    EXPECT_EQ(printer.SwitchValue(7), "10000000"); // untouched
    EXPECT_EQ(printer.SerialItem(1), "9600");
    EXPECT_EQ(printer.SerialItem(2), "0");
    EXPECT_EQ(printer.SerialItem(3), "1");
    EXPECT_EQ(printer.SerialItem(4), "8");
    EXPECT_FALSE(printer.InSettingMode());
    EXPECT_TRUE(printer.Log().Contains("Legacy switch write ended"));
}

// ---- NV images by key code ---------------------------------------------------

// A 9 x 2 image "AB": rows FF 80 and AA 00, p = 4 + 11 = 15.
constexpr const char* kDefineAB = "1D 28 4C 0F 00 30 43 30 41 42 01 09 00 02 00 31 FF 80 AA 00";
// This lists the stored key codes. The parser must also consume these bytes when they are embedded
// in the byte-by-byte script below.
constexpr const char* kList = "1D 28 4C 04 00 30 40 4B 43";

TEST_F(PrinterTest, KeyCodeListOfAnEmptyPrinter)
{
    // With no images stored, the list is just 37 72 40 and a NUL.
    EXPECT_EQ(Send(kList), "37 72 40 00");
}

TEST_F(PrinterTest, DefineStoresTheRasterAndTheListNamesIt)
{
    // A definition is not answered. After 30 43 30 come the key code, 01, the width and the height
    // (each 16-bit, low byte first), 31 and then the raster.
    EXPECT_EQ(Send(kDefineAB), "");
    const NvImage* image = printer.ImageByKeyCode("AB");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 9);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(Hex(image->data), "FF 80 AA 00");
    EXPECT_TRUE(image->Dot(8, 0));
    EXPECT_FALSE(image->Dot(1, 1));
    Send("1D 28 4C 0D 00 30 43 30 43 44 01 08 00 02 00 31 01 02"); // "CD", 8 x 2
    // The key codes are listed in the order they were defined, run together with no separator.
    EXPECT_EQ(Send(kList), "37 72 40 41 42 43 44 00");
}

TEST_F(PrinterTest, KeyCodeListInTwoBlocksWaitsForAck)
{
    printer.SetKeyCodesPerBlock(2);
    for (const char* code : {"41 42", "43 44", "45 46"})
        Send(std::string("1D 28 4C 0C 00 30 43 30 ") + code + " 01 08 00 01 00 31 FF");
    // With two codes per block, the first block's third byte is 41, meaning more blocks follow.
    // The last block has 40.
    EXPECT_EQ(Send(kList), "37 72 41 41 42 43 44 00");
    clock.AdvanceMs(1000);
    // A second later nothing has been sent: the next block waits for the host's ACK (06), not for
    // time to pass.
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), ""); // nothing until ACK
    EXPECT_EQ(Send("06"), "37 72 40 45 46 00");
    EXPECT_EQ(Send("06"), ""); // the host's ACK of the last block
    // CAN after the first block ends the listing.
    EXPECT_EQ(Send(kList), "37 72 41 41 42 43 44 00");
    // A CAN (18) after a block ends the listing. The ACK after it then gets no further block.
    EXPECT_EQ(Send("18"), "");
    EXPECT_EQ(Send("06"), "");
}

TEST_F(PrinterTest, DeleteOneDeleteAllAndPrint)
{
    Send(kDefineAB);
    Send("1D 28 4C 0C 00 30 43 30 43 44 01 08 00 01 00 31 FF");
    // Function 45 prints by key code. The two bytes after the code are kept in the print record,
    // as the last test shows.
    Send("1D 28 4C 06 00 30 45 41 42 01 01");
    Send("1D 28 4C 06 00 30 45 5A 5A 01 01"); // "ZZ" is not stored
    ASSERT_EQ(printer.Printed().size(), 2u);
    EXPECT_EQ(printer.Printed()[0].keyCode, "AB");
    EXPECT_TRUE(printer.Printed()[0].found);
    // Printing a code that is not stored still adds a record, with found false.
    EXPECT_FALSE(printer.Printed()[1].found);
    Send("1D 28 4C 04 00 30 42 41 42");
    EXPECT_EQ(printer.KeyCodes(), std::vector<std::string>{"CD"});
    // Function 41 with its three check bytes deletes every key-code image; function 42 at 704
    // deletes a single code.
    Send("1D 28 4C 05 00 30 41 43 4C 52");
    EXPECT_TRUE(printer.KeyCodes().empty());
}

TEST_F(PrinterTest, DefineWithWrongDataLengthIsRefusedAndTheStreamStaysInStep)
{
    // 9 x 2 needs 4 data bytes; p = 14 carries 3.
    Send("1D 28 4C 0E 00 30 43 30 41 42 01 09 00 02 00 31 FF 80 AA");
    EXPECT_EQ(printer.ImageByKeyCode("AB"), nullptr);
    // The printer skips exactly the 14 announced bytes, so the command after the refused
    // definition is read in step.
    EXPECT_EQ(Send("1D 49 42"), "5F 51 55 4F 52 56 45 4C 00");
}

TEST_F(PrinterTest, DefineBeyondTheNvAreaIsRefused)
{
    // 832 x 630 = 65520 bytes each; five of them exceed 262144.
    NvImage big{832, 630, std::string(65520, '\x55')};
    for (const char* code : {"A1", "A2", "A3", "A4"})
        printer.DefineKeyCodeImage(code, big);
    // FB FF is 65531, that is 11 header bytes plus 65520 data. The width 40 03 is 832 and the
    // height 76 02 is 630. The four images already stored take 262080 bytes, and adding this one
    // would make 327600.
    std::string define = Bytes("1D 28 4C FB FF 30 43 30 41 35 01 40 03 76 02 31") + std::string(65520, '\x55');
    printer.Receive(define);
    EXPECT_EQ(printer.ImageByKeyCode("A5"), nullptr);
    EXPECT_EQ(printer.KeyCodes().size(), 4u);
}

// ---- Numbered NV images -------------------------------------------------------

TEST_F(PrinterTest, NumberedDefinePrintAndDeleteAll)
{
    // Two images: 8 x 1 (F0) and 16 x 1 (0F 0F); 15 bytes follow 43 n, p = 17.
    Send("08 5E 37 11 00 00 00 43 02 01 08 00 01 00 31 F0 01 10 00 01 00 31 0F 0F");
    ASSERT_EQ(printer.NumberedImages().size(), 2u);
    EXPECT_EQ(printer.NumberedImages()[1].width, 16);
    EXPECT_EQ(Hex(printer.NumberedImages()[1].data), "0F 0F");
    // Function 45 takes the image number, then two more bytes. Image 5 does not exist, and the
    // test at 745 expects that print to be recorded as not found.
    Send("08 5E 4C 04 00 45 01 01 01");
    Send("08 5E 4C 04 00 45 05 01 01");
    ASSERT_EQ(printer.Printed().size(), 2u);
    EXPECT_TRUE(printer.Printed()[0].numbered);
    EXPECT_EQ(printer.Printed()[0].number, 1);
    EXPECT_TRUE(printer.Printed()[0].found);
    EXPECT_FALSE(printer.Printed()[1].found);
    // Function 41 deletes every numbered image.
    Send("08 5E 4C 01 00 41");
    EXPECT_TRUE(printer.NumberedImages().empty());
}

TEST_F(PrinterTest, NumberedDefineWhoseImagesDoNotFillTheLengthIsRefused)
{
    // Announces one image but 2 bytes are left over.
    Send("08 5E 37 0B 00 00 00 43 01 01 08 00 01 00 31 F0 AA BB");
    EXPECT_TRUE(printer.NumberedImages().empty());
    EXPECT_EQ(Send("1B 4D 49"), "37 80 39 00");
}

// ---- Firmware, unknown bytes, incremental parsing ------------------------------

TEST_F(PrinterTest, FirmwareModeKeepsEveryByteAndAnswersNothing)
{
    printer.SetFirmwareMode(true);
    // In firmware mode even an identification command is stored as firmware and gets no reply.
    EXPECT_EQ(Send("1D 49 43 00 FF"), "");
    EXPECT_EQ(Hex(printer.FirmwareBytes()), "1D 49 43 00 FF");
}

TEST_F(PrinterTest, UnknownBytesAndCommandsAreLoggedAndSkipped)
{
    // ESC @, text, a GS ( E function the printer lacks (skipped by its
    // length), a GS ( K command, then a real command.
    EXPECT_EQ(Send("1B 40 41 42 1D 28 45 03 00 7F 1D 49 1D 28 4B 02 00 30 31 1D 49 43"),
              "5F 5A 4D 50 2D 54 37 00");
    EXPECT_TRUE(printer.Log().Contains("Unknown bytes"));
    EXPECT_TRUE(printer.Log().Contains("Unknown GS ( E function"));
    EXPECT_TRUE(printer.Log().Contains("Unknown GS ( command"));
}

TEST_F(PrinterTest, ByteByByteGivesTheSameRepliesAsOneWrite)
{
    const std::string script = std::string("1D 49 43 1B 4D 49 1D 28 45 03 00 01 49 4E ") +
                               "1D 28 45 0B 00 03 05 31 31 31 31 31 31 31 31 " + kDefineAB + " " + kList +
                               " 08 4D 53 02 00 34 31 1F 1F 69 6B 08 5E 45 02 00 0C 01";
    VirtualClock otherClock{1000};
    // A second printer, on its own clock at the same start time, takes the script as one write and
    // serves as the expected result. No time passes between the single-byte writes, so the
    // stale-input limit never cuts a command.
    VirtualPrinter whole(otherClock);
    whole.Receive(Bytes(script));
    const std::string expected = whole.Transmit(SIZE_MAX);
    for (char byte : Bytes(script))
        printer.Receive(std::string(1, byte));
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), Hex(expected));
    EXPECT_EQ(printer.SwitchValue(5), "11111111");
    EXPECT_EQ(printer.KeyCodes(), std::vector<std::string>{"AB"});
    // Received keeps the raw input exactly as it was taken, whatever the write sizes were.
    EXPECT_EQ(printer.Received(), Bytes(script));
}

TEST_F(PrinterTest, AnIncompleteCommandIsDroppedAfterTheInterByteTimeOut)
{
    Send("1D 28 45 02");
    // Only the head 1D 28 45 and the first length byte have arrived. Once the gap exceeds the
    // limit, the printer drops them. Without that, 1D 49 43 would be read as the rest of the
    // length and data.
    clock.AdvanceMs(VirtualPrinter::kStaleInputMs + 1);
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D 50 2D 54 37 00");
    EXPECT_TRUE(printer.Log().Contains("Incomplete command dropped"));
}

// ---- Faults -----------------------------------------------------------------

TEST_F(PrinterTest, SilentPrinterCarriesOutCommandsButAnswersNothing)
{
    printer.faults.silent = true;
    EXPECT_EQ(Send("1D 28 45 03 00 01 49 4E"), "");
    EXPECT_TRUE(printer.InSettingMode());
    // A silent printer queues no output at all, so there is no due time.
    EXPECT_FALSE(printer.NextOutputDueMs().has_value());
}

TEST_F(PrinterTest, LateReplyBecomesDueAfterTheDelay)
{
    printer.faults.replyDelayMs = 250;
    EXPECT_EQ(Send("1B 4D 49"), "");
    // The reply is due 250 ms after it was sent, at 1000 + 250 = 1250. At 1249 nothing comes out;
    // at 1250 the whole reply does.
    EXPECT_EQ(printer.NextOutputDueMs(), std::optional<std::uint64_t>(1250));
    clock.AdvanceMs(249);
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), "");
    clock.AdvanceMs(1);
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), "37 80 39 00");
}

TEST_F(PrinterTest, SplitReplyComesInPiecesWithGaps)
{
    printer.faults.splitPieceBytes = 3;
    printer.faults.splitGapMs = 40;
    // The 8-byte reply comes in pieces of 3, 3 and 2, due at 1000, 1040 and 1080.
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D");
    EXPECT_EQ(printer.NextOutputDueMs(), std::optional<std::uint64_t>(1040));
    clock.AdvanceMs(40);
    // A read smaller than the piece takes only part of it. The rest of that piece stays due and is
    // taken by the next read without more waiting.
    EXPECT_EQ(Hex(printer.Transmit(2)), "50 2D"); // a small read takes part of a piece
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), "54");
    clock.AdvanceMs(40);
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), "37 00");
}

TEST_F(PrinterTest, GarbageAndWrongHeaderShapeEveryReply)
{
    printer.faults.leadingGarbage = Bytes("20 FF");
    printer.faults.wrongHeaderByte = 0x36;
    // Each reply gets the two garbage bytes in front, and its first header byte 37 replaced by 36.
    EXPECT_EQ(Send("1B 4D 49"), "20 FF 36 80 39 00");
    EXPECT_EQ(Send("1D 28 45 02 00 04 08"), "20 FF 36 21 30 30 30 30 30 30 30 30 00");
}

TEST_F(PrinterTest, DropAfterNBytesCutsTheConnectionUntilTheNextOne)
{
    printer.faults.dropAfterBytes = 5;
    // Receive returns 5, meaning only 5 of the 6 bytes were taken before the drop. The reply to
    // the first command is thrown away with the connection. Later writes take 0 bytes until
    // StartConnection.
    EXPECT_EQ(printer.Receive(Bytes("1D 49 43 1D 49 43")), 5u);
    EXPECT_TRUE(printer.Dropped());
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), ""); // the reply to the first went down with it
    EXPECT_EQ(printer.Receive(Bytes("1D 49 43")), 0u);
    printer.faults.dropAfterBytes.reset();
    printer.StartConnection();
    EXPECT_EQ(Send("1D 49 43"), "5F 5A 4D 50 2D 54 37 00");
}

TEST_F(PrinterTest, StalledReaderTakesNothing)
{
    printer.faults.stalledReader = true;
    // A stalled reader takes nothing, so clearing the fault afterwards produces no reply and
    // Received stays empty.
    EXPECT_EQ(printer.Receive(Bytes("1D 49 43")), 0u);
    printer.faults.stalledReader = false;
    EXPECT_EQ(Hex(printer.Transmit(SIZE_MAX)), "");
    EXPECT_EQ(printer.Received(), "");
}

TEST_F(PrinterTest, LogShowsNameFieldsHexAndReply)
{
    Send("1D 28 45 02 00 04 01");
    const std::string text = printer.LogText();
    // Each log line holds the name, a colon and the fields, two spaces, the command bytes in
    // brackets, two spaces, an arrow and the reply bytes in brackets. The reply shown is switch
    // 1's factory value, 00000100.
    EXPECT_NE(text.find("Read memory switch: switch 1  [1D 28 45 02 00 04 01]  -> [37 21 30 30 30 30 30 31 30 30 00]"),
              std::string::npos)
        << text;
}

TEST_F(PrinterTest, LogStaysBoundedAndJoinsRunsOfUnknownBytes)
{
    printer.Receive(std::string(1000, 'A'));
    // A run of 1000 unknown bytes becomes a single entry, and its hex is cut short and ends with "
    // ...".
    ASSERT_EQ(printer.Log().Entries().size(), 1u);
    const LogEntry& run = printer.Log().Entries()[0];
    EXPECT_EQ(run.name, "Unknown bytes");
    EXPECT_EQ(run.hex.substr(0, 8), "41 41 41");
    EXPECT_EQ(run.hex.substr(run.hex.size() - 4), " ...");

    CommandLog log;
    for (int i = 0; i < 25000; ++i)
        log.Add(static_cast<std::uint64_t>(i), "Command", std::to_string(i), "\x01", "");
    // After 25000 additions the log keeps between kMaxEntries and twice that. TotalAdded still
    // counts every addition, the kept entries plus Dropped add up to the total, and the newest
    // entry is last.
    EXPECT_LE(log.Entries().size(), 2 * CommandLog::kMaxEntries);
    EXPECT_GE(log.Entries().size(), CommandLog::kMaxEntries);
    EXPECT_EQ(log.TotalAdded(), 25000u);
    EXPECT_EQ(log.Entries().size() + log.Dropped(), 25000u);
    EXPECT_EQ(log.Entries().back().fields, "24999");
}

// A flood keeps the newest print records and received bytes, and counts
// the older ones it let go.
TEST_F(PrinterTest, PrintedImagesAndRawInputKeepTheNewestAndCountTheRest)
{
    Send(kDefineAB);
    constexpr std::size_t kPrints = 25000;
    std::string prints;
    for (std::size_t i = 0; i < kPrints; ++i)
        prints += Bytes("1D 28 4C 06 00 30 45 41 42 01 01");
    prints += Bytes("1D 28 4C 06 00 30 45 5A 5A 02 03");
    printer.Receive(prints);
    const std::vector<PrintRecord>& printed = printer.Printed();
    EXPECT_GE(printed.size(), VirtualPrinter::kKeptPrintRecords);
    EXPECT_LE(printed.size(), 2 * VirtualPrinter::kKeptPrintRecords);
    EXPECT_EQ(printed.size() + printer.PrintedDropped(), kPrints + 1);
    // The last record is the unknown code ZZ: numbered false, number -1, the two bytes 2 and 3
    // from the command, and found false. The print records are bounded the same way as the log.
    EXPECT_EQ(printed.back(), (PrintRecord{false, "ZZ", -1, 2, 3, false}));

    // This counts every byte received so far, whether kept or let go, so the sum below can be
    // checked exactly.
    const std::size_t before = printer.Received().size() + printer.ReceivedDropped();
    printer.SetFirmwareMode(true);
    const std::string megabyte(1u << 20, 'x');
    for (int i = 0; i < 10; ++i)
        printer.Receive(megabyte);
    printer.Receive("END");
    const std::string& received = printer.Received();
    EXPECT_GE(received.size(), VirtualPrinter::kKeptReceivedBytes);
    EXPECT_LE(received.size(), 2 * VirtualPrinter::kKeptReceivedBytes);
    EXPECT_EQ(received.size() + printer.ReceivedDropped(), before + 10 * megabyte.size() + 3);
    // The newest bytes are kept: the last 'x' of the tenth megabyte followed by END.
    EXPECT_EQ(received.substr(received.size() - 4), "xEND");
    EXPECT_EQ(printer.FirmwareBytes().size(), 10 * megabyte.size() + 3); // the firmware is kept whole
}

} // namespace
} // namespace tessaly::sim
