#pragma once

#include "handheld/chand_step_dlgs.h"

#include <functional>

class QDialog;
class QWidget;

namespace tessaly {

class CCommonUtil;
class CCommonVmsm;
class RegistryStore;
class TimerHost;

// How a wizard run ended.
enum class HandWizardOutcome {
    ReadFailed,   // the read ended cancelled; its error text was shown
    Cancelled,    // the user left a page with Cancel; nothing was written
    WriteFailed,  // the write or factory default ended cancelled
    Saved,        // written (or restored), the registry copy saved
};

// What the wizard runs its windows with: the program leaves everything
// empty (Qt timers, modal exec, the default store); tests run the transfer
// on virtual timers and answer the pages from a script.
struct HandWizardSeams {
    TimerHost* timers = nullptr;
    std::function<int(QDialog&)> exec;
    RegistryStore* store = nullptr;
};

// The handheld settings wizard: the main window's "Virtual Memory Switch
// Manager". It reads the printer's settings into the record, walks the
// operator through five pages (Next, Prev, Cancel; "Default" on page 1),
// then writes the record or restores the factory settings, saves the
// registry copy and says how it went. The pages never talk to the printer;
// the link is closed whenever the wizard ends.
class HandVmsmWizard {
public:
    HandVmsmWizard(CCommonUtil& printer, CCommonVmsm& vmsm);

    // The start after the main window handed the communication setting to
    // the link: bind the record, load its registry copy, Run.
    HandWizardOutcome Start(QWidget* parent);
    // The wizard itself on the bound, loaded record.
    HandWizardOutcome Run(QWidget* parent);

    // 1 to 5 for the pages, 99 for the final transfer.
    int WizardPage = 1;
    HandWizardSeams seams;

    CHandStep1Dlg page1;
    CHandStep2Dlg page2;
    CHandStep3Dlg page3;
    CHandStep4Dlg page4;
    CHandStep5Dlg page5;

private:
    int Exec(QDialog& dlg);
    // Runs a transfer; its error text when it ended cancelled.
    bool Transfer(QWidget* parent, int mode, std::string& errorText);
    void CloseLink();
    RegistryStore& Store();

    CCommonUtil& printer_;
    CCommonVmsm& vmsm_;
};

} // namespace tessaly
