// The editor start on virtual time against the virtual printer: read, edit,
// write or factory default, the registry copy and the messages, with the
// link closed at the end of every path.
#include "settings_ui/cdlg_vmsm.h"
#include "settings_ui/cvmsm_pro_dlg.h"
#include "settings_ui/vmsm_editor_start.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "find_control.h"
#include "protocol/common_util.h"
#include "protocol/settings_file.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tessaly {
namespace {

using test::ByLabel;

// Compared character for character, including the space before "\r\n".
const QString kSaved = QStringLiteral("Success to set VMSM configuration! \r\nPlease reset printer power.");
const QString kSaveFailed = QStringLiteral("Failed to save VMSM configuration!\r\nPlease check your printer state.");

// The tool runs on util and the registry store, and each modal run goes through Exec. Exec drives
// the runner on virtual timers and hands the editor to the test's user script.
class EditorStart : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so util and store exist before tool is built
    // from them.
    EditorStart() : tool(util, &store)
    {
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        util.ConnectionParams.portType = PortUsb;
        util.ConnectionParams.portName = "/dev/usb/lp0";
        // The virtual timer host and Exec replace real timers and modal loops, so every path runs
        // without waiting.
        tool.seams.timers = &timers;
        tool.seams.exec = [this](QDialog& dlg) { return Exec(dlg); };
    }

    // Dispatches on dialog type: a runner is run to idle, and its message and title are recorded;
    // an editor is counted and handed to user. Any other dialog fails the test and returns
    // Rejected.
    int Exec(QDialog& dlg)
    {
        if (auto* runner = qobject_cast<CVmsmProDlg*>(&dlg)) {
            runner->show();
            QCoreApplication::processEvents(); // the runner starts from its event loop
            if (userCancelsRunner) {
                // Fires one due timer before Cancel, so the cancel lands after the runner's first
                // timed step.
                timers.RunNext();
                QTest::mouseClick(ByLabel<QPushButton>(runner, QStringLiteral("Cancel")), Qt::LeftButton);
            }
            timers.RunUntilIdle();
            // One entry per runner run, so a save that reads and then writes records two entries.
            runs.push_back(runner->Message());
            runnerTitles.push_back(runner->windowTitle());
            return runner->result();
        }
        if (auto* editor = qobject_cast<CDlgVMSM*>(&dlg)) {
            editor->show();
            ++editorRuns;
            if (user)
                user(*editor);
            return editor->result();
        }
        ADD_FAILURE() << "unexpected window";
        return QDialog::Rejected;
    }
    void Choose(CDlgVMSM& editor, const char* label, int position)
    {
        QComboBox* list = ByLabel<QComboBox>(&editor, QString::fromLatin1(label));
        list->setCurrentIndex(position);
        // setCurrentIndex does not emit activated in Qt, so the signal is emitted here and the
        // editor reacts as if a user had chosen.
        emit list->activated(position);
    }
    void Press(CDlgVMSM& editor, const char* button)
    {
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QString::fromLatin1(button)), Qt::LeftButton);
    }
    std::uint32_t Dword(const char* name)
    {
        std::uint32_t v = 0xDEAD;
        // RegReadDword returns 1 on success; any other result fails the test and returns the seed
        // value.
        EXPECT_EQ(RegReadDword(store, kTessalyKey, name, v), 1) << name;
        return v;
    }
    bool Has(const char* name)
    {
        std::uint32_t v = 0;
        return RegReadDword(store, kTessalyKey, name, v) == 1;
    }
    // Counts the printer log entries whose name is exactly name.
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const auto& e : printer.Log().Entries())
            n += e.name == name;
        return n;
    }
    void ExpectOneMessage(const QString& text)
    {
        // A fatal assertion in a helper returns from the helper only, so the calling test goes on.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    }

    test::TempDir dir;
    // Another program holding this store makes a save give up after 50 ms.
    RegistryStore store{dir.File("registry.db"), std::chrono::milliseconds(50)};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    test::VirtualTimerHost timers{clock};
    test::ScriptedMessageBoxes boxes;
    VmsmEditorTool tool;
    // Run on the editor while it is shown; when empty, the editor returns its result with no
    // input.
    std::function<void(CDlgVMSM&)> user;
    std::vector<std::string> runs;
    std::vector<QString> runnerTitles;
    int editorRuns = 0;
    // Makes Exec press the runner's Cancel after its first timer.
    bool userCancelsRunner = false;
};

TEST_F(EditorStart, SaveWritesTheEditedRecordStoresItsCopyAndTellsTheUser)
{
    user = [this](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0); // 150%: density step 3
        Choose(editor, "Default Code Page", 2);
        ByLabel<QCheckBox>(&editor, QStringLiteral("Enable Bluetooth Setting"))->click();
        QLineEdit* pin = ByLabel<QLineEdit>(&editor, QStringLiteral("PIN Code"));
        pin->selectAll();
        QTest::keyClicks(pin, QStringLiteral("4321"));
        Press(editor, "Save");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::Saved);

    // One runner run for the read and one for the write, each ending with no message.
    EXPECT_EQ(runs, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(runnerTitles[0], QStringLiteral("Virtual Memory Switch Manager"));
    ExpectOneMessage(kSaved);
    EXPECT_EQ(util.link.connected, 0);
    EXPECT_EQ(seam.OpenCount(), 1); // one link from the read to the write

    // The last three characters of switch 1 hold the density: 3 is "011".
    EXPECT_EQ(printer.SwitchValue(1).substr(5), "011");     // density 3
    EXPECT_EQ(printer.SwitchValue(2).substr(0, 6), "000100"); // code page 2, D1-D6
    EXPECT_EQ(printer.BluetoothItem('k'), "4321");
    EXPECT_EQ(Dword("Density"), 3u);
    EXPECT_EQ(Dword("CodePage"), 2u);
    std::string firmware;
    EXPECT_EQ(RegReadString(store, kTessalyKey, "Fwver", firmware), 1);
    EXPECT_EQ(firmware, "ZMP-T7 V1.20 090216");
    EXPECT_EQ(Dword("Msrmode"), 0u); // the standard family never asks for it
}

TEST_F(EditorStart, AFailedReadShowsTheRunnersMessageAndOpensNoEditor)
{
    // The seam refuses to open, so the read fails before any exchange, and neither the editor nor
    // the registry is reached.
    seam.refuseOpen = true;
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::ReadFailed);
    ExpectOneMessage(QStringLiteral("Port open error!"));
    EXPECT_EQ(editorRuns, 0);
    EXPECT_FALSE(Has("Density"));

    // A printer that is not a ZMP-T7 (the legacy family's model text).
    seam.refuseOpen = false;
    boxes.shown.clear();
    // The legacy identity passes the open but fails the model check.
    printer.SetIdentity(sim::Presets::Legacy41051().identity);
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::ReadFailed);
    ExpectOneMessage(QStringLiteral("Printer model is not matched!"));
    EXPECT_EQ(util.link.connected, 0);
}

TEST_F(EditorStart, AReadTheUserCancelsClosesTheLinkAndShowsNoEmptyMessage)
{
    userCancelsRunner = true;
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::ReadFailed);
    // The cancelled read is the only runner run, its message is empty, and no box is shown for it.
    EXPECT_EQ(runs, std::vector<std::string>{""});
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(editorRuns, 0);
    EXPECT_EQ(util.link.connected, 0);
}

TEST_F(EditorStart, ACancelledEditorWritesNothingAndSaysNothing)
{
    user = [this](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0);
        Press(editor, "Cancel");
    };
    // Captured before the run, so it can be shown that the switch is unchanged.
    const std::string switch1 = printer.SwitchValue(1);
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(util.link.connected, 0);
    // No "Begin setting mode" entry in the log means the write step never began.
    EXPECT_EQ(Count("Begin setting mode"), 0);
    EXPECT_EQ(printer.SwitchValue(1), switch1);
    EXPECT_FALSE(Has("Density"));
}

TEST_F(EditorStart, AFailedWriteShowsTheSaveFailureAndKeepsTheRegistryAsItWas)
{
    user = [this](CDlgVMSM& editor) {
        printer.faults.silent = true; // the printer stops answering before the write
        Press(editor, "Save");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::WriteFailed);
    ExpectOneMessage(kSaveFailed);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1], "Failed to set initial command!"); // the runner's text is not shown
    EXPECT_EQ(util.link.connected, 0);
    // A failed write leaves the registry without a copy.
    EXPECT_FALSE(Has("Density"));
}

// The printer took its new settings, but its copy could not be saved on
// this computer: the user still hears that the printer wants its power
// reset, and that the copy was not saved.
TEST_F(EditorStart, ACopyThatCannotBeSavedIsReportedAfterThePrinterWasSet)
{
    // The old copy holds 4, so it can be told apart from the printer's new 3.
    RegWriteDword(store, kTessalyKey, "Density", 4);
    std::optional<test::StoreLockHolder> other;
    user = [this, &other](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0); // density step 3
        // The other holder takes the lock inside the script, after the read and before Save, so
        // only the saving of the copy meets it and gives up after 50 ms.
        other.emplace(store.Path(), test::StoreLockHolder::WriteLock);
        Press(editor, "Save");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::SavedToPrinterOnly);
    // Released before the registry is read back through the same store.
    other.reset();

    ExpectOneMessage(kSaved + QStringLiteral("\r\n\r\nThe settings were not saved on this computer."));
    EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Warning);
    EXPECT_EQ(printer.SwitchValue(1).substr(5), "011"); // the printer has density 3
    EXPECT_EQ(Dword("Density"), 4u);                    // the copy is the old one, whole
    // No Fwver either, so no part of the new copy was written.
    EXPECT_FALSE(Has("Fwver"));
    EXPECT_EQ(util.link.connected, 0);
}

TEST_F(EditorStart, DefaultRestoresTheFactorySettingsOnly)
{
    // Non-factory values, so Default can be seen to put back "00000100" and "6193".
    printer.SetSwitchValue(1, "00000111");
    printer.SetBluetoothItem('k', "0000");
    user = [this](CDlgVMSM& editor) {
        // This choice is expected to be ignored, since Default writes the factory block only.
        Choose(editor, "Printing Density", 0);
        Press(editor, "Default");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::Saved);
    ExpectOneMessage(kSaved);
    EXPECT_EQ(printer.SwitchValue(1), "00000100");
    EXPECT_EQ(printer.BluetoothItem('k'), "6193");
    EXPECT_EQ(Count("Write memory switch"), 7); // the factory block's, nothing else
    EXPECT_EQ(util.link.connected, 0);
    // The record as read (list choices not taken) is the registry copy.
    EXPECT_EQ(Dword("Density"), 7u);
}

TEST_F(EditorStart, TheRecordStartsFromItsRegistryCopy)
{
    // A 101001 printer does not report its tear-off position: the record
    // keeps the registry's value; what the printer reports replaces it.
    printer.SetIdentity(sim::Presets::T7Before160902().identity);
    RegWriteDword(store, kTessalyKey, "CuttingPosition", 250);
    RegWriteDword(store, kTessalyKey, "TimeOff", 45);
    user = [this](CDlgVMSM& editor) {
        // The printer's factory value 15 replaces the registry's 45.
        EXPECT_EQ(ByLabel<QLineEdit>(&editor, QStringLiteral("Auto Power Off Time"))->text(), QStringLiteral("15"));
        Press(editor, "Cancel");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    EXPECT_EQ(editorRuns, 1);
    // This printer does not report the tear-off position, so the registry's 250 is kept.
    EXPECT_EQ(tool.vmsm.CuttingPosition, 250);
    EXPECT_EQ(tool.vmsm.TimeOff, 15); // switch 5 of the factory state
}

// ---- Export and Import of settings files ---------------------------------

// A settings file of a 160902 printer (the T7 preset's identity) whose
// values all differ from the virtual printer's factory state.
PrinterSettings FileRecord()
{
    // Every value differs from the virtual printer's factory state, so each field shows whether
    // the import reached it.
    PrinterSettings s;
    s.Density = 3;       // 150%
    s.CodePage = 17;     // WPC1251 - Cyrillic
    s.Service = 1;       // Label
    s.TimeOff = 30;
    s.CuttingPosition = 200;
    s.Parity = 2;        // Even
    s.Flowcontrol = 0;
    s.SkipBtSetting = 0; // Bluetooth items written
    s.BtConnMode = 2;
    s.BtEncryption = 0;
    s.BtPinCode = "4321";
    s.BtDeviceName = "Shelf 7";
    return s;
}

// Matches the T7 preset's identity, so an import onto that printer passes the model check.
const SettingsFileOrigin kT7Origin{"ZMP-T7", "ZMP-T7 V1.20 090216", 160902};

class EditorSettingsFiles : public EditorStart {
protected:
    // Writes the bytes to a file in the test folder and returns its path; the QFile closes when it
    // goes out of scope.
    QString Put(const QByteArray& bytes, const char* name = "settings.json")
    {
        const QString path = QString::fromStdString(dir.File(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    int Writes() const
    {
        int n = 0;
        for (const auto& e : printer.Log().Entries())
            n += e.name.rfind("Write", 0) == 0 || e.name.rfind("Begin setting", 0) == 0;
        return n;
    }
    QString Shown(CDlgVMSM& editor, const char* listLabel)
    {
        return ByLabel<QComboBox>(&editor, QString::fromLatin1(listLabel))->currentText();
    }
    QString Typed(CDlgVMSM& editor, const char* editLabel)
    {
        return ByLabel<QLineEdit>(&editor, QString::fromLatin1(editLabel))->text();
    }
};

TEST_F(EditorSettingsFiles, ExportWritesThePagesRecordWithThePrintersIdentityAndWritesNothingToThePrinter)
{
    const std::string path = dir.File("shelf");
    boxes.saveSelections.push_back(QString::fromStdString(path)); // ".json" is added
    user = [this](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0); // 150%, not yet saved
        Choose(editor, "Parity", 1);
        Press(editor, "Export...");
        Press(editor, "Cancel");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    EXPECT_EQ(boxes.saveDialogs, 1);
    EXPECT_EQ(boxes.fileFilter, QStringLiteral("Tessaly settings (*.json)"));
    EXPECT_TRUE(boxes.savePath.endsWith(QStringLiteral("ZMP-T7-settings.json"))) << boxes.savePath.toStdString();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Writes(), 0);

    SettingsFile file;
    std::string error;
    // The export appended ".json" to the chosen path.
    ASSERT_TRUE(ReadSettingsFile(QByteArray::fromStdString(test::FileText(path + ".json")), file, error)) << error;
    EXPECT_EQ(file.origin.model, "ZMP-T7");
    EXPECT_EQ(file.origin.firmware, util.FirmwareText);
    EXPECT_EQ(file.origin.version, 160902);
    EXPECT_EQ(file.values.Density, 3);
    EXPECT_EQ(file.values.Parity, 1);
    // Everything else is the record as read.
    PrinterSettings expected = tool.vmsm.Settings();
    expected.Density = 3;
    expected.Parity = 1;
    std::vector<std::string> skipped;
    PrinterSettings applied = tool.vmsm.Settings();
    ASSERT_TRUE(ApplySettingsFile(file, file.origin, applied, skipped, error)) << error;
    expected.SkipBtSetting = 1; // the Bluetooth controls were left locked
    EXPECT_EQ(applied, expected);
}

TEST_F(EditorSettingsFiles, AnExportThatCannotBeWrittenSaysWhereAndLeavesTheEditorOpen)
{
    // The folder does not exist, so the export cannot create the file.
    const QString path = QString::fromStdString(dir.File("no such folder/shelf.json"));
    boxes.saveSelections.push_back(path);
    user = [this](CDlgVMSM& editor) {
        Press(editor, "Export...");
        EXPECT_TRUE(editor.isVisible());
        Press(editor, "Cancel");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("The settings could not be written to ") + path +
                                               QStringLiteral(": ")))
        << boxes.shown[0].text.toStdString();
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    // A failed export leaves no file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(EditorSettingsFiles, ImportShowsTheFileOnEveryPageAndOnlySaveWritesIt)
{
    const QString path = Put(WriteSettingsFile(FileRecord(), kT7Origin));
    boxes.fileSelections.push_back({path});
    user = [this](CDlgVMSM& editor) {
        Press(editor, "Import...");
        // An import that succeeds must show no message.
        for (const auto& b : boxes.shown)
            ADD_FAILURE() << b.text.toStdString();
        EXPECT_EQ(Writes(), 0);
        EXPECT_EQ(Shown(editor, "Printing Density"), QStringLiteral("print density 150%"));
        EXPECT_EQ(Shown(editor, "Default Code Page"), QStringLiteral("WPC1251 - Cyrillic"));
        EXPECT_EQ(Shown(editor, "Service"), QStringLiteral("Label"));
        EXPECT_EQ(Typed(editor, "Auto Power Off Time"), QStringLiteral("30"));
        EXPECT_EQ(Typed(editor, "Tear Off Position"), QStringLiteral("200"));
        EXPECT_TRUE(ByLabel<QLineEdit>(&editor, QStringLiteral("Tear Off Position"))->isEnabled());
        EXPECT_EQ(Shown(editor, "Parity"), QStringLiteral("Even"));
        EXPECT_TRUE(ByLabel<QCheckBox>(&editor, QStringLiteral("Enable Bluetooth Setting"))->isChecked());
        EXPECT_TRUE(ByLabel<QLineEdit>(&editor, QStringLiteral("PIN Code"))->isEnabled());
        EXPECT_EQ(Typed(editor, "PIN Code"), QStringLiteral("4321"));
        // BtConnMode 2 is the third entry of the list, labelled "Mode 3".
        EXPECT_EQ(Shown(editor, "Connection Mode"), QStringLiteral("Mode 3"));
        Press(editor, "Save");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::Saved);
    EXPECT_EQ(boxes.fileFilter, QStringLiteral("Tessaly settings (*.json)"));
    ExpectOneMessage(kSaved);
    EXPECT_EQ(printer.SwitchValue(1).substr(5), "011");       // density 3
    // Code page 17: D1 to D5 are "10001", and D6 is "0".
    EXPECT_EQ(printer.SwitchValue(2).substr(0, 6), "100010"); // code page 17
    EXPECT_EQ(printer.TearOff(), 200);
    EXPECT_EQ(printer.BluetoothItem('k'), "4321");
    EXPECT_EQ(printer.BluetoothItem('d'), "Shelf 7");
    EXPECT_EQ(tool.vmsm.Flowcontrol, 0);
    // The imported values are also kept in the tool's record.
    EXPECT_EQ(tool.vmsm.TimeOff, 30);
}

TEST_F(EditorSettingsFiles, AFileThatIsRefusedChangesNoPageAndSaysWhichField)
{
    const PrinterSettings record = FileRecord();
    QByteArray outOfRange = WriteSettingsFile(record, kT7Origin);
    // Works only while the writer prints exactly this key, colon and space; if that spacing
    // changes, nothing is replaced and the case is no longer out of range.
    outOfRange.replace("\"autoPowerOffMinutes\": 30", "\"autoPowerOffMinutes\": 300");
    const struct {
        const char* name;
        QString path;
        const char* says;
    } cases[] = {
        {"not JSON", Put("{ density: 120% }", "a.json"), "not a JSON document"},
        {"out of range", Put(outOfRange, "b.json"), "autoPowerOffMinutes: 300 is out of range (0 to 127)"},
        {"another model", Put(WriteSettingsFile(record, {"ZMP-T5", "V1.04", 1040}), "c.json"),
         "model: the file was read from a \"ZMP-T5\", this printer is a \"ZMP-T7\""},
        {"no file", QString::fromStdString(dir.File("missing.json")), "No such file"},
        {"too large", Put(QByteArray(CDlgVMSM::kMaxSettingsFileBytes + 1, ' '), "d.json"),
         "file: larger than 1048576 bytes"},
    };
    // One file selection is queued per case, and each Import press takes the next one in order.
    for (const auto& c : cases)
        boxes.fileSelections.push_back({c.path});
    user = [&](CDlgVMSM& editor) {
        for (const auto& c : cases) {
            Press(editor, "Import...");
            // A refused file leaves the page at the values read: 100% and 15.
            EXPECT_EQ(Shown(editor, "Printing Density"), QStringLiteral("print density 100%")) << c.name;
            EXPECT_EQ(Typed(editor, "Auto Power Off Time"), QStringLiteral("15")) << c.name;
        }
        Press(editor, "Cancel");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    // One message per case, in the same order as the cases.
    ASSERT_EQ(boxes.shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString& text = boxes.shown[i].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("The settings file ") + cases[i].path + QStringLiteral(
                                        " was not imported: ")))
            << cases[i].name << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(cases[i].says))) << cases[i].name << ": " << text.toStdString();
        EXPECT_EQ(boxes.shown[i].caption, QStringLiteral("Tessaly"));
    }
    EXPECT_EQ(Writes(), 0);
}

TEST_F(EditorSettingsFiles, ImportNamesTheSettingsThisPrintersFirmwareLacks)
{
    // A 101001 printer has no tear-off position to set.
    printer.SetIdentity(sim::Presets::T7Before160902().identity);
    // A file from a 160902 printer imported onto a 101001 printer.
    boxes.fileSelections.push_back({Put(WriteSettingsFile(FileRecord(), kT7Origin))});
    user = [this](CDlgVMSM& editor) {
        Press(editor, "Import...");
        EXPECT_EQ(Shown(editor, "Printing Density"), QStringLiteral("print density 150%"));
        // The tear-off position is not taken, so the field keeps "0".
        EXPECT_EQ(Typed(editor, "Tear Off Position"), QStringLiteral("0"));
        Press(editor, "Cancel");
    };
    EXPECT_EQ(tool.Run(nullptr), VmsmEditorOutcome::EditorCancelled);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("These settings of the file were not taken, because this printer's "
                                                  "firmware does not have them: tearOffPosition"));
    EXPECT_EQ(Writes(), 0);
}

} // namespace
} // namespace tessaly
