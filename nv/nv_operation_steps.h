#pragma once

#include "nv/nv_types.h"
#include "support/ui/timer_host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class CCommonNv;
class CCommonUtil;
class Clock;

// What the NV runner does after its start step.
enum NvOperation : int {
    NvReadKeyCodes = 1000,
    NvDeleteOne = 1001,
    NvDeleteAll = 1002,
    NvDownload = 1003,
    NvPrintAll = 1004,
    NvPrintOne = 1005,
};

// What the NV steps show and how they end; the runner's window (or a
// command-line front end) implements it.
class NvRunView {
public:
    virtual ~NvRunView() = default;
    virtual void ShowProgress(int progress) = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    // The sequence ended by itself: with OK, or cancelled (Message() says why).
    virtual void EndRun(bool ok) = 0;
};

// The texts the NV steps show or leave for the caller.
enum class NvRunText {
    Stopped,          // "Download process is stoped..."
    PortOpenError,    // string 181
    ModelNotMatched,  // string 183
    ReadAddressFailed,
    NotSupported,
    WriteFailed,
    Progressing,      // the status line before the first caption
    DeleteSelected,
    DeleteAll,
    Downloading,      // follows the item's name
    FinishDownload,
    PrintAll,
    PrintSelected,
    WaitingForDownload, // a cancel waits for the download command to end
    // Only the handheld's steps show or leave these; the desktop's lookup
    // gives "" for the captions and its write failure for DownloadWriteFailed.
    OpeningPort,         // after connecting
    CheckingPrinter,     // around the model and version checks
    VersionFailed,       // the firmware version could not be read
    ReadingAddresses,    // the key-code list was read
    DownloadStart,       // the download begins
    DownloadWriteFailed, // a write of the download failed
    FamilyChanged,       // the printer found at the start is not of the items' family
};

// The English text, as translated by the installed language pack.
std::string NvRunTextOf(NvRunText text);

// One NV operation as a sequence of steps, one per window-timer event, keyed
// by the timer identifier:
//
//   1 start: connect, confirm the manufacturer once -> the operation's timer
//   1000 read key codes                     -> 9999
//   1001 delete one, 1002 delete all        -> 1000 (the list is read again)
//   1003 download start                     -> 2000
//   2000 next item: its first 4096 bytes    -> 2001 while bytes are left,
//   2001 next piece of the same item            2000 at the interval after it,
//                                               9999 after the last item
//   1004 print all, 1005 print one          -> 9999
//   9999 finish: the bar fills, OK
//
// Each event stops its timer, performs its step (the printer calls block
// until they end) and starts the next timer or ends. A failure replaces the
// message and ends cancelled; nothing is retried.
//
// The NV object's edition chooses the start step and the captions: the
// desktop confirms the manufacturer (GS I B) and captions only some steps;
// the handheld checks the model (GS I C) and reads the firmware version
// (GS I A), and captions every advance of the bar. Everything else, the
// progress amounts, the pauses and the pieces, is the same.
//
// Cancel from the user (RequestCancel) stops between steps, with one
// exception: a printer command must never be left half sent. A key-code item
// is one define command, so a cancel during its pieces waits for its last
// piece; in the numbered family the download command announces the length of
// all items, so a cancel from that command on waits until the last item has
// gone out, and the run then ends OK, because the printer holds the whole
// download.
class NvOperationSteps final : public TimerClient {
public:
    enum TimerId : int {
        TimerStart = 1,
        TimerNextItem = 2000,
        TimerNextPiece = 2001,
        TimerFinish = 9999,
    };

    // The first timer and the pause before each next step.
    static constexpr int kStepDelayMs = 100;
    // Pause between two items: the printer writes each image into NV memory.
    static constexpr int kNumberedItemIntervalMs = 100;
    static constexpr int kKeyCodeItemIntervalMs = 1000;
    // The pieces of one item follow each other at once; the gap only lets
    // the window repaint and take input.
    static constexpr int kPieceDelayMs = 0;
    // Pause of each progress step, and of the slower labelled steps.
    static constexpr int kAdvancePauseMs = 2;
    static constexpr int kDeleteOnePauseMs = 50;
    static constexpr int kDeleteAllPauseMs = 100;
    static constexpr int kFinishDownloadPauseMs = 500;
    // Share of the bar that the download items fill together.
    static constexpr int kDownloadProgress = 70;
    // Pause between a download and the list read that follows it: the
    // printer writes the images into its NV memory first.
    static constexpr int kAfterDownloadMs = 200;

    using TextLookup = std::function<std::string(NvRunText)>;

    NvOperationSteps(CCommonNv& nv, int operation, TimerHost& timers, NvRunView& view, TextLookup text = {});
    ~NvOperationSteps() override;
    NvOperationSteps(const NvOperationSteps&) = delete;
    NvOperationSteps& operator=(const NvOperationSteps&) = delete;

    // For 1001 and 1005 in the key-code family: the selected key code.
    std::string keyCode;
    // For 1005 in the numbered family: the selected position, the image number.
    int selectedIndex = 0;
    // For 1003: the items to send, in order (owned by the NV object).
    std::vector<const NvDownloadItem*> downloadList;
    // For 1003, when the start step identifies the printer afresh: the
    // family the items were built for. A printer of the other family (a
    // different printer attached since) ends the run before anything is
    // sent, since its commands would take the items for something else.
    std::optional<bool> itemsNumbered;

    // Starts timer 1; an unknown operation ends cancelled at once.
    void Start();
    void OnTimer(int id) override;
    // The user asks to stop. True when the run stopped now (the caller ends
    // its window cancelled, the message is "Download process is stoped...");
    // false while a command is half sent: the run goes on and ends by itself
    // (EndRun) as soon as that is safe.
    bool RequestCancel();
    // Stops every timer; later events do nothing.
    void Stop();

    int Progress() const { return progress_; }
    const std::string& Message() const { return message_; }
    bool Ended() const { return ended_; }
    bool CancelPending() const { return cancelPending_; }
    int Interval() const { return interval_; }
    std::uint32_t Total() const { return total_; }
    // For 1003: how many items of downloadList have gone out whole.
    std::size_t ItemsSent() const { return cursor_; }

private:
    void StepStart();
    void StepReadKeyCodes();
    void StepDeleteOne();
    void StepDeleteAll();
    void StepDownload();
    void StepNextItem();
    void StepNextPiece();
    void StepPrintAll();
    void StepPrintOne();
    void StepFinish();

    bool Numbered() const;
    bool Handheld() const;
    // One progress step per n, each shown and followed by pauseMs.
    void Step(int n, int pauseMs = kAdvancePauseMs);
    void StepWithText(int n, NvRunText text, int pauseMs);
    // A step that only the handheld captions: with the text there, without
    // a caption on the desktop.
    void StepCaptionedOnHandheld(int n, NvRunText text, int pauseMs = kAdvancePauseMs);
    void Status(const std::string& text);
    bool Succeeded(int status, NvRunText failure);
    void Next(int id, int delayMs = kStepDelayMs);
    void Fail(NvRunText text);
    void End(bool ok);
    // Sends the next piece of the current item and moves the bar by its
    // share; at the item's end goes on with the next item.
    void SendPiece();
    // True while stopping would leave a printer command half sent.
    bool InCommand() const;

    CCommonNv& nv_;
    CCommonUtil* util_;
    int operation_;
    TimerHost& timers_;
    NvRunView& view_;
    TextLookup text_;
    int progress_ = 0;
    std::string message_;
    bool ended_ = false;
    bool cancelPending_ = false;

    // The download in progress.
    std::size_t cursor_ = 0;
    std::uint32_t pieceOffset_ = 0;
    std::uint32_t total_ = 0;
    int interval_ = 0;
    int itemBaseProgress_ = 0;
    bool numberedCommandOpen_ = false;
};

} // namespace tessaly
