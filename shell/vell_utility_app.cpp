#include "shell/vell_utility_app.h"

#include "firmware/cfirmwaredn_dlg.h"
#include "link/cdev.h"
#include "link/port_names.h"
#include "link/usb_discovery.h"
#include "nv/nv_manager_start.h"
#include "settings_ui/vmsm_editor_start.h"
#include "shell/vell_utility_dlg.h"
#include "support/clock.h"
#include "support/registry_store.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tessaly {

bool CVellUtilityApp::ChooseLanguage(const QString& localeName, const QStringList& folders)
{
    if (pack_.translator)
        return true;
    pack_ = LoadLanguagePack(LanguagePackName(localeName), folders);
    if (!pack_.translator)
        return false;
    QCoreApplication::installTranslator(pack_.translator.get());
    return true;
}

bool CVellUtilityApp::InitInstance()
{
    ChooseLanguage(UserInterfaceLanguage(), LanguagePackFolders());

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
    // Button 1002: the firmware window with the collected setting, on a link
    // of its own.
    dialog.toolStarts.firmwareDownload = [&services](CVellUtilityDlg& window) {
        CFirmwarednDlg firmware(services.clock, services.os, &services.resolver, nullptr, &window);
        firmware.SetPortValues(ToConnectionParams(window.Setting()));
        firmware.exec();
    };
    if (options_.firmwareManager)
        dialog.OfferFirmwareManager();
    dialog.exec();
    return false;
}

} // namespace tessaly
