/*
 * Checks how COM port names are parsed into numbers and how a COM name is resolved to a device
 * path. A registry override wins, otherwise COMn maps to the n-th listed device, and any other
 * name passes through unchanged.
 */
#include "link/port_names.h"

#include "fake_lister.h"
#include "fakes/temp_dir.h"
#include "support/registry.h"

#include <gtest/gtest.h>

using namespace tessaly;
using namespace tessaly::test;

TEST(ComPortNumber, AcceptsTheThreeFormsOfACOMName)
{
    struct Case {
        const char* name;
        int number; // 0: not a COM name
    } cases[] = {
        {"COM1", 1},       {"COM49", 49},   {"com12", 12}, {"\\\\.\\COM12", 12}, {"COM3:", 3},
        {"\\\\.\\COM3:", 3}, {"COM0", 0},     {"COM", 0},    {"COMX", 0},          {"/dev/ttyUSB0", 0},
        {"NET10.0.0.1", 0}, {"COM1a", 0},    {"", 0},       {"COM123456789", 0},
    };
    for (const auto& c : cases) {
        const auto n = ComPortNumber(c.name);
        EXPECT_EQ(n.value_or(0), c.number) << c.name;
    }
}

TEST(ComPortResolver, OverrideFirstThenThePresentDevicesInOrder)
{
    TempDir dir;
    RegistryStore store(dir.File("registry.db"));
    FakeLister lister;
    lister.devices = {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/rfcomm0", "/dev/ttyS0"};
    RegWriteString(store, kPortOverrideKey, "COM2", "/dev/serial/by-id/printer");
    const ComPortResolver resolver(&store, lister);

    // COM numbers count from 1, so COM1 takes the first listed device. COM3 still takes the third,
    // because the override for COM2 does not shift the others.
    EXPECT_EQ(resolver.Resolve("\\\\.\\COM1"), "/dev/ttyUSB0");
    EXPECT_EQ(resolver.Resolve("COM2"), "/dev/serial/by-id/printer");
    EXPECT_EQ(resolver.Resolve("COM3:"), "/dev/rfcomm0");
    EXPECT_EQ(resolver.Resolve("COM4"), "/dev/ttyS0");
    EXPECT_EQ(resolver.Resolve("COM5"), "");
    EXPECT_EQ(resolver.Resolve("/dev/ttyUSB7"), "/dev/ttyUSB7");
}
