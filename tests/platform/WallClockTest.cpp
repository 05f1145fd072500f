/*
 * Checks calendar arithmetic, parsing and the switch between system time and a virtual clock.
 * Tests whose results depend on the time zone set one through a local guard, so the expected
 * values do not follow the machine's own zone. The source that WallClock reads is shared by the
 * tests, so those that call Follow end with UseSystemTime and do not leave it on a clock that dies
 * with the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include "platform/Clock.h"
#include "platform/WallClock.h"
#include "tests/support/ZoneGuard.h"

namespace {

using Engine::DateTime;
using Engine::WallClock;

struct ElapsedCase {
    const char* from;
    const char* to;
    long long seconds;
};

TEST(WallClockTest, ElapsedTimeAcrossDaylightSavingCountsRealSeconds) {
    // A POSIX zone rule: UTC+1, and UTC+2 from the last Sunday of March at 02:00 to the last
    // Sunday of October at 03:00, which in 2026 are 29 March and 25 October.
    ZUV::Testing::ZoneGuard zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The first two rows both show three hours on the clock. In March the hour from 02:00 is
    // skipped, so two pass; in October one hour runs twice, so four pass.
    const ElapsedCase cases[] = {
        {"2026-03-29 01:00:00", "2026-03-29 04:00:00", 2 * 3600},   // spring forward
        {"2026-10-25 01:00:00", "2026-10-25 04:00:00", 4 * 3600},   // fall back
        {"2026-03-28 12:00:00", "2026-03-29 12:00:00", 23 * 3600},
        {"2026-06-01 00:00:00", "2026-06-01 00:00:30", 30},
    };
    for (const auto& c : cases) {
        const auto from = DateTime::Parse(c.from);
        const auto to = DateTime::Parse(c.to);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(from && to);
        EXPECT_EQ(WallClock::SecondsBetweenLocal(*from, *to), c.seconds) << c.from << " -> " << c.to;
    }
}

TEST(WallClockTest, LocalAndUtcRoundTripAndWeekday) {
    ZUV::Testing::ZoneGuard zone("UTC0");
    const std::int64_t instant = 1767225600;  // 2026-01-01 00:00:00 UTC, a Thursday
    EXPECT_EQ(WallClock::ToUtc(instant).ToString(), "2026-01-01 00:00:00");
    EXPECT_EQ(WallClock::FromUtc(WallClock::ToUtc(instant)), instant);
    EXPECT_EQ(WallClock::FromLocal(*WallClock::ToLocal(instant)), instant);
    EXPECT_EQ(WallClock::Weekday(WallClock::ToUtc(instant)), 4);
    EXPECT_EQ(WallClock::LocalMidnight(*DateTime::Parse("2026-05-04 13:14:15")).ToString(), "2026-05-04 00:00:00");
}

TEST(WallClockTest, ParseRefusesMalformedText) {
    for (const char* bad : {"", "2026-13-01 00:00:00", "2026-01-01", "2026-01-01 00:00:00x", "yesterday"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(WallClockTest, FollowsTheVirtualClockFromItsStart) {
    Engine::VirtualClock clock;
    WallClock::Follow(&clock, 1767225600);
    clock.Advance(90.5);
    // 1767225600 + 90.5 s: the half second is dropped, not rounded up.
    EXPECT_EQ(WallClock::NowUnix(), 1767225690);
    WallClock::UseSystemTime();
    EXPECT_GT(WallClock::NowUnix(), 1767225600);
}

TEST(WallClockTest, TheCalendarHoldsTheYearsOneToNineThousandNineHundredNinetyNine) {
    ZUV::Testing::ZoneGuard zone("UTC0");
    EXPECT_EQ(WallClock::FromUtc({1, 1, 1, 0, 0, 0}), WallClock::kFirstUnix);
    EXPECT_EQ(WallClock::FromUtc({9999, 12, 31, 23, 59, 59}), WallClock::kLastUnix);
    for (std::int64_t inside : {WallClock::kFirstUnix, std::int64_t{0}, WallClock::kLastUnix})
        EXPECT_TRUE(WallClock::InCalendar(inside)) << inside;
    for (std::int64_t outside : {WallClock::kFirstUnix - 1, WallClock::kLastUnix + 1, std::int64_t{67767976233316800},
                                 std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
        EXPECT_FALSE(WallClock::InCalendar(outside)) << outside;
    // Fourteen hours east, the last UTC second is already in the year 10000.
    ZUV::Testing::ZoneGuard east("<+14>-14");
    EXPECT_FALSE(WallClock::InCalendar(WallClock::kLastUnix));
    // At the early end the same offset only moves the local time later, to 14:00 on the first day,
    // so it stays inside.
    EXPECT_TRUE(WallClock::InCalendar(WallClock::kFirstUnix));
}

TEST(WallClockTest, AStartBeyondTheCalendarIsHeldAtItsEnds) {
    Engine::VirtualClock clock;
    WallClock::Follow(&clock, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(WallClock::NowUnix(), WallClock::kLastUnix);
    WallClock::Follow(&clock, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(WallClock::NowUnix(), WallClock::kFirstUnix);
    WallClock::UseSystemTime();
}

}  // namespace
