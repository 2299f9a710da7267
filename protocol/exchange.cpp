#include "protocol/exchange.h"

#include "support/diagnostics.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tessaly {

bool Exchange::Send(const std::string& command, bool anyByte)
{
    const std::uint64_t now = clock_.NowMs();
    if (traffic_.sends == 0)
        traffic_.firstSendMs = now;
    traffic_.lastSendMs = now;
    ++traffic_.sends;
    const int length = static_cast<int>(command.size());
    const int sent = link_.Write(command.data(), length);
    return anyByte ? sent > 0 : sent == length;
}

void Exchange::DropUnasked()
{
    const int dropped = link_.DiscardInput();
    if (dropped > 0)
        DebugLog("dropped %d bytes nothing asked for", dropped);
}

void Exchange::Begin()
{
    DropUnasked();
    traffic_ = Traffic{};
}

void DropLateBytes(CDev& link, Clock& clock, std::size_t bytes, std::uint64_t windowMs)
{
    const std::uint64_t deadline = clock.NowMs() + windowMs;
    std::size_t dropped = 0;
    while (dropped < bytes) {
        dropped += static_cast<std::size_t>(link.DiscardInput());
        if (dropped >= bytes || clock.NowMs() >= deadline)
            return;
        clock.SleepMs(kPollPauseMs);
    }
}

void Exchange::DropLateAnswers(std::size_t answerSize)
{
    const std::size_t owed = answerSize * static_cast<std::size_t>(traffic_.sends);
    if (traffic_.sends < 2 || traffic_.received >= owed)
        return;
    DropLateBytes(link_, clock_, owed - traffic_.received,
                  traffic_.lastSendMs - traffic_.firstSendMs + kLateAnswerMarginMs);
    traffic_.received = owed;
}

// One Read into a cleared buffer of the given capacity; the buffer keeps
// exactly the bytes that came. A failed Read counts as one that brought
// nothing.
int Exchange::ReadInto(std::string& buffer, std::size_t capacity)
{
    buffer.assign(capacity, '\0');
    int n = capacity == 0 ? 0 : link_.Read(buffer.data(), static_cast<int>(capacity));
    n = std::clamp(n, 0, static_cast<int>(capacity));
    buffer.resize(static_cast<std::size_t>(n));
    traffic_.received += static_cast<std::size_t>(n);
    return n;
}

// Identification resend loop. A Read is complete when its last byte is NUL.
// Pieces of a reply that arrives in several Reads are put together (or, for
// the Bluetooth queries, dropped and counted as empty reads).
//
// A reply that has begun but never ends: every Read that brings nothing
// counts against the resend budget, whether or not part of a reply is
// already held, so a printer that stops in the middle of its answer ends the
// loop after at most 12 reads like a silent one. A resend drops the part
// held, because the printer answers the repeated command from its start.
// The reply can also never grow beyond the buffer's capacity: a buffer full
// without NUL ends the loop, and the caller judges what it holds.
Collected Exchange::ResendLoop(const std::string& command, std::size_t capacity, std::uint32_t firstWaitMs,
                               Pieces pieces, LateAnswers late)
{
    Collected out;
    Begin();
    const auto answered = [&] {
        out.complete = true;
        if (late == LateAnswers::Drop)
            DropLateAnswers(out.reply.size());
        return out;
    };
    if (!Send(command)) {
        out.written = false;
        return out;
    }
    if (firstWaitMs > 0)
        clock_.SleepMs(firstWaitMs);
    int quietReads = 0;
    int resends = 0;
    std::string buffer;
    for (;;) {
        const std::size_t room = pieces == Pieces::Assemble ? capacity - out.reply.size() : capacity;
        const int n = ReadInto(buffer, room);
        out.lastRead = n;
        if (n > 0) {
            const bool ends = buffer.back() == '\0';
            if (pieces == Pieces::Assemble) {
                out.reply += buffer;
                if (ends)
                    return answered();
                if (out.reply.size() >= capacity)
                    return out;
                continue;
            }
            if (ends) {
                out.reply = buffer;
                return answered();
            }
            // Discard: a piece counts as an empty read.
        }
        ++quietReads;
        if (quietReads > kQuietReadsBeforeResend) {
            out.reply.clear();
            if (!Send(command)) {
                out.written = false;
                return out;
            }
            if (++resends >= kMaxResends)
                return out;
        }
    }
}

// Patterns 1 and 2. Bytes are appended one by one up to the first NUL
// (complete) and never beyond the rule's limit; bytes after the NUL in the
// same Read are not part of this reply.
//
// A reply split by a quiet moment is kept: an empty Read does not throw away
// the part already held, so a reply that arrives in two pieces with a pause
// between them (a TCP or Bluetooth link may do that) still counts. Empty
// reads count against the resend budget all the same, and a resend starts
// the reply again, because the printer answers the repeated command from its
// start. A serial-item or tear-off reply that reaches its limit without NUL
// stops the loop there, and the caller judges it (too long). A switch reply
// that fills its 11 bytes without NUL (a stray byte in front of the answer)
// takes no more bytes; a Read that adds nothing to it counts like an empty
// one, so the third such Read sends the command again and the new answer is
// taken from its start, and a printer that keeps sending cannot hold the
// loop. A fixed-length reply (the tear-off position) ends at its length
// instead of at a NUL, since its data bytes may be zero.
Collected Exchange::Counted(const std::string& command, const CountedRule& rule)
{
    Collected out;
    Begin();
    if (!Send(command)) {
        out.written = false;
        return out;
    }
    clock_.SleepMs(rule.firstWaitMs);
    int quietReads = 0;
    int resends = 0;
    std::string buffer;
    for (;;) {
        const int n = ReadInto(buffer, rule.readSize);
        out.lastRead = n;
        if (n > 0) {
            const std::size_t before = out.reply.size();
            for (std::size_t i = 0; i < buffer.size() && out.reply.size() < rule.replyLimit; ++i) {
                out.reply += buffer[i];
                const bool ends = rule.fixedLength ? out.reply.size() == rule.replyLimit : buffer[i] == '\0';
                if (ends) {
                    if (rule.fixedLength && i + 1 < buffer.size() && buffer[i + 1] == '\0')
                        out.reply += '\0';
                    out.complete = true;
                    DropLateAnswers(out.reply.size());
                    return out;
                }
            }
            if (rule.limitEnds && out.reply.size() >= rule.replyLimit)
                return out;
            if (out.reply.size() > before)
                continue;
        }
        ++quietReads;
        if (quietReads > kQuietReadsBeforeResend) {
            out.reply.clear();
            if (!Send(command)) {
                out.written = false;
                return out;
            }
            if (++resends >= kMaxResends)
                return out;
        }
    }
}

// Pattern 3 and the other timed collections: read, append, pause, until the
// reply ends or the rule's time has passed since the collection began. No
// command is sent again.
Collected Exchange::TimedCollect(const std::string& command, const TimedRule& rule)
{
    Collected out;
    if (!command.empty())
        Begin();
    if (!command.empty() && !Send(command)) {
        out.written = false;
        return out;
    }
    if (rule.firstWaitMs > 0)
        clock_.SleepMs(rule.firstWaitMs);
    const std::uint64_t start = clock_.NowMs();
    const std::size_t limit = rule.replyLimit;
    std::string buffer;
    for (;;) {
        const std::size_t room = rule.end == TimedRule::NulEnds ? rule.readSize
                                                                : std::min(rule.readSize, limit - out.reply.size());
        const int n = ReadInto(buffer, room);
        out.lastRead = n;
        for (char c : buffer) {
            if (out.reply.size() >= limit)
                break;
            out.reply += c;
            if (c == '\0' && rule.end == TimedRule::NulEnds) {
                out.complete = true;
                break;
            }
        }
        if (rule.end == TimedRule::LengthEnds && out.reply.size() == rule.replyLimit)
            out.complete = true;
        if (rule.end == TimedRule::FillEnds && !out.reply.empty() && out.reply.back() == '\0')
            out.complete = true;
        // A complete reply ends the collection, and so does an overlong one
        // (judged by the caller).
        const bool ends = out.complete || out.reply.size() >= limit;
        if (ends && !rule.pauseAfterLast)
            return out;
        if (rule.pauseMs > 0)
            clock_.SleepMs(rule.pauseMs);
        if (ends || clock_.NowMs() - start >= rule.deadlineMs)
            return out;
    }
}

Collected Exchange::ReadOnce(std::size_t capacity)
{
    Collected out;
    out.lastRead = ReadInto(out.reply, capacity);
    out.complete = out.lastRead > 0 && out.reply.back() == '\0';
    return out;
}

// Pattern 4: a timed collection, then everything before the first 37 <second>
// is dropped, so that a stray byte in front of the reply does no harm. When
// the header is not found the reply is left as gathered.
Collected Exchange::ResyncCollect(const std::string& command, std::uint8_t secondHeader)
{
    Collected out = TimedCollect(command, kResyncRule);
    for (std::size_t i = 0; i + 1 < out.reply.size(); ++i) {
        if (static_cast<std::uint8_t>(out.reply[i]) == 0x37
            && static_cast<std::uint8_t>(out.reply[i + 1]) == secondHeader) {
            out.reply.erase(0, i);
            break;
        }
    }
    return out;
}

// A short answer of exactly rule.length bytes ending in 00. Every Read that
// is not such an answer (an empty one too) sends the command again and waits
// the rule's retry time.
Collected Exchange::AnswerWithRewrite(const std::string& command, const AnswerRule& rule)
{
    Collected out;
    Begin();
    if (!Send(command)) {
        out.written = false;
        return out;
    }
    if (rule.firstWaitMs > 0)
        clock_.SleepMs(rule.firstWaitMs);
    std::string buffer;
    for (int attempt = 0; attempt < rule.attempts; ++attempt) {
        const int n = ReadInto(buffer, kWideReadSize);
        out.lastRead = n;
        out.reply = buffer;
        if (static_cast<std::size_t>(n) == rule.length && buffer.back() == '\0') {
            out.complete = true;
            DropLateAnswers(rule.length);
            return out;
        }
        if (!Send(command)) {
            out.written = false;
            return out;
        }
        if (rule.retryWaitMs > 0)
            clock_.SleepMs(rule.retryWaitMs);
    }
    return out;
}

} // namespace tessaly
