#include "shell/vell_utility_app.h"

#include "link/cdev.h"
#include "link/port_names.h"
#include "link/usb_discovery.h"
#include "shell/vell_utility_dlg.h"
#include "support/clock.h"
#include "support/registry_store.h"

namespace tessaly {

bool CVellUtilityApp::InitInstance()
{
    const DeskServices services{RegistryStore::Default(), RealClock::Instance(), CDev::DefaultSeam(),
                                UdevUsbPrinterEnumerator::Instance(), ComPortResolver::Default()};
    CVellUtilityDlg dialog(services);
    dialog.exec();
    return false;
}

} // namespace tessaly
