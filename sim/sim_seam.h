#pragma once

#include "sim/virtual_printer.h"
#include "support/clock.h"
#include "support/os_seam.h"

#include <set>

namespace tessaly::sim {

// Puts the virtual printer behind the link's operating-system seam, on
// virtual time. Any device path opens and any socket address connects, both
// to the one printer. A wait for data moves the clock to the moment the next
// reply byte is due, or by the whole time-out when none is. Modem status
// reports DSR high unless the DSR-low fault is on. After the drop fault has
// cut the connection, reads give -1 (device) or 0 (socket: peer closed) and
// writes fail; with the stalled-reader fault, writes take nothing.
class SimSeam final : public OsSeam {
public:
    SimSeam(VirtualClock& clock, VirtualPrinter& printer) : clock_(clock), printer_(printer) {}

    // Counts of opens (device and socket), for tests.
    int OpenCount() const { return opens_; }
    bool IsOpen(int fd) const { return open_.count(fd) != 0; }
    // When true, OpenDevice and ConnectSocket fail (no printer attached).
    bool refuseOpen = false;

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
    long Take(int fd, const void* data, std::size_t length);

    VirtualClock& clock_;
    VirtualPrinter& printer_;
    std::set<int> open_;
    std::set<int> sockets_;
    std::set<int> connected_;
    int nextFd_ = 100;
    int opens_ = 0;
};

} // namespace tessaly::sim
