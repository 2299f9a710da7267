/*
 * Delivers reply bytes to the host on a simulated clock. Push shapes each reply by the active
 * faults and splits it into time-stamped pieces, Take hands out the bytes due by a given time, and
 * NextDueMs reports the earliest pending due time, while bytes_ counts everything still queued.
 */
#include "sim/reply_queue.h"

#include <algorithm>

namespace tessaly::sim {

void ReplyQueue::Push(const std::string& reply, std::uint64_t nowMs, const Faults& faults)
{
    if (faults.silent || reply.empty())
        return;
    std::string bytes = reply;
    // The header byte is replaced before the garbage goes in front, so the garbage itself is never
    // altered.
    if (faults.wrongHeaderByte)
        bytes[0] = static_cast<char>(*faults.wrongHeaderByte);
    bytes = faults.leadingGarbage + bytes;

    std::uint64_t due = nowMs + faults.replyDelayMs;
    // A reply never overtakes one queued before it.
    if (!pieces_.empty())
        due = std::max(due, pieces_.back().dueMs);
    // A piece size of 4 and a gap of 5 turn ten bytes due at 100 into pieces of 4, 4 and 2 bytes
    // due at 100, 105 and 110.
    const std::size_t piece = faults.splitPieceBytes == 0 ? bytes.size() : faults.splitPieceBytes;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        pieces_.push_back({due, bytes.substr(at, piece)});
        bytes_ += pieces_.back().bytes.size();
        due += faults.splitGapMs;
    }
}

std::string ReplyQueue::Take(std::size_t max, std::uint64_t nowMs)
{
    std::string out;
    // A piece taken only in part stays at the front with its remaining bytes. Due times never
    // decrease along the queue, so stopping at the first piece not yet due skips nothing.
    while (!pieces_.empty() && out.size() < max && pieces_.front().dueMs <= nowMs) {
        Piece& front = pieces_.front();
        const std::size_t n = std::min(max - out.size(), front.bytes.size());
        out.append(front.bytes, 0, n);
        front.bytes.erase(0, n);
        bytes_ -= n;
        if (front.bytes.empty())
            pieces_.pop_front();
    }
    return out;
}

std::optional<std::uint64_t> ReplyQueue::NextDueMs() const
{
    if (pieces_.empty())
        return std::nullopt;
    return pieces_.front().dueMs;
}

} // namespace tessaly::sim
