#include "shell/vell_utility_app.h"

#include "link/cdev.h"
#include "link/port_names.h"
#include "link/usb_discovery.h"
#include "nv/nv_manager_start.h"
#include "settings_ui/vmsm_editor_start.h"
#include "shell/vell_utility_dlg.h"
#include "support/clock.h"
#include "support/registry_store.h"

namespace tessaly {

bool CVellUtilityApp::InitInstance()
{
    const DeskServices services{RegistryStore::Default(), RealClock::Instance(), CDev::DefaultSeam(),
                                UdevUsbPrinterEnumerator::Instance(), ComPortResolver::Default()};
    CVellUtilityDlg dialog(services);
    // The settings record and the editor's three pages live as long as the
    // main window; button 1000 runs the editor start on them.
    VmsmEditorTool vmsmEditor(dialog.Printer(), &services.store);
    dialog.toolStarts.settingsEditor = [&vmsmEditor](CVellUtilityDlg& window) { vmsmEditor.Run(&window); };
    // The NV object with its image list lives as long as the main window;
    // button 1001 runs the NV image manager start on it.
    NvManagerTool nvManager(dialog.Printer(), &services.store);
    dialog.toolStarts.nvImageManager = [&nvManager](CVellUtilityDlg& window) { nvManager.Run(&window); };
    dialog.exec();
    return false;
}

} // namespace tessaly
