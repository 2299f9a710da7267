/*
 * Drives one settings transfer as a chain of timer steps. Start picks the first step by mode,
 * RunStep dispatches each timer id, and each step either schedules the next with Next or stops the
 * run with Fail. Read and write each connect, then branch on the printer's protocol family into a
 * standard or legacy sequence that sends one item after another and advances the progress. All
 * three modes end in StepFinish. A failed item records its status and a failure text id, which
 * MessageId reports afterwards.
 */
#include "settings_ui/vmsm_transfer_steps.h"

#include "protocol/common_util.h"
#include "protocol/common_vmsm.h"
#include "protocol/version_gates.h"
#include "support/string_table.h"


namespace tessaly {

namespace {

// Labels of the status line.
constexpr int kGetStatus = 195;   // "Get status"
constexpr int kSetStatus = 196;   // "Set status"
constexpr int kCompleted = 233;   // "Completed."

// Failure texts.
constexpr int kPortOpenError = 181;
constexpr int kModelNotMatched = 183;
constexpr int kNoVersion = 185;
constexpr int kFactoryDefaultFailed = 197;
constexpr int kNoCodePage = 198;
constexpr int kNoMsrMode = 199;
constexpr int kReadSw1 = 200, kReadSw2 = 201, kReadSw3 = 202, kReadSw5 = 203, kReadSw6 = 204, kReadSw7 = 205;
constexpr int kIfsw1 = 207; // 207-210: interface switches 1-4
constexpr int kReadTrack1 = 211; // 211-213: sentinels of tracks 1-3
constexpr int kSetTrack1 = 214;  // 214-216
constexpr int kSetTrack3 = 216;
constexpr int kBtConnMode = 217, kBtDeviceName = 218, kBtPinCode = 219, kBtEncryption = 220;
constexpr int kMsw1 = 221, kMsw2 = 222, kMsw3 = 223, kMsw5 = 224, kMsw6 = 225, kMsw7 = 226, kMsw8 = 227;
constexpr int kInitialCommand = 228;
constexpr int kBluetoothInfo = 229;
constexpr int kSettingEnd = 231;
constexpr int kSerialInfo = 232;
constexpr int kTearOff = 246;

// The legacy family's MSR set value that means "no memory switch 7".
constexpr std::uint8_t kMsrSetValueWithoutSwitch7 = 0x50; // 'P'
// The legacy family read ends after the serial items below this version.
constexpr int kLegacyLastWithoutSentinels = kVersionSentinelsFrom - 1; // 21020

bool IsLegacy(int version)
{
    return ProtocolFamilyOf(version) == ProtocolFamily::Legacy;
}

} // namespace

// The clock comes from the bound printer when there is one, so the run's timing follows that
// printer's clock; with no printer the real clock is used.
VmsmTransferSteps::VmsmTransferSteps(CCommonVmsm& settings, int mode, TimerHost& timers, TransferView& view,
                                     TextLookup text)
    : StepRunner(settings.Util() ? settings.Util()->GetClock() : RealClock::Instance(), timers, view),
      settings_(settings), util_(settings.Util()), mode_(mode), text_(std::move(text))
{
    // Without a lookup, the runner reads texts from the string table.
    if (!text_)
        text_ = [](int id) { return std::string(LoadStringText(id)); };
}

VmsmTransferSteps::~VmsmTransferSteps() = default;

void VmsmTransferSteps::Start()
{
    ResetProgress();
    // ModeNone ends the run at once with false and no failure text.
    if (mode_ == ModeNone) {
        End(false);
        return;
    }
    if (!util_) { // no printer bound: nothing to open
        Fail(kPortOpenError);
        return;
    }
    // Any mode other than read or write starts the factory default; for example, mode 3 runs
    // StepFactoryDefault.
    const int first = mode_ == ModeRead ? TimerRead : mode_ == ModeWrite ? TimerWrite : TimerFactoryDefault;
    Next(first);
}

void VmsmTransferSteps::RunStep(int id)
{
    switch (id) {
    case TimerRead:
        StepRead();
        break;
    case TimerWrite:
        StepWrite();
        break;
    case TimerFactoryDefault:
        StepFactoryDefault();
        break;
    case TimerReadStandard:
        StepReadStandard();
        break;
    case TimerReadLegacy:
        StepReadLegacy();
        break;
    case TimerWriteStandard:
        StepWriteStandard();
        break;
    case TimerWriteLegacy:
        StepWriteLegacy();
        break;
    case TimerFinish:
        StepFinish();
        break;
    // An unknown timer id does nothing.
    default:
        break;
    }
}

int VmsmTransferSteps::Version() const
{
    // util_ is non-null here because Start fails before scheduling any step when no printer is
    // bound.
    return util_->VersionNumber;
}

bool VmsmTransferSteps::EnsureConnected()
{
    // Connects only when the link is not already open; any Connect result other than 1 fails the
    // run.
    if (util_->link.connected == 0 && util_->link.Connect() != 1) {
        Fail(kPortOpenError);
        return false;
    }
    return true;
}

bool VmsmTransferSteps::Succeeded(int status, int failureId)
{
    if (status == StatusOk)
        return true;
    // The raw status is kept before the run fails.
    failedStatus_ = status;
    Fail(failureId);
    return false;
}

void VmsmTransferSteps::Advance(int n, int labelId, int pauseMs)
{
    StepRunner::Advance(n, text_(labelId), pauseMs);
}

void VmsmTransferSteps::Fail(int textId)
{
    // The id is stored so MessageId can report which item failed.
    messageId_ = textId;
    StepRunner::Fail(text_(textId));
}

// ---- Mode 1: read --------------------------------------------------------

void VmsmTransferSteps::StepRead()
{
    if (!EnsureConnected())
        return;
    Advance(5, kGetStatus);
    // The branch below uses the version after both checks have run.
    if (!Succeeded(util_->CheckPrinter(IdStepModel), kModelNotMatched))
        return;
    Advance(5, kGetStatus);
    if (!Succeeded(util_->CheckPrinter(IdStepVersion), kNoVersion))
        return;
    Advance(5, kGetStatus);
    // The protocol family of the version picks the legacy or the standard read sequence.
    Next(IsLegacy(Version()) ? TimerReadLegacy : TimerReadStandard);
}

void VmsmTransferSteps::StepReadStandard()
{
    CCommonVmsm& v = settings_;
    const int version = Version();
    // step stops the sequence at the first failed item and otherwise advances by the given amount.
    const auto step = [this](int status, int failureId, int advance) {
        if (!Succeeded(status, failureId))
            return false;
        Advance(advance, kGetStatus);
        return true;
    };

    Advance(4, kGetStatus);
    // Waits kStandardReadSettleMs on the printer's clock before the first switch read.
    GetClock().SleepMs(kStandardReadSettleMs);

    if (!step(v.ReadSwitch(1), kReadSw1, 4) || !step(v.ReadSwitch(2), kReadSw2, 4))
        return;
    // Switch 3 is read only from kVersionSwitch3From up.
    if (version >= kVersionSwitch3From && !step(v.ReadSwitch(3), kReadSw3, 4))
        return;
    if (!step(v.ReadSwitch(5), kReadSw5, 4) || !step(v.ReadSwitch(6), kReadSw6, 4))
        return;
    // This is an equality test: only that one version skips switch 7.
    if (version != kVersionWithoutSwitch7 && !step(v.ReadSwitch(7), kReadSw7, 4))
        return;
    // Switches 8 and 116 report the text of switch 6, as printers and users
    // have always seen it.
    if (!step(v.ReadSwitch(8), kReadSw6, 0) || !step(v.ReadSwitch(kSwitchBle), kReadSw6, 0))
        return;
    if (version >= kVersionTearOffFrom && !step(v.ReadTearOff(), kTearOff, 0))
        return;
    // Switches 8 and kSwitchBle and the tear-off each advance 0; this adds their share in one go.
    Advance(4 * 3, kGetStatus);

    // The failure text follows the item: item 3 fails with kIfsw1 + 2, that is 209.
    for (int item = 1; item <= 4; ++item)
        if (!step(v.ReadSerialItem(item), kIfsw1 + item - 1, 4))
            return;
    // Track 2, for example, fails with kReadTrack1 + 1, that is 212.
    if (version >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!step(v.ReadSentinels(track), kReadTrack1 + track - 1, 4))
                return;
    // The four Bluetooth queries run in the order of their failure texts: connection mode, device
    // name, PIN code, encryption.
    if (version >= kVersionBluetoothFrom) {
        // A failed BLE capability query reports string 216, the text users
        // of this runner have always seen for it.
        if (!step(v.QueryBle(), kSetTrack3, 4) || !step(v.QueryBluetooth('c'), kBtConnMode, 4) ||
            !step(v.QueryBluetooth('d'), kBtDeviceName, 4) || !step(v.QueryBluetooth('k'), kBtPinCode, 4) ||
            !step(v.QueryBluetooth('s'), kBtEncryption, 4))
            return;
    }
    Advance(4, kGetStatus);
    Next(TimerFinish);
}

void VmsmTransferSteps::StepReadLegacy()
{
    CCommonVmsm& v = settings_;
    const auto step = [this](int status, int failureId) {
        if (!Succeeded(status, failureId))
            return false;
        Advance(4, kGetStatus);
        return true;
    };

    // Both checks run before the switches; the switch 7 test below reads util_->MsrSetValue.
    if (!step(util_->CheckPrinter(IdStepFontName), kNoCodePage) ||
        !step(util_->CheckPrinter(IdStepMsrSetValue), kNoMsrMode))
        return;
    // switches and switchTexts are parallel: index i = 3 pairs switch 5 with kMsw5.
    const int switches[] = {1, 2, 3, 5, 6};
    const int switchTexts[] = {kMsw1, kMsw2, kMsw3, kMsw5, kMsw6};
    for (int i = 0; i < 5; ++i)
        if (!step(v.ReadSwitchLegacy(switches[i]), switchTexts[i]))
            return;
    if (util_->MsrSetValue != kMsrSetValueWithoutSwitch7 && !step(v.ReadSwitchLegacy(7), kMsw7))
        return;
    // Unlike the standard read, switch 8 fails with its own text, kMsw8.
    if (!step(v.ReadSwitchLegacy(8), kMsw8))
        return;
    for (int item = 1; item <= 4; ++item)
        if (!step(v.ReadSerialItemLegacy(item), kIfsw1 + item - 1))
            return;
    // Firmware at or below kLegacyLastWithoutSentinels finishes without sentinels and without the
    // final advance.
    if (Version() <= kLegacyLastWithoutSentinels) {
        Next(TimerFinish);
        return;
    }
    for (int track = 1; track <= 3; ++track)
        if (!step(v.ReadSentinels(track), kReadTrack1 + track - 1))
            return;
    Advance(4, kGetStatus);
    Next(TimerFinish);
}

// ---- Mode 2: write -------------------------------------------------------

void VmsmTransferSteps::StepWrite()
{
    if (!EnsureConnected())
        return;
    Advance(5, kSetStatus);
    // The write branches on the same family test as the read.
    Next(IsLegacy(Version()) ? TimerWriteLegacy : TimerWriteStandard);
}

void VmsmTransferSteps::StepWriteStandard()
{
    CCommonVmsm& v = settings_;
    const int version = Version();
    const auto step = [this](int status, int failureId, int advance) {
        if (!Succeeded(status, failureId))
            return false;
        Advance(advance, kSetStatus);
        return true;
    };

    // BeginSetting opens the exchange and EndSetting below closes it; every switch, serial item,
    // tear-off and sentinel goes in between.
    if (!step(v.BeginSetting(), kInitialCommand, 4) || !step(v.WriteSwitch(1), kMsw1, 4) ||
        !step(v.WriteSwitch(2), kMsw2, 4))
        return;
    if (version >= kVersionSwitch3From && !step(v.WriteSwitch(3), kMsw3, 4))
        return;
    if (!step(v.WriteSwitch(5), kMsw5, 4) || !step(v.WriteSwitch(6), kMsw6, 4))
        return;
    if (version != kVersionWithoutSwitch7 && !step(v.WriteSwitch(7), kMsw7, 4))
        return;
    if (!step(v.WriteSwitch(8), kMsw8, 0))
        return;
    // The BLE switch goes out only when Bluetooth setting is enabled, and its failure reads as
    // switch 8.
    if (v.SkipBtSetting == 0 && !step(v.WriteSwitch(kSwitchBle), kMsw8, 0))
        return;
    Advance(4 * 3, kSetStatus);

    // Item 4 advances 0, so items 1 to 4 add 4, 4, 4 and 0.
    for (int item = 1; item <= 4; ++item)
        if (!step(v.WriteSerialItem(item), kIfsw1 + item - 1, item < 4 ? 4 : 0))
            return;
    if (version >= kVersionTearOffFrom && !step(v.WriteTearOff(), kTearOff, 0))
        return;
    Advance(4, kSetStatus);
    if (version >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!step(v.WriteSentinels(track), kSetTrack1 + track - 1, 4))
                return;
    // Only Bluetooth firmware gets this extra step of progress.
    if (version >= kVersionBluetoothFrom)
        Advance(4, kSetStatus);
    if (!step(v.EndSetting(), kSettingEnd, 4))
        return;

    // The finish is already due when the Bluetooth items go out; it runs
    // once this event has returned.
    Next(TimerFinish, kWriteFinishDelayMs);
    // Runs only when Bluetooth setting is enabled; a success adds 20 with
    // kBluetoothAdvancePauseMs.
    if (v.SkipBtSetting == 0 && Succeeded(v.WriteBluetooth(), kBluetoothInfo))
        Advance(20, kSetStatus, kBluetoothAdvancePauseMs);
}

void VmsmTransferSteps::StepWriteLegacy()
{
    CCommonVmsm& v = settings_;
    const auto step = [this](int status, int failureId) {
        if (!Succeeded(status, failureId))
            return false;
        Advance(7, kSetStatus);
        return true;
    };

    // BeginSettingLegacy starts the exchange; each item here advances 7.
    if (!step(v.BeginSettingLegacy(), kInitialCommand))
        return;
    const int switches[] = {1, 2, 3, 5, 6};
    const int switchTexts[] = {kMsw1, kMsw2, kMsw3, kMsw5, kMsw6};
    for (int i = 0; i < 5; ++i)
        if (!step(v.WriteSwitchLegacy(switches[i]), switchTexts[i]))
            return;
    if (util_->MsrSetValue != kMsrSetValueWithoutSwitch7 && !step(v.WriteSwitchLegacy(7), kMsw7))
        return;
    // All four serial items go in one WriteSerialLegacy, and the setting is ended before the
    // sentinels are sent.
    if (!step(v.WriteSwitchLegacy(8), kMsw8) || !step(v.WriteSerialLegacy(), kSerialInfo) ||
        !step(v.EndSettingLegacy(), kSettingEnd))
        return;
    if (Version() >= kVersionSentinelsFrom)
        for (int track = 1; track <= 3; ++track)
            if (!step(v.WriteSentinels(track), kSetTrack1 + track - 1))
                return;
    // Unlike the standard write, the Bluetooth write comes before the finish is scheduled, so its
    // failure stops the run without Next.
    if (v.SkipBtSetting == 0) {
        if (!Succeeded(v.WriteBluetooth(), kBluetoothInfo))
            return;
        Advance(20, kSetStatus, kBluetoothAdvancePauseMs);
    }
    Next(TimerFinish, kWriteFinishDelayMs);
}

// ---- Mode 3: factory default ----------------------------------------------

void VmsmTransferSteps::StepFactoryDefault()
{
    if (!EnsureConnected())
        return;
    Advance(5, kSetStatus);
    // Factory default is one command; on success the progress jumps by 99 with
    // kFactoryAdvancePauseMs before the finish.
    if (!Succeeded(settings_.FactoryDefault(), kFactoryDefaultFailed))
        return;
    Advance(99, kSetStatus, kFactoryAdvancePauseMs);
    Next(TimerFinish);
}

// ---- Finish ---------------------------------------------------------------

void VmsmTransferSteps::StepFinish()
{
    // "Completed....: 100 %"
    Finish(text_(kCompleted) + "...");
}

} // namespace tessaly
