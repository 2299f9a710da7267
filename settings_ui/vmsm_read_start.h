#pragma once

#include <string>

namespace tessaly {

class CCommonUtil;
class CCommonVmsm;
class RegistryStore;

// What comes before the read run of the settings record, once the
// communication setting is in printer.ConnectionParams: the registry copy of
// the record under keyPath gives the starting values (the read replaces
// every value the printer's firmware reports), the setting goes to the
// link, and the record is bound to the printer. The settings editor and the
// command-line tool start their reads with it.
void PrepareVmsmRead(RegistryStore& store, const std::string& keyPath, CCommonUtil& printer, CCommonVmsm& vmsm);

} // namespace tessaly
