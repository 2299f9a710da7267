#pragma once

#include "support/ui/timer_host.h"

#include <set>
#include <string>

namespace tessaly {

class Clock;

// What a step runner shows and how it ends; the runner's window implements
// it.
class TransferView {
public:
    virtual ~TransferView() = default;
    // The bar moved to progress (0-100) and the status line reads statusLine.
    virtual void ShowProgress(int progress, const std::string& statusLine) = 0;
    // The sequence ended: with OK, or cancelled (the message says why).
    virtual void EndTransfer(bool ok) = 0;
};

// The machinery of a timer-driven printer sequence, shared by the settings
// transfers of both programs: the timer identifier is the state; each timer
// event stops its timer and runs one whole step (RunStep), which moves the
// progress and either starts the next timer or ends the sequence, with OK
// or cancelled with a message. Stop ends it between steps (the window's
// Cancel, Escape or close box).
class StepRunner : public TimerClient {
public:
    static constexpr int kProgressMax = 100;
    // Pause of each ordinary progress step.
    static constexpr int kAdvancePauseMs = 2;

    StepRunner(Clock& clock, TimerHost& timers, TransferView& view);
    ~StepRunner() override;
    StepRunner(const StepRunner&) = delete;
    StepRunner& operator=(const StepRunner&) = delete;

    // Initialisation: the first timer, or the end at once.
    virtual void Start() = 0;
    void OnTimer(int id) final;
    // Pending timers die and later events do nothing.
    void Stop();

    int Progress() const { return progress_; }
    const std::string& Message() const { return message_; }
    bool Ended() const { return ended_; }

protected:
    // Runs the step of timer id; an id without a step does nothing.
    virtual void RunStep(int id) = 0;

    void SetClock(Clock& clock) { clock_ = &clock; }
    Clock& GetClock() { return *clock_; }
    void Next(int id, int delayMs);
    // n times while progress is below 100: one more, the status line
    // "<label> : <progress> %", then a pause.
    void Advance(int n, const std::string& label, int pauseMs = kAdvancePauseMs);
    // Fills the bar with the status line "<prefix>: <progress> %" and ends
    // with OK.
    void Finish(const std::string& prefix);
    // Ends cancelled with the message text.
    void Fail(const std::string& text);
    void End(bool ok);
    void ResetProgress() { progress_ = 0; }

private:
    void ShowLine(const std::string& prefix);

    Clock* clock_;
    TimerHost& timers_;
    TransferView& view_;
    std::set<int> started_;
    int progress_ = 0;
    std::string message_;
    bool ended_ = false;
};

} // namespace tessaly
