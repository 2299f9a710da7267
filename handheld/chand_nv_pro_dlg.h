#pragma once

#include "nv/nv_run_window.h"

#include <optional>
#include <string>

class QLabel;
class QPushButton;

namespace tessaly {

// The handheld's NV progress dialog: one NV operation in small steps driven
// by window timers, with a status line, a progress bar and, for a touch
// screen without an Escape key, a Cancel button. The steps are the NV
// runner's (NvOperationSteps) on the handheld's NV object, which chooses the
// handheld's start step; the texts are the handheld's. The caller sets
// operation, nv and, where needed, the address, the selected line and the
// download list, runs it modally and reads the result: OK, or Cancel with
// Message(). Cancel and the close box stop between steps, never while a
// printer command is half sent: a key-code item is finished first, and a
// numbered download from its download command to its last item.
class CHandNvProDlg : public NvRunWindow {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CHandNvProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);

    std::string address;
    int selectedLine = 0;
    // For 1003: the family the items were built for (see NvOperationSteps).
    std::optional<bool> itemsNumbered;

    QLabel* StatusLine() const { return status_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Configure(NvOperationSteps& steps) override;
    void SetStatus(const QString& text) override;
    void RepaintStatus() override;
    void CancelHeld() override;

    QLabel* status_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace tessaly
