#pragma once

#include "nv/nv_operation_steps.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessaly {

class CCommonNv;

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
class CHandNvProDlg : public QDialog, private NvRunView {
    Q_OBJECT

public:
    // timers: where the step timers run; nullptr uses the window's own Qt
    // timers (tests give a virtual queue).
    explicit CHandNvProDlg(QWidget* parent = nullptr, TimerHost* timers = nullptr);
    ~CHandNvProDlg() override;

    int operation = 0;
    CCommonNv* nv = nullptr;
    std::string address;
    int selectedLine = 0;
    std::vector<const NvDownloadItem*> downloadList;
    // For 1003: the family the items were built for (see NvOperationSteps).
    std::optional<bool> itemsNumbered;

    int Progress() const { return steps_ ? steps_->Progress() : 0; }
    std::string Message() const;
    const NvOperationSteps* Steps() const { return steps_.get(); }
    QProgressBar* Bar() const { return bar_; }
    QLabel* StatusLine() const { return status_; }
    QPushButton* CancelButton() const { return cancel_; }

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
    QLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool begun_ = false;
};

} // namespace tessaly
