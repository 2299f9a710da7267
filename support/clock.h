#pragma once

#include <cstdint>

namespace tessaly {

// Every wait and every time-out of the link and the protocol goes through a
// Clock, so that tests can run whole printer exchanges on virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary, fixed origin; never goes backwards.
    virtual std::uint64_t NowMs() = 0;
    virtual void SleepMs(std::uint32_t ms) = 0;
};

// Steady wall time and real sleeping.
class RealClock final : public Clock {
public:
    std::uint64_t NowMs() override;
    void SleepMs(std::uint32_t ms) override;
    // The process-wide real clock used by the programs.
    static RealClock& Instance();
};

// Time that moves only when someone sleeps on it (or advances it).
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint64_t startMs = 0) : now_(startMs) {}
    std::uint64_t NowMs() override { return now_; }
    void SleepMs(std::uint32_t ms) override { now_ += ms; totalSlept_ += ms; }
    void AdvanceMs(std::uint64_t ms) { now_ += ms; }
    // Sum of all sleeps so far; lets a test tell slept time from advanced time.
    std::uint64_t TotalSleptMs() const { return totalSlept_; }

private:
    std::uint64_t now_;
    std::uint64_t totalSlept_ = 0;
};

} // namespace tessaly
