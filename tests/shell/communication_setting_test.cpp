// The communication setting as one record of the store: saved and read
// whole, never half of one save and half of another.
#include "shell/communication_setting.h"

#include "fakes/store_races.h"
#include "fakes/temp_dir.h"
#include "support/registry.h"
#include "support/registry_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace tessaly;
using namespace tessaly::test;

namespace {

// Two versions of the setting that differ in every value.
CommunicationSetting Version(int v)
{
    // Fields 0 and 1 differ in every member, so a read that mixes fields from the two saves can
    // equal neither version.
    CommunicationSetting s;
    s.interface = v ? PortTcpIp : PortBluetooth;
    s.portName = v ? "NET10.0.0.9" : "COM3";
    s.rate = v ? 9100 : 9600;
    s.parity = v ? 2 : 1;
    s.dataBits = v ? 8 : 7;
    s.stopBits = v ? 0 : 2;
    s.flowControl = v ? 0 : 1;
    return s;
}

bool Same(const CommunicationSetting& a, const CommunicationSetting& b)
{
    return a.interface == b.interface && a.portName == b.portName && a.rate == b.rate && a.parity == b.parity
        && a.dataBits == b.dataBits && a.stopBits == b.stopBits && a.flowControl == b.flowControl;
}

void SaveSetting(RegistryStore& store, int v)
{
    WriteCommunicationSetting(store, Version(v));
}

// Reduces a read to a label the race helpers can collect: "none" when nothing can be read, "0" or
// "1" for a whole version, and "mixed" for anything else.
std::string ReadSetting(RegistryStore& store)
{
    CommunicationSetting s;
    if (!ReadCommunicationSetting(store, s))
        return "none";
    for (int v : {0, 1})
        if (Same(s, Version(v)))
            return std::to_string(v);
    return "mixed";
}

long Whole(const std::vector<std::string>& found)
{
    // Counts the whole readings only; "none" and "mixed" add nothing.
    return std::count(found.begin(), found.end(), "0") + std::count(found.begin(), found.end(), "1");
}

} // namespace

TEST(CommunicationSettingRecord, AProgramKilledWhileSavingLeavesOneWholeSetting)
{
    TempDir dir;
    const auto found = KillWhileSaving(dir.File("registry.db"), 30, SaveSetting, ReadSetting);
    // Besides having no mixed reading, the run must show that more than 20 readings found a whole
    // version rather than "none".
    EXPECT_EQ(std::count(found.begin(), found.end(), "mixed"), 0) << ::testing::PrintToString(found);
    EXPECT_GT(Whole(found), 20);
}

TEST(CommunicationSettingRecord, AReaderNeverSeesHalfOfOneSaveAndHalfOfTheNext)
{
    TempDir dir;
    const auto found = ReadWhileSaving(dir.File("registry.db"), 300, SaveSetting, ReadSetting);
    EXPECT_EQ(std::count(found.begin(), found.end(), "mixed"), 0);
    EXPECT_GT(Whole(found), 0);
}

TEST(CommunicationSettingRecord, ASaveWhileAnotherProgramHoldsTheStoreFailsAndChangesNothing)
{
    TempDir dir;
    // The store gets a 50 millisecond limit, so a save attempted while another holder keeps the
    // write lock returns false quickly instead of waiting.
    RegistryStore store(dir.File("registry.db"), std::chrono::milliseconds(50));
    ASSERT_TRUE(WriteCommunicationSetting(store, Version(0)));
    {
        // The lock is held only inside this block; once it is released, the next save succeeds
        // again.
        StoreLockHolder other(store.Path(), StoreLockHolder::WriteLock);
        EXPECT_FALSE(WriteCommunicationSetting(store, Version(1)));
    }
    // The refused save left version 0 whole.
    EXPECT_EQ(ReadSetting(store), "0");
    EXPECT_TRUE(WriteCommunicationSetting(store, Version(1)));
    EXPECT_EQ(ReadSetting(store), "1");
}
