/*
 * Finds the usblp printer nodes with libudev and opens each one to list those usable as ports.
 * PresentPrinters scans the "usbmisc" subsystem once, orders the lpN entries by N, and hands their
 * sysfs paths to a UdevDeviceSet together with the udev context they are resolved against.
 * EnumInterface yields those paths by index, and InterfaceDetail turns one back into a device node
 * only when asked. DiscoverUsbPrinters drives any UsbPrinterEnumerator through OpenUsbDevice,
 * which fetches, shortens and opens the node through OsSeam; each open that succeeds is closed
 * again and recorded under the next display name.
 */
#include "link/usb_discovery.h"

#include "support/diagnostics.h"
#include "support/os_seam.h"

#include <libudev.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

namespace tessaly {

namespace {

// Number N of a usblp node name "lpN", or -1 for any other name.
long PrinterNumber(const char* sysname)
{
    // Rejects a null name, a name not starting with "lp", and a bare "lp" with no digits.
    if (!sysname || sysname[0] != 'l' || sysname[1] != 'p' || sysname[2] == '\0')
        return -1;
    long n = 0;
    for (const char* c = sysname + 2; *c; ++c) {
        // The bound is checked before the next multiply, so n stays far inside long and very long
        // digit runs give -1; "lp12" gives 0, then 1, then 12, and "lp1x" gives -1.
        if (!std::isdigit(static_cast<unsigned char>(*c)) || n > 1000000)
            return -1;
        n = n * 10 + (*c - '0');
    }
    return n;
}

// One deleter with an overload per libudev type lets UdevPtr hold all three; each call drops one
// reference.
struct UdevDeleter {
    void operator()(udev* u) const { udev_unref(u); }
    void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
    void operator()(udev_device* d) const { udev_device_unref(d); }
};
template <typename T>
using UdevPtr = std::unique_ptr<T, UdevDeleter>;

// The usblp printers present when the set was made, by number; each entry's
// node is its sysfs path, from which the device node is looked up again.
class UdevDeviceSet final : public UsbDeviceSet {
public:
    // The set owns the context, so the syspaths can still be resolved against it after
    // PresentPrinters has returned.
    UdevDeviceSet(UdevPtr<udev> context, std::vector<std::string> syspaths)
        : context_(std::move(context)), syspaths_(std::move(syspaths))
    {
    }

    UsbEnumResult EnumInterface(std::size_t index, UsbInterfaceData& data) override
    {
        // Only the end of the list is ever reported; this set never returns Failed.
        if (index >= syspaths_.size())
            return UsbEnumResult::NoMoreItems;
        data.index = index;
        // node carries the sysfs path, not the device node; InterfaceDetail resolves it.
        data.node = syspaths_[index];
        return UsbEnumResult::Found;
    }

    bool InterfaceDetail(const UsbInterfaceData& data, std::string& path) override
    {
        // No udev_device is kept between calls, so each lookup reads the device's current state
        // from sysfs.
        UdevPtr<udev_device> device(udev_device_new_from_syspath(context_.get(), data.node.c_str()));
        if (!device)
            return false; // unplugged since the set was made
        const char* node = udev_device_get_devnode(device.get());
        // A device without a node, or with an empty one, counts as having no path.
        if (!node || !*node)
            return false;
        path = node;
        return true;
    }

private:
    UdevPtr<udev> context_;
    std::vector<std::string> syspaths_;
};

} // namespace

std::unique_ptr<UsbDeviceSet> UdevUsbPrinterEnumerator::PresentPrinters()
{
    UdevPtr<udev> context(udev_new());
    if (!context)
        return nullptr;
    UdevPtr<udev_enumerate> enumerate(udev_enumerate_new(context.get()));
    // The checks short-circuit, so a null enumerate is never passed on; any failing match or scan
    // gives nullptr, which DiscoverUsbPrinters takes as no printers.
    if (!enumerate || udev_enumerate_add_match_subsystem(enumerate.get(), "usbmisc") < 0 ||
        udev_enumerate_add_match_sysname(enumerate.get(), "lp*") < 0 ||
        udev_enumerate_scan_devices(enumerate.get()) < 0)
        return nullptr;

    // N is kept beside each path so that sorting is numeric: lp2 comes before lp10, where a string
    // sort would reverse them.
    std::vector<std::pair<long, std::string>> found;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        const char* syspath = udev_list_entry_get_name(entry);
        if (!syspath)
            continue;
        UdevPtr<udev_device> device(udev_device_new_from_syspath(context.get(), syspath));
        if (!device)
            continue;
        // The "lp*" glob also matches names such as "lpx", which PrinterNumber turns into -1 and
        // which are dropped here.
        const long n = PrinterNumber(udev_device_get_sysname(device.get()));
        if (n >= 0)
            found.emplace_back(n, syspath);
    }
    // Pairs sort by N first and by syspath only when two N are equal.
    std::sort(found.begin(), found.end());
    std::vector<std::string> syspaths;
    syspaths.reserve(found.size());
    for (auto& f : found)
        syspaths.push_back(std::move(f.second));
    return std::make_unique<UdevDeviceSet>(std::move(context), std::move(syspaths));
}

UdevUsbPrinterEnumerator& UdevUsbPrinterEnumerator::Instance()
{
    // Built once, on the first call; C++ makes that first initialisation thread-safe.
    static UdevUsbPrinterEnumerator enumerator;
    return enumerator;
}

int OpenUsbDevice(UsbDeviceSet& set, const UsbInterfaceData& data, std::string& path, OsSeam& os)
{
    std::string detail;
    if (!set.InterfaceDetail(data, detail))
        return -1;
    // Keeps at most kUsbPathMax characters; a shorter path is unchanged.
    path = detail.substr(0, kUsbPathMax);
    DebugLog("Attempting to open %s\n", path.c_str());
    // Shared open: the usblp driver itself refuses a second opener, so a
    // printer that another program holds fails here and is left out.
    const int fd = os.OpenDevice(path, false);
    if (fd < 0)
        DebugLog("FAILED to open %s\n", path.c_str());
    return fd;
}

void DiscoverUsbPrinters(UsbPrinterEnumerator& enumerator, OsSeam& os, std::vector<std::string>& portNames,
                         std::vector<std::string>& paths)
{
    std::unique_ptr<UsbDeviceSet> set = enumerator.PresentPrinters();
    if (!set)
        return;

    bool added = false;
    std::size_t index = 0;
    // Each batch resumes at the index where the last one stopped, so every index is asked once:
    // batches end at 8, 16, 32 and so on up to 4096, and the outer loop ends once index reaches
    // 4096.
    for (std::size_t batchEnd = kUsbFirstBatchSize; index < kUsbMaxInterfaceIndex;
         batchEnd = std::min(batchEnd * 2, kUsbMaxInterfaceIndex)) {
        for (; index < batchEnd; ++index) {
            UsbInterfaceData data;
            const UsbEnumResult result = set->EnumInterface(index, data);
            // The end of the list stops discovery at once, mid-batch, whether or not anything was
            // added.
            if (result == UsbEnumResult::NoMoreItems)
                return;
            // A failed index is skipped; later indices are still asked.
            if (result == UsbEnumResult::Failed)
                continue;
            std::string path;
            const int fd = OpenUsbDevice(*set, data, path, os);
            if (fd < 0)
                continue;
            os.CloseDevice(fd);
            char name[24];
            // Numbers follow paths.size(), so only printers that opened are counted: the third one
            // opened is "USB03".
            std::snprintf(name, sizeof name, kUsbDisplayFormat, static_cast<int>(paths.size() + 1));
            portNames.emplace_back(name);
            paths.push_back(std::move(path));
            added = true;
        }
        // With nothing found yet, the next batch doubles its upper bound.
        if (added)
            return;
    }
}

} // namespace tessaly
