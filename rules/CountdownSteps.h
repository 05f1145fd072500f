#pragma once
// The steps every countdown of the game clock shares, on the tick and across time away.
#include <cstdint>

namespace ZUV::Services::CountdownSteps {

// Whether the row counts a second on this tick: at most one a tick, and after a gap of more
// than 2 s the rest of the gap is dropped.
template <class Row>
bool CountsSecond(Row& row, float gameTime) {
    const float gap = gameTime - row.LastUpdateTime();
    if (!(gap > 1.0f)) return false;
    row.SetLastUpdateTime(gap > 2.0f ? gameTime : row.LastUpdateTime() + 1.0f);
    return true;
}

// What is left of a countdown after `elapsed` seconds away, truncated toward zero; below 1
// means it ended while the player was away.
inline std::int64_t Remaining(std::int32_t countdown, float elapsed) {
    return static_cast<std::int64_t>(static_cast<float>(countdown) - elapsed);
}

inline std::int32_t RemainingOrZero(std::int32_t countdown, float elapsed) {
    const std::int64_t left = Remaining(countdown, elapsed);
    return left < 1 ? 0 : static_cast<std::int32_t>(left);
}

// Where a periodic countdown stands once it has overrun its end by `overrun` seconds (0 or
// more): an overrun of a whole number of periods leaves a full period.
inline std::int32_t LeftOfPeriod(std::int64_t overrun, std::int32_t period) {
    return static_cast<std::int32_t>(period - overrun % period);
}

inline bool IsSaveStep(std::int32_t remainTime) { return remainTime % 5 == 0; }

}  // namespace ZUV::Services::CountdownSteps
