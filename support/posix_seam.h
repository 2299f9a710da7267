/*
 * Declares the Linux implementation of OsSeam, used through the object that Instance returns.
 * Device and socket descriptors are plain ints that the caller owns, passes back to every call and
 * finally closes through CloseDevice or CloseSocket.
 */
#pragma once

#include "support/os_seam.h"

namespace tessaly {

// The real operating system: termios device nodes and BSD sockets.
class PosixSeam final : public OsSeam {
public:
    // Returns the same object on every call; the class declares no data members of its own.
    static PosixSeam& Instance();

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
};

} // namespace tessaly
