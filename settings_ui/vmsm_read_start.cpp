/*
 * Loads the registry copy first, then applies the connection setting to the link, then binds the
 * record to the printer.
 */
#include "settings_ui/vmsm_read_start.h"

#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"

namespace tessaly {

void PrepareVmsmRead(RegistryStore& store, const std::string& keyPath, CCommonUtil& printer, CCommonVmsm& vmsm)
{
    vmsm.LoadSettings(store, keyPath);
    printer.ApplyConnectionParams();
    vmsm.Bind(printer);
}

} // namespace tessaly
