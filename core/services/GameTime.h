#pragma once
#include "data/DateTime.h"

namespace Tavlek {

// Game-clock values shared by the update loop and the player's stored game time.
class GameTime {
public:
    static inline bool Calculated = false;
    // The engine's time since start, read once when the update manager starts.
    static inline float Time = 0;
    static inline float TimeScale = 1;
    static inline float PreviousGameTime = 0;
    static inline float ElapsedOfflineGameTime = 0;
    static inline float StartTime = 0;

    static float CurrentGameTime() { return PreviousGameTime + ElapsedOfflineGameTime + (Time - StartTime); }

    static void Calculate(float previousGameTime, Data::DateTime signOut, Data::DateTime now);
    static float GetElapsedOfflineGameTime(Data::DateTime signOut, Data::DateTime now);
    static void Reset() { Calculated = false; }
};

}  // namespace Tavlek
