#pragma once

#include "handheld/hand_status_steps.h"
#include "support/ui/runner_window.h"

#include <memory>
#include <string>

namespace tessaly {

class CCommonVmsm;

// The handheld's small progress window of a settings transfer: reads the
// whole settings record (mode 1), writes it (mode 2) or restores the
// printer's factory settings (mode 3), one step per timer event, so that it
// repaints and its bar moves between printer exchanges. The caller sets mode
// and settings and runs it modally: OK when everything succeeded, Cancel when
// a step failed (ErrorText() says which) or the user cancelled (ErrorText()
// is ""). A touch screen has no Escape key: its Cancel button stops the
// transfer between steps.
class CHandStatusDlg : public RunnerWindow {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses Qt timers (tests give a
    // virtual queue).
    explicit CHandStatusDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);

    int mode = 0;
    CCommonVmsm* settings = nullptr;

    std::string ErrorText() const { return Message(); }

private:
    std::unique_ptr<StepRunner> MakeSteps(TimerHost& timers, tessaly::TransferView& view) override;
};

} // namespace tessaly
