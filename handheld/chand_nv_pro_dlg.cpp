#include "handheld/chand_nv_pro_dlg.h"

#include "handheld/hand_nv_texts.h"
#include "handheld/hand_ui.h"
#include "settings_ui/widget_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace tessaly {

namespace {
constexpr int kBarMax = 100;
constexpr int kStatusLineId = 1021;
constexpr int kBarId = 1019;
} // namespace

CHandNvProDlg::CHandNvProDlg(QWidget* parent, TimerHost* timers) : QDialog(parent), timers_(timers)
{
    if (!timers_) {
        ownTimers_ = std::make_unique<QtTimerHost>();
        timers_ = ownTimers_.get();
    }
    setObjectName(QStringLiteral("CHandNvProDlg"));

    status_ = new QLabel(QString::fromStdString(HandNvRunText(NvRunText::Progressing)), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setProperty("controlId", kStatusLineId);
    status_->setWordWrap(true);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setProperty("controlId", kBarId);
    bar_->setRange(0, kBarMax);
    bar_->setValue(0);
    NameControl(bar_, QStringLiteral("Progress"));
    TouchSize(bar_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    NameControl(cancel_, cancel_->text());
    cancel_->setAutoDefault(false);
    TouchSize(cancel_);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    QBoxLayout* body = SmallScreenLayout(this, buttons);
    body->addWidget(status_);
    body->addWidget(bar_);
    body->addStretch();
}

CHandNvProDlg::~CHandNvProDlg()
{
    steps_.reset(); // stops its timers before they go
}

std::string CHandNvProDlg::Message() const
{
    return steps_ ? steps_->Message() : HandNvRunText(NvRunText::Stopped);
}

void CHandNvProDlg::showEvent(QShowEvent* event)
{
    setWindowTitle(QString::fromLatin1(HandNvRunTitle(operation)));
    QDialog::showEvent(event);
    if (!begun_) {
        begun_ = true;
        // Start once the window runs its event loop, so that ending at once
        // ends the modal loop too.
        QMetaObject::invokeMethod(this, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void CHandNvProDlg::Begin()
{
    if (!isVisible())
        return; // already ended
    if (!nv) {
        QDialog::done(QDialog::Rejected);
        return;
    }
    NvRunView& view = *this;
    steps_ = std::make_unique<NvOperationSteps>(*nv, operation, *timers_, view, HandNvRunText);
    steps_->keyCode = address;
    steps_->selectedIndex = selectedLine;
    steps_->downloadList = downloadList;
    steps_->itemsNumbered = itemsNumbered;
    bar_->setValue(0);
    steps_->Start();
}

void CHandNvProDlg::ShowProgress(int progress)
{
    bar_->setValue(std::min(progress, kBarMax));
    // Repaint now: a step blocks the event loop until it ends.
    if (isVisible())
        bar_->repaint();
}

void CHandNvProDlg::ShowStatus(const std::string& text)
{
    status_->setText(QString::fromStdString(text));
    if (isVisible())
        status_->repaint();
}

void CHandNvProDlg::EndRun(bool ok)
{
    QDialog::done(ok ? QDialog::Accepted : QDialog::Rejected);
}

void CHandNvProDlg::done(int result)
{
    // Cancel or the close box. A half-sent command is finished first; the
    // steps then end the window themselves.
    if (steps_ && !steps_->Ended() && !steps_->RequestCancel()) {
        cancel_->setEnabled(false);
        return;
    }
    QDialog::done(result);
}

} // namespace tessaly
