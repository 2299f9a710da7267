#pragma once

#include "support/ui/step_runner.h"

#include <functional>
#include <string>

namespace tessaly {

class CCommonVmsm;
class CCommonUtil;

// The settings transfer as a sequence of large steps, one per window-timer
// event, keyed by the timer identifier. Each event stops its timer, runs one
// whole step (the printer exchanges of that step block until they end),
// moves the progress and either starts the next timer or ends the sequence.
//
//   mode 1 read:   1000 connect + identify -> 101 standard | 201 legacy -> 9999
//   mode 2 write:  2000 connect            -> 102 standard | 202 legacy -> 9999
//   mode 3 factory default: 3000 connect + factory block -> 9999
//
// A failing operation sets the message to its text and ends the sequence
// cancelled; nothing is retried here. Cancel from the user ends it between
// steps (Stop), with the message unchanged.
class VmsmTransferSteps final : public StepRunner {
public:
    enum Mode : int { ModeNone = 0, ModeRead = 1, ModeWrite = 2, ModeFactoryDefault = 3 };
    enum TimerId : int {
        TimerRead = 1000,
        TimerWrite = 2000,
        TimerFactoryDefault = 3000,
        TimerReadStandard = 101,
        TimerWriteStandard = 102,
        TimerReadLegacy = 201,
        TimerWriteLegacy = 202,
        TimerFinish = 9999,
    };

    // The first timer, and the pause before each next step.
    static constexpr int kStepDelayMs = 100;
    // Pause before the finish after a write: lets the printer take the
    // settings before the bar completes.
    static constexpr int kWriteFinishDelayMs = 1000;
    // Pause of the slow steps after the factory default and after the
    // Bluetooth write.
    static constexpr int kFactoryAdvancePauseMs = 50;
    static constexpr int kBluetoothAdvancePauseMs = 200;
    // The printer needs this long before the first switch read of a
    // standard-family read.
    static constexpr int kStandardReadSettleMs = 500;

    // Text of a numbered string as the user reads it (UTF-8).
    using TextLookup = std::function<std::string(int id)>;

    VmsmTransferSteps(CCommonVmsm& settings, int mode, TimerHost& timers, TransferView& view,
                      TextLookup text = {});
    ~VmsmTransferSteps() override;

    // Initialisation: ends cancelled at once for mode 0, otherwise starts
    // the first timer.
    void Start() override;

    // The string number of the failure text; 0 when none.
    int MessageId() const { return messageId_; }
    // The status code of the printer operation that failed (StatusOk when
    // none did): tells a printer that did not answer from one that
    // answered wrongly.
    int FailedStatus() const { return failedStatus_; }

private:
    void RunStep(int id) override;
    void StepRead();
    void StepWrite();
    void StepFactoryDefault();
    void StepReadStandard();
    void StepReadLegacy();
    void StepWriteStandard();
    void StepWriteLegacy();
    void StepFinish();

    bool EnsureConnected();
    // True when status is success; otherwise fails with the text failureId.
    bool Succeeded(int status, int failureId);
    void Next(int id, int delayMs = kStepDelayMs) { StepRunner::Next(id, delayMs); }
    void Advance(int n, int labelId, int pauseMs = kAdvancePauseMs);
    void Fail(int textId);
    int Version() const;

    CCommonVmsm& settings_;
    CCommonUtil* util_;
    int mode_;
    TextLookup text_;
    int messageId_ = 0;
    int failedStatus_ = 0;
};

} // namespace tessaly
