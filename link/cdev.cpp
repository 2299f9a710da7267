/*
 * Moves raw bytes between the program and one printer over a serial or Bluetooth COM port, a USB
 * device node, or a TCP socket. Every system call goes through OsSeam and every wait goes through
 * Clock, so tests can replace both. Connect picks the open routine from portType and records the
 * kind in recordedKind. Read, Write, DiscardInput and Close then dispatch on that recorded kind,
 * so a change of portType only takes effect at the next Connect. Device kinds use handle and TCP
 * uses socketFd, each -1 when closed. Every Write or Read that moves bytes is also recorded in the
 * trace.
 */
#include "link/cdev.h"

#include "link/port_names.h"
#include "link/wire_trace.h"
#include "support/diagnostics.h"
#include "support/posix_seam.h"

#include <arpa/inet.h>
#include <algorithm>
#include <array>

namespace tessaly {

namespace {

// Prepended to COM names only when HandheldPort is 0; ComPortNumber strips it again before
// resolving, so both forms reach the same device.
constexpr const char* kDevicePrefix = "\\\\.\\";

// The dotted address of a TCP/IP port name: every leading 'N', 'E' or 'T' is
// dropped (a set of characters, not a prefix), so "NET10.0.0.5" and
// "10.0.0.5" both give "10.0.0.5".
std::string NetAddressOf(const std::string& portName)
{
    // A name made only of those letters gives npos and so an empty address, which OpenNetPort
    // treats as a failed connect.
    const auto start = portName.find_first_not_of("NET");
    return start == std::string::npos ? std::string() : portName.substr(start);
}

} // namespace

OsSeam& CDev::DefaultSeam()
{
    return PosixSeam::Instance();
}

CDev::CDev(Clock& clock, OsSeam& os, const ComPortResolver* resolver)
    : clock_(clock), os_(os), resolver_(resolver), trace_(WireTrace::ProcessTrace())
{
}

void CDev::SetTrace(std::shared_ptr<WireTrace> trace, std::string label)
{
    trace_ = std::move(trace);
    traceLabel_ = std::move(label);
}

std::string CDev::TraceLabel() const
{
    if (!traceLabel_.empty())
        return traceLabel_;
    switch (recordedKind) {
    case KindTcpIp:
        // The 16-bit mask matches the port that OpenNetPort connects to, so the label names the
        // real endpoint.
        return "tcp:" + NetAddressOf(portName) + ':' + std::to_string(baudRate & 0xFFFF);
    case KindUsb:
        return "usb:" + portName;
    case KindBluetooth:
        return "bluetooth:" + portName;
    default:
        return "serial:" + portName;
    }
}

CDev::~CDev()
{
    if (connected == 1)
        Close();
}

int CDev::Connect()
{
    int ok = 0;
    // Each known kind closes any open connection before reopening. An unknown portType returns
    // before that, leaving an open link as it was.
    switch (portType) {
    case PortSerial:
        if (connected)
            Close();
        recordedKind = KindSerial;
        ok = OpenComPort();
        break;
    case PortBluetooth:
        if (connected)
            Close();
        recordedKind = KindBluetooth;
        ok = OpenComPort();
        break;
    case PortUsb:
        if (connected)
            Close();
        recordedKind = KindUsb;
        ok = OpenUsbPort();
        break;
    case PortTcpIp:
        if (connected)
            Close();
        recordedKind = KindTcpIp;
        ok = OpenNetPort();
        break;
    default:
        return 0;
    }
    // A failed open leaves connected at 0, and any earlier connection is already closed by then.
    if (ok)
        connected = 1;
    return ok;
}

int CDev::OpenComPort()
{
    // The desktop opens COM names through the device namespace, the handheld
    // uses the name as it stands; either way it resolves to a device node.
    const std::string path = HandheldPort == 0 ? kDevicePrefix + portName : portName;
    // The device is resolved again on every attempt, so a node that appears between tries is still
    // found. With 3 attempts there are at most 2 waits of 400 ms, since the last failure does not
    // sleep.
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        const ComPortResolver& resolver = resolver_ ? *resolver_ : ComPortResolver::Default();
        resolvedDevice_ = resolver.Resolve(path);
        if (!resolvedDevice_.empty())
            handle = os_.OpenDevice(resolvedDevice_, true);
        // Only a failed open is retried; once the node opens, a failed probe ends the connect at
        // once.
        if (handle >= 0)
            return OpenComAttempt(path) ? 1 : 0;
        if (attempt < kOpenAttempts)
            clock_.SleepMs(kOpenRetryWaitMs);
    }
    handle = -1;
    return 0;
}

// Steps after a successful open: line state, time-outs, purge, probe and the
// DSR check. Every failure closes the port again so that it is free.
bool CDev::OpenComAttempt(const std::string& /*path*/)
{
    // Closes only the device handle; the connected flag is left to Connect.
    auto fail = [this] {
        CloseHandleOnly();
        return false;
    };
    if (!os_.GetLineState(handle))
        return fail();
    LineSettings line;
    line.baudRate = baudRate;
    line.dataBits = dataBits;
    line.parity = parity;
    line.stopBits = stopBits;
    line.parityCheck = (parity & 1) != 0;
    // Any flowControl value other than 1 means no handshake.
    line.hardwareFlow = flowControl == 1;
    if (!os_.SetLineState(handle, line))
        return fail();
    timeouts_ = HandheldPort == 1 ? kHandheldProbeTimeouts : kDesktopTimeouts;
    if (!os_.SetTimeouts(handle, timeouts_))
        return fail();
    // Purging first keeps stale bytes from mixing with the probe and the reply.
    os_.Purge(handle);
    const std::uint8_t probe = kProbeByte;
    if (WriteAll(handle, false, &probe, 1) != 1)
        return fail();
    std::uint32_t status = 0;
    os_.GetModemStatus(handle, status); // the first reading is not trusted
    status = 0;
    if (!os_.GetModemStatus(handle, status) || (status & kModemDsr) == 0)
        return fail(); // a printer that is off or not attached does not raise DSR
    // The probe's long time-outs are kept only while probing; the handheld then works with short
    // ones.
    if (HandheldPort == 1) {
        timeouts_ = kHandheldWorkingTimeouts;
        if (!os_.SetTimeouts(handle, timeouts_))
            return fail();
    }
    return true;
}

int CDev::OpenUsbPort()
{
    // USB has no resolver, line setup or retry. Its desktop time-outs together with ReadDevice's
    // USB check make every read return at once.
    resolvedDevice_ = portName;
    handle = os_.OpenDevice(portName, true);
    timeouts_ = kDesktopTimeouts;
    return handle >= 0 ? 1 : 0;
}

int CDev::OpenNetPort()
{
    // The socket is opened before the address is checked, so a bad address still goes through the
    // close below.
    in_addr address{};
    const std::string text = NetAddressOf(portName);
    socketFd = os_.OpenSocket();
    if (socketFd < 0)
        return 0;
    if (text.empty() || ::inet_aton(text.c_str(), &address) == 0
        || !os_.ConnectSocket(socketFd, address.s_addr, static_cast<std::uint16_t>(baudRate & 0xFFFF),
                              kConnectTimeoutMs)) {
        os_.CloseSocket(socketFd);
        socketFd = -1;
        return 0;
    }
    return 1;
}

long CDev::WriteAll(int fd, bool socket, const void* data, std::size_t length)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t done = 0;
    while (done < length) {
        long n = socket ? os_.Send(fd, bytes + done, length - done)
                        : os_.WriteDevice(fd, bytes + done, length - done);
        // A would-block counts as no progress. The loop then waits up to kWriteStallTimeoutMs for
        // room and returns the partial count if none comes.
        if (n == OsSeam::kWouldBlock)
            n = 0;
        if (n < 0)
            return done > 0 ? static_cast<long>(done) : -1;
        if (n == 0) {
            if (os_.WaitWritable(fd, kWriteStallTimeoutMs) != 1)
                break;
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long>(done);
}

int CDev::Write(const void* data, int length)
{
    // The trace hook runs on every call, even for an empty or negative length.
    TraceHook(clock_, 1, kTraceSendFormat, PortLabel(), static_cast<const char*>(data));
    if (length <= 0)
        return 0;
    long n = 0;
    if (recordedKind == KindTcpIp) {
        if (socketFd < 0)
            return -1;
        n = WriteAll(socketFd, true, data, static_cast<std::size_t>(length));
    } else {
        if (handle < 0)
            return 0;
        // Device errors are clamped to 0, so only TCP can report -1.
        n = std::max(WriteAll(handle, false, data, static_cast<std::size_t>(length)), 0L);
    }
    if (trace_ && n > 0)
        trace_->Record(TraceLabel(), true, data, static_cast<std::size_t>(n));
    return static_cast<int>(n);
}

long CDev::ReadSocket(void* buffer, std::size_t capacity)
{
    if (socketFd < 0)
        return -1;
    // Waits at most kNetReadWaitMs; a Recv result of 0, the peer closing, passes through as 0, as
    // does an empty wait.
    const int ready = os_.WaitReadable(socketFd, kNetReadWaitMs);
    if (ready < 0)
        return -1;
    if (ready == 0)
        return 0;
    const long n = os_.Recv(socketFd, buffer, capacity);
    return n == OsSeam::kWouldBlock ? 0 : n;
}

// A device read under the port time-outs: at once with what is buffered on
// the desktop; on the handheld it waits for the first byte up to the total
// time, then for further bytes while they keep coming.
long CDev::ReadDevice(void* buffer, std::size_t capacity)
{
    if (handle < 0)
        return 0;
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    if (timeouts_.ReturnsAtOnce() || recordedKind == KindUsb) {
        const long n = os_.ReadDevice(handle, bytes, capacity);
        return n < 0 ? 0 : n;
    }
    // Example: a multiplier of 10, a constant of 1000 and a capacity of 64 give 1640 ms. A product
    // above kMaxBlockingReadMs is cut down to it.
    const std::uint64_t total = std::min<std::uint64_t>(
        std::uint64_t(timeouts_.readTotalMultiplier) * capacity + timeouts_.readTotalConstant,
        kMaxBlockingReadMs);
    // A total of 0 means no total limit was set, and the cap is used instead.
    const std::uint64_t deadline = clock_.NowMs() + (total == 0 ? kMaxBlockingReadMs : total);
    std::size_t got = 0;
    while (got < capacity) {
        const std::uint64_t now = clock_.NowMs();
        if (now >= deadline)
            break;
        std::uint64_t wait = deadline - now;
        // Before the first byte the whole remaining time is available; after it, each gap between
        // bytes is limited to readInterval.
        if (got > 0 && timeouts_.readInterval != PortTimeouts::kNoWait)
            wait = std::min<std::uint64_t>(wait, timeouts_.readInterval);
        const int ready = os_.WaitReadable(handle, static_cast<std::uint32_t>(wait));
        if (ready != 1)
            break;
        const long n = os_.ReadDevice(handle, bytes + got, capacity - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long>(got);
}

int CDev::Read(void* buffer, int capacity)
{
    long n = 0;
    if (capacity > 0) {
        n = recordedKind == KindTcpIp ? ReadSocket(buffer, static_cast<std::size_t>(capacity))
                                      : ReadDevice(buffer, static_cast<std::size_t>(capacity));
    }
    TraceHook(clock_, 1, kTraceReceiveFormat, PortLabel(), static_cast<const char*>(buffer));
    if (trace_ && n > 0)
        trace_->Record(TraceLabel(), false, buffer, static_cast<std::size_t>(n));
    return static_cast<int>(n);
}

int CDev::DiscardInput()
{
    const bool socket = recordedKind == KindTcpIp;
    const int fd = socket ? socketFd : handle;
    if (connected == 0 || fd < 0)
        return 0;
    std::array<std::uint8_t, 256> scratch{};
    std::size_t dropped = 0;
    // A zero wait only polls, so the loop stops as soon as nothing is buffered. The cap is checked
    // before each read of up to 256 bytes, so at most 64 KiB plus 255 bytes are dropped.
    while (dropped < kMaxDiscardBytes && os_.WaitReadable(fd, 0) == 1) {
        const long n = socket ? os_.Recv(fd, scratch.data(), scratch.size())
                              : os_.ReadDevice(fd, scratch.data(), scratch.size());
        if (n <= 0)
            break;
        dropped += static_cast<std::size_t>(n);
    }
    return static_cast<int>(dropped);
}

void CDev::CloseHandleOnly()
{
    // Leaves connected and socketFd alone, which lets the failed-probe path release the device
    // without ending a connection state.
    if (handle >= 0)
        os_.CloseDevice(handle);
    handle = -1;
}

void CDev::Close()
{
    // Cleared first, so the link counts as closed even while the waits below run.
    connected = 0;
    if (HandheldPort == 1)
        clock_.SleepMs(kHandheldCloseWaitMs);
    switch (recordedKind) {
    // TCP returns here and never touches handle.
    case KindTcpIp:
        if (socketFd >= 0)
            os_.CloseSocket(socketFd);
        socketFd = -1;
        return;
    case KindUsb:
        break;
    // Serial clears the event mask and purges before its wait, and Bluetooth only purges; both
    // wait kComCloseWaitMs before the handle closes.
    case KindSerial:
        if (handle >= 0) {
            os_.ClearEventMask(handle);
            os_.Purge(handle);
        }
        clock_.SleepMs(kComCloseWaitMs);
        break;
    case KindBluetooth:
        if (handle >= 0)
            os_.Purge(handle);
        clock_.SleepMs(kComCloseWaitMs);
        break;
    default:
        break;
    }
    CloseHandleOnly();
}

const char* CDev::PortLabel() const
{
    return recordedKind == KindTcpIp ? "ETH" : "COM";
}

} // namespace tessaly
