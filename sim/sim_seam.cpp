/*
 * Backs each operating-system call of the seam with the one VirtualPrinter. Descriptors are plain
 * numbers from a counter, kept in sets: an open starts a printer connection, writes go to Receive
 * through Take, reads come from Transmit, and waits move the VirtualClock instead of sleeping.
 * Device and socket descriptors share open_, so IsOpen guards both kinds. A socket must also be in
 * connected_, which only ConnectSocket adds to, before Send or Recv accept it.
 */
#include "sim/sim_seam.h"

#include <cstring>

namespace tessaly::sim {

int SimSeam::OpenDevice(const std::string& /*path*/, bool exclusive)
{
    if (refuseOpen)
        return -1;
    // One printer at the end of the line: an exclusive open fails while
    // another descriptor holds it.
    if (exclusive && !open_.empty())
        return -1;
    // Descriptors start at 100 and are never reused, even after a close. Each open counts toward
    // OpenCount and starts a fresh printer connection.
    const int fd = nextFd_++;
    open_.insert(fd);
    ++opens_;
    printer_.StartConnection();
    return fd;
}

bool SimSeam::GetLineState(int fd)
{
    return IsOpen(fd);
}

bool SimSeam::SetLineState(int fd, const LineSettings& /*settings*/)
{
    return IsOpen(fd);
}

bool SimSeam::SetTimeouts(int fd, const PortTimeouts& /*timeouts*/)
{
    return IsOpen(fd);
}

bool SimSeam::Purge(int fd)
{
    if (!IsOpen(fd))
        return false;
    printer_.DiscardOutput();
    return true;
}

bool SimSeam::GetModemStatus(int fd, std::uint32_t& status)
{
    if (!IsOpen(fd))
        return false;
    status = kModemCts | (printer_.faults.dsrLow ? 0u : kModemDsr);
    return true;
}

bool SimSeam::ClearEventMask(int fd)
{
    return IsOpen(fd);
}

// The checks run in this order, so after the drop fault even a zero-length write returns -1. A
// stalled reader takes 0 bytes. Receive may take fewer bytes than offered, and 0 taken together
// with a drop is reported as the failure.
long SimSeam::Take(int fd, const void* data, std::size_t length)
{
    if (!IsOpen(fd) || printer_.Dropped())
        return -1;
    if (length == 0)
        return 0;
    if (printer_.ReaderStalled())
        return 0;
    const std::size_t taken = printer_.Receive(std::string(static_cast<const char*>(data), length));
    if (taken == 0 && printer_.Dropped())
        return -1;
    return static_cast<long>(taken);
}

long SimSeam::WriteDevice(int fd, const void* data, std::size_t length)
{
    return Take(fd, data, length);
}

long SimSeam::ReadDevice(int fd, void* buffer, std::size_t capacity)
{
    if (!IsOpen(fd) || printer_.Dropped())
        return -1;
    const std::string bytes = printer_.Transmit(capacity);
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<long>(bytes.size());
}

void SimSeam::CloseDevice(int fd)
{
    open_.erase(fd);
}

int SimSeam::OpenSocket()
{
    const int fd = nextFd_++;
    open_.insert(fd);
    sockets_.insert(fd);
    return fd;
}

bool SimSeam::ConnectSocket(int s, std::uint32_t /*address*/, std::uint16_t /*port*/, std::uint32_t /*timeoutMs*/)
{
    if (refuseOpen || !IsOpen(s) || sockets_.count(s) == 0)
        return false;
    connected_.insert(s);
    ++opens_;
    printer_.StartConnection();
    return true;
}

long SimSeam::Send(int s, const void* data, std::size_t length)
{
    if (connected_.count(s) == 0)
        return -1;
    const long n = Take(s, data, length);
    // Nothing taken from a non-empty write is reported as kWouldBlock, as a full non-blocking
    // socket would report it.
    if (n == 0 && length > 0)
        return kWouldBlock;
    return n;
}

long SimSeam::Recv(int s, void* buffer, std::size_t capacity)
{
    if (connected_.count(s) == 0)
        return -1;
    if (printer_.Dropped())
        return 0; // the printer closed the connection
    const std::string bytes = printer_.Transmit(capacity);
    if (bytes.empty())
        return kWouldBlock;
    std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<long>(bytes.size());
}

void SimSeam::CloseSocket(int s)
{
    open_.erase(s);
    sockets_.erase(s);
    connected_.erase(s);
}

int SimSeam::WaitReadable(int fd, std::uint32_t timeoutMs)
{
    if (!IsOpen(fd))
        return -1;
    if (printer_.Dropped())
        return 1; // the read reports the end
    const std::uint64_t now = clock_.NowMs();
    const auto due = printer_.NextOutputDueMs();
    if (due && *due <= now)
        return 1;
    // For example, with now 1000 ms and a 50 ms time-out: a reply due at 1030 moves the clock to
    // 1030 and returns 1. A reply due at 1080 falls through, moves the clock to 1050 and returns
    // 0.
    if (due && *due - now <= timeoutMs) {
        clock_.AdvanceMs(*due - now);
        return 1;
    }
    clock_.AdvanceMs(timeoutMs);
    return 0;
}

int SimSeam::WaitWritable(int fd, std::uint32_t timeoutMs)
{
    if (!IsOpen(fd))
        return -1;
    if (printer_.Dropped())
        return 1; // the write reports the failure
    // With the stalled-reader fault the socket never becomes writable, so the whole time-out
    // passes on the clock.
    if (printer_.ReaderStalled()) {
        clock_.AdvanceMs(timeoutMs);
        return 0;
    }
    return 1;
}

} // namespace tessaly::sim
