// The registry copy of the settings record: value names, types, order and
// the defaults that stand in for missing or malformed values.
#include "fakes/recording_seam.h"
#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace tessaly;
using namespace tessaly::test;

namespace {

// The fixture gives each test a fresh temporary store, a virtual clock, and a CCommonVmsm bound to
// a CCommonUtil.
class SettingsRegistry : public ::testing::Test {
protected:
    std::string Dword(std::uint32_t v)
    {
        // The four bytes are copied in host byte order to build the raw data a DWORD value is
        // expected to hold.
        std::string d(4, '\0');
        std::memcpy(d.data(), &v, 4);
        return d;
    }
    // Value names under the key in the order they were first written.
    std::vector<std::string> NamesInWriteOrder()
    {
        std::vector<std::string> names;
        sqlite3* db = nullptr;
        // The database file is opened read-only straight through sqlite, bypassing RegistryStore,
        // to see the rows' physical order.
        EXPECT_EQ(sqlite3_open_v2(dir.File("registry.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM reg_values ORDER BY rowid", -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW)
            names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return names;
    }

    // Members are built in declaration order. The store needs dir, the seam needs the clock, util
    // needs the clock and seam, and vmsm needs util, so this order must stay.
    TempDir dir;
    RegistryStore store{dir.File("registry.db")};
    VirtualClock clock;
    RecordingSeam os{clock};
    CCommonUtil util{clock, os};
    CCommonVmsm vmsm{&util};
};

} // namespace

TEST_F(SettingsRegistry, EmptyStoreGivesTheDefaults)
{
    // Every field is first set away from its default. LoadSettings must then overwrite each one,
    // or the checks below would see the old values.
    vmsm.Density = 1; vmsm.Msr = 0; vmsm.Baudrate = 9600; vmsm.Databit = 7; vmsm.Flowcontrol = 0;
    vmsm.Speed = 1; vmsm.CodePage = 5; vmsm.Service = 1; vmsm.FontType = 1; vmsm.BeepPaper = 1;
    vmsm.BeepLowBat = 1; vmsm.LCharMode = 1; vmsm.TimeOff = 3; vmsm.TimeSave = 3; vmsm.CuttingPosition = 3;
    vmsm.Parity = 1; vmsm.Sentinel = 1;
    // LoadSettings returns 1 even when the store holds nothing.
    EXPECT_EQ(vmsm.LoadSettings(store, kTessalyKey), 1);
    EXPECT_EQ(vmsm.Settings(), PrinterSettings());
    // A default PrinterSettings is not all zeros. Density, Msr, Baudrate, Databit and Flowcontrol
    // have the non-zero defaults checked here.
    EXPECT_EQ(vmsm.Density, 4);
    EXPECT_EQ(vmsm.Msr, 6);
    EXPECT_EQ(vmsm.Baudrate, 115200);
    EXPECT_EQ(vmsm.Databit, 8);
    EXPECT_EQ(vmsm.Flowcontrol, 1);
    EXPECT_EQ(vmsm.Speed + vmsm.CodePage + vmsm.Service + vmsm.FontType + vmsm.BeepPaper + vmsm.BeepLowBat
                  + vmsm.LCharMode + vmsm.TimeOff + vmsm.TimeSave + vmsm.CuttingPosition + vmsm.Parity
                  + vmsm.Sentinel,
              0);
}

TEST_F(SettingsRegistry, SaveWritesEveryValueInOrder)
{
    util.FirmwareText = "ZMP-T7 V1.10 090216";
    // The MSR mode character is stored as a DWORD holding the character code, as the "Msrmode"
    // case below checks against '9'.
    util.MsrSetValue = '9';
    vmsm.Density = 7; vmsm.Speed = 1; vmsm.CodePage = 49; vmsm.Service = 1; vmsm.FontType = 2;
    vmsm.BeepPaper = 1; vmsm.BeepLowBat = 1; vmsm.LCharMode = 1; vmsm.TimeOff = 100; vmsm.TimeSave = 200;
    vmsm.CuttingPosition = 164; vmsm.Msr = 14; vmsm.Baudrate = 9600; vmsm.Databit = 7; vmsm.Parity = 2;
    vmsm.Flowcontrol = 0; vmsm.Sentinel = 2;
    EXPECT_EQ(vmsm.SaveSettings(store, kTessalyKey), 1);

    // Fwver and Msrmode are not record fields. They are written between Flowcontrol and Sentinel,
    // and the order check pins that placement.
    const std::vector<std::string> expected = {
        "Density", "Speed", "CodePage", "Service", "FontType", "BeepPaper", "BeepLowBat", "CharMode", "TimeOff",
        "TimeSave", "CuttingPosition", "Msr", "Baudrate", "Databit", "Parity", "Flowcontrol", "Fwver",
        "Msrmode", "Sentinel"};
    EXPECT_EQ(NamesInWriteOrder(), expected);

    struct Case {
        const char* name;
        std::uint32_t value;
    } dwords[] = {
        {"Density", 7}, {"Speed", 1}, {"CodePage", 49}, {"Service", 1}, {"FontType", 2}, {"BeepPaper", 1},
        {"BeepLowBat", 1}, {"CharMode", 1}, {"TimeOff", 100}, {"TimeSave", 200}, {"CuttingPosition", 164},
        {"Msr", 14}, {"Baudrate", 9600}, {"Databit", 7}, {"Parity", 2}, {"Flowcontrol", 0}, {"Msrmode", '9'},
        {"Sentinel", 2},
    };
    for (const auto& c : dwords) {
        const auto v = store.QueryValue(kTessalyKey, c.name);
        ASSERT_TRUE(v) << c.name;
        EXPECT_EQ(v->type, RegDword) << c.name;
        EXPECT_EQ(v->data, Dword(c.value)) << c.name;
    }
    const auto fw = store.QueryValue(kTessalyKey, "Fwver");
    ASSERT_TRUE(fw);
    EXPECT_EQ(fw->type, RegSz);
    // The string value is stored with its terminator: 19 characters plus NUL gives 20 bytes.
    EXPECT_EQ(fw->data, std::string("ZMP-T7 V1.10 090216", 20)); // with its NUL

    // Loaded back: everything but the double-byte mode, which is saved as
    // "CharMode" and read as "LCharMode".
    CCommonVmsm loaded(&util);
    EXPECT_EQ(loaded.LoadSettings(store, kTessalyKey), 1);
    PrinterSettings want = vmsm.Settings();
    // The save writes "CharMode" but the load reads "LCharMode", which is absent. The loaded value
    // is therefore the default 0.
    want.LCharMode = 0;
    EXPECT_EQ(loaded.Settings(), want);
}

TEST_F(SettingsRegistry, MalformedValuesFallBackToDefaults)
{
    struct Case {
        const char* name;
        RegValue value;
        int PrinterSettings::*field;
        int expected;
    } cases[] = {
        {"Density", {RegSz, std::string("5\0", 2)}, &PrinterSettings::Density, 4},
        {"Density", {RegDword, std::string("\x05\x00", 2)}, &PrinterSettings::Density, 4},
        {"Density", {RegBinary, Dword(5)}, &PrinterSettings::Density, 4},
        {"Density", {RegDword, Dword(5)}, &PrinterSettings::Density, 5},
        {"Density", {RegDword, Dword(8)}, &PrinterSettings::Density, 4},       // outside 0..7
        {"Msr", {RegDword, Dword(0xFFFFFFFF)}, &PrinterSettings::Msr, 6},      // -1
        {"Msr", {RegDword, Dword(14)}, &PrinterSettings::Msr, 14},
        {"Baudrate", {RegDword, Dword(12345)}, &PrinterSettings::Baudrate, 115200},
        {"Baudrate", {RegDword, Dword(1200)}, &PrinterSettings::Baudrate, 1200},
        {"Databit", {RegDword, Dword(9)}, &PrinterSettings::Databit, 8},
        {"CuttingPosition", {RegDword, Dword(65535)}, &PrinterSettings::CuttingPosition, 65535},
        {"CuttingPosition", {RegDword, Dword(65536)}, &PrinterSettings::CuttingPosition, 0},
        {"Sentinel", {RegDword, Dword(2)}, &PrinterSettings::Sentinel, 2},
        {"LCharMode", {RegDword, Dword(1)}, &PrinterSettings::LCharMode, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(store.SetValue(kTessalyKey, c.name, c.value));
        vmsm.LoadSettings(store, kTessalyKey);
        EXPECT_EQ(vmsm.*c.field, c.expected) << c.name << " type " << c.value.type;
    }
}

TEST_F(SettingsRegistry, CopiesCarryEveryFieldAndTheBinding)
{
    vmsm.StartSentinel[2] = "%";
    vmsm.EndSentinel[0] = "?";
    vmsm.BtPinCode = "6193";
    vmsm.BtDeviceName = "ZMP-T7";
    vmsm.BleSupport = 2;
    vmsm.SkipBtSetting = 1;
    vmsm.Density = 6;
    // The copy carries the settings and the same util pointer.
    CCommonVmsm copy(vmsm);
    EXPECT_EQ(copy.Settings(), vmsm.Settings());
    EXPECT_EQ(copy.Util(), &util);
    PrinterSettings edited = vmsm.Settings();
    edited.Density = 1;
    edited.EndSentinel[1] = "!";
    // Settings() returns a reference. Assigning to it writes through to the object's own fields,
    // and the util binding is left as it was.
    vmsm.Settings() = edited;
    EXPECT_EQ(vmsm.Density, 1);
    EXPECT_EQ(vmsm.EndSentinel[1], "!");
    EXPECT_EQ(vmsm.Util(), &util);
}

// ---------------------------------------------------------------- one record, one transaction

namespace {

// Two versions of the record that differ in every stored field.
PrinterSettings Version(int v)
{
    PrinterSettings s;
    // LCharMode is left at 0 in both versions. It is saved under another name than it is loaded
    // from, so it would never read back as 1.
    s.Density = v ? 6 : 1;          s.Speed = v;             s.CodePage = v ? 7 : 3;
    s.Service = v;                  s.FontType = v;          s.BeepPaper = v;
    s.BeepLowBat = v;               s.TimeOff = v ? 50 : 10; s.TimeSave = v ? 70 : 20;
    s.CuttingPosition = v ? 200 : 100; s.Msr = v ? 9 : 2;    s.Baudrate = v ? 38400 : 9600;
    s.Databit = v ? 8 : 7;          s.Parity = v ? 2 : 1;    s.Flowcontrol = v ? 5 : 0;
    s.Sentinel = v ? 2 : 1;
    return s;
}

void SaveRecord(RegistryStore& store, int v)
{
    // A fresh object is used for each save and each read, so no state carries over between them.
    CCommonVmsm vmsm;
    vmsm.Settings() = Version(v);
    vmsm.SaveSettings(store, kTessalyKey);
}

std::string ReadRecord(RegistryStore& store)
{
    CCommonVmsm vmsm;
    vmsm.LoadSettings(store, kTessalyKey);
    for (int v : {0, 1})
        if (vmsm.Settings() == Version(v))
            return std::to_string(v);
    // "none" means the defaults were read. "mixed" means fields from both versions, or anything
    // else, which is what the race tests must never see.
    return vmsm.Settings() == PrinterSettings() ? "none" : "mixed";
}

} // namespace

TEST_F(SettingsRegistry, AProgramKilledWhileSavingLeavesOneWholeRecord)
{
    const auto found = KillWhileSaving(dir.File("killed.db"), 30, SaveRecord, ReadRecord);
    // Beyond no mixed record, more than 20 of the outcomes must be a whole version 0 or 1, so most
    // kills leave a readable save.
    EXPECT_EQ(std::count(found.begin(), found.end(), "mixed"), 0) << ::testing::PrintToString(found);
    EXPECT_GT(std::count(found.begin(), found.end(), "0") + std::count(found.begin(), found.end(), "1"), 20);
}

TEST_F(SettingsRegistry, AReaderNeverSeesHalfOfOneSaveAndHalfOfTheNext)
{
    const auto found = ReadWhileSaving(dir.File("shared.db"), 300, SaveRecord, ReadRecord);
    EXPECT_EQ(std::count(found.begin(), found.end(), "mixed"), 0);
    // At least one read must see a whole record, so the check cannot pass only by finding nothing.
    EXPECT_GT(std::count(found.begin(), found.end(), "0") + std::count(found.begin(), found.end(), "1"), 0);
}

TEST_F(SettingsRegistry, ASaveWhileAnotherProgramHoldsTheStoreFailsAndChangesNothing)
{
    const std::string path = dir.File("busy.db");
    // A 50 ms wait bound on this store makes a save fail quickly while the other holder keeps its
    // write lock.
    RegistryStore busy(path, std::chrono::milliseconds(50));
    SaveRecord(busy, 0);
    {
        StoreLockHolder other(path, StoreLockHolder::WriteLock);
        CCommonVmsm vmsm;
        vmsm.Settings() = Version(1);
        // The save fails with 0 while the lock is held, and the stored record stays version 0.
        EXPECT_EQ(vmsm.SaveSettings(busy, kTessalyKey), 0);
    }
    EXPECT_EQ(ReadRecord(busy), "0");
    // Once the other program is done, the same save goes through.
    CCommonVmsm vmsm;
    vmsm.Settings() = Version(1);
    EXPECT_EQ(vmsm.SaveSettings(busy, kTessalyKey), 1);
    EXPECT_EQ(ReadRecord(busy), "1");
}
