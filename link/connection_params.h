#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// What the user chose as the interface.
enum PortType : int {
    PortSerial = 0,    // "Serial / RS232C"
    PortBluetooth = 1,
    PortUsb = 2,
    PortTcpIp = 3,
};

inline constexpr std::uint32_t kDefaultTcpPort = 9100;

// The communication setting the main windows collect and hand to the link.
// A TCP/IP port name is "NET" followed by the dotted IPv4 address; for TCP/IP
// the low 16 bits of baudRate are the TCP port.
struct ConnectionParams {
    std::string portName = "COM1:";
    std::uint32_t baudRate = 115200;
    int dataBits = 8;
    int parity = 0;      // 0 none, 1 odd, 2 even
    int stopBits = 0;    // 0 one stop bit, 2 two stop bits
    int flowControl = 1; // 1 hardware handshake, else none
    int portType = PortSerial;
};

} // namespace tessaly
