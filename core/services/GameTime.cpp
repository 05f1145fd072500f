/*
 * Sets the starting point from which CurrentGameTime counts, crediting the scaled time spent away.
 */
#include "core/services/GameTime.h"

#include <algorithm>

namespace Tavlek {

void GameTime::Calculate(float previousGameTime, Data::DateTime signOut, Data::DateTime now) {
    PreviousGameTime = previousGameTime;
    // A negative time away counts as 0, so the clock does not resume below `previousGameTime`.
    ElapsedOfflineGameTime = std::max(0.0f, GetElapsedOfflineGameTime(signOut, now));
    // CurrentGameTime adds only what passes after this moment.
    StartTime = Time;
    Calculated = true;
}

float GameTime::GetElapsedOfflineGameTime(Data::DateTime signOut, Data::DateTime now) {
    return TimeScale * static_cast<float>(Data::SecondsAway(signOut, now));
}

}  // namespace Tavlek
