/*
 * Drives a printer sequence from timer events. The constructor makes the runner the host's client,
 * Next starts a timer and records its id, and each event stops its timer and passes the id to
 * RunStep unless the run has ended. The progress helpers raise progress_ one unit at a time, each
 * time sending the view a status line and pausing. End, reached through Finish or Fail, stops
 * every recorded timer and tells the view how the run ended.
 */
#include "support/ui/step_runner.h"

#include "support/clock.h"

#include <cstdio>

namespace tessaly {

StepRunner::StepRunner(Clock& clock, TimerHost& timers, TransferView& view)
    : clock_(&clock), timers_(timers), view_(view)
{
    // The newest runner takes over the host, replacing whatever client it had before.
    timers_.SetClient(this);
}

StepRunner::~StepRunner()
{
    Stop();
    // A runner made for the next transfer may already have taken the host.
    if (timers_.Client() == this)
        timers_.SetClient(nullptr);
}

void StepRunner::OnTimer(int id)
{
    // Each timer is stopped before its step runs, so it fires at most once per Next; a step that
    // wants to continue must call Next again.
    timers_.Stop(id);
    if (ended_)
        return;
    RunStep(id);
}

void StepRunner::Stop()
{
    // Stops every id ever passed to Next, whether still pending or already fired.
    for (const int id : started_)
        timers_.Stop(id);
    ended_ = true;
}

void StepRunner::Next(int id, int delayMs)
{
    started_.insert(id);
    timers_.Start(id, delayMs);
}

void StepRunner::ShowLine(const std::string& prefix)
{
    char line[256];
    // snprintf cuts a long prefix to fit the buffer; e.g. prefix "Sending" at progress 40 gives
    // "Sending: 40 %".
    std::snprintf(line, sizeof line, "%s: %d %%", prefix.c_str(), progress_);
    view_.ShowProgress(progress_, line);
}

void StepRunner::Advance(int n, const std::string& label, int pauseMs)
{
    // Stops early at kProgressMax, so an n larger than the room left just fills the bar; e.g. at
    // 98 with n = 5, only two rounds run.
    for (int i = 0; i < n && progress_ < kProgressMax; ++i) {
        ++progress_;
        ShowLine(label + " ");
        // The pause blocks the calling thread, which is why the view repaints from inside
        // ShowProgress.
        clock_->SleepMs(static_cast<std::uint32_t>(pauseMs));
    }
}

void StepRunner::Finish(const std::string& prefix)
{
    // Raises progress by one per round up to 100 with the standard pause; at 100 already, it ends
    // at once.
    while (progress_ < kProgressMax) {
        ++progress_;
        ShowLine(prefix);
        clock_->SleepMs(kAdvancePauseMs);
    }
    End(true);
}

void StepRunner::Fail(const std::string& text)
{
    message_ = text;
    End(false);
}

void StepRunner::End(bool ok)
{
    // Stopping first sets ended_, so a timer event delivered while the view closes returns without
    // running a step.
    Stop();
    view_.EndTransfer(ok);
}

} // namespace tessaly
