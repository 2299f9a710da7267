#pragma once

#include "nv/nv_run_window.h"

#include <string>

class QGroupBox;

namespace tessaly {

// The NV operation runner's window: a progress bar inside a group box whose
// caption is the status line, no buttons. The caller sets operation, nv and,
// where needed, the key code, the selected index and the download list, runs
// it modally and reads the result: OK, or Cancel with Message() for the
// caller to show. Escape and the close box end it cancelled between steps,
// but never while a printer command is half sent (the status line then says
// that it stops once the printer has the download).
class CNvProDlg : public NvRunWindow {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CNvProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);

    std::string keyCode;
    int selectedIndex = 0;

    QGroupBox* StatusLine() const { return status_; }

private:
    void Configure(NvOperationSteps& steps) override;
    void SetStatus(const QString& text) override;
    void RepaintStatus() override;

    QGroupBox* status_ = nullptr;
};

} // namespace tessaly
