// The protocol over real loopback TCP against the tessaly-printer-sim
// program: every setting read and written in each command family, in the
// desktop runner's order, the record going round through the printer; and
// the factory default restoring the printer's factory state.
#include "fakes/sim_process.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "sequences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifndef TESSALY_PRINTER_SIM
#error "TESSALY_PRINTER_SIM must name the built program"
#endif

using namespace tessaly;
using namespace tessaly::test;

namespace {

class Loopback : public ::testing::Test {
protected:
    void Start(const std::string& preset, std::vector<std::string> options = {})
    {
        options.insert(options.begin(), {"--preset", preset});
        sim_ = std::make_unique<SimProcess>(TESSALY_PRINTER_SIM, options);
        ASSERT_GT(sim_->Port(), 0);
        util.ConnectionParams.portType = PortTcpIp;
        util.ConnectionParams.portName = "NET127.0.0.1";
        util.ConnectionParams.baudRate = static_cast<std::uint32_t>(sim_->Port());
        util.ApplyConnectionParams();
    }

    std::unique_ptr<SimProcess> sim_;
    CCommonUtil util; // the real clock and the real sockets
    CCommonVmsm vmsm{&util};
};

void SetEverything(CCommonVmsm& v)
{
    v.Density = 6; v.Speed = 1; v.LCharMode = 1; v.CodePage = 49; v.TimeOff = 100; v.TimeSave = 200;
    v.Msr = 9; v.Service = 1; v.BeepLowBat = 1; v.BeepPaper = 0; v.FontType = 2; v.Sentinel = 1;
    v.BleMode = 1; v.CuttingPosition = 300; v.Baudrate = 19200; v.Parity = 2; v.Flowcontrol = 0;
    v.Databit = 7;
    v.StartSentinel[0] = "%"; v.EndSentinel[0] = "?"; v.StartSentinel[1] = ";"; v.EndSentinel[1] = "";
    v.StartSentinel[2] = "ABCDEFGHIJ"; v.EndSentinel[2] = "Z";
    v.BtEncryption = 0; v.BtConnMode = 2; v.BtPinCode = "0000"; v.BtDeviceName = "Till 4";
}

} // namespace

TEST_F(Loopback, StandardFamilyRoundTrip)
{
    Start("t7-160902");
    ASSERT_EQ(ReadEverything(util, vmsm).failed, "");
    EXPECT_EQ(util.VersionNumber, 160902);
    SetEverything(vmsm);
    ASSERT_EQ(WriteEverything(util, vmsm).failed, "");
    util.link.Close();

    CCommonVmsm again(&util);
    ASSERT_EQ(ReadEverything(util, again).failed, "");
    PrinterSettings want = vmsm.Settings();
    want.BleSupport = again.BleSupport;
    EXPECT_EQ(again.Settings(), want);
    util.link.Close();
}

// A printer that answers every command 400 ms late: over TCP the reads ask
// again before the answers come, and the printer answers every copy. The
// whole record still reads as a printer without delay gives it.
TEST_F(Loopback, LateAnswersReadLikeTimelyOnes)
{
    Start("t7-160902");
    ASSERT_EQ(ReadEverything(util, vmsm).failed, "");
    util.link.Close();

    Start("t7-160902", {"--reply-delay", "400"});
    CCommonVmsm late(&util);
    ASSERT_EQ(ReadEverything(util, late).failed, "");
    EXPECT_EQ(late.Settings(), vmsm.Settings());
    EXPECT_EQ(util.VersionNumber, 160902);
    util.link.Close();
}

TEST_F(Loopback, LegacyFamilyRoundTrip)
{
    Start("legacy-41051");
    // The model check accepts only a ZMP-T7 (never a legacy version): these
    // printers are identified by their version alone.
    ASSERT_EQ(ReadEverything(util, vmsm, false).failed, "");
    ASSERT_EQ(util.VersionNumber, 41051);
    SetEverything(vmsm);
    vmsm.FontType = 1;
    vmsm.Msr = 5; // lower-nibble form: 0..15
    ASSERT_EQ(WriteEverything(util, vmsm).failed, "");
    util.link.Close();

    CCommonVmsm again(&util);
    ASSERT_EQ(ReadEverything(util, again, false).failed, "");
    // What the legacy family carries: switches, serial items, sentinels.
    for (auto field : {&PrinterSettings::Density, &PrinterSettings::Speed, &PrinterSettings::LCharMode,
                       &PrinterSettings::CodePage, &PrinterSettings::TimeOff, &PrinterSettings::TimeSave,
                       &PrinterSettings::Msr, &PrinterSettings::Service, &PrinterSettings::BeepLowBat,
                       &PrinterSettings::BeepPaper, &PrinterSettings::FontType, &PrinterSettings::Baudrate,
                       &PrinterSettings::Parity, &PrinterSettings::Flowcontrol, &PrinterSettings::Databit})
        EXPECT_EQ(again.*field, vmsm.*field);
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(again.StartSentinel[t], vmsm.StartSentinel[t]);
        EXPECT_EQ(again.EndSentinel[t], vmsm.EndSentinel[t]);
    }
    util.link.Close();
}

TEST_F(Loopback, FactoryDefaultRestoresTheFactoryState)
{
    Start("t7-160902");
    ASSERT_EQ(ReadEverything(util, vmsm).failed, "");
    SetEverything(vmsm);
    ASSERT_EQ(WriteEverything(util, vmsm).failed, "");
    util.link.Close();

    ASSERT_EQ(util.link.Connect(), 1);
    ASSERT_EQ(vmsm.FactoryDefault(), StatusOk);
    util.link.Close();

    CCommonVmsm after(&util);
    ASSERT_EQ(ReadEverything(util, after).failed, "");
    EXPECT_EQ(after.Density, 4);     // switch 1 "00000100"
    EXPECT_EQ(after.Speed, 0);
    EXPECT_EQ(after.CodePage, 0);
    EXPECT_EQ(after.TimeOff, 15);    // switch 5 "00001111"
    EXPECT_EQ(after.TimeSave, 10);   // switch 6 "00001010"
    EXPECT_EQ(after.Msr, 7);         // switch 7 "10000000"
    EXPECT_EQ(after.Service + after.BeepLowBat + after.BeepPaper + after.FontType + after.Sentinel, 0);
    EXPECT_EQ(after.Baudrate, 115200);
    EXPECT_EQ(after.Parity, 0);
    EXPECT_EQ(after.Flowcontrol, 0);
    EXPECT_EQ(after.Databit, 8);
    EXPECT_EQ(after.CuttingPosition, 164);
    EXPECT_EQ(after.StartSentinel[1], "START2");
    EXPECT_EQ(after.EndSentinel[2], "END3");
    EXPECT_EQ(after.BtEncryption, 1);
    EXPECT_EQ(after.BtConnMode, 1);
    EXPECT_EQ(after.BtPinCode, "6193");
    EXPECT_EQ(after.BtDeviceName, "ZMP-T7");
    util.link.Close();
}
