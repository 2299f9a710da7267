// One firmware transfer over real loopback TCP to tessaly-printer-sim in its
// download mode, on the window's own Qt timer: the file the printer received
// is the file sent, byte for byte.
#include "firmware/cfirmwaredn_dlg.h"

#include "fakes/scripted_message_boxes.h"
#include "fakes/sim_process.h"
#include "fakes/temp_dir.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

namespace tessaly {
namespace {

TEST(FirmwareOverLoopback, ThePrinterReceivesTheFileByteForByte)
{
    test::TempDir dir;
    const std::string received = dir.File("received.bin");
    test::SimProcess sim(TESSALY_PRINTER_SIM, {"--firmware-mode", "--firmware-out", received});
    ASSERT_GT(sim.Port(), 0);

    std::string image(3 * 4096 + 1234, '\0');
    std::mt19937 random(20161209);
    for (char& c : image)
        c = static_cast<char>(random() & 0xFF);
    const std::string path = dir.File("printer.fls");
    std::ofstream(path, std::ios::binary) << image;

    test::ScriptedMessageBoxes boxes;
    CFirmwarednDlg dlg(RealClock::Instance(), CDev::DefaultSeam(), nullptr);
    ConnectionParams params;
    params.portName = "NET127.0.0.1";
    params.baudRate = static_cast<std::uint32_t>(sim.Port());
    params.portType = PortTcpIp;
    dlg.SetPortValues(params);
    std::vector<int> bar;
    QObject::connect(dlg.Bar(), &QProgressBar::valueChanged, [&bar](int v) { bar.push_back(v); });
    dlg.show();

    boxes.fileSelections.push_back({QString::fromStdString(path)});
    dlg.StartButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.Sending(); }, 30000));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Success to download firmware!");
    EXPECT_EQ(bar, std::vector<int>({30, 60, 90, 100}));
    EXPECT_EQ(dlg.link.connected, 0);

    // The printer writes what it received when it stops.
    EXPECT_EQ(sim.Stop(), 0);
    std::ifstream in(received, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got.size(), image.size());
    EXPECT_TRUE(got == image);
}

} // namespace
} // namespace tessaly
