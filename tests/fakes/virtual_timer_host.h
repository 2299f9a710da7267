#pragma once

#include "support/clock.h"
#include "support/ui/timer_host.h"

#include <cstdint>
#include <map>

namespace tessaly::test {

// Window timers on virtual time: nothing fires until the test runs the
// queue. Running the next timer moves the virtual clock to its due time (the
// same clock the link and protocol sleep on), so a whole runner with its
// waits can be stepped through in microseconds of real time.
class VirtualTimerHost final : public TimerHost {
public:
    explicit VirtualTimerHost(VirtualClock& clock) : clock_(clock) {}

    void Start(int id, int intervalMs) override
    {
        timers_[id] = {clock_.NowMs() + static_cast<std::uint64_t>(intervalMs), intervalMs};
    }
    void Stop(int id) override { timers_.erase(id); }
    bool IsRunning(int id) const override { return timers_.count(id) != 0; }
    bool Idle() const { return timers_.empty(); }

    // Fires the timer due first; false when none is running.
    bool RunNext()
    {
        if (timers_.empty())
            return false;
        auto next = timers_.begin();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.dueMs < next->second.dueMs)
                next = it;
        const int id = next->first;
        if (next->second.dueMs > clock_.NowMs())
            clock_.AdvanceMs(next->second.dueMs - clock_.NowMs());
        // A window timer keeps repeating until it is stopped.
        next->second.dueMs = clock_.NowMs() + static_cast<std::uint64_t>(next->second.intervalMs);
        ++fired_;
        Fire(id);
        return true;
    }

    // Runs timers until none is left or maxEvents have fired; returns the
    // number fired.
    int RunUntilIdle(int maxEvents = 100000)
    {
        int n = 0;
        while (n < maxEvents && RunNext())
            ++n;
        return n;
    }
    int Fired() const { return fired_; }

private:
    struct Timer {
        std::uint64_t dueMs;
        int intervalMs;
    };
    VirtualClock& clock_;
    std::map<int, Timer> timers_;
    int fired_ = 0;
};

} // namespace tessaly::test
