/*
 * Tests USB printer discovery against a fake enumerator and a fake device-opening seam. Discovery
 * asks for interface indices in order, in batches of 0 to 7, 8 to 15 and 16 to 31. It stops after
 * the first batch that yields a printer, at the end of the list, or at kUsbMaxInterfaceIndex. Each
 * printer found is opened shared, closed again and listed as USBnn with its path, while busy
 * printers and entries without a path are skipped. The last test runs the system's udev
 * enumerator.
 */
#include "link/usb_discovery.h"

#include "link/usb_fake_printers.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace tessaly;
using tessaly::test::FakeUsbPrinters;
using tessaly::test::UsbOpenSeam;
using tessaly::test::UsbSlot;

namespace {

struct Discovery {
    FakeUsbPrinters printers;
    UsbOpenSeam seam;
    std::vector<std::string> names;
    std::vector<std::string> paths;

    // The busy paths must reach the seam before discovery, or a Busy slot would open like a
    // printer.
    void Run()
    {
        seam.busy = printers.BusyPaths();
        DiscoverUsbPrinters(printers, seam, names, paths);
    }
};

// The range includes both ends: Indices(0, 7) gives the eight values 0 to 7, matching how the fake
// records each index asked.
std::vector<std::size_t> Indices(std::size_t from, std::size_t to)
{
    std::vector<std::size_t> v(to - from + 1);
    std::iota(v.begin(), v.end(), from);
    return v;
}

struct BatchCase {
    const char* what;
    std::vector<UsbSlot> present;
    bool endless;
    std::vector<std::string> names;
    std::vector<std::string> paths;
    // Highest index discovery should request. For example, an empty list is asked only at 0, which
    // answers that no items remain.
    std::size_t lastIndexAsked;
};

const UsbSlot P = UsbSlot::Printer;
const UsbSlot B = UsbSlot::Busy;
const UsbSlot E = UsbSlot::EnumError;
const UsbSlot D = UsbSlot::NoDetail;

class UsbBatches : public ::testing::TestWithParam<BatchCase> {};

} // namespace

TEST_P(UsbBatches, FindsPrintersOfTheFirstBatchThatHasAny)
{
    const BatchCase& c = GetParam();
    Discovery d;
    d.printers.present = c.present;
    d.printers.endless = c.endless;
    d.Run();

    EXPECT_EQ(d.names, c.names) << c.what;
    EXPECT_EQ(d.paths, c.paths) << c.what;
    // Indices are asked once each, in order, up to where discovery stopped.
    EXPECT_EQ(d.printers.asked, Indices(0, c.lastIndexAsked)) << c.what;
    // Every printer that opened was closed again, and the set released.
    EXPECT_TRUE(d.seam.open.empty()) << c.what;
    // Discovery makes one device set per run, and the fake's set destructor counts its release.
    EXPECT_EQ(d.printers.setsMade, 1);
    EXPECT_EQ(d.printers.setsReleased, 1);
}

// In the first case the printers at 0 and 3 finish the first batch, so index 8 is never asked
// although the list holds nine slots. With {B, P} the list ends at 2, so 2 is the last index
// asked.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsbBatches,
    ::testing::Values(
        BatchCase{"printers at 0 and 3", {P, E, E, P, E, E, E, E, E}, false,
                  {"USB01", "USB02"}, {"/dev/usb/lp0", "/dev/usb/lp3"}, 7},
        BatchCase{"only at 9: the second batch (8 to 15) finds it", FakeUsbPrinters::PrintersAt({9}), true,
                  {"USB01"}, {"/dev/usb/lp9"}, 15},
        BatchCase{"at 2 and 10: the batch that found 2 is the last", FakeUsbPrinters::PrintersAt({2, 10}), false,
                  {"USB01"}, {"/dev/usb/lp2"}, 7},
        BatchCase{"busy printer at 0 is skipped, 1 is USB01", {B, P}, false,
                  {"USB01"}, {"/dev/usb/lp1"}, 2},
        BatchCase{"only a busy printer", {B}, false, {}, {}, 1},
        BatchCase{"no printers at all", {}, false, {}, {}, 0},
        BatchCase{"a path that cannot be fetched is skipped", {D, E, P}, false,
                  {"USB01"}, {"/dev/usb/lp2"}, 3},
        BatchCase{"the list ends inside the second batch", {E, E, E, E, E, E, E, E, B, E}, false, {}, {}, 10},
        BatchCase{"two in the third batch (16 to 31)", FakeUsbPrinters::PrintersAt({20, 31}), true,
                  {"USB01", "USB02"}, {"/dev/usb/lp20", "/dev/usb/lp31"}, 31},
        BatchCase{"17 and 40: only 17", FakeUsbPrinters::PrintersAt({17, 40}), true,
                  {"USB01"}, {"/dev/usb/lp17"}, 31}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(UsbDiscovery, AnEnumerationThatNeverEndsStopsAtTheIndexBound)
{
    Discovery d;
    d.printers.endless = true; // every index fails, no end of list
    d.Run();
    EXPECT_TRUE(d.names.empty());
    // With no slots and endless set, every index fails without ending the list, so only the bound
    // stops the loop: the indices asked are 0 to kUsbMaxInterfaceIndex - 1.
    EXPECT_EQ(d.printers.asked.size(), kUsbMaxInterfaceIndex);
    EXPECT_EQ(d.printers.asked.back(), kUsbMaxInterfaceIndex - 1);
}

TEST(UsbDiscovery, NoDeviceListMeansNoPrinters)
{
    Discovery d;
    d.printers.present = {P};
    // PresentPrinters then returns null, so discovery must open nothing.
    d.printers.unavailable = true;
    d.Run();
    EXPECT_TRUE(d.names.empty());
    EXPECT_TRUE(d.seam.opened.empty());
}

TEST(UsbDiscovery, OpensSharedAndKeepsAtMost255CharactersOfAPath)
{
    Discovery d;
    d.printers.present = {P};
    const std::string longPath = "/dev/usb/" + std::string(300, 'x');
    d.printers.paths[0] = longPath;
    d.Run();
    ASSERT_EQ(d.paths.size(), 1u);
    EXPECT_EQ(d.paths[0], longPath.substr(0, 255));
    ASSERT_EQ(d.seam.openedExclusive.size(), 1u);
    // false means the open was shared, not exclusive.
    EXPECT_FALSE(d.seam.openedExclusive[0]);
}

TEST(UsbDiscovery, NamesCountOnFromTheEntriesAlreadyListed)
{
    Discovery d;
    d.printers.present = {P, P};
    // One entry is already listed, so the two new printers become USB02 and USB03.
    d.names = {"USB01"};
    d.paths = {"/dev/usb/lp7"};
    d.Run();
    EXPECT_EQ(d.names, (std::vector<std::string>{"USB01", "USB02", "USB03"}));
}

TEST(UsbDiscovery, OpenUsbDeviceReturnsTheDescriptorAndFillsThePath)
{
    FakeUsbPrinters printers;
    printers.present = {B, P};
    UsbOpenSeam seam;
    seam.busy = printers.BusyPaths();
    auto set = printers.PresentPrinters();
    UsbInterfaceData data;

    ASSERT_EQ(set->EnumInterface(0, data), UsbEnumResult::Found);
    std::string path;
    EXPECT_EQ(OpenUsbDevice(*set, data, path, seam), -1);
    EXPECT_EQ(path, "/dev/usb/lp0"); // fetched even though the open failed

    ASSERT_EQ(set->EnumInterface(1, data), UsbEnumResult::Found);
    // The seam hands out descriptors from 10 upward and keeps them in open until they are closed.
    const int fd = OpenUsbDevice(*set, data, path, seam);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(path, "/dev/usb/lp1");
    EXPECT_EQ(seam.open.count(fd), 1u);
}

TEST(UsbDiscovery, TheSystemEnumeratorEndsItsListAndNamesUsblpNodes)
{
    // Whatever printers this machine has: the list ends, and every entry
    // that has a node is a usblp node.
    auto set = UdevUsbPrinterEnumerator::Instance().PresentPrinters();
    if (!set)
        GTEST_SKIP() << "no device list on this machine";
    std::size_t index = 0;
    UsbInterfaceData data;
    for (; index < kUsbMaxInterfaceIndex; ++index) {
        const UsbEnumResult r = set->EnumInterface(index, data);
        if (r == UsbEnumResult::NoMoreItems)
            break;
        ASSERT_EQ(r, UsbEnumResult::Found);
        std::string path;
        if (set->InterfaceDetail(data, path)) {
            EXPECT_EQ(path.rfind("/dev/usb/lp", 0), 0u) << path;
        }
    }
    // If the loop reached the bound, the system list never reported its end.
    EXPECT_LT(index, kUsbMaxInterfaceIndex);
}
