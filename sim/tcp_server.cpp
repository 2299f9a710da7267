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

namespace tessaly::sim {

namespace {

constexpr int kPollSliceMs = 50;
constexpr std::size_t kReadChunk = 4096;

void SetNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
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
        printer_.StartConnection();
        ServeClient(client, keepRunning, afterBytes);
        ::close(client);
        afterConnection();
    }
}

void TcpServer::ServeClient(int client, const std::function<bool()>& keepRunning,
                            const std::function<void()>& afterBytes)
{
    std::string out; // reply bytes due but not yet taken by the socket
    char buffer[kReadChunk];
    while (keepRunning()) {
        out += printer_.Transmit(SIZE_MAX);
        while (!out.empty()) {
            const ssize_t n = ::send(client, out.data(), out.size(), MSG_NOSIGNAL);
            if (n > 0) {
                out.erase(0, static_cast<std::size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                break;
            return; // the client is gone
        }
        int timeout = kPollSliceMs;
        if (const auto due = printer_.NextOutputDueMs()) {
            const std::uint64_t now = clock_.NowMs();
            timeout = *due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(*due - now, kPollSliceMs));
        }
        pollfd p{client, 0, 0};
        // A stalled printer takes nothing: the client's bytes pile up in the
        // socket buffers until its writes block.
        if (!printer_.ReaderStalled())
            p.events |= POLLIN;
        if (!out.empty())
            p.events |= POLLOUT;
        const int ready = ::poll(&p, 1, timeout);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        if (p.revents & (POLLERR | POLLNVAL))
            return;
        if (p.revents & (POLLIN | POLLHUP)) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n == 0)
                return; // the client closed
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                    continue;
                return;
            }
            printer_.Receive(std::string(buffer, static_cast<std::size_t>(n)));
            afterBytes();
            if (printer_.Dropped())
                return; // the drop fault cuts the connection
        }
    }
}

} // namespace tessaly::sim
