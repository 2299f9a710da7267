#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace tessaly::sim {

// Faults a test (or the program's options) can switch on. All off by default.
struct Faults {
    // The printer takes and carries out commands but answers nothing.
    bool silent = false;
    // Every reply becomes due this many milliseconds after its command.
    std::uint32_t replyDelayMs = 0;
    // Replies are cut into pieces of this many bytes (0: whole), each piece
    // due splitGapMs after the one before.
    std::size_t splitPieceBytes = 0;
    std::uint32_t splitGapMs = 0;
    // Sent in front of every reply.
    std::string leadingGarbage;
    // Replaces the first byte of every reply (its header byte).
    std::optional<std::uint8_t> wrongHeaderByte;
    // The connection drops once this many bytes have been received on it.
    std::optional<std::size_t> dropAfterBytes;
    // The printer stops taking bytes: writes to it go nowhere.
    bool stalledReader = false;
    // The in-process serial line reports DSR low (printer switched off).
    bool dsrLow = false;
};

// Reply bytes on their way to the host, each piece with the time it becomes
// due. Pieces leave in order; a later reply never overtakes an earlier one.
class ReplyQueue {
public:
    // Queues a reply produced at nowMs, shaped by the faults.
    void Push(const std::string& reply, std::uint64_t nowMs, const Faults& faults);
    // Up to max bytes due by nowMs.
    std::string Take(std::size_t max, std::uint64_t nowMs);
    std::optional<std::uint64_t> NextDueMs() const;
    std::size_t Pending() const { return bytes_; }
    void Clear()
    {
        pieces_.clear();
        bytes_ = 0;
    }

private:
    struct Piece {
        std::uint64_t dueMs;
        std::string bytes;
    };
    std::deque<Piece> pieces_;
    std::size_t bytes_ = 0; // in all pieces
};

} // namespace tessaly::sim
