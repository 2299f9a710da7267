#pragma once

#include "support/ui/step_runner.h"

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

// The window of a timer-driven printer sequence: a status line, a progress
// bar and a Cancel button around a StepRunner. The steps start once the
// window runs its own event loop; each step repaints the bar and the line
// at once, because the step blocks the loop until it ends. Cancel, Escape
// and the close box end it between steps, with the message unchanged.
// OK when the sequence succeeded, Cancel otherwise (Message() says why).
class RunnerWindow : public QDialog, private TransferView {
    Q_OBJECT

public:
    ~RunnerWindow() override;

    std::string Message() const { return steps_ ? steps_->Message() : std::string(); }
    int Progress() const { return steps_ ? steps_->Progress() : 0; }
    QProgressBar* Bar() const { return bar_; }
    QLabel* StatusLine() const { return status_; }

    void done(int result) override;

protected:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue). The derived window lays out
    // StatusLine(), Bar() and CancelButton().
    RunnerWindow(QWidget* parent, TimerHost* timers, const QString& statusText);
    void showEvent(QShowEvent* event) override;

    // The steps to run, made when the window starts; nullptr when there is
    // nothing to run (the window then ends cancelled).
    virtual std::unique_ptr<StepRunner> MakeSteps(TimerHost& timers, tessaly::TransferView& view) = 0;
    StepRunner* Steps() const { return steps_.get(); }
    QPushButton* CancelButton() const { return cancel_; }

private:
    void Begin();
    void ShowProgress(int progress, const std::string& statusLine) override;
    void EndTransfer(bool ok) override;

    std::unique_ptr<TimerHost> ownTimers_;
    TimerHost* timers_;
    std::unique_ptr<StepRunner> steps_;
    QProgressBar* bar_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool begun_ = false;
};

} // namespace tessaly
