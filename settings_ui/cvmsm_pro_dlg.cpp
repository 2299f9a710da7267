/*
 * Builds the transfer runner's window and makes its steps. The constructor lays out the status
 * line, the bar and the Cancel button. MakeSteps, called with the runner's timers and view, turns
 * mode and settings into a VmsmTransferSteps.
 */
#include "settings_ui/cvmsm_pro_dlg.h"

#include "support/ui/string_text.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

CVmsmProDlg::CVmsmProDlg(QWidget* parent, TimerHost* timers)
    : RunnerWindow(parent, timers, QStringLiteral("0 %"))
{
    setObjectName(QStringLiteral("CVmsmProDlg"));
    setWindowTitle(tr("Get Status"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StatusLine());
    layout->addWidget(Bar());
    layout->addWidget(CancelButton(), 0, Qt::AlignHCenter);
}

std::unique_ptr<StepRunner> CVmsmProDlg::MakeSteps(TimerHost& timers, tessaly::TransferView& view)
{
    setWindowTitle(StringText(238));
    // Without a settings record no steps are made.
    if (!settings)
        return nullptr;
    return std::make_unique<VmsmTransferSteps>(*settings, mode, timers, view,
                                               [](int id) { return StringText(id).toStdString(); });
}

} // namespace tessaly
