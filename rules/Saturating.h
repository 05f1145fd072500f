#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ZUV::Services {

// Currency and count sums stop at the 32-bit bounds instead of wrapping.
inline std::int32_t SaturatingAdd(std::int32_t value, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + delta;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A setting as a whole number: truncated toward zero, held inside the 32-bit range.
inline std::int32_t WholeSetting(float value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    return static_cast<std::int32_t>(std::clamp<double>(truncated, std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

// A computed setting to the nearest whole number, an exact half to the even neighbour.
inline std::int32_t RoundedSetting(float value) {
    // The default rounding mode sends halves to the even neighbour.
    return WholeSetting(std::nearbyint(value));
}

}  // namespace ZUV::Services
