#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

class RegistryStore;

// The handheld's communication setting as the main window collects it: a COM
// port, which covers a serial cable and a Bluetooth serial port, or TCP/IP.
// Only port, rate and interface are remembered; the line is always 8 data
// bits, no parity, one stop bit, hardware handshake.
struct HandCommunicationSetting {
    static constexpr std::uint32_t kInterfaceCom = 0;
    static constexpr std::uint32_t kInterfaceTcpIp = 2;

    std::uint32_t interface = kInterfaceCom; // "uPortType": 0 COM, 2 TCP/IP
    std::string port;                        // "uPort": "COM3:" or "NET" + address
    std::uint32_t rate = 0;                  // "uBaudrate": baud rate, or the TCP port
    std::uint32_t parity = 0;
    std::uint32_t dataBits = 8;
    std::uint32_t stopBits = 0;    // one stop bit
    std::uint32_t flowControl = 1; // hardware handshake
};

// Loads the remembered setting from the handheld's store under
// "Software\Quorvel\Tessaly": port becomes "" first, a missing number 0.
void LoadHandSetting(RegistryStore& store, HandCommunicationSetting& setting);
// Saves "uPortType", "uPort" (in the handheld's UTF-16 text form) and
// "uBaudrate" as one record: all three or none. False when it was not saved.
bool SaveHandSetting(RegistryStore& store, const HandCommunicationSetting& setting);

} // namespace tessaly
