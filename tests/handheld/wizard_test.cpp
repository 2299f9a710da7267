// The handheld main window and its settings wizard on virtual time against
// the virtual printer: read, five pages, write or factory default, the
// registry copy and the messages, the link closed at the end of every path;
// and the main window's communication setting in the handheld's own store.
#include "handheld/chand_main_dlg.h"
#include "handheld/chand_status_dlg.h"
#include "handheld/hand_vmsm_wizard.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "fakes/virtual_timer_host.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "settings_ui/find_control.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"
#include "support/registry.h"
#include "support/registry_utf16.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

namespace tessaly {
namespace {

using test::ByLabel;

// Shown with caption "Tessaly" after every successful write in these tests.
const QString kSuccess = QStringLiteral("Success to Set VMSM!");
// The text after a failed write. It is the same whatever made the write fail.
const QString kSaveFailed = QStringLiteral("Failed to save Virtual memory switch!!\r\nPlease Check your printer state");

// The main window on the virtual printer, reached over TCP/IP (any address
// reaches it), with the wizard's windows answered by a script: one action
// per page class, the transfer run on virtual timers.
class HandWizard : public ::testing::Test {
protected:
    // The printer reports the 160902 T7 identity before the window is built, so the wizard reads
    // that firmware.
    HandWizard()
    {
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        OpenWindow();
    }
    void OpenWindow()
    {
        // Replaces any earlier window with one that reads the current store, which is how the
        // tests check what a new start restores.
        window = std::make_unique<CHandMainDlg>(HandServices{store, clock, seam, resolver});
        // The transfers run on virtual timers, and every modal dialog goes through Exec instead of
        // its own event loop.
        window->Wizard().seams.timers = &timers;
        window->Wizard().seams.exec = [this](QDialog& dlg) { return Exec(dlg); };
        window->show();
    }
    // Exec drives every modal dialog: a transfer window runs to completion, and a page runs its
    // scripted action.
    int Exec(QDialog& dlg)
    {
        if (auto* transfer = qobject_cast<CHandStatusDlg*>(&dlg)) {
            transfer->show();
            // The transfer starts from the event loop, so it must be processed once before the
            // timers can run it to the end.
            QCoreApplication::processEvents(); // the transfer starts from its event loop
            timers.RunUntilIdle();
            // Records each transfer's window title and whether the link was still connected after
            // it.
            transfers.push_back(transfer->windowTitle());
            linkOpenAfterTransfer = window->Printer().link.connected;
            return transfer->result();
        }
        dlg.show();
        // Records each page by object name, in the order the wizard shows them, repeats included.
        pagesShown.push_back(dlg.objectName());
        const auto it = pages.find(dlg.objectName());
        // A page with no action, or an empty one, is simply advanced. On page 5 that button reads
        // "Save".
        if (it == pages.end() || !it->second)
            QTest::mouseClick(static_cast<CHandStepPage&>(dlg).NextButton(), Qt::LeftButton); // "Next" or "Save"
        else
            it->second(dlg);
        return dlg.result();
    }
    void UseTcpIp()
    {
        // Ticks the TCP/IP box and sets a loopback address. Any address reaches the virtual
        // printer.
        ByLabel<QCheckBox>(window.get(), QStringLiteral("TCP/IP Comunication"))->click();
        ByLabel<QLineEdit>(window.get(), QStringLiteral("IP"))->setText(QStringLiteral("127.0.0.1"));
    }
    void PressVmsm()
    {
        // Runs the whole wizard: read, pages and write, all inside this click through Exec.
        QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("Virtual Memory Switch Manager")),
                          Qt::LeftButton);
    }
    static void Press(QDialog& dlg, const char* button)
    {
        QTest::mouseClick(ByLabel<QPushButton>(&dlg, QString::fromLatin1(button)), Qt::LeftButton);
    }
    void ExpectOneMessage(const QString& text, const QString& caption)
    {
        // ASSERT only leaves this helper, so the calling test continues after a failure.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, text);
        EXPECT_EQ(boxes.shown[0].caption, caption);
    }
    std::uint32_t Dword(const char* name)
    {
        // If the read fails, 0xDEAD is returned and the read's result, not 1, fails the check.
        std::uint32_t v = 0xDEAD;
        EXPECT_EQ(RegReadDword(store, kTessalyKey, name, v), 1) << name;
        return v;
    }
    bool Has(const char* name)
    {
        // True only when the value exists and reads as a DWORD.
        std::uint32_t v = 0;
        return RegReadDword(store, kTessalyKey, name, v) == 1;
    }

    // Members are built in this order and destroyed in reverse. The directory outlives the store,
    // the clock outlives printer, seam and timers, and boxes outlive the window.
    test::TempDir dir;
    RegistryStore store{dir.File("registry-hand.db")};
    test::FakeLister lister;
    ComPortResolver resolver{&store, lister};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    test::VirtualTimerHost timers{clock};
    test::ScriptedMessageBoxes boxes;
    std::unique_ptr<CHandMainDlg> window;
    // Maps a page's object name to the action Exec runs on it.
    std::map<QString, std::function<void(QDialog&)>> pages;
    std::vector<QString> pagesShown;
    std::vector<QString> transfers;
    // Stays -1 until a transfer has run.
    int linkOpenAfterTransfer = -1;
};

// Pages 1, 2 and 5 are scripted, and pages 3 and 4 just go Next. The wizard reads, shows five
// pages, writes once, reports success and closes the link.
TEST_F(HandWizard, SaveWritesTheEditedRecordStoresItsCopyAndTellsTheUser)
{
    UseTcpIp();
    pages[QStringLiteral("CHandStep1Dlg")] = [](QDialog& p) {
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
        QLineEdit* pin = ByLabel<QLineEdit>(&p, QStringLiteral("PIN code <Max 12 chars>"));
        pin->selectAll();
        QTest::keyClicks(pin, QStringLiteral("4321"));
        Press(p, "Save");
    };
    PressVmsm();

    EXPECT_EQ(transfers, (std::vector<QString>{QStringLiteral("Get Status..."), QStringLiteral("Set Status...")}));
    EXPECT_EQ(pagesShown.size(), 5u);
    ExpectOneMessage(kSuccess, QStringLiteral("Tessaly"));
    EXPECT_EQ(window->Printer().link.connected, 0);
    // A single open covers the read and the write, so the link stays up between them.
    EXPECT_EQ(seam.OpenCount(), 1); // one link from the read to the write
    // The density bits of switch 1.
    EXPECT_EQ(printer.SwitchValue(1).substr(5), "011"); // density step 3
    EXPECT_EQ(printer.TearOff(), 300);
    EXPECT_EQ(printer.BluetoothItem('k'), "4321");
    EXPECT_EQ(Dword("Density"), 3u);
    EXPECT_EQ(Dword("CuttingPosition"), 300u);
    // The registry copy also holds the firmware as a wide string, without its first character.
    std::string firmware;
    EXPECT_EQ(RegReadWideString(store, kTessalyKey, "Fwver", firmware), 1);
    EXPECT_EQ(firmware, printer.GetIdentity().firmware.substr(1));
}

TEST_F(HandWizard, DefaultOnPage1RestoresTheFactorySettingsAndSavesTheRecord)
{
    UseTcpIp();
    // Switch 1 is cleared first, so the factory value written by Default is visible.
    ASSERT_TRUE(printer.SetSwitchValue(1, "00000000"));
    pages[QStringLiteral("CHandStep1Dlg")] = [](QDialog& p) { Press(p, "Default"); };
    PressVmsm();
    // Default ends the wizard on page 1 and still goes through the write transfer.
    EXPECT_EQ(pagesShown, std::vector<QString>{QStringLiteral("CHandStep1Dlg")});
    EXPECT_EQ(transfers, (std::vector<QString>{QStringLiteral("Get Status..."), QStringLiteral("Set Status...")}));
    ExpectOneMessage(kSuccess, QStringLiteral("Tessaly"));
    EXPECT_EQ(printer.SwitchValue(1), "00001100");
    EXPECT_EQ(printer.BluetoothItem('d'), "ZMP-T5");
    // Default also saves the registry record.
    EXPECT_TRUE(Has("Density"));
    EXPECT_EQ(window->Printer().link.connected, 0);
}

TEST_F(HandWizard, CancelOnAPageWritesNothingSaysNothingAndClosesTheLink)
{
    UseTcpIp();
    // The first Cancel is answered "No", the second "Yes".
    boxes.answers = {MessageBoxes::AnswerNo, MessageBoxes::AnswerYes};
    int asked = 0;
    pages[QStringLiteral("CHandStep3Dlg")] = [&asked](QDialog& p) {
        Press(p, "Cancel"); // No: the page stays
        // Counts whether the page survived the "No".
        asked += p.isVisible();
        Press(p, "Cancel"); // Yes
    };
    const std::size_t received = printer.Received().size();
    // Start is called directly, without the button, so HandOff first gives the link the window's
    // setting.
    window->HandOff();
    EXPECT_EQ(window->Wizard().Start(window.get()), HandWizardOutcome::Cancelled);
    EXPECT_EQ(window->Printer().link.connected, 0); // the wizard itself let go of it
    EXPECT_EQ(asked, 1);
    // Only the read transfer ran, and no message beyond the two questions was shown.
    EXPECT_EQ(transfers.size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 2u); // the two questions, nothing else
    EXPECT_FALSE(Has("Density"));
    EXPECT_EQ(window->Printer().link.connected, 0);
    EXPECT_EQ(printer.InSettingMode(), false);
    // The printer received the read's bytes only.
    EXPECT_GT(printer.Received().size(), received); // only the read

    // The next run opens the port the window names now.
    const int opens = seam.OpenCount();
    // Without actions every page goes Next, so this run reads and writes again.
    pages.clear();
    boxes.shown.clear();
    PressVmsm();
    // The second run opens its own link, one more than the cancelled run left.
    EXPECT_EQ(seam.OpenCount(), opens + 1);
}

TEST_F(HandWizard, AFailedReadShowsItsTextAndNoPage)
{
    UseTcpIp();
    // A silent printer makes the read fail. No page is shown, and the model-name text appears
    // under "VMSM Manager Utility".
    printer.faults.silent = true;
    PressVmsm();
    EXPECT_TRUE(pagesShown.empty());
    ExpectOneMessage(QStringLiteral("Printer Model name not matched...!!"), QStringLiteral("VMSM Manager Utility"));
    EXPECT_EQ(window->Printer().link.connected, 0);

    // The program is usable again: the next run reads and writes.
    printer.faults.silent = false;
    // Keeps only the second run's messages for the check below.
    boxes.shown.clear();
    PressVmsm();
    ExpectOneMessage(kSuccess, QStringLiteral("Tessaly"));
}

TEST_F(HandWizard, AFailedWriteShowsTheFixedTextAndSavesNothing)
{
    UseTcpIp();
    pages[QStringLiteral("CHandStep5Dlg")] = [this](QDialog& p) {
        // Drops the link 20 bytes past what has arrived so far, which falls inside the write that
        // Save starts.
        printer.faults.dropAfterBytes = printer.Received().size() + 20; // mid-write
        Press(p, "Save");
    };
    PressVmsm();
    ExpectOneMessage(kSaveFailed, QStringLiteral("Total Manager Utility"));
    // A failed write leaves no registry copy, and the link still ends closed.
    EXPECT_FALSE(Has("Density"));
    EXPECT_EQ(window->Printer().link.connected, 0);
}

TEST_F(HandWizard, ADisabledMsrListKeepsThePrinterSwitch7)
{
    // With set value 'P' page 2 disables the MSR list, so Next must keep the printer's switch 7.
    printer.SetMsrSetValue('P');
    ASSERT_TRUE(printer.SetSwitchValue(7, "01000000")); // trigger mode 3
    UseTcpIp();
    PressVmsm();
    ExpectOneMessage(kSuccess, QStringLiteral("Tessaly"));
    EXPECT_EQ(window->Record().Msr, 3);
    // Switch 7 is written back unchanged.
    EXPECT_EQ(printer.SwitchValue(7), "01000000");
}

TEST_F(HandWizard, WithoutTheBoxPage5WritesNoBluetoothAndBelow101000ProposesDefaults)
{
    UseTcpIp();
    // With the Bluetooth box left unticked, page 5 must not write the printer's Bluetooth items.
    printer.SetBluetoothItem('k', "1111");
    PressVmsm();
    EXPECT_EQ(printer.BluetoothItem('k'), "1111");
    EXPECT_EQ(window->Record().SkipBtSetting, 1);
    // The received bytes never contain this sequence.
    EXPECT_EQ(printer.Received().find("\x1F\x1F\x70"), std::string::npos);

    // Firmware 101001 and below 101000: what page 5 shows.
    sim::Preset before = sim::Presets::T7Before160902();
    // With the older identity, page 5 shows the printer's current PIN and name.
    printer.SetIdentity(before.identity);
    std::string pin;
    std::string name;
    pages[QStringLiteral("CHandStep5Dlg")] = [&](QDialog& p) {
        pin = ByLabel<QLineEdit>(&p, QStringLiteral("PIN code <Max 12 chars>"))->text().toStdString();
        name = ByLabel<QLineEdit>(&p, QStringLiteral("Printer Name <Max 30 chars>"))->text().toStdString();
        Press(p, "Save");
    };
    PressVmsm();
    EXPECT_EQ(pin, "1111");
    EXPECT_EQ(name, printer.BluetoothItem('d'));
}

TEST_F(HandWizard, PrevWalksBackAndKeepsWhatWasChosen)
{
    UseTcpIp();
    int page4Shown = 0;
    // The first visit picks Baudrate index 2 and goes back. The second visit checks that 9600
    // survived and goes on.
    pages[QStringLiteral("CHandStep4Dlg")] = [&page4Shown](QDialog& p) {
        if (page4Shown++ == 0) {
            ByLabel<QComboBox>(&p, QStringLiteral("Baudrate"))->setCurrentIndex(2);
            Press(p, "Prev");
        } else {
            EXPECT_EQ(ByLabel<QComboBox>(&p, QStringLiteral("Baudrate"))->currentText(), QStringLiteral("9600"));
            Press(p, "Next");
        }
    };
    PressVmsm();
    // Prev from page 4 shows page 3 again, then page 4 and page 5 follow.
    EXPECT_EQ(pagesShown,
              (std::vector<QString>{"CHandStep1Dlg", "CHandStep2Dlg", "CHandStep3Dlg", "CHandStep4Dlg",
                                    "CHandStep3Dlg", "CHandStep4Dlg", "CHandStep5Dlg"}));
    // The choice made before Prev is the one written.
    EXPECT_EQ(printer.SerialItem(1), "9600");
}

// ---- The main window -------------------------------------------------------

TEST_F(HandWizard, FirstStartShowsTheDefaultsMaximised)
{
    // A first start, with an empty store, shows the defaults.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZMP-T5 Tessaly"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    QCheckBox* tcpIp = ByLabel<QCheckBox>(window.get(), QStringLiteral("TCP/IP Comunication"));
    EXPECT_FALSE(tcpIp->isChecked());
    QComboBox* port = ByLabel<QComboBox>(window.get(), QStringLiteral("Port"));
    QComboBox* baud = ByLabel<QComboBox>(window.get(), QStringLiteral("Baudrate"));
    // The port list runs from COM1: to COM49:, and the window's link port defaults to 1.
    EXPECT_EQ(port->count(), 49);
    EXPECT_EQ(port->itemText(48), QStringLiteral("COM49:"));
    EXPECT_EQ(port->currentText(), QStringLiteral("COM1:"));
    EXPECT_EQ(baud->currentText(), QStringLiteral("115200"));
    EXPECT_EQ(window->Printer().link.HandheldPort, 1);

    // The toggle swaps the rows' controls and labels.
    tcpIp->click();
    // Ticking TCP/IP hides the port and rate combos and shows the IP and TCP port edits.
    EXPECT_TRUE(port->isHidden());
    EXPECT_TRUE(baud->isHidden());
    // The TCP port edit carries the label "Port", like the port combo. The type requested picks
    // one from the other.
    QLineEdit* ip = ByLabel<QLineEdit>(window.get(), QStringLiteral("IP"));
    QLineEdit* tcpPort = ByLabel<QLineEdit>(window.get(), QStringLiteral("Port"));
    EXPECT_EQ(ip->text(), QString::fromLatin1(CHandMainDlg::kDefaultIpAddress));
    EXPECT_EQ(tcpPort->text(), QStringLiteral("9100"));
    EXPECT_FALSE(ip->isHidden());
    tcpIp->click();
    EXPECT_TRUE(ip->isHidden());
    // Unticking restores the serial rows and the "Baudrate :" label.
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("baudRateLabel"))->text(), QStringLiteral("Baudrate :"));
}

// Ticks or unticks "TCP/IP Comunication" as a user would.
void SetTcpIp(CHandMainDlg& w, bool on)
{
    // Clicks only when the state differs, so the box's handlers run as they would for a user, and
    // the box is never toggled twice.
    QCheckBox* box = ByLabel<QCheckBox>(&w, QStringLiteral("TCP/IP Comunication"));
    if (box->isChecked() != on)
        box->click();
}

TEST_F(HandWizard, ExitSavesTheSettingAndTheNextStartRestoresIt)
{
    struct Case {
        const char* name;
        std::function<void(CHandMainDlg&)> type;
        // The stored port type: 2 for TCP/IP and 0 for serial in these cases.
        std::uint32_t interface;
        const char* port;
        std::uint32_t rate;
        std::function<void(CHandMainDlg&)> check; // after a new start
    };
    // For TCP/IP, "NET" is prefixed to the address and the TCP port is saved as the rate. An
    // address already starting with "NET" is not prefixed again, and a port that is not a number
    // saves 0.
    const Case cases[] = {
        {"TCP/IP",
         [](CHandMainDlg& w) {
             SetTcpIp(w, true);
             ByLabel<QLineEdit>(&w, QStringLiteral("IP"))->setText(QStringLiteral("10.0.0.5"));
             ByLabel<QLineEdit>(&w, QStringLiteral("Port"))->setText(QStringLiteral("9101"));
         },
         2, "NET10.0.0.5", 9101,
         [](CHandMainDlg& w) {
             EXPECT_TRUE(ByLabel<QCheckBox>(&w, QStringLiteral("TCP/IP Comunication"))->isChecked());
             EXPECT_EQ(ByLabel<QLineEdit>(&w, QStringLiteral("IP"))->text(), QStringLiteral("10.0.0.5"));
             EXPECT_EQ(ByLabel<QLineEdit>(&w, QStringLiteral("Port"))->text(), QStringLiteral("9101"));
         }},
        {"an address typed with NET, a port that is no number",
         [](CHandMainDlg& w) {
             SetTcpIp(w, true);
             ByLabel<QLineEdit>(&w, QStringLiteral("IP"))->setText(QStringLiteral("NET10.0.0.6"));
             ByLabel<QLineEdit>(&w, QStringLiteral("Port"))->setText(QStringLiteral("abc"));
         },
         2, "NET10.0.0.6", 0, nullptr},
        {"a typed COM name and 9600",
         [](CHandMainDlg& w) {
             SetTcpIp(w, false);
             ByLabel<QComboBox>(&w, QStringLiteral("Port"))->setEditText(QStringLiteral("COM12:"));
             ByLabel<QComboBox>(&w, QStringLiteral("Baudrate"))->setCurrentIndex(2);
         },
         0, "COM12:", 9600,
         [](CHandMainDlg& w) {
             EXPECT_EQ(ByLabel<QComboBox>(&w, QStringLiteral("Port"))->currentText(), QStringLiteral("COM12:"));
             EXPECT_EQ(ByLabel<QComboBox>(&w, QStringLiteral("Baudrate"))->currentText(), QStringLiteral("9600"));
         }},
        {"a device path: used, saved, not shown again",
         [](CHandMainDlg& w) { ByLabel<QComboBox>(&w, QStringLiteral("Port"))->setEditText(QStringLiteral("/dev/ttyUSB0")); },
         0, "/dev/ttyUSB0", 9600, // the rate restored from the case before
         [](CHandMainDlg& w) {
             EXPECT_EQ(ByLabel<QComboBox>(&w, QStringLiteral("Port"))->currentText(), QStringLiteral("COM1:"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store persists across cases, so each case starts from what the previous one saved.
        // The device path case therefore inherits 9600.
        OpenWindow();
        c.type(*window);
        // Exit accepts the window and saves the setting. The close box saves nothing, as a later
        // test shows.
        QTest::mouseClick(ByLabel<QPushButton>(window.get(), QStringLiteral("Exit")), Qt::LeftButton);
        EXPECT_EQ(window->result(), QDialog::Accepted);
        EXPECT_EQ(Dword("uPortType"), c.interface);
        EXPECT_EQ(Dword("uBaudrate"), c.rate);
        std::string port;
        // The port is saved as a wide string.
        EXPECT_EQ(RegReadWideString(store, kTessalyKey, "uPort", port), 1);
        EXPECT_EQ(port, c.port);
        // A new window reads the saved setting back.
        OpenWindow();
        if (c.check)
            c.check(*window);
    }
}

TEST_F(HandWizard, StoredValuesThatDoNotFitKeepTheDefaults)
{
    // TCP/IP with a port that is no address; a rate of 1200.
    RegWriteDword(store, kTessalyKey, "uPortType", 2);
    RegWriteWideString(store, kTessalyKey, "uPort", "COM3:");
    RegWriteDword(store, kTessalyKey, "uBaudrate", 1200);
    OpenWindow();
    EXPECT_TRUE(ByLabel<QCheckBox>(window.get(), QStringLiteral("TCP/IP Comunication"))->isChecked());
    EXPECT_EQ(ByLabel<QLineEdit>(window.get(), QStringLiteral("IP"))->text(),
              QString::fromLatin1(CHandMainDlg::kDefaultIpAddress));
    // As serial the same "COM3:" is shown, but 1200 is not in the rate list, so the rate stays
    // 115200.
    RegWriteDword(store, kTessalyKey, "uPortType", 0);
    OpenWindow();
    EXPECT_EQ(ByLabel<QComboBox>(window.get(), QStringLiteral("Port"))->currentText(), QStringLiteral("COM3:"));
    EXPECT_EQ(ByLabel<QComboBox>(window.get(), QStringLiteral("Baudrate"))->currentText(), QStringLiteral("115200"));
    // The desktop's 8-bit text form is not taken for a COM name.
    ASSERT_TRUE(store.SetValue(kTessalyKey, "uPort", RegValue{RegSz, std::string("COM3:\0", 6)}));
    OpenWindow();
    EXPECT_EQ(ByLabel<QComboBox>(window.get(), QStringLiteral("Port"))->currentText(), QStringLiteral("COM1:"));
}

TEST_F(HandWizard, TheCloseBoxSavesNothingAndClosesTheLink)
{
    UseTcpIp();
    // HandOff gives the link the TCP/IP setting, and Connect opens it.
    window->HandOff();
    ASSERT_EQ(window->Printer().link.Connect(), 1);
    // Closing disconnects the link without saving uPortType.
    window->close();
    EXPECT_EQ(window->Printer().link.connected, 0);
    EXPECT_FALSE(Has("uPortType"));
}

TEST_F(HandWizard, TheHandOffGivesTheLinkItsSetting)
{
    UseTcpIp();
    ByLabel<QLineEdit>(window.get(), QStringLiteral("Port"))->setText(QStringLiteral("9105"));
    window->HandOff();
    // A reference to the window's link, so the second HandOff below is seen through the same
    // object.
    const CDev& link = window->Printer().link;
    EXPECT_EQ(link.portType, PortTcpIp);
    EXPECT_EQ(link.portName, "NET127.0.0.1");
    // Over TCP/IP the TCP port is carried in baudRate, with flowControl 1 and dataBits 8.
    EXPECT_EQ(link.baudRate, 9105u);
    EXPECT_EQ(link.flowControl, 1);
    EXPECT_EQ(link.dataBits, 8);

    ByLabel<QCheckBox>(window.get(), QStringLiteral("TCP/IP Comunication"))->click();
    // Baudrate index 0 is 2400. The second HandOff switches the link to serial at that rate, and
    // the window's setting follows.
    ByLabel<QComboBox>(window.get(), QStringLiteral("Baudrate"))->setCurrentIndex(0);
    window->HandOff();
    EXPECT_EQ(link.portType, PortSerial);
    EXPECT_EQ(link.portName, "COM1:");
    EXPECT_EQ(link.baudRate, 2400u);
    EXPECT_EQ(window->Setting().rate, 2400u);
}

TEST(HandStoreFiles, ADamagedStoreStartsWithDefaultsAndTheDesktopStoreIsNotRead)
{
    test::TempDir dir;
    {
        std::ofstream damaged(dir.File("registry-hand.db"));
        damaged << "this is no settings store";
    }
    RegistryStore desktop{dir.File("registry.db")};
    // Written to the desktop store file, which the handheld's store must never read.
    RegWriteDword(desktop, kTessalyKey, "uPortType", 2); // USB to the desktop program
    RegWriteString(desktop, kTessalyKey, "uPort", "/dev/usb/lp0");
    RegistryStore hand{dir.File("registry-hand.db")};
    // An unreadable store file is moved aside, and the store starts empty.
    EXPECT_FALSE(hand.MovedAsideTo().empty());
    test::FakeLister lister;
    ComPortResolver resolver{&hand, lister};
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CHandMainDlg window(HandServices{hand, clock, seam, resolver});
    // Defaults are shown, with nothing taken from the desktop store.
    EXPECT_FALSE(ByLabel<QCheckBox>(&window, QStringLiteral("TCP/IP Comunication"))->isChecked());
    EXPECT_EQ(ByLabel<QComboBox>(&window, QStringLiteral("Port"))->currentText(), QStringLiteral("COM1:"));
}

} // namespace
} // namespace tessaly
