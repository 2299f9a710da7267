#include "handheld/hand_communication_setting.h"

#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

namespace tessaly {

namespace {

constexpr const char* kPortType = "uPortType";
constexpr const char* kPort = "uPort";
constexpr const char* kBaudrate = "uBaudrate";

} // namespace

void LoadHandSetting(RegistryStore& store, HandCommunicationSetting& setting)
{
    // One view of the store for the three values (see Save below).
    RegistryTransaction snapshot(store, RegistryTransaction::Read);
    setting.port.clear();
    RegReadDword(store, kTessalyKey, kPortType, setting.interface);
    RegReadWideString(store, kTessalyKey, kPort, setting.port);
    RegReadDword(store, kTessalyKey, kBaudrate, setting.rate);
}

bool SaveHandSetting(RegistryStore& store, const HandCommunicationSetting& setting)
{
    // The three values are one record: saved together or not at all.
    RegistryTransaction record(store);
    RegWriteDword(store, kTessalyKey, kPortType, setting.interface);
    RegWriteWideString(store, kTessalyKey, kPort, setting.port);
    RegWriteDword(store, kTessalyKey, kBaudrate, setting.rate);
    return record.Commit();
}

} // namespace tessaly
