#pragma once

#include "settings_ui/vmsm_transfer_steps.h"
#include "support/ui/runner_window.h"

#include <memory>

namespace tessaly {

class CCommonVmsm;

// The settings transfer runner: reads the whole settings record from the
// printer (mode 1), writes it (mode 2) or restores the printer's factory
// settings (mode 3), one step per window-timer event, with a progress bar
// and a percentage line. The caller sets mode and settings and runs it
// modally: OK when everything succeeded, Cancel when a step failed (Message()
// names it) or the user cancelled (Message() is "").
class CVmsmProDlg : public RunnerWindow {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CVmsmProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);

    int mode = 0;
    CCommonVmsm* settings = nullptr;

    int MessageId() const { return Steps() ? static_cast<VmsmTransferSteps*>(Steps())->MessageId() : 0; }

private:
    std::unique_ptr<StepRunner> MakeSteps(TimerHost& timers, tessaly::TransferView& view) override;
};

} // namespace tessaly
