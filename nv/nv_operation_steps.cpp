/*
 * Runs one NV operation as a chain of timer events: Start arms timer 1, OnTimer stops the fired
 * timer and calls its step, and each step calls the NV object, advances the bar with blocking
 * pauses and arms the next timer, until End stops every timer and tells the view. A failing step
 * sets the message through Fail before ending. A download sends its items piece by piece, carrying
 * cursor_, pieceOffset_ and itemBaseProgress_ from StepNextItem into SendPiece, which is also
 * where a waiting cancel is honoured.
 */
#include "nv/nv_operation_steps.h"

#include "nv/common_nv.h"
#include "protocol/common_util.h"
#include "support/string_table.h"

#include <QCoreApplication>

#include <algorithm>

namespace tessaly {

namespace {

// Indices into the string table, looked up by LoadStringText and translated in the "StringTable"
// context.
constexpr int kPortOpenErrorString = 181;
constexpr int kModelNotMatchedString = 183;
// StepFinish fills the bar up to this; a bar already past it is left there.
constexpr int kProgressMax = 100;

// Progress of the start step: after connecting, and twice around the
// manufacturer check.
constexpr int kConnectProgress = 5;
constexpr int kCheckProgress = 5;
// Progress of each operation step before its printer call.
constexpr int kOperationProgress = 5;
constexpr int kReadProgress = 20;
constexpr int kDeleteProgress = 20;
constexpr int kFinishDownloadProgress = 5;
// On the desktop, print all from a fresh connection reaches 5 + 5 + 5 + 5 + 80 = 100, so the
// finish step adds nothing; with the link open and the printer checked it reaches 85 and the
// finish adds 15.
constexpr int kPrintAllProgress = 80;
constexpr int kPrintOneProgress = 99;

std::string Translated(const char* text)
{
    return QCoreApplication::translate("CNvProDlg", text).toStdString();
}

} // namespace

std::string NvRunTextOf(NvRunText text)
{
    switch (text) {
    case NvRunText::Stopped:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Download process is stoped..."));
    case NvRunText::PortOpenError:
        return QCoreApplication::translate("StringTable", LoadStringText(kPortOpenErrorString)).toStdString();
    case NvRunText::ModelNotMatched:
        return QCoreApplication::translate("StringTable", LoadStringText(kModelNotMatchedString)).toStdString();
    case NvRunText::ReadAddressFailed:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Failed to read NV image address!"));
    case NvRunText::NotSupported:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", " Not supported operation!"));
    case NvRunText::WriteFailed:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", " Failed to write data!\r\nPlease check your printer."));
    case NvRunText::Progressing:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Progressing..."));
    case NvRunText::DeleteSelected:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Delete selected NV image..."));
    case NvRunText::DeleteAll:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Delete all NV image..."));
    case NvRunText::Downloading:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", " Downloading..."));
    case NvRunText::FinishDownload:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Finish download..."));
    case NvRunText::PrintAll:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Print all NV image..."));
    case NvRunText::PrintSelected:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Print selected NV image..."));
    case NvRunText::WaitingForDownload:
        return Translated(QT_TRANSLATE_NOOP("CNvProDlg", "Stopping once the printer has the whole download..."));
    case NvRunText::DownloadWriteFailed:
        // Shares the general write failure text.
        return NvRunTextOf(NvRunText::WriteFailed);
    case NvRunText::OpeningPort:
    case NvRunText::CheckingPrinter:
    case NvRunText::VersionFailed:
    case NvRunText::ReadingAddresses:
    case NvRunText::DownloadStart:
    case NvRunText::FamilyChanged:
        return {}; // the desktop's steps neither show nor leave these
    }
    // Reached only for a value outside the enumerators.
    return {};
}

NvOperationSteps::NvOperationSteps(CCommonNv& nv, int operation, TimerHost& timers, NvRunView& view,
                                   TextLookup text)
    : nv_(nv), util_(nv.printer), operation_(operation), timers_(timers), view_(view), text_(std::move(text))
{
    // Without a lookup the built-in texts are used.
    if (!text_)
        text_ = NvRunTextOf;
    // The message starts as the stopped text, which is what a run cancelled before any failure
    // reports.
    message_ = text_(NvRunText::Stopped);
    timers_.SetClient(this);
}

NvOperationSteps::~NvOperationSteps()
{
    // Timers are stopped before this object leaves the host, so none can fire into it.
    Stop();
    timers_.SetClient(nullptr);
}

void NvOperationSteps::Start()
{
    progress_ = 0;
    message_ = text_(NvRunText::Stopped);
    // Only 1000 to 1005 are operations; the value also becomes the timer started after the start
    // step.
    if (operation_ < NvReadKeyCodes || operation_ > NvPrintOne) {
        End(false); // nothing this runner knows how to do
        return;
    }
    Next(TimerStart);
}

void NvOperationSteps::Stop()
{
    // Every timer id this class starts, whichever is pending.
    for (const int id : {int(TimerStart), int(NvReadKeyCodes), int(NvDeleteOne), int(NvDeleteAll), int(NvDownload),
                         int(NvPrintAll), int(NvPrintOne), int(TimerNextItem), int(TimerNextPiece),
                         int(TimerFinish)})
        timers_.Stop(id);
    ended_ = true;
}

bool NvOperationSteps::InCommand() const
{
    // The numbered command is open from BeginNumberedDownload until the last item completes; a
    // nonzero offset means a key-code item still has pieces left.
    return numberedCommandOpen_ || pieceOffset_ != 0;
}

bool NvOperationSteps::RequestCancel()
{
    if (ended_)
        return true;
    if (!InCommand()) {
        Stop();
        return true;
    }
    // Only the first request changes the status; the caller keeps its window open and waits for
    // EndRun.
    if (!cancelPending_) {
        cancelPending_ = true;
        Status(text_(NvRunText::WaitingForDownload));
    }
    return false;
}

void NvOperationSteps::OnTimer(int id)
{
    // Stopped first, so the step runs once per start even if the host's timer repeats.
    timers_.Stop(id);
    if (ended_)
        return;
    switch (id) {
    case TimerStart:
        StepStart();
        break;
    case NvReadKeyCodes:
        StepReadKeyCodes();
        break;
    case NvDeleteOne:
        StepDeleteOne();
        break;
    case NvDeleteAll:
        StepDeleteAll();
        break;
    case NvDownload:
        StepDownload();
        break;
    case TimerNextItem:
        StepNextItem();
        break;
    case TimerNextPiece:
        StepNextPiece();
        break;
    case NvPrintAll:
        StepPrintAll();
        break;
    case NvPrintOne:
        StepPrintOne();
        break;
    case TimerFinish:
        StepFinish();
        break;
    default:
        break;
    }
}

bool NvOperationSteps::Numbered() const
{
    // Read from the printer object on every call: VersionNumber 21000 selects the numbered family,
    // 101000 the key-code one.
    return UsesNumberedNvCommands(util_->VersionNumber);
}

bool NvOperationSteps::Handheld() const
{
    return nv_.Edition() == NvEdition::Handheld;
}

void NvOperationSteps::Step(int n, int pauseMs)
{
    // Blocks for n x pauseMs in all; n of zero or less moves nothing, which SendPiece relies on.
    for (int i = 0; i < n; ++i) {
        ++progress_;
        view_.ShowProgress(progress_);
        util_->GetClock().SleepMs(static_cast<std::uint32_t>(pauseMs));
    }
}

void NvOperationSteps::StepWithText(int n, NvRunText text, int pauseMs)
{
    Status(text_(text));
    Step(n, pauseMs);
}

void NvOperationSteps::StepCaptionedOnHandheld(int n, NvRunText text, int pauseMs)
{
    if (Handheld())
        Status(text_(text));
    Step(n, pauseMs);
}

void NvOperationSteps::Status(const std::string& text)
{
    // While a cancel waits, the status line keeps saying so.
    view_.ShowStatus(cancelPending_ ? text_(NvRunText::WaitingForDownload) : text);
}

bool NvOperationSteps::Succeeded(int status, NvRunText failure)
{
    // On failure the run has already ended, so the caller must return at once.
    if (status == StatusOk)
        return true;
    Fail(failure);
    return false;
}

void NvOperationSteps::Next(int id, int delayMs)
{
    timers_.Start(id, delayMs);
}

void NvOperationSteps::Fail(NvRunText text)
{
    message_ = text_(text);
    End(false);
}

void NvOperationSteps::End(bool ok)
{
    // Timers stop before the view hears of the end, so no step runs after EndRun.
    Stop();
    view_.EndRun(ok);
}

// ---- Start ----------------------------------------------------------------

void NvOperationSteps::StepStart()
{
    if (util_ == nullptr) { // no printer bound: nothing to open
        Fail(NvRunText::PortOpenError);
        return;
    }
    // Connects only when the link is down, and only then adds the connect progress.
    if (util_->link.connected == 0) {
        if (util_->link.Connect() != 1) {
            Fail(NvRunText::PortOpenError);
            return;
        }
        StepCaptionedOnHandheld(kConnectProgress, NvRunText::OpeningPort);
    }
    // Checked only while printerChecked is 0; NvManagerTool::Run sets it to 0 before each run, so
    // later runners of that run skip the check.
    if (nv_.printerChecked == 0) {
        if (Handheld()) {
            // The handheld identifies the printer by its model and reads its
            // firmware version, which decides the command family.
            if (util_->CheckPrinter(IdStepModel) != StatusOk) {
                Fail(NvRunText::ModelNotMatched);
                return;
            }
            StepWithText(kCheckProgress, NvRunText::CheckingPrinter, kAdvancePauseMs);
            if (util_->CheckPrinter(IdStepVersion) != StatusOk) {
                Fail(NvRunText::VersionFailed);
                return;
            }
            StepWithText(kCheckProgress, NvRunText::CheckingPrinter, kAdvancePauseMs);
        } else {
            // The desktop advances the bar before and after the manufacturer check.
            Step(kCheckProgress);
            if (util_->CheckPrinter(IdStepManufacturer) != StatusOk) {
                Fail(NvRunText::ModelNotMatched);
                return;
            }
            Step(kCheckProgress);
        }
        nv_.printerChecked = 1;
    }
    // The operation number doubles as the id of its step's timer.
    Next(operation_);
}

// ---- Operations -------------------------------------------------------------

void NvOperationSteps::StepReadKeyCodes()
{
    const int status = Numbered() ? nv_.ReadStoredCount() : nv_.ReadKeyCodeList();
    // A printer with nothing stored still counts as a successful read.
    if (status != StatusOk && status != StatusNothingStored) {
        Fail(NvRunText::ReadAddressFailed);
        return;
    }
    StepCaptionedOnHandheld(kReadProgress, NvRunText::ReadingAddresses);
    Next(TimerFinish);
}

void NvOperationSteps::StepDeleteOne()
{
    StepCaptionedOnHandheld(kOperationProgress, NvRunText::DeleteSelected);
    // The numbered family has no single delete; the run ends with NotSupported after the bar has
    // moved 5.
    if (Numbered()) {
        Fail(NvRunText::NotSupported);
        return;
    }
    if (!Succeeded(nv_.DeleteKeyCode(keyCode), NvRunText::WriteFailed))
        return;
    StepWithText(kDeleteProgress, NvRunText::DeleteSelected, kDeleteOnePauseMs);
    // The list is read again so keyCodes matches the printer.
    Next(NvReadKeyCodes);
}

void NvOperationSteps::StepDeleteAll()
{
    StepCaptionedOnHandheld(kOperationProgress, NvRunText::DeleteAll);
    if (Numbered()) {
        if (!Succeeded(nv_.DeleteAllNumbered(), NvRunText::WriteFailed))
            return;
        // The numbered printer cannot be listed, so the local list is emptied here.
        nv_.keyCodes.clear();
    } else if (!Succeeded(nv_.DeleteAllImages(), NvRunText::WriteFailed)) {
        return;
    }
    StepWithText(kDeleteProgress, NvRunText::DeleteAll, kDeleteAllPauseMs);
    Next(NvReadKeyCodes);
}

void NvOperationSteps::StepDownload()
{
    // Compared with the family of the printer found now; on a mismatch nothing is sent.
    if (itemsNumbered && *itemsNumbered != Numbered()) {
        Fail(NvRunText::FamilyChanged);
        return;
    }
    StepCaptionedOnHandheld(kOperationProgress, NvRunText::DownloadStart);
    // Summed in 64 bits and clamped to 0xFFFFFFFF, since the numbered announcement and the share
    // arithmetic take 32 bits.
    std::uint64_t total = 0;
    for (const NvDownloadItem* item : downloadList)
        total += item->Length();
    total_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(total, 0xFFFFFFFFu));
    cursor_ = 0;
    pieceOffset_ = 0;
    // Only the numbered family announces the download; the key-code family sends each item as its
    // own command.
    if (Numbered()) {
        interval_ = kNumberedItemIntervalMs;
        if (!Succeeded(nv_.BeginNumberedDownload(static_cast<std::uint32_t>(downloadList.size()), total_),
                       NvRunText::DownloadWriteFailed))
            return;
        // The printer now takes every following byte as image data until
        // the announced length has arrived.
        numberedCommandOpen_ = !downloadList.empty();
    } else {
        interval_ = kKeyCodeItemIntervalMs;
    }
    Next(TimerNextItem);
}

void NvOperationSteps::StepNextItem()
{
    // itemBaseProgress_ keeps the bar's value at the item's start, so every piece moves it
    // relative to there.
    if (cursor_ < downloadList.size()) {
        const NvDownloadItem& item = *downloadList[cursor_];
        Status(item.name + text_(NvRunText::Downloading));
        itemBaseProgress_ = progress_;
        pieceOffset_ = 0;
        SendPiece();
        return;
    }
    // After the last item: 5 steps at 500 ms, about 2.5 s of blocking, then the finish timer.
    StepWithText(kFinishDownloadProgress, NvRunText::FinishDownload, kFinishDownloadPauseMs);
    Next(TimerFinish);
}

void NvOperationSteps::StepNextPiece()
{
    SendPiece();
}

void NvOperationSteps::SendPiece()
{
    // Called only with cursor_ below the list size.
    const NvDownloadItem& item = *downloadList[cursor_];
    const std::uint32_t length = item.Length();
    // pieceOffset_ advances by the bytes that went out; a failure ends the run.
    if (!Succeeded(nv_.SendItemPiece(item, pieceOffset_), NvRunText::DownloadWriteFailed))
        return;
    // The item's share of the bar, k = length / total x 70 in single
    // precision, truncated; each piece moves it by the part it carried.
    const int k = total_ == 0 ? 0 : static_cast<int>(static_cast<float>(double(length) / total_ * kDownloadProgress));
    // E.g. length 10000 of total 20000 gives k = 35; after the first 4096 bytes the item stands 35
    // x 4096 / 10000 = 14 above its base, after 8192 bytes 28, at the end 35. A zero-length item
    // takes its whole share at once.
    const int reached =
        itemBaseProgress_ + (length == 0 ? k : static_cast<int>(std::int64_t(k) * pieceOffset_ / length));
    Step(reached - progress_);
    // Bytes left: the same item goes on at timer 2001.
    if (pieceOffset_ < length) {
        Next(TimerNextPiece, kPieceDelayMs);
        return;
    }

    // The item is complete.
    pieceOffset_ = 0;
    ++cursor_;
    // The numbered command ends with the last item's last byte.
    if (cursor_ == downloadList.size())
        numberedCommandOpen_ = false;
    if (cancelPending_) {
        // Safe to stop now. In the numbered family this is only the case
        // after the last item: the printer holds the whole download.
        if (Numbered() && cursor_ == downloadList.size()) {
            End(true);
            return;
        }
        // In the key-code family the flag is never set, so a waiting cancel ends here between
        // items, cancelled; a numbered download before its last item goes on.
        if (!numberedCommandOpen_) {
            End(false);
            return;
        }
    }
    // The pause lets the printer store the item: 100 ms numbered, 1000 ms key-code.
    Next(TimerNextItem, interval_);
}

void NvOperationSteps::StepPrintAll()
{
    StepCaptionedOnHandheld(kOperationProgress, NvRunText::PrintAll);
    const int status = Numbered() ? nv_.PrintAllNumbers() : nv_.PrintAllKeyCodes();
    if (!Succeeded(status, NvRunText::WriteFailed))
        return;
    StepWithText(kPrintAllProgress, NvRunText::PrintAll, 0);
    Next(TimerFinish);
}

void NvOperationSteps::StepPrintOne()
{
    StepCaptionedOnHandheld(kOperationProgress, NvRunText::PrintSelected);
    // The numbered family prints by position (selectedIndex), the key-code family by the selected
    // code.
    const int status = Numbered() ? nv_.PrintNumber(selectedIndex) : nv_.PrintKeyCode(keyCode);
    if (!Succeeded(status, NvRunText::WriteFailed))
        return;
    StepWithText(kPrintOneProgress, NvRunText::PrintSelected, 0);
    Next(TimerFinish);
}

// ---- Finish -------------------------------------------------------------------

void NvOperationSteps::StepFinish()
{
    // Fills the remaining steps up to 100 at 2 ms each; a bar past 100 stays where it is.
    if (progress_ < kProgressMax)
        Step(kProgressMax - progress_);
    End(true);
}

} // namespace tessaly
