/*
 * Builds the handheld's NV progress dialog: the constructor adds a word-wrapped status label and a
 * Cancel button around the base's progress bar and lays them out for a small screen. showEvent
 * sets the window title from operation just before showing. The overrides give the NvRunWindow
 * base what it needs: Configure copies address, selectedLine and itemsNumbered into the steps, and
 * the others set or repaint the status line or disable Cancel.
 */
#include "handheld/chand_nv_pro_dlg.h"

#include "handheld/hand_nv_texts.h"
#include "handheld/hand_ui.h"
#include "settings_ui/widget_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tessaly {

namespace {
constexpr int kStatusLineId = 1021;
constexpr int kBarId = 1019;
} // namespace

CHandNvProDlg::CHandNvProDlg(QWidget* parent, TimerHost* timers) : NvRunWindow(parent, timers, HandNvRunText)
{
    setObjectName(QStringLiteral("CHandNvProDlg"));

    status_ = new QLabel(QString::fromStdString(HandNvRunText(NvRunText::Progressing)), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    status_->setProperty("controlId", kStatusLineId);
    status_->setWordWrap(true);
    bar_->setProperty("controlId", kBarId);
    NameControl(bar_, QStringLiteral("Progress"));
    TouchSize(bar_);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    NameControl(cancel_, cancel_->text());
    cancel_->setAutoDefault(false);
    TouchSize(cancel_);
    // Cancel goes through QDialog::reject, the same slot Escape uses.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    QBoxLayout* body = SmallScreenLayout(this, buttons);
    body->addWidget(status_);
    body->addWidget(bar_);
    body->addStretch();
}

void CHandNvProDlg::showEvent(QShowEvent* event)
{
    // The title is chosen at show time because the caller sets operation after construction.
    setWindowTitle(QString::fromLatin1(HandNvRunTitle(operation)));
    NvRunWindow::showEvent(event);
}

void CHandNvProDlg::Configure(NvOperationSteps& steps)
{
    steps.keyCode = address;
    steps.selectedIndex = selectedLine;
    steps.itemsNumbered = itemsNumbered;
}

void CHandNvProDlg::SetStatus(const QString& text)
{
    status_->setText(text);
}

void CHandNvProDlg::RepaintStatus()
{
    status_->repaint();
}

void CHandNvProDlg::CancelHeld()
{
    cancel_->setEnabled(false);
}

} // namespace tessaly
