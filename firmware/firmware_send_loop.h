#pragma once

#include "support/ui/timer_host.h"

#include <cstddef>
#include <string>

namespace tessaly {

class CDev;

// How a firmware transfer ended.
enum class FirmwareSendResult {
    Sent,            // every byte went to the printer
    FileOpenError,   // the file could not be opened or is not a regular file
    FileEmpty,       // the file holds nothing to send
    FileTooLarge,    // the file is larger than any firmware image
    PortOpenError,   // the link could not be opened
    PieceFailed,     // a full 4096-byte piece was not taken completely
    LastPieceFailed, // the last, shorter piece was not taken completely
};

// What the send loop shows and how it ends; the firmware window and the
// command-line tool implement it.
class FirmwareSendView {
public:
    virtual ~FirmwareSendView() = default;
    // The file is read; the link is about to be opened and the bytes sent.
    virtual void SendBegins() = 0;
    // A piece went out: percent of the file (cut to an integer) and the
    // bytes sent so far.
    virtual void ShowProgress(int percent, std::size_t sent) = 0;
    // The transfer ended; the link is closed and the file's bytes released.
    virtual void SendEnded(FirmwareSendResult result) = 0;
};

// Sends a firmware file to the printer unchanged, in 4096-byte pieces, one
// piece per timer event, so that the window repaints and its bar moves
// between pieces. The printer takes the bytes as its firmware image: nothing
// is added before, between or after them, and no reply is read.
//
// The link is the caller's own CDev with its port values already set; the
// loop opens it for the transfer and closes it when the transfer ends.
class FirmwareSendLoop final : public TimerClient {
public:
    static constexpr std::size_t kPieceBytes = 4096;
    // The timer of the send loop, and its pause between pieces: none; the
    // timer only lets the window's events through.
    static constexpr int kTimerSendPiece = 1026;
    static constexpr int kPieceIntervalMs = 0;

    FirmwareSendLoop(CDev& link, TimerHost& timers, FirmwareSendView& view);
    ~FirmwareSendLoop() override;
    FirmwareSendLoop(const FirmwareSendLoop&) = delete;
    FirmwareSendLoop& operator=(const FirmwareSendLoop&) = delete;

    // Reads the file and opens the link; when both succeed the pieces
    // follow on the timer and true is returned. Otherwise the transfer has
    // already ended (SendEnded was called) and false is returned.
    bool Start(const std::string& path);
    void OnTimer(int id) override;
    // Ends a running transfer at once, without a result: the timer stops
    // and the link closes (the window is going away).
    void Abort();

    bool Running() const { return running_; }
    int Progress() const { return progress_; }
    std::size_t Sent() const { return offset_; }
    std::size_t Length() const { return image_.size(); }

private:
    void SendPiece();
    void End(FirmwareSendResult result);

    CDev& link_;
    TimerHost& timers_;
    FirmwareSendView& view_;
    std::string image_;
    std::size_t offset_ = 0;
    int progress_ = 0;
    bool running_ = false;
};

} // namespace tessaly
