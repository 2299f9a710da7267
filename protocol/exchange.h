#pragma once

#include "link/cdev.h"
#include "support/clock.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

// How the printer's replies are collected. Every command is written whole
// with one Write; replies are gathered by polling Read. On the desktop a Read
// returns at once with what is buffered, so the loops are paced by the 10 ms
// that every Read and Write spend in the link's trace point and by the waits
// named here; on the handheld a Read itself waits up to about a second.
//
// Text replies start with a header byte and end with NUL; binary replies
// start with 0x37. An identification exchange, for example:
//
//   ==> 1D 49 43                      GS I C, model
//   <== 5F 5A 4D 50 2D 54 37 00       "_ZMP-T7" NUL
//
// and a memory-switch read:
//
//   ==> 1D 28 45 02 00 04 01          GS ( E, read switch 1
//   <== 37 21 30 30 30 31 30 31 30 31 00   '7' '!' D1..D8 NUL
//
// Each collection pattern is written once here and used by every operation
// that follows it.

// The resend budget of the counted loops: the first two empty reads only
// wait; from the third on every empty read sends the command again; the
// loop gives up after the tenth resend. A silent printer is thus asked 11
// times and read 12 times (about 230 ms on the desktop).
inline constexpr int kQuietReadsBeforeResend = 2;
inline constexpr int kMaxResends = 10;

// Waits after a command before the first Read.
inline constexpr std::uint32_t kSwitchReplyWaitMs = 150;  // switch, serial and tear-off reads, begin setting
inline constexpr std::uint32_t kTextReplyWaitMs = 100;    // font name, Bluetooth queries (desktop)
inline constexpr std::uint32_t kHandheldTextReplyWaitMs = 300; // the same on the handheld
inline constexpr std::uint32_t kResyncReplyWaitMs = 10;   // BLE query, sentinels
inline constexpr std::uint32_t kPollPauseMs = 10;         // between reads of the timed patterns

// After a resent command has been answered, the printer may still answer
// the other copies. Each comes about as long after its copy as the answer
// taken came after its own; this margin covers how much the printer's (and a
// Bluetooth link's) answer time varies from one copy to the next.
inline constexpr std::uint32_t kLateAnswerMarginMs = 100;

// Reply sizes.
inline constexpr std::size_t kSwitchReplySize = 11;   // 37 21 D1..D8 00
inline constexpr std::size_t kTearOffReplySize = 6;   // 37 35 30 1F lo hi (a NUL may follow)
inline constexpr std::size_t kItemReplyLimit = 12;    // a serial or tear-off reply is never longer than 11
inline constexpr std::size_t kWideReadSize = 100;
inline constexpr std::size_t kResyncReadSize = 255;

// One collected reply.
struct Collected {
    bool written = true;    // every write (first and resends) went out whole
    bool complete = false;  // the reply ended as its pattern requires
    std::string reply;      // the bytes gathered (up to and including the end byte)
    int lastRead = 0;       // bytes brought by the last Read
};

// Whether a resend routine drops the answers that the printer still owes
// for the copies of its command (see Exchange::DropLateAnswers) before it
// returns, or leaves that to its caller.
enum class LateAnswers {
    Drop,
    CallerDrops,
};

// What an identification-style resend loop does with a Read that brings
// bytes without ending the reply.
enum class Pieces {
    Assemble, // keep them: the reply is put together from several Reads
    Discard,  // drop them and count the Read as empty (the Bluetooth queries)
};

// A counted collection: how much one Read asks for and how long a reply may
// grow before it is judged as it stands.
struct CountedRule {
    std::uint32_t firstWaitMs;
    std::size_t readSize;
    std::size_t replyLimit;
    // The reply reaching its limit without NUL ends the collection (serial
    // items, tear-off). Otherwise (switch reads) the bytes beyond the limit
    // are not taken and the collection goes on until a resend starts the
    // reply again.
    bool limitEnds;
    // The reply is complete at exactly replyLimit bytes, whatever they are
    // (zero bytes included); a NUL right behind them in the same Read is
    // taken with it. Otherwise the first NUL ends the reply.
    bool fixedLength = false;
};

// A timed collection: reads until the reply ends or the time is up.
struct TimedRule {
    // NulEnds: the reply ends with the first NUL appended (bytes after it in
    // the same Read are not part of it). LengthEnds: the reply ends at its
    // exact length. FillEnds: a buffer filled read by read, each Read asking
    // at most for the room left; it ends when its last byte is NUL.
    enum End { NulEnds, LengthEnds, FillEnds };
    std::uint32_t firstWaitMs;
    std::size_t readSize;
    // LengthEnds: the exact reply length. NulEnds and FillEnds: the most the
    // reply may hold; a reply that reaches it without ending stops the
    // collection and is judged as it stands.
    std::size_t replyLimit;
    End end;
    std::uint32_t pauseMs;     // sleep after each Read
    std::uint32_t deadlineMs;  // counted from the start of the collection
    // The pause follows the Read that ends the reply too (the reads of
    // patterns 3 and 4); otherwise it only separates reads.
    bool pauseAfterLast = false;
};

// A short binary answer of a fixed length, asked for again after each Read
// that is not it.
struct AnswerRule {
    std::uint32_t firstWaitMs;
    std::size_t length;        // the answer is exactly this long and ends in 00
    int attempts;
    std::uint32_t retryWaitMs; // after each rewrite
};

// Pattern 1 (switch reads, standard): 11-byte reads, reply of 11 bytes.
inline constexpr CountedRule kSwitchRule{kSwitchReplyWaitMs, kSwitchReplySize, kSwitchReplySize, false};
// Pattern 2 (serial items): 100-byte reads, at most 12 bytes kept.
inline constexpr CountedRule kItemRule{kSwitchReplyWaitMs, kWideReadSize, kItemReplyLimit, true};
// Pattern 2 for the tear-off position: its two position bytes may be zero,
// so the reply is its six bytes, not a text up to a NUL.
inline constexpr CountedRule kTearOffRule{kSwitchReplyWaitMs, kWideReadSize, kTearOffReplySize, true, true};
// Pattern 3 (legacy switch and serial reads): two seconds, no resend.
inline constexpr TimedRule kLegacySwitchRule{kSwitchReplyWaitMs, kSwitchReplySize, kSwitchReplySize,
                                             TimedRule::LengthEnds, kPollPauseMs, 2000, true};
inline constexpr TimedRule kLegacySerialRule{kSwitchReplyWaitMs, kResyncReadSize, kItemReplyLimit,
                                             TimedRule::NulEnds, kPollPauseMs, 2000, true};
// Pattern 4 (BLE query, sentinels): two seconds, then realigned on the header.
inline constexpr TimedRule kResyncRule{kResyncReplyWaitMs, kResyncReadSize, kResyncReadSize,
                                       TimedRule::NulEnds, kPollPauseMs, 2000, true};
// The firmware version text: a 40-byte buffer filled until its last byte is
// NUL or more than three seconds have passed (the first millisecond past 3000
// ends it). A full buffer cannot take more, so it ends the collection at once.
inline constexpr TimedRule kVersionRule{0, 40, 40, TimedRule::FillEnds, 0, 3001};
// The 37 20 00 acknowledgement of the legacy begin command and of the
// factory default (whose printer resets its whole configuration first).
inline constexpr TimedRule kLegacyBeginRule{kSwitchReplyWaitMs, 50, 3, TimedRule::LengthEnds,
                                            kPollPauseMs, 2000};
inline constexpr TimedRule kFactoryAckRule{300, 3, 3, TimedRule::LengthEnds, kPollPauseMs, 5000};
// ESC M I: 37 80 v 00, asked again every half second.
inline constexpr AnswerRule kMsrSetValueRule{200, 4, 10, 500};
// Begin setting (standard): 37 20 00, asked again at once.
inline constexpr AnswerRule kBeginSettingRule{kSwitchReplyWaitMs, 3, 10, 0};

// Reads and drops up to `bytes` bytes of late answers as they arrive, for at
// most windowMs; used once an answer has been taken to a command that went
// out more than once.
void DropLateBytes(CDev& link, Clock& clock, std::size_t bytes, std::uint64_t windowMs);

// The request/reply routines over one link.
//
// No reply is taken for another command. Every routine that asks something
// first drops whatever the printer sent that nothing asked for (a late
// answer to an earlier command), and a routine that had to send its command
// again drops, once it has its answer, the answers the printer still owes for
// the other copies. A switch reply does not say which switch it is about:
// without this, the answer to a resent switch read would be taken as the
// next switch's value.
class Exchange {
public:
    Exchange(CDev& link, Clock& clock) : link_(link), clock_(clock) {}

    // One Write of the whole command. With anyByte, a write that sends at
    // least one byte counts as sent.
    bool Send(const std::string& command, bool anyByte = false);
    // Drops what has arrived unasked, before a command whose reply counts.
    void DropUnasked();
    // After an answer of answerSize bytes to a command that went out more
    // than once: reads and drops the answers to the other copies, until as
    // many bytes as all copies' answers hold have come or until the time
    // they can take has passed (the time between the first and the last copy
    // plus kLateAnswerMarginMs). Nothing to do when the command went out once.
    void DropLateAnswers(std::size_t answerSize);

    // The identification resend loop: Read into a buffer of the given
    // capacity until a Read ends with NUL; empty reads count against the
    // resend budget.
    Collected ResendLoop(const std::string& command, std::size_t capacity, std::uint32_t firstWaitMs,
                         Pieces pieces, LateAnswers late = LateAnswers::Drop);
    // Pattern 1: counted collection with resend (standard switch reads).
    Collected CountedCollect(const std::string& command) { return Counted(command, kSwitchRule); }
    // Pattern 2: resend collection (serial items).
    Collected ResendCollect(const std::string& command) { return Counted(command, kItemRule); }
    // Pattern 2 for the tear-off position (six fixed bytes).
    Collected TearOffCollect(const std::string& command) { return Counted(command, kTearOffRule); }
    // Pattern 3 and the other timed collections. The command is written first
    // unless it is empty (then only the collection runs).
    Collected TimedCollect(const std::string& command, const TimedRule& rule);
    // Pattern 4: timed collection with resynchronisation on 37 <second>.
    Collected ResyncCollect(const std::string& command, std::uint8_t secondHeader);
    // One Read into a cleared buffer of the given capacity; nothing is sent.
    // reply holds what it brought, complete when that ends with NUL.
    Collected ReadOnce(std::size_t capacity);
    // A fixed-length answer, the command rewritten after each other Read.
    // reply holds the bytes of the last Read.
    Collected AnswerWithRewrite(const std::string& command, const AnswerRule& rule);

private:
    // What the current command's exchange has sent and received so far.
    struct Traffic {
        int sends = 0;
        std::uint64_t firstSendMs = 0;
        std::uint64_t lastSendMs = 0;
        std::size_t received = 0;
    };

    // Drops unasked input and starts counting the traffic of a new command.
    void Begin();
    Collected Counted(const std::string& command, const CountedRule& rule);
    int ReadInto(std::string& buffer, std::size_t capacity);

    CDev& link_;
    Clock& clock_;
    Traffic traffic_;
};

} // namespace tessaly
