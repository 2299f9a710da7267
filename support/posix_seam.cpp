/*
 * Opens and drives serial devices and TCP printer sockets on Linux. Serial ports are opened
 * non-blocking and set up through termios and modem-control ioctls. Sockets are non-blocking IPv4
 * TCP sockets. The read, write, send and receive calls never wait: they report 0 or kWouldBlock
 * when nothing can move. Callers wait first through WaitReadable or WaitWritable, which share one
 * poll helper, and retry. Calls interrupted by a signal are retried in place. SetTimeouts starts
 * from the termios state already on the port, so calling it after SetLineState keeps the line
 * settings.
 */
#include "support/posix_seam.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace tessaly {

namespace {

// Maps a baud rate to its termios speed constant by exact match only. A rate not in the table,
// such as 14400, returns false and leaves speed untouched, so SetLineState fails rather than
// picking a nearby rate.
bool SpeedFor(std::uint32_t baud, speed_t& speed)
{
    struct Entry {
        std::uint32_t baud;
        speed_t speed;
    };
    static constexpr Entry table[] = {
        {50, B50},         {75, B75},           {110, B110},         {134, B134},
        {150, B150},       {200, B200},         {300, B300},         {600, B600},
        {1200, B1200},     {1800, B1800},       {2400, B2400},       {4800, B4800},
        {9600, B9600},     {19200, B19200},     {38400, B38400},     {57600, B57600},
        {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000}, {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {3000000, B3000000}, {4000000, B4000000},
    };
    for (const auto& e : table) {
        if (e.baud == baud) {
            speed = e.speed;
            return true;
        }
    }
    return false;
}

// Modem-control ioctls fail on ports without modem lines (pseudo-terminals,
// some USB adapters); such a port simply has no DTR to set.
bool NoModemLines(int err)
{
    return err == ENOTTY || err == EINVAL;
}

// Returns 1 when the descriptor is ready, 0 on time-out, and -1 on a poll error or when the
// descriptor is not open (POLLNVAL). A signal restarts the poll with the full time-out, so the
// total wait can exceed timeoutMs.
int Wait(int fd, short events, std::uint32_t timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        // poll takes an int, so larger time-outs are clamped to the largest int rather than
        // wrapping to a negative value, which poll would treat as waiting forever.
        const int rc = ::poll(&p, 1, static_cast<int>(timeoutMs > 0x7fffffffu ? 0x7fffffffu : timeoutMs));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0)
            return -1;
        if (rc == 0)
            return 0;
        if (p.revents & POLLNVAL)
            return -1;
        return 1; // readable, writable, or hung up: the next call tells which
    }
}

} // namespace

// One process-wide object, built on first call; initialising a function-local static is
// thread-safe in C++11.
PosixSeam& PosixSeam::Instance()
{
    static PosixSeam seam;
    return seam;
}

int PosixSeam::OpenDevice(const std::string& path, bool exclusive)
{
    // O_NONBLOCK keeps open from waiting for carrier and makes every later read and write return
    // at once. O_NOCTTY stops the port from becoming the process's controlling terminal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (exclusive) {
        // Another program that holds the port (and announces it with a lock,
        // as terminal programs do) keeps it: this open fails.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // errno is saved before close, which may overwrite it. A lock held elsewhere shows up
            // as EWOULDBLOCK and is reported as EBUSY; other errors pass through unchanged.
            const int err = errno;
            ::close(fd);
            errno = err == EWOULDBLOCK ? EBUSY : err;
            return -1;
        }
        // No further opens of a terminal while we hold it.
        if (::isatty(fd))
            ::ioctl(fd, TIOCEXCL);
    }
    return fd;
}

// Only reports whether the descriptor's terminal attributes can be read; the attributes themselves
// are discarded.
bool PosixSeam::GetLineState(int fd)
{
    termios t{};
    return ::tcgetattr(fd, &t) == 0;
}

bool PosixSeam::SetLineState(int fd, const LineSettings& s)
{
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    speed_t speed;
    if (!SpeedFor(s.baudRate, speed))
        return false;
    ::cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL lets reads work without carrier detect, and CREAD enables the receiver. Any dataBits
    // value other than 7 gives 8 bits.
    t.c_cflag |= CLOCAL | CREAD | (s.dataBits == 7 ? CS7 : CS8);
    // parity 1 is odd, 2 is even, anything else is none. For example, parity 2 with 7 data bits
    // and stopBits 1 gives 7E1; any stopBits other than 2 gives one stop bit.
    if (s.parity == 1)
        t.c_cflag |= PARENB | PARODD;
    else if (s.parity == 2)
        t.c_cflag |= PARENB;
    if (s.stopBits == 2)
        t.c_cflag |= CSTOPB;
    if (s.hardwareFlow)
        t.c_cflag |= CRTSCTS;
    // XON/XOFF flow control is always off. INPCK, checking the parity of received bytes, is on
    // only when requested.
    t.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    if (s.parityCheck)
        t.c_iflag |= INPCK;
    if (::cfsetispeed(&t, speed) != 0 || ::cfsetospeed(&t, speed) != 0)
        return false;
    if (::tcsetattr(fd, TCSANOW, &t) != 0)
        return false;
    int dtr = TIOCM_DTR;
    // DTR is raised with hardware flow and dropped without it. ENOTTY or EINVAL still count as a
    // configured port.
    if (::ioctl(fd, s.hardwareFlow ? TIOCMBIS : TIOCMBIC, &dtr) != 0 && !NoModemLines(errno))
        return false;
    return true;
}

bool PosixSeam::SetTimeouts(int fd, const PortTimeouts& /*timeouts*/)
{
    // Reads never block in the kernel: the link waits with poll deadlines
    // that follow the time-outs, so the driver is set to return at once.
    termios t{};
    if (::tcgetattr(fd, &t) != 0)
        return false;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

bool PosixSeam::Purge(int fd)
{
    // Discards both unread input and unsent output held by the driver.
    return ::tcflush(fd, TCIOFLUSH) == 0;
}

// Translates the kernel's modem bits into the seam's kModem flags. status is written only when the
// ioctl succeeds, and lines other than CTS, DSR, RI and carrier are dropped.
bool PosixSeam::GetModemStatus(int fd, std::uint32_t& status)
{
    int bits = 0;
    if (::ioctl(fd, TIOCMGET, &bits) != 0)
        return false;
    status = 0;
    if (bits & TIOCM_CTS)
        status |= kModemCts;
    if (bits & TIOCM_DSR)
        status |= kModemDsr;
    if (bits & TIOCM_RNG)
        status |= kModemRing;
    if (bits & TIOCM_CAR)
        status |= kModemCarrier;
    return true;
}

bool PosixSeam::ClearEventMask(int /*fd*/)
{
    // Linux keeps no per-handle event mask; nothing to clear.
    return true;
}

// Returns the bytes written, possibly fewer than length. Unlike Send it does not use kWouldBlock:
// a full buffer returns 0. -1 means a real error.
long PosixSeam::WriteDevice(int fd, const void* data, std::size_t length)
{
    for (;;) {
        const ssize_t n = ::write(fd, data, length);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

// Returns 0 both when read yields no bytes and when it would block; -1 means a real error.
long PosixSeam::ReadDevice(int fd, void* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, capacity);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}

void PosixSeam::CloseDevice(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

int PosixSeam::OpenSocket()
{
    // Non-blocking from the start so that connect can be bounded by a poll time-out. Close-on-exec
    // keeps the socket out of child processes.
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (s < 0)
        return -1;
    int one = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return s;
}

// address goes into sin_addr as is, so it must already be in network byte order; only port is
// converted here.
bool PosixSeam::ConnectSocket(int s, std::uint32_t address, std::uint16_t port, std::uint32_t timeoutMs)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    to.sin_port = htons(port);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0)
        return true;
    // An interrupted connect goes on in the background, so EINTR is handled like EINPROGRESS.
    if (errno != EINPROGRESS && errno != EINTR)
        return false;
    // On time-out or poll error the socket stays open for the caller to close.
    if (Wait(s, POLLOUT, timeoutMs) != 1)
        return false;
    int err = 0;
    socklen_t len = sizeof err;
    // Writability only ends the attempt; SO_ERROR tells whether it succeeded, so a refused
    // connection returns false here.
    if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return false;
    return err == 0;
}

// Returns bytes sent (possibly fewer than length), kWouldBlock when the socket buffer is full, or
// -1.
long PosixSeam::Send(int s, const void* data, std::size_t length)
{
    for (;;) {
        // MSG_NOSIGNAL: a printer that drops the connection must not end the
        // program with SIGPIPE.
        const ssize_t n = ::send(s, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return kWouldBlock;
        return -1;
    }
}

// A return of 0 means the peer closed the connection; kWouldBlock keeps that distinct from no data
// yet.
long PosixSeam::Recv(int s, void* buffer, std::size_t capacity)
{
    for (;;) {
        const ssize_t n = ::recv(s, buffer, capacity, MSG_DONTWAIT);
        if (n >= 0)
            return static_cast<long>(n);
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return kWouldBlock;
        return -1;
    }
}

// A negative descriptor is ignored, so closing a socket that never opened does nothing.
void PosixSeam::CloseSocket(int s)
{
    if (s >= 0)
        ::close(s);
}

int PosixSeam::WaitReadable(int fd, std::uint32_t timeoutMs)
{
    return Wait(fd, POLLIN, timeoutMs);
}

int PosixSeam::WaitWritable(int fd, std::uint32_t timeoutMs)
{
    return Wait(fd, POLLOUT, timeoutMs);
}

} // namespace tessaly
