// The runner's window: its bar and status line follow the steps; Cancel,
// Escape and the close box end it between steps with the message as it is.
#include "settings_ui/cvmsm_pro_dlg.h"

#include "fakes/recording_seam.h"
#include "fakes/virtual_timer_host.h"
#include "find_control.h"
#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "sim/presets.h"
#include "sim/sim_seam.h"
#include "sim/virtual_printer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

using Steps = VmsmTransferSteps;

// One virtual clock drives the printer, seam, util and timer host, so a runner step happens only
// when the test advances the timers. The printer takes a preset identity, and the link is set to
// USB before any step runs.
class RunnerWindow : public ::testing::Test {
protected:
    RunnerWindow()
    {
        printer.SetIdentity(sim::Presets::T7From160902().identity);
        util.link.portType = PortUsb;
        util.link.portName = "/dev/usb/lp0";
        dlg.settings = &vmsm;
    }
    // The window opens; its first step is due.
    void Open(int mode)
    {
        dlg.mode = mode;
        dlg.show();
        QCoreApplication::processEvents();
    }
    // Every byte the printer has received so far, as hex text for comparison.
    std::string Sent() const { return test::Hex(printer.Received()); }

    // Members are built in declaration order. The clock comes first because every later member
    // takes it, and dlg comes last because it uses timers.
    VirtualClock clock;
    sim::VirtualPrinter printer{clock};
    sim::SimSeam seam{clock, printer};
    CCommonUtil util{clock, seam};
    CCommonVmsm vmsm{&util};
    test::VirtualTimerHost timers{clock};
    CVmsmProDlg dlg{nullptr, &timers};
};

TEST_F(RunnerWindow, ShowsProgressAndEndsOk)
{
    // Before opening, the status line already reads "0 %".
    EXPECT_EQ(dlg.StatusLine()->text(), QStringLiteral("0 %"));
    util.VersionNumber = 160902;
    Open(Steps::ModeWrite);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Virtual Memory Switch Manager"));
    EXPECT_TRUE(timers.IsRunning(Steps::TimerWrite));
    // Running every step to the end closes the window accepted, with the bar at 100.
    timers.RunUntilIdle();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Bar()->value(), 100);
    EXPECT_EQ(dlg.StatusLine()->text(), QStringLiteral("Set status : 100 %"));
    EXPECT_EQ(dlg.Message(), "");
}

TEST_F(RunnerWindow, FinishLineCompletesTheBar)
{
    util.VersionNumber = 1039; // a short write: the finish has work left
    vmsm.SkipBtSetting = 1;
    Open(Steps::ModeWrite);
    timers.RunUntilIdle();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // This path ends on a different status text from the 160902 run above, but the bar still
    // completes.
    EXPECT_EQ(dlg.StatusLine()->text(), QStringLiteral("Completed....: 100 %"));
}

TEST_F(RunnerWindow, CancelDuringAReadEndsWithAnEmptyMessageAndNoFurtherCommand)
{
    Open(Steps::ModeRead);
    // Runs exactly one step. It sends its bytes and moves the bar to 15 before the read step's
    // timer is armed.
    ASSERT_TRUE(timers.RunNext()); // step 1000: open, model, version
    EXPECT_EQ(Sent(), "1D 49 43 1D 49 41");
    EXPECT_EQ(dlg.Progress(), 15);
    EXPECT_EQ(dlg.StatusLine()->text(), QStringLiteral("Get status : 15 %"));
    EXPECT_TRUE(timers.IsRunning(Steps::TimerReadStandard));

    // Cancel stops the pending timer, so no further bytes go out and the bar stays at 15. The link
    // is left connected.
    QTest::mouseClick(test::ByLabel<QPushButton>(&dlg, QStringLiteral("Cancel")), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Message(), "");
    EXPECT_TRUE(timers.Idle()); // the pending step died with the window
    EXPECT_FALSE(timers.RunNext());
    EXPECT_EQ(Sent(), "1D 49 43 1D 49 41");
    EXPECT_EQ(dlg.Progress(), 15);
    EXPECT_EQ(util.link.connected, 1); // the caller closes it
}

TEST_F(RunnerWindow, EscapeAndTheCloseBoxEndItCancelled)
{
    Open(Steps::ModeRead);
    timers.RunNext();
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(timers.Idle());

    // A second window shares the timer host but has its own settings. Closing it through the
    // window's close box ends it Rejected with no message.
    CCommonVmsm other{&util};
    CVmsmProDlg second{nullptr, &timers};
    second.settings = &other;
    second.mode = Steps::ModeRead;
    second.show();
    QCoreApplication::processEvents();
    second.close();
    EXPECT_EQ(second.result(), QDialog::Rejected);
    EXPECT_TRUE(timers.Idle());
    EXPECT_EQ(second.Message(), "");
}

TEST_F(RunnerWindow, AFailureEndsCancelledWithItsText)
{
    // With a printer that never answers, the run ends Rejected and keeps the failure's text and
    // message id.
    printer.faults.silent = true;
    Open(Steps::ModeRead);
    timers.RunUntilIdle();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Message(), "Printer model is not matched!");
    EXPECT_EQ(dlg.MessageId(), 183);
}

TEST_F(RunnerWindow, ModeZeroEndsAtOnceEvenUnderExec)
{
    // Mode 0 ends the window before any timer starts or any byte is sent, even when it is run
    // through exec().
    dlg.mode = 0;
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
    EXPECT_TRUE(timers.Idle());
    EXPECT_EQ(printer.Received(), "");
}

} // namespace
} // namespace tessaly
