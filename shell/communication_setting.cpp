#include "shell/communication_setting.h"

#include "support/registry.h"

namespace tessaly {

bool ReadCommunicationSetting(RegistryStore& store, CommunicationSetting& setting)
{
    // One view of the store for all seven values (see Write below).
    RegistryTransaction snapshot(store, RegistryTransaction::Read);
    std::uint32_t portType = 0;
    if (!RegReadDword(store, kTessalyKey, kValuePortType, portType))
        return false;
    // Stored as a DWORD; a value that is no Interface position (0xFFFFFFFF
    // from a window without a selection, or any other) stays out of range.
    setting.interface = static_cast<int>(portType);

    setting.portName.clear();
    RegReadString(store, kTessalyKey, kValuePort, setting.portName);
    std::uint32_t value = 0;
    RegReadDword(store, kTessalyKey, kValueBaudrate, value);
    setting.rate = value;
    RegReadDword(store, kTessalyKey, kValueDatabit, value);
    setting.dataBits = static_cast<int>(value);
    RegReadDword(store, kTessalyKey, kValueParity, value);
    setting.parity = static_cast<int>(value);
    RegReadDword(store, kTessalyKey, kValueStopbit, value);
    setting.stopBits = static_cast<int>(value);
    RegReadDword(store, kTessalyKey, kValueFlowcontrol, value);
    setting.flowControl = static_cast<int>(value);
    return true;
}

bool WriteCommunicationSetting(RegistryStore& store, const CommunicationSetting& s)
{
    // The seven values are one record: saved together or not at all.
    RegistryTransaction record(store);
    RegWriteDword(store, kTessalyKey, kValuePortType, static_cast<std::uint32_t>(s.interface));
    RegWriteString(store, kTessalyKey, kValuePort, s.portName);
    RegWriteDword(store, kTessalyKey, kValueBaudrate, s.rate);
    RegWriteDword(store, kTessalyKey, kValueDatabit, static_cast<std::uint32_t>(s.dataBits));
    RegWriteDword(store, kTessalyKey, kValueParity, static_cast<std::uint32_t>(s.parity));
    RegWriteDword(store, kTessalyKey, kValueStopbit, static_cast<std::uint32_t>(s.stopBits));
    RegWriteDword(store, kTessalyKey, kValueFlowcontrol, static_cast<std::uint32_t>(s.flowControl));
    return record.Commit();
}

ConnectionParams ToConnectionParams(const CommunicationSetting& setting)
{
    ConnectionParams params;
    params.portName = setting.portName;
    params.baudRate = setting.rate;
    params.dataBits = setting.dataBits;
    params.parity = setting.parity;
    params.stopBits = setting.stopBits;
    params.flowControl = setting.flowControl;
    params.portType = setting.interface;
    return params;
}

} // namespace tessaly
