// The settings editor and its three pages, offscreen: lists and their
// firmware variants, the density table, the page 2 checks, the Bluetooth
// toggle, and what Save, Default and the caller take back into the record.
#include "settings_ui/cdlg_msr_advance.h"
#include "settings_ui/cdlg_vmsm.h"
#include "settings_ui/vmsm_editor_start.h"

#include "fakes/recording_seam.h"
#include "fakes/scripted_message_boxes.h"
#include "find_control.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tessaly {
namespace {

using test::ByLabel;

// The item texts of a combo box, in list order.
QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// The model, font name and firmware text shown by the editor come from util. The record's
// Bluetooth fields start from known values so the page 3 tests can tell them apart from defaults.
class SettingsEditor : public ::testing::Test {
protected:
    SettingsEditor()
    {
        util.ModelName = "ZMP-T7";
        util.FontName = "_KSC5601";
        util.FirmwareText = "ZMP-T7 V1.20 090216";
        record.BtConnMode = 2;
        record.BtEncryption = 0;
        record.BtPinCode = "0000";
        record.BtDeviceName = "Shop 1";
    }

    // The record refers to util, so the version is set before FillPages copies the record into the
    // pages. Each call builds a new editor over the same page objects, replacing the previous one.
    void Open(int version)
    {
        util.VersionNumber = version;
        FillPages(record, pages);
        editor = std::make_unique<CDlgVMSM>(pages.tab1, pages.tab2, pages.tab3);
        editor->FirmwareText = util.FirmwareText;
        editor->VersionNumber = version;
        editor->show();
    }
    template <class T>
    T* Find(const char* label)
    {
        return ByLabel<T>(editor.get(), QString::fromUtf8(label));
    }
    QComboBox* List(const char* label) { return Find<QComboBox>(label); }
    QLineEdit* Edit(const char* label) { return Find<QLineEdit>(label); }
    // A user picks an entry of a list.
    void Choose(const char* label, int position)
    {
        QComboBox* list = List(label);
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    // A user replaces the text of an edit by typing.
    void Type(const char* label, const char* text)
    {
        QLineEdit* edit = Edit(label);
        edit->selectAll();
        if (*text)
            QTest::keyClicks(edit, QString::fromLatin1(text));
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
    }
    // The editor ends through one of its buttons; the caller takes the
    // values back when it ended with OK.
    void Press(const char* button)
    {
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
        if (editor->result() == QDialog::Accepted)
            TakePages(pages, record);
    }

    // Declaration order matters: the clock, the seam and util exist before the record that points
    // at util.
    VirtualClock clock;
    test::RecordingSeam os{clock};
    CCommonUtil util{clock, os};
    CCommonVmsm record{&util};
    VmsmSettingsPages pages;
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<CDlgVMSM> editor;
};

TEST_F(SettingsEditor, FrameShowsTheThreePagesAndTheFirmwareInItsTitle)
{
    Open(160902);
    // The window title appends the firmware text, in brackets, to the application caption.
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Virtual Memory Switch Manager  (fw:ZMP-T7 V1.20 090216)"));
    QTabWidget* tabs = editor->Tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Printer Setting 1"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Printer Setting 2"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Printer interface"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(pages.tab1.isVisible());
    EXPECT_FALSE(pages.tab2.isVisible());
    // Switching tabs shows one page and hides the others.
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(pages.tab3.isVisible());
    EXPECT_FALSE(pages.tab1.isVisible());
}

TEST_F(SettingsEditor, EveryControlIsFoundByItsVisibleLabel)
{
    Open(160902);
    for (const char* label : {"Printing Density", "Printing Speed", "Default Code Page", "Service",
                              "Paper End Beep", "Low Battery Beep", "MSR Trigger", "Baud Rate", "Data Bits",
                              "Parity", "Stop Bits", "Authentication & Encryption", "Connection Mode"})
        EXPECT_NE(List(label), nullptr) << label;
    for (const char* label : {"Auto Power Off Time", "Power Saving Time", "Tear Off Position", "PIN Code",
                              "Printer Name"})
        EXPECT_NE(Edit(label), nullptr) << label;
    for (const char* label : {"Font A ( 12 x 24 )", "Font B ( 9 x 17 )", "Font C ( 9 x 24 )", "Off", "On"})
        EXPECT_NE(Find<QRadioButton>(label), nullptr) << label;
    for (const char* label : {"Enable Bluetooth Setting", "Enable BLE Mode"})
        EXPECT_NE(Find<QCheckBox>(label), nullptr) << label;
    for (const char* label : {"Save", "Cancel", "Default", "Advance"})
        EXPECT_NE(Find<QPushButton>(label), nullptr) << label;
}

TEST_F(SettingsEditor, DensityIsShownThroughItsTableAndSavedThroughTheInverse)
{
    // Density value 3 is shown at list position 0, "150%". Choosing position 1, "140%", saves
    // value 5, because Save applies the inverse of the same table.
    record.Density = 3;
    Open(1040);
    QComboBox* density = List("Printing Density");
    EXPECT_EQ(density->currentText(), QStringLiteral("print density 150%"));
    EXPECT_EQ(Entries(density).last(), QStringLiteral("print density  80%"));
    Choose("Printing Density", 1); // 140%
    Press("Save");
    EXPECT_EQ(record.Density, 5);
}

TEST_F(SettingsEditor, EveryDensitySurvivesASaveUnchanged)
{
    // For example, value 3 appears at position 0 and position 1 stands for value 5; positions 6
    // and 7 map to themselves.
    const int shownAt[] = {2, 3, 4, 0, 5, 1, 6, 7}; // value -> position
    // The mapping is the same on both firmware versions, and every value comes back unchanged
    // after a Save.
    for (const int version : {1039, 160902})
        for (int value = 0; value <= 7; ++value) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", density " << value);
            record.Density = value;
            Open(version);
            EXPECT_EQ(List("Printing Density")->currentIndex(), shownAt[value]);
            Press("Save");
            EXPECT_EQ(record.Density, value);
        }
}

TEST_F(SettingsEditor, Firmware100999HasTheOlderListsAndTwoFontRadios)
{
    record.FontType = 0;
    record.CodePage = 31;
    Open(100999);
    // Before 101000 the speeds are 80 and 50 mm/s, and the code-page list has 32 entries with the
    // last one repeated, so code page 31 still has a position.
    EXPECT_EQ(Entries(List("Printing Speed")), (QStringList{"80mm/s", "50mm/s"}));
    const QStringList codePages = Entries(List("Default Code Page"));
    ASSERT_EQ(codePages.size(), 32);
    EXPECT_EQ(codePages[0], QStringLiteral("PC437 - USA, Standard Europe"));
    EXPECT_EQ(codePages[29], QStringLiteral("WPC1256 - Arabic"));
    EXPECT_EQ(codePages[30], QStringLiteral("WPC1258 - Vietnamese"));
    EXPECT_EQ(codePages[31], codePages[30]);
    EXPECT_EQ(List("Default Code Page")->currentIndex(), 31);

    // Only two font radios show here. FontType 0 ticks the "A font" radio, and ticking "B font"
    // saves FontType 1.
    EXPECT_FALSE(pages.tab1.FontRadio(0)->isVisible());
    EXPECT_EQ(pages.tab1.FontRadio(1)->text(), QStringLiteral("A font(12x24)"));
    EXPECT_EQ(pages.tab1.FontRadio(2)->text(), QStringLiteral("B font(9x24)"));
    EXPECT_TRUE(Find<QRadioButton>("A font(12x24)")->isChecked());

    Find<QRadioButton>("B font(9x24)")->click();
    Press("Save");
    EXPECT_EQ(record.FontType, 1);
    EXPECT_EQ(record.CodePage, 31);
}

TEST_F(SettingsEditor, Firmware101000HasTheLongerListsAndThreeFontRadios)
{
    record.FontType = 2;
    record.Speed = 1;
    Open(101000);
    // From 101000 the speed list starts at 90 mm/s, and Speed 1 selects the second entry. The
    // code-page list grows to 37 entries, with four "Reserved" entries before the last one.
    EXPECT_EQ(Entries(List("Printing Speed")), (QStringList{"90mm/s", "50mm/s"}));
    EXPECT_EQ(List("Printing Speed")->currentIndex(), 1);
    const QStringList codePages = Entries(List("Default Code Page"));
    ASSERT_EQ(codePages.size(), 37);
    EXPECT_EQ(codePages[30], QStringLiteral("WPC1258 - Vietnamese"));
    EXPECT_EQ(codePages[31], QStringLiteral("KHMER"));
    for (int i = 32; i <= 35; ++i)
        EXPECT_EQ(codePages[i], QStringLiteral("Reserved"));
    EXPECT_EQ(codePages[36], QStringLiteral("WPC1250 - Latin 2"));
    // The third font radio is visible here. FontType 2 ticks Font C, and ticking Font A saves 0.
    EXPECT_TRUE(pages.tab1.FontRadio(0)->isVisible());
    EXPECT_TRUE(Find<QRadioButton>("Font C ( 9 x 24 )")->isChecked());
    Find<QRadioButton>("Font A ( 12 x 24 )")->click();
    Press("Save");
    EXPECT_EQ(record.FontType, 0);
}

TEST_F(SettingsEditor, Firmware20999HasReservedAtPosition30)
{
    // On this firmware both of the last two code-page positions read "Reserved".
    Open(20999);
    const QStringList codePages = Entries(List("Default Code Page"));
    ASSERT_EQ(codePages.size(), 32);
    EXPECT_EQ(codePages[30], QStringLiteral("Reserved"));
    EXPECT_EQ(codePages[31], QStringLiteral("Reserved"));
}

TEST_F(SettingsEditor, ACodePageTheListLacksIsKeptOnSave)
{
    // A value with no list entry selects nothing, index -1, and Save writes it back unchanged
    // instead of overwriting it.
    record.CodePage = 50; // six bits, beyond the list
    record.Msr = 12;      // beyond the eight trigger entries
    Open(160902);
    EXPECT_EQ(List("Default Code Page")->currentIndex(), -1);
    Press("Save");
    EXPECT_EQ(record.CodePage, 50);
    EXPECT_EQ(record.Msr, 12);
}

TEST_F(SettingsEditor, TearOffFieldFollowsFirmwareAndService)
{
    record.CuttingPosition = 200;
    record.Service = 1;
    // On 160901 the tear-off edit stays disabled whatever the service. It shows 0 in place of the
    // stored 200, and Save stores that 0.
    Open(160901);
    EXPECT_FALSE(Edit("Tear Off Position")->isEnabled());
    EXPECT_EQ(Edit("Tear Off Position")->text(), QStringLiteral("0"));
    Choose("Service", 1);
    EXPECT_FALSE(Edit("Tear Off Position")->isEnabled());
    Press("Save");
    EXPECT_EQ(record.CuttingPosition, 0);

    record.CuttingPosition = 200;
    record.Service = 0;
    Open(160902);
    // On 160902 the edit is enabled only while "Label" is chosen. A value typed there survives
    // switching the service away and back, and is saved.
    EXPECT_EQ(Entries(List("Service")), (QStringList{"Receipt", "Label"}));
    EXPECT_FALSE(Edit("Tear Off Position")->isEnabled());
    Choose("Service", 1);
    EXPECT_TRUE(Edit("Tear Off Position")->isEnabled());
    Type("Tear Off Position", "250");
    Choose("Service", 0);
    EXPECT_FALSE(Edit("Tear Off Position")->isEnabled());
    Choose("Service", 1);
    Press("Save");
    EXPECT_EQ(record.Service, 1);
    EXPECT_EQ(record.CuttingPosition, 250);
}

TEST_F(SettingsEditor, Page2ListsAndTheirFixedState)
{
    // BeepPaper 1 selects "Off", the second of the two entries.
    record.BeepPaper = 1;
    record.Msr = 6;
    Open(160902);
    EXPECT_EQ(Entries(List("Paper End Beep")), (QStringList{"On", "Off"}));
    EXPECT_EQ(List("Paper End Beep")->currentText(), QStringLiteral("Off"));
    EXPECT_EQ(Entries(List("MSR Trigger")),
              (QStringList{"Track 1/2/3 read mode command", "Track 1 read mode AUTO trigger",
                           "Track 2 read mode AUTO trigger", "Track 3 read mode AUTO trigger",
                           "Track 1/2 read mode AUTO trigger", "Track 2/3 read mode AUTO trigger",
                           "Track 1/2/3 read mode AUTO trigger", "Not used MSR trigger"}));
    EXPECT_EQ(List("MSR Trigger")->currentIndex(), 6);
    // The MSR trigger list shows the record's value but cannot be changed, and "Advance" starts
    // disabled.
    EXPECT_FALSE(List("MSR Trigger")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Advance")->isEnabled());
}

TEST_F(SettingsEditor, Page2RefusesOutOfRangeAndNonNumericTextAndKeepsTheLastAcceptedValue)
{
    record.TimeOff = 30;
    record.TimeSave = 100;
    Open(160902);
    // The per-keystroke check refuses "91" but keeps the "9" accepted one key earlier, then shows
    // the range for that field.
    Type("Auto Power Off Time", "91");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Enter an integer between 0 and 90."));
    EXPECT_EQ(pages.tab2.timeOff, 9u); // "9" was accepted on the way
    // Focus returns to the refused edit, unless the offscreen editor is not the active window.
    EXPECT_TRUE(Edit("Auto Power Off Time")->hasFocus() || !editor->isActiveWindow());

    // An empty text and a minus sign both count as not a positive integer, and the last accepted
    // value stays.
    Type("Auto Power Off Time", "");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Enter a positive integer."));
    Type("Auto Power Off Time", "-5");
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Enter a positive integer."));
    EXPECT_EQ(pages.tab2.timeOff, 9u);

    Type("Auto Power Off Time", "90");
    // The upper limits are 255 for the power-saving time and 320 for the tear-off position.
    Type("Power Saving Time", "256");
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Enter an integer between 0 and 255."));
    Type("Power Saving Time", "255");
    Choose("Service", 1);
    Type("Tear Off Position", "321");
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Enter an integer between 0 and 320."));
    // A number too large to convert is refused with the same message as text that is not a number.
    Type("Tear Off Position", "99999999999999999999");
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Enter a positive integer."));
    Type("Tear Off Position", "320");
    // Save raises no new message and stores the last accepted values: 90, 255 and 320.
    const std::size_t messages = boxes.shown.size();
    Press("Save");
    EXPECT_EQ(boxes.shown.size(), messages);
    EXPECT_EQ(record.TimeOff, 90);
    EXPECT_EQ(record.TimeSave, 255);
    EXPECT_EQ(record.CuttingPosition, 320);
}

TEST_F(SettingsEditor, SerialListsShowTheRecordAndSaveTheirEntries)
{
    struct Row {
        int baud, dataBits, parity, flow;
        const char* shownBaud;
        const char* shownData;
        const char* shownParity;
        const char* shownStop;
        int savedBaud, savedFlow;
    };
    // A baud rate missing from the list, such as 1200, shows as 19200 and is saved as 19200. Data
    // bits 9 shows as "8". Parity 0, 1 and 2 show None, Odd and Even, and 5 shows Even. Flow code
    // 1 shows stop bits "1", while 0 and 2 show "2".
    const Row rows[] = {
        {1200, 8, 0, 1, "19200", "8", "None", "1", 19200, 1},
        // Flow-control code 0 (the factory value) is shown as "2" but kept
        // when the user leaves the entry alone.
        {9600, 7, 1, 0, "9600", "7", "Odd", "2", 9600, 0},
        {115200, 8, 5, 2, "115200", "8", "Even", "2", 115200, 2},
        {2400, 9, 2, 1, "2400", "8", "Even", "1", 2400, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.baud);
        record.Baudrate = r.baud;
        record.Databit = r.dataBits;
        record.Parity = r.parity;
        record.Flowcontrol = r.flow;
        Open(160902);
        EXPECT_EQ(List("Baud Rate")->currentText(), QString::fromLatin1(r.shownBaud));
        EXPECT_EQ(List("Data Bits")->currentText(), QString::fromLatin1(r.shownData));
        EXPECT_EQ(List("Parity")->currentText(), QString::fromLatin1(r.shownParity));
        EXPECT_EQ(List("Stop Bits")->currentText(), QString::fromLatin1(r.shownStop));
        Press("Save");
        EXPECT_EQ(record.Baudrate, r.savedBaud);
        EXPECT_EQ(record.Flowcontrol, r.savedFlow);
    }
    // A choice the user makes is stored as 1 or 2.
    record.Flowcontrol = 0;
    Open(160902);
    // An explicit pick stores stop-bit position 0 as flow code 1 and position 1 as flow code 2,
    // replacing the factory 0.
    Choose("Stop Bits", 0);
    Press("Save");
    EXPECT_EQ(record.Flowcontrol, 1);
    Open(160902);
    Choose("Stop Bits", 1);
    Press("Save");
    EXPECT_EQ(record.Flowcontrol, 2);

    EXPECT_EQ(Entries(List("Baud Rate")),
              (QStringList{"2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
}

TEST_F(SettingsEditor, BluetoothControlsStayLockedUntilTickedAndOnlyThenAreTakenBack)
{
    record.BleMode = 1;
    Open(160902);
    QCheckBox* bluetooth = Find<QCheckBox>("Enable Bluetooth Setting");
    QCheckBox* ble = Find<QCheckBox>("Enable BLE Mode");
    // The Bluetooth box opens unticked, so PIN, name, connection mode and BLE are all disabled.
    // They still show the record: BleMode 1 ticks BLE, BtConnMode 2 shows "Mode 3", and encryption
    // 0 shows "Disable".
    EXPECT_FALSE(bluetooth->isChecked());
    EXPECT_FALSE(ble->isEnabled());
    EXPECT_TRUE(ble->isChecked());
    EXPECT_FALSE(Edit("PIN Code")->isEnabled());
    EXPECT_FALSE(List("Connection Mode")->isEnabled());
    EXPECT_EQ(List("Connection Mode")->currentText(), QStringLiteral("Mode 3"));
    EXPECT_EQ(List("Authentication & Encryption")->currentText(), QStringLiteral("Disable"));
    EXPECT_EQ(Edit("Printer Name")->text(), QStringLiteral("Shop 1"));

    // Ticked twice: back where it started.
    bluetooth->click();
    EXPECT_TRUE(Edit("PIN Code")->isEnabled());
    EXPECT_TRUE(ble->isEnabled());
    bluetooth->click();
    EXPECT_FALSE(Edit("PIN Code")->isEnabled());
    EXPECT_FALSE(ble->isEnabled());
    // With the box unticked at Save, SkipBtSetting becomes 1 and no Bluetooth field is taken back.
    Press("Save");
    EXPECT_EQ(record.SkipBtSetting, 1);
    EXPECT_EQ(record.BtPinCode, "0000");
    EXPECT_EQ(record.BtConnMode, 2);
    EXPECT_EQ(record.BleMode, 1);

    // Ticked once: the edited values go back, BLE flipped.
    Open(160902);
    Find<QCheckBox>("Enable Bluetooth Setting")->click();
    Type("PIN Code", "4321");
    Type("Printer Name", "Till 2");
    Choose("Connection Mode", 0);
    Choose("Authentication & Encryption", 1);
    Find<QCheckBox>("Enable BLE Mode")->click();
    // With the box ticked once, SkipBtSetting becomes 0 and every edited value is stored. BLE,
    // clicked from ticked to clear, saves BleMode 0.
    Press("Save");
    EXPECT_EQ(record.SkipBtSetting, 0);
    EXPECT_EQ(record.BtPinCode, "4321");
    EXPECT_EQ(record.BtDeviceName, "Till 2");
    EXPECT_EQ(record.BtConnMode, 0);
    EXPECT_EQ(record.BtEncryption, 1);
    EXPECT_EQ(record.BleMode, 0);
}

TEST_F(SettingsEditor, BelowFirmware101000Page3ShowsBluetoothDefaults)
{
    record.BleSupport = 2;
    Open(100999);
    // Below 101000 page 3 ignores the record's Bluetooth fields and shows fixed defaults, with the
    // model name as the printer name.
    EXPECT_EQ(List("Connection Mode")->currentText(), QStringLiteral("Mode 2"));
    EXPECT_EQ(List("Authentication & Encryption")->currentText(), QStringLiteral("Enable"));
    EXPECT_EQ(Edit("PIN Code")->text(), QStringLiteral("6193"));
    EXPECT_EQ(Edit("Printer Name")->text(), QStringLiteral("ZMP-T7"));
    pages.tab3.bleSupport = 1; // what a page would carry; not taken back below 101000
    Find<QCheckBox>("Enable Bluetooth Setting")->click();
    // Saving with the box ticked stores those defaults: "Mode 2" is saved as connection mode 1.
    // BleSupport keeps the record's 2 even though the page holds 1.
    Press("Save");
    EXPECT_EQ(record.BtPinCode, "6193");
    EXPECT_EQ(record.BtConnMode, 1);
    EXPECT_EQ(record.BleSupport, 2);
}

TEST_F(SettingsEditor, DefaultTakesTheReReadValuesButNotTheListChoices)
{
    record.Density = 4;
    record.LCharMode = 0;
    Open(160902);
    // The density list is moved to position 0 and the double-byte radio is switched on before
    // "Default" is pressed.
    Choose("Printing Density", 0);
    Find<QRadioButton>("On")->click();
    Press("Default");
    // "Default" ends the editor accepted and sets defaultRequested. The radio's new LCharMode 1 is
    // taken back, while the density list choice is not, so Density stays 4.
    EXPECT_EQ(editor->defaultRequested, 1);
    EXPECT_EQ(record.Density, 4);
    EXPECT_EQ(record.LCharMode, 1);
}

TEST_F(SettingsEditor, CancelTakesNothingAndThePagesOutliveTheEditor)
{
    record.Density = 4;
    Open(160902);
    Choose("Printing Density", 0);
    Press("Cancel");
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(record.Density, 4);
    // Destroying the editor leaves tab1 without a parent, so the fixture's pages can be reused by
    // the next editor.
    editor.reset();
    EXPECT_EQ(pages.tab1.parent(), nullptr);

    // The next run fills the same pages again.
    record.Density = 7;
    Open(160902);
    // The refilled page shows the new density 7 at position 7, the value that earlier pick did not
    // overwrite.
    EXPECT_EQ(List("Printing Density")->currentIndex(), 7);
    // Escape ends the editor Rejected and hides it, just as Cancel does.
    QTest::keyClick(editor.get(), Qt::Key_Escape);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(SettingsEditor, DoubleByteModeAndFontName)
{
    record.LCharMode = 1;
    Open(160902);
    // LCharMode 1 ticks "On", and the font-name label shows util's FontName.
    EXPECT_TRUE(Find<QRadioButton>("On")->isChecked());
    EXPECT_EQ(pages.tab1.FontNameText()->text(), QStringLiteral("_KSC5601"));
    Find<QRadioButton>("Off")->click();
    Press("Save");
    EXPECT_EQ(record.LCharMode, 0);
}

TEST_F(SettingsEditor, SentinelDialogEditsThePagesSentinelsAndOnlyOkTakesThemBack)
{
    record.Sentinel = 1;
    record.StartSentinel[0] = "%";
    record.StartSentinel[1] = ";";
    record.StartSentinel[2] = "+";
    Open(160902);
    QPushButton* advance = Find<QPushButton>("Advance");
    // "Advance" starts disabled, so the test enables it by hand in order to reach the dialog.
    EXPECT_FALSE(advance->isEnabled());
    advance->setEnabled(true); // nothing in the program does this

    // The zero-delay timer fires inside the advance dialog's own modal event loop. There it checks
    // that the dialog opened with the page's option 1 and "%", then switches to dynamic, types
    // "START(1)", and either presses OK or rejects.
    const auto answer = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* dlg = qobject_cast<CDlg_MsrAdvance*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            EXPECT_TRUE(dlg->OptionRadio(1)->isChecked());
            EXPECT_EQ(dlg->StartEdit(0)->text(), QStringLiteral("%"));
            dlg->OptionRadio(2)->click();
            dlg->StartEdit(0)->setText(QStringLiteral("START(1)"));
            if (ok)
                QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
            else
                dlg->reject();
        });
    };
    answer(false);
    QTest::mouseClick(advance, Qt::LeftButton);
    // A rejected dialog leaves the page's sentinel option and codes as they were.
    EXPECT_EQ(pages.tab2.sentinel, 1);
    EXPECT_EQ(pages.tab2.startSentinel[0], "%");

    answer(true);
    QTest::mouseClick(advance, Qt::LeftButton);
    // OK writes option 2 and the new start code into the page. Save then carries them into the
    // record, while the untouched track 2 code ";" is kept.
    EXPECT_EQ(pages.tab2.sentinel, 2);
    Press("Save");
    EXPECT_EQ(record.Sentinel, 2);
    EXPECT_EQ(record.StartSentinel[0], "START(1)");
    EXPECT_EQ(record.StartSentinel[1], ";");
}

TEST_F(SettingsEditor, SentinelModeBelowFirmware21021IsNone)
{
    record.Sentinel = 2;
    // On firmware below 21021, Save stores sentinel mode 0 whatever the record held.
    Open(21020);
    Press("Save");
    EXPECT_EQ(record.Sentinel, 0);
}

} // namespace
} // namespace tessaly
