#pragma once

#include "link/connection_params.h"

#include <cstdint>
#include <string>

namespace tessaly {

class RegistryStore;
class UsbPrinterEnumerator;
class OsSeam;

namespace cli {

// How a printer was named on the command line.
enum class PrinterKind { Tcp, Serial, Bluetooth, Usb };

struct PrinterSpec {
    PrinterKind kind = PrinterKind::Tcp;
    std::string text; // what followed the option
};

// The line settings of serial and Bluetooth printers (--baud, --data-bits,
// --parity, --stop-bits, --flow); the defaults are those that the desktop
// program's lists show on a first start.
struct LineSettings {
    std::uint32_t baudRate = 115200;
    int dataBits = 8;
    int parity = 0;      // 0 none, 1 odd, 2 even
    int stopBits = 0;    // 0 one stop bit, 2 two stop bits
    int flowControl = 0; // 0 none, 1 hardware (DTR/DSR)
};

// One printer to work on: its name in the result lines and the trace, and
// the communication setting its link takes.
struct PrinterTarget {
    std::string label; // e.g. "tcp:127.0.0.1:9100", "serial:COM1"
    ConnectionParams params;
};

// Checks a --tcp value: a dotted IPv4 address, optionally ":PORT" (1 to
// 65535, default 9100). On failure returns false with error set.
bool CheckTcpSpec(const std::string& text, std::string& error);

// The target of a printer named on the command line. USB printers named
// "USBnn" are looked up among the present ones (the numbering of the desktop
// program's Port list); any other USB name is a device path. False with
// error set when a USB name finds no printer.
bool ResolveTarget(const PrinterSpec& spec, const LineSettings& line, UsbPrinterEnumerator& usb, OsSeam& os,
                   PrinterTarget& target, std::string& error);

// The communication setting that tessaly-desk saved, as a target; false when
// none was saved or it names no interface.
bool SavedTarget(RegistryStore& store, PrinterTarget& target);

// The label of a target's communication setting.
std::string TargetLabel(const ConnectionParams& params);

} // namespace cli
} // namespace tessaly
