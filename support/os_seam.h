#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

// Line parameters of a serial or Bluetooth port, in the link's own terms.
struct LineSettings {
    std::uint32_t baudRate = 115200;
    int dataBits = 8;      // 7 or 8
    int parity = 0;        // 0 none, 1 odd, 2 even
    int stopBits = 0;      // 0 one stop bit, 2 two stop bits
    bool parityCheck = false;  // check parity of received bytes
    bool hardwareFlow = false; // CTS output flow control with DTR raised; else both off
};

// Port time-outs in milliseconds, with the classic meaning: a read returns
// when the buffer is full, when the total time (multiplier x bytes asked +
// constant) has passed, or when the gap after a received byte exceeds the
// interval. An interval of kNoWait with both totals 0 returns at once.
struct PortTimeouts {
    static constexpr std::uint32_t kNoWait = 0xFFFFFFFFu;
    std::uint32_t readInterval = kNoWait;
    std::uint32_t readTotalMultiplier = 0;
    std::uint32_t readTotalConstant = 0;
    std::uint32_t writeTotalMultiplier = 0;
    std::uint32_t writeTotalConstant = 0;

    bool ReturnsAtOnce() const
    {
        return readInterval == kNoWait && readTotalMultiplier == 0 && readTotalConstant == 0;
    }
};

// Modem status bits as the link reads them.
inline constexpr std::uint32_t kModemCts = 0x10;
inline constexpr std::uint32_t kModemDsr = 0x20;
inline constexpr std::uint32_t kModemRing = 0x40;
inline constexpr std::uint32_t kModemCarrier = 0x80;

// Every operating-system call of the printer link goes through this
// interface: the programs use the POSIX one, tests put stand-ins or the
// in-process virtual printer behind it. Descriptors never block; the link
// waits with WaitReadable/WaitWritable, which also lets a virtual peer move
// virtual time.
class OsSeam {
public:
    static constexpr long kWouldBlock = -2;

    virtual ~OsSeam() = default;

    // Device nodes (serial, Bluetooth, USB printer). Exclusive means no other
    // program may hold or open the node while it is open here.
    virtual int OpenDevice(const std::string& path, bool exclusive) = 0; // descriptor, or -1
    virtual bool GetLineState(int fd) = 0;
    virtual bool SetLineState(int fd, const LineSettings& settings) = 0;
    virtual bool SetTimeouts(int fd, const PortTimeouts& timeouts) = 0;
    virtual bool Purge(int fd) = 0; // discard both directions
    virtual bool GetModemStatus(int fd, std::uint32_t& status) = 0;
    virtual bool ClearEventMask(int fd) = 0;
    // Bytes written (0 when the device takes nothing now), or -1.
    virtual long WriteDevice(int fd, const void* data, std::size_t length) = 0;
    // Bytes read (0 when nothing is waiting), or -1.
    virtual long ReadDevice(int fd, void* buffer, std::size_t capacity) = 0;
    virtual void CloseDevice(int fd) = 0;

    // TCP/IPv4 stream sockets. The address is in network byte order.
    virtual int OpenSocket() = 0; // descriptor, or -1
    virtual bool ConnectSocket(int s, std::uint32_t address, std::uint16_t port, std::uint32_t timeoutMs) = 0;
    // Bytes sent, kWouldBlock when the peer takes nothing now, or -1.
    virtual long Send(int s, const void* data, std::size_t length) = 0;
    // Bytes received, 0 when the peer has closed, kWouldBlock, or -1.
    virtual long Recv(int s, void* buffer, std::size_t capacity) = 0;
    virtual void CloseSocket(int s) = 0;

    // 1 when ready, 0 when the time passed first, -1 on error.
    virtual int WaitReadable(int fd, std::uint32_t timeoutMs) = 0;
    virtual int WaitWritable(int fd, std::uint32_t timeoutMs) = 0;
};

} // namespace tessaly
