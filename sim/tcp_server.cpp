#include "sim/tcp_server.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace tessaly::sim {

namespace {

constexpr int kPollSliceMs = 50;
constexpr std::size_t kReadChunk = 4096;
constexpr int kSendBufferBytes = 256 * 1024;
// Bytes given to the printer at a time (see Feed).
constexpr std::size_t kFeedSliceBytes = 64;
// Clients refused in one go, so that a stream of connections cannot keep the
// server from the client it serves.
constexpr int kMaxRefusedAtOnce = 16;

void SetNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

std::string PeerText(const sockaddr_in& peer)
{
    char text[INET_ADDRSTRLEN] = "?";
    ::inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(peer.sin_port));
}

} // namespace

TcpServer::~TcpServer()
{
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

bool TcpServer::Listen(const std::string& address, std::uint16_t port, std::string& error)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, address.c_str(), &addr.sin_addr) != 1) {
        error = "not an IPv4 address: " + address;
        return false;
    }
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int on = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || ::listen(listenFd_, 4) != 0) {
        error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    SetNonBlocking(listenFd_);
    return true;
}

void TcpServer::Serve(const std::function<bool()>& keepRunning, const std::function<void()>& afterConnection,
                      const std::function<void()>& afterBytes)
{
    while (keepRunning()) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, kPollSliceMs) <= 0)
            continue;
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        SetNonBlocking(client);
        const int on = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A modest send buffer, so that replies a client does not read are
        // held back here, where kMaxUnreadReplyBytes bounds them, and not by
        // the system's several megabytes.
        const int sendBuffer = kSendBufferBytes;
        ::setsockopt(client, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
        printer_.StartConnection();
        ServeClient(client, keepRunning, afterBytes);
        ::close(client);
        afterConnection();
    }
}

void TcpServer::RefuseWaitingClients()
{
    for (int i = 0; i < kMaxRefusedAtOnce; ++i) {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        // Closed with a reset rather than an orderly end, so that the
        // client's next read or write fails at once instead of finding an
        // end of stream it may take for a quiet printer.
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
        Notice("refused a client from " + PeerText(peer) + ": another client is being served");
    }
}

void TcpServer::Notice(const std::string& text) const
{
    if (notice_)
        notice_(text);
}

// One served client: its socket and the bytes on their way each way.
struct TcpServer::Connection {
    int fd = -1;
    std::string in;  // read from the client, not yet given to the printer
    std::string out; // replies due, not yet taken by the socket
    std::uint64_t lastActivityMs = 0;
    std::optional<std::uint64_t> waitingSinceMs; // another client waits to be accepted
    bool backlogTold = false;
};

std::size_t TcpServer::Unread(const Connection& c) const
{
    return c.out.size() + printer_.PendingOutput();
}

// Gives the printer what the client sent, a few bytes at a time, while no
// more than kMaxUnreadReplyBytes of replies wait for the client: one command
// may have a long reply, so a whole read could overshoot the bound by far.
// False when the drop fault cut the connection.
bool TcpServer::Feed(Connection& c, const std::function<void()>& afterBytes)
{
    bool fed = false;
    bool dropped = false;
    while (!c.in.empty() && !dropped && !printer_.ReaderStalled() && Unread(c) <= kMaxUnreadReplyBytes) {
        // Firmware bytes have no replies, and are logged once a piece.
        const std::size_t n = printer_.FirmwareMode() ? c.in.size() : std::min(kFeedSliceBytes, c.in.size());
        printer_.Receive(c.in.substr(0, n));
        c.in.erase(0, n);
        fed = true;
        dropped = printer_.Dropped();
    }
    if (fed)
        afterBytes();
    return !dropped;
}

// Sends what is due; false when the client is gone.
bool TcpServer::SendDue(Connection& c)
{
    c.out += printer_.Transmit(SIZE_MAX);
    while (!c.out.empty()) {
        const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            c.out.erase(0, static_cast<std::size_t>(n));
            c.lastActivityMs = clock_.NowMs();
            continue;
        }
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }
    return true;
}

// The printer is stopping: what the client has already sent is the
// printer's, as it would be a real printer's, so it is taken (up to a bound)
// before the printer saves what it keeps.
void TcpServer::TakeWhatArrived(Connection& c, const std::function<void()>& afterBytes)
{
    char buffer[kReadChunk];
    std::size_t taken = 0;
    while (taken < kMaxBytesTakenAtStop) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            break;
        c.in.append(buffer, static_cast<std::size_t>(n));
        taken += static_cast<std::size_t>(n);
    }
    Feed(c, afterBytes);
}

void TcpServer::ServeClient(int client, const std::function<bool()>& keepRunning,
                            const std::function<void()>& afterBytes)
{
    Connection c;
    c.fd = client;
    c.lastActivityMs = clock_.NowMs();
    char buffer[kReadChunk];
    while (true) {
        if (!keepRunning()) {
            TakeWhatArrived(c, afterBytes);
            return;
        }
        if (!Feed(c, afterBytes) || !SendDue(c))
            return;
        const std::uint64_t now = clock_.NowMs();
        const auto due = printer_.NextOutputDueMs();
        // A reply on its way keeps the client busy waiting for it.
        if (due && *due > now)
            c.lastActivityMs = now;
        if (idleTimeoutMs_ > 0 && now - c.lastActivityMs >= idleTimeoutMs_) {
            Notice("closed a client that sent nothing and took no reply for " + std::to_string(idleTimeoutMs_ / 1000)
                   + " s");
            return;
        }
        if (c.waitingSinceMs && now - *c.waitingSinceMs >= kRefuseGraceMs) {
            RefuseWaitingClients();
            c.waitingSinceMs.reset();
        }
        int timeout = kPollSliceMs;
        if (due)
            timeout = *due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(*due - now, kPollSliceMs));
        // A client that does not take its replies is not read from until it
        // does: what it sends waits in the socket buffers, and its writes
        // block, instead of replies piling up here.
        const bool backlog = Unread(c) > kMaxUnreadReplyBytes;
        if (backlog && !c.backlogTold) {
            c.backlogTold = true;
            Notice("a client takes no replies: " + std::to_string(Unread(c))
                   + " bytes wait for it; reading from it waits until it takes them");
        }
        pollfd p[2] = {{client, 0, 0}, {listenFd_, POLLIN, 0}};
        // A stalled printer takes nothing: the client's bytes pile up in the
        // socket buffers until its writes block.
        if (c.in.empty() && !printer_.ReaderStalled() && !backlog)
            p[0].events |= POLLIN;
        if (!c.out.empty())
            p[0].events |= POLLOUT;
        // The listening socket stays readable while a waiting client's grace
        // runs, so it is left out of the poll then.
        const nfds_t count = c.waitingSinceMs ? 1 : 2;
        const int ready = ::poll(p, count, timeout);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        if (count == 2 && (p[1].revents & POLLIN))
            c.waitingSinceMs = now;
        if (p[0].revents & (POLLERR | POLLNVAL))
            return;
        if (p[0].revents & (POLLIN | POLLHUP)) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n == 0)
                return; // the client closed
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    continue;
                return;
            }
            c.lastActivityMs = clock_.NowMs();
            c.in.append(buffer, static_cast<std::size_t>(n));
        }
    }
}

} // namespace tessaly::sim
