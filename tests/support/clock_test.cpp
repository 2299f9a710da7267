/*
 * Checks that the virtual clock moves only through SleepMs and AdvanceMs, that each trace hook
 * call costs ten virtual milliseconds while DebugLog costs none, and that the real clock's sleep
 * moves its reading forward.
 */
#include "support/clock.h"
#include "support/diagnostics.h"

#include <gtest/gtest.h>

using namespace tessaly;

TEST(VirtualClock, MovesOnlyWhenSomeoneSleepsOrAdvances)
{
    VirtualClock clock(500);
    EXPECT_EQ(clock.NowMs(), 500u);
    clock.SleepMs(400);
    clock.AdvanceMs(100);
    // 500 at start, plus 400 slept, plus 100 advanced gives 1000, while TotalSleptMs counts only
    // the 400 slept.
    EXPECT_EQ(clock.NowMs(), 1000u);
    EXPECT_EQ(clock.TotalSleptMs(), 400u);
}

TEST(Diagnostics, TraceHookWaitsTenMillisecondsAndLogWaitsNothing)
{
    VirtualClock clock;
    TraceHook(clock, 1, kTraceSendFormat, "COM", "data");
    TraceHook(clock, 1, kTraceReceiveFormat, "ETH", "data");
    // Two hook calls from a start of 0, at ten milliseconds each, give 20.
    EXPECT_EQ(clock.NowMs(), 20u);
    DebugLog("Model str = %s", "x");
    EXPECT_EQ(clock.NowMs(), 20u);
}

TEST(RealClock, SleepMovesTheSteadyClockForward)
{
    auto& clock = RealClock::Instance();
    const auto before = clock.NowMs();
    clock.SleepMs(5);
    EXPECT_GE(clock.NowMs(), before + 5);
}
