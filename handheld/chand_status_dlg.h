#pragma once

#include "handheld/hand_status_steps.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;

namespace tessaly {

class CCommonVmsm;

// The handheld's small progress window of a settings transfer: reads the
// whole settings record (mode 1), writes it (mode 2) or restores the
// printer's factory settings (mode 3), one step per timer event, so that it
// repaints and its bar moves between printer exchanges. The caller sets mode
// and settings and runs it modally: OK when everything succeeded, Cancel when
// a step failed (ErrorText() says which) or the user cancelled (ErrorText()
// is "").
class CHandStatusDlg : public QDialog, private TransferView {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses Qt timers (tests give a
    // virtual queue).
    explicit CHandStatusDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);
    ~CHandStatusDlg() override;

    int mode = 0;
    CCommonVmsm* settings = nullptr;

    std::string ErrorText() const { return steps_ ? steps_->Message() : std::string(); }
    int StepCount() const { return steps_ ? steps_->Progress() : 0; }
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
    std::unique_ptr<HandStatusSteps> steps_;
    QProgressBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    bool begun_ = false;
};

} // namespace tessaly
