#pragma once

#include "settings_ui/vmsm_transfer_steps.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

class CCommonVmsm;

// The settings transfer runner: reads the whole settings record from the
// printer (mode 1), writes it (mode 2) or restores the printer's factory
// settings (mode 3), one step per window-timer event, with a progress bar
// and a percentage line. The caller sets mode and settings and runs it
// modally: OK when everything succeeded, Cancel when a step failed (Message()
// names it) or the user cancelled (Message() is "").
class CVmsmProDlg : public QDialog, private TransferView {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CVmsmProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);
    ~CVmsmProDlg() override;

    int mode = 0;
    CCommonVmsm* settings = nullptr;

    int Progress() const { return steps_ ? steps_->Progress() : 0; }
    std::string Message() const { return steps_ ? steps_->Message() : std::string(); }
    int MessageId() const { return steps_ ? steps_->MessageId() : 0; }
    QProgressBar* Bar() const { return bar_; }
    QLabel* StatusLine() const { return status_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Begin();
    void ShowProgress(int progress, const std::string& statusLine) override;
    void EndTransfer(bool ok) override;

    std::unique_ptr<TimerHost> ownTimers_;
    TimerHost* timers_;
    std::unique_ptr<VmsmTransferSteps> steps_;
    QProgressBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    bool begun_ = false;
};

} // namespace tessaly
