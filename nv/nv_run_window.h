#pragma once

#include "nv/nv_operation_steps.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QProgressBar;

namespace tessaly {

class CCommonNv;

// The window of one NV operation: it runs the NV steps on window timers once
// its own event loop runs, shows their progress and status at once (a step
// blocks the loop until it ends), and ends with OK, or Cancel with Message()
// for the caller to show. Cancel, Escape and the close box end it between
// steps, but never while a printer command is half sent: the steps finish
// that command first and then end the window themselves. The desktop's and
// the handheld's runner windows differ only in their controls and texts.
class NvRunWindow : public QDialog, private NvRunView {
    Q_OBJECT

public:
    ~NvRunWindow() override;

    int operation = 0;
    CCommonNv* nv = nullptr;
    std::vector<const NvDownloadItem*> downloadList;

    int Progress() const { return steps_ ? steps_->Progress() : 0; }
    std::string Message() const;
    const NvOperationSteps* Steps() const { return steps_.get(); }
    QProgressBar* Bar() const { return bar_; }

    void done(int result) override;

protected:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue). text: the steps' texts.
    NvRunWindow(QWidget* parent, TimerHost* timers, NvOperationSteps::TextLookup text);
    void showEvent(QShowEvent* event) override;

    // The operation's own inputs (key code, line, item family) for the steps.
    virtual void Configure(NvOperationSteps& steps) = 0;
    // Shows the status line (the caller repaints).
    virtual void SetStatus(const QString& text) = 0;
    virtual void RepaintStatus() = 0;
    // A cancel waits for a half-sent command to go out.
    virtual void CancelHeld() {}

    QProgressBar* bar_ = nullptr;

private:
    void Begin();
    void ShowProgress(int progress) override;
    void ShowStatus(const std::string& text) override;
    void EndRun(bool ok) override;

    NvOperationSteps::TextLookup text_;
    std::unique_ptr<TimerHost> ownTimers_;
    TimerHost* timers_;
    std::unique_ptr<NvOperationSteps> steps_;
    bool begun_ = false;
};

} // namespace tessaly
