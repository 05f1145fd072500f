/*
 * Turns one random byte per call into a fraction or into an integer within a range.
 */
#include "core/services/SecureRandom.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace Tavlek {

float SecureRandom::value() { return static_cast<float>(Engine::Random::Source().NextByte() / 255.0); }

int SecureRandom::Range(int minValue, int maxValue) {
    // The tiny subtraction keeps byte 255 below 1, so Range(1, 6) ends at 6 and not 7; max keeps
    // byte 0 from going negative.
    const double r = std::max(0.0, Engine::Random::Source().NextByte() / 255.0 - 0.00000000001);
    const double span = static_cast<double>(maxValue) - static_cast<double>(minValue) + 1.0;
    return static_cast<int>(std::floor(r * span) + minValue);
}

}  // namespace Tavlek
