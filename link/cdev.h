#pragma once

#include "link/connection_params.h"
#include "support/clock.h"
#include "support/os_seam.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tessaly {

class ComPortResolver;
class WireTrace;

// The kind under which a port was opened; Close, Read and Write act on it.
enum RecordedKind : int {
    KindSerial = 0,
    KindUsb = 2,
    KindTcpIp = 3,
    KindBluetooth = 4,
};

// Timing of the link. The open attempts, the close waits and the handheld's
// port time-outs are what printers and users have always seen; the connect,
// read and write bounds keep a silent or vanished printer from hanging the
// program.
inline constexpr int kOpenAttempts = 3;
inline constexpr std::uint32_t kOpenRetryWaitMs = 400;
inline constexpr std::uint32_t kComCloseWaitMs = 200;
inline constexpr std::uint32_t kHandheldCloseWaitMs = 1000;
inline constexpr std::uint8_t kProbeByte = 0x00;
// A LAN printer answers a connect in milliseconds; the system's own limit of
// about two minutes would freeze the window.
inline constexpr std::uint32_t kConnectTimeoutMs = 3000;
// How long one TCP Read waits for data before it reports that nothing came.
inline constexpr std::uint32_t kNetReadWaitMs = 50;
// A write gives up when the other end has taken nothing for this long (a
// printer that stopped reading, flow control never released).
inline constexpr std::uint32_t kWriteStallTimeoutMs = 5000;
// Upper bound of one blocking read, whatever the time-outs say.
inline constexpr std::uint32_t kMaxBlockingReadMs = 60000;
// The most that one DiscardInput drops: a printer that keeps sending cannot
// hold the caller (64 KiB is more than any serial or socket buffer holds).
inline constexpr std::size_t kMaxDiscardBytes = 64 * 1024;

// The handheld's port time-outs: generous ones while probing the port, then
// the working ones (a Read ends 10 ms after the last byte, or after about 1 s
// plus 10 ms per byte asked when nothing comes).
inline constexpr PortTimeouts kHandheldProbeTimeouts{3000, 1000, 10, 1000, 1000};
inline constexpr PortTimeouts kDesktopProbeTimeouts{2000, 1000, 10, 1000, 1000};
inline constexpr PortTimeouts kHandheldWorkingTimeouts{10, 10, 1000, 1000, 1000};
// The desktop's: every Read returns at once with what is buffered.
inline constexpr PortTimeouts kDesktopTimeouts{};

// The single byte pipe between the program and one printer: a serial or
// Bluetooth COM port, a USB printer device node, or a TCP socket to the
// printer's raw port. It knows nothing of printer commands.
class CDev {
public:
    explicit CDev(Clock& clock = RealClock::Instance(), OsSeam& os = DefaultSeam(),
                  const ComPortResolver* resolver = nullptr);
    virtual ~CDev();
    CDev(const CDev&) = delete;
    CDev& operator=(const CDev&) = delete;

    // 1 on success, 0 on failure. Dispatches on portType; any other value
    // than 0-3 returns 0 and touches nothing.
    int Connect();
    // Bytes sent; TCP/IP gives -1 when the socket failed before any byte left.
    int Write(const void* data, int length);
    // Bytes received (0 when nothing came); TCP/IP gives 0 or -1 when the
    // printer closed the connection or the socket failed.
    int Read(void* buffer, int capacity);
    // Drops the bytes that have arrived and not been read, without waiting
    // for more (and without the trace point's pause): at most
    // kMaxDiscardBytes. Returns how many were dropped.
    int DiscardInput();
    void Close();

    // Records every Write and Read of this link in trace (nullptr: none),
    // under label. An empty label names the link by its kind and port at
    // each record ("tcp:10.0.0.5:9100", "serial:/dev/ttyUSB0", ...). A link
    // starts with the process trace (WireTrace::ProcessTrace) and an empty
    // label.
    void SetTrace(std::shared_ptr<WireTrace> trace, std::string label);
    // The label the trace lines carry now.
    std::string TraceLabel() const;

    // "ETH" for TCP/IP, "COM" for every other kind.
    const char* PortLabel() const;
    // The device node that the last COM open resolved to ("" when none).
    const std::string& ResolvedDevice() const { return resolvedDevice_; }
    Clock& GetClock() { return clock_; }
    static OsSeam& DefaultSeam();

    int connected = 0;
    int HandheldPort = 0;
    int socketFd = -1;
    std::uint32_t baudRate = 115200;
    int parity = 0;
    int dataBits = 8;
    int stopBits = 0;
    int flowControl = 1;
    std::string portName = "COM1";
    int recordedKind = KindSerial;
    int handle = -1;
    int portType = PortSerial;

private:
    int OpenComPort();
    int OpenUsbPort();
    int OpenNetPort();
    bool OpenComAttempt(const std::string& path);
    // Writes everything it can, waiting while the other end is busy; returns
    // the count written, or -1 when the first call already failed.
    long WriteAll(int fd, bool socket, const void* data, std::size_t length);
    long ReadDevice(void* buffer, std::size_t capacity);
    long ReadSocket(void* buffer, std::size_t capacity);
    void CloseHandleOnly();

    Clock& clock_;
    OsSeam& os_;
    const ComPortResolver* resolver_;
    PortTimeouts timeouts_{};
    std::string resolvedDevice_;
    std::shared_ptr<WireTrace> trace_;
    std::string traceLabel_;
};

} // namespace tessaly
