#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessaly::test {

// The tessaly-printer-sim program, started with the given options on a port
// the system picks (it prints the port alone on its first line of output).
// It is stopped with SIGTERM, which makes it save its state file, when the
// object goes, and it stops by itself after maxSeconds in any case.
class SimProcess {
public:
    SimProcess(const std::string& program, std::vector<std::string> args, int maxSeconds = 300)
    {
        args.insert(args.begin(), {program, "--port", "0", "--quiet", "--max-seconds", std::to_string(maxSeconds)});
        int out[2];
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
        // Kept open while the program runs, so that it can always write.
        stdout_ = out[0];
        std::string line;
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (line.find('\n') == std::string::npos && Clock::now() < deadline) {
            pollfd p{stdout_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char c[64];
            const ssize_t n = ::read(stdout_, c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        port_ = std::atoi(line.c_str());
    }
    ~SimProcess() { Stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The port it listens on, 0 when it did not start.
    int Port() const { return port_; }

    // Waits for the program to end by itself; its exit status, or -1 when it
    // is still running after the time.
    int WaitExit(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (pid_ > 0 && Clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                CloseOutput();
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return status_;
            }
            ::usleep(20 * 1000);
        }
        return pid_ > 0 ? -1 : status_;
    }

    // SIGTERM, then the exit status (-1 when it did not end normally).
    int Stop()
    {
        if (pid_ <= 0)
            return status_;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        CloseOutput();
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return status_;
    }

private:
    using Clock = std::chrono::steady_clock;
    void CloseOutput()
    {
        if (stdout_ >= 0)
            ::close(stdout_);
        stdout_ = -1;
    }

    pid_t pid_ = -1;
    int stdout_ = -1;
    int port_ = 0;
    int status_ = -1;
};

} // namespace tessaly::test
