#include "handheld/chand_app.h"

#include "handheld/chand_main_dlg.h"
#include "link/cdev.h"
#include "link/port_names.h"
#include "support/clock.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

#include <filesystem>
#include <memory>

namespace tessaly {

bool CHandApp::InitInstance()
{
    // The handheld's own store beside the desktop program's.
    RegistryStore::ResetDefault(HandheldStorePath());
    // COM name overrides are a matter of the machine, not of one program:
    // they are read where tessaly-settings and tessaly-desk keep them, when
    // that store exists.
    std::unique_ptr<RegistryStore> desktopStore;
    std::error_code ec;
    if (std::filesystem::exists(RegistryStore::DefaultPath(), ec))
        desktopStore = std::make_unique<RegistryStore>(RegistryStore::DefaultPath());
    const ComPortResolver resolver(desktopStore ? desktopStore.get() : &RegistryStore::Default(),
                                   SysfsSerialLister::Instance());

    const HandServices services{RegistryStore::Default(), RealClock::Instance(), CDev::DefaultSeam(), resolver};
    CHandMainDlg dialog(services);
    dialog.exec();
    return false;
}

} // namespace tessaly
