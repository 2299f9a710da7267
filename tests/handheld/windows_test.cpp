// The handheld's windows offscreen: the MSR sentinel dialog, the page
// checks of the wizard pages, and that every window fits a small screen,
// has touch-sized controls and names each control by its visible label.
#include "handheld/chand_main_dlg.h"
#include "handheld/chand_msr_dlg.h"
#include "handheld/chand_nv_addr_dlg.h"
#include "handheld/chand_nv_dlg.h"
#include "handheld/chand_nv_pro_dlg.h"
#include "handheld/chand_status_dlg.h"
#include "handheld/chand_step_dlgs.h"
#include "handheld/hand_ui.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "settings_ui/find_control.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry_store.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tessaly {
namespace {

using test::ByLabel;

// ---- MSR sentinel dialog ----------------------------------------------------

class HandMsrDialog : public ::testing::Test {
protected:
    // Each test starts from a shown dialog in dynamic mode with sentinels for all three tracks.
    // Index 0 of startCode and endCode is track 1, and the third track's end sentinel is left
    // empty.
    HandMsrDialog()
    {
        // Dynamic mode keeps the six edits enabled. The options test relies on this before it
        // clicks "None".
        dlg.option = CHandMsrDlg::OptionDynamic;
        dlg.startCode = {"%", ";", "+"};
        dlg.endCode = {"?", "?", ""};
        dlg.show();
    }
    // Looks up a line edit by the text of its visible label, so each lookup also checks that the
    // label names the control.
    QLineEdit* Edit(const char* label) { return ByLabel<QLineEdit>(&dlg, QString::fromLatin1(label)); }
    // Clears the edit, then types key by key, so the dialog receives the same key events a user
    // would send.
    void Type(const char* label, const char* text)
    {
        QLineEdit* e = Edit(label);
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    // A real mouse click, so OK goes through the same validation a user triggers.
    void PressOk() { QTest::mouseClick(ByLabel<QPushButton>(&dlg, QStringLiteral("OK")), Qt::LeftButton); }
    // Clicking the box labelled "ASCII" turns on hex entry. Afterwards its label reads "HEXA",
    // hexEntry is 1 and every sentinel edit is emptied.
    void SwitchToHex() { ByLabel<QCheckBox>(&dlg, QStringLiteral("ASCII"))->click(); }

    // Declared before the dialog, so the scripted message boxes exist before the dialog is built
    // and are destroyed after it.
    test::ScriptedMessageBoxes boxes;
    CHandMsrDlg dlg;
};

// Only track 1's sentinels vary. Tracks 2 and 3 always get valid starts and empty ends, so each
// case's result comes from track 1 alone.
TEST_F(HandMsrDialog, EntriesAreCheckedInBothModes)
{
    struct Case {
        const char* name;
        bool hex;
        const char* start1;
        const char* end1;
        const char* message; // nullptr: accepted
        const char* result;  // the start sentinel of track 1 handed back
    };
    // In hex mode, pairs of digits become the characters they encode, with or without a blank
    // between pairs. The result column shows the converted text that startCode holds, not the
    // typed digits.
    const Case cases[] = {
        {"characters as typed", false, "START(1)", "", nullptr, "START(1)"},
        {"11 characters", false, "ABCDEFGHIJK", "", "Sentinel length is over 10 ( length range : 1~10 )", ""},
        {"hex pairs with a blank", true, "25 3F", "", nullptr, "%?"},
        {"hex pairs without a blank", true, "4142", "41 42", nullptr, "AB"},
        {"no hex digit", true, "2G", "", "Invalid HEXA Format!!", ""},
        {"a digit without its partner (start)", true, "253", "", "Invalid HEXA Format!!", ""},
        {"a digit without its partner (end)", true, "25", "3F 4", "Invalid HEXA Format!!", ""},
        {"a control character", true, "1F", "", "Sentinel is invalid value (0x20~0x7F)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so no entry or mode from an earlier case carries over.
        CHandMsrDlg d;
        d.option = CHandMsrDlg::OptionDynamic;
        d.show();
        // Switching to hex empties every sentinel, so the values below must be set after the
        // click.
        if (c.hex)
            ByLabel<QCheckBox>(&d, QStringLiteral("ASCII"))->click();
        // Tracks 2 and 3 get the same characters in either mode: literally in ASCII, or as the
        // pairs "3B" and "2B" in hex.
        const char* starts[] = {c.start1, c.hex ? "3B" : ";", c.hex ? "2B" : "+"};
        // Every end sentinel is cleared. The accepted cases show that an empty end sentinel passes
        // the check.
        for (int t = 0; t < 3; ++t) {
            d.StartEdit(t)->setText(QString::fromLatin1(starts[t]));
            d.EndEdit(t)->clear();
        }
        d.EndEdit(0)->setText(QString::fromLatin1(c.end1));
        // Drops messages from earlier cases, so the count below belongs to this press of OK alone.
        boxes.shown.clear();
        QTest::mouseClick(ByLabel<QPushButton>(&d, QStringLiteral("OK")), Qt::LeftButton);
        // A rejected entry gives exactly one message, starting "Invalid value!" and a CRLF. The
        // dialog stays open and its result is not Accepted.
        if (c.message) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Invalid value!\r\n") + QString::fromLatin1(c.message));
            EXPECT_TRUE(d.isVisible());
            EXPECT_NE(d.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.startCode[0], c.result);
        }
    }
}

// The option radios only enable or disable the edits. OK still validates every sentinel, even ones
// the user cannot reach.
TEST_F(HandMsrDialog, OptionsEnableTheEditsButEveryOptionIsChecked)
{
    EXPECT_TRUE(Edit("Track1 Start")->isEnabled());
    ByLabel<QRadioButton>(&dlg, QStringLiteral("None"))->click();
    EXPECT_EQ(dlg.option, CHandMsrDlg::OptionNone);
    for (const char* label : {"Track1 Start", "Track1 End", "Track2 Start", "Track2 End", "Track3 Start",
                              "Track3 End"})
        EXPECT_FALSE(Edit(label)->isEnabled()) << label;
    // Disabled, but still checked: an empty start sentinel keeps it open.
    Edit("Track2 Start")->setText(QString());
    // An empty start sentinel fails the 1 to 10 length check, so even a sentinel that is too short
    // gets the "over 10" text.
    PressOk();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Invalid value!\r\nSentinel length is over 10 ( length range : 1~10 )"));
    EXPECT_TRUE(dlg.isVisible());
    // Static mode. setText works on the edit whether or not it is enabled, so track 2 gets a valid
    // sentinel again.
    ByLabel<QRadioButton>(&dlg, QStringLiteral("Static"))->click();
    Edit("Track2 Start")->setText(QStringLiteral(";"));
    PressOk();
    // With every sentinel valid, OK accepts and hands back the chosen option.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.option, CHandMsrDlg::OptionStatic);
}

// The checkbox toggles the entry mode and relabels itself, and each switch empties all six edits.
TEST_F(HandMsrDialog, SwitchingTheEntryModeEmptiesEverySentinel)
{
    SwitchToHex();
    EXPECT_EQ(dlg.hexEntry, 1);
    // The same checkbox, now found by its new label, which proves the relabelling.
    QCheckBox* mode = ByLabel<QCheckBox>(&dlg, QStringLiteral("HEXA"));
    ASSERT_NE(mode, nullptr);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(dlg.StartEdit(t)->text(), QString());
        EXPECT_EQ(dlg.EndEdit(t)->text(), QString());
    }
    // A second click returns to ASCII entry and restores the old label.
    mode->click();
    EXPECT_EQ(dlg.hexEntry, 0);
    EXPECT_EQ(mode->text(), QStringLiteral("ASCII"));
}

// Cancel rejects the dialog and leaves startCode as the fixture set it. Only an accepted OK copies
// the edits back.
TEST_F(HandMsrDialog, CancelHandsNothingBack)
{
    Type("Track1 Start", "X");
    QTest::mouseClick(ByLabel<QPushButton>(&dlg, QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.startCode[0], "%");
}

// ---- Page checks -------------------------------------------------------------

// Types a value into an edit of a page, presses Next and reports the message
// shown ("" when the page ended with OK).
template <class Page>
QString TryNext(Page& page, const char* editLabel, const char* text, test::ScriptedMessageBoxes& boxes)
{
    // The page must be shown before its edits are looked up and its Next button clicked.
    page.show();
    QLineEdit* edit = ByLabel<QLineEdit>(&page, QString::fromLatin1(editLabel));
    // Sets the text directly, with no key events, so any input filtering on the edit plays no part
    // in the check.
    edit->setText(QString::fromLatin1(text));
    // Clears earlier messages, so the one returned is from this press.
    boxes.shown.clear();
    // Resets the result to 0, so an Accepted left over from an earlier press cannot pass as this
    // one.
    page.setResult(0);
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    // No message means the page must have closed with Accepted.
    if (boxes.shown.empty()) {
        EXPECT_EQ(page.result(), QDialog::Accepted);
        return QString();
    }
    // A refused value keeps the page visible with its result still 0.
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(page.result(), 0);
    // Returns the last message, in case more than one was shown.
    return boxes.shown.back().text;
}

TEST(HandWizardPages, NumberChecksKeepThePageOpenWithTheirMessage)
{
    test::ScriptedMessageBoxes boxes;
    struct Case {
        const char* edit;
        const char* text;
        const char* message;
    };
    const QString notANumber = QStringLiteral("Enter a positive integer.");
    // 640 is the inclusive upper bound. An empty field, trailing letters and a negative number all
    // get the positive-integer text, not the range text.
    const Case tearOff[] = {
        {"tear off position : <0~640 units>", "641", "Enter an integer between 0 and 640."},
        {"tear off position : <0~640 units>", "", "Enter a positive integer."},
        {"tear off position : <0~640 units>", "3x", "Enter a positive integer."},
        {"tear off position : <0~640 units>", "-1", "Enter a positive integer."},
        {"tear off position : <0~640 units>", "640", ""},
    };
    for (const Case& c : tearOff) {
        SCOPED_TRACE(c.text);
        // A new page per case. Firmware 160902 with service 1 is the only setup here that leaves
        // the tear-off edit enabled.
        CHandStep2Dlg page;
        page.version = 160902;
        page.service = 1; // "Label": the edit is open
        EXPECT_EQ(TryNext(page, c.edit, c.text, boxes), QString::fromLatin1(c.message));
        // An empty expected message marks the accepted case, 640, which Next stores in
        // cuttingPosition.
        if (!*c.message) {
            EXPECT_EQ(page.cuttingPosition, 640);
        }
    }
    // The saving-time check uses 0 as its lower bound, as its message and the accepted 5 show,
    // whatever the label says.
    const Case times[] = {
        {"Auto Power Off Time <0~90 min>", "91", "Enter an integer between 0 and 90."},
        {"Auto Power Off Time <0~90 min>", "", "Enter a positive integer."},
        {"Auto Power Off Time <0~90 min>", "ten", "Enter a positive integer."},
        {"Auto Power Saving Time <10~255 sec>", "256", "Enter an integer between 0 and 255."},
        {"Auto Power Saving Time <10~255 sec>", "5", ""}, // below the label's 10, as printers take it
    };
    for (const Case& c : times) {
        SCOPED_TRACE(std::string(c.edit) + " " + c.text);
        // Page 4 with its default record. Each case gets a fresh page, so the two edits are
        // checked one at a time.
        CHandStep4Dlg page;
        EXPECT_EQ(TryNext(page, c.edit, c.text, boxes), QString::fromLatin1(c.message));
    }
}

// The firmware version and the MSR set value decide what page 2 lists and enables. Next keeps the
// trigger mode and may reset the sentinel option.
TEST(HandWizardPages, Page2ListsFollowTheFirmwareAndTheMsrSetValue)
{
    struct Case {
        const char* name;
        int version;
        std::uint8_t msrSetValue;
        int codePages;
        QStringList msrEntries; // empty: the full list of msrCount
        int msrCount;
        bool msrEnabled;
        bool advance;
    };
    // Code pages: 37 entries at 101001 and 160902, 32 at 100999, 11060 and 21020. The MSR list has
    // 8 or 9 entries, or a single disabled entry for 11060 and the set values 'P' and '`'.
    const Case cases[] = {
        {"101001, '9'", 101001, '9', 37, {}, 8, true, true},
        {"100999, '5'", 100999, '5', 32, {}, 9, true, true},
        {"11060", 11060, '9', 32, {QStringLiteral("Only Encription MSR")}, 1, false, false},
        {"21020: no sentinels", 21020, '9', 32, {}, 8, true, false},
        {"MSR set value P", 160902, 'P', 37, {QStringLiteral("Only Encription MSR")}, 1, false, true},
        {"IC card mode", 160902, '`', 37, {QStringLiteral("IC card mode")}, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CHandStep2Dlg page;
        page.version = c.version;
        page.msrSetValue = c.msrSetValue;
        // Known record values are set before show, so the test can see what Next hands back.
        page.msr = 3;
        page.sentinel = 2;
        page.show();
        QComboBox* codePages = ByLabel<QComboBox>(&page, QStringLiteral("Default Code Page"));
        QComboBox* msr = ByLabel<QComboBox>(&page, QStringLiteral("MSR Trigger mode"));
        EXPECT_EQ(codePages->count(), c.codePages);
        // Every case has at least 32 entries, so index 30 exists. Its text switches at version
        // 21000: 21020 already names the Vietnamese page, while 11060 and 100999 show "Reserved".
        EXPECT_EQ(codePages->itemText(30), c.version >= 21000 ? QStringLiteral("WPC1258 - Vietnamese")
                                                              : QStringLiteral("Reserved"));
        EXPECT_EQ(msr->count(), c.msrCount);
        if (!c.msrEntries.isEmpty()) {
            EXPECT_EQ(msr->itemText(0), c.msrEntries[0]);
        }
        // The list and the Advance button are enabled independently, as the 'P' case shows: its
        // list is disabled but Advance is still enabled.
        EXPECT_EQ(msr->isEnabled(), c.msrEnabled);
        EXPECT_EQ(ByLabel<QPushButton>(&page, QStringLiteral("Advance..")) ->isEnabled(), c.advance);
        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        ASSERT_EQ(page.result(), QDialog::Accepted);
        // A list the user could not touch keeps the printer's trigger mode.
        EXPECT_EQ(page.msr, 3);
        // The sentinel option survives when Advance is enabled or the set value is 'P', and is
        // reset to 0 otherwise. For example, the 21020 case with '9' gives 0, and the 'P' case
        // keeps 2.
        EXPECT_EQ(page.sentinel, c.advance || c.msrSetValue == 'P' ? 2 : 0);
    }
}

// From 160902 the stored tear-off position is shown and editable only while "Label" is chosen. At
// 160901 the edit shows 0, never opens, and Next writes 0 over the stored 300.
TEST(HandWizardPages, TheTearOffEditOpensForLabelServiceFrom160902)
{
    test::ScriptedMessageBoxes boxes;
    CHandStep2Dlg page;
    page.version = 160902;
    page.cuttingPosition = 300;
    // Any service other than 1 leaves the edit disabled at first, even though it shows the stored
    // 300.
    page.service = 0;
    page.show();
    QLineEdit* tearOff = ByLabel<QLineEdit>(&page, QStringLiteral("tear off position : <0~640 units>"));
    EXPECT_EQ(tearOff->text(), QStringLiteral("300"));
    EXPECT_FALSE(tearOff->isEnabled());
    ByLabel<QRadioButton>(&page, QStringLiteral("Label"))->click();
    EXPECT_TRUE(tearOff->isEnabled());
    ByLabel<QRadioButton>(&page, QStringLiteral("Receipt"))->click();
    EXPECT_FALSE(tearOff->isEnabled());

    CHandStep2Dlg old;
    old.version = 160901;
    old.cuttingPosition = 300;
    old.service = 1;
    old.show();
    QLineEdit* oldEdit = ByLabel<QLineEdit>(&old, QStringLiteral("tear off position : <0~640 units>"));
    EXPECT_EQ(oldEdit->text(), QStringLiteral("0"));
    EXPECT_FALSE(oldEdit->isEnabled());
    ByLabel<QRadioButton>(&old, QStringLiteral("Label"))->click();
    EXPECT_FALSE(oldEdit->isEnabled());
    QTest::mouseClick(old.NextButton(), Qt::LeftButton);
    EXPECT_EQ(old.cuttingPosition, 0);
}

// The execSentinels seam replaces running the MSR dialog. It receives the dialog already filled
// from the page, edits it, and returns whatever ok says.
TEST(HandWizardPages, AdvanceHandsTheSentinelsToTheDialogAndTakesThemBackOnOk)
{
    CHandStep2Dlg page;
    page.version = 160902;
    page.sentinel = 1;
    page.startSentinel = {"%", ";", "+"};
    page.endSentinel = {"?", "?", ""};
    bool ok = false;
    page.execSentinels = [&ok](QDialog& d) {
        // The seam is only handed the MSR dialog, which makes this downcast valid.
        auto& msr = static_cast<CHandMsrDlg&>(d);
        // The page hands sentinel over as the dialog's option and startSentinel as its startCode.
        EXPECT_EQ(msr.option, 1);
        EXPECT_EQ(msr.startCode[1], ";");
        msr.option = 2;
        msr.startCode[0] = "#";
        return ok ? QDialog::Accepted : QDialog::Rejected;
    };
    page.show();
    QPushButton* advance = ByLabel<QPushButton>(&page, QStringLiteral("Advance.."));
    // Rejected: the page keeps its own option and sentinels, ignoring the dialog's edits.
    QTest::mouseClick(advance, Qt::LeftButton);
    EXPECT_EQ(page.sentinel, 1);
    EXPECT_EQ(page.startSentinel[0], "%");
    ok = true;
    // Accepted: the dialog's option 2 and its "#" come back into sentinel and startSentinel.
    QTest::mouseClick(advance, Qt::LeftButton);
    EXPECT_EQ(page.sentinel, 2);
    EXPECT_EQ(page.startSentinel[0], "#");
}

TEST(HandWizardPages, Page1DensityGoesThroughItsTableBothWays)
{
    // Maps each record density to its position in the list. For example, density 3 sits at index 0
    // and density 0 at index 2.
    const int positions[] = {2, 3, 4, 0, 5, 1, 6, 7}; // record density 0..7
    for (int density = 0; density <= 7; ++density) {
        SCOPED_TRACE(density);
        CHandStep1Dlg page;
        page.version = 160902;
        page.density = density;
        page.show();
        QComboBox* list = ByLabel<QComboBox>(&page, QStringLiteral("Printing density"));
        EXPECT_EQ(list->currentIndex(), positions[density]);
        // Next maps the list position back through the same table, so every density survives the
        // round trip unchanged.
        QTest::mouseClick(page.NextButton(), Qt::LeftButton);
        EXPECT_EQ(page.density, density);
    }
    // Without a version set, density 3 still lands on the entry reading "print density 150%".
    CHandStep1Dlg page;
    page.density = 3;
    page.show();
    EXPECT_EQ(ByLabel<QComboBox>(&page, QStringLiteral("Printing density"))->currentText(),
              QStringLiteral("print density 150%"));
    // The speed list's first entry.
    EXPECT_EQ(ByLabel<QComboBox>(&page, QStringLiteral("Printing Speed"))->itemText(0), QStringLiteral("100mm/s"));
}

TEST(HandWizardPages, Page4KeepsTheChosenLineSettingsAcrossPrevAndNext)
{
    CHandStep4Dlg page;
    page.baudrate = 1200; // shown as 19200
    page.show();
    EXPECT_EQ(ByLabel<QComboBox>(&page, QStringLiteral("Baudrate"))->currentText(), QStringLiteral("19200"));
    // Index 1 of Baudrate is 4800, as the checks below show. The data length, stop bits and parity
    // choices are made in the same way.
    ByLabel<QComboBox>(&page, QStringLiteral("Baudrate"))->setCurrentIndex(1);
    ByLabel<QComboBox>(&page, QStringLiteral("Data Length"))->setCurrentIndex(0);
    ByLabel<QComboBox>(&page, QStringLiteral("Stop bits"))->setCurrentIndex(1);
    ByLabel<QComboBox>(&page, QStringLiteral("Parity"))->setCurrentIndex(2);
    // Prev ends the page and sets wentBack, but must keep the choices made.
    QTest::mouseClick(page.PrevButton(), Qt::LeftButton);
    EXPECT_TRUE(page.wentBack);
    // Shown again, the list still holds the choice made before Prev, not the record's original
    // 1200.
    page.show();
    EXPECT_EQ(ByLabel<QComboBox>(&page, QStringLiteral("Baudrate"))->currentText(), QStringLiteral("4800"));
    // Next clears wentBack and writes the choices: Data Length index 0 gives dataBits 7, Stop bits
    // index 1 lands in flowControl as 2, and Parity index 2 gives 2.
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    EXPECT_FALSE(page.wentBack);
    EXPECT_EQ(page.baudrate, 4800);
    EXPECT_EQ(page.dataBits, 7);
    EXPECT_EQ(page.flowControl, 2);
    EXPECT_EQ(page.parity, 2);
}

TEST(HandWizardPages, CancelAsksAndOnlyYesEndsThePage)
{
    test::ScriptedMessageBoxes boxes;
    CHandStep3Dlg page3;
    page3.show();
    // The single scripted answer "No" goes to the first question.
    boxes.answers = {MessageBoxes::AnswerNo};
    // After "No" the page stays visible. The question is a Yes/No box captioned "VMSM Manager".
    QTest::mouseClick(page3.CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(page3.isVisible());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("VMSM Manager Cancel?"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("VMSM Manager"));
    EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::YesNo);
    // Escape raises the same question. The test expects this second question to end the page as
    // Rejected.
    QTest::keyClick(&page3, Qt::Key_Escape); // Escape asks the same
    EXPECT_FALSE(page3.isVisible());
    EXPECT_EQ(page3.result(), QDialog::Rejected);

    // Page 5 asks the same question under a different caption.
    CHandStep5Dlg page5;
    page5.show();
    QTest::mouseClick(page5.CancelButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.shown.back().caption, QStringLiteral("Tessaly"));
}

TEST(HandWizardPages, TheKeyboardMovesThroughAPage)
{
    test::ScriptedMessageBoxes boxes;
    CHandStep3Dlg page;
    // Starting from 0 makes the change to 1 visible after one arrow press.
    page.beepPaper = 0;
    page.show();
    page.activateWindow();
    // Key events reach the focused widget only once the page is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // Found by object name, because a radio is not located by its label here.
    QRadioButton* notOnPaperEnd = page.findChild<QRadioButton*>(QStringLiteral("radio1045"));
    ASSERT_NE(notOnPaperEnd, nullptr);
    notOnPaperEnd->setFocus();
    QTest::keyClick(notOnPaperEnd, Qt::Key_Right); // the arrow moves within the group
    // Return goes to the page, not to the radio, and works as Next.
    QTest::keyClick(&page, Qt::Key_Return);        // Enter is Next
    EXPECT_EQ(page.result(), QDialog::Accepted);
    EXPECT_EQ(page.beepPaper, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(HandWizardPages, Page5OpensItsControlsOnlyWithTheBox)
{
    test::ScriptedMessageBoxes boxes;
    CHandStep5Dlg page;
    // Record values are given before show, so the page fills its edits from them.
    page.pinCode = "6193";
    page.deviceName = "ZMP-T7";
    page.show();
    QLineEdit* pin = ByLabel<QLineEdit>(&page, QStringLiteral("PIN code <Max 12 chars>"));
    QLineEdit* name = ByLabel<QLineEdit>(&page, QStringLiteral("Printer Name <Max 30 chars>"));
    // The PIN and name edits stay disabled until the box is ticked. Their length limits hold
    // either way.
    EXPECT_FALSE(pin->isEnabled());
    EXPECT_EQ(pin->maxLength(), 12);
    EXPECT_EQ(name->maxLength(), 30);
    ByLabel<QCheckBox>(&page, QStringLiteral("Enable to change BT Setting"))->click();
    EXPECT_TRUE(pin->isEnabled());
    EXPECT_TRUE(page.changeBt);
    // Selecting first makes the typed digits replace the shown "6193".
    pin->selectAll();
    QTest::keyClicks(pin, QStringLiteral("4321"));
    // The PIN is copied into the record on every edit, before any Next.
    EXPECT_EQ(page.pinCode, "4321"); // taken at once
    // A character the printer's Bluetooth command cannot carry is refused.
    name->setText(QStringLiteral("Dru\u00E9cker"));
    // The refused name produces one message and keeps the page open.
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(page.isVisible());
    name->setText(QStringLiteral("Printer 2"));
    QTest::mouseClick(page.NextButton(), Qt::LeftButton);
    // A plain name passes, and Next stores it in deviceName.
    EXPECT_EQ(page.result(), QDialog::Accepted);
    EXPECT_EQ(page.deviceName, "Printer 2");
}

// ---- Small screens, touch and names ----------------------------------------

// Every control a user works with: touch-sized, named by its label.
void CheckControls(QWidget* window)
{
    // Checks buttons, combo boxes and line edits. A line edit whose parent is a combo box is the
    // combo's own editor and counts as part of it.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                             (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
        // isHidden skips widgets explicitly hidden, such as the rows the TCP/IP toggle swaps out.
        // Widgets inside a window that is not shown yet are still checked.
        if (!control || w->isHidden())
            continue;
        // The object name in a failure message identifies the control.
        EXPECT_GE(w->minimumHeight(), kTouchHeight) << w->objectName().toStdString();
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
    }
}

// The window at both small-screen sizes: its buttons stay inside it.
void CheckFits(QWidget* window)
{
    // The minimum size hint must fit in 240 on both sides, so the window can be laid out both 240
    // wide and 240 tall.
    const QSize hint = window->minimumSizeHint();
    EXPECT_LE(hint.width(), 240) << window->objectName().toStdString();
    EXPECT_LE(hint.height(), 240) << window->objectName().toStdString();
    // Clears any maximised state, since the main window opens maximised and would otherwise ignore
    // the resize.
    window->setWindowState(Qt::WindowNoState);
    // Landscape and then portrait, the two small-screen sizes.
    for (const QSize size : {QSize(320, 240), QSize(240, 320)}) {
        window->resize(size);
        window->show();
        // Lets the show and resize take effect before sizes and positions are read.
        QApplication::processEvents();
        // The window must take exactly the requested size. A larger minimum would make it grow.
        EXPECT_EQ(window->size(), size);
        for (QPushButton* b : window->findChildren<QPushButton*>()) {
            if (b->isHidden())
                continue;
            // The button's rectangle in window coordinates.
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            // Buttons whose parent is named "body" are exempt from the bounds check.
            EXPECT_TRUE(window->rect().contains(r) || b->parentWidget()->objectName() == QLatin1String("body"))
                << b->text().toStdString() << " at " << size.width() << "x" << size.height();
        }
    }
}

// Builds every window with the services the main window needs, then checks each at both screen
// sizes for touch height and names.
TEST(HandWindows, EveryWindowFitsASmallScreenWithTouchSizedNamedControls)
{
    // A temporary directory holds the store file.
    test::TempDir dir;
    RegistryStore store{dir.File("registry-hand.db")};
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CHandMainDlg main(HandServices{store, clock, seam, resolver});
    CHandStep1Dlg p1;
    CHandStep2Dlg p2;
    // Page 2 at 160902 gets its fullest layout, with the tear-off edit and Advance included.
    p2.version = 160902;
    CHandStep3Dlg p3;
    CHandStep4Dlg p4;
    CHandStep5Dlg p5;
    CHandMsrDlg msr;
    CHandStatusDlg status;
    // The NV manager takes the main window's NV object, and Open fills it before its controls are
    // checked.
    CHandNvDlg nvManager(main.Nv(), nullptr, HandNvSeams{nullptr, {}, &store});
    nvManager.Open();
    // The address dialog is built from an empty list.
    CHandNvAddrDlg nvAddress({});
    CHandNvProDlg nvProgress;
    for (QWidget* w : std::initializer_list<QWidget*>{&main, &p1, &p2, &p3, &p4, &p5, &msr, &status, &nvManager,
                                                      &nvAddress, &nvProgress}) {
        SCOPED_TRACE(w->objectName().toStdString());
        CheckFits(w);
        CheckControls(w);
        // Hidden after its checks, so the next window is checked on its own.
        w->hide();
    }
}

// Shown without a size of the program's, a window opens with room for its
// whole content (as far as the screen allows), not at the little a scroll
// area asks for; and the main window is a normal window, which window
// managers maximise where many keep a dialog at its own size.
TEST(HandWindows, AWindowOpensAtItsContentSizeAndTheMainWindowIsANormalWindow)
{
    test::TempDir dir;
    RegistryStore store{dir.File("registry-hand.db")};
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CHandMainDlg main(HandServices{store, clock, seam, resolver});
    // The main window must be a plain window, not a dialog.
    EXPECT_EQ(main.windowType(), Qt::Window);

    CHandNvDlg nvManager(main.Nv(), nullptr, HandNvSeams{nullptr, {}, &store});
    nvManager.Open();
    nvManager.show();
    QApplication::processEvents();
    // The NV manager's content lives in a scroll area named "scrollArea". That widget's size hint
    // is the room the content wants.
    const auto* scroll = nvManager.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    ASSERT_NE(scroll, nullptr);
    const QSize body = scroll->widget()->sizeHint();
    const QSize screen = nvManager.screen()->availableGeometry().size();
    // The viewport must be at least the content's size or half the available screen, whichever is
    // smaller. For example, a body 400 high on a 600-high screen needs min(400, 300) = 300.
    EXPECT_GE(scroll->viewport()->height(), std::min(body.height(), screen.height() / 2));
    EXPECT_GE(scroll->viewport()->width(), std::min(body.width(), screen.width() / 2));
    // No vertical scroll bar means the body's whole height fits.
    EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    nvManager.hide();
}

} // namespace
} // namespace tessaly
