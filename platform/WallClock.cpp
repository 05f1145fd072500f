/*
 * Tells calendar time and converts between Unix seconds and civil dates. The current time comes
 * from NowUnixMicros, which reads the system clock or, after Follow, a supplied clock offset to a
 * chosen start; the other Now methods build on it. Local conversions go through the C library and
 * the process's time zone, and local arithmetic turns dates into instants first. UTC dates become
 * instants by day counting alone. The clock state is static and so shared by the whole process.
 */
#include "platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "platform/Clock.h"

namespace Engine {

const IClock* WallClock::clock_ = nullptr;
std::int64_t WallClock::startUnixMicros_ = 0;
std::int64_t WallClock::clockAtStart_ = 0;

namespace {

DateTime FromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm ToTm(const DateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = d.hour;
    t.tm_min = d.minute;
    t.tm_sec = d.second;
    // Lets mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    return t;
}

// Days from 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so the leap day comes last. 1970-01-01 thus belongs to 1969,
    // as day 306 counted from zero, and comes out as 0.
    y -= m <= 2;
    // Rounds down for negative years too, so `yoe` stays within 0 to 399: year -1 falls in era -1
    // with `yoe` 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    DateTime d;
    char tail = 0;
    const std::string copy(text);
    const int read = std::sscanf(copy.c_str(), "%d-%d-%d %d:%d:%d%c", &d.year, &d.month, &d.day, &d.hour,
                                 &d.minute, &d.second, &tail);
    // Six fields and no more: a seventh item means that text follows the seconds.
    if (read != 6) return std::nullopt;
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 || d.hour > 23 || d.minute < 0 ||
        d.minute > 59 || d.second < 0 || d.second > 59)
        return std::nullopt;
    return d;
}

std::int64_t WallClock::NowUnixMicros() {
    if (clock_) return startUnixMicros_ + (clock_->NowMicros() - clockAtStart_);
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::NowUnix() {
    const std::int64_t micros = NowUnixMicros();
    // Rounds down before 1970 as well: -1500000 microseconds give -2, where plain division would
    // give -1.
    return micros >= 0 ? micros / 1000000 : -((-micros + 999999) / 1000000);
}

DateTime WallClock::NowLocal() {
    return ToLocal(NowUnix()).value_or(ToUtc(NowUnix()));
}

DateTime WallClock::NowUtc() { return ToUtc(NowUnix()); }

std::optional<DateTime> WallClock::ToLocal(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return std::nullopt;
    return FromTm(local);
}

DateTime WallClock::ToUtc(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return FromTm(utc);
}

std::int64_t WallClock::FromLocal(const DateTime& local) {
    std::tm t = ToTm(local);
    return static_cast<std::int64_t>(std::mktime(&t));
}

std::int64_t WallClock::FromUtc(const DateTime& utc) {
    return DaysFromCivil(utc.year, static_cast<unsigned>(utc.month), static_cast<unsigned>(utc.day)) * 86400 +
           utc.hour * 3600 + utc.minute * 60 + utc.second;
}

std::int64_t WallClock::SecondsBetweenLocal(const DateTime& from, const DateTime& to) {
    return FromLocal(to) - FromLocal(from);
}

DateTime WallClock::AddSecondsLocal(const DateTime& local, std::int64_t seconds) {
    // Adding to the instant keeps elapsed time true: where clocks jump from 02:00 to 03:00, 01:30
    // plus 3600 seconds is 03:30.
    const std::int64_t instant = FromLocal(local) + seconds;
    return ToLocal(instant).value_or(local);
}

int WallClock::Weekday(const DateTime& date) {
    const std::int64_t days = DaysFromCivil(date.year, static_cast<unsigned>(date.month), static_cast<unsigned>(date.day));
    // The 11 is 4 for Thursday plus 7 to lift a negative remainder: day -1 gives 10 % 7 = 3, a
    // Wednesday.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

DateTime WallClock::LocalMidnight(const DateTime& local) {
    return {local.year, local.month, local.day, 0, 0, 0};
}

bool WallClock::InCalendar(std::int64_t unixSeconds) {
    // A day past either end covers every zone offset; much farther, the local year overflows.
    constexpr std::int64_t kDay = 86400;
    if (unixSeconds < kFirstUnix - kDay || unixSeconds > kLastUnix + kDay) return false;
    const std::optional<DateTime> local = ToLocal(unixSeconds);
    return local && local->year >= 1 && local->year <= 9999;
}

// The clock is kept by pointer, so it must live until another Follow or UseSystemTime; null means
// the system time.
void WallClock::Follow(const IClock* clock, std::int64_t unixStart) {
    clock_ = clock;
    // Clamped while still in seconds, so the product fits in 64 bits.
    startUnixMicros_ = std::clamp(unixStart, kFirstUnix, kLastUnix) * 1000000;
    clockAtStart_ = clock ? clock->NowMicros() : 0;
}

void WallClock::UseSystemTime() { clock_ = nullptr; }

std::string WallClock::DeviceText(const DateTime& local) {
    const std::tm parts = ToTm(local);
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        // The environment names a locale this system lacks: the plain one.
    }
    text << std::put_time(&parts, "%x %X");
    return text.str();
}

}  // namespace Engine
