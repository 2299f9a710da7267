/*
 * Checks the sentinel-code helpers and the MSR advance dialog. HexPairsToBytes turns typed hex
 * pairs into bytes, and CheckSentinelCode tests a code's length before its byte range. The dialog
 * is driven through controls found by their visible label. On OK, the dialog reads all six edits,
 * converts each one in turn when hex entry is on, and then checks them. The first failure is shown
 * through ScriptedMessageBoxes and the dialog stays open; otherwise it closes accepted, with the
 * codes written back into startCode and endCode. The fixture sets option and codes before show(),
 * so the dialog starts from them.
 */
#include "settings_ui/cdlg_msr_advance.h"
#include "protocol/sentinel_codes.h"

#include "fakes/scripted_message_boxes.h"
#include "find_control.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tessaly;
using tessaly::test::ByLabel;
using tessaly::test::ScriptedMessageBoxes;

namespace {

// The dialog's messages must match these texts exactly, including the "\r\n" between the two lines
// and the caption shared by every message.
const QString kCaption = QStringLiteral("Virtual Memory Switch Manager");
const QString kLength = QStringLiteral("Invalid value!\r\nSentinel length is over 10 ( length range : 1~10 )");
const QString kRange = QStringLiteral("Invalid value!\r\nSentinel is invalid value (0x20~0x7F)");
const QString kHex = QStringLiteral("Invalid value!\r\nInvalid HEXA Format!!");

// One input for HexPairsToBytes; a bytes value of nullopt means the text is refused, and an empty
// string means it converts to nothing.
struct HexCase {
    const char* typed;
    std::optional<std::string> bytes;
};

// Blanks are allowed around and between pairs but not inside one. A trailing digit without a
// partner yields an empty code rather than a refusal, so the later length check reports it.
TEST(SentinelCodes, HexPairsConvertWithBlanksBetweenPairsOnly)
{
    const HexCase cases[] = {
        {"25 3F", std::string("\x25\x3F")},
        {"253F", std::string("\x25\x3F")},
        {"  0a0B\t", std::string("\x0A\x0B")},
        {"0A 1", std::string()},          // a digit without partner empties the code
        {"7", std::string()},
        {"", std::string()},
        {"00", std::string(1, '\0')},     // a zero byte is a byte like any other
        {"0G", std::nullopt},
        {"2 5", std::nullopt},            // a blank inside a pair
        {"ERRORQUORVELINPUT", std::nullopt},
    };
    // Streaming the typed text names the failing row in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(HexPairsToBytes(c.typed), c.bytes) << c.typed;
}

// CheckSentinelCode returns nullptr when a code passes, or else the text of its first failure.
// With the second argument true an empty code fails the length check; with false it passes.
TEST(SentinelCodes, LengthAndRangeChecks)
{
    EXPECT_STREQ(CheckSentinelCode("", true), kSentinelLengthText);
    EXPECT_EQ(CheckSentinelCode("", false), nullptr);
    EXPECT_EQ(CheckSentinelCode("0123456789", true), nullptr);
    EXPECT_STREQ(CheckSentinelCode("0123456789A", false), kSentinelLengthText);
    // Both 0x20 and 0x7F are inside the range, so its bounds are inclusive.
    EXPECT_EQ(CheckSentinelCode(std::string("\x20\x7F"), true), nullptr);
    EXPECT_STREQ(CheckSentinelCode(std::string("\x1F"), true), kSentinelRangeText);
    EXPECT_STREQ(CheckSentinelCode(std::string("A\x80"), false), kSentinelRangeText);
    // A too long code with bad bytes reports its length first.
    EXPECT_STREQ(CheckSentinelCode(std::string(11, '\x01'), true), kSentinelLengthText);
}

class MsrAdvanceDialog : public ::testing::Test {
protected:
    // Ticking the entry-mode box clears every code, so it is clicked after the codes are set and
    // shown; hex tests therefore start from six empty edits.
    void Open(int option, bool hex = false)
    {
        dlg.option = option;
        dlg.startCode = {"%", ";", "+"};
        // Track 3 starts with an empty end code, which passes because end codes may be empty.
        dlg.endCode = {"?", "?", ""};
        dlg.show();
        if (hex)
            Box()->click();
    }
    QLineEdit* Edit(const char* label) { return ByLabel<QLineEdit>(&dlg, QString::fromLatin1(label)); }
    QCheckBox* Box() { return dlg.EntryModeBox(); }
    void Type(const char* label, const QString& text) { Edit(label)->setText(text); }
    void PressOk() { QTest::mouseClick(ByLabel<QPushButton>(&dlg, QStringLiteral("OK")), Qt::LeftButton); }
    // An accepted run both hides the dialog and leaves Accepted as its result; either one alone is
    // not enough.
    bool Accepted() const { return !dlg.isVisible() && dlg.result() == QDialog::Accepted; }
    // The one message shown since the start, or "" when none was.
    QString Message() const
    {
        // A single OK press should raise at most one message, and each message must carry the
        // dialog's caption.
        EXPECT_LE(boxes.shown.size(), 1u);
        if (boxes.shown.empty())
            return {};
        EXPECT_EQ(boxes.shown.back().caption, kCaption);
        return boxes.shown.back().text;
    }

    // Declared before dlg, so it is built first and destroyed last, and it records every box for
    // the dialog's whole life.
    ScriptedMessageBoxes boxes;
    CDlg_MsrAdvance dlg;
};

// Character entry stores the typed text as it is. Edits the test leaves alone keep their starting
// codes, such as ";" for track 2, and option stays 2, the value of OptionDynamic.
TEST_F(MsrAdvanceDialog, CharacterEntryIsAcceptedUnchanged)
{
    Open(CDlg_MsrAdvance::OptionDynamic);
    Type("Track1 Start Code", QStringLiteral("START(1)"));
    Type("Track3 End Code", QStringLiteral("END3"));
    PressOk();
    EXPECT_EQ(Message(), QString());
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(dlg.startCode[0], "START(1)");
    EXPECT_EQ(dlg.startCode[1], ";");
    EXPECT_EQ(dlg.endCode[2], "END3");
    EXPECT_EQ(dlg.option, 2);
}

// "25 3F" and "253F" both become "%?", the blanks around " 7e " are dropped, and an untouched
// track 2 end code stays empty. After acceptance, the edit shows the converted characters rather
// than the hex text.
TEST_F(MsrAdvanceDialog, HexEntryConvertsPairsAndShowsTheBytes)
{
    Open(CDlg_MsrAdvance::OptionDynamic, /*hex=*/true);
    Type("Track1 Start Code", QStringLiteral("25 3F"));
    Type("Track2 Start Code", QStringLiteral("253F"));
    Type("Track3 Start Code", QStringLiteral(" 7e "));
    Type("Track1 End Code", QStringLiteral("3f"));
    PressOk();
    EXPECT_EQ(Message(), QString());
    ASSERT_TRUE(Accepted());
    EXPECT_EQ(dlg.startCode[0], "%?");
    EXPECT_EQ(dlg.startCode[1], "%?");
    EXPECT_EQ(dlg.startCode[2], "~");
    EXPECT_EQ(dlg.endCode[0], "?");
    EXPECT_EQ(dlg.endCode[1], "");
    EXPECT_EQ(Edit("Track1 Start Code")->text(), QStringLiteral("%?"));
}

// Each row: the six codes as typed (start 1-3, end 1-3), the entry mode and
// the one message expected; the dialog stays open.
struct RefusedCase {
    const char* name;
    bool hex;
    // Six typed codes, in the order of labels below.
    const char* codes[6];
    QString message;
};

TEST_F(MsrAdvanceDialog, RefusedCodesShowTheFirstFailureAndKeepTheDialogOpen)
{
    // "digit without partner" converts to an empty start code, which fails the length check. In
    // "start 3 before end 1", the empty track 3 start fails before byte 0xE9 in end 1 is checked.
    // In "conversion before checks", the bad "4X" in end 3 is reported ahead of the empty start 1.
    const RefusedCase cases[] = {
        {"eleven characters", false, {"ABCDEFGHIJK", "B", "C", "", "", ""}, kLength},
        {"empty start code", false, {"", "B", "C", "", "", ""}, kLength},
        {"eleven-character end code", false, {"A", "B", "C", "", "", "ABCDEFGHIJK"}, kLength},
        {"byte below 0x20", true, {"1F", "41", "41", "", "", ""}, kRange},
        {"byte above 0x7F", true, {"41", "41", "41", "80", "", ""}, kRange},
        {"G is no digit", true, {"0G", "41", "41", "", "", ""}, kHex},
        {"digit without partner", true, {"0A 1", "41", "41", "", "", ""}, kLength},
        // Start codes are checked before end codes, whatever the track.
        {"start 3 before end 1", false, {"A", "B", "", "\xE9", "", ""}, kLength},
        // Every code is converted before any is checked.
        {"conversion before checks", true, {"", "41", "41", "", "", "4X"}, kHex},
    };
    const char* labels[6] = {"Track1 Start Code", "Track2 Start Code", "Track3 Start Code",
                             "Track1 End Code",   "Track2 End Code",   "Track3 End Code"};
    // Each row builds its own boxes and dialog, so no message or code from an earlier row carries
    // over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageBoxes rowBoxes;
        CDlg_MsrAdvance d;
        d.option = CDlg_MsrAdvance::OptionDynamic;
        d.show();
        // The box is clicked before the edits are filled, because toggling it clears them.
        if (c.hex)
            d.EntryModeBox()->click();
        for (int i = 0; i < 6; ++i)
            ByLabel<QLineEdit>(&d, QString::fromLatin1(labels[i]))->setText(QString::fromLatin1(c.codes[i]));
        QTest::mouseClick(ByLabel<QPushButton>(&d, QStringLiteral("OK")), Qt::LeftButton);
        ASSERT_EQ(rowBoxes.shown.size(), 1u);
        EXPECT_EQ(rowBoxes.shown[0].text, c.message);
        EXPECT_EQ(rowBoxes.shown[0].caption, kCaption);
        EXPECT_TRUE(d.isVisible());
        // A refused OK leaves the typed text in the edits, even in hex mode.
        EXPECT_EQ(ByLabel<QLineEdit>(&d, QString::fromLatin1(labels[0]))->text(), QString::fromLatin1(c.codes[0]));
    }
}

// Conversion stops at the first bad code. Track 1 is stored as "A", "ZZ" stays as typed, and track
// 3 keeps its raw "43" because it is never converted. The next OK reads all edits again, so "41 42
// 43" becomes "A B C".
TEST_F(MsrAdvanceDialog, HexCodesConvertedBeforeAFailureAreKeptAndTheNextOkReadsTheEditsAgain)
{
    Open(CDlg_MsrAdvance::OptionDynamic, true);
    Type("Track1 Start Code", QStringLiteral("41"));
    Type("Track2 Start Code", QStringLiteral("ZZ"));
    Type("Track3 Start Code", QStringLiteral("43"));
    PressOk();
    EXPECT_EQ(Message(), kHex);
    EXPECT_EQ(dlg.startCode[0], "A");
    EXPECT_EQ(dlg.startCode[1], "ZZ");
    EXPECT_EQ(dlg.startCode[2], "43");
    EXPECT_EQ(Edit("Track1 Start Code")->text(), QStringLiteral("41"));

    // The log is cleared so that Message() judges only the second press.
    boxes.shown.clear();
    Type("Track2 Start Code", QStringLiteral("42"));
    PressOk();
    EXPECT_EQ(Message(), QString());
    EXPECT_TRUE(Accepted());
    EXPECT_EQ(dlg.startCode, (std::array<std::string, 3>{"A", "B", "C"}));
}

// The codes are never set here, so the required start codes are empty. OK fails on length even
// with OptionNone, and only Cancel closes the dialog, with a Rejected result.
TEST_F(MsrAdvanceDialog, OptionNoneStillChecksTheCodes)
{
    dlg.option = CDlg_MsrAdvance::OptionNone;
    dlg.show();
    PressOk();
    EXPECT_EQ(Message(), kLength);
    EXPECT_TRUE(dlg.isVisible());
    QTest::mouseClick(ByLabel<QPushButton>(&dlg, QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// The edits are enabled only while "Dynamic Sentinal" is chosen, and each radio click stores its
// option number at once.
TEST_F(MsrAdvanceDialog, OptionsEnableTheEditsOnlyForDynamicSentinels)
{
    Open(CDlg_MsrAdvance::OptionStatic);
    EXPECT_TRUE(ByLabel<QRadioButton>(&dlg, QStringLiteral("Static Sentinal"))->isChecked());
    EXPECT_FALSE(Edit("Track2 End Code")->isEnabled());
    ByLabel<QRadioButton>(&dlg, QStringLiteral("Dynamic Sentinal"))->click();
    EXPECT_EQ(dlg.option, 2);
    EXPECT_TRUE(Edit("Track2 End Code")->isEnabled());
    EXPECT_TRUE(Edit("Track1 Start Code")->isEnabled());
    ByLabel<QRadioButton>(&dlg, QStringLiteral("None"))->click();
    EXPECT_EQ(dlg.option, 0);
    EXPECT_FALSE(Edit("Track1 Start Code")->isEnabled());

    // A dialog whose option was never set ticks no radio and leaves its edits disabled.
    CDlg_MsrAdvance unset; // option -1: nothing ticked, edits disabled
    unset.show();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(unset.OptionRadio(i)->isChecked());
    EXPECT_FALSE(unset.StartEdit(0)->isEnabled());
}

TEST_F(MsrAdvanceDialog, EntryModeToggleSwitchesCaptionAndClearsAllCodes)
{
    Open(CDlg_MsrAdvance::OptionStatic);
    EXPECT_EQ(Box()->text(), QStringLiteral("ASCII (ex: \"START(1)\")"));
    EXPECT_EQ(Edit("Track1 Start Code")->text(), QStringLiteral("%"));

    // Each toggle flips hexEntry and sets the box caption. Its accessible name follows the
    // caption, so ByLabel finds the box by its current text.
    Box()->click();
    EXPECT_EQ(dlg.hexEntry, 1);
    EXPECT_EQ(Box()->text(), QStringLiteral("HEXA (ex: \\\"0A 1F 10 4C\\\")"));
    EXPECT_EQ(Box()->accessibleName(), Box()->text());
    // Switching mode clears all six edits and the stored start codes alike.
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(dlg.StartEdit(t)->text(), QString());
        EXPECT_EQ(dlg.EndEdit(t)->text(), QString());
        EXPECT_EQ(dlg.startCode[static_cast<std::size_t>(t)], "");
    }
    Box()->click();
    EXPECT_EQ(dlg.hexEntry, 0);
    EXPECT_EQ(Box()->text(), QStringLiteral("ASCII (ex: \\\"START(1)\\\")"));
}

} // namespace
