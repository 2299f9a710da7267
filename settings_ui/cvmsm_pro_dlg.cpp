#include "settings_ui/cvmsm_pro_dlg.h"

#include "support/ui/string_text.h"

#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

CVmsmProDlg::CVmsmProDlg(QWidget* parent, TimerHost* timers) : QDialog(parent), timers_(timers)
{
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    setObjectName(QStringLiteral("CVmsmProDlg"));
    setWindowTitle(tr("Get Status"));

    status_ = new QLabel(QStringLiteral("0 %"), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Progress"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setAccessibleName(cancel->text());
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
}

CVmsmProDlg::~CVmsmProDlg()
{
    steps_.reset(); // stops its timers before they go
}

void CVmsmProDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // (mode 0) ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void CVmsmProDlg::Begin()
{
    if (!isVisible())
        return; // already ended
    setWindowTitle(StringText(238));
    if (!settings) {
        reject();
        return;
    }
    TransferView& view = *this;
    steps_ = std::make_unique<VmsmTransferSteps>(*settings, mode, *timers_, view,
                                                 [](int id) { return StringText(id).toStdString(); });
    bar_->setValue(0);
    steps_->Start();
}

void CVmsmProDlg::ShowProgress(int progress, const std::string& statusLine)
{
    bar_->setValue(progress);
    status_->setText(QString::fromStdString(statusLine));
    // Repaint now: the step blocks the event loop until it ends.
    if (isVisible()) {
        bar_->repaint();
        status_->repaint();
    }
}

void CVmsmProDlg::EndTransfer(bool ok)
{
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void CVmsmProDlg::done(int result)
{
    // Cancel, Escape or the close box: pending timers die with the window;
    // the message stays as it is.
    if (steps_ && !steps_->Ended())
        steps_->Stop();
    QDialog::done(result);
}

} // namespace tessaly
