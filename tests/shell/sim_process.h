/*
 * Starts the printer simulator as a child process with its standard output piped back, reads its
 * first line to learn the port it listens on, and stops it with SIGTERM when the object is
 * destroyed. Construction waits up to 10 seconds for that line. Port() gives 0 if the pipe, the
 * start or the read failed, or if the line does not begin with a number. Copying is deleted so
 * that only one object signals and reaps the child.
 */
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

// The tessaly-printer-sim program on a port the system picks (printed on its
// first line of output), stopped with SIGTERM when the object goes and after
// two minutes in any case.
class SimProcess {
public:
    SimProcess(const std::string& program, std::vector<std::string> args)
    {
        // The program path is placed first as argv[0], and "--port 0" lets the system choose the
        // port. "--max-seconds 120" ends the simulator after two minutes even if the destructor
        // never runs.
        args.insert(args.begin(), {program, "--port", "0", "--quiet", "--max-seconds", "120"});
        int out[2];
        // Without a pipe no child is started, so pid_ stays -1 and Port() returns 0.
        if (::pipe(out) != 0)
            return;
        pid_ = ::fork();
        // In the child, standard output goes to the pipe. _exit(127) ends a child whose execv
        // failed, so it never returns into the test code.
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
        // Polling in 100 ms steps lets the 10-second deadline be checked even when the child
        // prints nothing.
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd p{out[0], POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            char c[64];
            const ssize_t n = ::read(out[0], c, sizeof c);
            if (n <= 0)
                break;
            line.append(c, static_cast<std::size_t>(n));
        }
        ::close(out[0]);
        // atoi reads the leading digits: "40123\n" gives 40123, and an empty or non-numeric line
        // gives 0.
        port_ = std::atoi(line.c_str());
    }
    ~SimProcess()
    {
        // Only a started child is signalled; waitpid then reaps it, so no zombie outlives the
        // test.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace tessaly::test
