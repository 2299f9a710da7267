#include "handheld/chand_status_dlg.h"

#include "handheld/hand_ui.h"
#include "settings_ui/widget_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

CHandStatusDlg::CHandStatusDlg(QWidget* parent, TimerHost* timers) : QDialog(parent), timers_(timers)
{
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    setObjectName(QStringLiteral("CHandStatusDlg"));
    setWindowTitle(QStringLiteral("Get Status"));

    status_ = new QLabel(QStringLiteral("Processing..."), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setProperty("controlId", 1063);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setProperty("controlId", 1064);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    TouchSize(bar_);
    NameControl(bar_, QStringLiteral("Progress"));
    // A touch screen has no Escape key: the transfer can be stopped between
    // steps from here.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    NameControl(cancel, cancel->text());
    TouchSize(cancel);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    QBoxLayout* body = SmallScreenLayout(this, buttons);
    body->addWidget(status_);
    body->addWidget(bar_);
    body->addStretch();
}

CHandStatusDlg::~CHandStatusDlg()
{
    steps_.reset(); // stops its timers before they go
}

void CHandStatusDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // (mode 0) ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void CHandStatusDlg::Begin()
{
    if (!isVisible())
        return; // already ended
    setWindowTitle(QString::fromLatin1(HandStatusSteps::Title(mode)));
    if (!settings) {
        reject();
        return;
    }
    TransferView& view = *this;
    steps_ = std::make_unique<HandStatusSteps>(*settings, mode, *timers_, view);
    bar_->setValue(0);
    steps_->Start();
}

void CHandStatusDlg::ShowProgress(int progress, const std::string& statusLine)
{
    bar_->setValue(progress);
    status_->setText(QString::fromStdString(statusLine));
    // Repaint now: the step blocks the event loop until it ends.
    if (isVisible()) {
        bar_->repaint();
        status_->repaint();
    }
}

void CHandStatusDlg::EndTransfer(bool ok)
{
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void CHandStatusDlg::done(int result)
{
    // Cancel, Escape or the close box: pending timers die with the window;
    // the error text stays as it is.
    if (steps_ && !steps_->Ended())
        steps_->Stop();
    QDialog::done(result);
}

} // namespace tessaly
