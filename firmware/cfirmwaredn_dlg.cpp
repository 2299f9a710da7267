/*
 * Builds the firmware download window and connects it to a FirmwareSendLoop. On first show the
 * window copies the caller's port values into its own link. On "Start Download" it asks for a file
 * and hands the path to the loop. The loop then calls back SendBegins, ShowProgress and SendEnded
 * as the transfer goes. The loop runs on the caller's TimerHost or on one the window creates for
 * itself. While the loop runs, both buttons are disabled and done and closeEvent refuse to close;
 * the destructor still aborts the loop without a result.
 */
#include "firmware/cfirmwaredn_dlg.h"

#include "firmware/firmware_file.h"
#include "support/ui/message_boxes.h"
#include "support/ui/string_text.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {

constexpr int kStrCaption = 168; // "Tessaly"

void Identify(QWidget* widget, const char* objectName, int controlId, const QString& accessibleName)
{
    widget->setObjectName(QString::fromLatin1(objectName));
    widget->setProperty("controlId", controlId);
    widget->setAccessibleName(accessibleName);
}

// Creates a window-owned Qt timer host only when the caller passes none; otherwise it returns null
// and the caller's host is used.
std::unique_ptr<TimerHost> OwnTimersUnless(TimerHost* timers)
{
    return timers ? nullptr : std::make_unique<QtTimerHost>();
}

} // namespace

// ownTimers_ is declared before loop_, so it is already constructed when loop_ dereferences it;
// reordering those members would hand loop_ a null host.
CFirmwarednDlg::CFirmwarednDlg(Clock& clock, OsSeam& os, const ComPortResolver* resolver, TimerHost* timers,
                               QWidget* parent)
    : QDialog(parent),
      link(clock, os, resolver),
      ownTimers_(OwnTimersUnless(timers)),
      loop_(link, timers ? *timers : *ownTimers_, *this)
{
    setObjectName(QStringLiteral("CFirmwarednDlg"));
    setWindowTitle(tr("Firmware Download Manager"));

    auto* group = new QGroupBox(tr("Download progress"), this);
    group->setObjectName(QStringLiteral("downloadProgressGroup"));
    const QString statusText = tr("Status : ");
    auto* statusLabel = new QLabel(statusText, group);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    status_ = new QLabel(tr(" Ready to download firmware file."), group);
    // The accessible name is the label without its colon: "Status : " trims to "Status :",
    // chopping one character leaves "Status ", and trimming again gives "Status".
    Identify(status_, "statusLine", IdcFirmwareStatus, statusText.trimmed().chopped(1).trimmed());
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    // Room for the longest status line, so that the window does not jump
    // while a file is sent.
    status_->setMinimumWidth(status_->fontMetrics().horizontalAdvance(
        tr("Firmware is downloading...Don't turn off the printer!!!")));
    bar_ = new QProgressBar(group);
    Identify(bar_, "progressBar", IdcFirmwareProgress, group->title());
    bar_->setRange(0, 100);
    bar_->setValue(0);

    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(statusLabel, 0, Qt::AlignTop);
    statusRow->addWidget(status_, 1);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(statusRow);
    groupLayout->addWidget(bar_);

    start_ = new QPushButton(tr("Start Download"), this);
    Identify(start_, "startDownloadButton", IdcStartDownload, start_->text());
    exit_ = new QPushButton(tr("Exit"), this);
    Identify(exit_, "exitButton", IdcFirmwareExit, exit_->text());
    start_->setAutoDefault(false);
    exit_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(start_);
    buttons->addWidget(exit_);

    auto* top = new QVBoxLayout(this);
    top->addWidget(group);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetMinimumSize);

    connect(start_, &QPushButton::clicked, this, [this] { OnStartDownload(); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
}

CFirmwarednDlg::~CFirmwarednDlg()
{
    // Stops a running transfer without calling SendEnded, so no callback reaches a window that is
    // being destroyed.
    loop_.Abort();
}

void CFirmwarednDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Port values reach the link only on the first show, so SetPortValues must be called before
    // the window is shown; later shows leave the link as it is.
    if (!started_) {
        started_ = true;
        Start();
    }
}

void CFirmwarednDlg::Start()
{
    SetStatus(tr("Select Firmware File(*.fls). "));
    link.portName = portName;
    link.baudRate = rate;
    link.parity = parity;
    link.dataBits = dataBits;
    link.stopBits = stopBits;
    link.flowControl = flowControl;
    link.portType = portType;
    bar_->setRange(0, 100);
    bar_->setValue(0);
}

void CFirmwarednDlg::SetPortValues(const ConnectionParams& params)
{
    portName = params.portName;
    rate = params.baudRate;
    parity = params.parity;
    dataBits = params.dataBits;
    stopBits = params.stopBits;
    flowControl = params.flowControl;
    portType = params.portType;
}

void CFirmwarednDlg::SetStatus(const QString& text)
{
    status_->setText(text);
}

void CFirmwarednDlg::OnStartDownload()
{
    // A second request while sending is ignored; the buttons are disabled then, but the method is
    // public and can still be called directly.
    if (loop_.Running())
        return;
    const QStringList chosen = MessageBoxes::Current().OpenFileNames(
        this, tr("Open"), QString::fromStdString(filePath), tr("Firmware File(*.fls)"), false);
    if (chosen.isEmpty())
        return;
    // The chosen path is kept and offered as the starting point of the next file dialog.
    filePath = chosen.first().toStdString();
    SetStatus(tr("Ready firmware download."));
    // When reading the file or opening the port fails, Start calls SendEnded before it returns;
    // the file results leave this status line in place.
    loop_.Start(filePath);
}

void CFirmwarednDlg::SendBegins()
{
    SetStatus(tr("Firmware is downloading...Don't turn off the printer!!!"));
    // Both buttons stay off until SendEnded enables them again, which happens for every result.
    exit_->setEnabled(false);
    start_->setEnabled(false);
    bar_->setValue(0);
    // The link may take a few seconds to open; show the state first.
    if (isVisible())
        repaint();
}

void CFirmwarednDlg::ShowProgress(int percent, std::size_t)
{
    bar_->setValue(percent);
}

void CFirmwarednDlg::SendEnded(FirmwareSendResult result)
{
    const QString caption = StringText(kStrCaption);
    MessageBoxes& boxes = MessageBoxes::Current();
    switch (result) {
    case FirmwareSendResult::Sent:
        boxes.Show(this, tr("Success to download firmware!"), caption);
        SetStatus(tr("Finished to download firmware and Reset the printer!"));
        break;
    case FirmwareSendResult::FileOpenError:
        boxes.Show(this, tr("Error : File Open Error!"), caption);
        break;
    case FirmwareSendResult::FileEmpty:
        boxes.Show(this, tr("Error : The firmware file is empty. Nothing was sent."), caption);
        break;
    // kMaxFirmwareBytes is 64 << 20, so shifting it right by 20 shows 64.
    case FirmwareSendResult::FileTooLarge:
        boxes.Show(this,
                   tr("Error : The file is larger than %1 MiB and cannot be a firmware image. Nothing was sent.")
                       .arg(kMaxFirmwareBytes >> 20),
                   caption);
        break;
    case FirmwareSendResult::PortOpenError:
        boxes.Show(this, tr("Error : OpenPort! Please check printer"), caption);
        break;
    case FirmwareSendResult::PieceFailed:
        // The status keeps saying that the firmware is being sent: the
        // printer holds part of an image and must not be switched off.
        boxes.Show(this, tr("Error : Send Failed!"), caption);
        break;
    // Only the final, shorter piece failed here, so every earlier piece went out and the status
    // reports the download finished, as for Sent.
    case FirmwareSendResult::LastPieceFailed:
        boxes.Show(this, tr("Error : Send Failed!"), caption);
        SetStatus(tr("Finished to download firmware and Reset the printer!"));
        break;
    }
    // Reached for every result, including the file and port errors raised from inside Start.
    exit_->setEnabled(true);
    start_->setEnabled(true);
}

void CFirmwarednDlg::done(int result)
{
    // Escape and "Exit" while a file is being sent are refused.
    if (loop_.Running())
        return;
    QDialog::done(result);
}

void CFirmwarednDlg::closeEvent(QCloseEvent* event)
{
    // The close box is refused while sending, the same way done refuses Escape and "Exit".
    if (loop_.Running()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace tessaly
