#pragma once

#include "settings_ui/cdlg_vmsm_tab1.h"
#include "settings_ui/cdlg_vmsm_tab2.h"
#include "settings_ui/cdlg_vmsm_tab3.h"
#include "protocol/common_vmsm.h"
#include "support/registry.h"

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace tessaly {

class CCommonUtil;
class CCommonVmsm;
class RegistryStore;
class TimerHost;

// The three settings pages; the main window owns them for its whole life
// and lends them to every editor run.
struct VmsmSettingsPages {
    CDlgVMSMTab1 tab1;
    CDlgVMSMTab2 tab2;
    CDlgVMSMTab3 tab3;
};

// The caller's side of an editor run: the record into the page values
// before it, and the page values back into the record after OK.
void FillPages(const CCommonVmsm& record, VmsmSettingsPages& pages);
void TakePages(const VmsmSettingsPages& pages, CCommonVmsm& record);
void FillPages(const CCommonVmsm& record, CDlgVMSMTab1& tab1, CDlgVMSMTab2& tab2, CDlgVMSMTab3& tab3);
void TakePages(const CDlgVMSMTab1& tab1, const CDlgVMSMTab2& tab2, const CDlgVMSMTab3& tab3, CCommonVmsm& record);

// How a run of the editor start ended.
enum class VmsmEditorOutcome {
    ReadFailed,         // the runner's read ended cancelled; its message was shown
    EditorCancelled,    // the user left the editor with Cancel
    WriteFailed,        // the write or factory default ended cancelled
    Saved,              // written, the registry copy saved
    SavedToPrinterOnly, // written, but the registry copy could not be saved
};

// What the editor start runs its windows with: the programs leave both
// empty (Qt timers, modal exec); tests run the runner on virtual timers and
// answer the editor from a script.
struct VmsmEditorSeams {
    TimerHost* timers = nullptr;
    std::function<int(QDialog&)> exec;
    // Where the registry copy of the record lives; nullptr: the default
    // store.
    RegistryStore* store = nullptr;
};

// The main window's "Virtual Memory Switch Manager" (button 1000), after it
// collected the communication setting into printer.ConnectionParams: load
// the registry copy of the record, hand the setting to the link, read the
// printer, run the editor, write the record or restore the factory
// settings, save the registry copy and tell the user (also when the copy
// could not be saved). The link is closed
// when it returns.
VmsmEditorOutcome RunVmsmEditor(QWidget* parent, CCommonUtil& printer, CCommonVmsm& vmsm, VmsmSettingsPages& pages,
                                const std::string& keyPath = kTessalyKey, const VmsmEditorSeams& seams = {});

// What the main window keeps for the settings editor for its whole life: the
// settings record and the three pages. Run is the main window's button
// "Virtual Memory Switch Manager" once the communication setting has been
// collected into the printer object.
class VmsmEditorTool {
public:
    explicit VmsmEditorTool(CCommonUtil& printer, RegistryStore* store = nullptr);
    VmsmEditorOutcome Run(QWidget* parent);

    CCommonUtil& printer;
    CCommonVmsm vmsm;
    VmsmSettingsPages pages;
    VmsmEditorSeams seams;
};

} // namespace tessaly
