#include "data/DateTime.h"

#include <cctype>
#include <stdexcept>

namespace Tavlek::Data {

namespace {

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    int Number(std::size_t minDigits, std::size_t maxDigits) {
        int value = 0;
        std::size_t digits = 0;
        while (digits < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++digits;
        }
        if (digits < minDigits) Fail();
        return value;
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    void Expect(char c) {
        if (!Take(c)) Fail();
    }

    void SkipDigits() {
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }

    bool AtEnd() const { return pos_ == text_.size(); }

    [[noreturn]] void Fail() const {
        throw std::invalid_argument("invalid date-time text: \"" + std::string(text_) + "\"");
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::string FormatDateTime(DateTime value) { return ToCivil(value).ToString(); }

DateTime ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    Reader reader(text);
    const int y = reader.Number(4, 4);
    reader.Expect('-');
    const int mo = reader.Number(1, 2);
    reader.Expect('-');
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
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!reader.AtEnd() || !date.ok() || h > 23 || mi > 59 || s > 59) reader.Fail();
    return local_days{date} + hours{h} + minutes{mi} + seconds{s};
}

Engine::DateTime ToCivil(DateTime value) {
    const auto days = std::chrono::floor<std::chrono::days>(value);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss time{value - days};
    return {static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

DateTime FromCivil(const Engine::DateTime& value) {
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

}  // namespace Tavlek::Data
