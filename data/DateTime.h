#pragma once
#include <chrono>
#include <string>
#include <string_view>

#include "platform/WallClock.h"

namespace Tavlek::Data {

// A local date and time in whole seconds, as the database stores it.
using DateTime = std::chrono::local_seconds;

// The zero date-time: what a new entity holds and what a NULL reads as.
inline constexpr DateTime ZeroDateTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

// "yyyy-MM-dd HH:mm:ss", 24-hour clock.
std::string FormatDateTime(DateTime value);

// Reads "yyyy-MM-dd", optionally followed by " HH:mm[:ss[.fraction]]" (or "T" in place of
// the blank); fractions are dropped. Throws std::invalid_argument on any other text.
DateTime ParseDateTime(std::string_view text);

Engine::DateTime ToCivil(DateTime value);
DateTime FromCivil(const Engine::DateTime& value);
// The device's local date-time now.
DateTime NowLocal();

// Seconds between two local date-times, taken between their instants.
std::int64_t SecondsBetween(DateTime from, DateTime to);
// The local date-time `seconds` after `value`, stepping over the instants in between.
DateTime AddSeconds(DateTime value, std::int64_t seconds);

}  // namespace Tavlek::Data
