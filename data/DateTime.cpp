/*
 * Parses, formats and shifts local date-times held as whole seconds. Text is tried as Unix seconds
 * first and then as a written date, which a Reader walks once while remembering any failure in a
 * flag. Input that names an instant, by Unix seconds or a zone, goes through WallClock to become
 * local, while a time without a zone is kept as written. Differences and shifts also go through
 * WallClock, by way of ToCivil and FromCivil, because plain arithmetic on local values would miss
 * clock changes.
 */
#include "data/DateTime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <system_error>

namespace Tavlek::Data {

namespace {

using namespace std::chrono;

constexpr DateTime kLatestDateTime{local_days{year{9999} / 12 / 31} + hours{23} + minutes{59} + seconds{59}};
constexpr int kLatestYear = 9999;

// Reads a text front to back; a part that is missing or malformed makes the whole text unreadable.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // minDigits to maxDigits digits; with minDigits 0, no digit reads as 0.
    int Number(std::size_t minDigits, std::size_t maxDigits) {
        int value = 0;
        std::size_t digits = 0;
        // Stops at maxDigits even when more digits follow; with a limit of 2, a month written 123
        // reads as 12 and the left-over 3 fails the next Expect.
        while (digits < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        // Failure only sets the flag and reading goes on, so the number means nothing until
        // Readable has confirmed the text.
        if (digits < minDigits) Fail();
        return value;
    }

    bool Take(char c) {
        if (pos_ >= text_.size() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    void Expect(char c) {
        if (!Take(c)) Fail();
    }

    // The next character when it is one of `chars`, taken; otherwise 0.
    char TakeOneOf(std::string_view chars) {
        if (pos_ >= text_.size() || chars.find(text_[pos_]) == std::string_view::npos) return 0;
        return text_[pos_++];
    }

    void SkipDigits() {
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    void Fail() { failed_ = true; }
    // Requires the whole text to be used up, so 2024-01-05x is refused although its parts read
    // well.
    bool Readable() const { return !failed_ && pos_ == text_.size(); }

private:
    // Not owned: the characters must outlive the Reader.
    std::string_view text_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

std::string_view Trimmed(std::string_view text) {
    // Taking unsigned char keeps bytes above 127 from reaching isspace as negative values, which
    // would be undefined behaviour.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<DateTime> LocalAt(std::int64_t unixSeconds) {
    const auto local = Engine::WallClock::ToLocal(unixSeconds);
    // Checked after the conversion, since the shift to local time can itself move a date out of
    // the year range.
    if (!local || local->year < 1 || local->year > kLatestYear) return std::nullopt;
    return FromCivil(*local);
}

// Whole Unix seconds, a fraction dropped.
std::optional<DateTime> FromUnixSeconds(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop == text.data()) return std::nullopt;
    const std::string_view rest(stop, static_cast<std::size_t>(end - stop));
    // 1700000000.9 passes as 1700000000, while 2024-01-05 stops at its first dash and is left to
    // FromText.
    if (!rest.empty() && (rest.front() != '.' || rest.find_first_not_of("0123456789", 1) != std::string_view::npos))
        return std::nullopt;
    return LocalAt(value);
}

// Seconds east of UTC of a zone "Z", "+HH", "+HHmm" or "+HH:mm" (or "-"); nothing without one.
std::optional<int> ZoneOffset(Reader& reader) {
    if (reader.Take('Z')) return 0;
    const char sign = reader.TakeOneOf("+-");
    if (!sign) return std::nullopt;
    const int h = reader.Number(2, 2);
    // A colon makes two minute digits compulsory; without one they may be absent, so +05, +0530
    // and +05:30 pass but +05: fails.
    const int m = reader.Number(reader.Take(':') ? 2 : 0, 2);
    if (h > 23 || m > 59) reader.Fail();
    // +05:30 gives 18000 + 1800 = 19800.
    const int offset = h * 3600 + m * 60;
    return sign == '-' ? -offset : offset;
}

std::optional<DateTime> FromText(std::string_view text) {
    Reader reader(text);
    const int y = reader.Number(4, 4);
    const char separator = reader.TakeOneOf("-/");
    if (!separator) return std::nullopt;
    const int mo = reader.Number(1, 2);
    // The first separator must come again, so 2024/01-05 is refused.
    reader.Expect(separator);
    const int d = reader.Number(1, 2);
    int h = 0, mi = 0, s = 0;
    if (reader.Take(' ') || reader.Take('T')) {
        h = reader.Number(1, 2);
        reader.Expect(':');
        mi = reader.Number(1, 2);
        if (reader.Take(':')) {
            s = reader.Number(1, 2);
            if (reader.Take('.')) reader.SkipDigits();
        }
    }
    // Tried after a bare date too: 2024-01-05Z is midnight UTC of that day.
    const std::optional<int> offset = ZoneOffset(reader);
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The parts are judged here, before any arithmetic uses them; ok() refuses dates such as 30
    // February.
    if (!reader.Readable() || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const DateTime value = local_days{date} + hours{h} + minutes{mi} + seconds{s};
    // The written time is read as if UTC and the offset then taken off: 12:00+02:00 becomes 10:00
    // UTC before LocalAt makes it local.
    if (offset) return LocalAt(Engine::WallClock::FromUtc(ToCivil(value)) - *offset);
    // Four digits also allow the year 0000, which lies before the zero date-time.
    if (value < ZeroDateTime) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatDateTime(DateTime value) { return ToCivil(value).ToString(); }

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    text = Trimmed(text);
    // A bare 2024 therefore means 2024 seconds after the Unix epoch, not a year.
    if (const auto fromSeconds = FromUnixSeconds(text)) return fromSeconds;
    return FromText(text);
}

DateTime ParseDateTime(std::string_view text) {
    if (const auto value = TryParseDateTime(text)) return *value;
    throw std::invalid_argument("invalid date-time text: \"" + std::string(text) + "\"");
}

DateTime ClampDateTime(DateTime value) { return std::clamp(value, ZeroDateTime, kLatestDateTime); }

Engine::DateTime ToCivil(DateTime value) {
    // floor rounds down before 1970 as well, which keeps the time of day from turning negative.
    const auto days = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss time{value - days};
    return {static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

DateTime FromCivil(const Engine::DateTime& value) {
    // The fields must name a real date, as nothing here checks them.
    const std::chrono::year_month_day date{std::chrono::year{value.year}, std::chrono::month(unsigned(value.month)),
                                           std::chrono::day(unsigned(value.day))};
    return std::chrono::local_days{date} + std::chrono::hours{value.hour} + std::chrono::minutes{value.minute} +
           std::chrono::seconds{value.second};
}

DateTime NowLocal() { return FromCivil(Engine::WallClock::NowLocal()); }

std::int64_t SecondsBetween(DateTime from, DateTime to) {
    return Engine::WallClock::SecondsBetweenLocal(ToCivil(from), ToCivil(to));
}

DateTime AddSeconds(DateTime value, std::int64_t seconds) {
    return FromCivil(Engine::WallClock::AddSecondsLocal(ToCivil(value), seconds));
}

std::int64_t SecondsAway(DateTime signOut, DateTime now) {
    // Without this test the zero date-time would count as some two thousand years away.
    if (signOut == ZeroDateTime) return 0;
    return std::max<std::int64_t>(0, SecondsBetween(signOut, now));
}

}  // namespace Tavlek::Data
