#include "nv/nv_run_window.h"

#include <QMetaObject>
#include <QProgressBar>

#include <algorithm>

namespace tessaly {

namespace {
constexpr int kBarMax = 100;
} // namespace

NvRunWindow::NvRunWindow(QWidget* parent, TimerHost* timers, NvOperationSteps::TextLookup text)
    : QDialog(parent), text_(text ? std::move(text) : NvRunTextOf), timers_(timers)
{
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, kBarMax);
    bar_->setValue(0);
}

NvRunWindow::~NvRunWindow()
{
    steps_.reset(); // stops its timers before they go
}

std::string NvRunWindow::Message() const
{
    return steps_ ? steps_->Message() : text_(NvRunText::Stopped);
}

void NvRunWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void NvRunWindow::Begin()
{
    if (!isVisible())
        return; // already ended
    if (!nv) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    NvRunView& view = *this;
    steps_ = std::make_unique<NvOperationSteps>(*nv, operation, *timers_, view, text_);
    steps_->downloadList = downloadList;
    Configure(*steps_);
    bar_->setValue(0);
    steps_->Start();
}

void NvRunWindow::ShowProgress(int progress)
{
    bar_->setValue(std::min(progress, kBarMax)); // above 100 the bar stays full
    // Repaint now: a step blocks the event loop until it ends.
    if (isVisible())
        bar_->repaint();
}

void NvRunWindow::ShowStatus(const std::string& text)
{
    SetStatus(QString::fromStdString(text));
    if (isVisible())
        RepaintStatus();
}

void NvRunWindow::EndRun(bool ok)
{
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void NvRunWindow::done(int result)
{
    // Cancel, Escape or the close box. A half-sent command is finished
    // first; the steps then end the window themselves.
    if (steps_ && !steps_->Ended() && !steps_->RequestCancel()) {
        CancelHeld();
        return;
    }
    QDialog::done(result);
}

} // namespace tessaly
