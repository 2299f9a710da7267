// The settings file: the record as a readable JSON document, read back,
// checked and taken over a printer's record.
#include "protocol/settings_file.h"
#include "protocol/version_gates.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaly;

namespace {

// A record with every written field away from its default.
PrinterSettings SampleRecord()
{
    PrinterSettings s;
    s.Sentinel = 2;
    s.StartSentinel[0] = "%";
    s.StartSentinel[1] = ";";
    s.StartSentinel[2] = "+A";
    s.EndSentinel[0] = "?";
    s.EndSentinel[1] = "";
    s.EndSentinel[2] = "END 3";
    s.Density = 3;
    s.Speed = 1;
    s.CodePage = 17;
    s.Service = 1;
    s.FontType = 1;
    s.BeepPaper = 1;
    s.BeepLowBat = 0;
    s.LCharMode = 1;
    s.TimeOff = 30;
    s.TimeSave = 100;
    s.CuttingPosition = 164;
    s.Msr = 3;
    s.Baudrate = 9600;
    s.Databit = 7;
    s.Parity = 2;
    s.Flowcontrol = 0;
    s.BtEncryption = 1;
    s.BtConnMode = 2;
    s.BtPinCode = "4321";
    s.BtDeviceName = "Shelf \xE9 7";
    s.SkipBtSetting = 0;
    s.BleMode = 1;
    return s;
}

} // namespace

TEST(SettingsFile, RoundTripGivesTheRecordBack)
{
    const SettingsFileOrigin origin{"ZMP-T7", "V1.60902", kVersionTearOffFrom};
    const PrinterSettings original = SampleRecord();
    const QByteArray bytes = WriteSettingsFile(original, origin);
    SettingsFile file;
    std::string error;
    ASSERT_TRUE(ReadSettingsFile(bytes, file, error)) << error << "\n" << bytes.toStdString();
    PrinterSettings target;
    std::vector<std::string> skipped;
    ASSERT_TRUE(ApplySettingsFile(file, origin, target, skipped, error)) << error;
    EXPECT_TRUE(skipped.empty());
    target.BleSupport = original.BleSupport;
    EXPECT_EQ(target, original) << bytes.toStdString();
}
