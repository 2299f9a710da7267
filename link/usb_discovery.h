#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {

class OsSeam;

// Longest device path that discovery keeps (the path buffer holds this many
// characters and a terminator).
inline constexpr std::size_t kUsbPathMax = 255;

// Discovery walks the printer interfaces by index in batches: indices 0 to 7
// first, then up to 15, 31, 63 ... (each batch doubles the upper bound) and
// stops after the first batch that found a printer, or at the end of the list.
inline constexpr std::size_t kUsbFirstBatchSize = 8;
// An enumerator that neither ends nor yields a printer cannot keep discovery
// going for ever: no index at or beyond this bound is asked for. A machine
// never has this many USB printers.
inline constexpr std::size_t kUsbMaxInterfaceIndex = 4096;

// Names of the Port list entries: "USB%02d", counted from 1 in discovery order.
inline constexpr const char* kUsbDisplayFormat = "USB%02d";

// One printer interface as the enumeration hands it out; its device path is
// fetched separately (the interface detail), as it may fail on its own.
struct UsbInterfaceData {
    std::size_t index = 0;
    std::string node; // what the enumerator needs to find the detail again
};

enum class UsbEnumResult {
    Found,       // the interface at this index exists
    Failed,      // this index cannot be enumerated; later ones may
    NoMoreItems, // the end of the list
};

// A snapshot of the USB printer interfaces present on the machine (the
// "device information set"), released when the object goes.
class UsbDeviceSet {
public:
    virtual ~UsbDeviceSet() = default;
    virtual UsbEnumResult EnumInterface(std::size_t index, UsbInterfaceData& data) = 0;
    // The device path of an interface; false when it cannot be had.
    virtual bool InterfaceDetail(const UsbInterfaceData& data, std::string& path) = 0;
};

// Makes snapshots of the present USB printers. The program uses
// UdevUsbPrinterEnumerator; tests present printers at chosen indices.
class UsbPrinterEnumerator {
public:
    virtual ~UsbPrinterEnumerator() = default;
    // Null when the system cannot list its devices at all.
    virtual std::unique_ptr<UsbDeviceSet> PresentPrinters() = 0;
};

// The usblp driver's printer nodes (/dev/usb/lpN), found with libudev in the
// "usbmisc" subsystem under names "lp*", in numeric order of N.
class UdevUsbPrinterEnumerator final : public UsbPrinterEnumerator {
public:
    std::unique_ptr<UsbDeviceSet> PresentPrinters() override;
    static UdevUsbPrinterEnumerator& Instance();
};

// Fetches the device path of one interface into path (at most kUsbPathMax
// characters) and tries to open it for reading and writing, shared with
// other openers. Returns the descriptor, or -1 when the path cannot be had or
// the open fails (for example because another program holds the printer).
int OpenUsbDevice(UsbDeviceSet& set, const UsbInterfaceData& data, std::string& path, OsSeam& os);

// Appends every USB printer that can be opened, in batches as described at
// kUsbFirstBatchSize, to portNames ("USB01", "USB02" ...) and paths (entry i of
// one belongs to entry i of the other). Each found printer is closed again at
// once. The caller empties both lists first.
void DiscoverUsbPrinters(UsbPrinterEnumerator& enumerator, OsSeam& os, std::vector<std::string>& portNames,
                         std::vector<std::string>& paths);

} // namespace tessaly
