/*
 * Turns SIGINT and SIGTERM into an event-loop call by passing the signal number through a
 * non-blocking pipe. The handler writes the number as one byte and, for each signal it installed,
 * sets the default action back. A QSocketNotifier on the read end runs Take, which drains the
 * pipe, keeps the first number and then calls onFirst. Arrived drains the pipe the same way
 * without calling onFirst. The globals give the handler the write end and which signals it
 * installed.
 */
#include "cli/interrupt_watch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tessaly::cli {

namespace {

constexpr int kSignals[2] = {SIGINT, SIGTERM};
struct sigaction g_previous[2];
volatile std::sig_atomic_t g_pipeWrite = -1;
volatile std::sig_atomic_t g_installed[2] = {0, 0};

// Async-signal-safe: sigaction, write and errno only.
extern "C" void OnInterrupt(int signal)
{
    const int savedErrno = errno;
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    for (int i = 0; i < 2; ++i)
        if (g_installed[i])
            sigaction(kSignals[i], &fallback, nullptr);
    // Signal numbers fit in one byte, so SIGINT goes into the pipe as the single byte 2.
    const unsigned char number = static_cast<unsigned char>(signal);
    if (g_pipeWrite >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(g_pipeWrite, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

InterruptWatch::InterruptWatch(std::function<void(int signal)> onFirst) : onFirst_(std::move(onFirst))
{
    // Non-blocking ends the drain loops when the pipe is empty and keeps the handler's write from
    // waiting when it is full.
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return; // the signals keep their default action
    }
    g_pipeWrite = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Take(); });

    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (const int s : kSignals)
        sigaddset(&action.sa_mask, s);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) {
        struct sigaction current {};
        sigaction(kSignals[i], nullptr, &current);
        if (current.sa_handler == SIG_IGN)
            continue;
        // Set before sigaction, so a signal that comes at once still finds its own slot marked and
        // is set back to default.
        g_installed[i] = 1;
        installed_[i] = sigaction(kSignals[i], &action, &g_previous[i]) == 0;
        g_installed[i] = installed_[i] ? 1 : 0;
    }
}

InterruptWatch::~InterruptWatch()
{
    for (int i = 0; i < 2; ++i) {
        if (installed_[i])
            sigaction(kSignals[i], &g_previous[i], nullptr);
        g_installed[i] = 0;
    }
    notifier_.reset();
    // Cleared only after the previous actions are back, and before the pipe is closed.
    g_pipeWrite = -1;
    for (const int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

void InterruptWatch::Take()
{
    unsigned char number = 0;
    bool first = false;
    while (::read(pipe_[0], &number, 1) == 1) {
        // Later bytes are only drained, so onFirst runs at most once, and not at all if Arrived
        // took the first signal already.
        if (arrived_ == 0) {
            arrived_ = number;
            first = true;
        }
    }
    if (first && onFirst_)
        onFirst_(arrived_);
}

int InterruptWatch::Arrived()
{
    if (pipe_[0] >= 0) {
        unsigned char number = 0;
        while (::read(pipe_[0], &number, 1) == 1)
            if (arrived_ == 0)
                arrived_ = number;
    }
    return arrived_;
}

} // namespace tessaly::cli
