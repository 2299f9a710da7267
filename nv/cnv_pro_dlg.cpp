/*
 * Builds the operation runner's window on NvRunWindow: the inherited progress bar sits inside a
 * group box whose caption serves as the status line. Configure passes the caller's key code and
 * selected index to the operation steps.
 */
#include "nv/cnv_pro_dlg.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tessaly {

CNvProDlg::CNvProDlg(QWidget* parent, TimerHost* timers) : NvRunWindow(parent, timers, NvRunTextOf)
{
    setObjectName(QStringLiteral("CNvProDlg"));
    setWindowTitle(tr("NV Image Manager"));

    status_ = new QGroupBox(QString::fromStdString(NvRunTextOf(NvRunText::Progressing)), this);
    status_->setObjectName(QStringLiteral("statusLine"));
    // The bar is moved under the group box so it is drawn inside the captioned frame.
    bar_->setParent(status_);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(tr("Progress"));
    bar_->setMinimumWidth(260);
    auto* inner = new QVBoxLayout(status_);
    inner->addWidget(bar_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
}

void CNvProDlg::Configure(NvOperationSteps& steps)
{
    // Copies the fields the caller set before running.
    steps.keyCode = keyCode;
    steps.selectedIndex = selectedIndex;
}

void CNvProDlg::SetStatus(const QString& text)
{
    status_->setTitle(text);
}

void CNvProDlg::RepaintStatus()
{
    // Paints the caption at once rather than on the next event pass.
    status_->repaint();
}

} // namespace tessaly
