#pragma once

#include "nv/nv_operation_steps.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QProgressBar;

namespace tessaly {

class CCommonNv;

// The NV operation runner's window: a progress bar inside a group box whose
// caption is the status line, no buttons. The caller sets operation, nv and,
// where needed, the key code, the selected index and the download list, runs
// it modally and reads the result: OK, or Cancel with Message() for the
// caller to show. Escape and the close box end it cancelled between steps,
// but never while a printer command is half sent (the status line then says
// that it stops once the printer has the download).
class CNvProDlg : public QDialog, private NvRunView {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CNvProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);
    ~CNvProDlg() override;

    int operation = 0;
    CCommonNv* nv = nullptr;
    std::string keyCode;
    int selectedIndex = 0;
    std::vector<const NvDownloadItem*> downloadList;

    int Progress() const { return steps_ ? steps_->Progress() : 0; }
    std::string Message() const;
    const NvOperationSteps* Steps() const { return steps_.get(); }
    QProgressBar* Bar() const { return bar_; }
    QGroupBox* StatusLine() const { return status_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Begin();
    void ShowProgress(int progress) override;
    void ShowStatus(const std::string& text) override;
    void EndRun(bool ok) override;

    std::unique_ptr<TimerHost> ownTimers_;
    TimerHost* timers_;
    std::unique_ptr<NvOperationSteps> steps_;
    QGroupBox* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    bool begun_ = false;
};

} // namespace tessaly
