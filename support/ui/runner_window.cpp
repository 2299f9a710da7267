/*
 * Runs a StepRunner inside a modal dialog and serves as its TransferView. The constructor builds
 * the status line, bar and Cancel button and picks a timer host. The first showEvent queues Begin,
 * which asks the derived window for its steps and starts them. The runner then reports through
 * ShowProgress and closes the dialog through EndTransfer. Closing through Cancel or the dialog
 * itself goes through the overridden done, which stops a sequence that is still running.
 */
#include "support/ui/runner_window.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>

namespace tessaly {

RunnerWindow::RunnerWindow(QWidget* parent, TimerHost* timers, const QString& statusText)
    : QDialog(parent), timers_(timers)
{
    // Without a host from the caller, the window makes and owns a QtTimerHost; either way timers_
    // points at the host in use.
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    status_ = new QLabel(statusText, this);
    status_->setObjectName(QStringLiteral("statusLine"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    // The bar's range matches the runner's progress scale, so ShowProgress passes progress
    // straight through.
    bar_->setRange(0, StepRunner::kProgressMax);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Progress"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("buttonCancel"));
    cancel_->setAccessibleName(cancel_->text());
    // Cancel ends the dialog through reject and so through the overridden done, which stops
    // pending steps.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

RunnerWindow::~RunnerWindow()
{
    // Destroys the runner in the destructor body, while the window it reports to is still whole;
    // its destructor stops its timers and releases the host.
    steps_.reset(); // stops its timers before they go
}

void RunnerWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // begun_ keeps a later show, e.g. after hiding, from starting a second sequence.
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void RunnerWindow::Begin()
{
    // The queued call can arrive after the dialog has already closed, e.g. when it was cancelled
    // before the loop ran; then nothing starts.
    if (!isVisible())
        return; // already ended
    // The TransferView base is private, so the window binds itself to that view here, where the
    // base is reachable.
    TransferView& view = *this;
    steps_ = MakeSteps(*timers_, view);
    if (!steps_) {
        reject();
        return;
    }
    bar_->setValue(0);
    steps_->Start();
}

void RunnerWindow::ShowProgress(int progress, const std::string& statusLine)
{
    bar_->setValue(progress);
    status_->setText(QString::fromStdString(statusLine));
    // Repaints at once only while the window is shown, since the step that calls this holds the
    // event loop until it returns.
    if (isVisible()) {
        bar_->repaint();
        status_->repaint();
    }
}

void RunnerWindow::EndTransfer(bool ok)
{
    // Calls QDialog::done directly, skipping the override, because End has already stopped the
    // runner before calling this.
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void RunnerWindow::done(int result)
{
    // Stops only a runner that has not ended, so closing between steps kills its pending timers
    // and makes later events do nothing.
    if (steps_ && !steps_->Ended())
        steps_->Stop();
    QDialog::done(result);
}

} // namespace tessaly
