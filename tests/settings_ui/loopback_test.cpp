// The settings editor end to end: the main window's "Virtual Memory Switch
// Manager" over real loopback TCP against the tessaly-printer-sim program,
// on real time and Qt's own timers. The editor is answered by a script; the
// printer's state is read from the program's state file after it stopped.
#include "settings_ui/cdlg_vmsm.h"
#include "settings_ui/vmsm_editor_start.h"
#include "shell/address_fields.h"
#include "shell/vell_utility_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "find_control.h"
#include "shell/loopback_window.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "link/usb_fake_printers.h"
#include "sim/printer_state.h"
#include "fakes/sim_process.h"
#include "link/wire_trace.h"
#include "support/registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

namespace tessaly {
namespace {

using test::ByLabel;

const QString kSaved = QStringLiteral("Success to set VMSM configuration! \r\nPlease reset printer power.");
const QString kSaveFailed = QStringLiteral("Failed to save VMSM configuration!\r\nPlease check your printer state.");

class EditorOverLoopback : public ::testing::Test {
protected:
    void StartPrinter(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--state", stateFile});
        sim = std::make_unique<test::SimProcess>(TESSALY_PRINTER_SIM, args);
        ASSERT_GT(sim->Port(), 0);
    }
    // The main window, pointed at the printer, with the settings editor on
    // its button 1000.
    void OpenMainWindow()
    {
        window = std::make_unique<CVellUtilityDlg>(
            DeskServices{store, RealClock::Instance(), CDev::DefaultSeam(), usb, resolver});
        tool = std::make_unique<VmsmEditorTool>(window->Printer(), &store);
        tool->seams.exec = [this](QDialog& dlg) {
            if (auto* editor = qobject_cast<CDlgVMSM*>(&dlg)) {
                editor->show();
                if (user)
                    user(*editor);
                return editor->result();
            }
            return dlg.exec(); // the runner, on Qt's timers
        };
        window->toolStarts.settingsEditor = [this](CVellUtilityDlg&) { tool->Run(window.get()); };
        test::ShowPointedAtLoopback(*window, sim->Port());
    }
    void PressVmsmButton()
    {
        QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("Virtual Memory Switch Manager")),
                          Qt::LeftButton);
    }
    sim::PrinterState StoppedPrinterState()
    {
        sim->Stop();
        std::ifstream in(stateFile);
        std::stringstream text;
        text << in.rdbuf();
        sim::PrinterState state;
        EXPECT_TRUE(sim::LoadStateText(text.str(), state));
        return state;
    }
    static void Choose(CDlgVMSM& editor, const char* label, int position)
    {
        QComboBox* list = ByLabel<QComboBox>(&editor, QString::fromLatin1(label));
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    std::uint32_t Dword(const char* name)
    {
        std::uint32_t v = 0xDEAD;
        EXPECT_EQ(RegReadDword(store, kTessalyKey, name, v), 1) << name;
        return v;
    }

    test::TempDir dir;
    std::string stateFile = dir.File("printer.state");
    RegistryStore store{dir.File("registry.db")};
    test::FakeUsbPrinters usb;
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<test::SimProcess> sim;
    std::unique_ptr<CVellUtilityDlg> window;
    std::unique_ptr<VmsmEditorTool> tool;
    std::function<void(CDlgVMSM&)> user;
};

TEST_F(EditorOverLoopback, SaveChangesThePrinterAndTheRegistryAndDefaultRestoresTheFactoryState)
{
    StartPrinter({"--preset", "t7-160902", "--factory"});
    OpenMainWindow();
    user = [](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0);   // 150%: density step 3
        Choose(editor, "Default Code Page", 17); // WPC1251 - Cyrillic
        ByLabel<QCheckBox>(&editor, QStringLiteral("Enable Bluetooth Setting"))->click();
        QLineEdit* name = ByLabel<QLineEdit>(&editor, QStringLiteral("Printer Name"));
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Till 7"));
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Save")), Qt::LeftButton);
    };
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaved);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    EXPECT_EQ(window->Printer().link.connected, 0);
    EXPECT_EQ(Dword("Density"), 3u);
    EXPECT_EQ(Dword("CodePage"), 17u);
    EXPECT_EQ(Dword("Baudrate"), 115200u);

    sim::PrinterState changed = StoppedPrinterState();
    EXPECT_EQ(changed.switches[1].substr(5), "011");
    EXPECT_EQ(changed.switches[2].substr(0, 6), "100010"); // 17: D1-D5 10001, D6 0
    EXPECT_EQ(changed.bluetooth['d'], "Till 7");
    EXPECT_EQ(changed.serialItems[3], "0"); // flow control untouched by the user stays
    EXPECT_FALSE(changed.settingMode);

    // Default on the changed printer brings back its factory state.
    boxes.shown.clear();
    StartPrinter({});
    OpenMainWindow();
    user = [](CDlgVMSM& editor) {
        EXPECT_EQ(ByLabel<QComboBox>(&editor, QStringLiteral("Printing Density"))->currentIndex(), 0);
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Default")), Qt::LeftButton);
    };
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaved);
    const sim::PrinterState restored = StoppedPrinterState();
    const sim::PrinterState factory = sim::PrinterState::Factory();
    EXPECT_EQ(restored.switches, factory.switches);
    EXPECT_EQ(restored.bluetooth, factory.bluetooth);
    EXPECT_EQ(restored.tearOff, 164);
}

TEST_F(EditorOverLoopback, APrinterThatStopsAnsweringMidWriteGivesTheFailureMessage)
{
    // The read of a 160902 printer sends 141 bytes; the connection drops
    // thirty bytes into the write.
    StartPrinter({"--preset", "t7-160902", "--factory", "--drop-after", "171"});
    OpenMainWindow();
    user = [](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0);
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Save")), Qt::LeftButton);
    };
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaveFailed);
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
    EXPECT_EQ(window->Printer().link.connected, 0);
    std::uint32_t v = 0;
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "Density", v), 0); // nothing saved
}

TEST_F(EditorOverLoopback, AStandardFamilyPrinterBeforeTearOffAndALegacyFamilyPrinter)
{
    // 101001: read and written without the tear-off position.
    StartPrinter({"--preset", "t7-101001", "--factory"});
    OpenMainWindow();
    int editors = 0;
    user = [&editors](CDlgVMSM& editor) {
        ++editors;
        EXPECT_FALSE(ByLabel<QLineEdit>(&editor, QStringLiteral("Tear Off Position"))->isEnabled());
        Choose(editor, "Printing Speed", 1);
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Save")), Qt::LeftButton);
    };
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaved);
    EXPECT_EQ(StoppedPrinterState().switches[1][3], '1'); // D4: speed 1

    // A legacy-family printer does not pass the model check of the read.
    boxes.shown.clear();
    StartPrinter({"--preset", "legacy-41051", "--factory"});
    OpenMainWindow();
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Printer model is not matched!"));
    EXPECT_EQ(editors, 1);
    EXPECT_EQ(window->Printer().link.connected, 0);
}

// Cloning one printer's settings onto another through the editor's Export
// and Import, with the desktop's wire trace recording the second printer's
// write: the file carries the first printer's edited settings, the second
// printer gets them once Save is pressed, and the trace holds its exchange.
TEST_F(EditorOverLoopback, ExportFromOnePrinterImportOntoAnotherWithTheWireTraced)
{
    const QString file = QString::fromStdString(dir.File("shelf.json"));
    StartPrinter({"--preset", "t7-160902", "--factory"});
    OpenMainWindow();
    boxes.saveSelections.push_back(file);
    user = [](CDlgVMSM& editor) {
        Choose(editor, "Printing Density", 0);   // 150%: density step 3
        Choose(editor, "Default Code Page", 17); // WPC1251 - Cyrillic
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Export...")), Qt::LeftButton);
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Cancel")), Qt::LeftButton);
    };
    PressVmsmButton();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(StoppedPrinterState().switches[1], sim::PrinterState::Factory().switches.at(1)); // not written

    std::string error;
    auto trace = WireTrace::Open(dir.File("trace.log"), error);
    ASSERT_TRUE(trace) << error;
    WireTrace::InstallProcessTrace(trace);
    StartPrinter({"--preset", "t7-160902", "--factory"});
    OpenMainWindow(); // its link takes the process trace
    WireTrace::InstallProcessTrace(nullptr);
    boxes.fileSelections.push_back({file});
    user = [](CDlgVMSM& editor) {
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Import...")), Qt::LeftButton);
        QTest::mouseClick(ByLabel<QPushButton>(&editor, QStringLiteral("Save")), Qt::LeftButton);
    };
    PressVmsmButton();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kSaved);
    sim::PrinterState cloned = StoppedPrinterState();
    EXPECT_EQ(cloned.switches[1].substr(5), "011");
    EXPECT_EQ(cloned.switches[2].substr(0, 6), "100010");

    window.reset();
    tool.reset();
    trace.reset();
    const std::string label = " tcp:127.0.0.1:" + std::to_string(sim->Port()) + " ";
    const std::string text = test::FileText(dir.File("trace.log"));
    EXPECT_NE(text.find(label + "-> 1D 49 43  |.IC|\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find(label + "<- 5F 5A 4D 50 2D 54 37 00"), std::string::npos); // "_ZMP-T7"
    EXPECT_NE(text.find(label + "-> 1D 28 45 03 00 01 49 4E  |.(E...IN|\n"), std::string::npos); // begin setting
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.find(label), std::string::npos) << line;
}

} // namespace
} // namespace tessaly
