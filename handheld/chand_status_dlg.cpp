/*
 * Builds the handheld Get Status window from RunnerWindow's status line, bar and Cancel button,
 * and supplies its step runner. MakeSteps retitles the window for the current mode and returns a
 * HandStatusSteps over the settings record.
 */
#include "handheld/chand_status_dlg.h"

#include "handheld/hand_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tessaly {

CHandStatusDlg::CHandStatusDlg(QWidget* parent, TimerHost* timers)
    : RunnerWindow(parent, timers, QStringLiteral("Processing..."))
{
    setObjectName(QStringLiteral("CHandStatusDlg"));
    setWindowTitle(QStringLiteral("Get Status"));
    StatusLine()->setProperty("controlId", 1063);
    Bar()->setProperty("controlId", 1064);
    TouchSize(Bar());
    TouchSize(CancelButton());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton());
    QBoxLayout* body = SmallScreenLayout(this, buttons);
    body->addWidget(StatusLine());
    body->addWidget(Bar());
    body->addStretch();
}

std::unique_ptr<StepRunner> CHandStatusDlg::MakeSteps(TimerHost& timers, tessaly::TransferView& view)
{
    setWindowTitle(QString::fromLatin1(HandStatusSteps::Title(mode)));
    // With no settings record set, no runner is made and nullptr is returned.
    if (!settings)
        return nullptr;
    return std::make_unique<HandStatusSteps>(*settings, mode, timers, view);
}

} // namespace tessaly
