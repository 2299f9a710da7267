/*
 * RealClock reads whole milliseconds from std::chrono::steady_clock, so NowMs never goes
 * backwards, and SleepMs blocks the calling thread; Instance hands out one function-local static
 * clock shared by the process.
 */
#include "support/clock.h"

#include <chrono>
#include <thread>

namespace tessaly {

std::uint64_t RealClock::NowMs()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RealClock::SleepMs(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

RealClock& RealClock::Instance()
{
    static RealClock clock;
    return clock;
}

} // namespace tessaly
