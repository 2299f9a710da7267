/*
 * Reads the whole file into memory, opens the link, then writes one piece per timer event. After
 * each piece it restarts the timer, until the file is out or a write falls short. End is the only
 * path that reports a result: it stops the timer, closes the link, frees the image and calls
 * SendEnded. Abort stops without reporting.
 */
#include "firmware/firmware_send_loop.h"

#include "firmware/firmware_file.h"
#include "link/cdev.h"
#include "support/diagnostics.h"

#include <algorithm>

namespace tessaly {

FirmwareSendLoop::FirmwareSendLoop(CDev& link, TimerHost& timers, FirmwareSendView& view)
    : link_(link), timers_(timers), view_(view)
{
}

FirmwareSendLoop::~FirmwareSendLoop()
{
    Abort();
}

bool FirmwareSendLoop::Start(const std::string& path)
{
    if (running_)
        return false;
    // Counters are reset before the read, so a failed start leaves Sent and Progress at zero.
    offset_ = 0;
    progress_ = 0;
    switch (ReadFirmwareFile(path, image_)) {
    case FirmwareFileStatus::Read:
        break;
    case FirmwareFileStatus::CannotOpen:
        End(FirmwareSendResult::FileOpenError);
        return false;
    case FirmwareFileStatus::Empty:
        End(FirmwareSendResult::FileEmpty);
        return false;
    case FirmwareFileStatus::TooLarge:
        End(FirmwareSendResult::FileTooLarge);
        return false;
    }

    view_.SendBegins();
    // Connect must return exactly 1; any other value ends with PortOpenError after SendBegins has
    // already been shown.
    if (link_.Connect() != 1) {
        End(FirmwareSendResult::PortOpenError);
        return false;
    }
    DebugLog("===================START==========\n");
    running_ = true;
    timers_.SetClient(this);
    timers_.Start(kTimerSendPiece, kPieceIntervalMs);
    return true;
}

void FirmwareSendLoop::OnTimer(int id)
{
    if (id != kTimerSendPiece)
        return;
    // The timer is stopped first and restarted only by SendPiece, so it fires once per piece and
    // never after End.
    timers_.Stop(kTimerSendPiece);
    if (!running_)
        return;
    SendPiece();
}

void FirmwareSendLoop::SendPiece()
{
    const std::size_t left = image_.size() - offset_;
    const std::size_t piece = std::min(left, kPieceBytes);
    const int written = link_.Write(image_.data() + offset_, static_cast<int>(piece));
    if (written < 0 || static_cast<std::size_t>(written) != piece) {
        // The result depends on how much was left, not on which piece this is: with an 8192-byte
        // file, a failed second piece (left = 4096) still reports PieceFailed.
        End(left >= kPieceBytes ? FirmwareSendResult::PieceFailed : FirmwareSendResult::LastPieceFailed);
        return;
    }
    offset_ += piece;
    // The percent is truncated: a 10000-byte file gives 40 after 4096 bytes, 81 after 8192 and 100
    // after 10000.
    progress_ = static_cast<int>(static_cast<double>(offset_) * 100.0 / static_cast<double>(image_.size()));
    DebugLog("SEND = %d\n", static_cast<int>(offset_));
    view_.ShowProgress(progress_, offset_);
    // Every byte taken is success, also when the file ends on a full piece.
    if (offset_ == image_.size()) {
        End(FirmwareSendResult::Sent);
        return;
    }
    timers_.Start(kTimerSendPiece, kPieceIntervalMs);
}

void FirmwareSendLoop::End(FirmwareSendResult result)
{
    running_ = false;
    timers_.Stop(kTimerSendPiece);
    if (link_.connected)
        link_.Close();
    image_.clear();
    image_.shrink_to_fit();
    view_.SendEnded(result);
}

void FirmwareSendLoop::Abort()
{
    if (!running_)
        return;
    running_ = false;
    timers_.Stop(kTimerSendPiece);
    if (link_.connected)
        link_.Close();
}

} // namespace tessaly
