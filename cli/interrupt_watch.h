#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace tessaly::cli {

// Turns SIGINT (Ctrl-C) and SIGTERM into a call on the thread that made the
// watch, through its event loop. The signal handler itself only puts the
// signal number into a pipe and sets both signals back to their default
// action, so that a second signal ends the program at once; everything else
// happens in onFirst, called from the event loop with the first signal's
// number. A signal that was ignored when the watch was made stays ignored
// (a job started in the background of a script). When the watch goes the
// previous actions come back. One watch at a time.
class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void(int signal)> onFirst);
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // The first signal that arrived, 0 when none did; also one that came
    // after the event loop last ran.
    int Arrived();

private:
    void Take();

    std::function<void(int)> onFirst_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    int arrived_ = 0;
    bool installed_[2] = {false, false};
};

} // namespace tessaly::cli
