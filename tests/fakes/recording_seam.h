#pragma once

#include "support/clock.h"
#include "support/os_seam.h"

#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace tessaly::test {

// A stand-in operating system for the link's tests. It writes down every
// call in a short readable form ("open /dev/x", "purge 3", "write 3 00"),
// fails the calls a test asks it to fail, and delivers scripted incoming
// bytes at chosen times on a virtual clock: a wait for data moves the clock
// to the moment the next bytes are due, or by the whole wait when none are.
class RecordingSeam final : public OsSeam {
public:
    explicit RecordingSeam(VirtualClock& clock) : clock_(clock) {}

    // Calls that fail, by the first word of their record ("open",
    // "getline", "setline", "timeouts", "purge", "modem", "write",
    // "socket", "connect", "send").
    std::set<std::string> failing;
    // Which modem-status call (1-based) fails; 0 for none.
    int failModemCall = 0;
    std::uint32_t modemStatus = kModemDsr | kModemCts;
    // When set, WriteDevice/Send take nothing (a peer that stopped reading).
    bool stalled = false;

    // Bytes that become readable at a given virtual time.
    void Deliver(std::uint64_t atMs, const std::string& bytes) { incoming_.push_back({atMs, bytes}); }

    const std::vector<std::string>& Calls() const { return calls_; }
    // The calls as one text, one per line, for readable comparisons.
    std::string CallText() const;
    void ClearCalls() { calls_.clear(); }
    const std::string& Written() const { return written_; }
    int OpenCount() const { return static_cast<int>(open_.size()); }

    int OpenDevice(const std::string& path, bool exclusive) override;
    bool GetLineState(int fd) override;
    bool SetLineState(int fd, const LineSettings& settings) override;
    bool SetTimeouts(int fd, const PortTimeouts& timeouts) override;
    bool Purge(int fd) override;
    bool GetModemStatus(int fd, std::uint32_t& status) override;
    bool ClearEventMask(int fd) override;
    long WriteDevice(int fd, const void* data, std::size_t length) override;
    long ReadDevice(int fd, void* buffer, std::size_t capacity) override;
    void CloseDevice(int fd) override;
    int OpenSocket() override;
    bool ConnectSocket(int s, std::uint32_t address, std::uint16_t port, std::uint32_t timeoutMs) override;
    long Send(int s, const void* data, std::size_t length) override;
    long Recv(int s, void* buffer, std::size_t capacity) override;
    void CloseSocket(int s) override;
    int WaitReadable(int fd, std::uint32_t timeoutMs) override;
    int WaitWritable(int fd, std::uint32_t timeoutMs) override;

private:
    struct Pending {
        std::uint64_t atMs;
        std::string bytes;
    };
    bool Fails(const std::string& what) const { return failing.count(what) != 0; }
    void Record(const std::string& call);
    long Take(void* buffer, std::size_t capacity);

    VirtualClock& clock_;
    std::vector<std::string> calls_;
    std::string written_;
    std::deque<Pending> incoming_;
    std::set<int> open_;
    int nextFd_ = 3;
    int modemCalls_ = 0;
};

// Hex text of bytes, "1D 49 43".
std::string Hex(const std::string& bytes);
// Bytes of a hex text; spaces are ignored.
std::string Bytes(const std::string& hex);

} // namespace tessaly::test
