/*
 * Turns a printer named on the command line, or the communication setting saved in the store, into
 * a target: connection parameters plus a label for result lines and traces. Serial and Bluetooth
 * names are taken as given. A TCP spec is checked and split into address and port; the port is
 * kept in the baud rate field, and the address goes behind a NET prefix in the port name. A USB
 * name of the form USBnn picks the nn-th printer found by USB discovery.
 */
#include "cli/printer_target.h"

#include "link/usb_discovery.h"
#include "shell/communication_setting.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdio>
#include <vector>

namespace tessaly::cli {

namespace {

constexpr const char* kTcpPortPrefix = "NET";
constexpr unsigned long kMaxTcpPort = 65535;

bool SplitTcp(const std::string& text, std::string& address, std::uint32_t& port)
{
    const std::size_t colon = text.find(':');
    address = text.substr(0, colon);
    port = kDefaultTcpPort;
    if (colon != std::string::npos) {
        const std::string digits = text.substr(colon + 1);
        unsigned long value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value == 0 ||
            value > kMaxTcpPort)
            return false;
        port = static_cast<std::uint32_t>(value);
    }
    in_addr parsed{};
    return !address.empty() && ::inet_aton(address.c_str(), &parsed) != 0;
}

// "USB01" -> 1; 0 when the name is not of that form.
int UsbNumber(const std::string& name)
{
    // Accepts only an upper or lower case USB prefix followed by at least one character. The rest
    // must all be digits, so "USB1a" gives 0.
    if (name.size() < 4 || (name.compare(0, 3, "USB") != 0 && name.compare(0, 3, "usb") != 0))
        return 0;
    int number = 0;
    const auto [end, ec] = std::from_chars(name.data() + 3, name.data() + name.size(), number);
    return ec == std::errc() && end == name.data() + name.size() ? number : 0;
}

} // namespace

bool CheckTcpSpec(const std::string& text, std::string& error)
{
    std::string address;
    std::uint32_t port = 0;
    // The split is done only to validate; its parts are not kept.
    if (SplitTcp(text, address, port))
        return true;
    error = "'" + text + "' is not an IPv4 address with an optional :PORT (1-65535)";
    return false;
}

std::string TargetLabel(const ConnectionParams& params)
{
    switch (params.portType) {
    case PortTcpIp: {
        const std::size_t start = params.portName.find_first_not_of(kTcpPortPrefix);
        const std::string address = start == std::string::npos ? std::string() : params.portName.substr(start);
        return "tcp:" + address + ":" + std::to_string(params.baudRate & 0xFFFF);
    }
    case PortBluetooth:
        return "bluetooth:" + params.portName;
    case PortUsb:
        return "usb:" + params.portName;
    default:
        return "serial:" + params.portName;
    }
}

bool ResolveTarget(const PrinterSpec& spec, const LineSettings& line, UsbPrinterEnumerator& usb, OsSeam& os,
                   PrinterTarget& target, std::string& error)
{
    ConnectionParams& p = target.params;
    p = ConnectionParams{};
    // Line settings are copied for every kind; the TCP case then overwrites baudRate with the
    // port.
    p.baudRate = line.baudRate;
    p.dataBits = line.dataBits;
    p.parity = line.parity;
    p.stopBits = line.stopBits;
    p.flowControl = line.flowControl;
    switch (spec.kind) {
    case PrinterKind::Tcp: {
        std::string address;
        std::uint32_t port = 0;
        if (!SplitTcp(spec.text, address, port))
            return CheckTcpSpec(spec.text, error);
        p.portType = PortTcpIp;
        p.portName = kTcpPortPrefix + address;
        p.baudRate = port;
        break;
    }
    case PrinterKind::Serial:
        p.portType = PortSerial;
        p.portName = spec.text;
        break;
    case PrinterKind::Bluetooth:
        p.portType = PortBluetooth;
        p.portName = spec.text;
        break;
    case PrinterKind::Usb: {
        p.portType = PortUsb;
        p.portName = spec.text;
        // Numbers count from 1, so "USB02" takes the second path found; with one printer found it
        // fails with "no USB printer USB02 (1 found)". A USB name not of this form stays as a
        // device path.
        if (const int number = UsbNumber(spec.text); number > 0) {
            std::vector<std::string> names, paths;
            DiscoverUsbPrinters(usb, os, names, paths);
            if (static_cast<std::size_t>(number) > paths.size()) {
                error = "no USB printer " + spec.text + " (" + std::to_string(paths.size()) + " found)";
                // The label is still set on failure, so the error line can name the printer.
                target.label = "usb:" + spec.text;
                return false;
            }
            p.portName = paths[static_cast<std::size_t>(number) - 1];
        }
        break;
    }
    }
    target.label = TargetLabel(p);
    return true;
}

bool SavedTarget(RegistryStore& store, PrinterTarget& target)
{
    CommunicationSetting setting;
    // A stored interface outside the range from PortSerial to PortTcpIp counts as no saved
    // setting.
    if (!ReadCommunicationSetting(store, setting) || setting.interface < PortSerial || setting.interface > PortTcpIp)
        return false;
    target.params = ToConnectionParams(setting);
    target.label = TargetLabel(target.params);
    return true;
}

} // namespace tessaly::cli
