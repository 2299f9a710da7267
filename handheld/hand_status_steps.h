#pragma once

#include "support/ui/step_runner.h"

#include <string>

namespace tessaly {

class CCommonVmsm;
class CCommonUtil;

// The handheld's settings transfer, one step per window-timer event keyed by
// the timer identifier, on the main window's CCommonVmsm and CCommonUtil:
//
//   mode 1 read:   1000 connect + identify -> 101 standard | 201 mid-range -> 9999
//   mode 2 write:  2000 connect            -> 102 standard | 202 mid-range -> 9999
//   mode 3 factory default: 3000 connect + the handheld factory block -> 9999
//
// (the mid-range form is the legacy command family of firmware 21000 to
// 100999). Each operation that succeeds moves the bar; the first that fails
// sets the error text and ends the transfer cancelled. Nothing is retried
// here. The window's Cancel ends it between steps (Stop).
class HandStatusSteps final : public StepRunner {
public:
    enum StatusMode : int { ModeNone = 0, ModeRead = 1, ModeWrite = 2, ModeFactoryDefault = 3 };
    enum TimerId : int {
        TimerRead = 1000,
        TimerWrite = 2000,
        TimerFactoryDefault = 3000,
        TimerReadStandard = 101,
        TimerWriteStandard = 102,
        TimerReadMidRange = 201,
        TimerWriteMidRange = 202,
        TimerFinish = 9999,
    };

    // The first timer, and the pause before each next step.
    static constexpr int kStepDelayMs = 100;
    // After a write the printer takes its settings before the bar completes.
    static constexpr int kWriteFinishDelayMs = 1000;
    // Pauses of the slow advances after the factory block and after the RF
    // interface and Bluetooth writes.
    static constexpr int kFactoryAdvancePauseMs = 50;
    static constexpr int kBluetoothAdvancePauseMs = 200;

    HandStatusSteps(CCommonVmsm& settings, int mode, TimerHost& timers, TransferView& view);
    ~HandStatusSteps() override;

    // Initialisation: mode 0 ends cancelled at once; otherwise the first
    // timer starts.
    void Start() override;
    // The window title for the mode: "Get Status..." or "Set Status...".
    static const char* Title(int mode);

private:
    void RunStep(int id) override;
    void StepRead();
    void StepWrite();
    void StepFactoryDefault();
    void StepReadStandard();
    void StepReadMidRange();
    void StepWriteStandard();
    void StepWriteMidRange();

    bool EnsureConnected();
    // Runs when the operation succeeded: advance by n with the mode's label.
    // Otherwise fails with the text.
    bool Step(int status, const char* failure, int n);
    int Version() const;
    const char* Label() const;

    CCommonVmsm& settings_;
    CCommonUtil* util_;
    int mode_;
};

} // namespace tessaly
