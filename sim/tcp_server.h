#pragma once

#include "sim/virtual_printer.h"
#include "support/clock.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tessaly::sim {

// Serves the virtual printer on a TCP port, one client at a time, on real
// time. Bytes from the client go to the printer; replies go out when they
// are due (so late and split replies keep their timing on the wire).
class TcpServer {
public:
    TcpServer(VirtualPrinter& printer, Clock& clock) : printer_(printer), clock_(clock) {}
    ~TcpServer();
    TcpServer(const TcpServer&) = delete;
    TcpServer& operator=(const TcpServer&) = delete;

    // Binds and listens; port 0 lets the system choose. False with a reason.
    bool Listen(const std::string& address, std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return port_; }
    // Runs until keepRunning returns false (checked at least every 50 ms).
    // afterConnection runs each time a client has gone (or was dropped), and
    // afterIdle each time the printer handled bytes (for the live log).
    void Serve(const std::function<bool()>& keepRunning, const std::function<void()>& afterConnection,
               const std::function<void()>& afterBytes);

private:
    void ServeClient(int client, const std::function<bool()>& keepRunning, const std::function<void()>& afterBytes);

    VirtualPrinter& printer_;
    Clock& clock_;
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace tessaly::sim
