/*
 * Drives the main settings window over a registry store in a temporary folder, fake USB printers,
 * a fake device lister and scripted message boxes. Most tests write saved values with Save, build
 * a fresh window with Open, then act as a user would. They check what the window shows, what Exit,
 * Enter, Escape or the close box write back, and which setting it hands to the tool callbacks.
 * Controls are found by object name, so renaming one in the window breaks these tests. The store
 * gives up a save after 50 ms, which keeps the lock tests short.
 */
#include "shell/vell_utility_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "link/usb_fake_printers.h"
#include "shell/address_fields.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>

using namespace tessaly;
using tessaly::test::FakeLister;
using tessaly::test::FakeUsbPrinters;
using tessaly::test::ScriptedMessageBoxes;
using tessaly::test::StoreLockHolder;
using tessaly::test::TempDir;
using tessaly::test::UsbOpenSeam;
using tessaly::test::UsbSlot;

namespace {

const QString kNoUsbPrinter = "Not connected USB printer!";

// The texts come back in list order, so comparisons also check the order of the entries.
QStringList Entries(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

class DeskWindow : public ::testing::Test {
protected:
    TempDir dir;
    // Another program holding this store makes a save give up after 50 ms.
    RegistryStore store{dir.File("registry.db"), std::chrono::milliseconds(50)};
    VirtualClock clock;
    UsbOpenSeam seam;
    FakeUsbPrinters usb;
    FakeLister lister;
    ComPortResolver resolver{&store, lister};
    ScriptedMessageBoxes boxes;
    std::unique_ptr<CVellUtilityDlg> dlg;

    // A new start of the main window on the store as it is now.
    CVellUtilityDlg& Open()
    {
        // The old window is destroyed first, so only one window works on the store at a time.
        // seam.busy is refreshed from the fake printers, so the new window sees which printers are
        // busy now.
        dlg.reset();
        seam.busy = usb.BusyPaths();
        dlg = std::make_unique<CVellUtilityDlg>(DeskServices{store, clock, seam, usb, resolver});
        return *dlg;
    }

    template <typename T>
    T* Get(const char* name)
    {
        // A missing control is recorded as a test failure and nullptr is returned.
        T* w = dlg->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            ADD_FAILURE() << "no control " << name;
        return w;
    }
    QComboBox* List(const char* name) { return Get<QComboBox>(name); }
    void Exit() { Get<QPushButton>("exitButton")->click(); }
    IpAddressEdit* Ip() { return Get<IpAddressEdit>("ipAddressEdit"); }
    QLineEdit* TcpPort() { return Get<QLineEdit>("tcpPortEdit"); }

    // The user picks an interface.
    void Choose(int position) { List("interfaceList")->setCurrentIndex(position); }

    void Save(int portType, const std::string& port, std::uint32_t rate, std::uint32_t dataBits = 8,
              std::uint32_t parity = 0, std::uint32_t stopBits = 0, std::uint32_t flow = 0)
    {
        // All seven values are written every time. Data bits default to 8, and parity, stop bits
        // and flow control default to 0.
        RegWriteDword(store, kTessalyKey, "uPortType", static_cast<std::uint32_t>(portType));
        RegWriteString(store, kTessalyKey, "uPort", port);
        RegWriteDword(store, kTessalyKey, "uBaudrate", rate);
        RegWriteDword(store, kTessalyKey, "uDatabit", dataBits);
        RegWriteDword(store, kTessalyKey, "uParity", parity);
        RegWriteDword(store, kTessalyKey, "uStopbit", stopBits);
        RegWriteDword(store, kTessalyKey, "uFlowcontrol", flow);
    }
    std::uint32_t Dword(const char* name)
    {
        // 0xDEAD is returned if the read fails, on top of the expectation failure, so a wrong
        // value cannot pass as a right one.
        std::uint32_t v = 0xDEAD;
        EXPECT_EQ(RegReadDword(store, kTessalyKey, name, v), 1) << name;
        return v;
    }
    std::string Text(const char* name)
    {
        std::string v = "(missing)";
        // The read's result is not checked here; callers compare the text with the value they
        // expect.
        RegReadString(store, kTessalyKey, name, v);
        return v;
    }

    void ExpectSerialDefaults()
    {
        EXPECT_EQ(List("interfaceList")->currentText(), "Serial / RS232C");
        EXPECT_EQ(List("portList")->currentText(), "COM1");
        // The defaults are Serial, COM1, 115200, and the first entry of each remaining list.
        EXPECT_EQ(List("baudRateList")->currentText(), "115200");
        for (const char* name : {"dataBitsList", "parityList", "stopBitsList", "flowControlList"})
            EXPECT_EQ(List(name)->currentIndex(), 0) << name;
    }

    void Show()
    {
        dlg->show();
        // The window is made active so the key clicks sent by QTest reach it.
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
};

} // namespace

TEST_F(DeskWindow, FirstStartWithAnEmptyStoreShowsSerialDefaultsAndTheTemplateTexts)
{
    Open();
    ExpectSerialDefaults();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(dlg->windowTitle(), "ZMP-T7 Tessaly for PC V1.0.2");
    EXPECT_EQ(Get<QLabel>("descriptionText")->text(),
              " * Select Menu \n This application is Tessaly. You can change communication setting, code page and "
              "download NV image, etc.");

    EXPECT_EQ(Entries(List("interfaceList")), QStringList({"Serial / RS232C", "Bluetooth", "USB", "TCP/IP"}));
    QStringList ports;
    // The expected port list is COM1 through COM49, 49 entries.
    for (int i = 1; i <= 49; ++i)
        ports << QString("COM%1").arg(i);
    EXPECT_EQ(Entries(List("portList")), ports);
    EXPECT_EQ(Entries(List("baudRateList")),
              QStringList({"2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(Entries(List("dataBitsList")), QStringList({"8"}));
    EXPECT_EQ(Entries(List("parityList")), QStringList({"NONE", "ODD", "EVEN"}));
    EXPECT_EQ(Entries(List("stopBitsList")), QStringList({"1", "2"}));
    EXPECT_EQ(Entries(List("flowControlList")), QStringList({"NONE", "DTR/DSR"}));

    // Serial: the line lists are usable except Flow Control.
    for (const char* name : {"portList", "baudRateList", "dataBitsList", "parityList", "stopBitsList"})
        EXPECT_TRUE(List(name)->isEnabled()) << name;
    EXPECT_FALSE(List("flowControlList")->isEnabled());
    EXPECT_FALSE(List("portList")->isHidden());
    EXPECT_TRUE(Ip()->isHidden());
    EXPECT_TRUE(TcpPort()->isHidden());
    EXPECT_EQ(Get<QLabel>("portLabel")->text(), "Port :");

    auto* firmware = Get<QPushButton>("firmwareManagerButton");
    // The firmware button exists from the start but stays hidden and disabled until
    // OfferFirmwareManager is called.
    EXPECT_TRUE(firmware->isHidden());
    EXPECT_FALSE(firmware->isEnabled());
    EXPECT_EQ(firmware->text(), "Firmware Manager");
    EXPECT_TRUE(Get<QPushButton>("exitButton")->isDefault());
    EXPECT_EQ(Get<QPushButton>("exitButton")->text(), "Exit");
    EXPECT_EQ(Get<QPushButton>("vmsmManagerButton")->text(), "Virtual Memory Switch Manager");
    EXPECT_EQ(Get<QPushButton>("nvManagerButton")->text(), "NV Image Manager");
    EXPECT_FALSE(dlg->windowIcon().isNull());
}

TEST_F(DeskWindow, EveryControlIsNamedAndCarriesItsLabelAsAccessibleName)
{
    Open();
    const struct {
        int id;
        const char* accessibleName;
    } controls[] = {
        {IdcExit, "Exit"},
        {IdcVmsmManager, "Virtual Memory Switch Manager"},
        {IdcNvManager, "NV Image Manager"},
        {IdcFirmwareManager, "Firmware Manager"},
        {IdcDescription, "Description"},
        {IdcInterface, "Interface :"},
        {IdcPort, "Port :"},
        {IdcBaudRate, "Baud Rate :"},
        {IdcParity, "Parity :"},
        {IdcStopBits, "Stop Bits :"},
        {IdcDataBits, "Data Bits :"},
        {IdcFlowControl, "Flow Control :"},
        {IdcIpAddress, "IP : "},
        {IdcTcpPort, "Baud Rate :"},
        {IdcPortLabel, "Port :"},
        {IdcBaudRateLabel, "Baud Rate :"},
    };
    const auto widgets = dlg->findChildren<QWidget*>();
    // Controls are matched through their controlId property; if several carried the same id, the
    // last one found would be checked.
    for (const auto& c : controls) {
        QWidget* found = nullptr;
        for (QWidget* w : widgets)
            if (w->property("controlId").toInt() == c.id)
                found = w;
        ASSERT_NE(found, nullptr) << c.id;
        EXPECT_FALSE(found->objectName().isEmpty()) << c.id;
        EXPECT_EQ(found->accessibleName(), c.accessibleName) << c.id;
    }
    // Every label names the field its row shows, and says what it is called.
    for (int interface : {PortSerial, PortTcpIp}) {
        Choose(interface);
        int labelled = 0;
        for (QLabel* label : dlg->findChildren<QLabel*>()) {
            if (QWidget* buddy = label->buddy()) {
                ++labelled;
                EXPECT_FALSE(buddy->isHidden()) << label->objectName().toStdString();
                EXPECT_EQ(buddy->accessibleName(), label->text()) << label->objectName().toStdString();
            }
        }
        // The count is seven on both interfaces, so switching to TCP/IP moves buddies rather than
        // dropping them.
        EXPECT_EQ(labelled, 7) << interface;
    }
}

TEST_F(DeskWindow, SavedUsbWithoutAPrinterWarnsAndFallsBackToSerial)
{
    // Parity 1, stop bits 2 and flow 1 are saved, but no USB printer is present. One warning is
    // shown, and Serial comes up with its defaults, not the saved values.
    Save(PortUsb, "/dev/usb/lp0", 9600, 8, 1, 2, 1);
    Open();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kNoUsbPrinter);
    EXPECT_EQ(boxes.shown[0].caption, "Tessaly");
    ExpectSerialDefaults(); // the saved line values are not put into the Serial lists
    EXPECT_TRUE(List("baudRateList")->isEnabled());
}

TEST_F(DeskWindow, SavedUsbSelectsThePrinterWithTheSavedPath)
{
    // Printers at slots 0 and 3 are named USB01 and USB02 in slot order, so lp3 is the second
    // entry.
    usb.present = FakeUsbPrinters::PrintersAt({0, 3});
    Save(PortUsb, "/dev/usb/lp3", 115200);
    Open();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(List("interfaceList")->currentText(), "USB");
    EXPECT_EQ(Entries(List("portList")), QStringList({"USB01", "USB02"}));
    EXPECT_EQ(List("portList")->currentText(), "USB02");
    EXPECT_EQ(List("portList")->toolTip(), "/dev/usb/lp3");
    for (const char* name : {"baudRateList", "dataBitsList", "parityList", "stopBitsList", "flowControlList"})
        EXPECT_FALSE(List(name)->isEnabled()) << name;

    // A saved path that is gone leaves the first printer selected.
    Save(PortUsb, "/dev/usb/lp9", 115200);
    Open();
    EXPECT_EQ(List("portList")->currentText(), "USB01");
}

TEST_F(DeskWindow, ChoosingUsbListsThePrintersOfTheFirstBatchThatHasAny)
{
    const struct {
        const char* what;
        std::vector<UsbSlot> present;
        QStringList names;
        std::vector<std::string> paths;
    } cases[] = {
        {"at 0 and 3", FakeUsbPrinters::PrintersAt({0, 3}), {"USB01", "USB02"}, {"/dev/usb/lp0", "/dev/usb/lp3"}},
        {"only at 9", FakeUsbPrinters::PrintersAt({9}), {"USB01"}, {"/dev/usb/lp9"}},
        {"at 2 and 10", FakeUsbPrinters::PrintersAt({2, 10}), {"USB01"}, {"/dev/usb/lp2"}},
        {"busy at 0, free at 1", {UsbSlot::Busy, UsbSlot::Printer}, {"USB01"}, {"/dev/usb/lp1"}},
    };
    for (const auto& c : cases) {
        usb.present = c.present;
        Open();
        Choose(PortUsb);
        EXPECT_TRUE(boxes.shown.empty()) << c.what;
        EXPECT_EQ(List("interfaceList")->currentIndex(), PortUsb) << c.what;
        EXPECT_EQ(Entries(List("portList")), c.names) << c.what;
        EXPECT_EQ(dlg->UsbDevicePaths(), c.paths) << c.what;
        EXPECT_EQ(List("portList")->currentIndex(), 0) << c.what;
        // Probing the slots opens printers; none may stay open afterwards.
        EXPECT_TRUE(seam.open.empty()) << c.what; // every printer closed again after the test open
        dlg->Collect();
        // Collect stores the device path of the chosen printer, not its USB01 name.
        EXPECT_EQ(dlg->Setting().portName, c.paths[0]) << c.what;
    }
}

TEST_F(DeskWindow, ChoosingUsbWithOnlyABusyPrinterFallsBackToSerial)
{
    usb.present = {UsbSlot::Busy};
    Open();
    // Starting from Bluetooth shows that the fall-back goes to Serial, not back to the interface
    // chosen before.
    Choose(PortBluetooth);
    Choose(PortUsb);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kNoUsbPrinter);
    EXPECT_EQ(boxes.shown[0].caption, "Tessaly");
    ExpectSerialDefaults();
    EXPECT_TRUE(dlg->UsbDevicePaths().empty());
}

TEST_F(DeskWindow, SavedTcpIpRestoresTheAddressAndShowsPort9100)
{
    const struct {
        const char* saved;
        const char* shown;
    } cases[] = {
        {"NET192.168.1.50", "192.168.1.50"},
        {"192.168.1.51", "192.168.1.51"},      // without the prefix
        {"NETTEN10.0.0.1", "10.0.0.1"},        // every leading N, E, T goes
        {"NET010.000.000.007", "10.0.0.7"},     // shown as the field shows numbers
        {"NETprinter.local", "0.0.0.0"},        // no address: the field's default
        {"NET", "0.0.0.0"},
    };
    for (const auto& c : cases) {
        // A saved rate of 9101 is ignored: the TCP port field always shows 9100 after a start.
        Save(PortTcpIp, c.saved, 9101);
        Open();
        EXPECT_EQ(List("interfaceList")->currentText(), "TCP/IP");
        EXPECT_EQ(Ip()->text(), c.shown) << c.saved;
        EXPECT_EQ(TcpPort()->text(), "9100") << c.saved;
        EXPECT_EQ(Get<QLabel>("portLabel")->text(), "IP : ");
        EXPECT_FALSE(Ip()->isHidden());
        EXPECT_FALSE(TcpPort()->isHidden());
        EXPECT_TRUE(List("portList")->isHidden());
        EXPECT_TRUE(List("baudRateList")->isHidden());
        for (const char* name : {"dataBitsList", "parityList", "stopBitsList", "flowControlList"})
            EXPECT_FALSE(List(name)->isEnabled()) << name;
    }
}

TEST_F(DeskWindow, SavedSerialValuesAreSelectedWhenTheListsOfferThem)
{
    const struct {
        const char* port;
        std::uint32_t rate, parity, stopBits, flow;
        const char* portShown;
        const char* rateShown;
        const char* parityShown;
        const char* stopShown;
    } cases[] = {
        {"COM7", 9600, 2, 2, 1, "COM7", "9600", "EVEN", "2"}, // flow control is always NONE
        {"COM49", 1200, 1, 0, 0, "COM49", "115200", "ODD", "1"}, // 1200 is not offered
        {"COM50", 2400, 0, 1, 0, "COM1", "2400", "NONE", "2"},   // stop bits 1 selects position 1
        {"com3", 57600, 0, 0, 0, "COM1", "57600", "NONE", "1"},  // names compare exactly
        {"", 0, 0, 0, 0, "COM1", "115200", "NONE", "1"},
        // Values that no list has keep the list's default.
        {"COM2", 19200, 9, 7, 5, "COM2", "19200", "NONE", "1"},
    };
    for (const auto& c : cases) {
        Save(PortSerial, c.port, c.rate, 8, c.parity, c.stopBits, c.flow);
        Open();
        EXPECT_EQ(List("portList")->currentText(), c.portShown) << c.port;
        EXPECT_EQ(List("baudRateList")->currentText(), c.rateShown) << c.port;
        EXPECT_EQ(List("parityList")->currentText(), c.parityShown) << c.port;
        EXPECT_EQ(List("stopBitsList")->currentText(), c.stopShown) << c.port;
        EXPECT_EQ(List("flowControlList")->currentText(), "NONE") << c.port;
        EXPECT_EQ(List("dataBitsList")->currentText(), "8") << c.port;
    }
}

TEST_F(DeskWindow, BluetoothDisablesEveryListButPortWhileCollectStillReadsThem)
{
    // Flow control 1 is saved, but Collect below still gives 0.
    Save(PortBluetooth, "COM4", 38400, 8, 2, 2, 1);
    Open();
    EXPECT_EQ(List("interfaceList")->currentText(), "Bluetooth");
    EXPECT_TRUE(List("portList")->isEnabled());
    for (const char* name : {"baudRateList", "dataBitsList", "parityList", "stopBitsList", "flowControlList"})
        EXPECT_FALSE(List(name)->isEnabled()) << name;
    EXPECT_EQ(List("baudRateList")->currentText(), "38400");

    // Collect reads the disabled lists too, so Bluetooth keeps the saved rate, parity and stop
    // bits.
    dlg->Collect();
    const CommunicationSetting& s = dlg->Setting();
    EXPECT_EQ(s.interface, PortBluetooth);
    EXPECT_EQ(s.portName, "COM4");
    EXPECT_EQ(s.rate, 38400u);
    EXPECT_EQ(s.dataBits, 8);
    EXPECT_EQ(s.parity, 2);
    EXPECT_EQ(s.stopBits, 2);
    EXPECT_EQ(s.flowControl, 0);
    // Collect also copies the interface into the printer's connection parameters.
    EXPECT_EQ(dlg->Printer().ConnectionParams.portType, PortBluetooth);

    // Choosing Bluetooth from Serial starts again from the list defaults.
    Choose(PortSerial);
    List("baudRateList")->setCurrentIndex(2);
    Choose(PortBluetooth);
    // Index 2 was 9600; switching to Bluetooth resets it to the default 115200.
    EXPECT_EQ(List("baudRateList")->currentText(), "115200");
    EXPECT_FALSE(List("baudRateList")->isEnabled());
}

TEST_F(DeskWindow, TheCloseBoxClosesTheLinkAndSavesNothingWhileExitSaves)
{
    usb.present = {UsbSlot::Printer};
    Open();
    Choose(PortTcpIp);
    // A link left open (as by a tool that failed to close it).
    CDev& link = dlg->Printer().link;
    link.portType = PortUsb;
    link.portName = "/dev/usb/lp0";
    // The link is pointed at the fake USB printer and connected, so closing the window has a real
    // connection to end. seam.closes counts the closes.
    ASSERT_EQ(link.Connect(), 1);
    const int closesBefore = seam.closes;

    dlg->close();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(link.connected, 0);
    EXPECT_EQ(seam.closes, closesBefore + 1);
    // The key does not exist, so the close box wrote nothing at all.
    EXPECT_FALSE(store.KeyExists(kTessalyKey));

    Open();
    Choose(PortTcpIp);
    Get<QPushButton>("exitButton")->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(Dword("uPortType"), 3u);
    EXPECT_EQ(Text("uPort"), "NET0.0.0.0");
    EXPECT_EQ(Dword("uBaudrate"), 9100u);
}

TEST_F(DeskWindow, EscapeEndsWithoutSaving)
{
    Save(PortSerial, "COM2", 9600);
    Open();
    Show();
    Choose(PortBluetooth);
    List("portList")->setCurrentIndex(8);
    // Escape pressed inside the port list rejects the dialog, and the earlier Serial COM2 setting
    // stays in the store.
    QTest::keyClick(List("portList"), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(Dword("uPortType"), 0u);
    EXPECT_EQ(Text("uPort"), "COM2");
}

TEST_F(DeskWindow, EnterInAListOrAnAddressFieldSavesAndEnds)
{
    const struct {
        int interface;
        const char* field;
    } cases[] = {
        {PortSerial, "interfaceList"}, {PortSerial, "portList"},     {PortSerial, "baudRateList"},
        {PortSerial, "dataBitsList"},  {PortSerial, "stopBitsList"}, {PortSerial, "parityList"},
        {PortTcpIp, "ipAddressEdit"},  {PortTcpIp, "tcpPortEdit"},
    };
    for (const auto& c : cases) {
        // Only the interface value is removed, so the previous round's saved interface is not
        // restored when the next window opens.
        store.DeleteValue(kTessalyKey, "uPortType");
        Open();
        Show();
        Choose(c.interface);
        if (c.interface == PortTcpIp) {
            Ip()->clear();
            QTest::keyClicks(Ip(), "10.20.30.40");
            TcpPort()->clear();
            QTest::keyClicks(TcpPort(), "9101");
        } else {
            // Position 2 is COM3, the port each Serial round expects in the store.
            List("portList")->setCurrentIndex(2);
        }
        QWidget* field = Get<QWidget>(c.field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_FALSE(dlg->isVisible()) << c.field;
        EXPECT_EQ(dlg->result(), QDialog::Accepted) << c.field;
        EXPECT_EQ(Dword("uPortType"), static_cast<std::uint32_t>(c.interface)) << c.field;
        // TCP/IP is saved with the NET prefix, and the typed TCP port 9101 is stored in uBaudrate.
        EXPECT_EQ(Text("uPort"), c.interface == PortTcpIp ? "NET10.20.30.40" : "COM3") << c.field;
        if (c.interface == PortTcpIp) {
            EXPECT_EQ(Dword("uBaudrate"), 9101u) << c.field;
        }
    }
}

TEST_F(DeskWindow, ASavedInterfaceOutside0To3LeavesNothingChosenUntilTheUserPicks)
{
    // 4, 7 and 0xFFFFFFFF are all outside 0 to 3. None of them shows a warning, and none selects
    // an interface.
    for (std::uint32_t saved : {4u, 7u, 0xFFFFFFFFu}) {
        Save(static_cast<int>(saved), "COM9", 4800, 8, 1, 2, 0);
        Open();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(List("interfaceList")->currentIndex(), -1) << saved;
        for (QWidget* w : {static_cast<QWidget*>(List("portList")), static_cast<QWidget*>(List("baudRateList")),
                           static_cast<QWidget*>(Ip()), static_cast<QWidget*>(TcpPort())})
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

        // Exit without a choice keeps the saved values as they were.
        Get<QPushButton>("exitButton")->click();
        // For every saved value the test expects 0xFFFFFFFF here, which is position -1 as an
        // unsigned 32-bit number. Port, rate, parity and stop bits keep what Save wrote.
        EXPECT_EQ(Dword("uPortType"), 0xFFFFFFFFu);
        EXPECT_EQ(Text("uPort"), "COM9");
        EXPECT_EQ(Dword("uBaudrate"), 4800u);
        EXPECT_EQ(Dword("uParity"), 1u);
        EXPECT_EQ(Dword("uStopbit"), 2u);
    }
    Open();
    // Picking Serial after such a start shows the port list again, on COM1.
    Choose(PortSerial);
    EXPECT_FALSE(List("portList")->isHidden());
    EXPECT_EQ(List("portList")->currentText(), "COM1");
}

TEST_F(DeskWindow, ExitAndANewStartRestoreEverySettingOfEveryInterface)
{
    // Printers at 1, 4 and 6 become USB01 to USB03, so position 2 is lp6.
    usb.present = FakeUsbPrinters::PrintersAt({1, 4, 6});

    // Serial and Bluetooth: port, baud rate, parity and stop bits.
    for (int interface : {PortSerial, PortBluetooth}) {
        for (int variant = 0; variant < 2; ++variant) {
            Open();
            Choose(interface);
            // Variant 1 picks COM49, 2400, ODD and "1"; variant 0 picks COM12, 19200, EVEN and
            // "2".
            List("portList")->setCurrentIndex(variant ? 48 : 11);
            List("baudRateList")->setCurrentIndex(variant ? 0 : 3);
            List("parityList")->setCurrentIndex(variant ? 1 : 2);
            List("stopBitsList")->setCurrentIndex(variant ? 0 : 1);
            Get<QPushButton>("exitButton")->click();

            EXPECT_EQ(Dword("uPortType"), static_cast<std::uint32_t>(interface));
            EXPECT_EQ(Text("uPort"), variant ? "COM49" : "COM12");
            EXPECT_EQ(Dword("uBaudrate"), variant ? 2400u : 19200u);
            EXPECT_EQ(Dword("uDatabit"), 8u);
            EXPECT_EQ(Dword("uParity"), variant ? 1u : 2u);
            // Stop bits at position 1 are saved as 2, and position 0 as 0, not as their indexes.
            EXPECT_EQ(Dword("uStopbit"), variant ? 0u : 2u);
            EXPECT_EQ(Dword("uFlowcontrol"), 0u);

            Open();
            EXPECT_EQ(List("interfaceList")->currentIndex(), interface);
            EXPECT_EQ(List("portList")->currentText(), variant ? "COM49" : "COM12");
            EXPECT_EQ(List("baudRateList")->currentText(), variant ? "2400" : "19200");
            EXPECT_EQ(List("parityList")->currentText(), variant ? "ODD" : "EVEN");
            EXPECT_EQ(List("stopBitsList")->currentText(), variant ? "1" : "2");
            EXPECT_EQ(List("flowControlList")->currentText(), "NONE");
        }
    }

    // USB: the printer chosen, by its path.
    Open();
    Choose(PortUsb);
    List("portList")->setCurrentIndex(2);
    Get<QPushButton>("exitButton")->click();
    EXPECT_EQ(Dword("uPortType"), 2u);
    EXPECT_EQ(Text("uPort"), "/dev/usb/lp6");
    Open();
    EXPECT_EQ(List("interfaceList")->currentText(), "USB");
    EXPECT_EQ(List("portList")->currentText(), "USB03");

    // TCP/IP: the address, and the default TCP port.
    Open();
    Choose(PortTcpIp);
    Ip()->clear();
    QTest::keyClicks(Ip(), "172.16.254.3");
    Get<QPushButton>("exitButton")->click();
    EXPECT_EQ(Dword("uPortType"), 3u);
    EXPECT_EQ(Text("uPort"), "NET172.16.254.3");
    // The TCP port was not typed, so its default 9100 is saved in uBaudrate.
    EXPECT_EQ(Dword("uBaudrate"), 9100u);
    Open();
    EXPECT_EQ(List("interfaceList")->currentText(), "TCP/IP");
    EXPECT_EQ(Ip()->text(), "172.16.254.3");
    EXPECT_EQ(TcpPort()->text(), "9100");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DeskWindow, ToolButtonsHandTheCollectedSettingToTheLinkAndCloseItAfterwards)
{
    Open();
    Choose(PortTcpIp);
    Ip()->clear();
    QTest::keyClicks(Ip(), "127.0.0.1");
    TcpPort()->clear();
    QTest::keyClicks(TcpPort(), "9200");

    struct Seen {
        std::string portName;
        std::uint32_t baudRate = 0;
        int portType = -1;
    };
    std::vector<Seen> editor, nv;
    // The callback replaces launching the settings editor. It records what the window put on the
    // link just before the launch.
    dlg->toolStarts.settingsEditor = [&](CVellUtilityDlg& d) {
        CDev& link = d.Printer().link;
        editor.push_back({link.portName, link.baudRate, link.portType});
        // The tool leaves its link open: the window closes it.
        link.portType = PortUsb;
        link.portName = "/dev/usb/lp0";
        // The callback leaves a USB link connected. The checks after the click show that the
        // window disconnected it and that no printer is still open.
        link.Connect();
    };
    dlg->toolStarts.nvImageManager = [&](CVellUtilityDlg& d) {
        CDev& link = d.Printer().link;
        nv.push_back({link.portName, link.baudRate, link.portType});
    };

    Get<QPushButton>("vmsmManagerButton")->click();
    ASSERT_EQ(editor.size(), 1u);
    EXPECT_EQ(editor[0].portName, "NET127.0.0.1");
    EXPECT_EQ(editor[0].baudRate, 9200u);
    EXPECT_EQ(editor[0].portType, PortTcpIp);
    EXPECT_EQ(dlg->Printer().link.connected, 0);
    EXPECT_TRUE(seam.open.empty());

    Choose(PortSerial);
    // Position 4 is COM5 and rate position 2 is 9600. Parity position 1 reaches the link as 1, and
    // stop bits position 1 reaches it as 2.
    List("portList")->setCurrentIndex(4);
    List("baudRateList")->setCurrentIndex(2);
    List("parityList")->setCurrentIndex(1);
    List("stopBitsList")->setCurrentIndex(1);
    Get<QPushButton>("nvManagerButton")->click();
    ASSERT_EQ(nv.size(), 1u);
    EXPECT_EQ(nv[0].portName, "COM5");
    EXPECT_EQ(nv[0].baudRate, 9600u);
    EXPECT_EQ(nv[0].portType, PortSerial);
    const CDev& link = dlg->Printer().link;
    EXPECT_EQ(link.parity, 1);
    EXPECT_EQ(link.stopBits, 2);
    EXPECT_EQ(link.dataBits, 8);
    EXPECT_EQ(link.flowControl, 0);
    // The window's own store is untouched until Exit.
    EXPECT_FALSE(store.KeyExists(kTessalyKey));
}

TEST_F(DeskWindow, ThePortListShowsTheDeviceThatAComNameOpens)
{
    // With one device listed, the default COM1 shows /dev/ttyUSB0, and COM3 shows its override
    // /dev/rfcomm0. COM2 has neither, so its tooltip names only COM2.
    lister.devices = {"/dev/ttyUSB0"};
    RegWriteString(store, kPortOverrideKey, "COM3", "/dev/rfcomm0");
    Open();
    EXPECT_TRUE(List("portList")->toolTip().contains("/dev/ttyUSB0"));
    List("portList")->setCurrentIndex(2);
    EXPECT_TRUE(List("portList")->toolTip().contains("/dev/rfcomm0"));
    List("portList")->setCurrentIndex(1);
    EXPECT_FALSE(List("portList")->toolTip().contains("/dev/"));
    EXPECT_TRUE(List("portList")->toolTip().contains("COM2"));
}

// The firmware download is for technicians: its button appears only when
// the program is asked for it (--firmware), and then runs the firmware tool
// with the collected setting, without touching the window's own link.
TEST_F(DeskWindow, TheFirmwareManagerIsOfferedOnRequestAndGetsTheCollectedSetting)
{
    Open();
    auto* button = Get<QPushButton>("firmwareManagerButton");
    EXPECT_TRUE(button->isHidden());
    dlg->OfferFirmwareManager();
    EXPECT_FALSE(button->isHidden());
    EXPECT_TRUE(button->isEnabled());

    Choose(PortTcpIp);
    Ip()->clear();
    QTest::keyClicks(Ip(), "10.0.0.7");
    int runs = 0;
    dlg->toolStarts.firmwareDownload = [&](CVellUtilityDlg& d) {
        ++runs;
        // Setting() already holds the address typed before the click, so the window collects
        // before calling the callback.
        const ConnectionParams params = ToConnectionParams(d.Setting());
        EXPECT_EQ(params.portName, "NET10.0.0.7");
        EXPECT_EQ(params.baudRate, 9100u);
        EXPECT_EQ(params.portType, PortTcpIp);
        // No hand-over: the window's link keeps its own values.
        EXPECT_NE(d.Printer().link.portName, "NET10.0.0.7");
    };
    button->click();
    EXPECT_EQ(runs, 1);
}

// No system menu to extend on Linux: "&About Tessaly" is in the window's
// context menu and on F1, and opens the About box.
TEST_F(DeskWindow, TheAboutBoxOpensFromTheContextMenuEntryAndF1)
{
    Open();
    QAction* about = dlg->AboutAction();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "&About Tessaly");
    EXPECT_TRUE(dlg->actions().contains(about));
    EXPECT_EQ(dlg->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(about->shortcut(), QKeySequence(Qt::Key_F1));

    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    int opened = 0;
    QString title, text;
    // The About box blocks while open, so answer runs from a zero timer inside its event loop. It
    // records the box's title and text, then presses OK. It does nothing when no modal box is open
    // or when the main window is the modal one.
    auto answer = [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || box == dlg.get())
            return;
        ++opened;
        title = box->windowTitle();
        if (auto* label = box->findChild<QLabel*>("aboutText"))
            text = label->text();
        if (auto* ok = box->findChild<QPushButton*>("okButton"))
            ok->click();
    };
    QTimer::singleShot(0, answer);
    QTest::keyClick(dlg.get(), Qt::Key_F1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(title, "About Tessaly");
    // The expected text ends with a space.
    EXPECT_EQ(text, "Tessaly ");

    QTimer::singleShot(0, answer);
    about->trigger();
    EXPECT_EQ(opened, 2);
    dlg->hide();
}

// The setting cannot be saved while another program holds the store: the
// user is told and chooses whether to leave without it or to stay.
TEST_F(DeskWindow, ExitTellsTheUserWhenTheSettingWasNotSaved)
{
    const QString kNotSaved = QStringLiteral("The communication setting was not saved.\r\nExit anyway?");
    Save(PortSerial, "COM2", 9600);
    // No is tried first, then Yes.
    for (const int answer : {int(MessageBoxes::AnswerNo), int(MessageBoxes::AnswerYes)}) {
        SCOPED_TRACE(answer == MessageBoxes::AnswerYes ? "leave anyway" : "stay");
        boxes.shown.clear();
        Open();
        Show();
        Choose(PortTcpIp);
        // The lock holder keeps the store's write lock in place of another program. Keeping it in
        // an optional lets it be released partway through the round.
        std::optional<StoreLockHolder> other(std::in_place, store.Path(), StoreLockHolder::WriteLock);
        boxes.answers = {answer};
        Exit();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, kNotSaved);
        EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Tessaly"));
        EXPECT_EQ(boxes.shown[0].icon, MessageBoxes::Warning);
        EXPECT_EQ(boxes.shown[0].buttons, MessageBoxes::YesNo);
        other.reset();
        // Nothing of the setting was saved, not even in part.
        EXPECT_EQ(Dword("uPortType"), 0u);
        EXPECT_EQ(Text("uPort"), "COM2");
        if (answer == MessageBoxes::AnswerYes) {
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            continue;
        }
        // Staying: the window is still there, and once the other program
        // let go, Exit saves as usual.
        EXPECT_TRUE(dlg->isVisible());
        Exit();
        // No second warning is shown once the lock is gone; the one box counted is from before.
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(Dword("uPortType"), 3u);
        // Serial COM2 is written again, so the Yes round also starts from it.
        Save(PortSerial, "COM2", 9600);
    }
}

TEST_F(DeskWindow, ExitOnAStoreThatLivesInMemoryTellsTheUserTheSettingIsNotKept)
{
    // A plain file sits where a folder is needed, so the store cannot be created on disk and is
    // kept in memory. Its message on standard error is captured to keep test output quiet.
    std::ofstream(dir.File("plain")) << "a file, not a folder";
    testing::internal::CaptureStderr();
    RegistryStore memoryOnly(dir.File("plain/tessaly/registry.db"));
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(memoryOnly.InMemory());
    CVellUtilityDlg window(DeskServices{memoryOnly, clock, seam, usb, resolver});
    boxes.answers = {MessageBoxes::AnswerYes};
    window.findChild<QPushButton*>(QStringLiteral("exitButton"))->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // A store kept only in memory gives the same not-saved warning. Answering Yes still accepts
    // the dialog.
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The communication setting was not saved.\r\nExit anyway?"));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}
