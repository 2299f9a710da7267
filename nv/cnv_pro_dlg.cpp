#include "nv/cnv_pro_dlg.h"

#include <QGroupBox>
#include <QMetaObject>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaly {

namespace {
constexpr int kBarMax = 100;
} // namespace

CNvProDlg::CNvProDlg(QWidget* parent, TimerHost* timers) : QDialog(parent), timers_(timers)
{
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    setObjectName(QStringLiteral("CNvProDlg"));
    setWindowTitle(tr("NV Image Manager"));

    status_ = new QGroupBox(QString::fromStdString(NvRunTextOf(NvRunText::Progressing)), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    bar_ = new QProgressBar(status_);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, kBarMax);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Progress"));
    bar_->setMinimumWidth(260);
    auto* inner = new QVBoxLayout(status_);
    inner->addWidget(bar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
}

CNvProDlg::~CNvProDlg()
{
    steps_.reset(); // stops its timers before they go
}

std::string CNvProDlg::Message() const
{
    return steps_ ? steps_->Message() : NvRunTextOf(NvRunText::Stopped);
}

void CNvProDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void CNvProDlg::Begin()
{
    if (!isVisible())
        return; // already ended
    if (!nv) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    NvRunView& view = *this;
    steps_ = std::make_unique<NvOperationSteps>(*nv, operation, *timers_, view);
    steps_->keyCode = keyCode;
    steps_->selectedIndex = selectedIndex;
    steps_->downloadList = downloadList;
    bar_->setValue(0);
    steps_->Start();
}

void CNvProDlg::ShowProgress(int progress)
{
    bar_->setValue(std::min(progress, kBarMax)); // above 100 the bar stays full
    // Repaint now: a step blocks the event loop until it ends.
    if (isVisible())
        bar_->repaint();
}

void CNvProDlg::ShowStatus(const std::string& text)
{
    status_->setTitle(QString::fromStdString(text));
    if (isVisible())
        status_->repaint();
}

void CNvProDlg::EndRun(bool ok)
{
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void CNvProDlg::done(int result)
{
    // Escape or the close box. A half-sent command is finished first; the
    // steps then end the window themselves.
    if (steps_ && !steps_->Ended() && !steps_->RequestCancel())
        return;
    QDialog::done(result);
}

} // namespace tessaly
