#pragma once

#include "sim/virtual_printer.h"
#include "support/clock.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tessaly::sim {

// Serves the virtual printer on a TCP port, one client at a time, on real
// time. Bytes from the client go to the printer; replies go out when they
// are due (so late and split replies keep their timing on the wire).
//
// While one client is served, another that connects is accepted and reset
// at once (refused), so that it learns at once that the printer is busy. A client
// that sends nothing and takes no reply for the idle time-out is closed, so
// that it cannot hold the printer for ever. A client that reads no replies is
// not read from while more than kMaxUnreadReplyBytes of replies wait for it.
class TcpServer {
public:
    static constexpr std::uint64_t kDefaultIdleTimeoutMs = 30000;
    static constexpr std::size_t kMaxUnreadReplyBytes = 1u << 20;
    // The most a stopping printer still takes of what its client sent.
    static constexpr std::size_t kMaxBytesTakenAtStop = 4u << 20;
    // A client that connects while another is served is refused only when
    // the served one is still there after this time, so that a client that
    // closes and connects again at once is served on its new connection.
    static constexpr std::uint64_t kRefuseGraceMs = 100;

    TcpServer(VirtualPrinter& printer, Clock& clock) : printer_(printer), clock_(clock) {}
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Binds and listens; port 0 lets the system choose. False with a reason.
    bool Listen(const std::string& address, std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return port_; }
    // 0: a quiet client is never closed.
    void SetIdleTimeoutMs(std::uint64_t ms) { idleTimeoutMs_ = ms; }
    // Receives one line about each refused or closed client and each client
    // whose replies stopped the reading.
    void SetNotice(std::function<void(const std::string&)> notice) { notice_ = std::move(notice); }
    // Runs until keepRunning returns false (checked at least every 50 ms).
    // afterConnection runs each time a client has gone (or was dropped), and
    // afterBytes each time the printer handled bytes (for the live log).
    void Serve(const std::function<bool()>& keepRunning, const std::function<void()>& afterConnection,
               const std::function<void()>& afterBytes);

private:
    struct Connection;
    void ServeClient(int client, const std::function<bool()>& keepRunning, const std::function<void()>& afterBytes);
    void TakeWhatArrived(Connection& c, const std::function<void()>& afterBytes);
    bool Feed(Connection& c, const std::function<void()>& afterBytes);
    bool SendDue(Connection& c);
    std::size_t Unread(const Connection& c) const;
    void RefuseWaitingClients();
    void Notice(const std::string& text) const;

    VirtualPrinter& printer_;
    Clock& clock_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::uint64_t idleTimeoutMs_ = kDefaultIdleTimeoutMs;
    std::function<void(const std::string&)> notice_;
};

} // namespace tessaly::sim
