/*
 * Starts a child program through fork and execv, with port 0, quiet and a 300-second limit placed
 * before the caller's arguments. It then reads the child's standard output through a pipe until a
 * newline arrives or 10 seconds pass, and takes the leading number as the port. Stop, which the
 * destructor also calls, sends SIGTERM and waits for the child. Copying is deleted so that only
 * one object reaps the child.
 */
#pragma once

// The tessaly-printer-sim program on a port the system picks (it prints the
// port alone on its first line), stopped with SIGTERM, which makes it save
// its state file.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessaly::test {

class SimProcess {
public:
    SimProcess(const std::string& program, std::vector<std::string> args)
    {
        args.insert(args.begin(), {program, "--port", "0", "--quiet", "--max-seconds", "300"});
        int out[2];
        // If the pipe cannot be made, pid_ stays -1 and port_ stays 0, so Stop does nothing.
        if (::pipe(out) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char c[64];
            const ssize_t n = ::read(out[0], c, sizeof c);
            // A read of 0 means the child closed its output, so waiting longer cannot bring the
            // line.
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        // atoi stops at the newline, so "40123\n" gives 40123; no output gives 0.
        port_ = std::atoi(line.c_str());
    }
    ~SimProcess() { Stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    void Stop()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
            // Reset so that the destructor, after an explicit Stop, does not signal or wait a
            // second time.
            pid_ = -1;
        }
    }
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace tessaly::test
