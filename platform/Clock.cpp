/*
 * Supplies real and virtual time in whole microseconds.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

namespace Engine {

std::int64_t RealClock::NowMicros() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void VirtualClock::Advance(double seconds) { now_ += SecondsToMicros(seconds); }

// Rounds to nearest, so a product just under a whole microsecond does not lose one.
std::int64_t SecondsToMicros(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e6)); }

}  // namespace Engine
