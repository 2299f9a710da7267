#include "handheld/hand_communication_setting.h"

#include "support/registry.h"
#include "support/registry_utf16.h"

namespace tessaly {

namespace {

constexpr const char* kPortType = "uPortType";
constexpr const char* kPort = "uPort";
constexpr const char* kBaudrate = "uBaudrate";

} // namespace

void LoadHandSetting(RegistryStore& store, HandCommunicationSetting& setting)
{
    setting.port.clear();
    RegReadDword(store, kTessalyKey, kPortType, setting.interface);
    RegReadWideString(store, kTessalyKey, kPort, setting.port);
    RegReadDword(store, kTessalyKey, kBaudrate, setting.rate);
}

void SaveHandSetting(RegistryStore& store, const HandCommunicationSetting& setting)
{
    RegWriteDword(store, kTessalyKey, kPortType, setting.interface);
    RegWriteWideString(store, kTessalyKey, kPort, setting.port);
    RegWriteDword(store, kTessalyKey, kBaudrate, setting.rate);
}

} // namespace tessaly
