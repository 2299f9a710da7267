#pragma once

#include "link/connection_params.h"

#include <cstdint>
#include <string>

namespace tessaly {

class RegistryStore;

// Value names of the communication setting under kTessalyKey.
inline constexpr const char* kValuePortType = "uPortType";
inline constexpr const char* kValuePort = "uPort";
inline constexpr const char* kValueBaudrate = "uBaudrate";
inline constexpr const char* kValueDatabit = "uDatabit";
inline constexpr const char* kValueParity = "uParity";
inline constexpr const char* kValueStopbit = "uStopbit";
inline constexpr const char* kValueFlowcontrol = "uFlowcontrol";

// What the user chose in the main window, as collected from its controls.
// Before anything is restored or collected it holds the values that the
// window's lists show on a first start.
struct CommunicationSetting {
    std::string portName = "COM1";
    std::uint32_t rate = 115200; // baud rate, or the TCP port for TCP/IP
    int parity = 0;              // 0 none, 1 odd, 2 even
    int dataBits = 8;
    int stopBits = 0;            // 0 one stop bit, 2 two stop bits
    int flowControl = 0;         // 0 none, 1 DTR/DSR
    int interface = PortSerial;  // Interface list position, -1 for none
};

// Reads the saved setting. Only when "uPortType" exists is anything taken
// over: then the interface and every other value are read, a number that
// cannot be read becoming 0 and a port name that cannot be read "". Returns
// whether "uPortType" existed; setting is unchanged when it did not.
bool ReadCommunicationSetting(RegistryStore& store, CommunicationSetting& setting);

// The setting as the link takes it; the PortType is the interface.
ConnectionParams ToConnectionParams(const CommunicationSetting& setting);

// Writes all seven values in one transaction. Returns whether they were
// saved; on failure (the store busy with another program, or unusable)
// none of them is.
bool WriteCommunicationSetting(RegistryStore& store, const CommunicationSetting& setting);

} // namespace tessaly
