/*
 * A fake operating-system layer for the link tests. Every OsSeam call is logged through Record,
 * stamped with the virtual clock's time in milliseconds, and it fails when its first word is in
 * failing. Bytes queued by Deliver are handed out by Take only once the clock has reached their
 * time. The wait calls move the clock instead of sleeping, so virtual time passes only through
 * waits. Devices and sockets share one descriptor counter and one open set, so OpenCount counts
 * both. Hex and Bytes convert between raw bytes and the spaced hex text used in the log.
 */
#include "fakes/recording_seam.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>

namespace tessaly::test {

// Each byte becomes two uppercase hex digits, with single spaces between bytes, so the bytes 0x1D
// 0x49 give "1D 49". buf holds two digits plus the terminator.
std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        std::snprintf(buf, sizeof buf, "%02X", c);
        out += buf;
    }
    return out;
}

// Spaces are skipped and the remaining digits are taken in pairs, so "1D49" and "1D 49" give the
// same two bytes. A trailing unpaired digit is dropped.
std::string Bytes(const std::string& hex)
{
    std::string out;
    std::string digits;
    for (char c : hex) {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2) {
            out += static_cast<char>(std::stoi(digits, nullptr, 16));
            digits.clear();
        }
    }
    return out;
}

std::string RecordingSeam::CallText() const
{
    std::string out;
    for (const auto& c : calls_)
        out += c + "\n";
    return out;
}

void RecordingSeam::Record(const std::string& call)
{
    // Each record reads "@", then the time in ms, then a space and the call, for example "@250
    // purge", so tests can check timing as well as order.
    calls_.push_back("@" + std::to_string(clock_.NowMs()) + " " + call);
}

int RecordingSeam::OpenDevice(const std::string& path, bool exclusive)
{
    Record("open " + path + (exclusive ? " excl" : ""));
    if (Fails("open"))
        return -1;
    // The counter starts at 3 and only grows, and OpenSocket draws from it too, so no two opens
    // get the same number.
    const int fd = nextFd_++;
    open_.insert(fd);
    return fd;
}

bool RecordingSeam::GetLineState(int)
{
    Record("getline");
    return !Fails("getline");
}

bool RecordingSeam::SetLineState(int, const LineSettings& s)
{
    char text[96];
    std::snprintf(text, sizeof text, "setline %u data=%d parity=%d stop=%d check=%d flow=%d", s.baudRate,
                  s.dataBits, s.parity, s.stopBits, s.parityCheck ? 1 : 0, s.hardwareFlow ? 1 : 0);
    Record(text);
    return !Fails("setline");
}

bool RecordingSeam::SetTimeouts(int, const PortTimeouts& t)
{
    if (t.ReturnsAtOnce()) {
        Record("timeouts at-once");
    } else {
        char text[96];
        std::snprintf(text, sizeof text, "timeouts %u/%u/%u w%u/%u", t.readInterval, t.readTotalMultiplier,
                      t.readTotalConstant, t.writeTotalMultiplier, t.writeTotalConstant);
        Record(text);
    }
    return !Fails("timeouts");
}

bool RecordingSeam::Purge(int)
{
    Record("purge");
    return !Fails("purge");
}

bool RecordingSeam::GetModemStatus(int, std::uint32_t& status)
{
    Record("modem");
    ++modemCalls_;
    // The count rises before the check, so failModemCall = 2 fails only the second call. A failed
    // call leaves status untouched.
    if (Fails("modem") || modemCalls_ == failModemCall)
        return false;
    status = modemStatus;
    return true;
}

bool RecordingSeam::ClearEventMask(int)
{
    Record("eventmask 0");
    return true;
}

long RecordingSeam::WriteDevice(int, const void* data, std::size_t length)
{
    const std::string bytes(static_cast<const char*>(data), length);
    Record("write " + Hex(bytes));
    if (Fails("write"))
        return -1;
    // A stalled write is still logged, but nothing is kept and 0 is returned; Send returns
    // kWouldBlock in the same case.
    if (stalled)
        return 0;
    written_ += bytes;
    return static_cast<long>(length);
}

long RecordingSeam::Take(void* buffer, std::size_t capacity)
{
    std::size_t got = 0;
    auto* out = static_cast<char*>(buffer);
    // Chunks are taken in order, and only those already due. A chunk bigger than the room left is
    // split: with capacity 4 and "ABCDEF" due, the call returns 4 and "EF" stays at the front.
    while (got < capacity && !incoming_.empty() && incoming_.front().atMs <= clock_.NowMs()) {
        auto& front = incoming_.front();
        const std::size_t n = std::min(capacity - got, front.bytes.size());
        std::memcpy(out + got, front.bytes.data(), n);
        got += n;
        front.bytes.erase(0, n);
        if (front.bytes.empty())
            incoming_.pop_front();
    }
    return static_cast<long>(got);
}

long RecordingSeam::ReadDevice(int, void* buffer, std::size_t capacity)
{
    const long n = Take(buffer, capacity);
    Record("read " + std::to_string(n));
    return n;
}

void RecordingSeam::CloseDevice(int fd)
{
    Record("close");
    open_.erase(fd);
}

int RecordingSeam::OpenSocket()
{
    Record("socket");
    if (Fails("socket"))
        return -1;
    const int fd = nextFd_++;
    open_.insert(fd);
    return fd;
}

bool RecordingSeam::ConnectSocket(int, std::uint32_t address, std::uint16_t port, std::uint32_t timeoutMs)
{
    in_addr a{};
    a.s_addr = address;
    char text[96];
    std::snprintf(text, sizeof text, "connect %s:%u within %u", inet_ntoa(a), port, timeoutMs);
    Record(text);
    return !Fails("connect");
}

long RecordingSeam::Send(int, const void* data, std::size_t length)
{
    const std::string bytes(static_cast<const char*>(data), length);
    Record("send " + Hex(bytes));
    if (Fails("send"))
        return -1;
    if (stalled)
        return kWouldBlock;
    written_ += bytes;
    return static_cast<long>(length);
}

long RecordingSeam::Recv(int, void* buffer, std::size_t capacity)
{
    const long n = Take(buffer, capacity);
    Record("recv " + std::to_string(n));
    // An empty receive is reported as kWouldBlock, whereas ReadDevice returns 0.
    return n == 0 ? kWouldBlock : n;
}

void RecordingSeam::CloseSocket(int s)
{
    Record("closesocket");
    open_.erase(s);
}

int RecordingSeam::WaitReadable(int, std::uint32_t timeoutMs)
{
    const std::uint64_t until = clock_.NowMs() + timeoutMs;
    // When the next chunk is due within the wait, the clock jumps to its time and 1 is returned:
    // at 100ms with a 50ms wait and a chunk due at 120, the clock ends at 120. Otherwise the whole
    // timeout passes and 0 is returned.
    if (!incoming_.empty() && incoming_.front().atMs <= until) {
        if (incoming_.front().atMs > clock_.NowMs())
            clock_.AdvanceMs(incoming_.front().atMs - clock_.NowMs());
        return 1;
    }
    clock_.AdvanceMs(timeoutMs);
    return 0;
}

int RecordingSeam::WaitWritable(int, std::uint32_t timeoutMs)
{
    // Only a stall makes the wait time out, and it spends the whole timeout; otherwise the device
    // is writable at once.
    if (stalled) {
        clock_.AdvanceMs(timeoutMs);
        return 0;
    }
    return 1;
}

} // namespace tessaly::test
