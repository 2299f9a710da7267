/*
 * Runs the handheld settings transfer as a chain of timer-driven steps: Start picks the first step
 * from the mode, RunStep sends each timer identifier to its step method, and each step schedules
 * the next through Next until TimerFinish completes the run. Once connected, the read and write
 * stages branch on the firmware version to the standard or the legacy (mid-range) command
 * sequence. Every printer call goes through Step, which moves the bar on success and, on the first
 * failure, calls Fail with that call's text. No further Next is scheduled after a failure, so the
 * chain stops there. Version gates decide which switches, sentinels and Bluetooth items each
 * firmware gets.
 */
#include "handheld/hand_status_steps.h"

#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/version_gates.h"

namespace tessaly {

namespace {

constexpr const char* kGetStatus = "Get Status";
constexpr const char* kSetStatus = "Set Status";
constexpr const char* kCompleted = "Completed..";

constexpr const char* kPortOpenError = "Port Open Error!!!";
// Indexed by track minus one and shared by both write sequences.
const char* const kSetTrackTexts[] = {"Failed to set Sentinal char of Track1!!!",
                                      "Failed to set Sentinal char of Track2!!!",
                                      "Failed to set Sentinal char of Track3!!!"};
constexpr const char* kSetBluetooth = "Failed to set Bluetooth info!!!";
constexpr const char* kSetEnd = "Failed to write setting end cmd!!!";

// The legacy family's MSR set value that means "no memory switch 7".
constexpr std::uint8_t kMsrSetValueWithoutSwitch7 = 'P';
// The mid-range read ends after the interface switches up to this version.
constexpr int kMidRangeLastWithoutSentinels = kVersionSentinelsFrom - 1; // 21020

// The family lookup, not a range check here, decides which read and write sequence runs; the
// legacy family is what this file calls mid-range.
bool IsMidRange(int version)
{
    return ProtocolFamilyOf(version) == ProtocolFamily::Legacy;
}

} // namespace

// The clock comes from the bound printer object when there is one and otherwise from RealClock;
// util_ may be null here, and Start checks it before any step dereferences it.
HandStatusSteps::HandStatusSteps(CCommonVmsm& settings, int mode, TimerHost& timers, TransferView& view)
    : StepRunner(settings.Util() ? settings.Util()->GetClock() : RealClock::Instance(), timers, view),
      settings_(settings), util_(settings.Util()), mode_(mode)
{
}

HandStatusSteps::~HandStatusSteps() = default;

// Only ModeRead gives the read title; write, factory default and even mode 0 all give the set
// title.
const char* HandStatusSteps::Title(int mode)
{
    return mode == ModeRead ? "Get Status..." : "Set Status...";
}

void HandStatusSteps::Start()
{
    ResetProgress();
    // Mode 0 has nothing to transfer, so the run ends cancelled at once through End rather than
    // through Fail and its error text.
    if (mode_ == ModeNone) {
        End(false);
        return;
    }
    if (!util_) { // no printer bound: nothing to open
        Fail(kPortOpenError);
        return;
    }
    // Every mode besides 1 and 2 that reaches here starts the factory-default step; the first step
    // waits 100 ms, like each later one.
    Next(mode_ == ModeRead ? TimerRead : mode_ == ModeWrite ? TimerWrite : TimerFactoryDefault, kStepDelayMs);
}

// Called for each timer event with its identifier; an identifier not listed is ignored, which
// leaves the chain with no next step.
void HandStatusSteps::RunStep(int id)
{
    switch (id) {
    case TimerRead: StepRead(); break;
    case TimerWrite: StepWrite(); break;
    case TimerFactoryDefault: StepFactoryDefault(); break;
    case TimerReadStandard: StepReadStandard(); break;
    case TimerReadMidRange: StepReadMidRange(); break;
    case TimerWriteStandard: StepWriteStandard(); break;
    case TimerWriteMidRange: StepWriteMidRange(); break;
    case TimerFinish: Finish(kCompleted); break;
    default: break;
    }
}

// Returns the version the printer object holds. On the read path this is the value just fetched by
// CheckPrinter(IdStepVersion); on the write and factory paths it is whatever an earlier
// identification left.
int HandStatusSteps::Version() const
{
    return util_->VersionNumber;
}

const char* HandStatusSteps::Label() const
{
    return mode_ == ModeRead ? kGetStatus : kSetStatus;
}

// Connects only when the link is not already up; Connect must return exactly 1 to count, and any
// other value fails the run with the port-open text.
bool HandStatusSteps::EnsureConnected()
{
    if (util_->link.connected == 0 && util_->link.Connect() != 1) {
        Fail(kPortOpenError);
        return false;
    }
    return true;
}

// StatusOk is the only success. An n of 0 lets a call count as done without moving the bar.
bool HandStatusSteps::Step(int status, const char* failure, int n)
{
    if (status != StatusOk) {
        Fail(failure);
        return false;
    }
    Advance(n, Label());
    return true;
}

// ---- Mode 1: read --------------------------------------------------------

void HandStatusSteps::StepRead()
{
    if (!EnsureConnected())
        return;
    // Connecting is worth 5 before the two identification calls, which add 5 each; if either
    // fails, no next step is scheduled.
    Advance(5, Label());
    if (!Step(util_->CheckPrinter(IdStepModel), "Printer Model name not matched...!!", 5) ||
        !Step(util_->CheckPrinter(IdStepVersion), "Failed to get Printer version..!!", 5))
        return;
    // The version just fetched picks the sequence: a legacy-family version goes to 201 and any
    // other to 101.
    Next(IsMidRange(Version()) ? TimerReadMidRange : TimerReadStandard, kStepDelayMs);
}

void HandStatusSteps::StepReadStandard()
{
    CCommonVmsm& v = settings_;
    const int version = Version();
    if (!Step(util_->CheckPrinter(IdStepFontName), "Failed to get Codepage..!!", 4) ||
        !Step(util_->CheckPrinter(IdStepMsrSetValue), "Failed to get MSR Mode..!!", 4) ||
        !Step(v.ReadSwitch(1), "Failed to read SW1 data!", 4) || !Step(v.ReadSwitch(2), "Failed to read SW2 data!", 4))
        return;
    // Switch 3 is read only from kVersionSwitch3From on; skipping it leaves the bar 4 short, so
    // the read's total depends on the firmware.
    if (version >= kVersionSwitch3From && !Step(v.ReadSwitch(3), "Failed to read SW3 data!", 4))
        return;
    if (!Step(v.ReadSwitch(5), "Failed to read SW5 data!", 4) || !Step(v.ReadSwitch(6), "Failed to read SW6 data!", 4))
        return;
    // A single firmware version, kVersionWithoutSwitch7, lacks switch 7; all others, older and
    // newer, read it.
    if (version != kVersionWithoutSwitch7 && !Step(v.ReadSwitch(7), "Failed to read SW7 data!", 4))
        return;
    // Switch 8 reports the text of switch 6, as printers and users have
    // always seen it.
    if (!Step(v.ReadSwitch(8), "Failed to read SW6 data!", 0))
        return;
    // The tear-off and handheld-switch reads add nothing themselves. The two fixed Advance(4)
    // calls move the bar whether or not the gates skipped them, so every firmware gets 8 for this
    // part.
    if (version >= kVersionTearOffFrom && !Step(v.ReadTearOff(), "Failed to get tear off position!", 0))
        return;
    Advance(4, Label());
    if (version >= kVersionBluetoothFrom && !Step(v.ReadSwitch(kSwitchHandheld), "Failed to read SW51 data!", 0))
        return;
    Advance(4, Label());
    const char* const interfaceTexts[] = {"Failed to read IFSW1 data!", "Failed to read IFSW2 data!",
                                          "Failed to read IFSW3 data!", "Failed to read IFSW4 data!"};
    // Items 1 to 4 are read in order, item i paired with text i-1; the first failure stops both
    // the loop and the run.
    for (int item = 1; item <= 4; ++item)
        if (!Step(v.ReadSerialItem(item), interfaceTexts[item - 1], 4))
            return;
    const char* const trackTexts[] = {"Failed to read track1 Sentinel code!!", "Failed to read track2 Sentinel code!!",
                                      "Failed to read track3 Sentinel code!!"};
    if (version >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!Step(v.ReadSentinels(track), trackTexts[track - 1], 4))
                return;
    if (version >= kVersionBluetoothFrom) {
        // QueryBle adds nothing and shares its failure text with the first Bluetooth query, so a
        // failure of either shows the same connection-mode message.
        if (!Step(v.QueryBle(), "Failed to read Bluetooth connection mode!!", 0) ||
            !Step(v.QueryBluetooth('c'), "Failed to read Bluetooth connection mode!!", 4) ||
            !Step(v.QueryBluetooth('d'), "Failed to read Bluetooth device name!!", 4) ||
            !Step(v.QueryBluetooth('k'), "Failed to read Bluetooth pin code!!", 4) ||
            !Step(v.QueryBluetooth('s'), "Failed to read Bluetooth encryption info..!!", 4))
            return;
    }
    Next(TimerFinish, kStepDelayMs);
}

void HandStatusSteps::StepReadMidRange()
{
    CCommonVmsm& v = settings_;
    // The legacy read repeats the codepage and MSR identification, then uses the legacy switch
    // commands with their own MSW texts.
    if (!Step(util_->CheckPrinter(IdStepFontName), "Failed to get Codepage..!!", 4) ||
        !Step(util_->CheckPrinter(IdStepMsrSetValue), "Failed to get MSR Mode..!!", 4))
        return;
    const int switches[] = {1, 2, 3, 5, 6};
    const char* const switchTexts[] = {"Failed to read MSW1..!!", "Failed to read MSW2..!!", "Failed to read MSW3..!!",
                                       "Failed to read MSW5..!!", "Failed to read MSW6..!!"};
    for (int i = 0; i < 5; ++i)
        if (!Step(v.ReadSwitchLegacy(switches[i]), switchTexts[i], 4))
            return;
    // Here switch 7 depends on the MSR set value, just read by CheckPrinter(IdStepMsrSetValue) in
    // this step, rather than on the version.
    if (util_->MsrSetValue != kMsrSetValueWithoutSwitch7 && !Step(v.ReadSwitchLegacy(7), "Failed to read MSW7..!!", 4))
        return;
    if (!Step(v.ReadSwitchLegacy(8), "Failed to read MSW8..!!", 4))
        return;
    const char* const interfaceTexts[] = {"Failed to read IFSW1..!!", "Failed to read IFSW2..!!",
                                          "Failed to read IFSW3..!!", "Failed to read IFSW4..!!"};
    for (int item = 1; item <= 4; ++item)
        if (!Step(v.ReadSerialItemLegacy(item), interfaceTexts[item - 1], 4))
            return;
    // Greater than kMidRangeLastWithoutSentinels is the same bound as at least
    // kVersionSentinelsFrom: 21020 skips the sentinels and 21021 reads them.
    if (Version() > kMidRangeLastWithoutSentinels) {
        const char* const trackTexts[] = {"Failed to read track1 Sentinel code!!",
                                          "Failed to read track2 Sentinel code!!",
                                          "Failed to read track3 Sentinel code!!"};
        for (int track = 1; track <= 3; ++track)
            if (!Step(v.ReadSentinels(track), trackTexts[track - 1], 4))
                return;
    }
    Next(TimerFinish, kStepDelayMs);
}

// ---- Mode 2: write -------------------------------------------------------

void HandStatusSteps::StepWrite()
{
    // Writing does not identify the printer; the branch below relies on the version the printer
    // object already holds.
    if (!EnsureConnected())
        return;
    Advance(5, Label());
    Next(IsMidRange(Version()) ? TimerWriteMidRange : TimerWriteStandard, kStepDelayMs);
}

void HandStatusSteps::StepWriteStandard()
{
    CCommonVmsm& v = settings_;
    const int version = Version();
    // BeginSetting opens the setting mode that EndSetting closes at the end; any failure in
    // between returns before EndSetting is sent.
    if (!Step(v.BeginSetting(), "Failed to set Init command..!!", 4) ||
        !Step(v.WriteSwitch(1), "Failed to set MSW1..!!", 4) || !Step(v.WriteSwitch(2), "Failed to set MSW2..!!", 4))
        return;
    if (version >= kVersionSwitch3From && !Step(v.WriteSwitch(3), "Failed to set MSW3..!!", 4))
        return;
    if (!Step(v.WriteSwitch(5), "Failed to set MSW5..!!", 4) || !Step(v.WriteSwitch(6), "Failed to set MSW6..!!", 4))
        return;
    if (version != kVersionWithoutSwitch7 && !Step(v.WriteSwitch(7), "Failed to set MSW7..!!", 4))
        return;
    if (!Step(v.WriteSwitch(8), "Failed to set MSW8..!!", 4) ||
        !Step(v.WriteSerialItem(1), "Failed to set IFSW1 data!!!", 4))
        return;
    // The handheld switch goes out between interface items 1 and 2, followed by a fixed Advance(4)
    // whether or not the version gate skipped it.
    if (version >= kVersionBluetoothFrom && !Step(v.WriteSwitch(kSwitchHandheld), "Failed to set SW51 data!!!", 0))
        return;
    Advance(4, Label());
    // Interface switch 4 reports the text of interface switch 1, as printers
    // and users have always seen it.
    if (!Step(v.WriteSerialItem(2), "Failed to set IFSW2 data!!!", 4) ||
        !Step(v.WriteSerialItem(3), "Failed to set IFSW3 data!!!", 4) ||
        !Step(v.WriteSerialItem(4), "Failed to set IFSW1 data!!!", 4))
        return;
    // The tear-off position edited on page 2 goes out inside the setting
    // mode, after the interface switches.
    if (version >= kVersionTearOffFrom && !Step(v.WriteTearOff(), "Failed to set tear off position!!!", 4))
        return;
    if (version >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!Step(v.WriteSentinels(track), kSetTrackTexts[track - 1], 4))
                return;
    if (version >= kVersionBluetoothFrom) {
        // From kVersionBluetoothFrom on, the RF interface switch is written, and the bar then
        // moves 20 paced by the 200 ms Bluetooth pause.
        if (!Step(v.WriteBleSwitch(), "Failed to set RFInterface info!!!", 0))
            return;
        Advance(20, Label(), kBluetoothAdvancePauseMs);
    }
    // WriteBluetooth is sent only while SkipBtSetting is 0, and on any version, unlike the RF
    // switch above.
    if (v.SkipBtSetting == 0) {
        if (!Step(v.WriteBluetooth(), kSetBluetooth, 0))
            return;
        Advance(20, Label(), kBluetoothAdvancePauseMs);
    }
    if (!Step(v.EndSetting(), kSetEnd, 4))
        return;
    // The finish waits 1000 ms rather than the 100 ms used between steps.
    Next(TimerFinish, kWriteFinishDelayMs);
}

void HandStatusSteps::StepWriteMidRange()
{
    CCommonVmsm& v = settings_;
    // Each legacy write counts 7 instead of 4. The legacy sequence has no switch-3 gate, no
    // tear-off and no RF switch; the serial settings go out in one WriteSerialLegacy call.
    if (!Step(v.BeginSettingLegacy(), "Failed to set Init Cmd..!!", 7))
        return;
    const int switches[] = {1, 2, 3, 5, 6};
    const char* const switchTexts[] = {"Failed to set MSW1..!!", "Failed to set MSW2..!!", "Failed to set MSW3..!!",
                                       "Failed to set MSW5..!!", "Failed to set MSW6..!!"};
    for (int i = 0; i < 5; ++i)
        if (!Step(v.WriteSwitchLegacy(switches[i]), switchTexts[i], 7))
            return;
    // As in the legacy read, the MSR set value decides switch 7; this path uses the value the
    // printer object already holds, since it does not read it again.
    if (util_->MsrSetValue != kMsrSetValueWithoutSwitch7 && !Step(v.WriteSwitchLegacy(7), "Failed to set MSW7..!!", 7))
        return;
    if (!Step(v.WriteSwitchLegacy(8), "Failed to set MSW8..!!", 7) ||
        !Step(v.WriteSerialLegacy(), "Failed to set serial info..!!", 7))
        return;
    // This is the same bound as the legacy read's greater-than test on
    // kMidRangeLastWithoutSentinels.
    if (Version() >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!Step(v.WriteSentinels(track), kSetTrackTexts[track - 1], 7))
                return;
    if (v.SkipBtSetting == 0) {
        if (!Step(v.WriteBluetooth(), kSetBluetooth, 0))
            return;
        Advance(20, Label(), kBluetoothAdvancePauseMs);
    }
    if (!Step(v.EndSettingLegacy(), kSetEnd, 7))
        return;
    Next(TimerFinish, kWriteFinishDelayMs);
}

// ---- Mode 3: factory default ----------------------------------------------

void HandStatusSteps::StepFactoryDefault()
{
    if (!EnsureConnected())
        return;
    Advance(5, Label());
    // The whole factory reset is one call that adds nothing itself; the Advance(99) after it,
    // paced by kFactoryAdvancePauseMs, supplies nearly all the bar's movement on this path.
    if (!Step(settings_.FactoryDefault(), "Failed to set factory default!", 0))
        return;
    Advance(99, Label(), kFactoryAdvancePauseMs);
    Next(TimerFinish, kStepDelayMs);
}

} // namespace tessaly
