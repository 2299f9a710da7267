// The main window's TCP/IP setting over real loopback TCP against the
// tessaly-printer-sim program: the setting restored from the store, the port
// typed in, the hand-over, and the printer identified through the link the
// window prepared.
#include "shell/vell_utility_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/temp_dir.h"
#include "link/fake_lister.h"
#include "link/port_names.h"
#include "link/usb_fake_printers.h"
#include "shell/address_fields.h"
#include "fakes/sim_process.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

using namespace tessaly;
using namespace tessaly::test;

TEST(DeskLoopback, TheToolFindsTheLinkSetToTheRestoredAddressAndTheTypedPort)
{
    SimProcess sim(TESSALY_PRINTER_SIM, {});
    ASSERT_GT(sim.Port(), 0);

    TempDir dir;
    RegistryStore store(dir.File("registry.db"));
    RegWriteDword(store, kTessalyKey, "uPortType", PortTcpIp);
    RegWriteString(store, kTessalyKey, "uPort", "NET127.0.0.1");
    FakeUsbPrinters usb;
    FakeLister lister;
    ComPortResolver resolver(&store, lister);
    ScriptedMessageBoxes boxes;
    CVellUtilityDlg dlg(DeskServices{store, RealClock::Instance(), CDev::DefaultSeam(), usb, resolver});

    EXPECT_EQ(dlg.findChild<IpAddressEdit*>("ipAddressEdit")->text(), "127.0.0.1");
    auto* tcpPort = dlg.findChild<QLineEdit*>("tcpPortEdit");
    tcpPort->clear();
    QTest::keyClicks(tcpPort, QString::number(sim.Port()));

    int connected = -1, model = -1, manufacturer = -1;
    std::string modelName;
    dlg.toolStarts.settingsEditor = [&](CVellUtilityDlg& d) {
        CCommonUtil& printer = d.Printer();
        connected = printer.link.Connect();
        if (connected != 1)
            return;
        model = printer.CheckPrinter(IdStepModel);
        modelName = printer.ModelName;
        manufacturer = printer.CheckPrinter(IdStepManufacturer);
    };
    dlg.findChild<QPushButton*>("vmsmManagerButton")->click();

    EXPECT_EQ(connected, 1);
    EXPECT_EQ(model, 0);
    EXPECT_EQ(modelName, "ZMP-T7");
    EXPECT_EQ(manufacturer, 0);
    EXPECT_EQ(dlg.Printer().link.connected, 0); // closed by the window when the tool ended
    EXPECT_TRUE(boxes.shown.empty());

    // The same window reaches nothing on a port where no printer listens.
    tcpPort->clear();
    QTest::keyClicks(tcpPort, "1");
    connected = -1;
    dlg.findChild<QPushButton*>("vmsmManagerButton")->click();
    EXPECT_EQ(connected, 0);
}
