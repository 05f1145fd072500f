#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class IClock;

// A civil date-time with no zone attached; which zone it belongs to is up to the caller.
struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
};

// Calendar time. Local time follows the process's TZ; elapsed times are taken between
// instants, so a daylight-saving change in between neither adds nor removes an hour.
class WallClock {
public:
    static std::int64_t NowUnix();
    static std::int64_t NowUnixMicros();
    static DateTime NowLocal();
    static DateTime NowUtc();

    static std::optional<DateTime> ToLocal(std::int64_t unixSeconds);
    static DateTime ToUtc(std::int64_t unixSeconds);
    static std::int64_t FromLocal(const DateTime& local);
    static std::int64_t FromUtc(const DateTime& utc);

    // Seconds from `from` to `to`, both local.
    static std::int64_t SecondsBetweenLocal(const DateTime& from, const DateTime& to);
    static DateTime AddSecondsLocal(const DateTime& local, std::int64_t seconds);
    // 0 = Sunday .. 6 = Saturday.
    static int Weekday(const DateTime& date);
    static DateTime LocalMidnight(const DateTime& local);
    // The date and time as the device shows them: its locale's short date and long time.
    static std::string DeviceText(const DateTime& local);

    // The calendar's range: the UTC years 1 to 9999.
    static constexpr std::int64_t kFirstUnix = -62135596800;  // 0001-01-01 00:00:00
    static constexpr std::int64_t kLastUnix = 253402300799;   // 9999-12-31 23:59:59
    // Whether the instant's local date lies in the years 1 to 9999.
    static bool InCalendar(std::int64_t unixSeconds);

    // Headless: the calendar starts at `unixStart`, held within the calendar's range, and follows
    // `clock`. Without it, the system time.
    static void Follow(const IClock* clock, std::int64_t unixStart);
    static void UseSystemTime();

private:
    static const IClock* clock_;
    static std::int64_t startUnixMicros_;
    static std::int64_t clockAtStart_;
};

}  // namespace Engine
