#pragma once
#include <chrono>
#include <optional>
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

// The general parse of a stored date-time: "yyyy-MM-dd" or "yyyy/MM/dd", optionally followed
// by " HH:mm[:ss[.fraction]]" (or "T" in place of the blank) and by "Z" or an offset such as
// "+01:00", or Unix seconds. Fractions are dropped; a time with a zone is taken to local time.
// Nothing for any other text and for a date-time outside the years 1 to 9999.
std::optional<DateTime> TryParseDateTime(std::string_view text);
// The same; throws std::invalid_argument where TryParseDateTime gives nothing.
DateTime ParseDateTime(std::string_view text);

// The nearest date-time that the database can hold and read back: years 1 to 9999.
DateTime ClampDateTime(DateTime value);

Engine::DateTime ToCivil(DateTime value);
DateTime FromCivil(const Engine::DateTime& value);
// The device's local date-time now.
DateTime NowLocal();

// Seconds between two local date-times, taken between their instants.
std::int64_t SecondsBetween(DateTime from, DateTime to);
// The local date-time `seconds` after `value`, stepping over the instants in between.
DateTime AddSeconds(DateTime value, std::int64_t seconds);
// Seconds spent away since a stored sign-out time: none when it lies ahead of `now`, and none
// from the zero date-time, which a column that an upgrade has just added holds.
std::int64_t SecondsAway(DateTime signOut, DateTime now);

}  // namespace Tavlek::Data
