// The handheld settings wizard and NV image manager end to end: the main
// window's "Virtual Memory Switch Manager" and "NV Manager" over real
// loopback TCP against the tessaly-printer-sim program, on real time and
// Qt's own timers. The pages and the manager are worked by a script; the
// printer's state is read from the program's state file after it stopped.
#include "handheld/chand_main_dlg.h"
#include "handheld/chand_nv_dlg.h"
#include "handheld/chand_status_dlg.h"

#include "../nv/bmp_fixtures.h"
#include "fakes/scripted_message_boxes.h"
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "settings_ui/find_control.h"
#include "sim/printer_state.h"
#include "support/registry.h"
#include "support/registry_utf16.h"
#include "nv/common_nv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

namespace tessaly {
namespace {

using test::ByLabel;

// Each test gets its own temporary folder holding the printer program's state file and the
// handheld's registry store. The fields are declared in the order their initializers need:
// `stateFile` and `store` call `dir.File`, and `resolver` takes `store` and `lister`, so moving
// `dir` or `store` lower would use them before they are built.
class HandWizardOverLoopback : public ::testing::Test {
protected:
    void StartPrinter(std::vector<std::string> args)
    {
        // `--state` is appended to every start, so a later `StartPrinter({})` carries no preset
        // yet resumes from what the stopped program wrote to the same file.
        args.insert(args.end(), {"--state", stateFile});
        sim = std::make_unique<test::SimProcess>(TESSALY_PRINTER_SIM, args);
        // A port above zero means the program came up and is listening; the ASSERT ends only this
        // helper, not the calling test.
        ASSERT_GT(sim->Port(), 0);
    }
    void OpenMainWindow()
    {
        window = std::make_unique<CHandMainDlg>(
            HandServices{store, RealClock::Instance(), CDev::DefaultSeam(), resolver});
        // This replaces the modal loop of each wizard dialog. The status dialog really runs
        // `exec`, because the transfer is driven by Qt's timers. Every other page is shown and
        // worked at once by the script stored under its objectName. With no script for a page, its
        // Next button is clicked, and the page's own result is returned.
        window->Wizard().seams.exec = [this](QDialog& dlg) {
            if (qobject_cast<CHandStatusDlg*>(&dlg))
                return dlg.exec(); // the transfer, on Qt's timers
            dlg.show();
            const auto it = pages.find(dlg.objectName());
            if (it != pages.end())
                it->second(dlg);
            else
                QTest::mouseClick(static_cast<CHandStepPage&>(dlg).NextButton(), Qt::LeftButton);
            return dlg.result();
        };
        window->show();
        // The printer must already be started, because its port goes into the Port field; tick
        // TCP/IP first, then IP and Port.
        ByLabel<QCheckBox>(window.get(), QStringLiteral("TCP/IP Comunication"))->click();
        ByLabel<QLineEdit>(window.get(), QStringLiteral("IP"))->setText(QStringLiteral("127.0.0.1"));
        ByLabel<QLineEdit>(window.get(), QStringLiteral("Port"))->setText(QString::number(sim->Port()));
    }
    void PressVmsm()
    {
        QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("Virtual Memory Switch Manager")),
                          Qt::LeftButton);
    }
    // The program is stopped first so the state it holds is in the file before it is read. A parse
    // failure is recorded, but a default-built state is still returned.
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
    static void Press(QDialog& dlg, const char* button)
    {
        QTest::mouseClick(ByLabel<QPushButton>(&dlg, QString::fromLatin1(button)), Qt::LeftButton);
    }

    test::TempDir dir;
    // This depends on `dir` being declared, and so built, just above.
    std::string stateFile = dir.File("printer.state");
    RegistryStore store{dir.File("registry-hand.db")};
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<test::SimProcess> sim;
    std::unique_ptr<CHandMainDlg> window;
    // Keyed by the dialog's objectName; pages left out get Next pressed.
    std::map<QString, std::function<void(QDialog&)>> pages;
};

TEST_F(HandWizardOverLoopback, SaveChangesThePrinterAndDefaultRestoresTheHandheldFactoryState)
{
    // `--factory` starts the printer from factory switches, so each value checked below comes from
    // the Save.
    StartPrinter({"--preset", "t7-160902", "--factory"});
    OpenMainWindow();
    pages[QStringLiteral("CHandStep1Dlg")] = [](QDialog& p) {
        // Per the page's comment, index 0 is 150%, density step 3. That step is written as 3 under
        // Density in the store and as the low bits "011" of switch block 1.
        ByLabel<QComboBox>(&p, QStringLiteral("Printing density"))->setCurrentIndex(0); // 150%: step 3
        Press(p, "Next");
    };
    pages[QStringLiteral("CHandStep2Dlg")] = [](QDialog& p) {
        ByLabel<QRadioButton>(&p, QStringLiteral("Label"))->click();
        ByLabel<QLineEdit>(&p, QStringLiteral("tear off position : <0~640 units>"))->setText(QStringLiteral("300"));
        Press(p, "Next");
    };
    pages[QStringLiteral("CHandStep5Dlg")] = [](QDialog& p) {
        ByLabel<QCheckBox>(&p, QStringLiteral("Enable to change BT Setting"))->click();
        ByLabel<QLineEdit>(&p, QStringLiteral("Printer Name <Max 30 chars>"))->setText(QStringLiteral("Counter 3"));
        Press(p, "Save");
    };
    PressVmsm();
    // A single box: the success message, with no error before it.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Success to Set VMSM!"));
    EXPECT_EQ(window->Printer().link.connected, 0);
    std::uint32_t density = 0;
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "Density", density), 1);
    EXPECT_EQ(density, 3u);
    sim::PrinterState state = StoppedPrinterState();
    // `substr(5)` keeps the last three characters of the eight-character block: "011", which is 3.
    EXPECT_EQ(state.switches.at(1).substr(5), "011"); // density step 3
    EXPECT_EQ(state.tearOff, 300);
    EXPECT_EQ(state.bluetooth.at('d'), "Counter 3");

    // The same printer started again from its state, on a new port: "Default"
    // on the first page.
    StartPrinter({});
    ByLabel<QLineEdit>(window.get(), QStringLiteral("Port"))->setText(QString::number(sim->Port()));
    // Only the first page is scripted now; any later page would get Next from the seam.
    pages.clear();
    pages[QStringLiteral("CHandStep1Dlg")] = [](QDialog& p) { Press(p, "Default"); };
    boxes.shown.clear();
    PressVmsm();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Success to Set VMSM!"));

    // Exit keeps the TCP/IP setting for the next start.
    QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("Exit")), Qt::LeftButton);
    // The port type in the store is checked after Exit; 2 is the value the test expects once the
    // TCP/IP box was ticked.
    std::uint32_t portType = 0;
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "uPortType", portType), 1);
    EXPECT_EQ(portType, 2u);

    state = StoppedPrinterState();
    // Default rewrote switch blocks 1 and 7 and the Bluetooth name, but not the tear-off position
    // checked below.
    EXPECT_EQ(state.switches.at(1), "00001100"); // the handheld factory block
    EXPECT_EQ(state.switches.at(7), "01100000");
    EXPECT_EQ(state.bluetooth.at('d'), "ZMP-T5");
    // Not in the handheld's block: what the Save wrote stays.
    EXPECT_EQ(state.tearOff, 300);
}

TEST_F(HandWizardOverLoopback, APrinterThatDropsTheConnectionMidWriteIsReportedAndTheProgramStaysUsable)
{
    // The printer program drops the connection partway through, after the count given with
    // `--drop-after`. No pages are scripted, so every page just gets Next.
    StartPrinter({"--preset", "t7-160902", "--drop-after", "200"});
    OpenMainWindow();
    PressVmsm();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Failed to save Virtual memory switch!!\r\nPlease Check your printer state"));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Total Manager Utility"));
    // Even after the failure, the link is left closed, so a later operation connects again.
    EXPECT_EQ(window->Printer().link.connected, 0);
    std::uint32_t density = 0;
    // A read result of 0 means Density was never written, because the failed save stored nothing.
    EXPECT_EQ(RegReadDword(store, kTessalyKey, "Density", density), 0);
}

// ---- NV image manager ----------------------------------------------------------

using HandNvOverLoopback = HandWizardOverLoopback;

TEST_F(HandNvOverLoopback, TwoImagesDownloadedAreListedOnePrintedAndAllDeleted)
{
    StartPrinter({"--preset", "t7-160902", "--log", dir.File("printer.log")});
    OpenMainWindow();
    const std::string first = dir.File("logo.bmp");
    const std::string second = dir.File("stamp.bmp");
    // The widths and heights chosen here reappear in the printer's log as "64 x 16" and "40 x 8"
    // dots.
    test::WriteSolidBmp24(first, 64, 16, 0x000000);
    test::WriteSolidBmp24(second, 40, 8, 0x000000);

    QStringList listed;
    QStringList afterRemoveAll;
    // Only the manager is scripted inline; its progress dialogs still run `exec` on Qt's timers,
    // so each button click returns after its operation ends.
    window->NvManager().seams.exec = [&](QDialog& dlg) {
        auto* manager = qobject_cast<CHandNvDlg*>(&dlg);
        if (!manager)
            return dlg.exec(); // the progress dialogs, on Qt's timers
        manager->show();
        manager->AddFile(QString::fromStdString(first));
        manager->AddFile(QString::fromStdString(second));
        // Auto addressing assigns the addresses without asking, giving "10" and "11" in the order
        // the files were added.
        ByLabel<QCheckBox>(manager, QStringLiteral("Auto addressing"))->click();
        manager->findChild<QPushButton*>(QStringLiteral("downloadButton"))->click();
        for (int i = 0; i < manager->AddressList()->count(); ++i)
            listed << manager->AddressList()->item(i)->text();
        // Row 0 is "10", so the log must show a print for "10" and none for "11".
        manager->AddressList()->setCurrentRow(0);
        manager->findChild<QPushButton*>(QStringLiteral("printButton"))->click();
        manager->findChild<QPushButton*>(QStringLiteral("removeAllButton"))->click();
        for (int i = 0; i < manager->AddressList()->count(); ++i)
            afterRemoveAll << manager->AddressList()->item(i)->text();
        QTest::mouseClick(ByLabel<QPushButton>(manager, QStringLiteral("Exit")), Qt::LeftButton);
        return manager->result();
    };
    QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("NV Manager")), Qt::LeftButton);

    // The streamed text names the first unexpected box when the check fails.
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text.toStdString());
    EXPECT_EQ(listed, (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
    EXPECT_TRUE(afterRemoveAll.isEmpty());
    EXPECT_EQ(window->Printer().link.connected, 0);
    // The list stays for the next opening, in the handheld's store.
    std::string stored;
    // Each stored entry is the path, a comma and a three-digit brightness; the second image had
    // brightness 0, hence ",000".
    EXPECT_EQ(RegReadWideString(store, kNvKey, "image002", stored), 1);
    EXPECT_EQ(stored, second + ",000");

    const sim::PrinterState state = StoppedPrinterState();
    // After Remove All, the stopped printer's state holds no key-code images.
    EXPECT_TRUE(state.keyCodeImages.empty());
    std::ifstream in(dir.File("printer.log"));
    std::stringstream log;
    log << in.rdbuf();
    const std::string text = log.str();
    // The log is read only after the program stopped, so every line it wrote is in the file.
    EXPECT_NE(text.find("Define NV image: key code \"10\", 64 x 16 dots"), std::string::npos) << text;
    EXPECT_NE(text.find("Define NV image: key code \"11\", 40 x 8 dots"), std::string::npos);
    EXPECT_NE(text.find("Print NV image: key code \"10\", scale 1 x 1"), std::string::npos);
    EXPECT_EQ(text.find("Print NV image: key code \"11\""), std::string::npos);
    EXPECT_NE(text.find("Delete all NV images: 2 deleted"), std::string::npos);
}

} // namespace
} // namespace tessaly
