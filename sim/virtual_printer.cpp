/*
 * Takes raw bytes from one client, stores them and turns them into parsed, logged commands,
 * queuing each reply with its due time for the server to collect. Receive first applies the fault
 * settings (stalled reader, drop after a byte count), then either appends the bytes to the
 * firmware image or adds them to input_ and runs ParseInput. ParseInput calls ParseOne, which
 * picks a family parser by the leading byte. Each parser either returns NeedMore and leaves the
 * bytes for the next Receive, or moves start_ through Consume or SkipUnknown, which also writes
 * the log entry. Replies queued by Reply are handed out by Transmit and NextOutputDueMs;
 * StartConnection clears the per-connection fields while state_ (switches, serial items,
 * sentinels, setting mode) is kept.
 */
#include "sim/virtual_printer.h"

#include "sim/printer_limits.h"
#include "sim/recent.h"

#include <algorithm>
#include <cstdio>

namespace tessaly::sim {

using namespace detail;

namespace {

// The record order of the legacy switch write.
constexpr int kLegacyRecordOrder[] = {1, 2, 3, 5, 6, 7, 8};

// '0' and '1' set a switch digit and '2' leaves it as it is (see WriteSwitchDigits); no other byte
// may appear in a switch write.
bool IsSwitchChar(char c)
{
    return c == '0' || c == '1' || c == '2';
}

} // namespace

// The printer starts from the factory state; all per-connection fields keep their declared
// defaults until StartConnection resets them.
VirtualPrinter::VirtualPrinter(Clock& clock) : clock_(clock), state_(PrinterState::Factory()) {}

// ---- The byte pipe ------------------------------------------------------

std::size_t VirtualPrinter::Receive(const std::string& bytes)
{
    // Taking nothing is how a stalled or dropped printer shows itself: the caller sees 0 bytes
    // taken and keeps the rest.
    if (dropped_ || faults.stalledReader || bytes.empty())
        return 0;
    const std::uint64_t now = clock_.NowMs();
    std::string take = bytes;
    bool drop = false;
    if (faults.dropAfterBytes) {
        const std::size_t limit = *faults.dropAfterBytes;
        // Bytes are kept only up to the drop limit. For example, with limit 100, 90 bytes already
        // taken and 20 offered, room is 10, so 10 are taken and the connection drops. Because the
        // test is >=, a piece that ends exactly at the limit also drops.
        const std::size_t room = limit > connectionBytes_ ? limit - connectionBytes_ : 0;
        if (take.size() >= room) {
            take.resize(room);
            drop = true;
        }
    }
    // Only taken bytes count toward the drop limit, and the count runs over the whole connection
    // until StartConnection clears it.
    connectionBytes_ += take.size();
    received_ += take;
    // received_ keeps only the newest kKeptReceivedBytes; receivedDropped_ adds up the count that
    // KeepNewest returns, so the total stays known after trimming.
    receivedDropped_ += KeepNewest(received_, kKeptReceivedBytes);

    if (state_.firmwareMode) {
        if (!take.empty()) {
            // The min stops the subtraction from wrapping when the image is already at or past the
            // cap. Bytes beyond the cap are still reported as taken but are not stored.
            const std::size_t room = kMaxRecordedBytes - std::min(kMaxRecordedBytes, state_.firmware.size());
            state_.firmware.append(take, 0, std::min(room, take.size()));
            log_.Add(now, "Firmware bytes",
                     Format("%d bytes, %d in all", static_cast<int>(take.size()),
                            static_cast<int>(state_.firmware.size())),
                     take.substr(0, 16), std::string());
        }
    } else if (!take.empty()) {
        // State left over from a command that stopped arriving more than kStaleInputMs ago is
        // dropped, so that fresh bytes start a new command and are not read as the rest of an old
        // one. This covers a partial command, pending legacy records and bytes still to be
        // discarded.
        if ((!input_.empty() || legacyRecordsLeft_ > 0 || discardLeft_ > 0) && now - lastInputMs_ > kStaleInputMs) {
            if (!input_.empty())
                log_.Add(now, "Incomplete command dropped", "no further bytes in time", input_, std::string());
            input_.clear();
            legacyRecordsLeft_ = 0;
            discardLeft_ = 0;
        }
        lastInputMs_ = now;
        input_ += take;
        ParseInput();
    }
    // The drop is applied after parsing, so the bytes up to the limit still act on the printer
    // state. Replies they queued are cleared with the rest and are never sent.
    if (drop) {
        dropped_ = true;
        replies_.Clear();
        log_.Add(now, "Connection dropped", Format("after %d bytes", static_cast<int>(connectionBytes_)),
                 std::string(), std::string());
    }
    // This can be less than bytes.size() when the drop limit cut the piece.
    return take.size();
}

std::string VirtualPrinter::Transmit(std::size_t max)
{
    if (dropped_)
        return std::string();
    // Passes the current time so the reply queue can hand out only what is due; nothing is
    // returned once the connection is dropped.
    return replies_.Take(max, clock_.NowMs());
}

std::optional<std::uint64_t> VirtualPrinter::NextOutputDueMs() const
{
    if (dropped_)
        return std::nullopt;
    // No due time while dropped, so a caller waiting for output has nothing to wait for.
    return replies_.NextDueMs();
}

// Clears per-connection parsing, listing, replies and the drop state. state_ (including setting
// mode), the log and the fault settings carry over to the next client.
void VirtualPrinter::StartConnection()
{
    input_.clear();
    replies_.Clear();
    discardLeft_ = 0;
    legacyRecordsLeft_ = 0;
    listingActive_ = false;
    listingLeft_.clear();
    connectionBytes_ = 0;
    dropped_ = false;
}

// ---- Configuration ------------------------------------------------------

std::string VirtualPrinter::SwitchValue(int number) const
{
    const auto it = state_.switches.find(number);
    return it == state_.switches.end() ? std::string() : it->second;
}

bool VirtualPrinter::SetSwitchValue(int number, const std::string& digits)
{
    // Unlike a switch write from the wire, this takes only '0' and '1' (no '2' to keep a digit),
    // needs no setting mode and replaces the whole value.
    if (!IsSwitchNumber(number) || digits.size() != 8
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '1'; }))
        return false;
    state_.switches[number] = digits;
    return true;
}

std::string VirtualPrinter::SerialItem(int item) const
{
    const auto it = state_.serialItems.find(item);
    return it == state_.serialItems.end() ? std::string() : it->second;
}

void VirtualPrinter::SetSerialItem(int item, const std::string& text)
{
    // Items outside 1 to 4 are ignored without notice.
    if (item >= 1 && item <= 4)
        state_.serialItems[item] = text;
}

Sentinels VirtualPrinter::SentinelsOf(int track) const
{
    // Tracks 1 to 3 map to indices 0 to 2; any other track gives default-built Sentinels.
    if (track < 1 || track > 3)
        return {};
    return state_.sentinels[track - 1];
}

void VirtualPrinter::SetSentinels(int track, const Sentinels& sentinels)
{
    if (track >= 1 && track <= 3)
        state_.sentinels[track - 1] = sentinels;
}

std::string VirtualPrinter::BluetoothItem(char item) const
{
    const auto it = state_.bluetooth.find(item);
    return it == state_.bluetooth.end() ? std::string() : it->second;
}

void VirtualPrinter::SetBluetoothItem(char item, const std::string& text)
{
    // Only these four item letters are stored; any other letter is ignored.
    if (item == 'c' || item == 'd' || item == 'k' || item == 's')
        state_.bluetooth[item] = text;
}

void VirtualPrinter::RestoreFactoryState()
{
    state_.RestoreFactoryConfiguration();
}

// ---- Parsing ------------------------------------------------------------

void VirtualPrinter::Reply(const std::string& bytes)
{
    // Each reply is queued with the current time and the fault settings; Transmit hands it out
    // later.
    replies_.Push(bytes, clock_.NowMs(), faults);
}

void VirtualPrinter::Consume(std::size_t count, const std::string& name, const std::string& fields,
                             const std::string& reply)
{
    // The clamp keeps start_ within input_ even when a caller passes a length larger than what has
    // arrived, as the discard paths do.
    count = std::min(count, Avail());
    log_.Add(clock_.NowMs(), name, fields, Sub(0, count), reply);
    start_ += count;
}

void VirtualPrinter::SkipUnknown(std::size_t count, const std::string& why)
{
    count = std::min(count, Avail());
    // Skipped bytes get an unknown entry in the log so they stay visible; parsing resumes at the
    // next byte.
    log_.AddUnknown(clock_.NowMs(), Sub(0, count), why);
    start_ += count;
}

std::string VirtualPrinter::Sub(std::size_t from, std::size_t count) const
{
    // Sub is relative to start_; substr shortens count to what is present, and a start past the
    // end gives an empty string.
    if (from > Avail())
        return std::string();
    return input_.substr(start_ + from, count);
}

std::size_t VirtualPrinter::Find(char byte, std::size_t from) const
{
    // The result is relative to start_ like every other offset here, or npos when the byte has not
    // arrived.
    const std::size_t at = input_.find(byte, start_ + from);
    return at == std::string::npos ? std::string::npos : at - start_;
}

void VirtualPrinter::ParseInput()
{
    // Commands are taken from the front by moving start_; the buffer is cut
    // once at the end, so that a long run of bytes costs linear time.
    while (Avail() > 0) {
        // Drops the body of a skipped command as it arrives, possibly over many Receive calls, and
        // never holds it in input_.
        if (discardLeft_ > 0) {
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(discardLeft_, Avail()));
            start_ += n;
            discardLeft_ -= n;
            continue;
        }
        // Pending legacy switch records come before normal parsing; a bad record sets
        // legacyRecordsLeft_ to 0 so the same bytes are parsed as a command on the next pass.
        if (legacyRecordsLeft_ > 0) {
            if (ParseLegacyRecord() == Parse::NeedMore)
                break;
            continue;
        }
        if (ParseOne() == Parse::NeedMore)
            break;
    }
    // Only the consumed front is erased; a partial command stays for the next Receive.
    input_.erase(0, start_);
    start_ = 0;
}

VirtualPrinter::Parse VirtualPrinter::ParseOne()
{
    // at(i) reads byte i counted from the current command start.
    const auto at = [this](std::size_t i) { return In(i); };
    const std::size_t size = Avail();
    const std::uint8_t b0 = at(0);

    // The listing is ended before dispatch, so the command that ends it is still parsed normally.
    if (listingActive_ && b0 != kAck && b0 != kCan) {
        listingActive_ = false; // any other command ends the listing
        listingLeft_.clear();
    }

    switch (b0) {
    case 0x1D: // GS
        if (size < 2)
            return Parse::NeedMore;
        if (at(1) == 0x49) { // GS I n
            if (size < 3)
                return Parse::NeedMore;
            const Identity& id = state_.identity;
            std::string reply;
            std::string name;
            switch (at(2)) {
            case 0x43: name = "Model (GS I C)"; reply = id.model; break;
            case 0x41: name = "Firmware version (GS I A)"; reply = id.firmware; break;
            case 0x42: name = "Manufacturer (GS I B)"; reply = id.manufacturer; break;
            case 0x45: name = "Font name (GS I E)"; reply = id.fontName; break;
            default:
                Consume(3, "Unknown GS I", Format("n=0x%02X", at(2)));
                return Parse::Done;
            }
            // The reply is the identity text with a closing NUL; the log shows the text without
            // it.
            reply += '\0';
            Reply(reply);
            Consume(3, name, Printable(reply.substr(0, reply.size() - 1)), reply);
            return Parse::Done;
        }
        if (at(1) == 0x28) { // GS ( x
            if (size < 3)
                return Parse::NeedMore;
            if (at(2) == 0x45)
                return ParseStandard();
            if (at(2) == 0x4C)
                return ParseKeyCodeNv();
            // Other GS ( x commands take the five header bytes and then discard p = pL + 256 * pH
            // parameter bytes, even if those have not arrived. For example, pL 0x10 and pH 0x01
            // discard 272 bytes.
            if (size < 5)
                return Parse::NeedMore;
            const std::uint64_t p = at(3) + 256u * at(4);
            Consume(5, "Unknown GS ( command", Format("x=0x%02X, %d parameter bytes skipped", at(2), int(p)));
            discardLeft_ = p;
            return Parse::Done;
        }
        // Only the leading byte is skipped, so the byte after it is tried as the start of a
        // command and parsing can resync.
        SkipUnknown(1, "not a command");
        return Parse::Done;
    case 0x1B: // ESC
        if (size < 2)
            return Parse::NeedMore;
        if (at(1) == 0x4D) {
            if (size < 3)
                return Parse::NeedMore;
            if (at(2) == 0x49) { // ESC M I
                std::string reply = {kReplyHeader, char(0x80), char(state_.identity.msrSetValue), '\0'};
                Reply(reply);
                Consume(3, "MSR set value (ESC M I)", Format("v=0x%02X", state_.identity.msrSetValue), reply);
                return Parse::Done;
            }
        }
        SkipUnknown(1, "not a command");
        return Parse::Done;
    case 0x08:
        if (size < 2)
            return Parse::NeedMore;
        if (at(1) == 0x5E) {
            if (size < 3)
                return Parse::NeedMore;
            if (at(2) == 0x45)
                return ParseLegacy();
            if (at(2) == 0x4C)
                return ParseNumberedNv();
            if (at(2) == 0x37)
                return ParseNumberedDefine();
        } else if (at(1) == 0x4D) {
            if (size < 3)
                return Parse::NeedMore;
            if (at(2) == 0x53)
                return ParseSentinel();
        }
        SkipUnknown(1, "not a command");
        return Parse::Done;
    case 0x1F:
        if (size < 2)
            return Parse::NeedMore;
        if (at(1) == 0x1F)
            return ParseBluetooth();
        SkipUnknown(1, "not a command");
        return Parse::Done;
    // ACK sends the next key-code block only while a listing is active; otherwise it is logged and
    // has no effect.
    case kAck:
        if (listingActive_) {
            Consume(1, "ACK", "next key-code block");
            SendKeyCodeBlock();
        } else {
            Consume(1, "ACK", "no listing waiting");
        }
        return Parse::Done;
    case kCan:
        Consume(1, "CAN", listingActive_ ? "key-code listing ended" : "no listing waiting");
        listingActive_ = false;
        listingLeft_.clear();
        return Parse::Done;
    default:
        SkipUnknown(1, "not a command");
        return Parse::Done;
    }
}

// The head that both configuration families share: three command bytes,
// the length pL pH, then the function byte. Gives NeedMore until the
// function byte is in, Done when a zero length made the command malformed
// (it is skipped), and nothing once p and fn are filled in.
std::optional<VirtualPrinter::Parse> VirtualPrinter::ParseConfigHead(const char* malformed, std::size_t& p,
                                                                     std::uint8_t& fn)
{
    if (Avail() < 5)
        return Parse::NeedMore;
    // p counts the function byte and all the parameters after it, so p == 0 leaves no room for a
    // function byte.
    p = In(3) + 256u * In(4);
    if (p == 0) {
        Consume(5, malformed, "no function byte");
        return Parse::Done;
    }
    if (Avail() < 6)
        return Parse::NeedMore;
    fn = In(5);
    return std::nullopt;
}

// 1D 28 45 pL pH fn ...: the standard configuration commands.
VirtualPrinter::Parse VirtualPrinter::ParseStandard()
{
    const auto at = [this](std::size_t i) { return In(i); };
    std::size_t p = 0;
    std::uint8_t fn = 0;
    if (const auto early = ParseConfigHead("Malformed GS ( E", p, fn))
        return *early;

    // This length is fixed and p is not used: 5 header bytes, the function byte, the switch number
    // and eight characters make 15. The announced 11 would reach one byte past the command.
    if (fn == 0x03) {
        // The switch write announces 11 bytes but carries exactly nine after
        // its function byte: the switch number and eight characters. The
        // host sends them after a pause, so they may come in a second piece.
        if (Avail() < 15)
            return Parse::NeedMore;
        const int n = at(6);
        std::string note;
        WriteSwitchDigits(n, Sub(7, 8), note);
        Consume(15, "Write memory switch", Format("switch %d ", n) + Printable(Sub(7, 8)) + note);
        return Parse::Done;
    }

    // Three command bytes, two length bytes, then p bytes starting with fn. For example, a "IN"
    // write has p = 3 and total = 8.
    const std::size_t total = 5 + p;
    const bool known = fn == 0x01 || fn == 0x02 || fn == 0x04 || fn == 0x0B || fn == 0x0C || fn == 0x20
                    || fn == 0x21;
    // Unknown or over-long commands are skipped without being buffered: whatever has arrived is
    // consumed and the rest is left to discardLeft_. For example, p = 1000 with 200 bytes in gives
    // a consume of 200 and 805 still to discard.
    if (!known || p > kMaxSmallParams) {
        const std::size_t have = std::min(Avail(), total);
        Consume(have, known ? "Malformed GS ( E" : "Unknown GS ( E function",
                Format("fn=0x%02X, length %d skipped", fn, int(p)));
        discardLeft_ = total - have;
        return Parse::Done;
    }
    if (Avail() < total)
        return Parse::NeedMore;
    // The parameters are the p - 1 bytes after fn.
    const std::string params = Sub(6, p - 1);

    switch (fn) {
    case 0x01:
        if (params == "IN") {
            // Setting mode is entered only when the text is exactly "IN"; the reply is queued only
            // then.
            state_.settingMode = true;
            const std::string reply("\x37\x20\x00", 3);
            Reply(reply);
            Consume(total, "Begin setting mode", "\"IN\"", reply);
        } else {
            Consume(total, "Malformed begin setting mode", Printable(params) + " (not \"IN\"), ignored");
        }
        break;
    case 0x02:
        if (params == "OUT") {
            state_.settingMode = false;
            Consume(total, "End setting mode", "\"OUT\"");
        } else {
            Consume(total, "Malformed end setting mode", Printable(params) + " (not \"OUT\"), ignored");
        }
        break;
    case 0x04: {
        // A missing switch number becomes -1, which IsSwitchNumber rejects, so neither SwitchReply
        // nor the log records a reply. The logged reply is built the same way as the one
        // SwitchReply queues.
        const int n = params.empty() ? -1 : static_cast<std::uint8_t>(params[0]);
        SwitchReply(n);
        const bool ok = IsSwitchNumber(n);
        Consume(total, "Read memory switch",
                Format("switch %d", n) + (ok ? "" : " (no such switch, no reply)"),
                ok ? std::string("\x37\x21", 2) + SwitchValue(n) + '\0' : std::string());
        break;
    }
    case 0x0C: {
        const int a = params.empty() ? -1 : static_cast<std::uint8_t>(params[0]);
        if (a >= 1 && a <= 4) {
            // The reply carries its header bytes, the item digit, a 0x1F separator, the value and
            // a closing NUL.
            const std::string reply = std::string("\x37\x33", 2) + char('0' + a) + '\x1F' + SerialItem(a) + '\0';
            Reply(reply);
            Consume(total, "Read serial item", Format("item %d", a) + " = " + Printable(SerialItem(a)), reply);
        } else {
            Consume(total, "Read serial item", Format("item %d (no such item, no reply)", a));
        }
        break;
    }
    case 0x0B: {
        const int a = params.empty() ? -1 : static_cast<std::uint8_t>(params[0]);
        const std::string value = params.size() > 1 ? params.substr(1) : std::string();
        std::string note;
        // The checks run in this order, so the note names the first problem found. NUL and 0x1F
        // are refused because the read reply uses them as terminator and separator.
        if (a < 1 || a > 4)
            note = " (no such item, ignored)";
        else if (value.empty() || value.find('\0') != std::string::npos || value.find('\x1F') != std::string::npos)
            note = " (bad value, ignored)";
        else if (!state_.settingMode)
            note = " (not in setting mode, ignored)";
        else
            state_.serialItems[a] = value;
        Consume(total, "Write serial item", Format("item %d = ", a) + Printable(value) + note);
        break;
    }
    case 0x21: {
        // Reading works in or out of setting mode; only the write checks it.
        const int pos = state_.tearOff;
        // Low byte, high byte and a closing NUL: a host copying up to the
        // first NUL sees the reply end at a zero high byte.
        const std::string reply = std::string("\x37\x35\x30\x1F", 4) + char(pos & 0xFF) + char((pos >> 8) & 0xFF) + '\0';
        Reply(reply);
        Consume(total, "Read tear-off position", Format("position %d", pos), reply);
        break;
    }
    case 0x20: {
        std::string note;
        int pos = -1;
        if (params.size() != 3 || params[0] != '\0') {
            note = " (malformed, ignored)";
        } else {
            // The position is low byte first: bytes 0x2C and 0x01 give 44 + 256 = 300. The leading
            // parameter must be a NUL.
            pos = static_cast<std::uint8_t>(params[1]) + 256 * static_cast<std::uint8_t>(params[2]);
            if (!state_.settingMode)
                note = " (not in setting mode, ignored)";
            else
                state_.tearOff = pos;
        }
        Consume(total, "Write tear-off position", Format("position %d", pos) + note);
        break;
    }
    default:
        break;
    }
    return Parse::Done;
}

// 08 5E 45 pL pH fn ...: the legacy configuration commands.
VirtualPrinter::Parse VirtualPrinter::ParseLegacy()
{
    std::size_t p = 0;
    std::uint8_t fn = 0;
    if (const auto early = ParseConfigHead("Malformed legacy command", p, fn))
        return *early;

    // Only the six header bytes are consumed here. Seven records are always expected, whatever p
    // announces; p only feeds the log, where p - 1 is safe because a zero p was handled in
    // ParseConfigHead.
    if (fn == 0x03) {
        // The multi-record switch write: the header is followed by up to seven
        // 8-byte records, each sent by its own write.
        legacyRecordsLeft_ = static_cast<int>(std::size(kLegacyRecordOrder));
        legacyPosition_ = 0;
        Consume(6, "Legacy switch write",
                Format("header, length %d (%d records announced)", int(p), int((p - 1) / 8)) +
                    (state_.settingMode ? "" : "; not in setting mode, records will be ignored"));
        return Parse::Done;
    }

    const std::size_t total = 5 + p;
    const bool known = fn == 0x01 || fn == 0x02 || fn == 0x04 || fn == 0x0B || fn == 0x0C;
    if (!known || p > kMaxSmallParams) {
        const std::size_t have = std::min(Avail(), total);
        Consume(have, known ? "Malformed legacy command" : "Unknown legacy function",
                Format("fn=0x%02X, length %d skipped", fn, int(p)));
        discardLeft_ = total - have;
        return Parse::Done;
    }
    if (Avail() < total)
        return Parse::NeedMore;
    const std::string params = Sub(6, p - 1);

    switch (fn) {
    case 0x01: {
        // Unlike the standard family, the legacy begin and end take no "IN" or "OUT" text, and
        // their parameters are not checked.
        state_.settingMode = true;
        const std::string reply("\x37\x20\x00", 3);
        Reply(reply);
        Consume(total, "Begin setting mode (legacy)", "", reply);
        break;
    }
    case 0x02:
        state_.settingMode = false;
        Consume(total, "End setting mode (legacy)", "");
        break;
    case 0x04: {
        const int n = params.empty() ? -1 : static_cast<std::uint8_t>(params[0]);
        SwitchReply(n);
        const bool ok = IsSwitchNumber(n);
        Consume(total, "Read memory switch (legacy)",
                Format("switch %d", n) + (ok ? "" : " (no such switch, no reply)"),
                ok ? std::string("\x37\x21", 2) + SwitchValue(n) + '\0' : std::string());
        break;
    }
    case 0x0C: {
        const int a = params.empty() ? -1 : static_cast<std::uint8_t>(params[0]);
        if (a >= 1 && a <= 4) {
            const std::string reply = std::string("\x37\x33", 2) + char('0' + a) + '\x1F' + SerialItem(a) + '\0';
            Reply(reply);
            Consume(total, "Read serial item (legacy)", Format("item %d", a) + " = " + Printable(SerialItem(a)),
                    reply);
        } else {
            Consume(total, "Read serial item (legacy)", Format("item %d (no such item, no reply)", a));
        }
        break;
    }
    case 0x0B: {
        // Baud digits, then one character each for parity, flow control and
        // data bits.
        std::string note;
        // Every byte must be a digit. With params "9600018", size 7 gives 4 baud digits: item 1 is
        // "9600" and items 2 to 4 are "0", "1" and "8".
        if (params.size() < 4
            || !std::all_of(params.begin(), params.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            note = " (malformed, ignored)";
        } else if (!state_.settingMode) {
            note = " (not in setting mode, ignored)";
        } else {
            const std::size_t digits = params.size() - 3;
            state_.serialItems[1] = params.substr(0, digits);
            state_.serialItems[2] = params.substr(digits, 1);
            state_.serialItems[3] = params.substr(digits + 1, 1);
            state_.serialItems[4] = params.substr(digits + 2, 1);
        }
        Consume(total, "Write serial items (legacy)", Printable(params) + note);
        break;
    }
    default:
        break;
    }
    return Parse::Done;
}

// One 8-byte record of the legacy switch write: the switch number (or, for
// the next switch in record order, its D1 character '0', '1' or '2') and the
// characters D2 to D8. Bytes that cannot be a record end the command early;
// they are then parsed as the next command.
VirtualPrinter::Parse VirtualPrinter::ParseLegacyRecord()
{
    const auto at = [this](std::size_t i) { return In(i); };
    const std::size_t order = std::size(kLegacyRecordOrder);
    // done is the number of records already taken, which is used in the log lines and the record
    // numbering.
    const int done = static_cast<int>(order) - legacyRecordsLeft_;
    auto endEarly = [&] {
        log_.Add(clock_.NowMs(), "Legacy switch write ended", Format("after %d of 7 records", done),
                 std::string(), std::string());
        legacyRecordsLeft_ = 0;
        return Parse::Done;
    };

    const std::uint8_t first = at(0);
    int number = -1;
    bool haveD1 = false;
    // A switch number is tried first. Otherwise a switch character is read as D1 of the switch
    // that follows the last record in kLegacyRecordOrder: with legacyPosition_ 0 that is switch 1,
    // and after an explicit record for switch 3 it is switch 5.
    if (IsSwitchNumber(first)) {
        number = first;
    } else if (IsSwitchChar(static_cast<char>(first)) && legacyPosition_ < order) {
        number = kLegacyRecordOrder[legacyPosition_];
        haveD1 = true;
    } else {
        return endEarly();
    }
    // Only the bytes that have arrived are checked, so a bad byte ends the write at once instead
    // of waiting for all eight.
    for (std::size_t i = 1; i < std::min<std::size_t>(8, Avail()); ++i) {
        if (!IsSwitchChar(static_cast<char>(at(i))))
            return endEarly();
    }
    if (Avail() < 8)
        return Parse::NeedMore;

    // In a record with a switch number, D1 is taken as '2', so the first digit of that switch is
    // kept.
    const std::string chars = (haveD1 ? Sub(0, 1) : std::string("2")) + Sub(1, 7);
    std::string note;
    WriteSwitchDigits(number, chars, note);
    // legacyPosition_ moves only for switches in the record order. legacyRecordsLeft_ drops for
    // every record, even one that WriteSwitchDigits ignored.
    const auto* pos = std::find(std::begin(kLegacyRecordOrder), std::end(kLegacyRecordOrder), number);
    if (pos != std::end(kLegacyRecordOrder))
        legacyPosition_ = static_cast<std::size_t>(pos - std::begin(kLegacyRecordOrder)) + 1;
    --legacyRecordsLeft_;
    Consume(8, "Legacy switch record",
            Format("record %d: switch %d ", done + 1, number) + Printable(chars) +
                (haveD1 ? " (first byte is D1)" : "") + note);
    return Parse::Done;
}

bool VirtualPrinter::WriteSwitchDigits(int number, const std::string& chars, std::string& note)
{
    if (!IsSwitchNumber(number)) {
        note = " (no such switch, ignored)";
        return false;
    }
    if (chars.size() != 8 || !std::all_of(chars.begin(), chars.end(), IsSwitchChar)) {
        note = " (characters other than '0', '1', '2', ignored)";
        return false;
    }
    if (!state_.settingMode) {
        note = " (not in setting mode, ignored)";
        return false;
    }
    std::string& value = state_.switches[number];
    // A switch with no 8-character value starts from all zeros. Merging "22220122" into "10101010"
    // keeps the '2' places and gives "10100110".
    if (value.size() != 8)
        value = "00000000";
    for (std::size_t i = 0; i < 8; ++i) {
        if (chars[i] != '2')
            value[i] = chars[i];
    }
    note = " -> " + value;
    return true;
}

void VirtualPrinter::SwitchReply(int number)
{
    if (!IsSwitchNumber(number))
        return;
    // The reply queued here is the same one that ParseStandard and ParseLegacy write to the log.
    Reply(std::string("\x37\x21", 2) + SwitchValue(number) + '\0');
}

// 08 4D 53 pL pH fn t ...: MSR sentinels, both families.
VirtualPrinter::Parse VirtualPrinter::ParseSentinel()
{
    const auto at = [this](std::size_t i) { return In(i); };
    if (Avail() < 5)
        return Parse::NeedMore;
    // p counts fn, the track byte and the text, so it must be at least 2. Longer or shorter bodies
    // are skipped like other malformed commands.
    const std::size_t p = at(3) + 256u * at(4);
    const std::size_t total = 5 + p;
    if (p < 2 || p > kMaxSmallParams) {
        const std::size_t have = std::min(Avail(), total);
        Consume(have, "Malformed sentinel command", Format("length %d skipped", int(p)));
        discardLeft_ = total - have;
        return Parse::Done;
    }
    if (Avail() < total)
        return Parse::NeedMore;
    const std::uint8_t fn = at(5);
    // The track arrives as an ASCII digit; only '1' to '3' are accepted.
    const int track = at(6) - '0';
    std::string text = Sub(7, p - 2);
    if (track < 1 || track > 3) {
        Consume(total, "Sentinel command", Format("track byte 0x%02X (no such track, ignored)", at(6)));
        return Parse::Done;
    }
    Sentinels& s = state_.sentinels[track - 1];
    switch (fn) {
    case '4': {
        // The read reply puts the start and end texts after the track digit, with a 0x1F between
        // them and a closing NUL.
        const std::string reply = std::string("\x37\x81", 2) + char('0' + track) + s.start + '\x1F' + s.end + '\0';
        Reply(reply);
        Consume(total, "Read sentinels", Format("track %d: ", track) + Printable(s.start) + " / " + Printable(s.end),
                reply);
        break;
    }
    case '2':
    case '3': {
        // An empty text may come as a single NUL.
        const std::size_t nul = text.find('\0');
        if (nul != std::string::npos)
            text.resize(nul);
        std::string note;
        // The 0x1F byte is refused because it separates start from end in the read reply. Sentinel
        // writes do not require setting mode.
        if (text.size() > kMaxSentinelText || text.find('\x1F') != std::string::npos)
            note = " (refused: more than 10 characters or a 1F byte)";
        else
            (fn == '2' ? s.start : s.end) = text;
        Consume(total, fn == '2' ? "Write start sentinel" : "Write end sentinel",
                Format("track %d: ", track) + Printable(text) + note);
        break;
    }
    default:
        Consume(total, "Unknown sentinel function", Format("fn=0x%02X, ignored", fn));
        break;
    }
    return Parse::Done;
}

// 1F 1F 69 item (query) and 1F 1F 70 e m PIN 0D name 0D (write).
VirtualPrinter::Parse VirtualPrinter::ParseBluetooth()
{
    if (Avail() < 3)
        return Parse::NeedMore;
    const std::uint8_t fn = In(2);
    if (fn == 0x69) {
        if (Avail() < 4)
            return Parse::NeedMore;
        const char item = static_cast<char>(In(3));
        if (item == 'c' || item == 'd' || item == 'k' || item == 's') {
            const std::string reply = std::string("\x37\x42", 2) + item + BluetoothItem(item) + '\0';
            Reply(reply);
            Consume(4, "Query Bluetooth item", std::string(1, item) + " = " + Printable(BluetoothItem(item)), reply);
        } else {
            Consume(4, "Query Bluetooth item", Printable(std::string(1, item)) + " (no such item, no reply)");
        }
        return Parse::Done;
    }
    if (fn == 0x70) {
        // The search starts after fn, e and m. The PIN ends at the first 0D and the name at the
        // next one.
        const std::size_t pinEnd = Find('\x0D', 5);
        const std::size_t nameEnd = pinEnd == std::string::npos ? std::string::npos : Find('\x0D', pinEnd + 1);
        // The parser waits while fewer than kMaxBluetoothWrite bytes have come in and the name end
        // is still missing. After that it skips only the three header bytes and parses the rest
        // again, so a terminator found too far out is treated as if it were missing.
        if (nameEnd == std::string::npos || nameEnd >= kMaxBluetoothWrite) {
            if (Avail() < kMaxBluetoothWrite && nameEnd == std::string::npos)
                return Parse::NeedMore;
            SkipUnknown(3, "Bluetooth write without its two 0D bytes in 100 bytes");
            return Parse::Done;
        }
        const char e = static_cast<char>(In(3));
        const char m = static_cast<char>(In(4));
        const std::string pin = Sub(5, pinEnd - 5);
        const std::string name = Sub(pinEnd + 1, nameEnd - pinEnd - 1);
        // The write needs no setting mode and stores e, m, PIN and name under the same letters
        // that the query reads them by.
        state_.bluetooth['s'] = std::string(1, e);
        state_.bluetooth['c'] = std::string(1, m);
        state_.bluetooth['k'] = pin;
        state_.bluetooth['d'] = name;
        Consume(nameEnd + 1, "Write Bluetooth",
                "encryption " + Printable(std::string(1, e)) + ", mode " + Printable(std::string(1, m)) + ", PIN " +
                    Printable(pin) + ", name " + Printable(name));
        return Parse::Done;
    }
    SkipUnknown(1, "not a command");
    return Parse::Done;
}

} // namespace tessaly::sim
